// The autosave's container: sections in and out, and every damaged or foreign file refused
// with its reason, never read past its end.
#include "format/autosave_file.hpp"

#include <gtest/gtest.h>

namespace quorl {
namespace {

// Packs sections into bytes, unpacks them, then breaks those bytes in every way the reader must
// notice. A failed unpack gives a problem text and no sections. The sections here cover a newline,
// an empty body and raw bytes; "map" needs its explicit length 4, or the string would end at its
// leading zero byte.
const std::vector<AutosaveSection> kSections = {
    {"game", "DEMO\n0123456789abcdef"}, {"empty", ""}, {"map", std::string("\0\1\2\xff", 4)}};

TEST(AutosaveFile, SectionsComeBackAsTheyWent) {
  UnpackedAutosave u = UnpackAutosave(PackAutosave(kSections));
  EXPECT_EQ(u.problem, "");
  EXPECT_EQ(u.sections, kSections);
  ASSERT_NE(u.Find("map"), nullptr);
  EXPECT_EQ(u.Find("map")->bytes.size(), 4u);
  EXPECT_EQ(u.Find("nothing"), nullptr);
}

TEST(AutosaveFile, ACheckSumOfTheZipFiles) {
  // The standard check value of CRC-32 pins the polynomial and bit order, which a round trip alone
  // would not notice.
  EXPECT_EQ(Crc32("123456789"), 0xCBF43926u);
}

TEST(AutosaveFile, EveryCutAndEveryChangedByteIsRefused) {
  std::string bytes = PackAutosave(kSections);
  for (std::size_t size = 0; size < bytes.size(); ++size) {
    UnpackedAutosave u = UnpackAutosave(std::string_view(bytes).substr(0, size));
    EXPECT_NE(u.problem, "") << size;
    EXPECT_TRUE(u.sections.empty()) << size;
  }
  for (std::size_t at = 0; at < bytes.size(); ++at) {
    std::string changed = bytes;
    // The XOR flips a single bit, so the byte always differs, and CRC-32 detects any one-bit
    // change, even within the stored sum.
    changed[at] = static_cast<char>(changed[at] ^ 0x10);
    EXPECT_NE(UnpackAutosave(changed).problem, "") << at;
  }
}

// A file whose check sum is right but whose inside is wrong.
std::string Sealed(std::string body) {
  // Taken before the loop appends to the body, low byte first: 0xCBF43926 would be stored as 26 39
  // F4 CB.
  uint32_t crc = Crc32(body);
  for (int i = 0; i < 4; ++i) body.push_back(static_cast<char>(crc >> (8 * i)));
  return body;
}

TEST(AutosaveFile, RefusesWhatItCannotRead) {
  struct Case {
    std::string bytes;
    const char* problem;
    bool foreign;
  };
  std::string head = std::string("quorl autosave\n") + '\x01';
  // After the head come a two-byte count, then per section a name length, the name and a four-byte
  // size, low bytes first. The "game" row claims 0x7FFFFFFF bytes with none left. Explicit lengths
  // keep the zero bytes in the strings.
  const Case cases[] = {
      {"", "it is no autosave of quorl", true},
      {"(This game was saved", "it is no autosave of quorl", true},
      {Sealed(std::string("quorl autosave\n") + '\x02' + std::string(2, '\0')),
       "it was made by another version of quorl", false},
      {Sealed(head + std::string("\x01\x00\x04game\xff\xff\xff\x7f", 11)),
       "a section goes past the end", false},
      {Sealed(head + std::string("\x01\x00\x00\x00\x00\x00\x00", 7)), "a section has no valid name",
       false},
      {Sealed(head + std::string("\x01\x00\x04G!ME\x00\x00\x00\x00", 11)),
       "a section has no valid name", false},
      {Sealed(head + std::string("\x02\x00\x01"
                                 "a\x00\x00\x00\x00\x01"
                                 "a\x00\x00\x00\x00",
                                 15)),
       "the section a is there twice", false},
      {Sealed(head + std::string("\x00\x00"
                                 "x",
                                 3)),
       "bytes follow the last section", false},
      {Sealed(head + std::string("\xff\xff", 2)), "it holds too many sections", false},
  };
  for (const Case& c : cases) {
    UnpackedAutosave u = UnpackAutosave(c.bytes);
    EXPECT_EQ(u.problem, c.problem) << c.problem;
    // Only a missing opening text makes a file foreign; another version or a broken inside does
    // not.
    EXPECT_EQ(u.foreign, c.foreign) << c.problem;
    EXPECT_TRUE(u.sections.empty());
  }
}

}  // namespace
}  // namespace quorl
