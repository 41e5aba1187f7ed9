// The map in the text window (/map): the rooms around the current one in boxes on the grid,
// and beneath them the moves that the grid cannot show.
#pragma once

#include <string>
#include <vector>

#include "world/game.hpp"
#include "world/map_layout.hpp"

namespace quorl {

// A move the grid cannot show, as the list beneath the map says it (PC character set).
std::string MapNoteText(const MapLayout& map, const MapNote& note);
// The lines of the map, in the PC character set, each at most 80 characters.
std::vector<std::string> MapLines(const MapLayout& map);
// Writes the map of what the player has explored, paging as long texts do.
void ShowMap(Game& g);

}  // namespace quorl
