// The line editor.
#include "parser/line_editor.hpp"

#include <algorithm>
#include <deque>
#include <string>
#include <string_view>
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

// The editor of one line; extras: the keys and "/" lines beyond the original.
class LineEditor {
 public:
  LineEditor(Game& g, bool extras)
      : g_(g),
        keyboard_(g.platform.keyboard),
        extras_(extras),
        recalled_(g.extras.history.size()) {}

  CommandLine Read() {
    g_.screen.BlockCursor();
    g_.screen.UseInputColours();
    while (!complete_) {
      while (!keyboard_.KeyWaiting()) {
      }
      uint8_t k = keyboard_.ReadKey();
      if (k == kKeyEscape && g_.FunctionKeysActive)
        ExtendedKey(keyboard_.ReadKey());
      else if (!(extras_ && ExtraKey(k)))
        PlainKey(k);
    }
    if (drop_rest_) keyboard_.DiscardRestOfLine();
    g_.screen.HideCursor();
    g_.screen.UseTextColours();
    return result_;
  }

 private:
  bool SlashLine() const { return extras_ && !typed_.empty() && typed_[0] == '/'; }

  // Takes back up to n of the characters echoed since the line was last replaced.
  void Erase(std::size_t n) {
    n = std::min(n, echoed_);
    std::string back;
    for (std::size_t i = 0; i < n; ++i) back += "\b \b";
    echoed_ -= n;
    if (!back.empty()) g_.out.Echo(back);
  }

  void Replace(const std::string& text) {
    Erase(echoed_);
    buffer_.clear();
    typed_ = Cut(text, kMaxLine);
    for (char c : typed_) Append(buffer_, c);
    std::string shown = typed_;
    if (g_.EchoUpperCase && !SlashLine()) shown = UpperCased(shown);
    g_.out.Echo(shown);
    echoed_ = shown.size();
  }

  // An ordinary character: echoed (in capitals unless the line keeps its case) and stored.
  void Type(char c) {
    bool as_typed = !g_.EchoUpperCase || SlashLine();
    char shown = as_typed ? c : ToUpper(c);
    g_.out.Echo(std::string_view(&shown, 1));
    ++echoed_;
    Append(buffer_, c);
    if (typed_.size() < kMaxLine) typed_ += c;
  }

  // A key that stands for a whole command: the line is that command, and what was typed
  // ahead on the input line is dropped.
  void WholeCommand(const char* text) {
    buffer_ = typed_ = text;
    g_.out.Echo(std::string(text) + "\r\n");
    complete_ = drop_rest_ = true;
  }

  // A function or cursor key at the main prompt: what was typed goes; a shortcut's text takes
  // its place, and completes the line unless it ends in a blank.
  void ExtendedKey(int scan) {
    buffer_.clear();
    typed_.clear();
    echoed_ = 0;
    const char* text = ShortcutText(scan);
    if (!text) return;
    if (!Contains(text, " ")) {
      WholeCommand(text);
      return;
    }
    buffer_ = typed_ = text;
    g_.out.Echo(buffer_);
    echoed_ = buffer_.size();
  }

  // The keys beyond the original; false when k is none of them.
  bool ExtraKey(uint8_t k) {
    const std::deque<std::string>& history = g_.extras.history;
    switch (k) {
      case kCtrlP:
        if (recalled_ > 0) Replace(history[--recalled_]);
        return true;
      case kCtrlN:
        if (recalled_ < history.size())
          Replace(++recalled_ < history.size() ? history[recalled_] : std::string());
        return true;
      case kCtrlU:
        Replace("");
        return true;
      case kCtrlW:
        EraseWord();
        return true;
      case kCtrlD:
        if (!buffer_.empty()) return false;
        result_.quit_key = true;
        g_.out.Echo("\r\n");
        complete_ = drop_rest_ = true;
        return true;
      case '?':
      case '-':
      case '+':
        // In a "/" line these are only characters.
        if (!SlashLine()) return false;
        Type(static_cast<char>(k));
        return true;
      default:
        return false;
    }
  }

  // The blanks before the cursor, then the word before them.
  void EraseWord() {
    std::size_t keep = typed_.find_last_not_of(' ');
    keep = keep == std::string::npos ? 0 : typed_.find_last_of(' ', keep);
    keep = keep == std::string::npos ? 0 : keep + 1;
    Erase(typed_.size() - keep + (echoed_ > typed_.size() ? echoed_ - typed_.size() : 0));
    typed_.resize(keep);
    buffer_.resize(keep);
  }

  void PlainKey(uint8_t k) {
    switch (k) {
      case '?':
        // The rest of the line goes first, so that the help screen's pause waits for a
        // line of its own.
        keyboard_.DiscardRestOfLine();
        ExplainKeys(g_);
        buffer_ = typed_ = "LOOK";
        complete_ = true;
        break;
      case '-':
        if (buffer_.empty())
          WholeCommand("UP");
        else
          Type('-');
        break;
      case '+':
        WholeCommand("DOWN");
        break;
      case kKeyBackspace:
        if (!buffer_.empty()) {
          buffer_.pop_back();
          if (typed_.size() > buffer_.size()) typed_.pop_back();
          g_.out.Echo("\b \b");
          if (echoed_ > 0) --echoed_;
        }
        break;
      case kKeyReturn:
        // The echo of Return is a blank and a line end: the byte itself would leave a stray
        // carriage return on the printer.
        g_.out.Echo(" \r\n");
        complete_ = true;
        if (extras_) Remember();
        break;
      default:
        Type(static_cast<char>(k));
    }
  }

  // The line joins the history, unless it repeats the last line there.
  void Remember() {
    if (typed_.empty()) return;
    std::deque<std::string>& lines = g_.extras.history;
    if (lines.empty() || lines.back() != typed_) lines.push_back(typed_);
    while (lines.size() > Extras::kHistoryLines) lines.pop_front();
  }

  Game& g_;
  Keyboard& keyboard_;
  const bool extras_;
  CommandLine result_;
  std::string& buffer_ = result_.line;
  std::string& typed_ = result_.as_typed;
  std::size_t echoed_ = 0;  // characters echoed since the line was last replaced
  std::size_t recalled_;    // the history line shown, or the history's size for none
  bool complete_ = false;
  bool drop_rest_ = false;  // the line was completed by a key that needs nothing after it
};

CommandLine ReadLineWith(Game& g, bool extras) {
  return LineEditor(g, extras).Read();
}

}  // namespace

std::string ReadInputLine(Game& g) {
  return ReadLineWith(g, false).line;
}

CommandLine ReadCommandLine(Game& g) {
  return ReadLineWith(g, g.extras.on);
}

namespace {

// The key help's two boxes, drawn with code page 437's single-line box characters.
constexpr std::string_view kRule = "\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4";
constexpr char kTopLeft = '\xDA', kTopTee = '\xC2', kTopRight = '\xBF', kLeftTee = '\xC3',
               kCross = '\xC5', kRightTee = '\xB4', kBottomLeft = '\xC0', kBottomTee = '\xC1',
               kBottomRight = '\xD9';

// A rule across a row of cells cells, with its corners or tees.
std::string BoxLine(char left, char mid, char right, int cells) {
  std::string s(1, left);
  for (int i = 0; i < cells; ++i) {
    s += kRule;
    s += i + 1 < cells ? mid : right;
  }
  return s;
}

std::string BoxCells(std::initializer_list<const char*> texts) {
  std::string s = "\xB3";
  for (const char* t : texts) s += std::string(t) + "\xB3";
  return s;
}

// Below a row of upper cells comes a row of lower: the rule closes the longer row with a
// corner where the shorter one ends.
std::string StepLine(int upper, int lower) {
  std::string s(1, kLeftTee);
  for (int i = 1; i <= upper; ++i) {
    s += kRule;
    if (i < upper)
      s += i <= lower ? kCross : kBottomTee;
    else
      s += upper == lower ? kRightTee : kBottomRight;
  }
  return s;
}

std::vector<std::string> FunctionKeyBox() {
  return {
      BoxLine(kTopLeft, kTopTee, kTopRight, 2), BoxCells({"    F1   ", "   F2    "}),
      BoxCells({"   GET   ", "  DROP   "}),     BoxLine(kLeftTee, kCross, kRightTee, 2),
      BoxCells({"    F3   ", "   F4    "}),     BoxCells({" EXAMINE ", "  READ   "}),
      BoxLine(kLeftTee, kCross, kRightTee, 2),  BoxCells({"   F5    ", "   F6    "}),
      BoxCells({"  OPEN   ", "  CLOSE  "}),     BoxLine(kLeftTee, kCross, kRightTee, 2),
      BoxCells({"   F7    ", "   F8    "}),     BoxCells({"INVENTORY", "  LOOK   "}),
      BoxLine(kLeftTee, kCross, kRightTee, 2),  BoxCells({"   F9    ", "   F10   "}),
      BoxCells({"  SCORE  ", "  HELP   "}),     BoxLine(kBottomLeft, kBottomTee, kBottomRight, 2),
  };
}

std::vector<std::string> CursorKeyBox() {
  return {
      BoxLine(kTopLeft, kTopTee, kTopRight, 4),
      BoxCells({"  Home   ", "    ^    ", "  Pg Up  ", "    -    "}),
      BoxCells({"NORTHWEST", "  NORTH  ", "NORTHEAST", "   UP    "}),
      BoxLine(kLeftTee, kCross, kRightTee, 4),
      BoxCells({"   <--   ", "         ", "   -->   ", "    +    "}),
      BoxCells({"   WEST  ", "         ", "   EAST  ", "  DOWN   "}),
      StepLine(4, 3),
      BoxCells({"   End   ", "    v    ", "  Pg Dn  "}),
      BoxCells({"SOUTHWEST", "  SOUTH  ", "SOUTHEAST"}),
      StepLine(3, 2),
      BoxCells({"   Ins   ", "   Del   "}),
      BoxCells({"  ENTER  ", "  EXIT   "}),
      BoxLine(kBottomLeft, kBottomTee, kBottomRight, 2),
  };
}

}  // namespace

void ExplainKeys(Game& g) {
  g.screen.HideCursor();
  GameOutput& out = g.out;
  out.WriteLine("EXPLAIN KEYS");
  out.BlankLine();
  out.BlankLine();
  out.WriteLine("You may use a single key to enter many of the most common commands:");
  out.BlankLine();
  g.screen.Mark(OutputMark::PictureBegins);
  out.WriteLine("        FUNCTION KEYS                        CURSOR KEYS");
  std::vector<std::string> left = FunctionKeyBox();
  std::vector<std::string> right = CursorKeyBox();
  for (std::size_t i = 0; i < left.size(); ++i) {
    std::string row = "    " + left[i];
    if (i < right.size()) row += "     " + right[i];
    out.WriteLine(row);
  }
  g.screen.Mark(OutputMark::PictureEnds);
  out.BlankLine();
  WaitForReturn(g);
  g.state.PreviousRoom = 0;
  g.screen.BlockCursor();
}

}  // namespace quorl
