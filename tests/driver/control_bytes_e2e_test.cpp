// No byte of a game file or saved game reaches the terminal as a control sequence: the line
// mode shows control bytes as the PC's glyphs, and messages on standard error escape them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/fixture_game.hpp"
#include "support/run_program.hpp"
#include "support/temp_dir.hpp"

namespace quorl {
namespace {

using testing::RunQuorlPlain;
using testing::TempDir;

std::string ReadText(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The first code point that a terminal would take as a control (C0 but the line feed, DEL,
// C1), or of broken UTF-8, with its offset; empty when there is none.
std::string FirstControl(const std::string& text) {
  for (std::size_t i = 0; i < text.size();) {
    auto b = static_cast<unsigned char>(text[i]);
    uint32_t cp = b;
    std::size_t length = 1;
    if (b >= 0xF0) {
      cp = b & 0x07, length = 4;
    } else if (b >= 0xE0) {
      cp = b & 0x0F, length = 3;
    } else if (b >= 0xC0) {
      cp = b & 0x1F, length = 2;
    } else if (b >= 0x80) {
      return "a stray byte at " + std::to_string(i);
    }
    if (i + length > text.size()) return "a cut sequence at " + std::to_string(i);
    for (std::size_t k = 1; k < length; ++k) {
      auto c = static_cast<unsigned char>(text[i + k]);
      if ((c & 0xC0) != 0x80) return "broken UTF-8 at " + std::to_string(i);
      cp = cp << 6 | (c & 0x3F);
    }
    if ((cp < 0x20 && cp != '\n') || (cp >= 0x7F && cp < 0xA0))
      return "U+" + std::to_string(cp) + " at " + std::to_string(i);
    i += length;
  }
  return "";
}

class ControlBytes : public ::testing::Test {
 protected:
  void SetUp() override {
    game_ = testing::BuildFixture(dir_, ReadText(QUORL_FIXTURES "/control_bytes.toml"));
  }
  TempDir dir_;
  std::string game_;
};

TEST_F(ControlBytes, EveryTextOfTheGameShowsAsGlyphsInTheLineMode) {
  auto r = RunQuorlPlain(
      {game_}, "\ny\n\n\nlook\nexamine zap\nread zap\nexamine imp\nget zap\ni\nquiz\nno\n");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(FirstControl(r.out), "") << r.out;
  // The escape byte shows as its glyph, U+2190, and what follows it as plain text.
  EXPECT_NE(r.out.find("Described \u2190[2J"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("Question \u2190[H\u2190[2J?"), std::string::npos) << r.out;
  EXPECT_EQ(r.err, "");
}

TEST_F(ControlBytes, ASavedGamesTextsShowAsGlyphs) {
  auto saved = RunQuorlPlain({game_}, "\nn\nsave\nn\nS1\n");
  ASSERT_EQ(saved.status, 0);
  std::filesystem::path file = dir_.path() / "S1.$AV";
  std::string lines = ReadText(file);
  // The noun's position, the one text of a saved game, and a game name that is not this game's.
  std::size_t position = lines.rfind("none\r\n");
  ASSERT_NE(position, std::string::npos);
  lines.replace(position, 4, "\x1b[2J\x07here");
  std::ofstream(file, std::ios::binary) << lines;
  std::string other = "\x1b]0;X\x07\x9b.DAT" + lines.substr(lines.find("\r\n"));
  std::ofstream(dir_.path() / "S2.$AV", std::ios::binary) << other;

  auto r = RunQuorlPlain({game_}, "\nn\nrestore\nn\nS1\ndrop zap\nlook\nrestore\nn\nS2\n");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(FirstControl(r.out), "") << r.out;
  EXPECT_NE(r.out.find("\u2190[2J\u2022here"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("Saved from game \""), std::string::npos) << r.out;
  EXPECT_EQ(r.err, "");
}

TEST_F(ControlBytes, ALoadErrorEscapesThemOnStandardError) {
  std::filesystem::path header = dir_.path() / "CONTROL.DA1";
  std::string lines = ReadText(header);
  lines.replace(0, lines.find("\r\n"), "\x1b[2J\x07\x9b");
  std::ofstream(header, std::ios::binary) << lines;
  auto r = RunQuorlPlain({game_}, "");
  ASSERT_NE(r.err, "");
  EXPECT_EQ(r.err.back(), '\n');
  EXPECT_EQ(FirstControl(r.err), "") << r.err;
  EXPECT_EQ(r.err.find('\x1b'), std::string::npos) << r.err;
}

}  // namespace
}  // namespace quorl
