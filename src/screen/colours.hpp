// The colour settings: five numbers, the sixteen colour names and the colour command.
#pragma once

#include <cstdint>
#include <string_view>

namespace quorl {

struct ColourScheme {
  int16_t TextColour = 3;
  int16_t InputColour = 14;
  int16_t TextBackground = 0;
  int16_t StatusColour = 4;
  int16_t StatusBackground = 7;
};

inline constexpr ColourScheme kDefaultColours{3, 14, 0, 4, 7};
inline constexpr ColourScheme kMonoColours{7, 15, 0, 0, 7};

// The number of a colour name (exact, upper case), -1 for any other word.
int16_t ColourNumber(std::string_view word);

// Applies a colour command (an upper-case text of at most 80 characters) to the scheme.
// monochrome: the display is monochrome, which always gives the MONO settings.
void ApplyColours(ColourScheme& scheme, std::string_view text, bool monochrome);

}  // namespace quorl
