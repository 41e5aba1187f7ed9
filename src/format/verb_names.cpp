// The built-in verb names.
#include "format/verb_names.hpp"

#include <cstdint>
#include <unordered_map>

namespace quorl {

// Builds the table of verb names by slot on first use, and answers the reverse question, from name
// to slot, through a hash map made from that same table. The map's keys are views into the table's
// strings, so the static array must outlive the lookups and keep its text unchanged. The direction
// test rests on that lookup and on the order of the first fourteen names.
const std::array<std::string, kVerbSlots>& VerbNames() {
  static const std::array<std::string, kVerbSlots> names = [] {
    std::array<std::string, kVerbSlots> t;
    t.fill("none");
    const char* fixed[] = {"ANY",        "NORTH",
                           "SOUTH",      "EAST",
                           "WEST",       "SOUTHEAST",
                           "SOUTHWEST",  "NORTHEAST",
                           "NORTHWEST",  "UP",
                           "DOWN",       "ENTER",
                           "EXIT",       "SPECIAL",
                           "THROW",      "OPEN",
                           "CLOSE",      "LOCK",
                           "UNLOCK",     "LOOK",
                           "EXAMINE",    "CHANGE_LOCATIONS",
                           "READ",       "EAT",
                           "DRINK",      "SCORE",
                           "ATTACK",     "WAIT",
                           "YELL",       "PUT",
                           "QUIT",       "TELL",
                           "INVENTORY",  "GET",
                           "ASK",        "TURN",
                           "PUSH",       "PULL",
                           "PLAY",       "LIST",
                           "SHOW",       "DROP",
                           "LIST_EXITS", "BRIEF",
                           "VERBOSE",    "SAVE",
                           "RESTORE",    "LIGHT",
                           "EXTINGUISH", "FIRE",
                           "HELP",       "WEAR",
                           "REMOVE",     "SCRIPT",
                           "UNSCRIPT",   "MAGIC_WORD"};
    // The place in the list is the slot: ANY gets 0, SPECIAL 13 and MAGIC_WORD 55, so a name
    // inserted here would shift those after it.
    for (std::size_t i = 0; i < std::size(fixed); ++i) t[i] = fixed[i];
    for (int n = 1; n <= 50; ++n) {
      // Numbers 1 to 25 take the even slots 56 to 104 and 26 to 50 the odd slots 57 to 105, clear
      // of the fixed names: n = 26 gives 57.
      int index = n <= 25 ? 54 + 2 * n : 2 * n + 5;
      t[static_cast<std::size_t>(index)] = "DUMMY_VERB" + std::to_string(n);
    }
    return t;
  }();
  return names;
}

namespace {

// A hash of a short name that costs a few instructions a character (FNV-1a).
struct NameHash {
  std::size_t operator()(std::string_view name) const noexcept {
    uint64_t h = 14695981039346656037ULL;
    // The cast keeps a character above 127 from being sign-extended; the product wraps modulo
    // 2^64.
    for (char c : name) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
    return static_cast<std::size_t>(h);
  }
};

}  // namespace

int VerbNameIndex(std::string_view name) {
  // Asked several times a sentence: the first slot of each name, by name.
  static const std::unordered_map<std::string_view, int, NameHash> first_slots = [] {
    std::unordered_map<std::string_view, int, NameHash> slots;
    const auto& names = VerbNames();
    // emplace leaves an existing key alone, so walking upwards keeps the lowest slot of a repeated
    // name.
    for (std::size_t i = 0; i < names.size(); ++i) slots.emplace(names[i], static_cast<int>(i));
    return slots;
  }();
  auto it = first_slots.find(name);
  return it == first_slots.end() ? -1 : it->second;
}

bool IsDirectionWord(std::string_view word) {
  // The names of slots 0 to 13 are all different, so a name's first slot tells.
  int slot = VerbNameIndex(word);
  // Slot 0 (ANY) and the -1 of an unknown word both fall outside the range.
  return slot >= 1 && slot <= 13;
}

}  // namespace quorl
