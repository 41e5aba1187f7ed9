// Keeping the record of what the player has explored as he plays (nothing with --classic).
#pragma once

#include <string>

#include "world/game.hpp"

namespace quorl {

// The current room is seen, and so is every thing at hand that the room's lists would show
// while it is lit (what the player carries or wears even in the dark).
void NoteSurroundings(Game& g);
// After a turn that began in room from: when the player is elsewhere now, the move, by the
// exit the verb names when that exit leads here, otherwise by a passage. A RESTORE is no move.
// A direction that led nowhere is noted as no way from the room.
void NoteTurnMove(Game& g, int from, const std::string& verb);
// The game listed these exits of the room (bit i: exit i).
void NoteListedExits(Game& g, int room, uint16_t exits);

}  // namespace quorl
