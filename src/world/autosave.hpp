// The game in progress as its autosave keeps it, and the game put back from it: the saved
// game's own lines (so that the state can be read as a saved game), the rest of the state
// exactly (values, texts, records and the random numbers' position), the newest undo levels,
// and what the front end keeps beside them.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "format/autosave_file.hpp"
#include "world/game.hpp"
#include "world/undo_history.hpp"

namespace quorl {

// The undo levels an autosave keeps at most: the newest.
inline constexpr std::size_t kAutosaveUndoLevels = 200;

// What the autosave carries beside the game.
struct AutosaveExtras {
  std::string summary;     // a few words on where the game stands, for the question to resume
  std::string transcript;  // the recent transcript, UTF-8
  // Sections of other parts of quorl, under names of their own, carried as they are.
  std::vector<AutosaveSection> carried;
};

// The autosave's bytes for the game as it stands, with the newest of its undo levels.
// fingerprint: of the game's files.
std::string MakeAutosave(Game& g, UndoHistory& undo, const std::string& fingerprint,
                         const AutosaveExtras& extras);

// A look at an autosave without putting anything in place.
struct AutosaveLook {
  // Why it cannot be resumed, as the end of a line ("it is damaged (...)"); empty when it can.
  std::string problem;
  // It belongs to another game or to other files of this one: not to be offered at all.
  bool stale = false;
  std::string summary;
};
AutosaveLook LookAtAutosave(const Game& g, std::string_view bytes, const std::string& fingerprint);

// Puts the kept game in place in the game just loaded from its files, its undo levels
// behind it in undo. On a problem nothing of the game changes, and undo is empty.
struct Resumed {
  std::string problem;  // as LookAtAutosave's; empty when resumed
  AutosaveExtras extras;
};
Resumed ResumeAutosave(Game& g, UndoHistory& undo, std::string_view bytes,
                       const std::string& fingerprint);

}  // namespace quorl
