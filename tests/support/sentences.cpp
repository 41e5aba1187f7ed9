// Command lines in a test game.
#include "support/sentences.hpp"

#include "driver/turn_loop.hpp"
#include "text/text.hpp"
#include "world/descriptions.hpp"

namespace quorl::testing {

void StartPlaying(TestGame& t, const std::string& toml) {
  t.Load(toml);
  t.g.state.PlayStarted = true;
  LookAround(t.g);
}

std::string Say(TestGame& t, const std::string& line) {
  std::size_t before = t.Screen().size();
  RunInputLine(t.g, UpperCased(line));
  return t.Screen().substr(before);
}

}  // namespace quorl::testing
