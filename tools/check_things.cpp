// The checks of the nouns and creatures: words, locations, keys, bulk, and look-alikes.
#include <map>
#include <utility>

#include "checker.hpp"

namespace quorl::checking {

// Tests the nouns and creatures, mostly one record at a time. CheckNoun and CheckCreature both
// start with CheckNameAndSynonyms for the words and then test the numbers in the record, where 0
// means none; a noun also goes through ContainerCycle and CheckBulk. CheckAlike is different in
// that it compares all nouns and creatures with each other, so it runs once for the world. The
// methods that take a number read the record straight away and rely on the caller to pass one that
// exists.
void Checker::CheckNameAndSynonyms(int n, const std::string& name, const std::string& adjective,
                                   bool has_synonyms, const std::string& synonyms) {
  CheckWord(at_.Thing(n, "name"), "the name", name);
  // A single blank counts as no adjective, just like an empty text, so it must not reach
  // CheckWord, which would report the blank.
  if (!adjective.empty() && adjective != " ")
    CheckWord(at_.Thing(n, "adjective"), "the adjective", adjective);
  CheckWordList(at_.Thing(n, "synonyms"), "the synonyms", synonyms);
  // With synonyms, the lookup reads only them.
  if (has_synonyms && synonyms.find(" " + name + " ") == std::string::npos)
    Warning(at_.Thing(n, "synonyms"), "the synonyms of " + Named(n) + " leave out its name, so " +
                                          "the player cannot call it " + name);
}

// The tests are independent of each other, so one noun can get several messages. A noun that is
// its own location gets the message about lying inside itself.
void Checker::CheckNoun(int n) {
  const Noun& r = w_.NounRec(n);
  CheckNameAndSynonyms(n, r.name, r.adjective, r.has_synonyms, r.synonyms);
  // A noun may lie in a room or in another noun or be carried, so its location is tested more
  // widely than a creature's, which must be a room.
  if (r.location != 0 && !LocationExists(r.location))
    Error(at_.Thing(n, "location"), "the location " + Str(r.location) + " of " + Named(n) +
                                        " is no valid location code" + Valid(Kind::Location));
  // The result serves as the condition too: 0 means no cycle, and a noun's number is never 0.
  if (int through = ContainerCycle(n))
    Error(at_.Thing(n, "location"),
          Named(n) + " lies inside itself" +
              (through == n ? ": its location is its own number" : " through " + Named(through)));
  // A noun that is its own key does exist, so the lookup of the key further down would find
  // nothing wrong with it.
  if (r.key == n)
    Warning(at_.Thing(n, "key"), Named(n) + " is its own key: it locks and unlocks only with " +
                                     "itself, so once locked it stays locked");
  CheckBulk(n);
  if (r.key != 0 && !NounExists(r.key))
    Error(at_.Thing(n, "key"), "the key of " + Named(n) + " is " + Str(r.key) +
                                   ", which is no noun" + Valid(Kind::Noun));
  if (r.anchor != 0 && !NounExists(r.anchor))
    Error(at_.Thing(n, "anchor"), "the anchor of " + Named(n) + " is " + Str(r.anchor) +
                                      ", which is no noun" + Valid(Kind::Noun));
  if (r.short_descr.empty())
    Warning(at_.Thing(n, ""), Named(n) + " has no short_descr: rooms list it as an empty line");
}

// Follows the locations outward from n and returns the noun that closes the circle, or 0 if the
// chain leaves the nouns. With A in B, B in C and C in A, the call for A looks at B, then at C,
// sees that C lies in A and returns C. A noun that is its own location gets its own number back.
int Checker::ContainerCycle(int n) const {
  int at = w_.NounRec(n).location;
  // The hop limit is needed when n leads into a circle it is no part of: with A in B while B and C
  // hold each other, the walk never meets A again. It then returns 0 for A, and B and C are
  // reported on their own turns. The limit allows one step for each possible noun number, enough
  // for the longest chain without a repeat.
  for (int hops = 0; hops <= kMaxNoun - kFirstNoun && NounExists(at); ++hops) {
    int next = w_.NounRec(at).location;
    // This can be true only on the first step, when n is its own location; a longer circle is
    // caught by the next line, one step before it gets back to n.
    if (at == n) return n;
    if (next == n) return at;
    at = next;
  }
  return 0;
}

// Nouns that cannot be moved are let off, since their weight and size never count against what the
// player carries. The limit itself is allowed: 100 passes, 101 gets a warning.
void Checker::CheckBulk(int n) {
  constexpr int kAllowance = 100;
  const Noun& r = w_.NounRec(n);
  if (!r.movable) return;
  if (r.weight > kAllowance)
    Warning(at_.Thing(n, "weight"), Named(n) + " is movable but weighs " + Str(r.weight) +
                                        ", more than the 100 the player can ever carry");
  if (r.size > kAllowance)
    Warning(at_.Thing(n, "size"), Named(n) + " is movable but has the size " + Str(r.size) +
                                      ", more than the 100 the player can ever carry");
  // An equal size is already too big: 10 in a container of 10 gets the warning, 9 does not. A noun
  // that is its own location is left out, because its size would be compared with itself and
  // always fail.
  if (r.location != n && NounExists(r.location) && r.size >= w_.NounRec(r.location).size)
    Warning(at_.Thing(n, "size"),
            Named(n) + " has the size " + Str(r.size) + " and starts in " + Named(r.location) +
                " of size " + Str(w_.NounRec(r.location).size) +
                ": only a smaller noun fits into it, so once taken out it never goes back in");
}

// The map keeps the first owner of each name and adjective pair, so a third look-alike is compared
// with the first, not the second. Nouns and creatures share the map, so a creature that matches a
// noun is found too, and the warning is placed at the creature.
void Checker::CheckAlike() {
  std::map<std::pair<std::string, std::string>, int> first;
  auto check = [&](int n, const std::string& name, std::string adjective) {
    // Without this, a blank adjective and an empty one would form different pairs, and two things
    // that look alike would be missed.
    if (adjective == " ") adjective.clear();
    auto [it, fresh] = first.emplace(std::make_pair(name, adjective), n);
    if (fresh) return;
    std::string called = adjective.empty() ? name : adjective + " " + name;
    Warning(at_.Thing(n, "name"), Named(n) + " has the same name and adjective as " +
                                      Named(it->second) + " (" + called +
                                      "): the player cannot tell them apart");
  };
  for (int n = kFirstNoun; n <= w_.LastNoun; ++n)
    if (NounExists(n)) check(n, w_.NounRec(n).name, w_.NounRec(n).adjective);
  for (int n = kFirstCreature; n <= w_.LastCreature; ++n)
    if (CreatureExists(n)) check(n, w_.CreatureRec(n).name, w_.CreatureRec(n).adjective);
}

// The name and synonym rules are those of the nouns, but creatures have no bulk or container
// tests, since their location can only be a room or 0.
void Checker::CheckCreature(int n) {
  const Creature& r = w_.CreatureRec(n);
  CheckNameAndSynonyms(n, r.name, r.adjective, r.has_synonyms, r.synonyms);
  if (r.location != 0 && !RoomExists(r.location))
    Error(at_.Thing(n, "location"), "the location " + Str(r.location) + " of " + Named(n) +
                                        " is not one of the rooms" + Valid(Kind::Room));
  if (r.killer_weapon != 0 && !NounExists(r.killer_weapon))
    Error(at_.Thing(n, "killer_weapon"), "the killer weapon of " + Named(n) + " is " +
                                             Str(r.killer_weapon) + ", which is no noun" +
                                             Valid(Kind::Noun));
  if (r.short_descr.empty())
    Warning(at_.Thing(n, ""), Named(n) + " has no short_descr: rooms list it as an empty line");
}

}  // namespace quorl::checking
