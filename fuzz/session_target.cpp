// The session target: a fixed game played with the input as the player's keys, in the line
// mode, without delays; or the game made for fuzzing with custom commands made of the
// input's tokens, so that the interpreter meets token lists no author wrote.
#include "format/cmd_tokens.hpp"
#include "fuzz/harness.hpp"
#include "fuzz/targets.hpp"

namespace quorl::fuzz {

namespace {

// An input plays at most this many lines.
constexpr int kMaxLines = 16;

class ByteReader {
 public:
  ByteReader(const uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }
  int16_t Word() {
    uint16_t low = Byte();
    return static_cast<int16_t>(low | static_cast<uint16_t>(Byte()) << 8);
  }
  std::string_view Rest() const {
    return {reinterpret_cast<const char*>(data_ + at_), size_ - std::min(at_, size_)};
  }

 private:
  const uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;
};

// A token code: mostly one of the table's, sometimes any number at all.
int16_t TokenWord(ByteReader& in) {
  uint8_t b = in.Byte();
  std::span<const TokenInfo> table = TokenTable();
  if (b < 0xF0) return static_cast<int16_t>(table[b % table.size()].code);
  return in.Word();
}

// A parameter: a small number (rooms, flags, counters, messages), a noun, a creature, or any
// number at all.
int16_t ParameterWord(ByteReader& in) {
  uint8_t b = in.Byte();
  if (b < 128) return b;
  if (b < 192) return static_cast<int16_t>(200 + (b - 128));
  if (b < 240) return static_cast<int16_t>(300 + (b - 192));
  return in.Word();
}

// Replaces the token lists of some of the game's commands with lists read from the input.
void ReplaceCommands(World& w, ByteReader& in) {
  if (w.commands.empty()) return;
  std::vector<CmdEntry> entries;
  for (std::size_t i = 0; i < w.commands.size(); ++i) entries.push_back(w.commands[i].Decode());
  int count = in.Byte() % 8 + 1;
  for (int c = 0; c < count; ++c) {
    CmdEntry& e = entries[in.Byte() % entries.size()];
    e.cmd_tokens.fill(0);
    int length = in.Byte() % (kTokenSlots + 1);
    for (int k = 0; k < length;) {
      int16_t code = TokenWord(in);
      e.cmd_tokens[static_cast<std::size_t>(k++)] = code;
      for (int p = TokenParamCount(code); p > 0 && k < length; --p)
        e.cmd_tokens[static_cast<std::size_t>(k++)] = ParameterWord(in);
    }
  }
  w.commands.clear();
  for (const CmdEntry& e : entries) w.commands.push_back(e);
}

}  // namespace

// The first byte chooses: 0 the demo, 1 the game made for fuzzing, 2 that game with custom
// commands from the input (read before the keys).
int SessionTarget(const uint8_t* data, std::size_t size) {
  ByteReader in(data, size);
  int mode = in.Byte() % 3;
  const LoadedGame& fixed = FixedGame(mode == 0 ? 0 : 1);
  MemoryGame m(fixed.files, "");
  ResetTo(m.g, fixed);
  if (mode == 2) ReplaceCommands(m.g.world, in);
  m.in.Reset(FirstLines(in.Rest(), kMaxLines));
  RunLikeTheProgram(m.g);
  return 0;
}

}  // namespace quorl::fuzz
