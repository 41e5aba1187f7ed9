// Reading a game file by pages.
#include "format/paged_file.hpp"

#include <algorithm>

#include "format/game_file_error.hpp"

namespace quorl {

// Serves reads at any offset from a small set of cached pages. View and Read try the last page
// first, then fall back to ViewPages and ReadPages, which load through Fetch. The record size of 1
// makes the record count the size in bytes. Reserving all pages up front keeps last_ and other
// page pointers valid while pages_ grows.
PagedFile::PagedFile(std::unique_ptr<RecordInput> file, std::string name)
    : file_(std::move(file)),
      name_(std::move(name)),
      size_(static_cast<uint64_t>(std::max<int32_t>(file_->RecordCount(), 0))) {
  // Room for every page, taken as pages come into use: a game that reads few holds few.
  pages_.reserve(kPagesKept);
}

// The page must start within the file, or size_ - start would wrap; both callers check first. The
// reference holds until a later fetch reuses the page.
PagedFile::Page& PagedFile::Fetch(int64_t number) {
  // Reads come in runs within one page.
  if (last_ && last_->number == number) return *last_;
  Page* oldest = pages_.empty() ? nullptr : &pages_[0];
  for (Page& p : pages_) {
    if (p.number == number) {
      p.last_use = ++uses_;
      last_ = &p;
      return p;
    }
    if (p.last_use < oldest->last_use) oldest = &p;
  }
  // Below the limit a new page is added; after that the least recently used one is overwritten.
  if (pages_.size() < kPagesKept) oldest = &pages_.emplace_back();
  auto start = static_cast<uint64_t>(number) * kPageSize;
  // The last page may be short: in a file of 5000 bytes, page 1 holds 904.
  std::size_t length = static_cast<std::size_t>(std::min<uint64_t>(kPageSize, size_ - start));
  // Unmarked before reading, so a failed read cannot leave half-filled bytes under a valid number.
  oldest->number = -1;
  last_ = nullptr;
  if (!file_->Seek(static_cast<int32_t>(start)) ||
      !file_->Read(std::span<uint8_t>(oldest->bytes.data(), length)))
    throw GameFileError(name_, "the bytes from " + std::to_string(start) + " cannot be read");
  oldest->number = number;
  oldest->size = length;
  oldest->last_use = ++uses_;
  last_ = oldest;
  return *oldest;
}

std::span<const uint8_t> PagedFile::ViewPages(uint64_t offset, std::size_t length) {
  length = std::min(length, scratch_.size());
  std::size_t in_page = static_cast<std::size_t>(offset % kPageSize);
  if (offset <= size_ && length <= size_ - offset && in_page + length <= kPageSize) {
    Page& page = Fetch(static_cast<int64_t>(offset / kPageSize));
    return std::span<const uint8_t>(page.bytes.data() + in_page, length);
  }
  // Offset 4000 with length 200 crosses a page end: 96 bytes come from one page and 104 from the
  // next. Ranges past the file end also land here and throw.
  ReadPages(offset, std::span<uint8_t>(scratch_.data(), length));
  return std::span<const uint8_t>(scratch_.data(), length);
}

void PagedFile::ReadPages(uint64_t offset, std::span<uint8_t> out) {
  // Subtracting from size_ avoids the overflow that offset plus length could cause.
  if (offset > size_ || out.size() > size_ - offset)
    throw GameFileError(
        name_, "the bytes from " + std::to_string(offset) + " lie past the end of the file");
  std::size_t done = 0;
  while (done < out.size()) {
    uint64_t at = offset + done;
    Page& page = Fetch(static_cast<int64_t>(at / kPageSize));
    std::size_t in_page = static_cast<std::size_t>(at % kPageSize);
    std::size_t n = std::min(out.size() - done, kPageSize - in_page);
    std::copy_n(page.bytes.begin() + static_cast<long>(in_page), n,
                out.begin() + static_cast<long>(done));
    done += n;
  }
}

}  // namespace quorl
