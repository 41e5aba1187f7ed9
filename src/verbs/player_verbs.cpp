// Inventory, exits, help, waiting and yelling.
#include "verbs/player_verbs.hpp"

#include "text/text.hpp"
#include "world/description_texts.hpp"
#include "world/descriptions.hpp"
#include "world/exploring.hpp"
#include "world/location.hpp"

namespace quorl {

namespace {

// Answers commands about the player and the room, writing the replies through g.out. DoInventory
// chooses its headings from CarriedCount and WornCount, but ListHeld finds the things by walking
// the noun table for a matching location, so the counts and the locations must agree. DoListExits
// shows the usable exits and also passes them to NoteListedExits. DoHelp shows the room's own help
// text or a stock reply.
void ListHeld(Game& g, int16_t where) {
  const World& w = g.world;
  for (int n = kFirstNoun; n <= w.LastNoun; ++n) {
    const Noun& noun = w.NounRec(n);
    if (noun.location != where) continue;
    std::string line = "  ";
    // NO_ADJ marks a noun without an adjective. The indent counts in the width of 22, which leaves
    // 20 characters for adjective and name.
    if (noun.adjective != "NO_ADJ") line += noun.adjective + " ";
    line += noun.name;
    g.out.WriteLine(LowerCased(Cut(line, kWordWidth)));
    if (noun.open) ListContents(g, n, 2);
  }
}

}  // namespace

void DoInventory(Game& g) {
  if (g.state.CarriedCount > 0) {
    g.out.WriteLine("You are carrying the following:");
    ListHeld(g, LOC_CARRIED);
  } else {
    g.out.WriteLine("You aren't carrying anything.");
  }
  // Tested apart from the carried things, so a player with empty hands still sees what he wears.
  if (g.state.WornCount > 0) {
    g.out.WriteLine("You are wearing the following:");
    ListHeld(g, LOC_WORN);
  }
}

void DoListExits(Game& g, int room) {
  World& w = g.world;
  if (!HasLight(g)) {
    g.out.WriteLine("It is too dark to see any exits!");
  } else {
    // The compass anticlockwise from north, then the other four; not the order of the fields.
    static const std::pair<int, const char*> kListed[] = {
        {0, "north "}, {5, "northwest "}, {3, "west "},   {7, "southwest "},
        {1, "south "}, {6, "southeast "}, {2, "east "},   {4, "northeast "},
        {8, "up "},    {9, "down "},      {10, "enter "}, {11, "exit "}};
    g.out.Write("Obvious directions: ");
    bool any = false;
    // Bit i stands for exits[i], whatever the order of printing: north and east give 1 + 4 = 5.
    // The twelve directions fit in 16 bits.
    uint16_t listed = 0;
    for (const auto& [index, word] : kListed) {
      if (w.IsRoom(w.RoomRec(room).exits[static_cast<std::size_t>(index)])) {
        g.out.Write(word);
        any = true;
        listed = static_cast<uint16_t>(listed | 1u << index);
      }
    }
    // Also called with 0 when no exit was found, but not in the dark, where nothing was shown.
    NoteListedExits(g, room, listed);
    if (any) {
      g.out.WriteLine(" ");
    } else {
      g.out.WriteLine("NONE");
      g.out.BlankLine();
    }
  }
  // Counted on the dark path as well.
  ++g.PageLineCount;
}

void DoHelp(Game& g) {
  if (g.world.refs.At(TextKind::Help, g.state.CurrentRoom).first > 0)
    ShowText(g, "HELP", g.state.CurrentRoom);
  else
    g.out.WriteLine("Sorry, you're on your own here.");
}

void DoWait(Game& g) {
  g.out.WriteLine("Time passes...");
}

void DoYell(Game& g) {
  g.out.BlankLine();
  g.out.WriteLine("YYYYAAAAAAAUUUUUUGGGGGGGHHHHHHH YAI YAI YOW! AAAAUUUUGGGHHHH!!");
  g.out.BlankLine();
  g.out.WriteLine("Your voice echoes loudly through the area, and the volume of ");
  g.out.WriteLine("your shriek causes the very ground to vibrate. You feel much ");
  g.out.WriteLine("better having let out some steam, but nothing else has changed.");
  g.out.BlankLine();
}

}  // namespace quorl
