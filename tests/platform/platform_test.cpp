// The platform layer: files found in any case, text files as the old disks hold them, the
// printer as a file, the random numbers and the line mode keyboard.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/clock.hpp"
#include "platform/file_printer.hpp"
#include "platform/line_console.hpp"
#include "platform/line_keyboard.hpp"
#include "platform/posix_files.hpp"
#include "support/temp_dir.hpp"

namespace quorl {
namespace {

using testing::TempDir;

TEST(PosixFiles, FindsNamesInAnyCaseInTheCurrentDirectory) {
  TempDir dir;
  dir.Write("sub/Castle.Da1", "x");
  PosixFiles files;
  ASSERT_TRUE(files.ChangeDirectory(dir.str() + "/sub"));
  EXPECT_TRUE(files.Exists("CASTLE.DA1"));
  EXPECT_TRUE(files.Exists("castle.da1"));
  EXPECT_FALSE(files.Exists("CASTLE.DA2"));
  EXPECT_FALSE(files.ChangeDirectory("no-such-dir"));
  EXPECT_EQ(files.Search("*.DA?"), std::vector<std::string>{"Castle.Da1"});
}

TEST(PosixFiles, TextLinesEndInAnyWayAndAreCutAtEighty) {
  TempDir dir;
  dir.Write("T.TXT", "one\r\n" + std::string(90, 'x') +
                         "\r\nthree\nfour\rfive\x1A"
                         "after the end");
  PosixFiles files;
  files.ChangeDirectory(dir.str());
  auto in = files.OpenText("t.txt");
  ASSERT_TRUE(in);
  std::vector<std::string> lines;
  while (!in->AtEnd()) lines.push_back(in->ReadLine());
  EXPECT_EQ(lines,
            (std::vector<std::string>{"one", std::string(80, 'x'), "three", "four", "five"}));
  EXPECT_EQ(in->ReadLine(), "");
}

TEST(PosixFiles, RecordsAreCountedAndReadAtRandom) {
  TempDir dir;
  dir.Write("R.DAT", "aaabbbcc");
  PosixFiles files;
  files.ChangeDirectory(dir.str());
  auto in = files.OpenRecords("R.DAT", 3);
  ASSERT_TRUE(in);
  EXPECT_EQ(in->RecordCount(), 2);
  std::array<uint8_t, 3> rec{};
  ASSERT_TRUE(in->Seek(1));
  ASSERT_TRUE(in->Read(rec));
  EXPECT_EQ(std::string(rec.begin(), rec.end()), "bbb");
  EXPECT_FALSE(in->Read(rec));  // only "cc" is left
}

TEST(PosixFiles, WriteTextReplacesTheOldFileWhole) {
  TempDir dir;
  dir.Write("S.$AV", "old");
  PosixFiles files;
  files.ChangeDirectory(dir.str());
  ASSERT_TRUE(files.WriteText("s.$av", {"a", "b"}));
  EXPECT_EQ(dir.Read("S.$AV"), "a\r\nb\r\n");
}

// A write stopped by SIGKILL leaves its temporary file, which the next write removes; that of
// another process's write in progress stays, or that process's rename would fail.
TEST(PosixFiles, ReplaceWholeRemovesTheLeftoversOfStoppedWritesOnly) {
  TempDir dir;
  pid_t gone = fork();
  if (gone == 0) _exit(0);
  ASSERT_GT(gone, 0);
  waitpid(gone, nullptr, 0);
  std::string dead = "KEPT.autosave." + std::to_string(gone) + ".aB3xYz";
  std::string mine = "KEPT.autosave." + std::to_string(getpid()) + ".Qw12er";
  std::string writing = "KEPT.autosave." + std::to_string(getppid()) + ".zz99Pp";
  const char* others[] = {"KEPT.autosave.bak", "KEPT.autosave.12.short", "OTHER.autosave.1.abcdef"};
  for (const std::string& name : {dead, mine, writing}) dir.Write(name, "part");
  for (const char* name : others) dir.Write(name, "other");
  PosixFiles files;
  ASSERT_TRUE(files.ReplaceWhole(dir.str() + "/KEPT.autosave", "whole"));
  EXPECT_EQ(dir.Read("KEPT.autosave"), "whole");
  EXPECT_FALSE(std::filesystem::exists(dir.path() / dead));
  EXPECT_FALSE(std::filesystem::exists(dir.path() / mine));
  EXPECT_TRUE(std::filesystem::exists(dir.path() / writing));
  for (const char* name : others) EXPECT_TRUE(std::filesystem::exists(dir.path() / name)) << name;
}

TEST(FilePrinter, IsReadyWhenTheFileCanBeOpenedForAppending) {
  TempDir dir;
  std::string path = dir.str() + "/OUT.PRN";
  dir.Write("OUT.PRN", "before\n");
  {
    FilePrinter printer([&] { return path; }, PrinterEncoding::PcBytes);
    EXPECT_EQ(printer.Status(0), 0x90);
    EXPECT_EQ(printer.PrintChar(0, 'A'), 0x90);
    EXPECT_EQ(dir.Read("OUT.PRN"), "before\nA");
  }
  std::vector<std::string> reported;
  FilePrinter nowhere([&] { return dir.str() + "/no/such/dir/OUT.PRN"; },
                      PrinterEncoding::Utf8Lines,
                      [&](const std::string& p, const std::string&) { reported.push_back(p); });
  EXPECT_NE(nowhere.Status(0), 0x90);
  EXPECT_EQ(nowhere.PrintChar(0, 'A') & 0x10, 0);
  EXPECT_EQ(reported.size(), 2u);
  EXPECT_EQ(reported[0], dir.str() + "/no/such/dir/OUT.PRN");
}

TEST(FilePrinter, WritesUtf8LinesWithoutTrailingBlanksOrThePcBytes) {
  // The PC's bytes: a blank line, a line with trailing blanks and box characters, a typed
  // line with a backspace's echo, a lone carriage return, and a line the game left unended.
  const std::string sent =
      " \r\n"
      "\xDA\xC4\xBF caf\x82  \r\n"
      "LOOZ\b \bK \r\n"
      "a\rb\r\n"
      "What Now? ";
  struct Case {
    PrinterEncoding encoding;
    std::string file;
  };
  for (const Case& c : {Case{PrinterEncoding::Utf8Lines,
                             "\n\u250C\u2500\u2510 caf\u00E9\nLOOK\na\u266Ab\nWhat Now?\n"},
                        Case{PrinterEncoding::PcBytes, sent}}) {
    TempDir dir;
    std::string path = dir.str() + "/OUT.PRN";
    {
      FilePrinter printer([&] { return path; }, c.encoding);
      for (char ch : sent) ASSERT_EQ(printer.PrintChar(0, static_cast<uint8_t>(ch)), 0x90);
    }
    EXPECT_EQ(dir.Read("OUT.PRN"), c.file);
  }
}

TEST(Random, TheSameSeedGivesTheSameNumbersInRange) {
  quorl::Random a(42), b(42), c(43);
  bool differs = false;
  for (int i = 0; i < 1000; ++i) {
    uint32_t x = a.Below(100);
    EXPECT_LT(x, 100u);
    EXPECT_EQ(x, b.Below(100));
    differs = differs || x != c.Below(100);
  }
  EXPECT_TRUE(differs);
  EXPECT_EQ(a.Below(1), 0u);
  EXPECT_EQ(a.Below(0), 0u);
}

TEST(Random, PutBackWhereItStoodItGivesTheSameNumbersAgain) {
  quorl::Random r(7);
  r.Below(6);
  quorl::Random::Position at = r.At();
  std::vector<uint32_t> first;
  for (int i = 0; i < 700; ++i) first.push_back(r.Below(1000));  // past a refill of its state
  quorl::Random::Position later = r.At();
  // Back from further on, from another seed, and forward from before.
  const struct {
    const char* what;
    uint32_t seed;
    int draws;
  } starts[] = {{"further on", 7, 800}, {"another seed", 8, 3}, {"before", 7, 0}};
  for (const auto& s : starts) {
    SCOPED_TRACE(s.what);
    quorl::Random other(s.seed);
    for (int i = 0; i < s.draws; ++i) other.Below(1000);
    other.MoveTo(at);
    EXPECT_TRUE(other.At() == at);
    for (uint32_t x : first) EXPECT_EQ(other.Below(1000), x);
    EXPECT_TRUE(other == r);
    EXPECT_TRUE(other.At() == later);
  }
}

TEST(LineKeyboard, EachLineIsTypedKeyByKeyThenReturn) {
  StringSource in(
      "ab\r\n\x1B"
      "B\nrest\n");
  StringSink out;
  LineConsole console(out, true);
  LineKeyboard keys(in, console, true);
  EXPECT_EQ(keys.ReadKey(), 'a');
  EXPECT_EQ(keys.ReadKey(), 'b');
  EXPECT_EQ(keys.ReadKey(), 13);
  EXPECT_EQ(keys.ReadKey(), 27);
  keys.DiscardRestOfLine();  // "B" and its Return are dropped
  EXPECT_EQ(keys.ReadLine(), "rest");
  EXPECT_THROW(keys.ReadKey(), InputEnded);
  EXPECT_THROW(keys.ReadLine(), InputEnded);
  console.Flush();
  EXPECT_EQ(out.text(), "rest\n");  // the platform's line input echoes on a pipe
}

TEST(LineKeyboard, TypedUtf8ArrivesInThePcCharacterSet) {
  // é, £ and a box corner are PC characters; the euro sign is not, nor is a stray byte.
  StringSource in("caf\u00E9 \u00A3\u2510 \u20AC!\xFF\xC3\n");
  StringSink out;
  LineConsole console(out, true);
  LineKeyboard keys(in, console, true);
  std::string typed;
  for (uint8_t k = keys.ReadKey(); k != 13; k = keys.ReadKey()) typed += static_cast<char>(k);
  EXPECT_EQ(typed, "caf\x82 \x9C\xBF !");
}

}  // namespace
}  // namespace quorl
