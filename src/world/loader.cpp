// Loading a game.
#include "world/loader.hpp"

#include "format/game_file_error.hpp"
#include "format/game_files.hpp"
#include "format/record_layout.hpp"
#include "world/description_texts.hpp"

namespace quorl {

// Resets the counts and flags of play, reads the game's files into the world and opens the
// description file, which stays open in the Game for ShowText. Failing to open it throws
// GameFileError.
void LoadGame(Game& g, bool intro) {
  GameState& s = g.state;
  s.PlayerDead = s.GameWon = s.GameEnded = false;
  s.LifeNumber = 1;
  s.TurnCount = s.SaveCount = s.RestoreCount = 0;
  s.Verbose = true;
  s.Counters.fill(0);
  s.Variables.fill(0);
  s.Flags.fill(false);

  World& w = g.world;
  ReadGameFiles(g.platform.files, g.BaseName, w);
  w.BuildIndexes();
  // Only now, since the start values come from the files just read.
  s.CurrentRoom = w.StartRoom;
  s.CarriedCount = w.InitialCarriedCount;
  s.WornCount = w.InitialWornCount;

  std::string description = g.FileName(kDescriptionExt);
  auto file = g.platform.files.OpenRecords(description, 1);
  if (!file) throw GameFileError(description, "the file is missing or cannot be read");
  g.DescriptionFile = std::make_unique<PagedFile>(std::move(file), description);
  // Whole records only; the count is the limit CheckTextRefs gets before any text is shown.
  g.DescriptionLines = static_cast<int32_t>(g.DescriptionFile->Size() / kDescriptionRecordSize);
  CheckTextRefs(w, g.DescriptionLines, description);

  if (intro && w.refs.At(TextKind::Intro, 0).first >= 1) {
    g.screen.ClearWindow();
    ShowText(g, "INTRO", 0);
  }
}

}  // namespace quorl
