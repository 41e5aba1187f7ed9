// The one game in play: the machine, the screen and output channel, the world, the state,
// and the open description file. Every operation of the game takes it by reference.
#pragma once

#include <memory>
#include <string>

#include "platform/files.hpp"
#include "screen/io.hpp"
#include "world/game_state.hpp"
#include "world/paged_file.hpp"
#include "world/world.hpp"

namespace quorl {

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
  // The player's arrival in the current room was his first visit there.
  bool FirstVisit = false;

  // Open from the end of loading to the end of the program, read by pages.
  std::unique_ptr<PagedFile> DescriptionFile;
  int32_t DescriptionLines = 0;

  std::string FileName(const char* extension) const { return BaseName + extension; }
};

}  // namespace quorl
