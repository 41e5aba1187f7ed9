// The game played to its end, with what stopped it early caught here.
#include "driver/play_to_end.hpp"

#include "driver/end_game.hpp"
#include "driver/kept_game.hpp"
#include "driver/startup.hpp"
#include "format/game_file_error.hpp"
#include "platform/keyboard.hpp"

namespace quorl {

PlayOutcome PlayToEnd(Session& g, const std::vector<std::string>& params, bool seeded) {
  PlayOutcome outcome;
  try {
    try {
      GameMain(g, params, seeded);
    } catch (const InputEnded&) {
      KeepGameAtTheEndOfInput(g);
      g.out.WriteLine("");
      EndGame(g);
    }
  } catch (const StopProgram& stop) {
    outcome.status = stop.status;
    outcome.stop_reason = stop.reason;
  } catch (const GameFileError& e) {
    outcome.status = kExitCannotStart;
    outcome.file_error = e.what();
  } catch (const InputEnded&) {
    // The input ended inside the score report's own pauses: nothing more to do.
  }
  g.screen.RestoreCursor();
  g.platform.console.Flush();
  return outcome;
}

}  // namespace quorl
