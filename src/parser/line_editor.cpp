// The line editor.
#include "parser/line_editor.hpp"

#include <algorithm>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "parser/completion.hpp"
#include "platform/pc_keys.hpp"
#include "text/text.hpp"

namespace quorl {

namespace {

constexpr std::size_t kMaxLine = 80;

void Append(std::string& buffer, char c) {
  if (buffer.size() < kMaxLine) buffer += ToUpper(c);
}

// The editor of one line; extras: the keys and "/" lines beyond the original.
class LineEditor {
 public:
  LineEditor(Game& g, CommandHistory* history)
      : g_(g),
        keyboard_(g.platform.keyboard),
        history_(history),
        extras_(history != nullptr),
        recalled_(history ? history->size() : 0) {}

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
      after_tab_ = k == kTab;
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
    const PcKey* key = PcKeyByScanCode(scan);
    if (!key) return;
    const char* text = key->command;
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
    const CommandHistory& history = *history_;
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
      case kTab:
        // Elsewhere (a "/" line, any other question) Tab is a character as it always was.
        if (!g_.FunctionKeysActive || SlashLine()) return false;
        Complete();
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

  // The word before the cursor completed as far as the game's words at hand agree, with a
  // blank after a word that is complete; with nothing to add, a second Tab lists them.
  void Complete() {
    std::size_t start = buffer_.find_last_of(' ');
    start = start == std::string::npos ? 0 : start + 1;
    std::string prefix = buffer_.substr(start);
    std::vector<std::string> words = Completions(g_, prefix);
    if (words.empty()) return;
    std::string whole = words.size() == 1 ? words.front() + " " : CommonBeginning(words);
    std::string more = whole.substr(prefix.size());
    if (more.empty()) {
      if (after_tab_) ListChoices(words);
      return;
    }
    // In the case the player types the word in.
    std::string_view typed = std::string_view(typed_).substr(std::min(start, typed_.size()));
    bool lower =
        std::any_of(typed.begin(), typed.end(), [](char c) { return c >= 'a' && c <= 'z'; });
    for (char c : more) Type(lower ? ToLower(c) : c);
  }

  // The choices on lines of their own, then the prompt and the line again.
  void ListChoices(const std::vector<std::string>& words) {
    std::string text = "\r\n";
    std::string line;
    for (const std::string& w : words) {
      if (!line.empty() && line.size() + 2 + w.size() > 79) {
        text += line + "\r\n";
        line.clear();
      }
      line += (line.empty() ? "" : "  ") + (g_.EchoUpperCase ? w : LowerCased(w));
    }
    text += line + "\r\nWhat Now? ";
    g_.out.Echo(text);
    std::string shown = typed_;
    if (g_.EchoUpperCase) shown = UpperCased(shown);
    g_.out.Echo(shown);
    echoed_ = shown.size();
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
    CommandHistory& lines = *history_;
    if (lines.empty() || lines.back() != typed_) lines.push_back(typed_);
    while (lines.size() > kHistoryLines) lines.pop_front();
  }

  Game& g_;
  Keyboard& keyboard_;
  CommandHistory* const history_;
  const bool extras_;
  CommandLine result_;
  std::string& buffer_ = result_.line;
  std::string& typed_ = result_.as_typed;
  std::size_t echoed_ = 0;  // characters echoed since the line was last replaced
  std::size_t recalled_;    // the history line shown, or the history's size for none
  bool complete_ = false;
  bool drop_rest_ = false;  // the line was completed by a key that needs nothing after it
  bool after_tab_ = false;  // the key before this one was Tab
};

CommandLine ReadLineWith(Game& g, CommandHistory* history) {
  return LineEditor(g, history).Read();
}

}  // namespace

std::string ReadInputLine(Game& g) {
  return ReadLineWith(g, nullptr).line;
}

CommandLine ReadCommandLine(Game& g, CommandHistory& history) {
  return ReadLineWith(g, g.extras.on ? &history : nullptr);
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

std::string BoxCells(const std::vector<const char*>& texts) {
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

// A cell of the help: a key's label over its command.
struct HelpCell {
  const char* label;
  const char* command;
};

HelpCell CellOf(int scan_code) {
  const PcKey* key = PcKeyByScanCode(scan_code);
  return {key->help_label, key->help_command};
}

// The grey "-" and "+" are characters, not extended keys; the middle of the cursor keys is
// empty.
constexpr HelpCell kMinusCell = {"    -    ", "   UP    "};
constexpr HelpCell kPlusCell = {"    +    ", "  DOWN   "};
constexpr HelpCell kEmptyCell = {"         ", "         "};

// A box of rows of cells, each row two lines with a rule below it.
std::vector<std::string> KeyBox(const std::vector<std::vector<HelpCell>>& rows) {
  std::vector<std::string> lines = {
      BoxLine(kTopLeft, kTopTee, kTopRight, static_cast<int>(rows.front().size()))};
  for (std::size_t r = 0; r < rows.size(); ++r) {
    std::vector<const char*> labels, commands;
    for (const HelpCell& cell : rows[r]) {
      labels.push_back(cell.label);
      commands.push_back(cell.command);
    }
    lines.push_back(BoxCells(labels));
    lines.push_back(BoxCells(commands));
    int cells = static_cast<int>(rows[r].size());
    if (r + 1 == rows.size())
      lines.push_back(BoxLine(kBottomLeft, kBottomTee, kBottomRight, cells));
    else
      lines.push_back(StepLine(cells, static_cast<int>(rows[r + 1].size())));
  }
  return lines;
}

// F1 to F10, two to a row.
std::vector<std::string> FunctionKeyBox() {
  std::vector<std::vector<HelpCell>> rows;
  for (int scan = 59; scan <= 68; scan += 2) rows.push_back({CellOf(scan), CellOf(scan + 1)});
  return KeyBox(rows);
}

// The cursor keys as they lie on the keypad, with the grey "-" and "+" beside them.
std::vector<std::string> CursorKeyBox() {
  return KeyBox({
      {CellOf(71), CellOf(72), CellOf(73), kMinusCell},
      {CellOf(75), kEmptyCell, CellOf(77), kPlusCell},
      {CellOf(79), CellOf(80), CellOf(81)},
      {CellOf(82), CellOf(83)},
  });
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
