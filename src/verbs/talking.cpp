// Talking and asking.
#include "verbs/talking.hpp"

#include "text/text.hpp"
#include "world/location.hpp"

namespace quorl {

namespace {

// The lookups rewrite the disambiguation state as any lookup does; their results go unused.
void LookUpBoth(Game& g, const std::string& noun, const std::string& object) {
  FindThing(g, noun);
  FindThing(g, object);
}

bool RefusesAll(Game& g, const std::string& noun, const std::string& object) {
  // The comparison is exact, so both words must arrive in lower case; DoTell and DoAsk convert
  // them first.
  if (noun != "all" && object != "all") return false;
  g.out.WriteLine("You can only talk with one person at a time about one subject at a time!");
  return true;
}

// The creature spoken to is the sentence's noun; true when it talks (it is no thing).
bool Talks(Game& g, const std::string& noun) {
  // The record is read without a test of the number, so a caller must have made sure that
  // NounNumber is a creature, as DoTell and DoAsk do just before the call.
  const Creature& c = g.world.CreatureRec(g.sentence.NounNumber);
  if (c.gender != 0) return true;
  g.out.WriteLine("The ", noun, " just listens to you, but remains strangely silent.");
  return false;
}

void TellReply(Game& g, const std::string& noun, const std::string& object) {
  if (object.empty()) {
    g.out.WriteLine("You spend a few minutes in pleasant conversation with the ", noun, ".");
  } else {
    g.out.WriteLine("You spend a few minutes in pleasant conversation with the ", noun);
    g.out.WriteLine("chatting about the ", object, ".");
  }
  g.out.WriteLine("However, you don't learn anything that you didn't already know.");
}

void AskReply(Game& g, const std::string& noun, const std::string& object) {
  if (object.empty()) {
    g.out.WriteLine("You must ask the ", noun, " ABOUT something!");
    return;
  }
  g.out.WriteLine("The ", noun, " tells you all about the ", object, ", but the ", noun, "\r\n",
                  "isn't exactly a fountain of knowledge and you don't learn", "\r\n",
                  "anything that you didn't already know.");
}

// What TELL and ASK say differently: to a thing, and to a creature that talks.
struct Conversation {
  const char* to_thing;  // "<to_thing> the NOUN <silly>, since the NOUN can't <back>!"
  const char* silly;
  const char* back;
  void (*reply)(Game& g, const std::string& noun, const std::string& object);
};

constexpr Conversation kTelling{"Talking with", "is kind of silly", "talk back", TellReply};
constexpr Conversation kAsking{"Asking", "questions is kind of silly", "answer back", AskReply};

// The refusals TELL and ASK share, then the creature's reply.
void Converse(Game& g, const std::string& noun_word, const std::string& object_word,
              const Conversation& how) {
  LookUpBoth(g, noun_word, object_word);
  std::string noun = LowerCased(noun_word), object = LowerCased(object_word);
  if (RefusesAll(g, noun, object)) return;
  if (!g.world.IsCreature(g.sentence.NounNumber)) {
    g.out.WriteLine(how.to_thing, " the ", noun, " ", how.silly, ", since the ", "\r\n", noun,
                    " can't ", how.back, "!");
    return;
  }
  if (Talks(g, noun)) how.reply(g, noun, object);
}

}  // namespace

void DoTell(Game& g, const std::string& noun_word, const std::string& object_word) {
  Converse(g, noun_word, object_word, kTelling);
}

void DoAsk(Game& g, const std::string& noun_word, const std::string& object_word) {
  Converse(g, noun_word, object_word, kAsking);
}

}  // namespace quorl
