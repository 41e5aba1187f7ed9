// Buffered reading and writing on file descriptors.
#include "platform/fd_streams.hpp"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace quorl {

FdSink::~FdSink() {
  Flush();
  if (owned_) close(fd_);
}

std::unique_ptr<FdSink> FdSink::Create(const std::string& path) {
  int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return nullptr;
  return std::make_unique<FdSink>(fd, /*owned=*/true);
}

void FdSink::Write(std::string_view bytes) {
  if (unbuffered_) {
    Send(bytes);
    return;
  }
  if (buffer_.size() + bytes.size() > kBufferSize) {
    Flush();
    if (bytes.size() >= kBufferSize) {
      Send(bytes);
      return;
    }
  }
  if (buffer_.capacity() < kBufferSize) buffer_.reserve(kBufferSize);
  buffer_ += bytes;
}

void FdSink::Flush() {
  Send(buffer_);
  buffer_.clear();
}

void FdSink::Send(std::string_view bytes) {
  while (!failed_ && !bytes.empty()) {
    ssize_t n = write(fd_, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      failed_ = true;
      break;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

bool FdSource::Fill() {
  if (ended_) return false;
  // The part of a line already read moves to the front; the buffer grows only for a line
  // longer than itself.
  buffer_.erase(0, next_);
  next_ = 0;
  std::size_t had = buffer_.size();
  std::size_t room = std::max(kBufferSize, had * 2);
  buffer_.resize(room);
  for (;;) {
    ssize_t n = read(fd_, buffer_.data() + had, room - had);
    if (n < 0 && errno == EINTR) continue;
    buffer_.resize(had + static_cast<std::size_t>(n > 0 ? n : 0));
    if (n <= 0) ended_ = true;
    return n > 0;
  }
}

bool FdSource::ReadLine(std::string& line) {
  line.clear();
  std::size_t searched = next_;
  for (;;) {
    std::size_t end = buffer_.find('\n', searched);
    if (end != std::string::npos) {
      line.assign(buffer_, next_, end - next_);
      next_ = end + 1;
      return true;
    }
    searched = buffer_.size() - next_;  // where the search goes on once the buffer is moved
    if (!Fill()) break;
    searched += next_;
  }
  // The last line, with no line feed after it.
  if (next_ >= buffer_.size()) return false;
  line.assign(buffer_, next_, std::string::npos);
  next_ = buffer_.size();
  return true;
}

bool FdSource::Waiting() {
  if (next_ < buffer_.size()) return true;
  int held = 0;
  return !ended_ && ioctl(fd_, FIONREAD, &held) == 0 && held > 0;
}

}  // namespace quorl
