// A game file read at random in pages of 4 KiB, the most recently used pages kept. The command
// file and the description file are read this way in play: only the pages a game uses are
// read and held, and a page in hand costs no system call.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/files.hpp"

namespace quorl {

class PagedFile {
 public:
  // file: opened with a record size of 1; name: the file's name for messages.
  PagedFile(std::unique_ptr<RecordInput> file, std::string name);
  uint64_t Size() const { return size_; }
  const std::string& Name() const { return name_; }
  // Copies the bytes from offset on into out; throws GameFileError naming the file when they
  // lie past its end or cannot be read.
  void Read(uint64_t offset, std::span<uint8_t> out);

 private:
  static constexpr std::size_t kPageSize = 4096;
  static constexpr std::size_t kPagesKept = 8;
  struct Page {
    int64_t number = -1;
    uint64_t last_use = 0;
    std::array<uint8_t, kPageSize> bytes{};
  };
  Page& Fetch(int64_t number);

  std::unique_ptr<RecordInput> file_;
  std::string name_;
  uint64_t size_;
  uint64_t uses_ = 0;
  std::vector<Page> pages_;
};

}  // namespace quorl
