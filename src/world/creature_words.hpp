// The fixed words for creatures by gender (0 a thing, 1 female, 2 male).
#pragma once

#include <array>
#include <string_view>

#include "format/records.hpp"

namespace quorl {

inline constexpr std::array<std::string_view, 3> kCapitalPronoun = {"It", "She", "He"};
inline constexpr std::array<std::string_view, 3> kSubjectPronoun = {"it", "she", "he"};
inline constexpr std::array<std::string_view, 3> kObjectPronoun = {"it", "her", "him"};
inline constexpr std::array<std::string_view, 3> kSnarlWord = {"snarls", "scowls", "scowls"};
inline constexpr std::array<std::string_view, 3> kScreamWord = {"screeches", "screams", "screams"};

// The index into the tables; a gender the data should not hold counts as a thing.
inline std::size_t GenderIndex(const Creature& c) {
  return c.gender <= 2 ? c.gender : 0;
}

}  // namespace quorl
