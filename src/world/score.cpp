// The score.
#include "world/score.hpp"

#include "world/location.hpp"

namespace quorl {

// Works out the score from the state of the game at the moment of asking, and prints the report.
// Nothing is accumulated between calls: the awarded points are the base, and rooms, nouns and
// creatures are added anew each time, so the score can fall when a noun is no longer in a place
// that counts. ShowScoreReport sets this sum beside the one from PossibleScore.
int16_t ComputeScore(const Game& g) {
  const World& w = g.world;
  int16_t score = g.state.AwardedPoints;
  auto add = [&](int points) { score = static_cast<int16_t>(score + points); };
  // Things without points add nothing; a world the loader did not make is listed here.
  World::ScoringThings unlisted;
  // The list is built for this call alone and not stored, since the game is const here.
  if (!w.scoring.listed) unlisted = w.ListScoringThings();
  const World::ScoringThings& s = w.scoring.listed ? w.scoring : unlisted;
  for (int r : s.rooms)
    if (w.RoomRec(r).visited) add(w.RoomRec(r).points);
  // A game without a treasure room (0) does not score the nouns that are nowhere.
  bool has_treasure_room = w.TreasureRoom != LOC_NOWHERE;
  // Either place is enough, and a noun that meets both tests still counts once: 10 points add 10,
  // not 20.
  for (int n : s.nouns)
    if ((has_treasure_room && EffectiveLocation(g, n) == w.TreasureRoom) || IsHere(g, n))
      add(w.NounRec(n).points);
  for (int c : s.creatures)
    if (IsHere(g, c)) add(w.CreatureRec(c).points);
  return score;
}

int16_t PossibleScore(const Game& g) {
  const World& w = g.world;
  // Zero or a negative maximum counts as not declared, and the points are summed instead.
  if (w.MaxScore > 0) return w.MaxScore;
  int16_t sum = 0;
  auto add = [&](const std::string& name, int points) {
    // The name "none" marks an empty slot, whose points are left out.
    if (name != "none") sum = static_cast<int16_t>(sum + points);
  };
  for (int r = kFirstRoom; r <= w.LastRoom; ++r) add(w.RoomRec(r).name, w.RoomRec(r).points);
  for (int n = kFirstNoun; n <= w.LastNoun; ++n) add(w.NounRec(n).name, w.NounRec(n).points);
  for (int c = kFirstCreature; c <= w.LastCreature; ++c)
    add(w.CreatureRec(c).name, w.CreatureRec(c).points);
  return sum;
}

void ShowScoreReport(Game& g) {
  const World& w = g.world;
  GameOutput& out = g.out;
  if (g.state.PlayerDead) {
    out.BlankLine();
    out.WriteLine("*** You are dead. ***");
    out.BlankLine();
  }
  if (g.state.GameWon) {
    out.BlankLine();
    out.WriteLine("*** Congratulations. You have won the game. ***");
    out.BlankLine();
  }
  int seen = 0;
  int rooms = 0;
  for (int r = kFirstRoom; r <= w.LastRoom; ++r) {
    if (w.RoomRec(r).visited) ++seen;
    if (w.RoomRec(r).name != "none") ++rooms;
  }
  out.WriteLine("You have seen ", seen, " locations (out of ", rooms, "), in ", g.state.TurnCount,
                " turns.");
  out.WriteLine("Your score is ", ComputeScore(g), " out of a possible ", PossibleScore(g),
                " points.");
  out.WriteLine("(This game was saved ", g.state.SaveCount, " times and restored ",
                g.state.RestoreCount, " times.)");
}

}  // namespace quorl
