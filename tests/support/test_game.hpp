// A whole game in one test: a scripted keyboard, a captured screen, a printer that records
// what it is sent, and the files of a temporary directory.
#pragma once

#include <deque>
#include <memory>
#include <string>

#include "driver/session.hpp"
#include "platform/byte_streams.hpp"
#include "platform/line_console.hpp"
#include "platform/line_keyboard.hpp"
#include "platform/posix_files.hpp"
#include "platform/system_clock.hpp"
#include "support/temp_dir.hpp"

namespace quorl::testing {

// A printer that keeps what it prints. Each call answers with the next scripted status, or
// with the ready status when none is left.
class RecordingPrinter : public Printer {
 public:
  uint8_t PrintChar(int, uint8_t c) override {
    uint8_t s = Next();
    if (s & kPrinterSelected) printed += static_cast<char>(c);
    return s;
  }
  uint8_t Status(int) override { return Next(); }

  std::string printed;
  std::deque<uint8_t> statuses;

 private:
  uint8_t Next() {
    if (statuses.empty()) return kPrinterReadyStatus;
    uint8_t s = statuses.front();
    statuses.pop_front();
    return s;
  }
};

// The files of a directory, on a disk whose free space a test may set: each query answers
// with the next figure, the last one for ever after.
class TestFiles : public PosixFiles {
 public:
  FreeSpace Free() override {
    if (free_spaces.empty()) return PosixFiles::Free();
    FreeSpace f = free_spaces.front();
    if (free_spaces.size() > 1) free_spaces.pop_front();
    return f;
  }
  std::deque<FreeSpace> free_spaces;
};

// Random numbers whose draws a test chooses: each draw is the next chosen number, which must lie
// below the bound asked for (a test fails otherwise); once none is left, the seeded sequence.
class ChosenRandom : public Random {
 public:
  using Random::Random;
  uint32_t Below(uint32_t bound) override;
  std::deque<uint32_t> draws;
};

class TestGame {
 public:
  // input: the keyboard's lines; echo as on a pipe (the line mode shows typed keys).
  explicit TestGame(const std::string& input = "", bool monochrome = false);

  // Builds a game from its source in the test's directory and loads it.
  void Load(const std::string& toml);
  // What the screen has shown so far.
  std::string Screen();

  TempDir dir;
  StringSource in;
  StringSink out;
  LineConsole console;
  LineKeyboard keyboard;
  RecordingPrinter printer;
  TestFiles files;
  SystemClock clock{true};
  SilentSound sound;
  ChosenRandom random{1};
  Session g;
};

}  // namespace quorl::testing
