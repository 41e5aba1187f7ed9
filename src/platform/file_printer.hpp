// The printer as a file: ready when the file can be opened for appending; a write that fails
// is a printer that stopped being selected.
#pragma once

#include <functional>
#include <string>

#include "platform/printer.hpp"

namespace quorl {

enum class PrinterEncoding {
  // A text file of this machine: UTF-8 lines ending in a line feed, without trailing blanks,
  // the backspaces of the typed keys' echo applied.
  Utf8Lines,
  // The bytes as the PC's printer received them: the PC character set, CR LF line ends.
  PcBytes,
};

class FilePrinter : public Printer {
 public:
  // The path is asked for when the printer is first used (the game's directory and name are
  // known only once start-up has found the game). cannot_open is told the path and the
  // system's reason each time the file cannot be opened.
  explicit FilePrinter(std::function<std::string()> path,
                       PrinterEncoding encoding = PrinterEncoding::Utf8Lines,
                       std::function<void(const std::string&, const std::string&)> cannot_open = {})
      : path_(std::move(path)), encoding_(encoding), cannot_open_(std::move(cannot_open)) {}
  ~FilePrinter() override;
  FilePrinter(const FilePrinter&) = delete;
  FilePrinter& operator=(const FilePrinter&) = delete;

  uint8_t PrintChar(int port, uint8_t c) override;
  uint8_t Status(int port) override;

 private:
  bool Open();
  bool WriteAll(const std::string& bytes);
  // Writes the held line as UTF-8 and a line feed.
  bool EndLine();

  std::function<std::string()> path_;
  PrinterEncoding encoding_;
  std::function<void(const std::string&, const std::string&)> cannot_open_;
  int fd_ = -1;
  // Utf8Lines: the current line in the PC character set, and a carriage return not yet
  // known to end it.
  std::string line_;
  bool pending_cr_ = false;
};

}  // namespace quorl
