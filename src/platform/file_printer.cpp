// The printer as a file.
#include "platform/file_printer.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "text/cp437.hpp"

namespace quorl {

namespace {

constexpr uint8_t kBackspace = 8;

}  // namespace

FilePrinter::~FilePrinter() {
  if (fd_ < 0) return;
  if (pending_cr_) line_ += '\r';
  // A text file ends with a line end, also when the game ended in mid-line.
  if (!line_.empty()) EndLine();
  close(fd_);
}

bool FilePrinter::Open() {
  if (fd_ >= 0) return true;
  std::string path = path_();
  fd_ = open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
  if (fd_ < 0 && cannot_open_) cannot_open_(path, std::strerror(errno));
  return fd_ >= 0;
}

bool FilePrinter::WriteAll(const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = write(fd_, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

bool FilePrinter::EndLine() {
  line_.erase(line_.find_last_not_of(' ') + 1);
  std::string text = Cp437ToUtf8(line_) + '\n';
  line_.clear();
  return WriteAll(text);
}

uint8_t FilePrinter::Status(int port) {
  if (port != 0 || !Open()) return kPrinterIoError;
  return kPrinterReadyStatus;
}

uint8_t FilePrinter::PrintChar(int port, uint8_t c) {
  if (port != 0 || !Open()) return kPrinterIoError;
  if (encoding_ == PrinterEncoding::PcBytes) {
    if (write(fd_, &c, 1) != 1) return kPrinterIoError;
    return kPrinterReadyStatus;
  }
  if (pending_cr_) {
    pending_cr_ = false;
    if (c == '\n') return EndLine() ? kPrinterReadyStatus : kPrinterIoError;
    // A carriage return on its own is a control byte of the text.
    line_ += '\r';
  }
  if (c == '\r') {
    pending_cr_ = true;
  } else if (c == '\n') {
    if (!EndLine()) return kPrinterIoError;
  } else if (c == kBackspace) {
    // The echo of Backspace takes back the character before it, as on the screen.
    if (!line_.empty()) line_.pop_back();
  } else {
    line_ += static_cast<char>(c);
  }
  return kPrinterReadyStatus;
}

}  // namespace quorl
