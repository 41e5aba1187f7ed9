// The custom commands as the command file holds them: the records stay bytes in the file,
// and a scan reads a record's fields in place when it reaches it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "format/paged_file.hpp"
#include "format/record_layout.hpp"
#include "format/records.hpp"

namespace quorl {

inline constexpr int kCmdWordWidth = 22;

// The bytes of one command record, with its fields read where they lie.
class CommandView {
 public:
  explicit CommandView(std::span<const uint8_t> record);
  int16_t cmd_verb() const { return ReadInt16(record_, kCmdVerbOffset); }
  std::string_view cmd_verb_word() const { return Word(kCmdVerbWordOffset); }
  std::string_view cmd_noun_word() const { return Word(kCmdNounWordOffset); }
  std::string_view cmd_object_word() const { return Word(kCmdObjectWordOffset); }
  // Token slot k, numbered 1 to 30.
  int16_t cmd_token(int k) const { return ReadInt16(record_, kCmdTokensOffset + 2 * (k - 1)); }
  // All fields, decoded.
  CmdEntry Decode() const;

 private:
  friend class CommandTable;
  CommandView() = default;  // filled by the table
  std::string_view Word(int offset) const { return TextFieldView(record_, offset, kCmdWordWidth); }
  std::array<uint8_t, kCmdRecordSize> record_;
};

// The verb and the three words of a command, where the record lies: valid until the next
// read of the table. What a scan compares for every entry it tests.
struct CommandHead {
  int16_t cmd_verb;
  std::string_view cmd_verb_word, cmd_noun_word, cmd_object_word;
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
  // The head of command i + 1, read in place.
  CommandHead Head(std::size_t i) const;
  // The commands in number order, each read when the walk reaches it.
  class Iterator {
   public:
    using value_type = CommandView;
    using difference_type = std::ptrdiff_t;
    Iterator() = default;
    Iterator(const CommandTable* table, std::size_t i) : table_(table), i_(i) {}
    CommandView operator*() const { return (*table_)[i_]; }
    Iterator& operator++() {
      ++i_;
      return *this;
    }
    Iterator operator++(int) {
      Iterator before = *this;
      ++i_;
      return before;
    }
    bool operator==(const Iterator& o) const { return i_ == o.i_; }

   private:
    const CommandTable* table_ = nullptr;
    std::size_t i_ = 0;
  };
  Iterator begin() const { return Iterator(this, 0); }
  Iterator end() const { return Iterator(this, count_); }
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
