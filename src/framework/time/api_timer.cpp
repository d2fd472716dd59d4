/*
 * Takes a clock reading at construction and logs the difference at destruction, so the application
 * must still exist when the timer goes out of scope.
 */
#include "framework/time/api_timer.h"

#include "engine/core/application.h"
#include "engine/format/format.h"
#include "framework/logging/dev_log.h"
#include "platform/device_clock.h"
#include "platform/platform.h"

namespace {

std::int64_t SteadyTicks() {
    return App().GetPlatform().Clock().SteadyTicks();
}

} // namespace

// `startTicks` is declared after `label`, so the clock is read last.
ApiTimer::ApiTimer(std::string label) : label(std::move(label)), startTicks(SteadyTicks()) {}

ApiTimer::~ApiTimer() {
    DevLog::Log("", Report());
}

std::string ApiTimer::Report() const {
    const std::int64_t ticks = SteadyTicks() - startTicks;
    if (ticks < 1000) return Format("Profiled {0}: {1} ticks {2}", label, ticks, addMessage);
    return Format("Profiled {0}: {1:0.00}ms {2}", label, ticks / TimeSpan::ticksPerMillisecond, addMessage);
}
