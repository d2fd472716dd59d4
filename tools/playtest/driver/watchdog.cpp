/*
 * Samples the count on a thread of its own at a fixed interval and calls `onStuck` after an
 * unbroken run of equal samples. Destroying the jthread requests a stop, which wakes the wait and
 * ends the thread without the call.
 */
#include "driver/watchdog.h"

#include <condition_variable>
#include <mutex>
#include <utility>

Watchdog::Watchdog(std::function<int()> count, std::function<void()> onStuck, std::chrono::microseconds betweenLooks)
    : thread([count = std::move(count), onStuck = std::move(onStuck), betweenLooks](const std::stop_token& stop) {
          std::mutex mutex;
          std::unique_lock lock(mutex);
          std::condition_variable_any sleeper;
          for (int last = count(), looks = 0; looks < looksBeforeAlarm;) {
              if (sleeper.wait_for(lock, stop, betweenLooks, [&] { return stop.stop_requested(); })) return;
              const int now = count();
              // With a first count of 5, looks that read 5, 5 and 6 give 1, 2 and 0.
              looks = std::exchange(last, now) == now ? looks + 1 : 0;
          }
          onStuck();
      }) {}
