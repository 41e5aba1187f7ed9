// The tools' command lines: -h and -V, a wrong call, and errors in the form FILE:LINE: what is
// wrong, also where a library found them.
#include <gtest/gtest.h>

#include "support/run_program.hpp"
#include "support/temp_dir.hpp"

namespace quorl {
namespace {

using testing::RunProgram;
using testing::TempDir;

// Runs the build and dump tools as separate programs and checks their exit status and output
// streams. Help and version text goes to standard output with status 0, an unknown option gives
// status 2 and a hint on standard error, and a failed job gives status 1 with a single line there
// that starts with the tool's name.
TEST(ToolCommandLine, HelpAndVersionGoToStandardOutput) {
  struct Case {
    std::string program;
    std::string name;
  };
  for (const Case& c :
       {Case{QUORL_BUILD_BINARY, "quorl-build"}, Case{QUORL_DUMP_BINARY, "quorl-dump"}}) {
    for (const char* option : {"-h", "--help"}) {
      auto r = RunProgram(c.program, {option}, "");
      EXPECT_EQ(r.status, 0) << c.name << option;
      // With a start of 0, rfind can match only at the beginning, so this is a test for a prefix.
      EXPECT_EQ(r.out.rfind("Usage: " + c.name, 0), 0u) << r.out;
      EXPECT_NE(r.out.find("-V, --version"), std::string::npos) << r.out;
      EXPECT_EQ(r.err, "") << c.name << option;
    }
    for (const char* option : {"-V", "--version"}) {
      auto r = RunProgram(c.program, {option}, "");
      EXPECT_EQ(r.status, 0) << c.name << option;
      EXPECT_EQ(r.out.rfind(c.name + " ", 0), 0u) << r.out;
    }
    auto wrong = RunProgram(c.program, {"--frobnicate"}, "");
    EXPECT_EQ(wrong.status, 2) << c.name;
    EXPECT_EQ(wrong.out, "");
    EXPECT_NE(wrong.err.find("Try '" + c.name + " --help'"), std::string::npos) << wrong.err;
  }
}

TEST(ToolCommandLine, ErrorsNameTheFileAndTheLine) {
  TempDir dir;
  dir.Write("bad.toml", "[game]\nname = \"X\"\nstart_room = 2\n[rooms.2\n");
  dir.Write("good.toml",
            "[game]\nname = \"G\"\nstart_room = 2\n[rooms.2]\nname = \"Cell\"\nroom_descr = \"A "
            "cell.\"\n");
  dir.Write("a-file", "");
  struct Case {
    std::string program;
    std::vector<std::string> args;
    std::string err_start;  // what standard error starts with
  };
  const std::string d = dir.str() + "/";
  for (const Case& c : std::vector<Case>{
           // A source TOML cannot read: the builder's own words, at the line.
           {QUORL_BUILD_BINARY,
            {d + "bad.toml", d + "out"},
            d + "bad.toml:4: error: the [table] header here is not closed with ]"},
           // The file system's: the output directory is a file.
           {QUORL_BUILD_BINARY,
            {d + "good.toml", d + "a-file"},
            "quorl-build: " + d + "a-file: cannot make the directory: Not a directory\n"},
           {QUORL_BUILD_BINARY,
            {d + "good.toml", d + "a-file/sub"},
            "quorl-build: " + d + "a-file/sub: cannot make the directory: Not a directory\n"},
           {QUORL_BUILD_BINARY, {d + "none.toml", d + "out"}, "quorl-build: " + d + "none.toml: "},
           {QUORL_DUMP_BINARY, {d + "NOGAME"}, "quorl-dump: NOGAME.DA1: "},
       }) {
    auto r = RunProgram(c.program, c.args, "");
    EXPECT_EQ(r.status, 1) << ::testing::PrintToString(c.args);
    EXPECT_EQ(r.err.substr(0, c.err_start.size()), c.err_start) << r.err;
    // One message (a source's findings end with their count).
    std::string message = r.err.substr(0, r.err.find("quorl-build: 1 error\n"));
    EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << r.err;
    EXPECT_EQ(r.err.find("filesystem error"), std::string::npos) << r.err;
  }
}

}  // namespace
}  // namespace quorl
