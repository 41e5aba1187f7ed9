// The game in progress kept by itself.
#include "driver/kept_game.hpp"

#include <cstdint>

#include "driver/turn_loop.hpp"
#include "format/game_files.hpp"
#include "parser/line_editor.hpp"
#include "text/cp437.hpp"
#include "text/text.hpp"
#include "world/autosave.hpp"
#include "world/descriptions.hpp"
#include "world/explored.hpp"

namespace quorl {

namespace {

// The recent transcript an autosave carries.
constexpr std::size_t kRecentTranscript = std::size_t{64} << 10;
// No game file is larger than this; a larger one is left out of the fingerprint.
constexpr std::size_t kLargestGameFile = std::size_t{1} << 30;

std::string Summary(const Game& g) {
  return "move " + std::to_string(g.state.TurnCount) + ", " + g.world.NameOf(g.state.CurrentRoom);
}

// The transcript file of the session, begun with what it already holds (a resumed session's
// earlier part).
void StartKeptTranscript(Session& g, const std::string& before) {
  SessionState& e = g.session;
  if (!e.kept_transcript_tail) {
    e.kept_transcript_tail = std::make_unique<TailSink>(kRecentTranscript);
    e.kept_transcript = std::make_unique<LineConsole>(*e.kept_transcript_tail, /*show_echo=*/true);
    g.out.kept_transcript = e.kept_transcript.get();
  }
  // The file of the session so far is closed before it is made anew.
  e.kept_transcript->Flush();
  e.kept_transcript_tail->SetNext(nullptr);
  e.kept_transcript_file.reset();
  auto file = g.platform.files.CreateOutput(e.kept_transcript_path);
  if (!file) return;
  e.kept_transcript_tail->Prepend(before);
  file->Write(e.kept_transcript_tail->Tail());
  e.kept_transcript_tail->SetNext(file.get());
  e.kept_transcript_file = std::move(file);
}

// The recent transcript on the full screen, for scrolling back to: the clear that follows
// takes it out of sight. Its control characters are left out.
void ShowRecentTranscript(Game& g, std::string_view transcript) {
  constexpr std::size_t kLines = 200;
  std::vector<std::string_view> lines;
  while (!transcript.empty()) {
    std::size_t end = transcript.find('\n');
    lines.push_back(transcript.substr(0, end));
    transcript.remove_prefix(end == std::string_view::npos ? transcript.size() : end + 1);
  }
  std::size_t first = lines.size() > kLines ? lines.size() - kLines : 0;
  for (std::size_t i = first; i < lines.size(); ++i) {
    // The status line stands where it always does, the game's own now.
    if (IsStatusLineText(lines[i])) continue;
    std::string shown;
    for (char c : TypedUtf8ToCp437(lines[i]))
      if (static_cast<uint8_t>(c) >= 32) shown += c;
    // A line typed at the main prompt is shown again as it was typed: in the input's colours,
    // as the echo.
    std::size_t typed = shown.starts_with(kMainPrompt) ? kMainPrompt.size() : shown.size();
    g.platform.console.Write(shown.substr(0, typed), false);
    if (typed < shown.size()) {
      g.screen.UseInputColours();
      g.platform.console.Write(shown.substr(typed), true);
      g.screen.UseTextColours();
    }
    g.platform.console.Write("\r\n", false);
  }
}

// The map of the rooms seen goes with the kept game as a section of its own.
constexpr std::string_view kMapSection = "map";

void PutMapInSections(Session& g) {
  std::vector<AutosaveSection>& sections = g.session.kept_sections;
  std::erase_if(sections, [](const AutosaveSection& s) { return s.name == kMapSection; });
  std::vector<uint8_t> map = EncodeExplored(g.extras.explored);
  sections.push_back({std::string(kMapSection), std::string(map.begin(), map.end())});
}

// A map that does not fit the game is left out: the game resumes with what it sees anew.
void TakeKeptMap(Session& g) {
  for (const AutosaveSection& s : g.session.kept_sections) {
    if (s.name != kMapSection) continue;
    auto bytes = std::span(reinterpret_cast<const uint8_t*>(s.bytes.data()), s.bytes.size());
    if (std::optional<Explored> map = DecodeExplored(bytes, g.world)) g.extras.explored = *map;
  }
}

}  // namespace

std::string GameFingerprint(Game& g) {
  // FNV-1a over each file of the set that is there: its extension, then its bytes.
  uint64_t hash = 0xcbf29ce484222325u;
  auto add = [&](std::string_view bytes) {
    for (char c : bytes) {
      hash ^= static_cast<uint8_t>(c);
      hash *= 0x100000001b3u;
    }
  };
  for (const char* ext : {kHeaderExt, kRoomsExt, kNounsExt, kCreaturesExt, kCommandsExt,
                          kDescriptionExt, kTitleExt, kInstructionsExt}) {
    auto path = g.platform.files.Find(g.FileName(ext));
    if (!path) continue;
    auto bytes = g.platform.files.ReadWhole(*path, kLargestGameFile);
    if (!bytes) continue;
    add(ext);
    add(*bytes);
  }
  // Sixteen hexadecimal digits, written by hand (the C library's formatting is large on the
  // web page).
  std::string text(16, '0');
  for (int i = 15; i >= 0; --i, hash >>= 4) text[i] = "0123456789abcdef"[hash & 0xf];
  return text;
}

void LookForKeptGame(Session& g) {
  SessionState& e = g.session;
  if (!g.extras.on || !e.keep_game || g.BaseName.empty()) return;
  std::string folder = g.platform.files.StateDirectory();
  if (folder.empty()) return;
  e.kept_fingerprint = GameFingerprint(g);
  // The game's name as the file system takes it: a name of letters, digits and a few signs.
  std::string name;
  for (char c : g.BaseName)
    name += (IsUpperLetter(c) || IsLowerLetter(c) || (c >= '0' && c <= '9') || c == '-') ? c : '_';
  std::string stem = folder + "/" + name + "-" + e.kept_fingerprint;
  e.kept_path = stem + ".autosave";
  e.kept_transcript_path = stem + ".transcript.txt";
  if (e.resume == SessionState::Resume::Afresh) {
    g.platform.files.Remove(e.kept_path);
  } else if (e.resume != SessionState::Resume::Never) {
    auto bytes = g.platform.files.ReadWhole(e.kept_path, kAutosaveLimit);
    if (!bytes && e.resume == SessionState::Resume::Always) {
      e.kept_refusal = "There is no kept game of " + g.BaseName + " to resume.";
    } else if (bytes) {
      AutosaveLook look = LookAtAutosave(g, *bytes, e.kept_fingerprint);
      if (look.stale) {
        // Another game's, or other files': not offered.
      } else if (!look.problem.empty()) {
        e.kept_refusal = "The kept game is not resumed: " + look.problem + ".";
      } else if (e.resume != SessionState::Resume::Ask) {
        e.resume_bytes = std::move(*bytes);
      } else {
        g.out.Write("A game of ", g.BaseName, " in progress is kept (", look.summary,
                    "). Resume it? (y/n) ");
        std::string answer = ReadInputLine(g);
        g.out.BlankLine();
        if (answer == "Y" || answer == "YES") e.resume_bytes = std::move(*bytes);
      }
    }
  }
  if (!g.platform.files.MakeFolders(folder)) {
    e.kept_path.clear();
    e.kept_transcript_path.clear();
    return;
  }
  StartKeptTranscript(g, "");
}

void TellKeptRefusal(Session& g) {
  if (g.session.kept_refusal.empty()) return;
  g.out.WriteLine(g.session.kept_refusal);
  g.session.kept_refusal.clear();
}

bool ResumeKeptGame(Session& g) {
  SessionState& e = g.session;
  if (e.resume_bytes.empty()) return false;
  std::string bytes = std::move(e.resume_bytes);
  e.resume_bytes.clear();
  Resumed r = ResumeAutosave(g, e.undo, bytes, e.kept_fingerprint);
  if (!r.problem.empty()) {
    e.kept_refusal = "The kept game is not resumed: " + r.problem + ".";
    return false;
  }
  e.kept_sections = std::move(r.extras.carried);
  TakeKeptMap(g);
  if (!e.kept_transcript_path.empty()) StartKeptTranscript(g, r.extras.transcript);
  e.kept_written = bytes;
  if (e.full_screen) ShowRecentTranscript(g, r.extras.transcript);
  // As the game's start describes the start room: the first status line takes the top row.
  g.screen.ClearWindow();
  g.out.BlankLine();
  g.out.BlankLine();
  g.state.PreviousRoom = 3000;
  LookAround(g);
  // After the room, which the full screen describes on a clear window.
  g.out.WriteLine("Resumed the game kept at ", Summary(g), ".");
  return true;
}

void KeepGame(Session& g) {
  SessionState& e = g.session;
  if (e.kept_path.empty()) return;
  // A script's lines run one after another: the game is kept when the program waits for the
  // player, or the input ends, not after each of them.
  if (g.platform.keyboard.InputWaiting()) {
    e.kept_pending = true;
    return;
  }
  e.kept_pending = false;
  if (e.kept_transcript_tail) e.kept_transcript_tail->Flush();
  AutosaveExtras extras;
  extras.summary = Summary(g);
  if (e.kept_transcript_tail) extras.transcript = e.kept_transcript_tail->Tail();
  PutMapInSections(g);
  extras.carried = e.kept_sections;
  std::string bytes = MakeAutosave(g, e.undo, e.kept_fingerprint, extras);
  if (bytes == e.kept_written) return;
  if (g.platform.files.ReplaceWhole(e.kept_path, bytes)) {
    e.kept_written = std::move(bytes);
  } else if (!e.kept_failed) {
    e.kept_failed = true;
    g.out.WriteLine("The game in progress cannot be kept in ", e.kept_path, ".");
  }
}

void KeepGameAtTheEndOfInput(Session& g) {
  SessionState& e = g.session;
  if (!e.kept_pending) return;
  e.kept_pending = false;
  if (!GameIsOver(g)) KeepGame(g);
}

void DropKeptGame(Session& g) {
  SessionState& e = g.session;
  if (e.kept_path.empty()) return;
  g.platform.files.Remove(e.kept_path);
  e.kept_written.clear();
  e.kept_pending = false;
}

}  // namespace quorl
