// A game file read at random in pages of 4 KiB, the most recently used pages kept. The command
// file and the description file are read this way in play: only the pages a game uses are
// read and held, and a page in hand costs no system call.
#pragma once

#include <algorithm>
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
  // At most 256 bytes from offset on, where they lie in a page in hand (or, across two
  // pages, in a copy): valid until the next read of the file. Throws as Read does.
  std::span<const uint8_t> View(uint64_t offset, std::size_t length) {
    std::size_t in_page = static_cast<std::size_t>(offset % kPageSize);
    if (last_ && last_->number == static_cast<int64_t>(offset / kPageSize) &&
        in_page + length <= last_->size)
      return std::span<const uint8_t>(last_->bytes.data() + in_page, length);
    return ViewPages(offset, length);
  }

  void Read(uint64_t offset, std::span<uint8_t> out) {
    // Most reads lie within the page of the read before.
    std::size_t in_page = static_cast<std::size_t>(offset % kPageSize);
    if (last_ && last_->number == static_cast<int64_t>(offset / kPageSize) &&
        in_page + out.size() <= last_->size) {
      std::copy_n(last_->bytes.begin() + static_cast<long>(in_page), out.size(), out.begin());
      return;
    }
    ReadPages(offset, out);
  }

 private:
  static constexpr std::size_t kPageSize = 4096;
  static constexpr std::size_t kPagesKept = 16;
  struct Page {
    int64_t number = -1;
    uint64_t last_use = 0;
    std::size_t size = 0;  // bytes of the file in the page
    std::array<uint8_t, kPageSize> bytes{};
  };
  Page& Fetch(int64_t number);
  void ReadPages(uint64_t offset, std::span<uint8_t> out);
  std::span<const uint8_t> ViewPages(uint64_t offset, std::size_t length);

  std::unique_ptr<RecordInput> file_;
  std::string name_;
  uint64_t size_;
  uint64_t uses_ = 0;
  std::vector<Page> pages_;
  Page* last_ = nullptr;                // the page of the last read
  std::array<uint8_t, 256> scratch_{};  // a view across two pages
};

}  // namespace quorl
