/*
 * Fills in the identity from fixed names and the build's version header.
 */
#include "platform/app_identity.h"

#include "build_version.h"

AppIdentity AppIdentity::OfThisBuild() {
    return {.identifier = "com.tallowmere.skirmvale", .productName = "Skirmvale", .version = SKIRMVALE_VERSION};
}
