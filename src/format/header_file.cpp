// Reading and writing the header file.
#include "format/header_file.hpp"

#include <optional>

#include "format/game_file_error.hpp"
#include "text/text.hpp"

namespace quorl {

namespace {

// Converts the header file to game data and back. ReadHeaderFile draws each line through one
// HeaderReader, which counts lines so that errors can name the place; HeaderFileLines emits the
// same sequence. No line carries a label, so its position alone gives it meaning, and a step added
// to one function needs its twin at the same place in the other. The counts among the leading
// numbers decide how many references follow, so they are checked before the loops use them. A
// failure throws midway and leaves the game data partly filled.
class HeaderReader {
 public:
  HeaderReader(TextInput& in, const std::string& file) : in_(in), file_(file) {}

  std::string Text(std::string_view what, std::size_t width = kLineWidth) {
    if (in_.AtEnd())
      throw GameFileError(file_, "the file ends after line " + std::to_string(line_) + ", where " +
                                     std::string(what) + " should follow");
    ++line_;
    return in_.ReadLine(width);
  }

  int16_t Number(std::string_view what) {
    std::string line = Text(what);
    // A sign may follow leading blanks, and the rest of the line is ignored.
    std::optional<int32_t> value =
        ReadDecimal(line, {.skipped = " \t", .plus_sign = true, .rest_ignored = true});
    if (!value)
      throw GameFileError(file_, "line " + std::to_string(line_) + " should hold " +
                                     std::string(what) + " as a number, but reads \"" +
                                     QuotedBytes(line) + "\"");
    // The 32-bit value is tested before it is narrowed: 40000 is refused here, where the cast
    // alone would turn it into -25536.
    if (*value < -32768 || *value > 32767)
      throw GameFileError(file_, "line " + std::to_string(line_) + ": " + std::string(what) + " " +
                                     std::to_string(*value) + " does not fit in 16 bits");
    return static_cast<int16_t>(*value);
  }

  // Adds no line number; a caller that wants one puts line() into the text, as the key range check
  // does.
  void Fail(const std::string& problem) const { throw GameFileError(file_, problem); }
  int line() const { return line_; }

 private:
  TextInput& in_;
  const std::string& file_;
  int line_ = 0;
};

void ReadRef(HeaderReader& r, DescrRef& ref, const std::string& what) {
  ref.first = r.Number("the first line of " + what);
  ref.count = r.Number("the line count of " + what);
}

std::string Describe(std::string_view kind, int n) {
  return std::string(kind) + " " + std::to_string(n);
}

}  // namespace

void ReadHeaderFile(TextInput& in, const std::string& file, GameData& w) {
  HeaderReader r(in, file);
  // These must come first: LastRoom, LastNoun, LastCreature and CmdCount steer the checks and
  // loops below.
  for (const HeaderNumber& h : kHeaderNumbers) w.*h.member = r.Number(h.name);
  // Number ranges adjoin, so a room 200 would already be a noun number. Only the upper end is
  // tested: a last number below the first of its kind means there are none, and its loop does not
  // run.
  if (w.LastRoom > kMaxRoom)
    r.Fail("the last room number " + std::to_string(w.LastRoom) + " is above 199");
  if (w.LastNoun > kMaxNoun)
    r.Fail("the last noun number " + std::to_string(w.LastNoun) + " is above 299");
  if (w.LastCreature > kMaxCreature)
    r.Fail("the last creature number " + std::to_string(w.LastCreature) + " is above 399");
  if (w.CmdCount < 0) r.Fail("the command count " + std::to_string(w.CmdCount) + " is negative");
  if (!w.IsRoom(w.StartRoom))
    r.Fail("the start room " + std::to_string(w.StartRoom) + " is not one of the rooms 2 to " +
           std::to_string(w.LastRoom));
  ReadRef(r, w.refs.At(TextKind::Intro, 0), "the introduction");
  // Questions and answers alternate and are stored from index 1.
  for (int q = 1; q <= kQuestionCount; ++q) {
    w.Questions[q] = r.Text("question " + std::to_string(q));
    w.Answers[q] = r.Text("answer " + std::to_string(q));
  }
  w.CommandSwitch = r.Text("the custom command switch", kWordWidth);
  // Any other text leaves custom commands off, and the next line is then the first synonym line
  // instead of a key range.
  w.HasCustomCommands = w.CommandSwitch == kCustomCommandsOn;
  if (w.HasCustomCommands) {
    for (int k = 0; k < kCmdKeyCount; ++k) {
      w.CmdFirst[k] = r.Number("the first command of key " + std::to_string(k));
      // A negative last command marks a key without commands and skips the range check. The last
      // may equal the count: with CmdCount 10, the range 3 to 10 passes and 3 to 11 is refused.
      w.CmdLast[k] = r.Number("the last command of key " + std::to_string(k));
      // A key's range must lie within the commands the file holds.
      if (w.CmdLast[k] >= 0 && (w.CmdLast[k] > w.CmdCount || w.CmdFirst[k] > w.CmdCount))
        r.Fail("line " + std::to_string(r.line()) + ": the commands of key " + std::to_string(k) +
               " (" + std::to_string(w.CmdFirst[k]) + " to " + std::to_string(w.CmdLast[k]) +
               ") go past the command count " + std::to_string(w.CmdCount));
    }
  } else {
    // 0 to -1 is the empty range, the same form a key without commands has in the file.
    w.CmdFirst.fill(0);
    w.CmdLast.fill(-1);
  }
  for (int v = 0; v < kVerbSlots; ++v)
    w.VerbSynonyms[v] = r.Text("the synonym line of verb " + std::to_string(v));
  for (int m = 1; m <= kMessageCount; ++m)
    ReadRef(r, w.refs.At(TextKind::Message, m), Describe("message", m));
  // All texts of one room come before the next room: with LastRoom 3, the kinds of room 2, then
  // those of room 3.
  for (int n = kFirstRoom; n <= w.LastRoom; ++n)
    for (TextKind kind : kRoomTextKinds) ReadRef(r, w.refs.At(kind, n), Describe("room", n));
  for (int n = kFirstNoun; n <= w.LastNoun; ++n)
    for (TextKind kind : kNounTextKinds) ReadRef(r, w.refs.At(kind, n), Describe("noun", n));
  for (int n = kFirstCreature; n <= w.LastCreature; ++n)
    for (TextKind kind : kCreatureTextKinds)
      ReadRef(r, w.refs.At(kind, n), Describe("creature", n));
}

std::vector<std::string> HeaderFileLines(const GameData& w) {
  std::vector<std::string> lines;
  auto number = [&](int v) { lines.push_back(std::to_string(v)); };
  auto ref = [&](const DescrRef& d) {
    number(d.first);
    number(d.count);
  };
  for (const HeaderNumber& h : kHeaderNumbers) number(w.*h.member);
  ref(w.refs.At(TextKind::Intro, 0));
  for (int q = 1; q <= kQuestionCount; ++q) {
    lines.push_back(w.Questions[q]);
    lines.push_back(w.Answers[q]);
  }
  lines.push_back(w.CommandSwitch);
  // Tests the switch text just written, as the reader will, so the key ranges follow exactly when
  // that line announces them, whatever HasCustomCommands holds.
  if (w.CommandSwitch == kCustomCommandsOn) {
    for (int k = 0; k < kCmdKeyCount; ++k) {
      number(w.CmdFirst[k]);
      number(w.CmdLast[k]);
    }
  }
  for (int v = 0; v < kVerbSlots; ++v) lines.push_back(w.VerbSynonyms[v]);
  for (int m = 1; m <= kMessageCount; ++m) ref(w.refs.At(TextKind::Message, m));
  for (int n = kFirstRoom; n <= w.LastRoom; ++n)
    for (TextKind kind : kRoomTextKinds) ref(w.refs.At(kind, n));
  for (int n = kFirstNoun; n <= w.LastNoun; ++n)
    for (TextKind kind : kNounTextKinds) ref(w.refs.At(kind, n));
  for (int n = kFirstCreature; n <= w.LastCreature; ++n)
    for (TextKind kind : kCreatureTextKinds) ref(w.refs.At(kind, n));
  return lines;
}

}  // namespace quorl
