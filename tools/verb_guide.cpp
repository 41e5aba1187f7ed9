// The table of the built-in verbs for authors.
#include "verb_guide.hpp"

#include <array>

namespace quorl {

namespace {

// Holds a fixed table of help rows, one per built-in verb plus a closing row for the spare verbs,
// and hands it out as a read-only view. Nothing is computed or allocated at run time: the rows are
// compile-time constants built from string literals, and the two phrases below are shared by the
// rows that need more than the verb. A caller walks the view from front to back and gets the rows
// in the order written here.
constexpr std::string_view kNoun = "noun";
// Marks a verb whose sentence takes a second thing, as in LOCK a noun WITH its key. OPEN keeps the
// shorter phrase although its meaning mentions a key, because that part applies to a locked door
// and not to each use.
constexpr std::string_view kObject = "noun, preposition and object";

// A row's place carries its verb number, so a row inserted, dropped or moved shifts the rows after
// it: verb 1 is NORTH at index 0, THROW at index 13 is verb 14, and MAGIC_WORD at index 54 is verb
// 55. The last row stands for a whole range of names, so its name is not a single verb. The
// directions do not follow kExitNames: index 4 is SOUTHEAST here but "northeast" there, so an
// index into one must not be used for the other.
constexpr VerbGuide kGuides[] = {
    {"NORTH", "", "moves north (N); every direction follows the room's exit"},
    {"SOUTH", "", "moves south (S)"},
    {"EAST", "", "moves east (E)"},
    {"WEST", "", "moves west (W)"},
    {"SOUTHEAST", "", "moves southeast (SE)"},
    {"SOUTHWEST", "", "moves southwest (SW)"},
    {"NORTHEAST", "", "moves northeast (NE)"},
    {"NORTHWEST", "", "moves northwest (NW)"},
    {"UP", "", "moves up (U)"},
    {"DOWN", "", "moves down (D)"},
    {"ENTER", "", "moves through the room's enter exit (GO IN, GO INTO)"},
    {"EXIT", "", "moves through the room's exit exit (LEAVE)"},
    {"SPECIAL", "", "a movement word without an exit: always \"You can't go special from here!\""},
    {"THROW", kNoun, "throws the noun, or at a creature with AT (DUMP, CAST)"},
    {"OPEN", kNoun, "opens a closable noun, or the room's locked door (OPEN ... WITH key)"},
    {"CLOSE", kNoun, "closes a closable noun (SHUT)"},
    {"LOCK", kObject, "locks a lockable noun WITH its key"},
    {"UNLOCK", kObject, "unlocks a lockable noun WITH its key"},
    {"LOOK", "", "describes the room in full (L)"},
    {"EXAMINE", kNoun, "shows the noun's noun_descr or short_descr (EX, CHECK, INSPECT, LOOK AT)"},
    {"CHANGE_LOCATIONS", kNoun, "uses the noun as the room's passage key"},
    {"READ", kNoun, "shows a readable noun's text"},
    {"EAT", kNoun, "eats an edible noun (a poisonous one kills)"},
    {"DRINK", kNoun, "drinks a drinkable noun (a poisonous one kills)"},
    {"SCORE", "", "shows the score report (also SHOW SCORE)"},
    {"ATTACK", kNoun, "attacks a creature, bare-handed or WITH a weapon (FIGHT, HIT, KILL)"},
    {"WAIT", "", "lets a turn pass"},
    {"YELL", "", "shouts (SHOUT, SCREAM)"},
    {"PUT", kObject, "puts the noun IN, ON, UNDER, BEHIND ... another (PLACE)"},
    {"QUIT", "", "ends the game after a question (Q)"},
    {"TELL", kNoun, "talks to a creature, ABOUT something (TALK TO, TALK WITH)"},
    {"INVENTORY", "", "lists what the player carries and wears (I)"},
    {"GET", kNoun, "takes a movable noun, or ALL (TAKE, PICK UP)"},
    {"ASK", kObject, "asks a creature ABOUT something"},
    {"TURN", kNoun, "turns a turnable noun: its turn_descr, or the room's passage"},
    {"PUSH", kNoun, "pushes a pushable noun: its push_descr, or the room's passage (TOUCH)"},
    {"PULL", kNoun, "pulls a pullable noun: its pull_descr, or the room's passage"},
    {"PLAY", kNoun, "plays a playable noun: its play_descr, or the room's passage"},
    {"LIST", kNoun, "LIST EXITS lists the exits"},
    {"SHOW", kNoun, "SHOW SCORE, SHOW EXITS"},
    {"DROP", kNoun, "drops a carried noun, or ALL (PUT DOWN)"},
    {"LIST_EXITS", "", "lists the room's exits"},
    {"BRIEF", "", "describes rooms in full only on the first visit"},
    {"VERBOSE", "", "describes rooms in full on every visit"},
    {"SAVE", "", "saves the game to NAME.$AV"},
    {"RESTORE", "", "restores a saved game"},
    {"LIGHT", kNoun, "switches on a light source"},
    {"EXTINGUISH", kNoun, "switches off a light source (EXT, PUT OUT)"},
    {"FIRE", kObject, "shoots a gun AT a creature (SHOOT)"},
    {"HELP", "", "shows the room's help text (H)"},
    {"WEAR", kNoun, "wears a wearable noun, or ALL (PUT ON)"},
    {"REMOVE", kNoun, "takes off a worn noun, or ALL (TAKE OFF)"},
    {"SCRIPT", "", "starts the printed transcript"},
    {"UNSCRIPT", "", "stops the printed transcript"},
    {"MAGIC_WORD", "", "the game's magic words: opens a room's passage that has no key"},
    {"DUMMY_VERB1 .. DUMMY_VERB50", "",
     "spare verbs: they mean what the game's synonyms and commands make them; "
     "otherwise \"Sorry, you can't do that....\""},
};

}  // namespace

std::span<const VerbGuide> VerbGuides() {
  // The array converts to a span that takes its length from the array, so a new row needs no count
  // changed. The span owns nothing, but the array has static storage, so the view and its strings
  // stay valid after the return.
  return kGuides;
}

}  // namespace quorl
