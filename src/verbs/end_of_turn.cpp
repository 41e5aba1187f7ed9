// The end of a turn.
#include "verbs/end_of_turn.hpp"

#include "verbs/combat.hpp"

namespace quorl {

void EndOfTurn(Game& g) {
  for (int16_t& counter : g.state.Counters)
    if (counter > 0) counter = static_cast<int16_t>(counter + 1);
  HostileCreaturesAct(g);
}

}  // namespace quorl
