// Files held in memory: the same names, text lines and records as on disk, for tests and
// fuzzing that must not touch the disk.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/files.hpp"

namespace quorl {

class MemoryFiles : public Files {
 public:
  // Puts a file in place of any file of that name in any case.
  void Put(const std::string& name, std::vector<uint8_t> bytes);
  void Remove(const std::string& name) override;
  // The bytes of a file, or nothing when there is no such file.
  const std::vector<uint8_t>* Bytes(const std::string& name) const;
  // Every file by name, with its bytes.
  std::map<std::string, std::vector<uint8_t>> All() const;

  // One directory only: changing to it ("." or "/") is the only change that works.
  bool ChangeDirectory(const std::string& path) override { return path == "." || path == "/"; }
  std::string CurrentDirectory() override { return "/"; }
  std::optional<std::string> Find(const std::string& name) override;
  bool Exists(const std::string& name) override { return Find(name).has_value(); }
  std::unique_ptr<TextInput> OpenText(const std::string& name) override;
  std::unique_ptr<RecordInput> OpenRecords(const std::string& name, int record_size) override;
  bool WriteText(const std::string& name, const std::vector<std::string>& lines) override;
  std::vector<std::string> Search(const std::string& pattern) override;
  FreeSpace Free() override { return {1, 1u << 20, 512}; }
  // No home directory, and no file to write as it comes (a transcript is refused).
  std::string HomeDirectory() override { return ""; }
  std::unique_ptr<ByteSink> CreateOutput(const std::string&) override { return nullptr; }

 private:
  // Shared, so that copies of a file set are cheap and an open file keeps the bytes it was
  // opened with when the file is replaced, as on disk.
  std::map<std::string, std::shared_ptr<const std::vector<uint8_t>>> files_;
};

}  // namespace quorl
