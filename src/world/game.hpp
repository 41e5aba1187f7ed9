// The one game in play: the machine, the screen and output channel, the world, the state,
// and the open description file. Every operation of the game takes it by reference.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "format/paged_file.hpp"
#include "platform/files.hpp"
#include "screen/io.hpp"
#include "world/explored.hpp"
#include "world/game_state.hpp"
#include "world/world.hpp"

namespace quorl {

// What the game keeps beyond the original game player that the world and the parser read: the
// switch of everything beyond it (--classic turns it off) and what the player has seen, for
// the map and the word completion. The driver keeps the rest beside the game (Session).
struct Extras {
  bool on = true;
  // The rooms, moves and things the player has seen: the map and the word completion.
  Explored explored;
};

struct Game : Io {
  explicit Game(const Platform& p) : Io(p) {}

  // The game's base name: the file name of the command line without directory, upper case.
  std::string BaseName;
  // The files of the game's file set exist (decides the "Reading data" line).
  bool DataFilesPresent = false;
  // Typed letters are echoed in upper case (the L switch clears it).
  bool EchoUpperCase = true;
  // The function and cursor keys are commands (only at the main prompt).
  bool FunctionKeysActive = false;

  World world;
  GameState state;
  SentenceState sentence;
  TurnState turn;
  Disambiguation lookup;
  Extras extras;
  // The player's arrival in the current room was his first visit there.
  bool FirstVisit = false;

  // Open from the end of loading to the end of the program, read by pages.
  std::unique_ptr<PagedFile> DescriptionFile;
  int32_t DescriptionLines = 0;

  std::string FileName(const char* extension) const { return BaseName + extension; }
};

}  // namespace quorl
