// The turn loop.
#include "driver/turn_loop.hpp"

#include <utility>

#include "commands/interpreter.hpp"
#include "driver/debug_commands.hpp"
#include "driver/kept_game.hpp"
#include "driver/resurrection.hpp"
#include "driver/slash_commands.hpp"
#include "parser/analysis.hpp"
#include "parser/line_editor.hpp"
#include "parser/normalise.hpp"
#include "text/text.hpp"
#include "verbs/dispatch.hpp"
#include "verbs/end_of_turn.hpp"
#include "verbs/quit.hpp"
#include "world/descriptions.hpp"
#include "world/exploring.hpp"
#include "world/score.hpp"

namespace quorl {

namespace {

// Reads lines at the prompt and runs them until the game is over. TurnLoop redraws the status
// line, reads a line and sends it to QuitKey, RunSlashCommand or RunLineWithUndo. RunInputLine
// tries a line as a whole-line command first and otherwise gives it to CommandLoop, which takes it
// part by part and calls RunTurn for each sentence that parses. g.turn holds the line and its
// split state; g.sentence holds the current sentence, whose SentenceVerb also tells GameOver that
// the player quit.
constexpr std::string_view kStatusTemplate =
    "                                                  SCORE:         MOVE:          ";

// column counts from 1, so column 58 is index 57. Text that would run past the end is clipped,
// which keeps the line at the template's length.
void Place(std::string& cells, std::size_t column, std::string_view text) {
  for (std::size_t i = 0; i < text.size() && column - 1 + i < cells.size(); ++i)
    cells[column - 1 + i] = text[i];
}

void DescribeAgain(Game& g) {
  g.sentence.SentenceVerb = "LOOK";
  LookAround(g);
}

void ColourCommand(Session& g, const std::string& line) {
  ApplyColours(g.screen.colours, line, g.screen.Monochrome());
  g.screen.UseFullScreen();
  g.screen.UseTextColours();
  g.screen.ClearWindow();
  DrawStatusLine(g);
  g.screen.UseTextWindow();
  g.screen.UseTextColours();
  g.screen.ClearWindow();
  g.out.BlankLine();
  DescribeAgain(g);
}

bool WholeLineCommand(Session& g, const std::string& line) {
  if (line.rfind("COLORS", 0) == 0) {
    ColourCommand(g, line);
  } else if (line == "DEBUGCOMMANDS") {
    g.out.BlankLine();
    g.state.Flags[0] = !g.state.Flags[0];
    DescribeAgain(g);
  } else if (IsDebugCommand(line)) {
    DoDebugCommand(g, line);
  } else {
    return false;
  }
  return true;
}

// One accepted sentence: the turn.
void RunTurn(Game& g) {
  SentenceState& s = g.sentence;
  GameState& state = g.state;
  int from = state.CurrentRoom;
  ++state.TurnCount;
  g.turn.FirstTurn = state.FirstTurnPending;
  state.FirstTurnPending = false;
  if (g.world.HasCustomCommands) RunCustomCommandScans(g);
  if (s.CommandPending) CheckPresence(g, s.SentenceNoun, s.SentenceObject);
  if (s.CommandPending)
    DispatchVerb(g, s.SentenceVerb, s.SentenceNoun, s.SentencePrep, s.SentenceObject);
  LookAround(g);
  EndOfTurn(g);
  const Room& room = std::as_const(g.world).RoomRec(state.CurrentRoom);
  state.GameWon = room.wins_game;
  state.GameEnded = room.ends_game;
  if (!state.PlayerDead) state.PlayerDead = room.kills_player;
  NoteTurnMove(g, from, s.SentenceVerb);
}

bool QuitVerb(const Game& g) {
  return g.sentence.SentenceVerb == "Q" || g.sentence.SentenceVerb == "QUIT";
}

void CommandLoop(Game& g) {
  TurnState& t = g.turn;
  GameState& state = g.state;
  for (;;) {
    // A repeat that comes from a split line is not expanded again from the same line: the
    // line it would repeat holds that very part, and would repeat for ever.
    if ((t.InputLine == "G" || t.InputLine == "AGAIN") && !t.LineWasSplit)
      t.InputLine = state.PreviousCommand;
    else
      state.PreviousCommand = t.InputLine;
    TakeNextPart(t);
    g.sentence.CommandPending = true;
    AnalyseSentence(g, t.CurrentCommand);
    t.PreviousVerb = g.sentence.SentenceVerb;
    if (!g.sentence.ParseFailed) RunTurn(g);
    if (state.PlayerDead && !state.GameEnded && g.world.MaxLives > 0) OfferResurrection(g);
    g.PageLineCount = static_cast<int16_t>(g.PageLineCount + 2);
    if (GameIsOver(g) || g.sentence.ParseFailed || !t.MorePartsPending) return;
  }
}

// Ctrl-D on an empty line: the QUIT question, as no turn. A quit it confirms can be taken back
// at the last prompt like any other.
void QuitKey(Session& g) {
  g.screen.HideCursor();
  g.screen.UseTextColours();
  g.session.undo.Begin(g);
  g.sentence.SentenceVerb = "QUIT";
  ConfirmQuit(g);
  if (!QuitVerb(g)) return;
  g.state.GameQuit = true;
  g.session.undo.Commit(g, /*always=*/true, /*quit=*/true);
}

// The game's end, then, on the full screen, the last prompt: true when the player went back
// and the game goes on. A quit the player confirmed ends in the terminal as asked.
bool EndOrGoBack(Session& g) {
  const SessionState& e = g.session;
  bool last_prompt = g.extras.on && e.full_screen && !e.quit_now &&
                     (!g.state.GameQuit || e.last_prompt_after_quit);
  if (!last_prompt) return false;
  ShowScoreReport(g);
  g.session.end_shown = true;
  if (!OfferLastChance(g)) return false;
  g.session.end_shown = false;
  return true;
}

}  // namespace

bool GameIsOver(const Game& g) {
  return QuitVerb(g) || g.state.GameQuit || g.state.PlayerDead || g.state.GameWon ||
         g.state.GameEnded;
}

std::string StatusLineCells(const Game& g) {
  std::string cells(kStatusTemplate);
  Place(cells, 2, g.world.NameOf(g.state.CurrentRoom));
  Place(cells, 58, std::to_string(g.turn.DisplayedScore));
  Place(cells, 72, std::to_string(g.state.TurnCount));
  return cells;
}

bool IsStatusLineText(std::string_view line) {
  // The room's name after a blank, then the score and the moves behind their words at their
  // columns (Place counts from 1).
  constexpr std::size_t kScore = 50, kMoves = 65, kNumber = 71;
  auto word_at = [&](std::size_t column) {
    std::string_view word =
        kStatusTemplate.substr(column, kStatusTemplate.find(' ', column) - column);
    return line.substr(column, word.size()) == word;
  };
  return line.size() > kNumber && line.starts_with(" ") && word_at(kScore) && word_at(kMoves) &&
         line.find_first_not_of("0123456789-", kNumber) == std::string_view::npos;
}

void DrawStatusLine(Game& g) {
  g.screen.UseStatusColours();
  std::string cells = StatusLineCells(g);
  g.platform.console.ShowStatusLine(cells);
  // The transcript file shows what the player saw, the status line included.
  if (g.out.transcript) g.out.transcript->ShowStatusLine(cells);
  if (g.out.kept_transcript) g.out.kept_transcript->ShowStatusLine(cells);
}

void RunInputLine(Session& g, std::string line) {
  ReplacePhrases(line);
  TakeAddressee(g, line);
  g.turn.InputLine = line;
  g.turn.LineWasSplit = g.turn.MorePartsPending = false;
  g.screen.HideCursor();
  g.screen.UseTextColours();
  g.PageLineCount = 0;
  if (WholeLineCommand(g, line)) return;
  CommandLoop(g);
  // The quit stays in the game's state, so that undo and redo take it back and bring it back.
  if (QuitVerb(g)) g.state.GameQuit = true;
}

void TurnLoop(Session& g) {
  Console& console = g.platform.console;
  for (;;) {
    int column = console.CursorColumn();
    int row = console.CursorRow();
    g.screen.UseFullScreen();
    g.turn.DisplayedScore = ComputeScore(g);
    NoteSurroundings(g);
    DrawStatusLine(g);
    g.screen.UseTextWindow();
    console.SetCursor(row, column);
    g.screen.UseTextColours();
    g.out.BlankLine();
    g.out.Write(kMainPrompt);
    g.screen.UseInputColours();
    g.screen.BlockCursor();
    g.turn.PreviousVerb = " ";
    g.FunctionKeysActive = true;
    CommandLine typed = ReadCommandLine(g, g.session.history);
    g.FunctionKeysActive = false;
    if (g.session.transcript_file) g.session.transcript_file->Flush();
    if (typed.quit_key) {
      QuitKey(g);
    } else if (IsSlashCommand(g, typed.as_typed)) {
      g.screen.HideCursor();
      g.screen.UseTextColours();
      g.PageLineCount = 0;
      RunSlashCommand(g, typed.as_typed);
      if (g.session.quit_now) {
        DropKeptGame(g);
        return;
      }
      // A redo may bring back the game's end.
    } else {
      RunLineWithUndo(g, typed.line);
    }
    if (GameIsOver(g)) {
      // An ended game leaves no autosave, unless the player goes back at the last prompt.
      DropKeptGame(g);
      if (!EndOrGoBack(g)) return;
    }
    KeepGame(g);
  }
}

}  // namespace quorl
