// Reading a built file set.
#include "file_set.hpp"

#include "format/game_file_error.hpp"
#include "format/game_files.hpp"
#include "format/record_layout.hpp"
#include "platform/posix_files.hpp"

namespace quorl {

GameData ReadFileSet(const std::string& dir, const std::string& base) {
  PosixFiles files;
  if (!files.ChangeDirectory(dir)) throw GameFileError(dir, "no such directory");
  GameData w;
  ReadGameFiles(files, base, w);
  std::string dname = base + kDescriptionExt;
  // Opening by kDescriptionRecordSize makes RecordCount the limit for the text references. Those
  // come from ReadGameFiles, so the check has to follow it; no text is read here, only the number
  // of records is used.
  auto description = files.OpenRecords(dname, kDescriptionRecordSize);
  if (!description) throw GameFileError(dname, "the file is missing or cannot be read");
  CheckTextRefs(w, description->RecordCount(), dname);
  return w;
}

}  // namespace quorl
