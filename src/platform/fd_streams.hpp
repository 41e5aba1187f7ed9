// Bytes to and from file descriptors, through buffers of their own: the program's standard
// input, output and error, and the files it writes as it goes.
#pragma once

#include <memory>
#include <string>

#include "platform/byte_streams.hpp"

namespace quorl {

class FdSink : public ByteSink {
 public:
  // owned: the descriptor is closed with the sink. unbuffered: every write goes out at once
  // (for standard error).
  explicit FdSink(int fd, bool owned = false, bool unbuffered = false)
      : fd_(fd), owned_(owned), unbuffered_(unbuffered) {}
  ~FdSink() override;
  FdSink(const FdSink&) = delete;
  FdSink& operator=(const FdSink&) = delete;

  void Write(std::string_view bytes) override;
  void Flush() override;

  // A new file at a path (created or emptied); nothing when it cannot be opened.
  static std::unique_ptr<FdSink> Create(const std::string& path);

 private:
  static constexpr std::size_t kBufferSize = 8192;
  void Send(std::string_view bytes);

  int fd_;
  bool owned_;
  bool unbuffered_;
  bool failed_ = false;  // a write failed: the rest is dropped, as a failed stream drops it
  std::string buffer_;
};

class FdSource : public ByteSource {
 public:
  explicit FdSource(int fd) : fd_(fd) {}
  bool ReadLine(std::string& line) override;
  // Bytes read ahead, or bytes the system holds for the descriptor.
  bool Waiting() override;

 private:
  static constexpr std::size_t kBufferSize = 8192;
  // Reads more into the buffer; false at the end of the input or on an error.
  bool Fill();

  int fd_;
  bool ended_ = false;
  std::string buffer_;
  std::size_t next_ = 0;  // the first byte of the buffer not yet taken
};

}  // namespace quorl
