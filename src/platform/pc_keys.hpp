// The PC's extended keys that stand for whole commands at the main prompt: one table from the
// terminal's keys and the web page's keys to the PC's scan code and the command, which the
// terminal, the page, the line editor and the key help all read.
#pragma once

#include <cstdint>
#include <string_view>

namespace quorl {

struct PcKey {
  uint8_t scan_code;
  const char* command;  // what the key types; one that ends in a blank waits for the rest
  // The terminal's keys for it, by the names curses gives them (keyname), the keypad's too.
  std::string_view terminal_keys[2];
  const char* browser_key;  // the web page's name of the key (KeyboardEvent.key)
  // The key help's cell: the key's label and its command, each 9 characters as drawn.
  const char* help_label;
  const char* help_command;
};

inline constexpr PcKey kPcKeys[] = {
    {59, "GET ", {"KEY_F(1)"}, "F1", "    F1   ", "   GET   "},
    {60, "DROP ", {"KEY_F(2)"}, "F2", "   F2    ", "  DROP   "},
    {61, "EXAMINE ", {"KEY_F(3)"}, "F3", "    F3   ", " EXAMINE "},
    {62, "READ ", {"KEY_F(4)"}, "F4", "   F4    ", "  READ   "},
    {63, "OPEN ", {"KEY_F(5)"}, "F5", "   F5    ", "  OPEN   "},
    {64, "CLOSE ", {"KEY_F(6)"}, "F6", "   F6    ", "  CLOSE  "},
    {65, "INVENTORY", {"KEY_F(7)"}, "F7", "   F7    ", "INVENTORY"},
    {66, "LOOK", {"KEY_F(8)"}, "F8", "   F8    ", "  LOOK   "},
    {67, "SCORE", {"KEY_F(9)"}, "F9", "   F9    ", "  SCORE  "},
    {68, "HELP", {"KEY_F(10)"}, "F10", "   F10   ", "  HELP   "},
    {71, "NORTHWEST", {"KEY_HOME", "KEY_A1"}, "Home", "  Home   ", "NORTHWEST"},
    {72, "NORTH", {"KEY_UP"}, "ArrowUp", "    ^    ", "  NORTH  "},
    {73, "NORTHEAST", {"KEY_PPAGE", "KEY_A3"}, "PageUp", "  Pg Up  ", "NORTHEAST"},
    {75, "WEST", {"KEY_LEFT"}, "ArrowLeft", "   <--   ", "   WEST  "},
    {77, "EAST", {"KEY_RIGHT"}, "ArrowRight", "   -->   ", "   EAST  "},
    {79, "SOUTHWEST", {"KEY_END", "KEY_C1"}, "End", "   End   ", "SOUTHWEST"},
    {80, "SOUTH", {"KEY_DOWN"}, "ArrowDown", "    v    ", "  SOUTH  "},
    {81, "SOUTHEAST", {"KEY_NPAGE", "KEY_C3"}, "PageDown", "  Pg Dn  ", "SOUTHEAST"},
    {82, "ENTER", {"KEY_IC"}, "Insert", "   Ins   ", "  ENTER  "},
    {83, "EXIT", {"KEY_DC"}, "Delete", "   Del   ", "  EXIT   "},
};

// The key of a scan code, or nullptr.
constexpr const PcKey* PcKeyByScanCode(int scan_code) {
  for (const PcKey& key : kPcKeys)
    if (key.scan_code == scan_code) return &key;
  return nullptr;
}

// The key curses names so, or nullptr.
constexpr const PcKey* PcKeyByTerminalName(std::string_view name) {
  for (const PcKey& key : kPcKeys)
    for (std::string_view terminal : key.terminal_keys)
      if (!terminal.empty() && terminal == name) return &key;
  return nullptr;
}

}  // namespace quorl
