// The one game in play: the machine, the screen and output channel, the world, the state,
// and the open description file. Every operation of the game takes it by reference.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "format/autosave_file.hpp"
#include "format/paged_file.hpp"
#include "platform/files.hpp"
#include "platform/line_console.hpp"
#include "screen/io.hpp"
#include "world/explored.hpp"
#include "world/game_state.hpp"
#include "world/undo_history.hpp"
#include "world/world.hpp"

namespace quorl {

// What the player has beyond the original game player: the "/" commands, undo, the command
// history and the transcript file. None of it with --classic.
struct Extras {
  static constexpr std::size_t kHistoryLines = 100;

  bool on = true;
  // The game is shown on the full screen (not in the line mode).
  bool full_screen = false;
  // The front end's own keys, as /keys lists them; empty for the terminal's.
  std::vector<std::string> keys;
  // Where the front end offers the session's transcript, as /transcript says it; empty for
  // the terminal, which names the file.
  std::string transcript_offered;
  // Lines typed at the main prompt, as typed, the oldest first.
  std::deque<std::string> history;
  UndoHistory undo;
  // /quit was given: the game ends without a question.
  bool quit_now = false;
  // A confirmed QUIT is followed by the last prompt too (the page), not only the other ends.
  bool last_prompt_after_quit = false;
  // The game's end (the score report) is shown, before the last prompt.
  bool end_shown = false;
  // The saved game to start from (--restore), empty for none.
  std::string restore_at_start;
  // The transcript file of /script FILE or --transcript: the screen's text as UTF-8 lines.
  std::string transcript_name;
  std::unique_ptr<ByteSink> transcript_file;
  std::unique_ptr<LineConsole> transcript;
  // The rooms, moves and things the player has seen: the map and the word completion.
  Explored explored;

  // The game in progress kept by itself (the autosave), outside the game's folder: where, and
  // the fingerprint of the game's files that tells it apart. Empty path: nothing is kept.
  bool keep_game = false;  // asked for by the front end
  // Whether a kept game is resumed: after one question, always (WhenKept: without a word when
  // there is none), never, or never and dropped (the player asked to start afresh).
  enum class Resume { Ask, Always, WhenKept, Never, Afresh } resume = Resume::Ask;
  // Why the kept game was refused, to be told once the game is loaded.
  std::string kept_refusal;
  // The autosave's bytes as last written, whether the game went on since without being kept
  // (while a script's lines follow one another), and whether writing failed (told once).
  std::string kept_written;
  bool kept_pending = false;
  bool kept_failed = false;
  std::string kept_path;
  std::string kept_fingerprint;
  // Sections of other parts that the autosave carries, as they are.
  std::vector<AutosaveSection> kept_sections;
  // The kept game to resume, as read before the title; empty for none.
  std::string resume_bytes;
  // The transcript of the session that is always kept, beside the autosave.
  std::string kept_transcript_path;
  std::unique_ptr<ByteSink> kept_transcript_file;
  // Passes the transcript on to the file, and keeps its recent part for the autosave.
  std::unique_ptr<TailSink> kept_transcript_tail;
  std::unique_ptr<LineConsole> kept_transcript;
};

struct Game : Io {
  explicit Game(const Platform& p) : Io(p) {}

  // The game's base name: the file name of the command line without directory, upper case.
  std::string BaseName;
  // The files of the game's file set exist (decides the "Reading data" line).
  bool DataFilesPresent = false;
  // Typed letters are echoed in upper case (the L switch clears it).
  bool EchoUpperCase = true;
  // The function and cursor keys are commands (only at the main prompt).
  bool FunctionKeysActive = false;

  World world;
  GameState state;
  SentenceState sentence;
  TurnState turn;
  Disambiguation lookup;
  Extras extras;
  // The player's arrival in the current room was his first visit there.
  bool FirstVisit = false;

  // Open from the end of loading to the end of the program, read by pages.
  std::unique_ptr<PagedFile> DescriptionFile;
  int32_t DescriptionLines = 0;

  std::string FileName(const char* extension) const { return BaseName + extension; }
};

}  // namespace quorl
