// The records of a game: rooms, nouns, creatures and custom commands, field by field as the
// record files hold them, and the references of text blocks in the description file.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace quorl {

// Thing numbers and location codes.
inline constexpr int16_t LOC_NOWHERE = 0;
inline constexpr int16_t LOC_CARRIED = 1;
inline constexpr int16_t LOC_WORN = 1000;
inline constexpr int16_t kFirstRoom = 2;
inline constexpr int16_t kMaxRoom = 199;
inline constexpr int16_t kFirstNoun = 200;
inline constexpr int16_t kMaxNoun = 299;
inline constexpr int16_t kFirstCreature = 300;
inline constexpr int16_t kMaxCreature = 399;

inline constexpr int kExitCount = 12;
inline constexpr int kTokenSlots = 30;

// Where a text block starts in the description file and how many lines it has; a first line
// of 0 or less means there is no such text.
struct DescrRef {
  int16_t first = 0;
  int16_t count = 0;
  bool operator==(const DescrRef&) const = default;
};

struct Room {
  std::string name;
  std::string local_verb;
  std::string local_verb_words;
  std::array<int16_t, kExitCount> exits{};
  int16_t passage_room = 0;
  bool visited = false;
  int16_t passage_key = 0;
  bool locked_door = false;
  int16_t item_count = 0;
  int16_t points = 0;
  int16_t light = 0;
  bool ends_game = false;
  bool wins_game = false;
  bool kills_player = false;
  bool operator==(const Room&) const = default;
};

struct Noun {
  std::string name;
  std::string short_descr;
  std::string adjective;
  bool plural = false;
  std::string position;
  bool is_anchor = false;
  int16_t anchor = 0;
  bool has_synonyms = false;
  std::string synonyms;
  int16_t location = 0;
  int16_t weight = 0;
  int16_t size = 0;
  int16_t key = 0;
  bool pushable = false;
  bool pullable = false;
  bool turnable = false;
  bool playable = false;
  bool readable = false;
  bool on = false;
  bool closable = false;
  bool open = false;
  bool lockable = false;
  bool locked = false;
  bool edible = false;
  bool wearable = false;
  bool drinkable = false;
  bool poisonous = false;
  bool movable = false;
  bool light_source = false;
  bool can_shoot = false;
  int16_t shots = 0;
  int16_t points = 0;
  int16_t item_count = 0;
  bool win_on_take = false;
  bool operator==(const Noun&) const = default;
};

struct Creature {
  std::string name;
  std::string short_descr;
  std::string adjective;
  bool has_synonyms = false;
  std::string synonyms;
  bool follower = false;
  int16_t location = 0;
  int16_t killer_weapon = 0;
  bool hostile = false;
  int16_t points = 0;
  int16_t item_count = 0;
  int16_t attack_count = 0;
  int16_t attack_limit = 0;
  int16_t patience = 0;
  int16_t turns_with_player = 0;
  uint8_t gender = 0;
  bool operator==(const Creature&) const = default;
};

struct CmdEntry {
  int16_t cmd_verb = 0;
  std::string cmd_verb_word;
  std::string cmd_noun_word;
  std::string cmd_object_word;
  std::array<int16_t, kTokenSlots> cmd_tokens{};
  bool operator==(const CmdEntry&) const = default;
};

// Redirection records carry this much added to the key they redirect to.
inline constexpr int16_t kRedirectBase = 2000;

}  // namespace quorl
