// The debug commands and the order form.
#include "driver/debug_commands.hpp"

#include <optional>

#include "text/text.hpp"
#include "world/descriptions.hpp"
#include "world/location.hpp"

namespace quorl {

namespace {

// Eight fixed texts, matched in full by IsDebugCommand, are carried out by DoDebugCommand, which
// lists the world, moves things or prints the order form. The commands that move something get
// their numbers through Ask, which checks them against the world before MoveThing or CurrentRoom
// is touched. Whatever the command did, DoDebugCommand ends by showing the surroundings again
// through LookAround.
constexpr const char* kOrderForm = "ORDERFRM.QVX";

// A decimal number at the start of the line typed; the rest of the line is thrown away.
std::optional<int16_t> ReadNumber(Game& g) {
  return ReadInt16(g.platform.keyboard.ReadLine(),
                   {.skipped = " ", .plus_sign = true, .rest_ignored = true});
}

// Rooms, nouns, creatures and the three LOC_ codes share one range of numbers, so a thing may be
// put in a noun or with a creature as well as in a room.
bool IsLocationCode(const World& w, int n) {
  return n == LOC_NOWHERE || n == LOC_CARRIED || n == LOC_WORN || w.IsRoom(n) || w.IsNoun(n) ||
         w.IsCreature(n);
}

// Asks for a number; a number that names nothing the command can use is refused with a short
// reply, and then nothing changes.
std::optional<int16_t> Ask(Game& g, const char* kind, int low, int high,
                           bool (*valid)(const World&, int)) {
  // The bounds low and high are only shown; valid alone decides. The ROOM prompt of Move shows 2
  // to LastRoom, yet ValidLocation also accepts LOC_CARRIED or a noun's number.
  g.out.Write("Enter the ", kind, " number (", low, " to ", high, "): ");
  std::optional<int16_t> n = ReadNumber(g);
  if (!n || !valid(g.world, *n)) {
    g.out.WriteLine("There is no such ", kind, ".");
    return std::nullopt;
  }
  return n;
}

bool ValidNoun(const World& w, int n) {
  return w.IsNoun(n);
}
bool ValidCreature(const World& w, int n) {
  return w.IsCreature(n);
}
bool ValidRoom(const World& w, int n) {
  return w.IsRoom(n);
}
bool ValidLocation(const World& w, int n) {
  return IsLocationCode(w, n);
}

// The number must be a noun's or a creature's: whatever is no noun is looked up as a creature
// without a further check.
std::string AdjectiveAndName(const World& w, int n) {
  if (w.IsNoun(n)) return w.NounRec(n).adjective + " " + w.NounRec(n).name;
  return w.CreatureRec(n).adjective + " " + w.CreatureRec(n).name;
}

std::string Place(const World& w, int loc) {
  if (loc == LOC_CARRIED) return "Player carrying it";
  if (loc == LOC_WORN) return "Player wearing it";
  if (loc == LOC_NOWHERE) return "NoWhere";
  if (w.IsRoom(loc)) return w.RoomRec(loc).name;
  if (w.IsNoun(loc) || w.IsCreature(loc)) return AdjectiveAndName(w, loc);
  // A location that fits none of the kinds gets a text instead of a record lookup, so a listing
  // can go on past it.
  return "Undefined!";
}

void ListThing(Game& g, int k) {
  const World& w = g.world;
  int16_t loc = w.LocationOf(k);
  g.out.WriteLine(" ", k, "   ", AdjectiveAndName(w, k), "  -- Located at ", loc, "  ",
                  Place(w, loc));
}

// Both answers are gathered before anything changes: MoveThing runs only once the thing and its
// new place have been accepted, so a refusal at either question leaves the world as it was.
void Move(Game& g, const char* what, bool (*valid)(const World&, int), int low, int high) {
  g.out.WriteLine("What ", what, " would you like to move?");
  auto n = Ask(g, what, low, high, valid);
  if (!n) return;
  g.out.BlankLine();
  g.out.WriteLine("What ROOM would you like to move the ", what, " to?");
  auto r = Ask(g, "ROOM", 2, g.world.LastRoom, ValidLocation);
  if (r) MoveThing(g, *n, *r);
}

}  // namespace

bool IsDebugCommand(const std::string& line) {
  // Asked of every line: the lengths are known before it runs.
  static constexpr std::string_view kCommands[] = {
      "GETNOUN",   "MOVENOUN",  "MOVECREATURE",  "MOVEPLAYER",
      "LISTROOMS", "LISTNOUNS", "LISTCREATURES", "PRINT ORDER FORM"};
  for (std::string_view c : kCommands)
    if (line == c) return true;
  return false;
}

// The line should be one that IsDebugCommand accepts; another one would only print blank lines and
// look around.
void DoDebugCommand(Game& g, const std::string& line) {
  World& w = g.world;
  GameOutput& out = g.out;
  if (line == "PRINT ORDER FORM") {
    PrintOrderForm(g);
    g.screen.ClearWindow();
    out.BlankLine();
    out.WriteLine("You just received 10 extra points for printing the order form.");
    g.state.AwardedPoints = static_cast<int16_t>(g.state.AwardedPoints + 10);
    out.BlankLine();
  } else {
    out.BlankLine();
    if (line == "GETNOUN") {
      out.WriteLine("What NOUN would you like to get?");
      if (auto n = Ask(g, "NOUN", kFirstNoun, w.LastNoun, ValidNoun)) {
        out.BlankLine();
        MoveThing(g, *n, LOC_CARRIED);
      }
    } else if (line == "MOVENOUN") {
      Move(g, "NOUN", ValidNoun, kFirstNoun, w.LastNoun);
    } else if (line == "MOVECREATURE") {
      Move(g, "CREATURE", ValidCreature, kFirstCreature, w.LastCreature);
    } else if (line == "MOVEPLAYER") {
      out.WriteLine("What ROOM would you like to move the PLAYER to?");
      // The player's place is CurrentRoom and not a thing's location, so MoveThing is not used and
      // ValidRoom admits rooms only.
      if (auto r = Ask(g, "ROOM", 2, w.LastRoom, ValidRoom)) g.state.CurrentRoom = *r;
    } else if (line == "LISTROOMS") {
      for (int r = kFirstRoom; r <= w.LastRoom; ++r)
        out.WriteLine(" ", r, "   ", w.RoomRec(r).name);
    } else if (line == "LISTNOUNS") {
      for (int n = kFirstNoun; n <= w.LastNoun; ++n) ListThing(g, n);
    } else if (line == "LISTCREATURES") {
      for (int c = kFirstCreature; c <= w.LastCreature; ++c) ListThing(g, c);
    }
    out.BlankLine();
  }
  // LookAround runs with LOOK as the sentence's verb, whatever was typed before, and the verb
  // stays LOOK afterwards.
  g.sentence.SentenceVerb = "LOOK";
  LookAround(g);
}

void PrintOrderForm(Game& g) {
  Files& files = g.platform.files;
  GameOutput& out = g.out;
  if (!files.Exists(kOrderForm)) {
    out.WriteLine("THE ORDER FORM FILE (ORDERFRM.QVX) IS NOT ON THE DISK.");
    out.WriteLine("Write or call Brimhollow for information on ordering the");
    out.WriteLine("Tellomir (QVX) and its associated Adventure games.");
    return;
  }
  // A script that was already running is left running; only one started here is stopped at the
  // end.
  bool was_on = out.ScriptOn;
  if (!was_on) StartScript(out, g.platform.printer);
  if (auto in = files.OpenText(kOrderForm)) {
    std::string line;
    // The test comes after the write, so the line holding the end mark is printed too. A form
    // without the mark ends with the file.
    do {
      line = in->ReadLine();
      out.WriteLine(line);
    } while (!Contains(line, "END OF FILE") && !in->AtEnd());
  }
  if (!was_on) StopScript(out);
}

}  // namespace quorl
