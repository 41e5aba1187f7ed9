// The game source format: a TOML file that describes every record, header value and text of
// a game, as the builder reads it and the dumper writes it.
#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "findings.hpp"
#include "format/game_data.hpp"
#include "format/game_files.hpp"

namespace quorl {

// What the [release] section gives for a release of the game (UTF-8 texts; paths as
// written, relative to the source's folder).
struct ReleaseInfo {
  bool given = false;  // the source has a [release] section
  std::string title, author, headline, blurb, first_published, language, cover, walkthrough;
  std::string ifid;
};

// A game as its source describes it: the world as the files will hold it, the plain lines of
// the description file, and the title and instructions files when the game has them.
struct GameSource {
  std::string name;  // the base name of the files, upper case
  std::string file;  // the source file, as messages name it
  GameData world;
  std::vector<std::string> description_lines;
  bool has_title = false;
  std::vector<std::string> title_lines;
  bool has_instructions = false;
  std::vector<std::string> instruction_lines;

  // Where things are written: the line of every table and key by its dotted path
  // ("rooms.3.exits.north"; commands by their place in the source, "commands.1").
  std::map<std::string, long> lines;
  // For each command record in built order, its place in the source (1 for the first).
  std::vector<int> command_ordinals;
  // What reading found: form errors (values it skipped) and what it did not refuse, such as
  // words put in capitals.
  Findings findings;
  int form_errors = 0;
  ReleaseInfo release;
};

// A refused source: the line of the source and what is wrong there.
class SourceError : public std::runtime_error {
 public:
  SourceError(const std::string& file, long line, const std::string& problem)
      : std::runtime_error(file + (line > 0 ? ":" + std::to_string(line) : std::string()) + ": " +
                           problem) {}
  // Every form error of a source, one a line.
  explicit SourceError(const std::string& lines) : std::runtime_error(lines) {}
};

// Reads a source file. The default name is the file's own name without its extension, in
// upper case. Throws SourceError, with every form error of the source.
GameSource ReadGameSource(const std::string& path);
GameSource ParseGameSource(const std::string& text, const std::string& file_name,
                           const std::string& default_name);

// The same, but form errors are findings of the source (form_errors counts them) beside the
// words put in capitals, so that the meaning checks can be reported with them in one run.
GameSource ReadGameSourceWithErrors(const std::string& text, const std::string& file_name,
                                    const std::string& default_name);

// The bytes of a source file (throws SourceError), and the game name a source of that file
// name has by default.
std::string ReadSourceText(const std::string& path);
std::string DefaultGameName(const std::string& path);

// The whole file set of a source, as its bytes.
std::vector<FileImage> GameImages(const GameSource& source);

// Writes the whole file set of a source into dir.
void WriteGame(const GameSource& source, const std::string& dir);

// The text names of the twelve exits, in record order.
inline constexpr const char* kExitNames[] = {"north",     "south",     "east",      "west",
                                             "northeast", "northwest", "southeast", "southwest",
                                             "up",        "down",      "enter",     "exit"};

// Source key names of the text blocks of each kind of thing, in the order of the header file.
inline constexpr const char* kRoomTextKeys[] = {"room_descr", "help", "special"};
inline constexpr const char* kNounTextKeys[] = {"noun_descr", "push_descr", "pull_descr",
                                                "text",       "turn_descr", "play_descr"};
inline constexpr const char* kCreatureTextKeys[] = {"creature_descr"};

}  // namespace quorl
