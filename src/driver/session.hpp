// A game as the driver plays it: the game, and what the driver and the front end keep beside
// it (the undo levels, the command history, the transcripts, the kept game). None of it with
// --classic.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "format/autosave_file.hpp"
#include "parser/line_editor.hpp"
#include "platform/byte_streams.hpp"
#include "platform/line_console.hpp"
#include "world/game.hpp"
#include "world/undo_history.hpp"

namespace quorl {

struct SessionState {
  // The game is shown on the full screen (not in the line mode).
  bool full_screen = false;
  // The front end's own keys, as /keys lists them; empty for the terminal's.
  std::vector<std::string> keys;
  // Where the front end offers the session's transcript, as /transcript says it; empty for
  // the terminal, which names the file.
  std::string transcript_offered;
  CommandHistory history;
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

struct Session : Game {
  explicit Session(const Platform& p) : Game(p) {}

  SessionState session;
};

}  // namespace quorl
