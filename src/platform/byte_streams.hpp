// Where the line mode's bytes go and where its input lines come from: small interfaces of
// our own instead of the C++ streams, whose locale machinery would be most of the program.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

namespace quorl {

// Bytes written out, perhaps held in a buffer until Flush.
class ByteSink {
 public:
  virtual ~ByteSink() = default;
  virtual void Write(std::string_view bytes) = 0;
  // Sends on what is held.
  virtual void Flush() = 0;
};

// Passes the bytes on to another sink (if any) and keeps the last of them.
class TailSink : public ByteSink {
 public:
  explicit TailSink(std::size_t keep) : keep_(keep) {}
  void Write(std::string_view bytes) override {
    if (next_) next_->Write(bytes);
    tail_ += bytes;
    // Cut in large steps, so that the tail is not moved at every write.
    if (tail_.size() > 2 * keep_) tail_.erase(0, tail_.size() - keep_);
  }
  void Flush() override {
    if (next_) next_->Flush();
  }
  void SetNext(ByteSink* next) { next_ = next; }
  // Puts bytes before those kept, as if they had been written first.
  void Prepend(std::string_view bytes) { tail_.insert(0, bytes); }
  // The last bytes written, at most the number kept.
  std::string Tail() const {
    return tail_.size() > keep_ ? tail_.substr(tail_.size() - keep_) : tail_;
  }

 private:
  std::size_t keep_;
  ByteSink* next_ = nullptr;
  std::string tail_;
};

// Input read line by line.
class ByteSource {
 public:
  virtual ~ByteSource() = default;
  // The next line, without its line feed, into line; false at the end of the input when no
  // byte of a line was left.
  virtual bool ReadLine(std::string& line) = 0;
  // Input is there to be read without waiting for it.
  virtual bool Waiting() = 0;
};

// The bytes kept in a string, for tests and fuzzing.
class StringSink : public ByteSink {
 public:
  void Write(std::string_view bytes) override { text_ += bytes; }
  void Flush() override {}
  const std::string& text() const { return text_; }
  void Clear() { text_.clear(); }

 private:
  std::string text_;
};

// Lines read from a string, for tests and fuzzing.
class StringSource : public ByteSource {
 public:
  explicit StringSource(std::string text = "") : text_(std::move(text)) {}
  bool ReadLine(std::string& line) override;
  bool Waiting() override { return next_ < text_.size(); }
  // Starts over on another text.
  void Reset(std::string text) {
    text_ = std::move(text);
    next_ = 0;
  }

 private:
  std::string text_;
  std::size_t next_ = 0;
};

}  // namespace quorl
