// Keeping the record of what the player has explored.
#include "world/exploring.hpp"

#include <utility>

#include "text/text.hpp"
#include "world/location.hpp"

namespace quorl {

namespace {

// As the room's lists leave them out.
bool Invisible(const World& w, int n) {
  // These tests match those in ListContents and ListCreatures and must change with them. A noun
  // needs only its first word to match, a creature its first kWordWidth characters once trimmed.
  if (w.IsNoun(n)) return UpperCased(FirstWord(w.NounRec(n).short_descr)) == "INVISIBLE";
  return TrimmedUpper(std::string_view(w.CreatureRec(n).short_descr).substr(0, kWordWidth)) ==
         "INVISIBLE";
}

bool Shown(const Game& g, int n, bool lit) {
  const World& w = g.world;
  const std::string& name = w.IsNoun(n) ? w.NounRec(n).name : w.CreatureRec(n).name;
  if (name == "none" || Invisible(w, n)) return false;
  int16_t at = EffectiveLocation(g, n);
  // Tested before the light, so that things carried or worn count in the dark too.
  if (at == LOC_CARRIED || at == LOC_WORN) return true;
  return lit && at == g.state.CurrentRoom;
}

}  // namespace

void NoteSurroundings(Game& g) {
  if (!g.extras.on) return;
  const World& w = std::as_const(g.world);
  Explored& e = g.extras.explored;
  if (!w.IsRoom(g.state.CurrentRoom)) return;
  e.SeeRoom(g.state.CurrentRoom);
  bool lit = HasLight(g);
  for (int n = kFirstNoun; n <= w.LastNoun; ++n)
    if (Shown(g, n, lit)) e.SeeThing(n);
  for (int n = kFirstCreature; n <= w.LastCreature; ++n)
    if (Shown(g, n, lit)) e.SeeThing(n);
}

// The caller must have kept from since the start of the turn, as the state holds only the room
// reached by now.
void NoteTurnMove(Game& g, int from, const std::string& verb) {
  if (!g.extras.on) return;
  const World& w = std::as_const(g.world);
  int to = g.state.CurrentRoom;
  if (to != from && w.IsRoom(from) && w.IsRoom(to) && verb != "RESTORE") {
    // Stays a passage unless the verb names an exit that leads to the new room. If EAST is typed
    // but the player lands somewhere other than exits[2] of the old room, the move is recorded as
    // a passage.
    int by = MapMove::kByPassage;
    for (int i = 0; i < kExitCount; ++i)
      if (verb == kExitWords[static_cast<std::size_t>(i)] &&
          w.RoomRec(from).exits[static_cast<std::size_t>(i)] == to)
        by = i;
    g.extras.explored.Move(from, by, to);
  } else if (to == from && w.IsRoom(from)) {
    // The game said there is no way there (or showed its message instead).
    for (int i = 0; i < kExitCount; ++i)
      if (verb == kExitWords[static_cast<std::size_t>(i)] &&
          !w.IsRoom(w.RoomRec(from).exits[static_cast<std::size_t>(i)]))
        g.extras.explored.Block(from, i);
  }
  // Runs even when the player stayed put, since the turn may have brought new things into view.
  NoteSurroundings(g);
}

void NoteListedExits(Game& g, int room, uint16_t exits) {
  if (g.extras.on && g.world.IsRoom(room)) g.extras.explored.ListExits(room, exits);
}

}  // namespace quorl
