// The built-in verb names.
#include "format/verb_names.hpp"

namespace quorl {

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
    for (std::size_t i = 0; i < std::size(fixed); ++i) t[i] = fixed[i];
    for (int n = 1; n <= 50; ++n) {
      int index = n <= 25 ? 54 + 2 * n : 2 * n + 5;
      t[static_cast<std::size_t>(index)] = "DUMMY_VERB" + std::to_string(n);
    }
    return t;
  }();
  return names;
}

int VerbNameIndex(std::string_view name) {
  const auto& names = VerbNames();
  for (std::size_t i = 0; i < names.size(); ++i)
    if (names[i] == name) return static_cast<int>(i);
  return -1;
}

bool IsDirectionWord(std::string_view word) {
  const auto& names = VerbNames();
  for (int i = 1; i <= 13; ++i)
    if (names[static_cast<std::size_t>(i)] == word) return true;
  return false;
}

}  // namespace quorl
