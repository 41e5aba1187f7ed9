// The verbs that act on one noun and answer from its flags: turning, pushing, pulling,
// playing, changing locations, eating, drinking, reading, lighting and extinguishing, and
// examining.
#pragma once

#include <string>
#include <string_view>

#include "world/game.hpp"

namespace quorl {

void DoTurn(Game& g, const std::string& noun, const std::string& preposition,
            const std::string& object);
void DoPush(Game& g, const std::string& noun, const std::string& preposition,
            const std::string& object);
void DoPull(Game& g, const std::string& noun, const std::string& preposition,
            const std::string& object);
void DoPlay(Game& g, const std::string& noun);
void DoChangeLocations(Game& g, const std::string& noun);
void DoEat(Game& g, const std::string& noun);
void DoDrink(Game& g, const std::string& noun);
void DoRead(Game& g, const std::string& noun);
void DoLight(Game& g, const std::string& noun);
void DoExtinguish(Game& g, const std::string& noun);
// EXAMINE: the thing's description, or why the player sees nothing in the dark.
void DoExamine(Game& g, std::string_view noun);

}  // namespace quorl
