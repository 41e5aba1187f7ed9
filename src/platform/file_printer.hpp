// The printer as a file: ready when the file can be opened for appending; a write that fails
// is a printer that stopped being selected.
#pragma once

#include <functional>
#include <string>

#include "platform/printer.hpp"

namespace quorl {

class FilePrinter : public Printer {
 public:
  // The path is asked for when the printer is first used (the game's directory and name are
  // known only once start-up has found the game).
  explicit FilePrinter(std::function<std::string()> path) : path_(std::move(path)) {}
  ~FilePrinter() override;
  FilePrinter(const FilePrinter&) = delete;
  FilePrinter& operator=(const FilePrinter&) = delete;

  uint8_t PrintChar(int port, uint8_t c) override;
  uint8_t Status(int port) override;

 private:
  bool Open();

  std::function<std::string()> path_;
  int fd_ = -1;
};

}  // namespace quorl
