// The file set a game source makes: its bytes, or its files written into a folder.
#include "format/game_files.hpp"
#include "game_source.hpp"

namespace quorl {

std::vector<FileImage> GameImages(const GameSource& src) {
  std::vector<FileImage> images = GameFileImages(src.world, src.description_lines, src.name);
  if (src.has_title) images.push_back({src.name + kTitleExt, TextFileBytes(src.title_lines)});
  if (src.has_instructions)
    images.push_back({src.name + kInstructionsExt, TextFileBytes(src.instruction_lines)});
  return images;
}

void WriteGame(const GameSource& src, const std::string& dir) {
  WriteGameFiles(src.world, src.description_lines, dir, src.name);
  std::string stem = dir + "/" + src.name;
  if (src.has_title) WriteTextFile(stem + kTitleExt, src.title_lines);
  if (src.has_instructions) WriteTextFile(stem + kInstructionsExt, src.instruction_lines);
}

}  // namespace quorl
