// The machine, the screen and the output channel as the game sees them, with the paging count.
#pragma once

#include <cstdint>

#include "platform/platform.hpp"
#include "screen/game_output.hpp"
#include "screen/screen.hpp"

namespace quorl {

struct Io {
  explicit Io(const Platform& p) : platform(p), screen(p.console), out(p.console, p.printer) {}

  Platform platform;
  Screen screen;
  GameOutput out;
  // Lines written since the player last entered a command line, as the long-text writers count.
  int16_t PageLineCount = 0;
};

// Why the game pauses: on purpose, or only because the text window is full.
enum class PauseKind { OnPurpose, PageFull };

// The "-- Hit <RETURN> to continue --" pause. It leaves PageLineCount to its caller.
void WaitForReturn(Io& io, PauseKind kind = PauseKind::OnPurpose);

// The paging rule of the long-text writers: pause first when the count has reached the limit.
void PageBeforeLine(Io& io, int16_t limit = 21);

}  // namespace quorl
