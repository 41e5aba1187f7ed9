// The line editor.
#include "parser/line_editor.hpp"

#include <algorithm>
#include <deque>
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

namespace {

// The editor itself; extras: the keys and "/" lines beyond the original.
CommandLine ReadLineWith(Game& g, bool extras) {
  Keyboard& keyboard = g.platform.keyboard;
  CommandLine result;
  std::string& buffer = result.line;
  std::string& typed = result.as_typed;
  // Characters echoed for this line since it was last replaced, so that they can be taken back.
  std::size_t echoed = 0;
  const std::deque<std::string>& history = g.extras.history;
  std::size_t recalled = history.size();
  auto slash_line = [&] { return extras && !typed.empty() && typed[0] == '/'; };
  auto erase = [&](std::size_t n) {
    n = std::min(n, echoed);
    std::string back;
    for (std::size_t i = 0; i < n; ++i) back += "\b \b";
    echoed -= n;
    if (!back.empty()) g.out.Echo(back);
  };
  auto replace = [&](const std::string& text) {
    erase(echoed);
    buffer.clear();
    typed = Cut(text, kMaxLine);
    for (char c : typed) Append(buffer, c);
    std::string shown = typed;
    if (g.EchoUpperCase && !slash_line()) shown = UpperCased(shown);
    g.out.Echo(shown);
    echoed = shown.size();
  };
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
      typed.clear();
      echoed = 0;
      if (const char* text = ShortcutText(scan)) {
        buffer = typed = text;
        g.out.Echo(buffer);
        echoed = buffer.size();
        if (!Contains(buffer, " ")) {
          g.out.Echo("\r\n");
          complete = drop_rest = true;
        }
      }
      continue;
    }
    if (extras && (k == kCtrlP || k == kCtrlN)) {
      if (k == kCtrlP && recalled > 0) replace(history[--recalled]);
      if (k == kCtrlN && recalled < history.size())
        replace(++recalled < history.size() ? history[recalled] : std::string());
      continue;
    }
    if (extras && k == kCtrlU) {
      replace("");
      continue;
    }
    if (extras && k == kCtrlW) {
      // The blanks before the cursor, then the word before them.
      std::size_t keep = typed.find_last_not_of(' ');
      keep = keep == std::string::npos ? 0 : typed.find_last_of(' ', keep);
      keep = keep == std::string::npos ? 0 : keep + 1;
      erase(typed.size() - keep + (echoed > typed.size() ? echoed - typed.size() : 0));
      typed.resize(keep);
      buffer.resize(keep);
      continue;
    }
    if (extras && k == kCtrlD && buffer.empty()) {
      result.quit_key = true;
      g.out.Echo("\r\n");
      complete = drop_rest = true;
      continue;
    }
    if (slash_line() && (k == '?' || k == '-' || k == '+')) {
      g.out.Echo(std::string(1, static_cast<char>(k)));
      ++echoed;
      Append(buffer, static_cast<char>(k));
      if (typed.size() < kMaxLine) typed += static_cast<char>(k);
      continue;
    }
    switch (k) {
      case '?':
        // The rest of the line goes first, so that the help screen's pause waits for a
        // line of its own.
        keyboard.DiscardRestOfLine();
        ExplainKeys(g);
        buffer = typed = "LOOK";
        complete = true;
        break;
      case '-':
        if (buffer.empty()) {
          buffer = typed = "UP";
          g.out.Echo("UP\r\n");
          complete = drop_rest = true;
        } else {
          g.out.Echo("-");
          ++echoed;
          Append(buffer, '-');
          if (typed.size() < kMaxLine) typed += '-';
        }
        break;
      case '+':
        buffer = typed = "DOWN";
        g.out.Echo("DOWN\r\n");
        complete = drop_rest = true;
        break;
      case kKeyBackspace:
        if (!buffer.empty()) {
          buffer.pop_back();
          if (typed.size() > buffer.size()) typed.pop_back();
          g.out.Echo("\b \b");
          if (echoed > 0) --echoed;
        }
        break;
      default: {
        char c = static_cast<char>(k);
        if (k == kKeyReturn) {
          // The echo of Return is a blank and a line end: the byte itself would leave a stray
          // carriage return on the printer.
          g.out.Echo(" \r\n");
          complete = true;
          if (extras && !typed.empty()) {
            std::deque<std::string>& lines = g.extras.history;
            if (lines.empty() || lines.back() != typed) lines.push_back(typed);
            while (lines.size() > Extras::kHistoryLines) lines.pop_front();
          }
        } else {
          bool as_typed = !g.EchoUpperCase || slash_line();
          g.out.Echo(std::string(1, as_typed ? c : ToUpper(c)));
          ++echoed;
          Append(buffer, c);
          if (typed.size() < kMaxLine) typed += c;
        }
      }
    }
  }
  if (drop_rest) keyboard.DiscardRestOfLine();
  g.screen.HideCursor();
  g.screen.UseTextColours();
  return result;
}

}  // namespace

std::string ReadInputLine(Game& g) {
  return ReadLineWith(g, false).line;
}

CommandLine ReadCommandLine(Game& g) {
  return ReadLineWith(g, g.extras.on);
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
