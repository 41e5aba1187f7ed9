// Taking, dropping, wearing and removing things.
#pragma once

#include <string>

#include "world/game.hpp"

namespace quorl {

void DoGet(Game& g, const std::string& word);
void DoWear(Game& g, const std::string& word);
// DROP and REMOVE.
void DoDrop(Game& g, const std::string& word);
void DoGetAll(Game& g);
void DoWearAll(Game& g);
void DoDropAll(Game& g);
void DoRemoveAll(Game& g);

}  // namespace quorl
