// The parts of a release: the .zip writer, the IFID, the cover's size, the [release] section
// and the page files taken from the web build.
#include "release.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include "cover_image.hpp"
#include "game_source.hpp"
#include "ifid.hpp"
#include "support/temp_dir.hpp"
#include "zip_writer.hpp"

namespace quorl {
namespace {

// Reads a little-endian number of up to four bytes. There is no range check, so the caller must
// make sure that at + bytes lies within the vector.
uint32_t Le(const std::vector<uint8_t>& b, std::size_t at, int bytes) {
  uint32_t v = 0;
  // Goes from the last byte to the first, so the last becomes the highest: the bytes 50 4B 03 04
  // give 0x04034B50.
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | b[at + static_cast<std::size_t>(i)];
  return v;
}

TEST(Zip, StoresEachFileWithItsCrcAndADirectoryAtTheEnd) {
  const std::string check = "123456789";
  // The CRC-32 of the digits 1 to 9 is the usual check value of this checksum. Testing it first
  // lets the archive test below use Crc32 as its own reference.
  EXPECT_EQ(Crc32(reinterpret_cast<const uint8_t*>(check.data()), check.size()), 0xCBF43926u);
  // The second file is empty, so a file without data must still get its entry in the directory.
  std::vector<FileImage> files = {{"G.DA1", {'a', 'b', 'c'}}, {"G.D$$", {}}};
  std::vector<uint8_t> zip = ZipArchive(files);
  // The first local header and its file.
  ASSERT_GE(zip.size(), 30u);
  EXPECT_EQ(Le(zip, 0, 4), 0x04034B50u);
  EXPECT_EQ(Le(zip, 8, 2), 0u);  // stored
  // In a local header the CRC is at offset 14 and the stored size at 18.
  EXPECT_EQ(Le(zip, 14, 4), Crc32(files[0].bytes.data(), 3));
  EXPECT_EQ(Le(zip, 18, 4), 3u);
  // The header's fixed part is 30 bytes; the name of 5 bytes follows and then the data at once, so
  // these offsets hold only while no extra field is written.
  EXPECT_EQ(std::string(zip.begin() + 30, zip.begin() + 35), "G.DA1");
  EXPECT_EQ(std::string(zip.begin() + 35, zip.begin() + 38), "abc");
  // The end record: two entries, and the directory where it says.
  std::size_t end = zip.size() - 22;
  // The end record is 22 bytes long when the archive has no comment, which is why it is looked for
  // at that distance from the end.
  EXPECT_EQ(Le(zip, end, 4), 0x06054B50u);
  EXPECT_EQ(Le(zip, end + 10, 2), 2u);
  std::size_t directory = Le(zip, end + 16, 4);
  EXPECT_EQ(Le(zip, directory, 4), 0x02014B50u);
  // The directory's size must reach exactly from its start to the end record, with no gap between
  // them.
  EXPECT_EQ(Le(zip, end + 12, 4), end - directory);
  // One game gives one archive.
  EXPECT_EQ(ZipArchive(files), zip);
}

TEST(Ifid, NewOnesAreRandomUuidsDerivedOnesFollowFromNameAndAuthor) {
  EXPECT_TRUE(IsIfid("A32AFEC6-E811-4497-8F31-8D2FFDC7F325"));
  // In order: small letters, too few digits, one digit short, a hyphen too many, a G that is no
  // hexadecimal digit, and nothing at all.
  for (const char* bad :
       {"a32afec6-e811-4497-8f31-8d2ffdc7f325", "A32AFEC6E8114497",
        "A32AFEC6-E811-4497-8F31-8D2FFDC7F32", "A32AFEC6-E811-4497-8F31-8D2FFDC7F325-",
        "G32AFEC6-E811-4497-8F31-8D2FFDC7F325", ""})
    EXPECT_FALSE(IsIfid(bad)) << bad;
  std::string a = NewIfid(), b = NewIfid();
  EXPECT_TRUE(IsIfid(a)) << a;
  EXPECT_NE(a, b);
  // Groups of 8 and 4 digits with their hyphens fill the places 0 to 13, so place 14 is the first
  // digit of the third group, where a UUID has its version.
  EXPECT_EQ(a[14], '4');  // a random UUID
  std::string digest = Sha1("abc");
  // Sha1 gives the 20 raw bytes, not hexadecimal text. The cast is needed because char may be
  // signed, and 0xA9 would then compare as a negative number.
  EXPECT_EQ(static_cast<uint8_t>(digest[0]), 0xA9);
  EXPECT_EQ(static_cast<uint8_t>(digest[19]), 0x9D);
  EXPECT_EQ(Sha1("").size(), 20u);
  std::string derived = DerivedIfid("DEMO", "Ann");
  EXPECT_TRUE(IsIfid(derived)) << derived;
  EXPECT_EQ(derived[14], '5');  // a name-based UUID
  // The same name and author must give the same IFID on each call, and a change of either one must
  // change it.
  EXPECT_EQ(DerivedIfid("DEMO", "Ann"), derived);
  EXPECT_NE(DerivedIfid("DEMO", "Bob"), derived);
  EXPECT_NE(DerivedIfid("DEMO2", "Ann"), derived);
}

TEST(Ifid, IsWrittenIntoTheReleaseSectionOrANewOne) {
  const std::string id = "A32AFEC6-E811-4497-8F31-8D2FFDC7F325";
  // The ifid goes directly below the [release] line; the keys that were there follow unchanged.
  EXPECT_EQ(WithIfid("[game]\nstart_room = 2\n[release]\ntitle = \"T\"\n", id),
            "[game]\nstart_room = 2\n[release]\nifid = \"" + id + "\"\ntitle = \"T\"\n");
  // The source has no line break at its end. One must be added first, or the new section would be
  // joined to the last value; a blank line then sets it apart.
  EXPECT_EQ(WithIfid("[game]\nstart_room = 2", id),
            "[game]\nstart_room = 2\n\n[release]\nifid = \"" + id + "\"\n");
  // A source with the new IFID reads it back.
  GameSource s = ParseGameSource(
      WithIfid("[game]\nstart_room = 2\n[rooms.2]\nname = \"Hall\"\n[release]\n", id), "g.toml",
      "G");
  EXPECT_EQ(s.release.ifid, id);
}

TEST(Release, TheSectionIsReadAndItsMistakesExplained) {
  GameSource s = ParseGameSource(
      "[game]\nstart_room = 2\n[rooms.2]\nname = \"Hall\"\n[release]\ntitle = \"Café\"\n"
      "author = \"Ann\"\nyear = 2026\nlanguage = \"de-CH\"\nblurb = \"One.\\n\\nTwo.\"\n",
      "g.toml", "G");
  EXPECT_TRUE(s.release.given);
  EXPECT_EQ(s.release.title, "Café");  // UTF-8, as the page and the record show it
  // The year is a number in the source but is kept as text, since a full date is allowed in its
  // place.
  EXPECT_EQ(s.release.first_published, "2026");
  EXPECT_EQ(s.release.language, "de-CH");
  struct Case {
    const char* line;
    const char* message;
  } cases[] = {
      {"ifid = \"123\"", "the ifid \"123\" is no IFID"},
      {"year = \"soon\"", "the release's year must be a year (2026) or a date (2026-12-31)"},
      {"language = \"en us\"", "the release's language must be a language tag"},
      {"auther = \"Ann\"", "\"auther\" is no field of the release; did you mean author?"},
      {"title = 5", "the release's title must be a string"},
  };
  for (const Case& c : cases) {
    try {
      ParseGameSource(std::string("[game]\nstart_room = 2\n[release]\n") + c.line + "\n", "g.toml",
                      "G");
      ADD_FAILURE() << c.line << ": accepted";
    } catch (const SourceError& e) {
      // rfind with position 0 finds a match only at the very start, so this asks that the
      // exception text begins with the line and the message.
      EXPECT_EQ(std::string(e.what()).rfind(std::string("g.toml:4: ") + c.message, 0), 0u)
          << e.what();
    }
  }
}

TEST(Release, TheCoversSizeComesFromItsHeader) {
  // PNG numbers have their high byte first: 0, 0, 1, 64 is 256 + 64 = 320. The data stops right
  // after the height, so the size must be found without the rest of the image.
  std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13,
                              'I',  'H', 'D', 'R', 0,    0,    1,    64,   0, 0, 0, 200};
  auto p = ReadCoverImage(png);
  ASSERT_TRUE(p);
  EXPECT_EQ(p->format, "png");
  EXPECT_EQ(p->width, 320);
  EXPECT_EQ(p->height, 200);
  // A JPEG: an APP0 segment, then the frame with the height and the width.
  std::vector<uint8_t> jpeg = {0xFF, 0xD8, 0xFF, 0xE0, 0, 4,  'J', 'F', 0xFF, 0xC0, 0,
                               11,   8,    0,    120,  2, 88, 3,   1,   0x11, 0};
  // The APP0 length of 4 counts its own two bytes, so "JF" is the whole content and the frame
  // marker FF C0 follows. After the length 11 and the precision 8 come the height 0, 120 and the
  // width 2, 88, which is 2 * 256 + 88 = 600.
  auto j = ReadCoverImage(jpeg);
  ASSERT_TRUE(j);
  EXPECT_EQ(j->format, "jpg");
  EXPECT_EQ(j->width, 600);
  EXPECT_EQ(j->height, 120);
  EXPECT_FALSE(ReadCoverImage({'G', 'I', 'F', '8', '9', 'a'}));
  // The segment claims 200 bytes where the data ends, so the reader must give up and not follow
  // the length past the end.
  EXPECT_FALSE(ReadCoverImage({0xFF, 0xD8, 0xFF, 0xE0, 0, 200}));  // cut short
}

TEST(Release, ThePageFilesAreTheSitesButItsGamesAndThePlayersFiles) {
  testing::TempDir site;
  for (const char* file :
       {"index.html", "quorl.js", "font/quorl-mono.ttf", "demo/DEMO.DA1", "demo/DEMO.TTL",
        "DEMO.$AV", "GAME.PRN", ".built", "other/OTHER.da1", "icons/play.svg"})
    site.Write(file, "x");
  // The result is sorted and relative to the site, although the files were written in another
  // order. The name OTHER.da1 shows that small letters in the ending do not save a game file.
  EXPECT_EQ(PageFiles(site.str()),
            (std::vector<std::string>{"font/quorl-mono.ttf", "icons/play.svg", "index.html",
                                      "quorl.js"}));
}

}  // namespace
}  // namespace quorl
