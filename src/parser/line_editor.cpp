// The line editor.
#include "parser/line_editor.hpp"

#include <vector>

#include "text/text.hpp"

namespace quorl {

namespace {

struct Shortcut {
  int scan_code;
  const char* text;
};

constexpr Shortcut kShortcuts[] = {
    {59, "GET "},      {60, "DROP "},     {61, "EXAMINE "},  {62, "READ "}, {63, "OPEN "},
    {64, "CLOSE "},    {65, "INVENTORY"}, {66, "LOOK"},      {67, "SCORE"}, {68, "HELP"},
    {71, "NORTHWEST"}, {72, "NORTH"},     {73, "NORTHEAST"}, {75, "WEST"},  {77, "EAST"},
    {79, "SOUTHWEST"}, {80, "SOUTH"},     {81, "SOUTHEAST"}, {82, "ENTER"}, {83, "EXIT"},
};

constexpr std::size_t kMaxLine = 80;

void Append(std::string& buffer, char c) {
  if (buffer.size() < kMaxLine) buffer += ToUpper(c);
}

}  // namespace

const char* ShortcutText(int scan_code) {
  for (const Shortcut& s : kShortcuts)
    if (s.scan_code == scan_code) return s.text;
  return nullptr;
}

std::string ReadInputLine(Game& g) {
  Keyboard& keyboard = g.platform.keyboard;
  std::string buffer;
  g.screen.BlockCursor();
  g.screen.UseInputColours();
  bool complete = false;
  // A line completed by a key that needs nothing after it drops what was typed ahead.
  bool drop_rest = false;
  while (!complete) {
    while (!keyboard.KeyWaiting()) {
    }
    uint8_t k = keyboard.ReadKey();
    if (k == kKeyEscape && g.FunctionKeysActive) {
      int scan = keyboard.ReadKey();
      buffer.clear();
      if (const char* text = ShortcutText(scan)) {
        buffer = text;
        g.out.Echo(buffer);
        if (!Contains(buffer, " ")) {
          g.out.Echo("\r\n");
          complete = drop_rest = true;
        }
      }
      continue;
    }
    switch (k) {
      case '?':
        // The rest of the line goes first, so that the help screen's pause waits for a
        // line of its own.
        keyboard.DiscardRestOfLine();
        ExplainKeys(g);
        buffer = "LOOK";
        complete = true;
        break;
      case '-':
        if (buffer.empty()) {
          buffer = "UP";
          g.out.Echo("UP\r\n");
          complete = drop_rest = true;
        } else {
          g.out.Echo("-");
          Append(buffer, '-');
        }
        break;
      case '+':
        buffer = "DOWN";
        g.out.Echo("DOWN\r\n");
        complete = drop_rest = true;
        break;
      case kKeyBackspace:
        if (!buffer.empty()) {
          buffer.pop_back();
          g.out.Echo("\b \b");
        }
        break;
      default: {
        char c = static_cast<char>(k);
        if (k == kKeyReturn) {
          // The echo of Return is a blank and a line end: the byte itself would leave a stray
          // carriage return on the printer.
          g.out.Echo(" \r\n");
          complete = true;
        } else {
          g.out.Echo(std::string(1, g.EchoUpperCase ? ToUpper(c) : c));
          Append(buffer, c);
        }
      }
    }
  }
  if (drop_rest) keyboard.DiscardRestOfLine();
  g.screen.HideCursor();
  g.screen.UseTextColours();
  return buffer;
}

void ExplainKeys(Game& g) {
  g.screen.HideCursor();
  GameOutput& out = g.out;
  out.WriteLine("EXPLAIN KEYS");
  out.BlankLine();
  out.BlankLine();
  out.WriteLine("You may use a single key to enter many of the most common commands:");
  out.BlankLine();
  out.WriteLine("        FUNCTION KEYS                        CURSOR KEYS");
  // The two boxes of code page 437 single-line box characters, side by side.
  const std::string h(9, '\xC4');
  auto line = [&](char left, char mid, char right, int cells) {
    std::string s(1, left);
    for (int i = 0; i < cells; ++i) s += h + (i + 1 < cells ? mid : right);
    return s;
  };
  auto cells = [](std::initializer_list<const char*> texts) {
    std::string s = "\xB3";
    for (const char* t : texts) s += std::string(t) + "\xB3";
    return s;
  };
  const char kTopLeft = '\xDA', kTopTee = '\xC2', kTopRight = '\xBF', kLeftTee = '\xC3',
             kCross = '\xC5', kRightTee = '\xB4', kBottomLeft = '\xC0', kBottomTee = '\xC1',
             kBottomRight = '\xD9';
  std::vector<std::string> left = {
      line(kTopLeft, kTopTee, kTopRight, 2), cells({"    F1   ", "   F2    "}),
      cells({"   GET   ", "  DROP   "}),     line(kLeftTee, kCross, kRightTee, 2),
      cells({"    F3   ", "   F4    "}),     cells({" EXAMINE ", "  READ   "}),
      line(kLeftTee, kCross, kRightTee, 2),  cells({"   F5    ", "   F6    "}),
      cells({"  OPEN   ", "  CLOSE  "}),     line(kLeftTee, kCross, kRightTee, 2),
      cells({"   F7    ", "   F8    "}),     cells({"INVENTORY", "  LOOK   "}),
      line(kLeftTee, kCross, kRightTee, 2),  cells({"   F9    ", "   F10   "}),
      cells({"  SCORE  ", "  HELP   "}),     line(kBottomLeft, kBottomTee, kBottomRight, 2),
  };
  // Below a row of 4 cells comes a row of 3, and then one of 2: the separator closes the
  // longer row with a corner where the shorter one ends.
  auto step_line = [&](int upper, int lower) {
    std::string s(1, kLeftTee);
    for (int i = 1; i <= upper; ++i) {
      s += h;
      if (i < upper)
        s += i <= lower ? kCross : kBottomTee;
      else
        s += upper == lower ? kRightTee : kBottomRight;
    }
    return s;
  };
  std::vector<std::string> right = {
      line(kTopLeft, kTopTee, kTopRight, 4),
      cells({"  Home   ", "    ^    ", "  Pg Up  ", "    -    "}),
      cells({"NORTHWEST", "  NORTH  ", "NORTHEAST", "   UP    "}),
      line(kLeftTee, kCross, kRightTee, 4),
      cells({"   <--   ", "         ", "   -->   ", "    +    "}),
      cells({"   WEST  ", "         ", "   EAST  ", "  DOWN   "}),
      step_line(4, 3),
      cells({"   End   ", "    v    ", "  Pg Dn  "}),
      cells({"SOUTHWEST", "  SOUTH  ", "SOUTHEAST"}),
      step_line(3, 2),
      cells({"   Ins   ", "   Del   "}),
      cells({"  ENTER  ", "  EXIT   "}),
      line(kBottomLeft, kBottomTee, kBottomRight, 2),
  };
  for (std::size_t i = 0; i < left.size(); ++i) {
    std::string row = "    " + left[i];
    if (i < right.size()) row += "     " + right[i];
    out.WriteLine(row);
  }
  out.BlankLine();
  WaitForReturn(g);
  g.state.PreviousRoom = 0;
  g.screen.BlockCursor();
}

}  // namespace quorl
