// Files held in memory.
#include "platform/memory_files.hpp"

#include <algorithm>

#include "text/text.hpp"

namespace quorl {

namespace {

// Reads as the disk's text files read: a line feed ends a line, a carriage return too (with a
// line feed after it or not), and a Ctrl-Z ends the file.
class MemoryText : public TextInput {
 public:
  explicit MemoryText(std::shared_ptr<const std::vector<uint8_t>> bytes)
      : bytes_(std::move(bytes)) {}

  // Looks at the next byte without stepping over it. A Ctrl-Z is therefore never consumed, and
  // once it is met each later call reports the end again.
  bool AtEnd() override {
    if (next_ >= bytes_->size() || (*bytes_)[next_] == 26) ended_ = true;
    return ended_;
  }

  // Characters beyond max_length are read and dropped, so the next call starts on the next line:
  // "ABCDE\r\nF" with a max_length of 3 gives "ABC", then "F". An empty result is either an empty
  // line or the end; only AtEnd tells them apart.
  std::string ReadLine(std::size_t max_length) override {
    std::string line;
    while (!AtEnd()) {
      uint8_t c = (*bytes_)[next_++];
      if (c == '\n') break;
      if (c == '\r') {
        // Without this step a CR LF pair would give an extra empty line.
        if (next_ < bytes_->size() && (*bytes_)[next_] == '\n') ++next_;
        break;
      }
      if (line.size() < max_length) line += static_cast<char>(c);
    }
    return line;
  }

 private:
  std::shared_ptr<const std::vector<uint8_t>> bytes_;
  std::size_t next_ = 0;
  bool ended_ = false;
};

class MemoryRecords : public RecordInput {
 public:
  MemoryRecords(std::shared_ptr<const std::vector<uint8_t>> bytes, int size)
      : bytes_(std::move(bytes)), size_(size) {}

  int32_t RecordCount() override {
    // Counts whole records only: 1000 bytes in records of 128 give 7, and the last 104 bytes are
    // left out.
    return static_cast<int32_t>(
        std::min<std::size_t>(bytes_->size() / static_cast<std::size_t>(size_), INT32_MAX));
  }
  bool Seek(int32_t record) override {
    if (record < 0) return false;
    // A position beyond the end is accepted here; it is the Read after it that fails.
    next_ = static_cast<std::size_t>(record) * static_cast<std::size_t>(size_);
    return true;
  }
  bool Read(std::span<uint8_t> out) override {
    // The first test keeps the unsigned subtraction in the second from wrapping. A short record
    // leaves out untouched and moves to the end.
    if (next_ > bytes_->size() || bytes_->size() - next_ < out.size()) {
      next_ = bytes_->size();
      return false;
    }
    std::copy_n(bytes_->begin() + static_cast<std::ptrdiff_t>(next_), out.size(), out.begin());
    next_ += out.size();
    return true;
  }

 private:
  std::shared_ptr<const std::vector<uint8_t>> bytes_;
  int size_;
  std::size_t next_ = 0;
};

}  // namespace

void MemoryFiles::Put(const std::string& name, std::vector<uint8_t> bytes) {
  // Without this, a name in another case would stay as a second entry. Putting "Save.dat" over
  // "SAVE.DAT" leaves one file, spelled the new way.
  Remove(name);
  files_[name] = std::make_shared<const std::vector<uint8_t>>(std::move(bytes));
}

void MemoryFiles::Remove(const std::string& name) {
  if (auto found = Find(name)) files_.erase(*found);
}

// The file set owns the bytes: the pointer must not be kept once that file is replaced or removed.
const std::vector<uint8_t>* MemoryFiles::Bytes(const std::string& name) const {
  auto exact = files_.find(name);
  if (exact != files_.end()) return exact->second.get();
  for (const auto& [n, bytes] : files_)
    if (UpperCased(n) == UpperCased(name)) return bytes.get();
  return nullptr;
}

std::map<std::string, std::vector<uint8_t>> MemoryFiles::All() const {
  std::map<std::string, std::vector<uint8_t>> all;
  for (const auto& [n, bytes] : files_) all[n] = *bytes;
  return all;
}

// Gives the spelling held in the map, so the result can be used directly as a key of files_.
std::optional<std::string> MemoryFiles::Find(const std::string& name) {
  if (files_.contains(name)) return name;
  for (const auto& entry : files_)
    if (UpperCased(entry.first) == UpperCased(name)) return entry.first;
  return std::nullopt;
}

std::unique_ptr<TextInput> MemoryFiles::OpenText(const std::string& name) {
  auto found = Find(name);
  if (!found) return nullptr;
  return std::make_unique<MemoryText>(files_[*found]);
}

std::unique_ptr<RecordInput> MemoryFiles::OpenRecords(const std::string& name, int record_size) {
  auto found = Find(name);
  // RecordCount divides by the record size, so zero must not get through.
  if (!found || record_size <= 0) return nullptr;
  return std::make_unique<MemoryRecords>(files_[*found], record_size);
}

bool MemoryFiles::WriteText(const std::string& name, const std::vector<std::string>& lines) {
  std::vector<uint8_t> bytes;
  for (const std::string& line : lines) {
    bytes.insert(bytes.end(), line.begin(), line.end());
    bytes.push_back('\r');
    bytes.push_back('\n');
  }
  // An existing file keeps its own spelling here, unlike in Put.
  std::string existing = Find(name).value_or(name);
  files_[existing] = std::make_shared<const std::vector<uint8_t>>(std::move(bytes));
  return true;
}

std::vector<std::string> MemoryFiles::Search(const std::string& pattern) {
  std::vector<std::string> found;
  for (const auto& entry : files_)
    if (WildcardMatch(pattern, entry.first)) found.push_back(entry.first);
  return found;
}

}  // namespace quorl
