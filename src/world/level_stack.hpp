// One side's undo levels, oldest first, packed end to end in one block of bytes: most levels
// are a few values and a text, and thousands of them would otherwise cost a heap block and a
// list entry each. What a level holds beside its bytes (the records it changed) stays apart,
// in the same order.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quorl {

// Numbers as little-endian groups of seven bits, the high bit set on all but the last. At most
// ten bytes are written; returns where the next byte goes.
inline char* PutVarint(char* out, uint64_t n) {
  for (; n >= 0x80; n >>= 7) *out++ = static_cast<char>((n & 0x7f) | 0x80);
  *out++ = static_cast<char>(n);
  return out;
}

inline uint64_t TakeVarint(std::string_view from, std::size_t& at) {
  uint64_t n = 0;
  for (int shift = 0; at < from.size() && shift < 64; shift += 7) {
    auto byte = static_cast<uint8_t>(from[at++]);
    n |= uint64_t{byte & 0x7fu} << shift;
    if (byte < 0x80) break;
  }
  return n;
}

// Extra is what some levels hold apart; it tells its memory in a member `bytes`.
template <class Extra>
class LevelStack {
 public:
  std::size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }
  // The levels' memory: their bytes, and what they hold apart.
  std::size_t Bytes() const { return bytes_.size() - front_ + extra_bytes_; }

  void Push(std::string_view level, std::unique_ptr<Extra> extra) {
    // The level's length, with whether it holds an extra, before it and after it (backwards),
    // so that the oldest can be dropped and the newest taken off.
    uint64_t frame = uint64_t{level.size()} << 1 | (extra ? 1 : 0);
    char groups[10];
    auto count = static_cast<std::size_t>(PutVarint(groups, frame) - groups);
    std::size_t at = bytes_.size();
    bytes_.resize(at + 2 * count + level.size());
    char* out = bytes_.data() + at;
    std::memcpy(out, groups, count);
    if (!level.empty()) std::memcpy(out + count, level.data(), level.size());
    for (std::size_t i = 0; i < count; ++i) out[count + level.size() + i] = groups[count - 1 - i];
    if (extra) {
      extra_bytes_ += extra->bytes + sizeof(void*);
      extras_.push_back(std::move(extra));
    }
    ++count_;
  }

  // Takes the newest level off: its bytes into level, and what it held apart.
  std::unique_ptr<Extra> Pop(std::string& level) {
    std::size_t end = bytes_.size();
    // The trailing frame, read backwards: its last byte is the number's first group.
    uint64_t frame = 0;
    std::size_t at = end;
    for (int shift = 0;; shift += 7) {
      auto byte = static_cast<uint8_t>(bytes_[--at]);
      frame |= uint64_t{byte & 0x7fu} << shift;
      if (byte < 0x80) break;
    }
    std::size_t frame_size = end - at;
    std::size_t size = static_cast<std::size_t>(frame >> 1);
    std::size_t begin = at - size;
    level.assign(bytes_.data() + begin, size);
    bytes_.resize(begin - frame_size);
    --count_;
    std::unique_ptr<Extra> extra;
    if (frame & 1) {
      extra = std::move(extras_.back());
      extras_.pop_back();
      extra_bytes_ -= extra->bytes + sizeof(void*);
    }
    if (count_ == 0) Clear();
    return extra;
  }

  void DropOldest() {
    std::string_view live(bytes_.data() + front_, bytes_.size() - front_);
    std::size_t at = 0;
    uint64_t frame = TakeVarint(live, at);
    front_ += 2 * at + static_cast<std::size_t>(frame >> 1);
    if (frame & 1) {
      extra_bytes_ -= extras_.front()->bytes + sizeof(void*);
      extras_.pop_front();
    }
    --count_;
    // The dropped bytes go once they are half the block.
    if (count_ == 0)
      Clear();
    else if (front_ >= 4096 && 2 * front_ >= bytes_.size()) {
      bytes_.erase(bytes_.begin(), bytes_.begin() + static_cast<std::ptrdiff_t>(front_));
      front_ = 0;
    }
  }

  void Clear() {
    bytes_.clear();
    front_ = 0;
    extras_.clear();
    extra_bytes_ = 0;
    count_ = 0;
  }

 private:
  std::vector<char> bytes_;
  std::size_t front_ = 0;  // where the oldest level left begins
  std::deque<std::unique_ptr<Extra>> extras_;
  std::size_t extra_bytes_ = 0;
  std::size_t count_ = 0;
};

}  // namespace quorl
