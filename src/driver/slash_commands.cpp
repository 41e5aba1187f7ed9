// The "/" commands.
#include "driver/slash_commands.hpp"

#include <charconv>
#include <functional>

#include "driver/map_view.hpp"
#include "driver/turn_loop.hpp"
#include "parser/line_editor.hpp"
#include "text/text.hpp"
#include "verbs/saving.hpp"
#include "world/descriptions.hpp"
#include "world/saved_game.hpp"

namespace quorl {

namespace {

constexpr const char* kKeys[] = {
    "Keys at the \"What Now? \" prompt, besides those that \"?\" shows:",
    "  Ctrl-P, Ctrl-N             the previous or next of the last 100 lines",
    "  Ctrl-U                     empty the line",
    "  Ctrl-W                     delete the word before the cursor",
    "  Tab                        complete the word (a second Tab lists the choices)",
    "  Ctrl-D                     on an empty line: quit (asks first)",
    "  Ctrl-L                     draw the screen again (full screen)",
    "  Shift+PgUp, Shift+PgDn     scroll back 1,000 lines (full screen, wheel too)",
    "  any other key              return to the live screen",
};

// A file named by the player, found from the current directory.
struct PlayerPath {
  std::string directory;  // absolute
  std::string name;       // the file in it
  std::string shown;      // as the player typed it, with what was added
};

// Only blanks are cut, at both ends: "  a b " has its first other character at 2 and its last at
// 4, which gives the three characters "a b". A text of nothing but blanks gives an empty one.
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
  // Just "~" alone or before a slash is expanded; a name such as "~old" is an ordinary file name.
  if (typed == "~" || typed.starts_with("~/")) {
    std::string home = files.HomeDirectory();
    if (home.empty()) return std::nullopt;
    full = home + typed.substr(1);
  }
  std::string here = files.CurrentDirectory();
  if (!full.starts_with("/")) full = here + "/" + full;
  // Whether the path is a directory is found out by trying to enter it, so the next line must go
  // back. A path ending in "/" is taken for a directory untried; InDirectory finds out later
  // whether it exists.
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
  // A file directly under the root has its only slash at 0, where the cut would give an empty
  // directory. "/tmp/x" gives "/tmp" and "x".
  p.directory = slash == 0 ? "/" : full.substr(0, slash);
  p.name = full.substr(slash + 1);
  // The dot is looked for in the name alone, so "/a.b/game" still becomes "game.$AV".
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
  // The work uses the bare file name and reports through the variables it captures; the value
  // returned here tells only whether the directory could be entered.
  work();
  files.ChangeDirectory(here);
  return true;
}

// After the state was replaced: nothing left of the last line ends the game.
void GameGoesOn(Game& g) {
  g.state.PlayerDead = g.state.GameWon = g.state.GameEnded = g.state.GameQuit = false;
  g.sentence.SentenceVerb = " ";
}

// Undo and redo give back the game as it stood, its end included: only the last line's verb,
// which is no part of it, is forgotten.
void Undo(Session& g, int levels) {
  if (!g.session.undo.Undo(g, levels)) {
    g.out.WriteLine("Nothing to undo.");
    return;
  }
  g.sentence.SentenceVerb = " ";
  g.out.WriteLine("Undone: back to move ", g.state.TurnCount, ".");
}

void Redo(Session& g, int levels) {
  if (!g.session.undo.Redo(g, levels)) {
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
  // An empty refusal means success at the end. The work's early return leaves only the lambda, so
  // InDirectory still changes back before a message is written.
  std::string refusal;
  bool found = InDirectory(g, *p, [&] {
    if (g.platform.files.Exists(p->name)) {
      // Only a saved game of this game is replaced: a mistyped name must not cost a file.
      auto lines = ReadSavedGameLines(g, p->name);
      // The first line of a saved game names its game. A file that cannot be read or has no lines
      // cannot prove that it belongs here, so it is kept too.
      if (!lines || lines->empty() || Cut((*lines)[0], kWordWidth) != SavedGameName(g)) {
        refusal = "Not saved: " + p->shown + " is there and is no saved game of this game.";
        return;
      }
    }
    if (!g.platform.files.WriteText(p->name, SavedGameLines(g)))
      refusal = "Cannot write " + p->shown + " - the game was not saved.";
  });
  // Without the directory the work never ran and left no refusal of its own.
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
bool Restore(Session& g, const std::string& argument) {
  g.session.undo.Begin(g);
  if (argument.empty()) {
    if (!RestoreGame(g, /*counted=*/false)) return false;
    GameGoesOn(g);
    g.session.undo.Commit(g, /*always=*/true);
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
  g.session.undo.Commit(g, /*always=*/true);
  return true;
}

void StopTranscript(Session& g) {
  g.out.transcript = nullptr;
  if (g.session.transcript) g.session.transcript->Flush();
  g.session.transcript.reset();
  g.session.transcript_file.reset();
}

void Script(Session& g, const std::string& argument) {
  if (argument.empty()) {
    StartScript(g.out, g.platform.printer);
    return;
  }
  if (g.session.transcript) {
    g.out.WriteLine("The transcript already goes to ", g.session.transcript_name,
                    "; /unscript stops it.");
    return;
  }
  StartTranscript(g, argument, /*announce=*/true);
}

void Unscript(Session& g) {
  if (g.session.transcript) {
    std::string name = g.session.transcript_name;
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

// What a command takes after its name.
enum class Takes {
  Nothing,  // anything after the name is ignored
  Count,    // a number of lines from 1 up, 1 when none is given
  Text,     // the rest of the line, possibly empty
};

struct Argument {
  int count = 1;
  std::string text;
};

struct SlashCommand {
  const char* name;   // as /help shows it; typed in any case
  const char* shape;  // what follows the name in /help
  Takes takes;
  const char* help;  // one sentence, wrapped by /help
  void (*run)(Session& g, const Argument& a);
};

void ListCommands(Session& g, const Argument&);

void ShowKeptTranscript(Session& g, const Argument&) {
  if (!g.session.transcript_offered.empty())
    g.out.WriteLine(g.session.transcript_offered);
  else if (g.session.kept_transcript_file)
    g.out.WriteLine("The transcript of this session is kept in ", g.session.kept_transcript_path,
                    ".");
  else
    g.out.WriteLine("No transcript of this session is kept: there is no folder to keep it in.");
}

constexpr SlashCommand kCommands[] = {
    {"/undo", "[N]", Takes::Count, "take back the last line (or N lines) that changed the game",
     [](Session& g, const Argument& a) { Undo(g, a.count); }},
    {"/redo", "[N]", Takes::Count, "put back what /undo took back (or N lines of it)",
     [](Session& g, const Argument& a) { Redo(g, a.count); }},
    {"/save", "[FILE]", Takes::Text, "save in FILE (~ for home, .$AV added), or ask as SAVE does",
     [](Session& g, const Argument& a) { Save(g, a.text); }},
    {"/restore", "[FILE]", Takes::Text, "go back to the game saved in FILE, or ask as RESTORE does",
     [](Session& g, const Argument& a) { Restore(g, a.text); }},
    {"/script", "[FILE]", Takes::Text, "write a transcript into FILE, or print one as SCRIPT does",
     [](Session& g, const Argument& a) { Script(g, a.text); }},
    {"/unscript", "", Takes::Nothing, "stop the transcript",
     [](Session& g, const Argument&) { Unscript(g); }},
    {"/map", "", Takes::Nothing, "draw the map of the rooms seen so far",
     [](Session& g, const Argument&) { ShowMap(g); }},
    {"/transcript", "", Takes::Nothing, "tell where the transcript of this session is always kept",
     ShowKeptTranscript},
    {"/keys", "", Takes::Nothing, "list the editing and scrolling keys",
     [](Session& g, const Argument&) {
       // A front end with keys of its own (the web page) lists those.
       if (g.session.keys.empty()) Lines(g, kKeys);
       for (const std::string& line : g.session.keys) g.out.WriteLine(line);
     }},
    {"/help", "", Takes::Nothing, "list these commands", ListCommands},
    {"/quit", "", Takes::Nothing, "end the game at once",
     [](Session& g, const Argument&) {
       g.out.WriteLine("OK - quitting game.");
       g.session.quit_now = true;
     }},
};

// The lines of /help fit 79 columns, so that none wraps on an 80-column screen.
constexpr std::size_t kHelpWidth = 79;
constexpr std::size_t kHelpColumn = 19;  // where the help texts begin

void ListCommands(Session& g, const Argument&) {
  g.out.WriteLine("quorl's own commands (they take no turn, and AGAIN never repeats them):");
  for (const SlashCommand& c : kCommands) {
    std::string line = "  " + std::string(c.name);
    if (*c.shape) line += " " + std::string(c.shape);
    line.resize(std::max(line.size() + 1, kHelpColumn), ' ');
    std::string_view rest = c.help;
    while (!rest.empty()) {
      std::string_view word = rest.substr(0, rest.find(' '));
      rest.remove_prefix(std::min(rest.size(), word.size() + 1));
      if (line.size() > kHelpColumn && line.size() + 1 + word.size() > kHelpWidth) {
        g.out.WriteLine(line);
        line = std::string(kHelpColumn, ' ');
      } else if (line.size() > kHelpColumn) {
        line += ' ';
      }
      line += word;
    }
    g.out.WriteLine(line);
  }
}

const SlashCommand* FindCommand(const std::string& upper_name) {
  for (const SlashCommand& c : kCommands)
    if (UpperCased(c.name) == upper_name) return &c;
  return nullptr;
}

// The argument as the command takes it; nothing when it is refused (the refusal written).
std::optional<Argument> TakeArgument(Game& g, const SlashCommand& c, const std::string& text) {
  Argument a;
  a.text = text;
  if (c.takes != Takes::Count || text.empty()) return a;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), a.count);
  if (ec != std::errc() || end != text.data() + text.size() || a.count < 1) {
    g.out.WriteLine(c.name, " takes a number of lines from 1 up, as in ", c.name, " 3.");
    return std::nullopt;
  }
  return a;
}

}  // namespace

bool IsSlashCommand(const Game& g, const std::string& as_typed) {
  // As the line editor sees it: the first key typed is the "/".
  return g.extras.on && as_typed.starts_with("/");
}

void RunSlashCommand(Session& g, const std::string& as_typed) {
  std::string line = Trimmed(as_typed);
  std::size_t blank = line.find(' ');
  const SlashCommand* command = FindCommand(UpperCased(line.substr(0, blank)));
  if (!command) {
    g.out.WriteLine("There is no command ", line.substr(0, blank), "; /help lists them.");
    return;
  }
  std::string text = blank == std::string::npos ? "" : Trimmed(line.substr(blank));
  if (auto argument = TakeArgument(g, *command, text)) command->run(g, *argument);
}

void RunLineWithUndo(Session& g, const std::string& line) {
  if (!g.extras.on) {
    RunInputLine(g, line);
    return;
  }
  g.session.undo.Begin(g);
  RunInputLine(g, line);
  // A line the parser refused changes only what AGAIN repeats: it is no level of its own.
  g.session.undo.Commit(g, /*always=*/false, /*quit=*/g.state.GameQuit);
}

bool OfferLastChance(Session& g) {
  if (!g.extras.on || !g.session.full_screen || g.session.quit_now) return false;
  for (;;) {
    g.out.BlankLine();
    g.out.Write("The game is over: /undo or /restore [FILE] to go back, Return to end. ");
    g.screen.UseInputColours();
    CommandLine typed = ReadCommandLine(g, g.session.history);
    g.screen.UseTextColours();
    std::string line = Trimmed(typed.as_typed);
    if (typed.quit_key || line.empty()) return false;
    if (!IsSlashCommand(g, line)) {
      g.out.WriteLine("Only /undo, /restore [FILE] and Return answer here: the game is over.");
      continue;
    }
    RunSlashCommand(g, line);
    if (g.session.quit_now) return false;
    // An undo, a restore or a redo short of the end: the game goes on.
    if (!GameIsOver(g)) return true;
  }
}

bool RestoreAtStart(Session& g, const std::string& path) {
  if (!Restore(g, path)) return false;
  // The history begins with the game as restored: no line led to it.
  g.session.undo.Clear();
  return true;
}

bool StartTranscript(Session& g, const std::string& path, bool announce) {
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
  g.session.transcript_name = path;
  g.session.transcript_file = std::move(file);
  g.session.transcript =
      std::make_unique<LineConsole>(*g.session.transcript_file, /*show_echo=*/true);
  g.out.transcript = g.session.transcript.get();
  if (announce) g.out.WriteLine("The transcript goes to ", path, ".");
  return true;
}

void FinishTranscript(Session& g) {
  StopTranscript(g);
  if (g.session.kept_transcript) g.session.kept_transcript->Flush();
  if (g.session.kept_transcript_tail) g.session.kept_transcript_tail->Flush();
}

}  // namespace quorl
