// The printer: one character at a time on a numbered port, each call returning a status byte.
#pragma once

#include <cstdint>

namespace quorl {

inline constexpr uint8_t kPrinterSelected = 0x10;
inline constexpr uint8_t kPrinterNotBusy = 0x80;
inline constexpr uint8_t kPrinterIoError = 0x08;
inline constexpr uint8_t kPrinterReadyStatus = kPrinterNotBusy | kPrinterSelected;

class Printer {
 public:
  virtual ~Printer() = default;
  virtual uint8_t PrintChar(int port, uint8_t c) = 0;
  virtual uint8_t Status(int port) = 0;
};

}  // namespace quorl
