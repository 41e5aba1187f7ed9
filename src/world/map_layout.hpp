// The map of what the player has explored, laid out once for every front end: the rooms on a
// grid by the compass directions between them (north up, east right), each group of rooms that
// the compass joins on a sheet of its own below the last, and the moves that do not fit the
// grid in a list.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "world/explored.hpp"
#include "world/world.hpp"

namespace quorl {

struct MapRoom {
  int16_t room = 0;
  std::string name;
  int sheet = 0;  // the group of rooms joined by compass moves, from 0
  int x = 0;      // the column, east of 0; each sheet starts at column 0
  int y = 0;      // the row, south of 0; the sheets stand one below the other
  bool current = false;
  bool up = false;    // a way up is known (taken, or listed by the game)
  bool down = false;  // a way down
  // The compass exits (bits 0 to 7, in the order of a room's exits) that the game listed and
  // that lead to no room on the map yet.
  uint16_t unknown_exits = 0;
};

// A line between two neighbours on the grid: from lies in the direction's opposite of to.
struct MapLink {
  int16_t from = 0;
  int16_t to = 0;
  int direction = 0;  // a compass exit, 0 to 7
  // The player has learnt that the way back does not lead from to to from: the game said
  // there is no way, left it out when it listed the exits, or it led elsewhere.
  bool one_way = false;
};

// A move that the grid cannot show.
struct MapNote {
  enum class Kind { Passage, OneWay, Overlap, Apart, Up, Down, Enter, Exit };
  Kind kind = Kind::Passage;
  int16_t from = 0;
  int by = 0;  // the exit, or MapMove::kByPassage
  int16_t to = 0;
  int16_t in_the_way = 0;  // Overlap: the room already where to would stand
};

struct MapLayout {
  std::vector<MapRoom> rooms;  // in the order first seen
  std::vector<MapLink> links;
  std::vector<MapNote> notes;  // in the order the moves were first made
  int sheets = 0;
  int width = 0;   // columns of the widest sheet
  int height = 0;  // rows of all sheets, with one empty row between two sheets

  // The room's entry, or nullptr when it is not on the map.
  const MapRoom* Find(int room) const;
};

// The map of what was explored; current: the room the player is in.
MapLayout LayOutMap(const Explored& e, const World& w, int current);

// The compass step of an exit (0 to 7) as columns and rows.
int StepX(int exit);
int StepY(int exit);
// The exit opposite exit i (north and south, up and down, enter and exit, ...).
int OppositeExit(int exit);

}  // namespace quorl
