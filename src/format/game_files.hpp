// The whole file set of a game: reading it for play and for the dumper, writing it for the
// builder.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "format/game_data.hpp"
#include "format/paged_file.hpp"
#include "platform/files.hpp"

namespace quorl {

// The extensions of the file set.
inline constexpr const char* kHeaderExt = ".DA1";
inline constexpr const char* kRoomsExt = ".DA2";
inline constexpr const char* kNounsExt = ".DA3";
inline constexpr const char* kCreaturesExt = ".DA4";
inline constexpr const char* kCommandsExt = ".DA5";
inline constexpr const char* kDescriptionExt = ".D$$";
inline constexpr const char* kTitleExt = ".TTL";
inline constexpr const char* kInstructionsExt = ".INS";

// Reads NAME.DA1 to NAME.DA5 from the current directory into the game data (NAME.DA4 and NAME.DA5
// only when the header asks for them). Every read is checked: throws GameFileError.
void ReadGameFiles(Files& files, const std::string& base, GameData& data);

// Checks that every text block lies inside a description file of that many lines.
void CheckTextRefs(const GameData& data, int32_t description_lines, const std::string& file);

// The lines of a text block of the description file, unscrambled, one at a time; throws
// GameFileError when a line lies past the end of the file or cannot be read.
class DescriptionBlock {
 public:
  DescriptionBlock(PagedFile& file, const DescrRef& ref);
  bool AtEnd() const { return next_ >= end_; }
  std::string Next();

 private:
  PagedFile& file_;
  int32_t next_;
  int32_t end_;
};

// One file of a file set, as its bytes.
struct FileImage {
  std::string name;
  std::vector<uint8_t> bytes;
};

// The file set as it is written: the header, the record files and the description file with
// its lines scrambled.
std::vector<FileImage> GameFileImages(const GameData& data,
                                      const std::vector<std::string>& description_lines,
                                      const std::string& base);

// The bytes of a text file with CR LF line ends.
std::vector<uint8_t> TextFileBytes(const std::vector<std::string>& lines);

// Writes the file set into dir: the header, the record files and the description file with
// its lines scrambled. Throws std::runtime_error when a file cannot be written.
void WriteGameFiles(const GameData& data, const std::vector<std::string>& description_lines,
                    const std::string& dir, const std::string& base);

// Writes a text file with CR LF line ends.
void WriteTextFile(const std::string& path, const std::vector<std::string>& lines);

}  // namespace quorl
