// Start-up, in the order the player sees it.
#include "driver/startup.hpp"

#include "driver/end_game.hpp"
#include "driver/kept_game.hpp"
#include "driver/slash_commands.hpp"
#include "driver/turn_loop.hpp"
#include "format/game_files.hpp"
#include "parser/line_editor.hpp"
#include "text/text.hpp"
#include "world/descriptions.hpp"
#include "world/loader.hpp"

#ifndef QUORL_VERSION
// Must be a string literal, because the title screen joins it to "quorl " at compile time; a build
// that sets its own value has to supply the quotes too.
#define QUORL_VERSION "0"
#endif

namespace quorl {

namespace {

// Compares exactly, so p must already be in upper case: ParseCommandLine does that, and thus "l"
// and "/l" both count as L. An empty parameter matches no switch.
bool IsSwitch(const std::string& p, const char* letter) {
  return p == letter || p == std::string("/") + letter;
}

// Strips spaces only, not tabs, and leaves inner ones alone: "  MY GAME " gives "MY GAME". Text
// that is all blanks gives an empty string.
std::string TrimBlanks(const std::string& s) {
  std::size_t first = s.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

void WriteUsage(Game& g) {
  g.out.BlankLine();
  g.out.WriteLine("Command format: QUORL filename");
  g.out.WriteLine(" (where \"filename\" is 1..8 characters; do not",
                  " specify any file extension.)");
  g.out.BlankLine();
}

// Only the tail of text is put in upper case, so end must be passed in upper case: "cave.toml"
// matches ".TOML".
bool EndsWithInAnyCase(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && UpperCased(text.substr(text.size() - end.size())) == end;
}

// After the game's own message: what the player named instead of a game (a game's source, or
// a folder), and the command that plays or makes the game. name is the path's last part, in
// the current directory.
void ExplainWhatWasNamed(Game& g, std::string path, const std::string& name) {
  Files& files = g.platform.files;
  GameOutput& out = g.out;
  if (EndsWithInAnyCase(name, ".TOML") && files.Exists(name)) {
    out.WriteLine(path, " is a game's source, not a game: make the game with");
    out.WriteLine("  quorl-build ", path, " OUTDIR");
    out.WriteLine("and play it with quorl OUTDIR/NAME.");
    return;
  }
  std::string here = files.CurrentDirectory();
  // Entering the folder is also the test that it is one; on failure nothing is added to the game's
  // message. An empty name means the path ended in a slash, and CheckGameFiles has already moved
  // there.
  if (!name.empty() && !files.ChangeDirectory(name)) return;
  std::vector<std::string> games = files.Search("*.DA1");
  std::vector<std::string> sources = files.Search("*.toml");
  files.ChangeDirectory(here);
  while (path.size() > 1 && (path.back() == '/' || path.back() == '\\')) path.pop_back();
  if (!games.empty()) {
    out.WriteLine(path, " is a folder: play the game in it with");
    // Drops the four characters of the extension, so CAVE.DA1 is offered as CAVE.
    out.WriteLine("  quorl ", path, "/", games[0].substr(0, games[0].size() - 4));
  } else if (!sources.empty()) {
    out.WriteLine(path, " is a folder that holds a game's source: make the game with");
    out.WriteLine("  quorl-build ", path, "/", sources[0], " OUTDIR");
    out.WriteLine("and play it with quorl OUTDIR/NAME.");
  } else {
    out.WriteLine(path, " is a folder, not a game: name the game after it, as in ", path, "/NAME");
  }
}

}  // namespace

// Returns only when exactly one parameter, other than HELP or ?, is left after the switches; every
// other case ends in StopProgram. n counts what is left.
void ParseCommandLine(Session& g, const std::vector<std::string>& params) {
  g.EchoUpperCase = true;
  g.DataFilesPresent = false;
  int n = static_cast<int>(params.size());
  std::string a = n >= 1 ? params[0] : "";
  std::string b = n >= 2 ? TrimmedUpper(Cut(params[1], kWordWidth)) : "";
  std::string c = n >= 3 ? TrimmedUpper(Cut(params[2], kWordWidth)) : "";
  // The switches count only in the second and third place, in either order. Output through
  // the video BIOS (B) has no meaning here.
  if (IsSwitch(b, "L")) {
    g.EchoUpperCase = false;
    // The third parameter moves down, but c keeps it for the second test below. With "CAVE L B", n
    // goes from 3 to 2 here and to 1 there; with "CAVE X L" it stops at 2 and the call is refused.
    b = c;
    --n;
  } else if (IsSwitch(b, "B")) {
    b = c;
    --n;
  }
  if (IsSwitch(c, "L")) {
    g.EchoUpperCase = false;
    --n;
  } else if (IsSwitch(c, "B")) {
    --n;
  }
  std::string asked = TrimmedUpper(a);
  if (n == 1 && asked != "HELP" && asked != "?") {
    CheckGameFiles(g, a);
    return;
  }
  WriteUsage(g);
  // The usage text asked for is an answer; for a wrong call it is the failure's explanation.
  if (n == 1) throw StopProgram{};
  if (n == 0) {
    if (g.extras.on) g.out.WriteLine("Try 'quorl --help' for more information.");
    throw StopProgram{kExitBadCommandLine, "no game name given"};
  }
  // Rebuilt from the untouched parameters, switches included, so the reason shows the call as it
  // was typed.
  std::string given;
  for (const std::string& p : params) given += (given.empty() ? "" : " ") + p;
  throw StopProgram{kExitBadCommandLine,
                    "one game name expected, then the L and B switches: " + given};
}

// Leaves the process in the game's directory and sets BaseName, on which the later file lookups
// depend. With all three files it sets DataFilesPresent; with the description file but not both
// others it returns with the flag still false; without the description file it throws.
void CheckGameFiles(Game& g, const std::string& path_in) {
  std::string path = TrimBlanks(path_in);
  std::string directory;
  std::string name = path;
  // The directory part keeps its case and its length; either slash separates.
  if (std::size_t sep = path.find_last_of("/\\"); sep != std::string::npos) {
    // The separator stays on for now: "games/CAVE" splits into "games/" and "CAVE", and "/CAVE"
    // into "/" and "CAVE".
    directory = path.substr(0, sep + 1);
    name = path.substr(sep + 1);
  }
  if (!directory.empty()) {
    // A lone separator is the root and must stay, or the directory would become empty.
    if (directory.size() > 1) directory.pop_back();
    std::string native = directory;
    for (char& ch : native)
      if (ch == '\\') ch = '/';
    if (!g.platform.files.ChangeDirectory(native)) {
      g.platform.console.Write("Cannot find directory: " + directory + "\r\n", false);
      throw StopProgram{kExitCannotStart, "no directory " + directory};
    }
  }
  g.BaseName = TrimmedUpper(Cut(name, kWordWidth));
  Files& files = g.platform.files;
  bool rooms = files.Exists(g.FileName(kRoomsExt));
  bool header = files.Exists(g.FileName(kHeaderExt));
  bool description = files.Exists(g.FileName(kDescriptionExt));
  if (rooms && header && description) {
    g.DataFilesPresent = true;
    return;
  }
  if (description) return;
  g.out.BlankLine();
  g.out.WriteLine("Final version data file not present on default drive.");
  g.out.WriteLine("You need to compile your adventure, before playing it.");
  g.out.WriteLine("(i.e., First \"KRONDEL VASHTOR\")");
  g.out.WriteLine("QUORL program terminated.");
  if (g.extras.on) ExplainWhatWasNamed(g, path, name);
  // The description file is known to be missing here, so it is named when the header exists;
  // otherwise the header is named, whether or not the rooms file is there.
  std::string missing = g.FileName(header ? kDescriptionExt : kHeaderExt);
  std::string reason = g.BaseName.empty() ? "no game name in " + path
                                          : "no game " + path + ": " + missing + " not found";
  if (Contains(TrimmedUpper(name), ".DA") || Contains(TrimmedUpper(name), ".D$$"))
    reason += " (give the name without an extension)";
  throw StopProgram{kExitCannotStart, reason};
}

// The word may stand anywhere in the line, in any case. A line used this way is emptied, so the
// title screen shows a blank row in its place.
void ApplyColourLine(Game& g, std::string& line) {
  std::string copy = TrimmedUpper(line);
  if (Contains(copy, "COLOR")) {
    ApplyColours(g.screen.colours, copy, g.screen.Monochrome());
    line.clear();
  }
}

// The title lines page later than the long texts.
constexpr int16_t kTitleLinesPerPage = 23;

// Strips leading blanks before centring, so a picture's own indentation is lost. The last
// character always stays, which keeps a line of blanks from becoming empty. An odd remainder of
// the width falls to the right.
void ShowCentred(Game& g, std::string s) {
  s = Cut(s, kLineWidth);
  PageBeforeLine(g, kTitleLinesPerPage);
  while (s.size() > 1 && s[0] == ' ') s.erase(0, 1);
  for (char& ch : s)
    if (ch == '#') ch = '\xDB';
  g.out.WriteLine(std::string((kLineWidth - s.size()) / 2, ' '), s);
  ++g.PageLineCount;
}

// Needs ParseCommandLine first, for the file name and for DataFilesPresent, which decides whether
// the loading message appears.
void ShowTitleScreen(Session& g) {
  ApplyColours(g.screen.colours, "DEFAULT", g.screen.Monochrome());
  g.out.ScriptOn = false;
  g.out.BlankLine();
  g.PageLineCount = 1;
  if (g.platform.files.Exists(g.FileName(kTitleExt))) {
    auto title = g.platform.files.OpenText(g.FileName(kTitleExt));
    if (title) {
      std::string line = title->ReadLine();
      ApplyColourLine(g, line);
      g.screen.ClearWindow();
      g.screen.UseInputColours();
      g.screen.ClearWindow();
      // The file is read one line ahead: the line that ends it is never shown.
      g.screen.Mark(OutputMark::PictureBegins);
      if (!title->AtEnd()) {
        do {
          if (!line.empty())
            ShowCentred(g, line);
          else
            g.platform.console.Write("\r\n", false);
          line = title->ReadLine();
          // A colour line may come in mid-picture; the input colours are selected again right
          // after it so that the following rows use the change.
          ApplyColourLine(g, line);
          g.screen.UseInputColours();
        } while (!title->AtEnd() && line != "END OF FILE");
      }
      g.screen.Mark(OutputMark::PictureEnds);
    }
  }
  g.screen.UseTextColours();
  g.out.BlankLine();
  ++g.PageLineCount;
  ShowCentred(g, "quorl " QUORL_VERSION);
  ShowCentred(g, "a player for the adventure games of the Tellomir kit");
  ShowCentred(g, "free software: see its README for playing and for building games");
  g.out.BlankLine();
  g.PageLineCount += 2;
  // A kept game the player resumes goes on at once: the title is not held.
  if (g.session.resume_bytes.empty()) g.platform.clock.Wait(5000);
  if (g.DataFilesPresent)
    ShowCentred(g, "Reading data, please wait (should take 10 to 15 seconds)");
  g.PageLineCount = 1;
}

// Without an instructions file there is no question and the window is just cleared. Any answer not
// starting with N, an empty one included, means yes.
void OfferInstructions(Game& g) {
  Files& files = g.platform.files;
  std::string name = g.FileName(kInstructionsExt);
  if (files.Exists(name)) {
    g.out.Write("Would you like to read the instructions ? ");
    std::string answer = ReadInputLine(g);
    if (answer.empty() || ToUpper(answer[0]) != 'N') {
      g.screen.ClearWindow();
      if (auto in = files.OpenText(name)) {
        int k = 0;
        int page = 22 - g.screen.MissingRows();
        std::string line;
        do {
          // The pause comes before the line that fills the page. With no missing rows, 21 lines
          // precede the first pause; the line after a pause is not counted, so later pages hold
          // 22.
          if (++k == page) {
            WaitForReturn(g, PauseKind::PageFull);
            k = 0;
          }
          line = in->ReadLine();
          // Written before the end test, so the "END OF FILE" line is shown here, unlike in the
          // title.
          g.out.WriteLine(line);
        } while (!Contains(line, "END OF FILE") && !in->AtEnd());
      }
      WaitForReturn(g);
    }
  }
  g.screen.ClearWindow();
}

void GameMain(Session& g, const std::vector<std::string>& params, bool seeded) {
  // A caller that has already seeded the generator keeps its sequence; otherwise the time of day
  // varies it.
  if (!seeded) g.platform.random.Seed(g.platform.clock.TimeOfDay());
  g.out.ScriptOn = false;
  ParseCommandLine(g, params);
  // Has to come before the title screen and the resuming test, which both read resume_bytes.
  LookForKeptGame(g);
  g.screen.HideCursor();
  g.state.FirstTurnPending = true;
  g.state.PreviousRoom = 1000;
  // The turn loop puts this in place of "G" or "AGAIN", so a repeat typed as the first command has
  // a blank line to work on.
  g.state.PreviousCommand = " ";
  ShowTitleScreen(g);
  g.state.AwardedPoints = 0;
  // A kept game the player resumes was introduced when it began.
  bool resuming = !g.session.resume_bytes.empty();
  LoadGame(g, /*intro=*/!resuming);
  if (!resuming && g.world.refs.At(TextKind::Intro, 0).first >= 1) WaitForReturn(g);
  g.screen.ClearWindow();
  const std::string& saved = g.session.restore_at_start;
  if (saved.empty() && !resuming) OfferInstructions(g);
  PlayGame(g);
}

// Tries the kept game first, then the saved game named at the start, and describes the start room
// only if neither took over. A kept game that resumes means the saved one is not tried.
void PlayGame(Session& g) {
  const std::string& saved = g.session.restore_at_start;
  g.PageLineCount = 0;
  g.state.PlayStarted = true;
  // A kept game or a saved game refused at the start leaves the game at its beginning.
  if (!ResumeKeptGame(g) && (saved.empty() || !RestoreAtStart(g, saved))) {
    g.out.BlankLine();
    g.out.BlankLine();
    LookAround(g);
  }
  // After the room, which the full screen describes on a clear window.
  TellKeptRefusal(g);
  TurnLoop(g);
  EndGame(g);
}

}  // namespace quorl
