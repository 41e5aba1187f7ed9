// The colour pairs.
#include "screen/screen.hpp"

namespace quorl {

// Sends one colour pair to the console per call. Input shares the text background, and a changed
// scheme reaches the console only when a pair is chosen again.
void Screen::UseStatusColours() {
  if (Monochrome())
    console_.SetColours(0, 7);
  else
    console_.SetColours(colours.StatusColour, colours.StatusBackground);
}

void Screen::UseTextColours() {
  if (Monochrome())
    console_.SetColours(7, 0);
  else
    console_.SetColours(colours.TextColour, colours.TextBackground);
}

void Screen::UseInputColours() {
  if (Monochrome())
    console_.SetColours(15, 0);
  else
    console_.SetColours(colours.InputColour, colours.TextBackground);
}

}  // namespace quorl
