// The printer as a file.
#include "platform/file_printer.hpp"

#include <fcntl.h>
#include <unistd.h>

namespace quorl {

FilePrinter::~FilePrinter() {
  if (fd_ >= 0) close(fd_);
}

bool FilePrinter::Open() {
  if (fd_ < 0) fd_ = open(path_().c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
  return fd_ >= 0;
}

uint8_t FilePrinter::Status(int port) {
  if (port != 0 || !Open()) return kPrinterIoError;
  return kPrinterReadyStatus;
}

uint8_t FilePrinter::PrintChar(int port, uint8_t c) {
  if (port != 0 || !Open()) return kPrinterIoError;
  if (write(fd_, &c, 1) != 1) return kPrinterIoError;
  return kPrinterReadyStatus;
}

}  // namespace quorl
