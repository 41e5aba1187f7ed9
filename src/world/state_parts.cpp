// Copies of the state, its images for the autosave, and the state dump, by the walk over its
// parts.
#include "world/state_parts.hpp"

#include <algorithm>
#include <cstring>

namespace quorl {

// Copies, measures, describes and compares the state of a game, and turns it into byte and text
// images. Nearly all of it goes through ForEachStatePart, which visits the parts in the order of
// kStateParts, and the type of each part selects its treatment at compile time. Snapshots hold
// whole parts; the value image joins the raw bytes of the number and yes/no parts, and the text
// image lists the strings. Writing and reading an image use the same walk, so the order of the
// parts fixes what each byte or text means.
std::size_t HeldBytes(const std::string& text) {
  // A short text lives inside the string itself; a longer one holds a block of its own.
  return text.capacity() > 15 ? text.capacity() + 1 : 0;
}

// Each overload must name every text of its record, or SnapshotBytes counts too little.
std::size_t HeldBytes(const Room& r) {
  return HeldBytes(r.name) + HeldBytes(r.local_verb) + HeldBytes(r.local_verb_words);
}

std::size_t HeldBytes(const Noun& n) {
  return HeldBytes(n.name) + HeldBytes(n.short_descr) + HeldBytes(n.adjective) +
         HeldBytes(n.position) + HeldBytes(n.synonyms);
}

std::size_t HeldBytes(const Creature& c) {
  return HeldBytes(c.name) + HeldBytes(c.short_descr) + HeldBytes(c.adjective) +
         HeldBytes(c.synonyms);
}

Snapshot TakeSnapshot(const Game& g, bool records) {
  Snapshot s;
  ForEachStatePart(
      [&]<std::size_t I>(std::integral_constant<std::size_t, I>, const auto& game, auto& copy) {
        using T = StatePartType<I>;
        // The copy keeps only the generator's position, which is a different type from the
        // generator itself.
        if constexpr (kIsRandom<T>)
          copy = game.At();
        else if constexpr (kIsRecords<T>)
          copy = records ? game : T{};
        else
          copy = game;
      },
      g, s);
  return s;
}

// Every part is replaced, the records too. A copy taken without records would therefore leave the
// game with no rooms, nouns or creatures.
void PutSnapshot(Game& g, const Snapshot& s) {
  ForEachStatePart(
      [](auto, auto& game, const auto& copy) {
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(game)>, Random>)
          game.MoveTo(copy);
        else
          game = copy;
      },
      g, s);
}

std::size_t SnapshotBytes(const Snapshot& s) {
  // Covers the string and vector objects themselves; what follows adds only the blocks they hold
  // elsewhere.
  std::size_t bytes = sizeof s;
  ForEachRecordPart(
      [&](auto, const auto& part) {
        // Capacity counts and not size, because reserved but unused records take memory as well.
        bytes += part.capacity() * sizeof part[0];
        for (const auto& r : part) bytes += HeldBytes(r);
      },
      s);
  // A text with a capacity of 30 adds 31 bytes, one of 15 adds none.
  ForEachStateText([&](const std::string& text) { bytes += HeldBytes(text); }, s);
  return bytes;
}

namespace {

std::string Quoted(const std::string& text) {
  return "\"" + text + "\"";
}

// A part in short, for the dump.
template <std::size_t I, class Part>
std::string Shown(const Part& part) {
  using T = StatePartType<I>;
  if constexpr (kIsRecords<T>) {
    return std::to_string(part.size()) + " records";
  } else if constexpr (std::is_same_v<T, std::string>) {
    // Must come before the test on kTextsIn, which is 1 for a single string too; that branch would
    // walk its characters.
    return Quoted(part);
  } else if constexpr (kTextsIn<T> > 0) {
    std::string shown;
    // Empty texts are left out, but the others keep their index: "", "a", "", "b" shows as 1="a"
    // 3="b".
    for (std::size_t t = 0; t < part.size(); ++t)
      if (!part[t].empty())
        shown += (shown.empty() ? "" : " ") + std::to_string(t) + "=" + Quoted(part[t]);
    return shown.empty() ? "all empty" : shown;
  } else if constexpr (kIsRandom<T>) {
    return "seed " + std::to_string(part.seed) + ", " + std::to_string(part.draws) + " drawn";
  } else if constexpr (std::is_same_v<T, bool>) {
    // Must come before the integral test, which bool passes as well.
    return part ? "yes" : "no";
  } else if constexpr (std::is_integral_v<T>) {
    return std::to_string(part);
  } else {
    return std::to_string(sizeof part) + " bytes";
  }
}

// What differs between two forms of a part, for the dump; empty when nothing does.
template <std::size_t I, class Part>
std::string Differences(const Part& was, const Part& now) {
  using T = StatePartType<I>;
  if (was == now) return "";
  if constexpr (kIsRecords<T>) {
    // Sizes are compared first, since the loop below uses the same index in both.
    if (was.size() != now.size())
      return std::to_string(was.size()) + " records, now " + std::to_string(now.size());
    std::string which;
    for (std::size_t i = 0; i < was.size(); ++i)
      if (!(was[i] == now[i])) which += (which.empty() ? "record " : ", ") + std::to_string(i);
    return which;
  } else if constexpr (kTextsIn<T> > 1) {
    // A single string is left to the last branch, where it needs no index.
    std::string which;
    for (std::size_t t = 0; t < was.size(); ++t)
      if (was[t] != now[t])
        which += (which.empty() ? "" : ", ") + std::to_string(t) + ": " + Quoted(was[t]) +
                 ", now " + Quoted(now[t]);
    return which;
  } else if constexpr (kIsValue<T> && !std::is_integral_v<T>) {
    // Compares byte by byte, as the fields are not known here. Changes at bytes 4 and 9 read "byte
    // 4: 0, now 1, 9: 2, now 3", counted from the start of this part and not from the start of the
    // value image.
    const auto* a = reinterpret_cast<const uint8_t*>(&was);
    const auto* b = reinterpret_cast<const uint8_t*>(&now);
    std::string which;
    for (std::size_t i = 0; i < sizeof was; ++i)
      if (a[i] != b[i])
        which += (which.empty() ? "byte " : ", ") + std::to_string(i) + ": " +
                 std::to_string(a[i]) + ", now " + std::to_string(b[i]);
    return which;
  } else {
    // Numbers, yes/no values, a single text and the random position are short enough to show
    // whole, such as "no, now yes".
    return Shown<I>(was) + ", now " + Shown<I>(now);
  }
}

}  // namespace

std::string DescribeState(const Snapshot& s) {
  std::string out;
  ForEachStatePart(
      [&]<std::size_t I>(std::integral_constant<std::size_t, I>, const auto& part) {
        out += std::string(std::get<I>(kStateParts).name) + ": " + Shown<I>(part) + "\n";
      },
      s);
  return out;
}

std::string StateDifferences(const Snapshot& was, const Snapshot& now) {
  std::string out;
  ForEachStatePart(
      [&]<std::size_t I>(std::integral_constant<std::size_t, I>, const auto& a, const auto& b) {
        std::string d = Differences<I>(a, b);
        if (!d.empty()) out += std::string(std::get<I>(kStateParts).name) + ": " + d + "\n";
      },
      was, now);
  return out;
}

// The bytes are taken as they lie in memory, so an image fits only a program with the same part
// order, type layout and byte order.
std::string ValueImage(Game& g) {
  std::string image;
  for (std::span<uint8_t> part : StateValueBytes(g))
    image.append(reinterpret_cast<const char*>(part.data()), part.size());
  return image;
}

// A slot is a byte's offset in the value image. The walk adds up part sizes to find its part: if
// GameValues took 600 bytes, TreasureRoom would hold slots 600 and 601 and MaxScore 602 and 603. A
// slot past the end gives false.
bool IsYesNoSlot(std::size_t slot) {
  bool yes_no = false;
  std::size_t base = 0;
  ForEachStatePart([&]<std::size_t I>(std::integral_constant<std::size_t, I>) {
    using T = StatePartType<I>;
    if constexpr (kIsValue<T>) {
      if (slot >= base && slot < base + sizeof(T)) {
        std::size_t at = slot - base;
        if constexpr (std::is_same_v<T, bool>) {
          yes_no = true;
        } else if constexpr (std::is_same_v<T, GameValues>) {
          // GameValues mixes numbers and yes/no values, so it has to be asked about the offset
          // within it.
          yes_no = IsGameValuesYesNo(at);
        }
      }
      base += sizeof(T);
    }
  });
  return yes_no;
}

bool PutValueImage(Game& g, std::string_view image) {
  if (image.size() != kStateValueBytes) return false;
  // The whole image is checked before the first byte is copied, so a refusal changes nothing. A
  // bool must not hold a byte other than 0 or 1.
  for (std::size_t i = 0; i < image.size(); ++i)
    if (IsYesNoSlot(i) && static_cast<uint8_t>(image[i]) > 1) return false;
  std::size_t at = 0;
  for (std::span<uint8_t> part : StateValueBytes(g)) {
    // The parts lie end to end in the image, and the size test above guarantees that the last copy
    // stops at its end.
    std::memcpy(part.data(), image.data() + at, part.size());
    at += part.size();
  }
  return true;
}

std::vector<std::string> TextImage(Game& g) {
  std::vector<std::string> texts;
  ForEachStateText([&](std::string& text) { texts.push_back(text); }, g);
  return texts;
}

void PutTextImage(Game& g, const std::vector<std::string>& texts) {
  std::size_t i = 0;
  ForEachStateText(
      [&](std::string& text) {
        // With too few texts the remaining ones keep their value, and surplus texts are ignored.
        if (i < texts.size()) text = texts[i];
        ++i;
      },
      g);
}

}  // namespace quorl
