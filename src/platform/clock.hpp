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
// the generator is fixed by the C++ standard and the range reduction is our own. A test may
// choose the draws itself by overriding Below.
class Random {
 public:
  // Where the sequence stands: its seed and the numbers drawn since, which fix the generator's
  // state, in a few bytes.
  struct Position {
    uint32_t seed = 0;
    uint64_t draws = 0;
    bool operator==(const Position&) const = default;
  };

  explicit Random(uint32_t seed) : engine_(seed), at_{seed, 0} {}
  Random(const Random&) = default;
  Random& operator=(const Random&) = default;
  virtual ~Random() = default;
  void Seed(uint32_t seed) {
    engine_.seed(seed);
    at_ = {seed, 0};
  }
  // A number from 0 to bound - 1; 0 when bound is 1 or less.
  virtual uint32_t Below(uint32_t bound);
  Position At() const { return at_; }
  // Puts the sequence where it stood: forward from here when it can, else from its seed.
  void MoveTo(Position p);
  bool operator==(const Random&) const = default;

 private:
  std::mt19937 engine_;
  Position at_;
};

}  // namespace quorl
