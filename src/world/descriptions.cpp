// The look-around and the lists.
#include "world/descriptions.hpp"

#include <utility>

#include "format/verb_names.hpp"
#include "text/text.hpp"
#include "world/description_texts.hpp"
#include "world/location.hpp"

namespace quorl {

namespace {

// Containers nested deeper than this are listed at this depth; it also bounds the recursion
// through data in which a noun lies inside itself.
constexpr int kDeepestLevel = 11;

void WriteHeading(Game& g, const Room& room) {
  g.out.WriteLine("<< ", room.name, " >>");
}

}  // namespace

void LookAround(Game& g) {
  World& w = g.world;
  GameState& s = g.state;
  if (!w.IsRoom(s.CurrentRoom)) return;
  // Read only: the room is handed out for a change on a first visit alone.
  const Room& room = std::as_const(w).RoomRec(s.CurrentRoom);
  bool arrived = s.CurrentRoom != s.PreviousRoom;
  if (arrived) g.FirstVisit = !room.visited;

  if (!HasLight(g)) {
    if (room.light == 1)
      g.out.WriteLine("It is pitch black. You can see nothing, not even your hands.");
    else
      g.out.WriteLine("For some reason, you can't see anything here.");
  } else {
    const std::string& verb = g.sentence.SentenceVerb;
    bool look = verb == "L" || verb == "LOOK";
    if (IsDirectionWord(verb) || look || arrived) {
      if (look || g.FirstVisit || (arrived && s.Verbose)) {
        if (g.out.ScriptOn) WriteHeading(g, room);
        g.PageLineCount += 2;
        ShowText(g, "ROOM_DESCR", s.CurrentRoom);
        ListContents(g, s.CurrentRoom, 1);
        ListCreatures(g, s.CurrentRoom);
      } else if (!s.Verbose && (arrived || room.visited)) {
        WriteHeading(g, room);
        g.PageLineCount += 2;
        ListContents(g, s.CurrentRoom, 1);
        ListCreatures(g, s.CurrentRoom);
      }
    }
  }
  s.PreviousRoom = s.CurrentRoom;
  if (!room.visited) w.RoomRec(s.CurrentRoom).visited = true;
}

void ListContents(Game& g, int loc, int level) {
  const World& w = g.world;
  if (ItemCount(g, loc) < 1) return;
  std::string indent(static_cast<std::size_t>(2 * std::min(level, kDeepestLevel)), ' ');
  for (int n = kFirstNoun; n <= w.LastNoun; ++n) {
    const Noun& noun = w.NounRec(n);
    if (noun.location != loc) continue;
    PageBeforeLine(g);
    if (UpperCased(FirstWord(noun.short_descr)) == "INVISIBLE") continue;
    if (level == 1 && noun.position != "none")
      g.out.Write(indent, noun.short_descr, " (", noun.position, ")");
    else if (level > 1)
      g.out.Write(indent, noun.short_descr, " (in the ", ListName(g, loc), ")");
    else
      g.out.Write(indent, noun.short_descr);
    // The closing blank and line end are a write statement of their own.
    g.out.WriteLine(" ");
    ++g.PageLineCount;
    if (noun.open && level <= kMaxNoun - kFirstNoun + 1) ListContents(g, n, level + 1);
  }
}

void ListCreatures(Game& g, int room) {
  for (const Creature& cr : std::as_const(g.world).Creatures()) {
    if (cr.location != room) continue;
    PageBeforeLine(g);
    if (TrimmedUpper(std::string_view(cr.short_descr).substr(0, kWordWidth)) == "INVISIBLE")
      continue;
    g.out.WriteLine("  ", cr.short_descr);
    ++g.PageLineCount;
  }
}

}  // namespace quorl
