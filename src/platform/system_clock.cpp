// The machine's clock.
#include "platform/system_clock.hpp"

#include <chrono>
#include <ctime>
#include <thread>

namespace quorl {

void SystemClock::Wait(int milliseconds) {
  if (no_delay_ || milliseconds <= 0) return;
  std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

uint32_t SystemClock::TimeOfDay() {
  auto now = std::chrono::system_clock::now();
  // Hundredths of a second since midnight UTC, from 0 to 8639999: the remainder below takes out
  // the whole days, so the count starts again at each midnight.
  auto centis =
      std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() / 10;
  return static_cast<uint32_t>(centis % (24 * 60 * 60 * 100));
}

}  // namespace quorl
