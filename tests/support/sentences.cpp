// Command lines in a test game.
#include "support/sentences.hpp"

#include <gtest/gtest.h>

#include "driver/slash_commands.hpp"
#include "driver/turn_loop.hpp"
#include "text/text.hpp"
#include "world/descriptions.hpp"

namespace quorl::testing {

// The room description written here is already on the screen when the first line is run, so Say
// and Type leave it out of what they return.
void StartPlaying(TestGame& t, const std::string& toml) {
  t.Load(toml);
  t.g.state.PlayStarted = true;
  LookAround(t.g);
}

std::string Say(TestGame& t, const std::string& line) {
  // The screen text only grows during a game, so its length before the run marks where this line's
  // own output starts.
  std::size_t before = t.Screen().size();
  RunInputLine(t.g, UpperCased(line));
  return t.Screen().substr(before);
}

void RunSentenceCases(const std::string& toml, const std::vector<SentenceCase>& cases) {
  for (const SentenceCase& c : cases) {
    std::string lines;
    for (const std::string& line : c.lines) lines += (lines.empty() ? "" : " / ") + line;
    SCOPED_TRACE(lines);
    TestGame t;
    StartPlaying(t, toml);
    // Runs the lines before the last for their effect alone; with a single line the loop does
    // nothing. A case needs at least one line, because back() is called on the list below.
    for (std::size_t i = 0; i + 1 < c.lines.size(); ++i) Say(t, c.lines[i]);
    // The blank line before a reply is added here, so cases give the reply without it.
    EXPECT_EQ(Say(t, c.lines.back()), "\n" + c.reply) << c.lines.back();
    if (c.check) c.check(t.g);
  }
}

// A slash command is passed on exactly as typed, while a game line is upper-cased first, as in
// Say.
std::string Type(TestGame& t, const std::string& typed) {
  std::size_t before = t.Screen().size();
  if (IsSlashCommand(t.g, typed))
    RunSlashCommand(t.g, typed);
  else
    RunLineWithUndo(t.g, UpperCased(typed));
  return t.Screen().substr(before);
}

}  // namespace quorl::testing
