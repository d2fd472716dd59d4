/*
 * Fetches the shared generator from the running application, by reference so that draws and
 * reseeding change it in place.
 */
#include "engine/math/random.h"

#include "engine/core/application.h"

RandomSource& Random::Source() {
    return App().Local<RandomSource>();
}
