// The colour command.
#include "screen/colours.hpp"

#include <array>
#include <string>

#include "text/text.hpp"

namespace quorl {

// Turns a typed colour command into the five numbers of a scheme. The MONO and DEFAULT presets win
// wherever they stand in the text; otherwise the words after the command word are read one by one,
// looked up by name and stored in a fixed order.
int16_t ColourNumber(std::string_view word) {
  static constexpr std::array<std::string_view, 16> kNames = {
      "BLACK",    "BLUE",         "GREEN",    "CYAN",      "RED",        "MAGENTA",
      "BROWN",    "LIGHTGRAY",    "DARKGRAY", "LIGHTBLUE", "LIGHTGREEN", "LIGHTCYAN",
      "LIGHTRED", "LIGHTMAGENTA", "YELLOW",   "WHITE"};
  for (std::size_t i = 0; i < kNames.size(); ++i)
    if (kNames[i] == word) return static_cast<int16_t>(i);
  return -1;
}

void ApplyColours(ColourScheme& scheme, std::string_view text, bool monochrome) {
  if (Contains(text, "MONO") || monochrome) {
    scheme = kMonoColours;
    return;
  }
  if (Contains(text, "DEFAULT")) {
    scheme = kDefaultColours;
    return;
  }
  std::string rest = RestAfterFirstWord(text);
  struct Setting {
    int16_t* value;
    int modulus;
  };
  // Backgrounds take only 0 to 7, so a bright name falls back to its dark partner: YELLOW is 14,
  // and 14 % 8 gives 6, BROWN.
  const std::array<Setting, 5> settings = {{{&scheme.TextColour, 16},
                                            {&scheme.InputColour, 16},
                                            {&scheme.TextBackground, 8},
                                            {&scheme.StatusColour, 16},
                                            {&scheme.StatusBackground, 8}}};
  for (const Setting& s : settings) {
    std::string word = FirstWord(rest);
    int16_t number = word.empty() ? -1 : ColourNumber(word);
    // A missing or unknown word ends the command; colours already stored stay changed.
    if (number < 0) return;
    *s.value = static_cast<int16_t>(number % s.modulus);
    rest = RestAfterFirstWord(rest);
  }
}

}  // namespace quorl
