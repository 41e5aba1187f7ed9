// What the play of a game changes, declared once: the parts of the state that the undo levels
// take back, the autosave keeps and the state dump shows, each walking them in this order. A
// part's kind follows from its type: records (the rooms, nouns or creatures), numbers and
// yes/no values (kept as their bytes), texts (one, or an array of them) and the random
// numbers' position. The saved game writes what its file format holds of them, in the file's
// own order (saved_game.cpp).
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "world/game.hpp"

namespace quorl {

// A part: its name, and where it stands in a game (a Game or a const Game).
template <class Get>
struct StatePart {
  std::string_view name;
  Get get;
};
template <class Get>
StatePart(std::string_view, Get) -> StatePart<Get>;

inline GameValues& ValuesOf(GameState& s) {
  return s;
}
inline const GameValues& ValuesOf(const GameState& s) {
  return s;
}

inline constexpr std::tuple kStateParts{
    StatePart{"rooms", [](auto& g) -> auto& {return g.world.rooms;
}  // namespace quorl
}
, StatePart{"nouns", [](auto& g) -> auto& {return g.world.nouns;
}
}
, StatePart{"creatures", [](auto& g) -> auto& {return g.world.creatures;
}
}
, StatePart{"values", [](auto& g) -> auto& {return ValuesOf(g.state);
}
}
, StatePart{"TreasureRoom", [](auto& g) -> auto& {return g.world.TreasureRoom;
}
}
, StatePart{"MaxScore", [](auto& g) -> auto& {return g.world.MaxScore;
}
}
, StatePart{"FirstVisit", [](auto& g) -> auto& {return g.FirstVisit;
}
}
, StatePart{"ScriptOn", [](auto& g) -> auto& {return g.out.ScriptOn;
}
}
,
    // What AGAIN repeats: the first text, since the levels make no level for it alone.
    StatePart{"PreviousCommand", [](auto& g) -> auto& {return g.state.PreviousCommand;
}
}
, StatePart{"PronounReferent", [](auto& g) -> auto& {return g.sentence.PronounReferent;
}
}
, StatePart{"PronounAdjective", [](auto& g) -> auto& {return g.sentence.PronounAdjective;
}
}
,
    // Asking a question changes its texts in place.
    StatePart{"Questions", [](auto& g) -> auto& {return g.world.Questions;
}
}
, StatePart{"Answers", [](auto& g) -> auto& {return g.world.Answers;
}
}
, StatePart{"random", [](auto& g) -> Random& { return g.platform.random; }},
}
;

inline constexpr std::size_t kStatePartCount =
    std::tuple_size_v<std::remove_cvref_t<decltype(kStateParts)>>;

template <std::size_t I>
using StatePartType =
    std::remove_cvref_t<decltype(std::get<I>(kStateParts).get(std::declval<Game&>()))>;

// The kinds of part.
template <class T>
inline constexpr bool kIsRecords = false;
template <>
inline constexpr bool kIsRecords<std::vector<Room>> = true;
template <>
inline constexpr bool kIsRecords<std::vector<Noun>> = true;
template <>
inline constexpr bool kIsRecords<std::vector<Creature>> = true;
// The texts a part holds.
template <class T>
inline constexpr std::size_t kTextsIn = 0;
template <>
inline constexpr std::size_t kTextsIn<std::string> = 1;
template <std::size_t N>
inline constexpr std::size_t kTextsIn<std::array<std::string, N>> = N;
template <class T>
inline constexpr bool kIsRandom = std::is_same_v<T, Random>;
template <class T>
inline constexpr bool kIsValue = !kIsRecords<T> && kTextsIn<T> == 0 && !kIsRandom<T>;

// A part as a copy of the state holds it: the random numbers as their position.
template <class T>
using KeptForm = std::conditional_t<kIsRandom<T>, Random::Position, T>;

namespace state_parts {
template <std::size_t... I>
auto KeptTuple(std::index_sequence<I...>) -> std::tuple<KeptForm<StatePartType<I>>...>;
}  // namespace state_parts

// The index of the part of this name; no such part does not compile.
consteval std::size_t StatePartIndex(std::string_view name) {
  std::size_t found = kStatePartCount, i = 0;
  std::apply([&](const auto&... part) { ((found = part.name == name ? i : found, ++i), ...); },
             kStateParts);
  if (found == kStatePartCount) throw "no part of the state has this name";
  return found;
}

// A part's name as a template argument.
template <std::size_t N>
struct PartName {
  char text[N];
  consteval PartName(const char (&name)[N]) {
    for (std::size_t i = 0; i < N; ++i) text[i] = name[i];
  }
  constexpr std::string_view view() const { return {text, N - 1}; }
};

// A copy of the state, the random numbers' position included, so that the same command after
// it is put back gives the same result.
struct Snapshot {
  decltype(state_parts::KeptTuple(std::make_index_sequence<kStatePartCount>())) parts;

  template <PartName name>
  auto& Get() {
    return std::get<StatePartIndex(name.view())>(parts);
  }
  template <PartName name>
  const auto& Get() const {
    return std::get<StatePartIndex(name.view())>(parts);
  }
  bool operator==(const Snapshot&) const = default;
};

// Part I of a game or of a copy.
template <std::size_t I>
auto& PartOf(Game& g) {
  return std::get<I>(kStateParts).get(g);
}
template <std::size_t I>
auto& PartOf(const Game& g) {
  return std::get<I>(kStateParts).get(g);
}
template <std::size_t I>
auto& PartOf(Snapshot& s) {
  return std::get<I>(s.parts);
}
template <std::size_t I>
const auto& PartOf(const Snapshot& s) {
  return std::get<I>(s.parts);
}

// Calls f(index, part of each holder...) for every part in order; each holder is a game or a
// copy. The index is a std::integral_constant, so that f can tell the part's kind.
template <class F, class... Holder>
void ForEachStatePart(F&& f, Holder&... holder) {
  auto one = [&]<std::size_t I>(std::integral_constant<std::size_t, I> part) {
    f(part, PartOf<I>(holder)...);
  };
  [&]<std::size_t... I>(std::index_sequence<I...>) {
    (one(std::integral_constant<std::size_t, I>{}), ...);
  }
  (std::make_index_sequence<kStatePartCount>());
}

// The same for the parts of records only: f(index, records of each holder...).
template <class F, class... Holder>
void ForEachRecordPart(F&& f, Holder&... holder) {
  ForEachStatePart(
      [&]<std::size_t I>(std::integral_constant<std::size_t, I> index, auto&... part) {
        if constexpr (kIsRecords<StatePartType<I>>) f(index, part...);
      },
      holder...);
}

namespace state_parts {
template <class Count>
constexpr std::size_t Sum(Count count) {
  return [&]<std::size_t... I>(std::index_sequence<I...>) {
    return (std::size_t{0} + ... + count.template operator()<StatePartType<I>>());
  }
  (std::make_index_sequence<kStatePartCount>());
}
}  // namespace state_parts

// The texts of the state, in the order of the walk over them (ForEachStateText).
inline constexpr std::size_t kStateTextCount =
    state_parts::Sum([]<class T>() { return kTextsIn<T>; });
// The parts of numbers and yes/no values, and their bytes together.
inline constexpr std::size_t kStateValueParts =
    state_parts::Sum([]<class T>() -> std::size_t { return kIsValue<T> ? 1 : 0; });
inline constexpr std::size_t kStateValueBytes =
    state_parts::Sum([]<class T>() -> std::size_t { return kIsValue<T> ? sizeof(T) : 0; });
inline constexpr std::size_t kStateRecordParts =
    state_parts::Sum([]<class T>() -> std::size_t { return kIsRecords<T> ? 1 : 0; });
static_assert(state_parts::Sum([]<class T>() -> std::size_t { return kIsRandom<T> ? 1 : 0; }) == 1,
              "the state has one random numbers' position");

// Calls f(text of each holder...) for every text of the state, in order.
template <class F, class... Holder>
void ForEachStateText(F&& f, Holder&... holder) {
  ForEachStatePart(
      [&]<std::size_t I>(std::integral_constant<std::size_t, I>, auto&... part) {
        using T = StatePartType<I>;
        if constexpr (std::is_same_v<T, std::string>) {
          f(part...);
        } else if constexpr (kTextsIn<T> > 0) {
          for (std::size_t t = 0; t < kTextsIn<T>; ++t) f(part[t]...);
        }
      },
      holder...);
}

// The bytes of each part of numbers and yes/no values, in order.
template <class Holder>
std::array<std::span<uint8_t>, kStateValueParts> StateValueBytes(Holder& holder) {
  std::array<std::span<uint8_t>, kStateValueParts> bytes;
  std::size_t at = 0;
  ForEachStatePart(
      [&]<std::size_t I>(std::integral_constant<std::size_t, I>, auto& part) {
        using T = StatePartType<I>;
        if constexpr (kIsValue<T>) {
          static_assert(std::is_trivially_copyable_v<T>, "a value part is kept as its bytes");
          bytes[at++] = std::span<uint8_t>(reinterpret_cast<uint8_t*>(&part), sizeof part);
        }
      },
      holder);
  return bytes;
}

// The memory a text, or the texts of a record, hold beyond the object itself.
std::size_t HeldBytes(const std::string& text);
std::size_t HeldBytes(const Room& r);
std::size_t HeldBytes(const Noun& n);
std::size_t HeldBytes(const Creature& c);

// The copy of a game's state (without the records, when not asked for); PutSnapshot puts one
// in place whole (the undo levels then know nothing of the game: Forget them).
Snapshot TakeSnapshot(const Game& g, bool records = true);
void PutSnapshot(Game& g, const Snapshot& snapshot);
// The memory a copy holds, its texts included.
std::size_t SnapshotBytes(const Snapshot& snapshot);

// The state dump: each part of the copy, a line each, with the records and the values in
// short; and the parts in which two copies differ, with what differs in them.
std::string DescribeState(const Snapshot& snapshot);
std::string StateDifferences(const Snapshot& was, const Snapshot& now);

// The game's numbers and yes/no values as bytes, in the order of the parts, and its texts;
// the undo levels number them so, and the autosave keeps them. PutValueImage refuses (false,
// nothing changed) an image of another size or a yes/no byte that is neither 0 nor 1.
std::string ValueImage(Game& g);
bool PutValueImage(Game& g, std::string_view image);
bool IsYesNoSlot(std::size_t slot);
std::vector<std::string> TextImage(Game& g);
// The texts, as many as TextImage gives.
void PutTextImage(Game& g, const std::vector<std::string>& texts);

}  // namespace quorl
