// Files on this machine's own file system.
#pragma once

#include "platform/files.hpp"

namespace quorl {

// Resolves names against directory_, which ChangeDirectory replaces without moving the process's
// own working directory. Find tries the exact name, then the sorted directory entries in any case,
// and the opening methods go through it. ReadWhole and ReplaceWhole take their path as given.
class PosixFiles : public Files {
 public:
  // The current directory starts as the process's working directory.
  PosixFiles();
  bool ChangeDirectory(const std::string& path) override;
  std::string CurrentDirectory() override { return directory_; }
  std::optional<std::string> Find(const std::string& name) override;
  bool Exists(const std::string& name) override;
  std::unique_ptr<TextInput> OpenText(const std::string& name) override;
  std::unique_ptr<RecordInput> OpenRecords(const std::string& name, int record_size) override;
  bool WriteText(const std::string& name, const std::vector<std::string>& lines) override;
  std::vector<std::string> Search(const std::string& pattern) override;
  FreeSpace Free() override;
  std::string HomeDirectory() override;
  std::unique_ptr<ByteSink> CreateOutput(const std::string& path) override;
  // $XDG_STATE_HOME/quorl, or ~/.local/state/quorl.
  std::string StateDirectory() override;
  std::optional<std::string> ReadWhole(const std::string& path, std::size_t limit) override;
  // Fills a temporary file beside the target and renames it over, so a failed write keeps the old
  // bytes.
  bool ReplaceWhole(const std::string& path, std::string_view bytes) override;
  void Remove(const std::string& path) override;
  bool MakeFolders(const std::string& path) override;

 private:
  // Changes only once the new path proves to be a directory.
  std::string directory_;
};

}  // namespace quorl
