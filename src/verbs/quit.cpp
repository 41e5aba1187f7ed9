// QUIT.
#include "verbs/quit.hpp"

#include "parser/line_editor.hpp"

namespace quorl {

void ConfirmQuit(Game& g) {
  g.out.Write("Are you sure you want to quit now? (y/n) ");
  std::string answer = ReadInputLine(g);
  // The comparison is with capitals, and anything else, an empty line included, counts as no.
  if (answer == "YES" || answer == "Y")
    g.out.WriteLine("OK - quitting game.");
  else
    g.sentence.SentenceVerb = "qwerty";
}

}  // namespace quorl
