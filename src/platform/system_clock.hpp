// The machine's clock, and a sound device that stays silent.
#pragma once

#include "platform/clock.hpp"

namespace quorl {

class SystemClock : public Clock {
 public:
  // no_delay: every timed wait takes no time.
  explicit SystemClock(bool no_delay) : no_delay_(no_delay) {}
  void Wait(int milliseconds) override;
  uint32_t TimeOfDay() override;

 private:
  bool no_delay_;
};

class SilentSound : public Sound {
 public:
  void Tone(int) override {}
  void Silence() override {}
};

}  // namespace quorl
