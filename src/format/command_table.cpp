// Reading command records in place.
#include "format/command_table.hpp"

#include <algorithm>

namespace quorl {

// Keeps command records either in a shared paged file or in the table's own bytes; file_ being set
// decides which one every read uses. Indexing copies a whole record into a CommandView, while Head
// only points at the leading fields. The first push_back on a file-backed table moves it to its
// own bytes.
CommandView::CommandView(std::span<const uint8_t> record) {
  // A record shorter than the full size reads as zeros in its missing part; a longer one is cut.
  record_.fill(0);
  std::copy_n(record.begin(), std::min(record.size(), record_.size()), record_.begin());
}

CmdEntry CommandView::Decode() const {
  return DecodeRecord<CmdEntry>(record_, kCmdFields);
}

CommandTable::CommandTable(std::shared_ptr<PagedFile> file, std::size_t count)
    : file_(std::move(file)), count_(count) {}

CommandView CommandTable::operator[](std::size_t i) const {
  auto size = static_cast<std::size_t>(kCmdRecordSize);
  if (!file_) return CommandView(std::span<const uint8_t>(added_).subspan(i * size, size));
  CommandView view;
  file_->Read(i * size, view.record_);
  return view;
}

CommandHead CommandTable::Head(std::size_t i) const {
  auto size = static_cast<std::size_t>(kCmdRecordSize);
  std::span<const uint8_t> head =
      file_ ? file_->View(i * size, kCmdTokensOffset)
            : std::span<const uint8_t>(added_).subspan(i * size, kCmdTokensOffset);
  auto word = [&](int offset) { return TextFieldView(head, offset, kCmdWordWidth); };
  return CommandHead{ReadInt16(head, kCmdVerbOffset), word(kCmdVerbWordOffset),
                     word(kCmdNounWordOffset), word(kCmdObjectWordOffset)};
}

std::vector<uint8_t> CommandTable::Bytes() const {
  if (!file_) return added_;
  // Sized by count_, so anything in the file after the table's records is left out.
  std::vector<uint8_t> all(count_ * kCmdRecordSize);
  file_->Read(0, all);
  return all;
}

void CommandTable::push_back(const CmdEntry& entry) {
  if (file_) {
    // Bytes reads through file_, so the copy must come before the reset. Other tables sharing the
    // file keep it.
    added_ = Bytes();
    file_.reset();
  }
  std::vector<uint8_t> record = EncodeRecord<CmdEntry>(entry, kCmdFields, kCmdRecordSize);
  added_.insert(added_.end(), record.begin(), record.end());
  ++count_;
}

void CommandTable::clear() {
  file_.reset();
  added_.clear();
  count_ = 0;
}

}  // namespace quorl
