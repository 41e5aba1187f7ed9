// The record layouts: every byte of every record belongs to exactly one field.
#include "format/record_layout.hpp"

#include <gtest/gtest.h>

namespace quorl {
namespace {

// Guards the field lists by which records are turned into bytes and back. ExpectContiguous walks a
// list in order, so a gap, an overlap or a misplaced field shows as an offset that differs from
// the end of the field before. Fixed offsets then catch a list that has no gaps but is shifted
// inside. The last two tests pin the byte order and the decoding of out-of-range bytes.
template <class Record>
void ExpectContiguous(std::span<const FieldSpec<Record>> fields, int size) {
  int offset = 0;
  for (const auto& f : fields) {
    EXPECT_EQ(f.offset, offset) << f.name;
    // Goes on from the field's own offset, not the expected one, so a single gap is reported once
    // and not again at the fields after it.
    offset = f.offset + f.Size();
  }
  EXPECT_EQ(offset, size);
}

TEST(RecordLayout, FieldsCoverEachRecordWithoutGaps) {
  ExpectContiguous<Room>(kRoomFields, kRoomRecordSize);
  ExpectContiguous<Noun>(kNounFields, kNounRecordSize);
  ExpectContiguous<Creature>(kCreatureFields, kCreatureRecordSize);
  ExpectContiguous<CmdEntry>(kCmdFields, kCmdRecordSize);
}

TEST(RecordLayout, KnownOffsets) {
  // A few fields at the offsets of the file format.
  EXPECT_EQ(kRoomFields[3].name, "exits");
  EXPECT_EQ(kRoomFields[3].offset, 135);
  EXPECT_EQ(kNounFields[9].name, "location");
  EXPECT_EQ(kNounFields[9].offset, 236);
  EXPECT_EQ(kCreatureFields[6].name, "location");
  EXPECT_EQ(kCreatureFields[6].offset, 210);
  // A 2-byte number and three words of 1 + 22 bytes come before it: 2 + 3 * 23 = 71.
  EXPECT_EQ(kCmdFields[4].offset, 71);
}

TEST(RecordLayout, EncodesLittleEndianAndDecodesBack) {
  Noun n;
  n.name = "LAMP";
  // As 16 bits -2 is 0xFFFE, stored as FE FF at 236; the weight follows at 238 as 34 12.
  n.location = -2;
  n.weight = 0x1234;
  n.open = true;
  n.win_on_take = true;
  std::vector<uint8_t> bytes = EncodeRecord<Noun>(n, kNounFields, kNounRecordSize);
  ASSERT_EQ(bytes.size(), 268u);
  EXPECT_EQ(bytes[0], 4);
  EXPECT_EQ(bytes[1], 'L');
  EXPECT_EQ(bytes[236], 0xFE);
  EXPECT_EQ(bytes[237], 0xFF);
  EXPECT_EQ(bytes[238], 0x34);
  EXPECT_EQ(bytes[239], 0x12);
  EXPECT_EQ(bytes[251], 1);
  EXPECT_EQ(bytes[267], 1);
  EXPECT_EQ(DecodeRecord<Noun>(bytes, kNounFields), n);
}

TEST(RecordLayout, ATextLengthPastTheWidthIsCutAndAnyTrueByteIsTrue) {
  std::vector<uint8_t> bytes(kRoomRecordSize, 'x');
  bytes[0] = 200;  // a room name cannot be longer than 30
  bytes[161] = 7;  // visited
  Room r = DecodeRecord<Room>(bytes, kRoomFields);
  EXPECT_EQ(r.name, std::string(30, 'x'));
  EXPECT_TRUE(r.visited);
}

}  // namespace
}  // namespace quorl
