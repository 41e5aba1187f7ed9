// The "/" commands.
#include "driver/slash_commands.hpp"

#include <charconv>
#include <functional>

#include "driver/turn_loop.hpp"
#include "parser/line_editor.hpp"
#include "text/text.hpp"
#include "verbs/saving.hpp"
#include "world/descriptions.hpp"
#include "world/saved_game.hpp"

namespace quorl {

namespace {

constexpr const char* kHelp[] = {
    "quorl's own commands (they take no turn, and AGAIN never repeats them):",
    "  /undo [N]        take back the last line that changed the game (or the last N)",
    "  /redo [N]        put back what /undo took back (or N lines of it)",
    "  /save [FILE]     save the game in FILE (any path, ~ for home; .$AV added to a",
    "                   name without one); without FILE, ask as SAVE does",
    "  /restore [FILE]  go back to the game saved in FILE; without FILE, ask as RESTORE",
    "  /script [FILE]   write a transcript of the screen into FILE; without FILE, print",
    "                   one as SCRIPT does",
    "  /unscript        stop the transcript",
    "  /transcript      tell where the transcript of this session is always kept",
    "  /keys            list the editing and scrolling keys",
    "  /help            list these commands",
    "  /quit            end the game at once",
};

constexpr const char* kKeys[] = {
    "Keys at the \"What Now? \" prompt, besides those that \"?\" shows:",
    "  Ctrl-P, Ctrl-N             the previous or next of the last 100 lines",
    "  Ctrl-U                     empty the line",
    "  Ctrl-W                     delete the word before the cursor",
    "  Ctrl-D                     on an empty line: quit (asks first)",
    "  Shift+PgUp, Shift+PgDn     scroll back through the last 1,000 lines of text",
    "                             (full screen; the mouse wheel too, where the",
    "                             terminal reports it); any other key returns",
};

// A file named by the player, found from the current directory.
struct PlayerPath {
  std::string directory;  // absolute
  std::string name;       // the file in it
  std::string shown;      // as the player typed it, with what was added
};

std::string Trimmed(const std::string& text) {
  std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// "~" is the home directory; a directory gets the game's name; a name without an extension
// gets ".$AV". Nothing when "~" cannot be expanded.
std::optional<PlayerPath> ResolvePath(Game& g, const std::string& typed) {
  Files& files = g.platform.files;
  std::string full = typed;
  if (typed == "~" || typed.starts_with("~/")) {
    std::string home = files.HomeDirectory();
    if (home.empty()) return std::nullopt;
    full = home + typed.substr(1);
  }
  std::string here = files.CurrentDirectory();
  if (!full.starts_with("/")) full = here + "/" + full;
  bool directory = full.ends_with("/") || files.ChangeDirectory(full);
  files.ChangeDirectory(here);
  PlayerPath p;
  p.shown = typed;
  if (directory) {
    p.directory = full;
    p.name = g.FileName(".$AV");
    if (!p.shown.ends_with("/")) p.shown += "/";
    p.shown += p.name;
    return p;
  }
  std::size_t slash = full.rfind('/');
  p.directory = slash == 0 ? "/" : full.substr(0, slash);
  p.name = full.substr(slash + 1);
  if (p.name.find('.') == std::string::npos) {
    p.name += ".$AV";
    p.shown += ".$AV";
  }
  return p;
}

// Runs the work in the file's directory and comes back; false when the directory is not there.
bool InDirectory(Game& g, const PlayerPath& p, const std::function<void()>& work) {
  Files& files = g.platform.files;
  std::string here = files.CurrentDirectory();
  if (!files.ChangeDirectory(p.directory)) return false;
  work();
  files.ChangeDirectory(here);
  return true;
}

// After the state was replaced: nothing left of the last line ends the game.
void GameGoesOn(Game& g) {
  g.state.PlayerDead = g.state.GameWon = g.state.GameEnded = g.state.GameQuit = false;
  g.sentence.SentenceVerb = " ";
}

// The number of lines /undo and /redo take: 1 without one; nothing when it is wrong.
std::optional<int> LevelCount(Game& g, const std::string& command, const std::string& argument) {
  int levels = 1;
  if (argument.empty()) return levels;
  auto [end, ec] = std::from_chars(argument.data(), argument.data() + argument.size(), levels);
  if (ec != std::errc() || end != argument.data() + argument.size() || levels < 1) {
    g.out.WriteLine(command, " takes a number of lines from 1 up, as in ", command, " 3.");
    return std::nullopt;
  }
  return levels;
}

// Undo and redo give back the game as it stood, its end included: only the last line's verb,
// which is no part of it, is forgotten.
void Undo(Game& g, const std::string& argument) {
  auto levels = LevelCount(g, "/undo", argument);
  if (!levels) return;
  if (!g.extras.undo.Undo(g, *levels)) {
    g.out.WriteLine("Nothing to undo.");
    return;
  }
  g.sentence.SentenceVerb = " ";
  g.out.WriteLine("Undone: back to move ", g.state.TurnCount, ".");
}

void Redo(Game& g, const std::string& argument) {
  auto levels = LevelCount(g, "/redo", argument);
  if (!levels) return;
  if (!g.extras.undo.Redo(g, *levels)) {
    g.out.WriteLine("Nothing to redo.");
    return;
  }
  g.sentence.SentenceVerb = " ";
  g.out.WriteLine("Redone: forward to move ", g.state.TurnCount, ".");
}

void NoHome(Game& g) {
  g.out.WriteLine("There is no home directory for \"~\".");
}

void Save(Game& g, const std::string& argument) {
  if (argument.empty()) {
    if (auto file = SaveGame(g, /*counted=*/false)) g.out.WriteLine("Saved to ", *file, ".");
    return;
  }
  auto p = ResolvePath(g, argument);
  if (!p) return NoHome(g);
  std::string refusal;
  bool found = InDirectory(g, *p, [&] {
    if (g.platform.files.Exists(p->name)) {
      // Only a saved game of this game is replaced: a mistyped name must not cost a file.
      auto lines = ReadSavedGameLines(g, p->name);
      if (!lines || lines->empty() || Cut((*lines)[0], kWordWidth) != SavedGameName(g)) {
        refusal = "Not saved: " + p->shown + " is there and is no saved game of this game.";
        return;
      }
    }
    if (!g.platform.files.WriteText(p->name, SavedGameLines(g)))
      refusal = "Cannot write " + p->shown + " - the game was not saved.";
  });
  if (!found) refusal = "Not saved: there is no directory " + p->directory + ".";
  if (refusal.empty())
    g.out.WriteLine("Saved to ", p->shown, ".");
  else
    g.out.WriteLine(refusal);
}

// Puts the saved game in place as RESTORE does, after its confirmation.
void ShowRestored(Game& g, const std::string& shown) {
  GameGoesOn(g);
  g.screen.ClearWindow();
  g.out.WriteLine("Restored from ", shown, ".");
  g.state.PreviousRoom = 3000;
  LookAround(g);
}

// True when the game was restored.
bool Restore(Game& g, const std::string& argument) {
  g.extras.undo.Begin(g);
  if (argument.empty()) {
    if (!RestoreGame(g, /*counted=*/false)) return false;
    GameGoesOn(g);
    g.extras.undo.Commit(g, /*always=*/true);
    return true;
  }
  auto p = ResolvePath(g, argument);
  if (!p) {
    NoHome(g);
    return false;
  }
  std::optional<std::vector<std::string>> lines;
  bool found = InDirectory(g, *p, [&] {
    lines = ReadSavedGameLines(g, p->name);
    // A name typed with an extension of its own may still be a saved game without one.
    if (!lines && p->name.ends_with(".$AV") && !argument.ends_with(".$AV")) {
      auto bare = ReadSavedGameLines(g, p->name.substr(0, p->name.size() - 4));
      if (bare) {
        lines = bare;
        p->shown = argument;
      }
    }
  });
  if (!found || !lines) {
    g.out.WriteLine("File not found, can't restore ", p->shown);
    return false;
  }
  if (auto refusal = RestoreSavedGame(g, *lines, /*counted=*/false)) {
    g.out.WriteLine(refusal->message);
    return false;
  }
  ShowRestored(g, p->shown);
  g.extras.undo.Commit(g, /*always=*/true);
  return true;
}

void StopTranscript(Game& g) {
  g.out.transcript = nullptr;
  if (g.extras.transcript) g.extras.transcript->Flush();
  g.extras.transcript.reset();
  g.extras.transcript_file.reset();
}

void Script(Game& g, const std::string& argument) {
  if (argument.empty()) {
    StartScript(g.out, g.platform.printer);
    return;
  }
  if (g.extras.transcript) {
    g.out.WriteLine("The transcript already goes to ", g.extras.transcript_name,
                    "; /unscript stops it.");
    return;
  }
  StartTranscript(g, argument, /*announce=*/true);
}

void Unscript(Game& g) {
  if (g.extras.transcript) {
    std::string name = g.extras.transcript_name;
    StopTranscript(g);
    g.out.WriteLine("The transcript to ", name, " is stopped.");
  } else if (g.out.ScriptOn) {
    StopScript(g.out);
  } else {
    g.out.WriteLine("No transcript is being written.");
  }
}

void Lines(Game& g, std::span<const char* const> lines) {
  for (const char* line : lines) g.out.WriteLine(line);
}

}  // namespace

bool IsSlashCommand(const Game& g, const std::string& as_typed) {
  // As the line editor sees it: the first key typed is the "/".
  return g.extras.on && as_typed.starts_with("/");
}

void RunSlashCommand(Game& g, const std::string& as_typed) {
  std::string line = Trimmed(as_typed);
  std::size_t blank = line.find(' ');
  std::string name = UpperCased(line.substr(0, blank));
  std::string argument = blank == std::string::npos ? "" : Trimmed(line.substr(blank));
  if (name == "/UNDO") {
    Undo(g, argument);
  } else if (name == "/REDO") {
    Redo(g, argument);
  } else if (name == "/SAVE") {
    Save(g, argument);
  } else if (name == "/RESTORE") {
    Restore(g, argument);
  } else if (name == "/SCRIPT") {
    Script(g, argument);
  } else if (name == "/UNSCRIPT") {
    Unscript(g);
  } else if (name == "/TRANSCRIPT") {
    if (g.extras.kept_transcript_file)
      g.out.WriteLine("The transcript of this session is kept in ", g.extras.kept_transcript_path,
                      ".");
    else
      g.out.WriteLine("No transcript of this session is kept: there is no folder to keep it in.");
  } else if (name == "/KEYS") {
    Lines(g, kKeys);
  } else if (name == "/HELP") {
    Lines(g, kHelp);
  } else if (name == "/QUIT") {
    g.out.WriteLine("OK - quitting game.");
    g.extras.quit_now = true;
  } else {
    g.out.WriteLine("There is no command ", line.substr(0, blank), "; /help lists them.");
  }
}

void RunLineWithUndo(Game& g, const std::string& line) {
  if (!g.extras.on) {
    RunInputLine(g, line);
    return;
  }
  g.extras.undo.Begin(g);
  RunInputLine(g, line);
  // A line the parser refused changes only what AGAIN repeats: it is no level of its own.
  g.extras.undo.Commit(g, /*always=*/false, /*quit=*/g.state.GameQuit);
}

bool OfferLastChance(Game& g) {
  if (!g.extras.on || !g.extras.full_screen || g.extras.quit_now) return false;
  for (;;) {
    g.out.BlankLine();
    g.out.Write("The game is over: /undo or /restore [FILE] to go back, Return to end. ");
    g.screen.UseInputColours();
    CommandLine typed = ReadCommandLine(g);
    g.screen.UseTextColours();
    std::string line = Trimmed(typed.as_typed);
    if (typed.quit_key || line.empty()) return false;
    if (!IsSlashCommand(g, line)) {
      g.out.WriteLine("Only /undo, /restore [FILE] and Return answer here: the game is over.");
      continue;
    }
    RunSlashCommand(g, line);
    if (g.extras.quit_now) return false;
    // An undo, a restore or a redo short of the end: the game goes on.
    if (!GameIsOver(g)) return true;
  }
}

bool RestoreAtStart(Game& g, const std::string& path) {
  if (!Restore(g, path)) return false;
  // The history begins with the game as restored: no line led to it.
  g.extras.undo.Clear();
  return true;
}

bool StartTranscript(Game& g, const std::string& path, bool announce) {
  std::string full = path;
  if (path == "~" || path.starts_with("~/")) {
    std::string home = g.platform.files.HomeDirectory();
    if (home.empty()) {
      NoHome(g);
      return false;
    }
    full = home + path.substr(1);
  }
  auto file = g.platform.files.CreateOutput(full);
  if (!file) {
    if (announce) g.out.WriteLine("Cannot write a transcript to ", path, ".");
    return false;
  }
  g.extras.transcript_name = path;
  g.extras.transcript_file = std::move(file);
  g.extras.transcript =
      std::make_unique<LineConsole>(*g.extras.transcript_file, /*show_echo=*/true);
  g.out.transcript = g.extras.transcript.get();
  if (announce) g.out.WriteLine("The transcript goes to ", path, ".");
  return true;
}

void FinishTranscript(Game& g) {
  StopTranscript(g);
  if (g.extras.kept_transcript) g.extras.kept_transcript->Flush();
  if (g.extras.kept_transcript_tail) g.extras.kept_transcript_tail->Flush();
}

}  // namespace quorl
