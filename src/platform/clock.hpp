// The clock, timed waits, sound and random numbers.
#pragma once

#include <cstdint>
#include <random>

namespace quorl {

class Clock {
 public:
  virtual ~Clock() = default;
  virtual void Wait(int milliseconds) = 0;
  // Seconds and hundredths since midnight, as one number, to seed the random numbers.
  virtual uint32_t TimeOfDay() = 0;
};

class Sound {
 public:
  virtual ~Sound() = default;
  virtual void Tone(int hertz) = 0;
  virtual void Silence() = 0;
};

// Uniform whole numbers with a sequence that is the same on every machine for a given seed:
// the generator is fixed by the C++ standard and the range reduction is our own.
class Random {
 public:
  explicit Random(uint32_t seed) : engine_(seed) {}
  void Seed(uint32_t seed) { engine_.seed(seed); }
  // A number from 0 to bound - 1; 0 when bound is 1 or less.
  uint32_t Below(uint32_t bound);
  bool operator==(const Random&) const = default;

 private:
  std::mt19937 engine_;
};

}  // namespace quorl
