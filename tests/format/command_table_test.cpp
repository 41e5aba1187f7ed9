// The command records read in place from a file read by pages: every field as the record
// layout decodes it, tables made by the builder and tables over a file, and the pages.
#include "format/command_table.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "format/game_file_error.hpp"

namespace quorl {
namespace {

// A file of bytes in memory, read as records of one byte; counts its reads.
class MemoryRecords : public RecordInput {
 public:
  MemoryRecords(const std::vector<uint8_t>& bytes, int& reads) : bytes_(bytes), reads_(reads) {}
  int32_t RecordCount() override { return static_cast<int32_t>(bytes_.size()); }
  bool Seek(int32_t r) override {
    at_ = static_cast<std::size_t>(r);
    return true;
  }
  bool Read(std::span<uint8_t> out) override {
    ++reads_;
    if (at_ + out.size() > bytes_.size()) return false;
    std::copy_n(bytes_.begin() + static_cast<long>(at_), out.size(), out.begin());
    at_ += out.size();
    return true;
  }

 private:
  const std::vector<uint8_t>& bytes_;
  int& reads_;
  std::size_t at_ = 0;
};

CmdEntry Entry(int16_t verb, const char* v, const char* n, const char* o, int16_t first_token) {
  CmdEntry e;
  e.cmd_verb = verb;
  e.cmd_verb_word = v;
  e.cmd_noun_word = n;
  e.cmd_object_word = o;
  e.cmd_tokens[0] = first_token;
  e.cmd_tokens[29] = -1;
  return e;
}

TEST(CommandTable, ReadsEveryFieldInPlace) {
  CommandTable table;
  table.push_back(Entry(33, "GET", "LAMP", "ANY", 148));
  table.push_back(Entry(2019, "LOOK", "NOUN", "A WORD OF 22 LETTERS!!", 171));
  ASSERT_EQ(table.size(), 2u);
  CommandView second = table[1];
  EXPECT_EQ(second.cmd_verb(), 2019);
  EXPECT_EQ(second.cmd_verb_word(), "LOOK");
  EXPECT_EQ(second.cmd_noun_word(), "NOUN");
  EXPECT_EQ(second.cmd_object_word(), "A WORD OF 22 LETTERS!!");
  EXPECT_EQ(second.cmd_token(1), 171);
  EXPECT_EQ(second.cmd_token(30), -1);
  EXPECT_EQ(second.Decode(), Entry(2019, "LOOK", "NOUN", "A WORD OF 22 LETTERS!!", 171));
  EXPECT_EQ(table[0].Decode().cmd_tokens, Entry(33, "GET", "LAMP", "ANY", 148).cmd_tokens);
}

TEST(CommandTable, ATextLengthPastItsWidthIsCut) {
  std::vector<uint8_t> bytes =
      EncodeRecord<CmdEntry>(Entry(1, "NORTH", "ANY", "ANY", 0), kCmdFields, kCmdRecordSize);
  bytes[kCmdVerbWordOffset] = 200;  // a damaged length byte
  CommandView view(bytes);
  EXPECT_EQ(view.cmd_verb_word().size(), 22u);
  EXPECT_EQ(view.cmd_verb_word().substr(0, 5), "NORTH");
}

TEST(CommandTable, OverAFileReadsOnlyTheCountedRecordsAndCopiesShareIt) {
  CommandTable made;
  for (int16_t k = 1; k <= 40; ++k) made.push_back(Entry(k, "ANY", "ANY", "ANY", k));
  std::vector<uint8_t> bytes = made.Bytes();
  int reads = 0;
  auto file =
      std::make_shared<PagedFile>(std::make_unique<MemoryRecords>(bytes, reads), "GAME.DA5");
  CommandTable loaded(file, 39);  // the header counts 39 of the 40 records
  EXPECT_EQ(reads, 0);            // nothing is read before a scan asks
  EXPECT_EQ(loaded.size(), 39u);
  EXPECT_EQ(loaded[31].cmd_token(1), 32);  // record 32 straddles the first two pages
  EXPECT_EQ(loaded[0].cmd_verb(), 1);
  EXPECT_EQ(reads, 2);  // both pages are kept
  EXPECT_EQ(loaded.Bytes().size(), 39u * kCmdRecordSize);
  CommandTable copy = loaded;
  EXPECT_EQ(copy[1].cmd_token(1), 2);
  copy.push_back(Entry(99, "ANY", "ANY", "ANY", 99));  // the copy takes its own records
  EXPECT_EQ(copy.size(), 40u);
  EXPECT_EQ(copy[39].cmd_verb(), 99);
  EXPECT_EQ(loaded.size(), 39u);
  EXPECT_EQ(loaded[38].cmd_verb(), 39);
}

TEST(PagedFile, ReadingPastTheEndNamesTheFile) {
  std::vector<uint8_t> bytes(5000, 7);
  int reads = 0;
  PagedFile file(std::make_unique<MemoryRecords>(bytes, reads), "GAME.D$$");
  EXPECT_EQ(file.Size(), 5000u);
  std::array<uint8_t, 10> out{};
  file.Read(4990, out);  // the last, short page
  EXPECT_EQ(out[9], 7);
  try {
    file.Read(4995, out);
    FAIL() << "no error";
  } catch (const GameFileError& e) {
    EXPECT_NE(std::string(e.what()).find("GAME.D$$"), std::string::npos) << e.what();
  }
}

TEST(PagedFile, AFileThatShrankAfterLoadingIsAnErrorNotACrash) {
  std::vector<uint8_t> bytes(9000, 1);
  int reads = 0;
  PagedFile file(std::make_unique<MemoryRecords>(bytes, reads), "GAME.DA5");
  bytes.resize(100);
  std::array<uint8_t, 4> out{};
  EXPECT_THROW(file.Read(8000, out), GameFileError);
}

}  // namespace
}  // namespace quorl
