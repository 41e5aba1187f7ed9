// OPEN, CLOSE, LOCK and UNLOCK.
#include "verbs/opening.hpp"

#include <utility>

#include "text/text.hpp"
#include "world/description_texts.hpp"
#include "world/location.hpp"

namespace quorl {

namespace {

// A flag of a noun; a creature or a number that names nothing has none.
bool Flag(const Game& g, int n, bool Noun::*flag) {
  // IsNoun comes first because only a noun has a record to read; callers pass on whatever number
  // FindThing gave them.
  return g.world.IsNoun(n) && g.world.NounRec(n).*flag;
}

// The sentence speaks of the room's own door, not of a noun called DOOR that lies here.
bool SpeaksOfTheDoor(const Game& g, const std::string& noun) {
  // The place tested is that of the sentence's own noun number, not of a noun looked up from the
  // word passed in.
  return (noun == "DOOR" || noun == "DOORS") &&
         EffectiveLocation(g, g.sentence.NounNumber) != g.state.CurrentRoom;
}

// The flag belongs to the room, and the verbs here only read it: neither OPEN nor UNLOCK changes
// it.
bool LockedDoor(const Game& g) {
  return g.world.RoomRec(g.state.CurrentRoom).locked_door;
}

// Calls the handler for every noun at hand with the flag; true when the noun word was ALL.
template <class Handler>
bool ForAll(Game& g, const std::string& noun, bool Noun::*flag, const char* none, Handler handler) {
  // Any other word returns false at once, and the caller goes on with its single noun.
  if (noun != "ALL") return false;
  bool any = false;
  for (int n = kFirstNoun; n <= g.world.LastNoun; ++n) {
    // Both tests are made afresh for each noun, so a change made by an earlier handler call
    // already counts for the later ones.
    if (!IsHere(g, n) || !(g.world.NounRec(n).*flag)) continue;
    any = true;
    // The handler gets a name, not a number, so each noun runs through the whole verb again with
    // its own checks and answer. The recursion ends there because the word is no longer ALL.
    std::string name = g.world.NounRec(n).name;
    handler(name);
  }
  // A noun that the handler refuses still counts as found; this text is for a place with no
  // flagged noun at all.
  if (!any) g.out.WriteLine(none);
  return true;
}

enum class LockVerb { Lock, Unlock };

// The room's door named as the thing to lock or unlock.
void LockOrUnlockTheDoor(Game& g, bool unlock) {
  // Both verbs only get an answer here. A locked door refuses UNLOCK whatever tool was named,
  // since the object is not even passed in.
  if (LockedDoor(g))
    g.out.WriteLine(unlock ? "Nice try, but you can't seem to unlock the door."
                           : "The door is already locked!");
  else
    g.out.WriteLine(unlock ? "All the doors here are already open!"
                           : "You can't lock these doors!");
}

// Tells the player why the noun n cannot be locked (or unlocked) with m; false when it can.
bool CannotLockOrUnlock(Game& g, bool unlock, int16_t n, int16_t m, const std::string& noun,
                        const std::string& object) {
  // The checks run from presence to tool, kind, state and key, and the first that fails gives the
  // only answer. Reordering them changes what the player is told.
  if (!IsHere(g, n)) {
    g.out.WriteLine("The ", AdjectiveOf(g, n), " ", noun, " ", IsAre(g, n), " not here.");
    return true;
  }
  // Being at hand is not enough for the tool: its effective location must be exactly LOC_CARRIED,
  // so a worn key is refused.
  if (EffectiveLocation(g, m) != LOC_CARRIED) {
    g.out.WriteLine("You aren't carrying the ", object, "!");
    return true;
  }
  // Passing this test also proves that n is a noun, which the record access below relies on.
  if (!Flag(g, n, &Noun::lockable)) {
    g.out.WriteLine("The ", noun, unlock ? " can't be locked or unlocked!" : " can't be locked!");
    return true;
  }
  // Read-only access is enough, since this function only judges; LockOrUnlock changes the flag
  // afterwards.
  const Noun& thing = std::as_const(g.world).NounRec(n);
  if (unlock && !thing.locked) {
    g.out.WriteLine("The ", noun, " isn't locked!");
    return true;
  }
  if (!unlock && thing.locked) {
    g.out.WriteLine("The ", noun, " ", IsAre(g, n), " already locked!");
    return true;
  }
  // LOCK gets here with a thing that is open and unlocked, UNLOCK with one that is open and
  // locked; both are refused, so the lock changes only on closed things.
  if (thing.open) {
    if (unlock)
      g.out.WriteLine("The ", noun, " ", IsAre(g, n), " open. Why unlock ", ItThem(g, n), "?");
    else
      g.out.WriteLine("The ", AdjectiveOf(g, n), " ", noun,
                      " has to be closed before you can lock ", ItThem(g, n), "!");
    return true;
  }
  // The field key holds the number of the one noun that fits, for locking and unlocking alike.
  // With key 40, a tool numbered 52 is refused and 40 passes.
  if (m != thing.key) {
    g.out.WriteLine(unlock ? "You can't seem to unlock the " : "You can't seem to lock the ", noun,
                    " with the ", object, ".");
    return true;
  }
  return false;
}

// Shared path of both verbs: ALL is spread over the nouns first, then the room's door is answered,
// then the preposition is checked, and only then are the noun and its tool judged.
void LockOrUnlock(Game& g, LockVerb verb, const std::string& noun_word,
                  const std::string& preposition, const std::string& object_word) {
  bool unlock = verb == LockVerb::Unlock;
  // Preposition and object are kept for every noun, so LOCK ALL WITH KEY tries the same key on
  // each lockable thing at hand.
  auto again = [&](const std::string& name) {
    LockOrUnlock(g, verb, name, preposition, object_word);
  };
  if (ForAll(g, noun_word, &Noun::lockable,
             unlock ? "There's nothing here to unlock!" : "There's nothing here to lock!", again))
    return;
  int16_t n = FindThing(g, noun_word);
  int16_t m = FindThing(g, object_word);
  std::string noun = LowerCased(noun_word);
  std::string object = LowerCased(object_word);
  // This stands before the test for WITH, so that UNLOCK DOOR is answered about the door instead
  // of being asked for a tool.
  if (SpeaksOfTheDoor(g, noun_word)) {
    LockOrUnlockTheDoor(g, unlock);
    return;
  }
  if (preposition != "WITH") {
    g.out.WriteLine("What a strange request!  I really can't figure out what you mean by that.");
    g.out.WriteLine(unlock ? "Perhaps, you need to specify a tool to unlock the "
                           : "Perhaps, you need to specify a tool to lock the ",
                    noun, " with.");
    // Only a missing or different preposition marks the sentence as failed; the refusals of
    // CannotLockOrUnlock leave the mark alone.
    g.sentence.ParseFailed = true;
    return;
  }
  if (CannotLockOrUnlock(g, unlock, n, m, noun, object)) return;
  // The only change of state, giving true for LOCK and false for UNLOCK. The flag open is left as
  // it is, so an unlocked thing still has to be opened.
  g.world.NounRec(n).locked = !unlock;
  if (unlock)
    g.out.WriteLine("You have now unlocked the ", AdjectiveOf(g, n), " ", noun, ", using the ",
                    object, ".");
  else
    g.out.WriteLine("You have now locked the ", AdjectiveOf(g, n), " ", noun, " securely with the ",
                    object, ".");
}

}  // namespace

void DoOpen(Game& g, const std::string& noun_word, const std::string& preposition,
            const std::string& object_word) {
  if (SpeaksOfTheDoor(g, noun_word)) {
    g.out.WriteLine(LockedDoor(g) ? "You try your best, but the door won't open!"
                                  : "Open what door? There isn't any closed door here!");
    return;
  }
  auto again = [&](const std::string& name) { DoOpen(g, name, preposition, object_word); };
  if (ForAll(g, noun_word, &Noun::closable, "There's nothing here to open!", again)) return;
  int16_t n = FindThing(g, noun_word);
  int16_t m = FindThing(g, object_word);
  std::string noun = LowerCased(noun_word);
  std::string object = LowerCased(object_word);
  std::string adjective = AdjectiveOf(g, n);
  // The order of this chain matters: the record of n is fetched only after Flag has shown that n
  // is a noun, and the branches below it share that reference.
  if (!preposition.empty() && preposition != "WITH") {
    g.out.WriteLine("I'm not sure what you mean by that.");
  } else if (!IsHere(g, n)) {
    g.out.WriteLine("There ", IsAre(g, n), " no ", adjective, " ", noun, " here.");
  } else if (!object_word.empty() && !IsHere(g, m)) {
    g.out.WriteLine("There ", IsAre(g, m), " no ", object, " here.");
  } else if (!Flag(g, n, &Noun::closable)) {
    g.out.WriteLine("There doesn't seem to be any way to open the ", noun, ".");
  } else if (Noun& thing = g.world.NounRec(n); thing.open) {
    g.out.WriteLine("The ", adjective, " ", noun, " ", IsAre(g, n), " already open!");
  } else if (thing.locked) {
    if (preposition.empty()) {
      // Without a preposition no key is tried, even if an object was named.
      g.out.WriteLine("You need to unlock ", ItThem(g, n), " first!");
    } else if (m == thing.key) {
      // The key need only be at hand here, while UNLOCK wants it carried. Both flags change
      // together, so that the thing does not stand open and locked.
      thing.locked = false;
      thing.open = true;
      g.out.WriteLine("You have opened the ", adjective, " ", noun, " with the ", object, ".");
    } else {
      g.out.WriteLine("You can't open the ", noun, " with the ", object, "!");
    }
  } else {
    // A thing that is not locked opens whatever object was named, as long as that object is here;
    // the key is not compared.
    thing.open = true;
    g.out.WriteLine("The ", adjective, " ", noun, " ", IsAre(g, n), " now open.");
  }
}

void DoClose(Game& g, const std::string& noun_word) {
  auto again = [&](const std::string& name) { DoClose(g, name); };
  if (ForAll(g, noun_word, &Noun::closable, "There's nothing here to close!", again)) return;
  int16_t n = FindThing(g, noun_word);
  std::string noun = LowerCased(noun_word);
  // Unlike in DoOpen, presence is tested before the door, so a noun called DOOR that is at hand is
  // closed as a thing, and the room's door is spoken of only otherwise.
  if (IsHere(g, n)) {
    if (!Flag(g, n, &Noun::closable)) {
      g.out.WriteLine("The ", noun, " can't be closed!");
    } else if (!g.world.NounRec(n).open) {
      g.out.WriteLine("The ", noun, " isn't open!");
    } else {
      // Closing leaves locked untouched; LOCK is a separate step that requires this closed state.
      g.world.NounRec(n).open = false;
      g.out.WriteLine("The ", AdjectiveOf(g, n), " ", noun, " ", IsAre(g, n), " now closed.");
    }
  } else if (SpeaksOfTheDoor(g, noun_word)) {
    g.out.WriteLine(LockedDoor(g) ? "The door is already closed!"
                                  : "None of the doors here seem to be closable!");
  } else {
    g.out.WriteLine("The ", AdjectiveOf(g, n), " ", noun, " ", IsAre(g, n), " not here!");
  }
}

void DoLock(Game& g, const std::string& noun, const std::string& preposition,
            const std::string& object) {
  LockOrUnlock(g, LockVerb::Lock, noun, preposition, object);
}

void DoUnlock(Game& g, const std::string& noun, const std::string& preposition,
              const std::string& object) {
  LockOrUnlock(g, LockVerb::Unlock, noun, preposition, object);
}

}  // namespace quorl
