// The custom commands as the command file holds them: the records stay bytes in the file,
// and a scan reads a record's fields in place when it reaches it.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "world/paged_file.hpp"
#include "world/record_layout.hpp"
#include "world/records.hpp"

namespace quorl {

// The bytes of one command record, with its fields read where they lie.
class CommandView {
 public:
  explicit CommandView(std::span<const uint8_t> record);
  int16_t cmd_verb() const;
  std::string_view cmd_verb_word() const;
  std::string_view cmd_noun_word() const;
  std::string_view cmd_object_word() const;
  // Token slot k, numbered 1 to 30.
  int16_t cmd_token(int k) const;
  std::array<int16_t, kTokenSlots> cmd_tokens() const;
  // All fields, decoded.
  CmdEntry Decode() const;

 private:
  std::array<uint8_t, kCmdRecordSize> record_{};
};

class CommandTable {
 public:
  CommandTable() = default;
  // The first count records of a command file (which must hold them); copies of the table
  // share the file.
  CommandTable(std::shared_ptr<PagedFile> file, std::size_t count);

  std::size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }
  // Command i + 1, for i below size(). Throws GameFileError when the file cannot be read.
  CommandView operator[](std::size_t i) const;
  // Appends a record (the builder and the tests make tables this way).
  void push_back(const CmdEntry& entry);
  void clear();
  // All records, as the command file holds them.
  std::vector<uint8_t> Bytes() const;
  // The same records, wherever they are held.
  bool operator==(const CommandTable& other) const { return Bytes() == other.Bytes(); }

 private:
  std::shared_ptr<PagedFile> file_;  // the loaded file, or nothing
  std::vector<uint8_t> added_;       // the records of a table made by push_back
  std::size_t count_ = 0;
};

}  // namespace quorl
