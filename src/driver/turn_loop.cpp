// The turn loop.
#include "driver/turn_loop.hpp"

#include <utility>

#include "commands/interpreter.hpp"
#include "driver/debug_commands.hpp"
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

constexpr std::string_view kStatusTemplate =
    "                                                  SCORE:         MOVE:          ";

void Place(std::string& cells, std::size_t column, std::string_view text) {
  for (std::size_t i = 0; i < text.size() && column - 1 + i < cells.size(); ++i)
    cells[column - 1 + i] = text[i];
}

bool GameOver(const Game& g) {
  const std::string& verb = g.sentence.SentenceVerb;
  return verb == "Q" || verb == "QUIT" || g.state.PlayerDead || g.state.GameWon ||
         g.state.GameEnded;
}

void DescribeAgain(Game& g) {
  g.sentence.SentenceVerb = "LOOK";
  LookAround(g);
}

void ColourCommand(Game& g, const std::string& line) {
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

bool WholeLineCommand(Game& g, const std::string& line) {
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
    if (GameOver(g) || g.sentence.ParseFailed || !t.MorePartsPending) return;
  }
}

// Ctrl-D on an empty line: the QUIT question, as no turn. A quit it confirms can be taken back
// at the last prompt like any other.
void QuitKey(Game& g) {
  g.screen.HideCursor();
  g.screen.UseTextColours();
  g.extras.undo.Begin(g);
  g.sentence.SentenceVerb = "QUIT";
  ConfirmQuit(g);
  if (g.sentence.SentenceVerb == "QUIT") g.extras.undo.Commit(g, /*always=*/true);
}

}  // namespace

std::string StatusLineCells(const Game& g) {
  std::string cells(kStatusTemplate);
  Place(cells, 2, g.world.NameOf(g.state.CurrentRoom));
  Place(cells, 58, std::to_string(g.turn.DisplayedScore));
  Place(cells, 72, std::to_string(g.state.TurnCount));
  return cells;
}

void DrawStatusLine(Game& g) {
  g.screen.UseStatusColours();
  std::string cells = StatusLineCells(g);
  g.platform.console.ShowStatusLine(cells);
  // The transcript file shows what the player saw, the status line included.
  if (g.out.transcript) g.out.transcript->ShowStatusLine(cells);
}

void RunInputLine(Game& g, std::string line) {
  ReplacePhrases(line);
  TakeAddressee(g, line);
  g.turn.InputLine = line;
  g.turn.LineWasSplit = g.turn.MorePartsPending = false;
  g.screen.HideCursor();
  g.screen.UseTextColours();
  g.PageLineCount = 0;
  if (!WholeLineCommand(g, line)) CommandLoop(g);
}

void TurnLoop(Game& g) {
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
    g.out.Write("What Now? ");
    g.screen.UseInputColours();
    g.screen.BlockCursor();
    g.turn.PreviousVerb = " ";
    g.FunctionKeysActive = true;
    CommandLine typed = ReadCommandLine(g);
    g.FunctionKeysActive = false;
    if (g.extras.transcript_file) g.extras.transcript_file->Flush();
    if (typed.quit_key) {
      QuitKey(g);
    } else if (IsSlashCommand(g, typed.as_typed)) {
      g.screen.HideCursor();
      g.screen.UseTextColours();
      g.PageLineCount = 0;
      RunSlashCommand(g, typed.as_typed);
      if (g.extras.quit_now) return;
      continue;
    } else {
      RunLineWithUndo(g, typed.line);
    }
    if (GameOver(g) && !OfferLastChance(g)) return;
  }
}

}  // namespace quorl
