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

// The ALL of a verb: each noun that qualifies (by its number and record), in number order,
// becomes the sentence's resolved noun and is handed to the handler by its name, so that the
// handler acts on that very noun even when others share its name. Writes `none` when no noun
// qualified.
template <class Qualifies, class Handler>
void ForAll(Game& g, Qualifies qualifies, Handler handler, const char* none) {
  bool any = false;
  for (int n = kFirstNoun; n <= g.world.LastNoun; ++n) {
    const Noun& noun = g.world.NounRec(n);
    if (!qualifies(n, noun)) continue;
    any = true;
    g.sentence.NounNumber = static_cast<int16_t>(n);
    g.sentence.LookupAdjective = noun.adjective;
    g.sentence.SentenceNoun = noun.name;
    handler(g, noun.name);
  }
  if (!any) g.out.WriteLine(none);
}

}  // namespace quorl
