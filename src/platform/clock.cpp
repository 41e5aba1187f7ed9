// Random numbers with a range reduction that does not depend on the standard library.
#include "platform/clock.hpp"

namespace quorl {

uint32_t Random::Below(uint32_t bound) {
  if (bound <= 1) return 0;
  // Reject the top partial stretch so that every result is equally likely.
  const uint64_t span = uint64_t{1} << 32;
  const uint64_t limit = span - span % bound;
  uint64_t draw;
  do {
    draw = engine_();
    ++at_.draws;
  } while (draw >= limit);
  return static_cast<uint32_t>(draw % bound);
}

void Random::MoveTo(Position p) {
  if (p.seed != at_.seed || p.draws < at_.draws) Seed(p.seed);
  engine_.discard(p.draws - at_.draws);
  at_ = p;
}

}  // namespace quorl
