// Attacking, shooting and throwing, and the hostile creatures that lose their patience.
#pragma once

#include <string>

#include "world/game.hpp"

namespace quorl {

void DoAttack(Game& g, std::string noun, std::string preposition, std::string object);
void DoShoot(Game& g, std::string noun, std::string preposition, std::string object);
void DoThrow(Game& g, std::string noun, std::string preposition, std::string object);
// The hostile creatures with the player in a lit room grow impatient, and may kill him.
void HostileCreaturesAct(Game& g);

}  // namespace quorl
