// Everything the game needs of the machine, in one bundle of references.
#pragma once

#include "platform/clock.hpp"
#include "platform/console.hpp"
#include "platform/files.hpp"
#include "platform/keyboard.hpp"
#include "platform/printer.hpp"

namespace quorl {

struct Platform {
  Console& console;
  Keyboard& keyboard;
  Printer& printer;
  Files& files;
  Clock& clock;
  Sound& sound;
  Random& random;
};

}  // namespace quorl
