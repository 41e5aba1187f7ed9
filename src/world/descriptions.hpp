// Telling the player where he is and what is around him: the look-around after each
// sentence and the lists of nouns and creatures.
#pragma once

#include <string_view>

#include "world/game.hpp"

namespace quorl {

// The look-around after a sentence (and at the start, and for REDESCRIBE). Nothing for a
// CurrentRoom that is no room. Reads CurrentRoom, PreviousRoom, Verbose, SentenceVerb and the
// room's light and visited. The player arrived when CurrentRoom differs from PreviousRoom; on
// arrival FirstVisit becomes whether the room was unvisited. In the dark it writes one of the
// two darkness lines. Otherwise it writes only after LOOK (or L), a direction verb or an
// arrival: the whole room (the heading while scripting, the description, the nouns and the
// creatures) for LOOK, a first visit or an arrival in verbose mode; in brief mode the heading
// and the lists (of a room arrived at or visited before). Then PreviousRoom := CurrentRoom and
// the room is visited. Raises PageLineCount with what it writes.
void LookAround(Game& g);
// Lists the nouns whose location is exactly loc, at an indentation of two blanks a level,
// with the contents of open nouns right below them.
void ListContents(Game& g, int loc, int level);
void ListCreatures(Game& g, int room);

}  // namespace quorl
