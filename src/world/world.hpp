// The data of a game in play: what its file set holds, with the indexes the loader builds.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "format/game_data.hpp"
#include "world/word_index.hpp"

namespace quorl {

struct World : GameData {
  // The words of the things and the verb synonyms, built by the loader.
  WordIndex words;
  // The rooms, nouns and creatures that carry points, listed by the loader (points never
  // change in play), so that the score at every prompt looks at them alone.
  struct ScoringThings {
    bool listed = false;
    std::vector<int16_t> rooms, nouns, creatures;
    bool operator==(const ScoringThings&) const = default;
  } scoring;
  ScoringThings ListScoringThings() const;
  // Builds the word index and the list of scoring things from the records just read.
  void BuildIndexes();

  // The location of a noun or creature; 0 for any other number.
  int16_t LocationOf(int n) const;
  // The name of a room, noun or creature; the empty text for any other number.
  std::string NameOf(int n) const;

  bool operator==(const World&) const = default;
};

}  // namespace quorl
