// Reading command records in place.
#include "world/command_table.hpp"

#include <algorithm>

#include "text/text.hpp"

namespace quorl {

namespace {

// Serves command records from a shared paged file or from bytes in memory. CommandTable chooses by
// whether file_ is set, and its index operator returns a CommandView, which owns a copy of one
// record and decodes fields from it on request. The first push_back on a table that reads from a
// file brings all its records into memory and gives up its share of the file.
constexpr int kWord = static_cast<int>(kWordWidth);

}  // namespace

CommandView::CommandView(std::span<const uint8_t> record) {
  // A shorter span leaves the rest of the record zero, and a longer one is cut to the record size.
  std::copy_n(record.begin(), std::min(record.size(), record_.size()), record_.begin());
}

int16_t CommandView::cmd_verb() const {
  return ReadInt16(record_, kCmdVerbOffset);
}
// The text views point into this object's own copy of the record, so they must not outlive the
// CommandView, which matters when it is a temporary from the table.
std::string_view CommandView::cmd_verb_word() const {
  return TextFieldView(record_, kCmdVerbWordOffset, kWord);
}
std::string_view CommandView::cmd_noun_word() const {
  return TextFieldView(record_, kCmdNounWordOffset, kWord);
}
std::string_view CommandView::cmd_object_word() const {
  return TextFieldView(record_, kCmdObjectWordOffset, kWord);
}

int16_t CommandView::cmd_token(int k) const {
  // Slots count from 1 and take two bytes each: slot 3 lies 4 bytes past kCmdTokensOffset.
  return ReadInt16(record_, kCmdTokensOffset + 2 * (k - 1));
}

std::array<int16_t, kTokenSlots> CommandView::cmd_tokens() const {
  std::array<int16_t, kTokenSlots> tokens{};
  for (int k = 1; k <= kTokenSlots; ++k) tokens[static_cast<std::size_t>(k - 1)] = cmd_token(k);
  return tokens;
}

CmdEntry CommandView::Decode() const {
  return DecodeRecord<CmdEntry>(record_, kCmdFields);
}

CommandTable::CommandTable(std::shared_ptr<PagedFile> file, std::size_t count)
    : file_(std::move(file)), count_(count) {}

CommandView CommandTable::operator[](std::size_t i) const {
  auto size = static_cast<std::size_t>(kCmdRecordSize);
  // subspan does not check its range, so i must be below size().
  if (!file_) return CommandView(std::span<const uint8_t>(added_).subspan(i * size, size));
  std::array<uint8_t, kCmdRecordSize> record{};
  file_->Read(i * size, record);
  return CommandView(record);
}

std::vector<uint8_t> CommandTable::Bytes() const {
  if (!file_) return added_;
  std::vector<uint8_t> all(count_ * kCmdRecordSize);
  file_->Read(0, all);
  return all;
}

void CommandTable::push_back(const CmdEntry& entry) {
  if (file_) {
    // The bytes must be fetched before file_ is reset, since Bytes reads the file only while it is
    // set. count_ stays right, because added_ then holds exactly that many records.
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
