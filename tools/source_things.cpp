// Reading the rooms, nouns and creatures of a source into their records, field by field.
#include <algorithm>
#include <span>
#include <type_traits>
#include <variant>

#include "format/record_layout.hpp"
#include "near_names.hpp"
#include "source_steps.hpp"

namespace quorl::source_reading {

namespace {

// The fields that hold words the player types (a room's name is only shown).
template <class Record>
bool IsTypedField(std::string_view name) {
  // These two count as typed for every record type. The names below count only outside rooms:
  // "name" gives true for a Noun and false for a Room.
  if (name == "local_verb" || name == "local_verb_words") return true;
  return !std::is_same_v<Record, Room> &&
         (name == "name" || name == "adjective" || name == "synonyms");
}

// Sets a record field from a source value, by the field's layout entry.
template <class Record>
void SetField(const Reader& rd, Record& r, const FieldSpec<Record>& f, const toml::node& v,
              const std::string& what) {
  // f.member is a variant of pointers to members, one alternative per field type. The visitor is
  // compiled once for each alternative, and M, the type of the field pointed at, picks the branch
  // that reads it. A new field type needs a branch here, or it ends in the last one and is
  // refused.
  std::visit(
      [&](auto member) {
        using M = std::remove_reference_t<decltype(r.*member)>;
        if constexpr (std::is_same_v<M, std::string>) {
          // These two hold several words and are read as a list; other strings are read as one
          // text. Both forms are limited to the width in the layout entry.
          bool list = f.name == "synonyms" || f.name == "local_verb_words";
          r.*member = list ? rd.WordList(v, static_cast<std::size_t>(f.width), what)
                           : rd.Text(v, static_cast<std::size_t>(f.width), what);
          // Runs on the value just stored and writes its result back, so the check sees the text
          // after Text or WordList has dealt with it.
          if (IsTypedField<Record>(f.name)) r.*member = rd.Typed(v, r.*member, what);
        } else if constexpr (std::is_same_v<M, int16_t>) {
          r.*member = rd.Int16(v, what);
        } else if constexpr (std::is_same_v<M, bool>) {
          r.*member = rd.Bool(v, what);
        } else if constexpr (std::is_same_v<M, uint8_t>) {
          // Read as a wider number first, so that 300 is reported as out of range; cast directly
          // to a byte it would become 44.
          int16_t n = rd.Int16(v, what);
          if (n < 0 || n > 255) rd.Fail(v, what + " must lie between 0 and 255");
          r.*member = static_cast<uint8_t>(n);
        } else if constexpr (std::is_same_v<M, std::array<int16_t, kExitCount>>) {
          // A table may name just some exits, and those left out keep the value already in the
          // record. An array has to give all kExitCount of them.
          if (const toml::table* t = v.as_table()) {
            // Each exit on its own: one misspelt direction leaves the others read.
            for (auto&& [key, value] : *t)
              rd.Try([&, &key = key, &value = value] {
                // The position of the name in kExitNames is also the index of the exit in the
                // record, so the order of that list must match the order of the stored array.
                auto* name = std::find_if(std::begin(kExitNames), std::end(kExitNames),
                                          [&key = key](const char* e) { return key.str() == e; });
                if (name == std::end(kExitNames))
                  rd.Fail(value, "\"" + std::string(key.str()) + "\" is no exit name" +
                                     NearNames(std::string(key.str()),
                                               {std::begin(kExitNames), std::end(kExitNames)}));
                (r.*member)[static_cast<std::size_t>(name - std::begin(kExitNames))] =
                    rd.Int16(value, "exit " + std::string(key.str()));
              });
          } else if (const toml::array* a = v.as_array(); a && a->size() == kExitCount) {
            // The array follows the order of kExitNames. There is no rd.Try around each element
            // here, so the first bad number ends the field, with the exits before it already set.
            for (std::size_t i = 0; i < kExitCount; ++i) (r.*member)[i] = rd.Int16((*a)[i], what);
          } else {
            rd.Fail(v, what + " must be a table of exits or an array of 12 numbers");
          }
        } else {
          // Compiled for field types that have no branch above; naming such a field in a source is
          // an error of that key.
          rd.Fail(v, what + " cannot be set here");
        }
      },
      f.member);
}

// Reads one record table: every key is a field of the layout or one of the thing's texts.
template <class Record>
ThingSource ReadRecord(const Reader& rd, const toml::table& t, Record& r,
                       std::span<const FieldSpec<Record>> fields,
                       std::span<const char* const> text_keys, std::span<const TextKind> kinds,
                       const std::string& what) {
  // Collects what does not go into r itself: the set of keys that were given, and the texts by
  // kind. ReadThings passes both on.
  ThingSource src;
  for (auto&& [key, value] : t) {
    std::string k(key.str());
    // A field named even though it failed: "needs a name" would say the wrong thing.
    src.given.insert(k);
    rd.Try([&, &value = value] {
      // Layout fields are tried before text keys, so a name in both lists would be read as a
      // field.
      auto field = std::find_if(fields.begin(), fields.end(),
                                [&](const FieldSpec<Record>& f) { return f.name == k; });
      if (field != fields.end()) {
        SetField(rd, r, *field, value, what + " " + k);
        return;
      }
      auto text = std::find_if(text_keys.begin(), text_keys.end(),
                               [&](const char* name) { return k == name; });
      if (text != text_keys.end()) {
        // text_keys and kinds run in parallel: the position found in the first picks the kind from
        // the second. They must have the same length and order, or a text is filed under the wrong
        // kind.
        src.texts[kinds[static_cast<std::size_t>(text - text_keys.begin())]] =
            rd.Block(value, what + " " + k);
        return;
      }
      // Built from the same two lists that were searched, so the suggestions stay in step with
      // what is accepted.
      std::vector<std::string> known;
      for (const FieldSpec<Record>& f : fields) known.emplace_back(f.name);
      known.insert(known.end(), text_keys.begin(), text_keys.end());
      rd.Fail(value, "\"" + k + "\" is no field of " + what + NearNames(k, known));
    });
  }
  return src;
}

// Reads one table of things ("rooms", "nouns" or "creatures"), each by its number.
template <class Record>
void ReadThings(const Reader& rd, const toml::table& root, const char* table, int low, int high,
                const char* what, std::map<int, Record>& records,
                std::span<const FieldSpec<Record>> fields, std::span<const char* const> keys,
                std::span<const TextKind> kinds, SourceTexts& texts,
                std::map<int, ThingSource>& given) {
  // A missing table is no error here; it leaves records, texts and given as they were.
  const toml::table* t = SubTable(rd, root, table);
  if (!t) return;
  for (auto&& [k, v] : *t)
    rd.Try([&, &k = k, &v = v] {
      int n = rd.Number(v, k.str(), low, high, what);
      std::string thing = std::string(what) + " " + std::to_string(n);
      const toml::table* rec = v.as_table();
      if (!rec) rd.Fail(v, thing + " must be a table");
      // Creates the record before its fields are read, so a thing with errors is still in the map.
      // An entry that is not a table has failed above and creates none.
      Record& r = records[n];
      // Has to come before ReadRecord, so that a position in the source replaces this default.
      if constexpr (std::is_same_v<Record, Noun>) r.position = "none";
      // Errors inside ReadRecord are caught key by key and do not end this lambda; the count is
      // how they show here. With 2 before and 3 after, a missing name is not reported on top.
      int errors_before = rd.ErrorsSoFar();
      ThingSource ts = ReadRecord<Record>(rd, *rec, r, fields, keys, kinds, thing);
      // A misspelt field may be the name: its own error says enough.
      if (!ts.given.contains("name") && rd.ErrorsSoFar() == errors_before)
        rd.Fail(v, thing + " needs a name");
      // Copied, not moved: ts keeps its own texts and goes into given with them. A thing that
      // failed for want of a name does not get this far, so it has a record but no entry in texts
      // or given.
      for (auto& [kind, lines] : ts.texts) texts[{kind, n}] = lines;
      given[n] = std::move(ts);
    });
}

}  // namespace

// Rooms, nouns and creatures share the one map s.given, keyed by number alone, so their ranges
// must not overlap: a shared number would let the later table replace the entry of the earlier
// one.
SourceRecords ReadAllThings(const Reader& rd, const toml::table& root, SourceTexts& texts) {
  SourceRecords s;
  // The fields are wrapped in a span explicitly because Record is deduced from this argument too,
  // and a plain array would not match a span parameter during deduction.
  ReadThings(rd, root, "rooms", kFirstRoom, kMaxRoom, "room", s.rooms,
             std::span<const FieldSpec<Room>>(kRoomFields), kRoomTextKeys, kRoomTextKinds, texts,
             s.given);
  ReadThings(rd, root, "nouns", kFirstNoun, kMaxNoun, "noun", s.nouns,
             std::span<const FieldSpec<Noun>>(kNounFields), kNounTextKeys, kNounTextKinds, texts,
             s.given);
  ReadThings(rd, root, "creatures", kFirstCreature, kMaxCreature, "creature", s.creatures,
             std::span<const FieldSpec<Creature>>(kCreatureFields), kCreatureTextKeys,
             kCreatureTextKinds, texts, s.given);
  return s;
}

}  // namespace quorl::source_reading
