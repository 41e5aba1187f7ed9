// The checks of the rooms: the header's rooms, and each room's exits, passage, light and verb.
#include "checker.hpp"
#include "format/verb_names.hpp"
#include "game_source.hpp"
#include "near_names.hpp"

namespace quorl::checking {

// Tests that the numbers in the header and in each room's record point at something that exists,
// and adds the valid numbers to the message when they do not. CheckHeader looks at the game's
// three special rooms, CheckRoom at one room's exits, passage, light, local verb and description.
// CheckRoom reads its record without a test, so its caller must pass an existing room, as Run
// does. A 0 means none for the treasure room and for a room's passage and key, but the start room
// has to exist.
void Checker::CheckHeader() {
  if (!RoomExists(w_.StartRoom))
    Error(at_.Game("start_room"),
          "the start room " + Str(w_.StartRoom) + " is not one of the rooms" + Valid(Kind::Room));
  if (w_.TreasureRoom != 0 && !RoomExists(w_.TreasureRoom))
    Error(at_.Game("treasure_room"), "the treasure room " + Str(w_.TreasureRoom) +
                                         " is not one of the rooms" + Valid(Kind::Room));
  // A resurrection room of 0 is accepted only while MaxLives is not above 0; with lives to spend,
  // the room must exist.
  if ((w_.ResurrectionRoom != 0 || w_.MaxLives > 0) && !RoomExists(w_.ResurrectionRoom))
    Error(at_.Game("resurrection_room"), "the resurrection room " + Str(w_.ResurrectionRoom) +
                                             " is not one of the rooms" + Valid(Kind::Room));
}

void Checker::CheckRoom(int n) {
  const Room& r = w_.RoomRec(n);
  // The same index reads the exit and its name, so kExitNames must keep the order of the exits
  // array.
  for (std::size_t d = 0; d < r.exits.size(); ++d) {
    int to = r.exits[d];
    std::string dir = kExitNames[d];
    // These three codes pass without a lookup. Above 1000 an exit shows a message, so 1005 needs
    // message 5 to have a text; the remaining values are taken as rooms.
    if (to == 0 || to == 1 || to == 1000) continue;
    std::string where = at_.Thing(n, "exits." + dir);
    if (to > 1000) {
      if (!MessageExists(to - 1000))
        Error(where, "exit " + dir + " of " + Named(n) + " shows message " + Str(to - 1000) +
                         ", which has no text" + Valid(Kind::Message));
    } else if (!RoomExists(to)) {
      Error(where, "exit " + dir + " of " + Named(n) + " leads to " + Str(to) +
                       ", which is not one of the rooms" + Valid(Kind::Room));
    }
  }
  if (r.passage_room != 0 && !RoomExists(r.passage_room))
    Error(at_.Thing(n, "passage_room"), "the passage of " + Named(n) + " leads to " +
                                            Str(r.passage_room) +
                                            ", which is not one of the rooms" + Valid(Kind::Room));
  if (r.passage_key != 0 && !NounExists(r.passage_key))
    Error(at_.Thing(n, "passage_key"), "the passage key of " + Named(n) + " is " +
                                           Str(r.passage_key) + ", which is no noun" +
                                           Valid(Kind::Noun));
  // Light values 0 and 1 are not noun numbers, so the lookup starts at 2.
  if (r.light > 1 && !NounExists(r.light))
    Error(at_.Thing(n, "light"), "the light of " + Named(n) + " is noun " + Str(r.light) +
                                     ", which is no noun" + Valid(Kind::Noun));
  // The local verb matters only when the room has local words; without them it is not tested.
  if (!r.local_verb_words.empty() && r.local_verb_words != "none") {
    CheckWordList(at_.Thing(n, "local_verb_words"), "the local verb words", r.local_verb_words);
    // Index 0 is refused along with unknown names: the local verb must be one of the slots from 1
    // up.
    if (VerbNameIndex(r.local_verb) <= 0)
      Error(at_.Thing(n, "local_verb"), "the local verb " + Quoted(r.local_verb) + " of " +
                                            Named(n) + " is no verb name" +
                                            NearNames(r.local_verb, VerbWords(), false));
  }
  // A missing description is a warning, not an error, because the room's name is still shown.
  if (w_.refs.At(TextKind::RoomDescr, n).first <= 0)
    Warning(at_.Thing(n, ""), Named(n) + " has no room_descr: the player sees only its name");
}

}  // namespace quorl::checking
