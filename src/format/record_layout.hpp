// The byte layout of every record file, one table per record. The loader, the builder, the
// dumper and the tests all read these tables.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "format/records.hpp"

namespace quorl {

// Describes each record file as a table that ties a byte offset to a struct member, and converts
// records by walking that table. DecodeRecord and EncodeRecord visit the member pointer of each
// entry, and its C++ type picks the conversion; FieldType serves Size() alone, so the two must
// agree in every entry. Offsets are written by hand and count from the start of the record, which
// means that widening a field shifts all later offsets and the record size. Both directions share
// one table, so a change to it alters reading and writing together.
enum class FieldType { Text, Int16, Bool, Byte, Int16Array };

// The alternatives must be distinct types. The two arrays differ only by their lengths, 12 and 30;
// if these became equal, a pointer to such a member would match two alternatives and the tables
// would no longer compile.
template <class Record>
using FieldMember = std::variant<std::string Record::*, int16_t Record::*, bool Record::*,
                                 uint8_t Record::*, std::array<int16_t, kExitCount> Record::*,
                                 std::array<int16_t, kTokenSlots> Record::*>;

template <class Record>
struct FieldSpec {
  std::string_view name;
  // Counted from the first byte of the record, which for a text is its length byte.
  int offset;
  FieldType type;
  int width;  // characters of a text, values of an array, otherwise 1
  // The type held here selects the branch in DecodeRecord and EncodeRecord.
  FieldMember<Record> member;

  // Bytes the field takes in the file.
  int Size() const {
    switch (type) {
      case FieldType::Text:
        // One more for the length byte: a text of width 22 takes 23 bytes, so cmd_verb_word at 2
        // is followed by cmd_noun_word at 25.
        return width + 1;
      case FieldType::Int16:
        return 2;
      case FieldType::Bool:
      case FieldType::Byte:
        return 1;
      case FieldType::Int16Array:
        // Two bytes a value: the 12 exits at 135 take 24 bytes and end where passage_room starts,
        // at 159.
        return 2 * width;
    }
    // Reached only by a value outside the enumeration, since each named type returns above.
    return 0;
  }
};

// Each size that has a table below equals the offset of its last field plus that field's size:
// kills_player at 173 takes 1 byte, which gives 174.
inline constexpr int kRoomRecordSize = 174;
inline constexpr int kNounRecordSize = 268;
inline constexpr int kCreatureRecordSize = 228;
// The tokens start at 71 and take 30 times 2 bytes, which gives 131.
inline constexpr int kCmdRecordSize = 131;
inline constexpr int kDescriptionRecordSize = 81;

// Byte layout of one room record in NAME.DA2.
inline constexpr FieldSpec<Room> kRoomFields[] = {
    {"name", 0, FieldType::Text, 30, &Room::name},
    {"local_verb", 31, FieldType::Text, 22, &Room::local_verb},
    {"local_verb_words", 54, FieldType::Text, 80, &Room::local_verb_words},
    {"exits", 135, FieldType::Int16Array, kExitCount, &Room::exits},
    {"passage_room", 159, FieldType::Int16, 1, &Room::passage_room},
    {"visited", 161, FieldType::Bool, 1, &Room::visited},
    {"passage_key", 162, FieldType::Int16, 1, &Room::passage_key},
    {"locked_door", 164, FieldType::Bool, 1, &Room::locked_door},
    {"item_count", 165, FieldType::Int16, 1, &Room::item_count},
    {"points", 167, FieldType::Int16, 1, &Room::points},
    {"light", 169, FieldType::Int16, 1, &Room::light},
    {"ends_game", 171, FieldType::Bool, 1, &Room::ends_game},
    {"wins_game", 172, FieldType::Bool, 1, &Room::wins_game},
    {"kills_player", 173, FieldType::Bool, 1, &Room::kills_player},
};

// Byte layout of one noun record in NAME.DA3.
inline constexpr FieldSpec<Noun> kNounFields[] = {
    {"name", 0, FieldType::Text, 22, &Noun::name},
    {"short_descr", 23, FieldType::Text, 80, &Noun::short_descr},
    {"adjective", 104, FieldType::Text, 22, &Noun::adjective},
    {"plural", 127, FieldType::Bool, 1, &Noun::plural},
    {"position", 128, FieldType::Text, 22, &Noun::position},
    {"is_anchor", 151, FieldType::Bool, 1, &Noun::is_anchor},
    {"anchor", 152, FieldType::Int16, 1, &Noun::anchor},
    {"has_synonyms", 154, FieldType::Bool, 1, &Noun::has_synonyms},
    {"synonyms", 155, FieldType::Text, 80, &Noun::synonyms},
    {"location", 236, FieldType::Int16, 1, &Noun::location},
    {"weight", 238, FieldType::Int16, 1, &Noun::weight},
    {"size", 240, FieldType::Int16, 1, &Noun::size},
    {"key", 242, FieldType::Int16, 1, &Noun::key},
    {"pushable", 244, FieldType::Bool, 1, &Noun::pushable},
    {"pullable", 245, FieldType::Bool, 1, &Noun::pullable},
    {"turnable", 246, FieldType::Bool, 1, &Noun::turnable},
    {"playable", 247, FieldType::Bool, 1, &Noun::playable},
    {"readable", 248, FieldType::Bool, 1, &Noun::readable},
    {"on", 249, FieldType::Bool, 1, &Noun::on},
    {"closable", 250, FieldType::Bool, 1, &Noun::closable},
    {"open", 251, FieldType::Bool, 1, &Noun::open},
    {"lockable", 252, FieldType::Bool, 1, &Noun::lockable},
    {"locked", 253, FieldType::Bool, 1, &Noun::locked},
    {"edible", 254, FieldType::Bool, 1, &Noun::edible},
    {"wearable", 255, FieldType::Bool, 1, &Noun::wearable},
    {"drinkable", 256, FieldType::Bool, 1, &Noun::drinkable},
    {"poisonous", 257, FieldType::Bool, 1, &Noun::poisonous},
    {"movable", 258, FieldType::Bool, 1, &Noun::movable},
    {"light_source", 259, FieldType::Bool, 1, &Noun::light_source},
    {"can_shoot", 260, FieldType::Bool, 1, &Noun::can_shoot},
    {"shots", 261, FieldType::Int16, 1, &Noun::shots},
    {"points", 263, FieldType::Int16, 1, &Noun::points},
    {"item_count", 265, FieldType::Int16, 1, &Noun::item_count},
    {"win_on_take", 267, FieldType::Bool, 1, &Noun::win_on_take},
};

// Byte layout of one creature record in NAME.DA4.
inline constexpr FieldSpec<Creature> kCreatureFields[] = {
    {"name", 0, FieldType::Text, 22, &Creature::name},
    {"short_descr", 23, FieldType::Text, 80, &Creature::short_descr},
    {"adjective", 104, FieldType::Text, 22, &Creature::adjective},
    {"has_synonyms", 127, FieldType::Bool, 1, &Creature::has_synonyms},
    {"synonyms", 128, FieldType::Text, 80, &Creature::synonyms},
    {"follower", 209, FieldType::Bool, 1, &Creature::follower},
    {"location", 210, FieldType::Int16, 1, &Creature::location},
    {"killer_weapon", 212, FieldType::Int16, 1, &Creature::killer_weapon},
    {"hostile", 214, FieldType::Bool, 1, &Creature::hostile},
    {"points", 215, FieldType::Int16, 1, &Creature::points},
    {"item_count", 217, FieldType::Int16, 1, &Creature::item_count},
    {"attack_count", 219, FieldType::Int16, 1, &Creature::attack_count},
    {"attack_limit", 221, FieldType::Int16, 1, &Creature::attack_limit},
    {"patience", 223, FieldType::Int16, 1, &Creature::patience},
    {"turns_with_player", 225, FieldType::Int16, 1, &Creature::turns_with_player},
    {"gender", 227, FieldType::Byte, 1, &Creature::gender},
};

// Byte layout of one custom command record in NAME.DA5. The scan reads these fields in place
// (CommandView), so their offsets are named.
inline constexpr int kCmdVerbOffset = 0;
// Follows the two bytes of the verb number. Each word after it starts 23 bytes later, at 25 and
// 48, and the tokens at 71.
inline constexpr int kCmdVerbWordOffset = 2;
inline constexpr int kCmdNounWordOffset = 25;
inline constexpr int kCmdObjectWordOffset = 48;
inline constexpr int kCmdTokensOffset = 71;
inline constexpr FieldSpec<CmdEntry> kCmdFields[] = {
    {"cmd_verb", kCmdVerbOffset, FieldType::Int16, 1, &CmdEntry::cmd_verb},
    {"cmd_verb_word", kCmdVerbWordOffset, FieldType::Text, 22, &CmdEntry::cmd_verb_word},
    {"cmd_noun_word", kCmdNounWordOffset, FieldType::Text, 22, &CmdEntry::cmd_noun_word},
    {"cmd_object_word", kCmdObjectWordOffset, FieldType::Text, 22, &CmdEntry::cmd_object_word},
    {"cmd_tokens", kCmdTokensOffset, FieldType::Int16Array, kTokenSlots, &CmdEntry::cmd_tokens},
};

// Little-endian integers, read and written byte by byte.
inline int16_t ReadInt16(std::span<const uint8_t> bytes, int offset) {
  // Widened without a sign so that a low byte of 0x80 or more cannot spill into the high half. The
  // bytes FE FF join to 0xFFFE and read as -2.
  auto low = static_cast<uint16_t>(bytes[static_cast<std::size_t>(offset)]);
  auto high = static_cast<uint16_t>(bytes[static_cast<std::size_t>(offset) + 1]);
  return static_cast<int16_t>(static_cast<uint16_t>(low | (high << 8)));
}
void WriteInt16(std::span<uint8_t> bytes, int offset, int16_t value);

// A text field: a length byte (a length above the width is cut to the width), then the
// characters; whatever stands past the length is ignored.
std::string ReadTextField(std::span<const uint8_t> bytes, int offset, int width);
// The same, where the bytes lie.
inline std::string_view TextFieldView(std::span<const uint8_t> bytes, int offset, int width) {
  // The length byte comes from the file and may exceed the field: 200 in a field of width 22 gives
  // 22, which keeps the view out of the next field. The view points into bytes and lasts only as
  // long as that buffer.
  int length = std::min<int>(bytes[static_cast<std::size_t>(offset)], width);
  return std::string_view(reinterpret_cast<const char*>(bytes.data()) + offset + 1,
                          static_cast<std::size_t>(length));
}
// Writes the length and the characters (cut to the width), and zeros past them.
void WriteTextField(std::span<uint8_t> bytes, int offset, int width, std::string_view text);

// The bytes must reach the end of the last field, as no length is checked here. Record cannot be
// deduced from a plain array such as kRoomFields, so a caller passing one names the type:
// DecodeRecord<Room>.
template <class Record>
Record DecodeRecord(std::span<const uint8_t> bytes, std::span<const FieldSpec<Record>> fields) {
  // Value-initialized, so a member without a table entry keeps its default.
  Record r{};
  for (const auto& f : fields) {
    // The lambda is compiled once for each alternative of FieldMember, and if constexpr drops the
    // branches that would not compile for that member type.
    std::visit(
        [&](auto member) {
          using M = std::remove_reference_t<decltype(r.*member)>;
          if constexpr (std::is_same_v<M, std::string>) {
            r.*member = ReadTextField(bytes, f.offset, f.width);
          } else if constexpr (std::is_same_v<M, int16_t>) {
            r.*member = ReadInt16(bytes, f.offset);
          } else if constexpr (std::is_same_v<M, bool>) {
            // Any nonzero byte counts as true, while EncodeRecord writes 1, so a flag stored as
            // 255 comes back as 1.
            r.*member = bytes[f.offset] != 0;
          } else if constexpr (std::is_same_v<M, uint8_t>) {
            r.*member = bytes[f.offset];
          } else {
            // The width is the loop bound, so it must not exceed the array's length; the tables
            // use the same constants as the structs.
            for (int i = 0; i < f.width; ++i) (r.*member)[i] = ReadInt16(bytes, f.offset + 2 * i);
          }
        },
        f.member);
  }
  return r;
}

// Takes the size from the caller rather than from the table; it must cover the last field, or the
// writes run past the vector.
template <class Record>
std::vector<uint8_t> EncodeRecord(const Record& r, std::span<const FieldSpec<Record>> fields,
                                  int record_size) {
  // Starts as zeros, so a byte that no field covers is written as 0.
  std::vector<uint8_t> bytes(static_cast<std::size_t>(record_size), 0);
  for (const auto& f : fields) {
    std::visit(
        [&](auto member) {
          using M = std::remove_cvref_t<decltype(r.*member)>;
          // r is const here, so M has had const removed as well as the reference; otherwise none
          // of these type tests would match.
          if constexpr (std::is_same_v<M, std::string>) {
            WriteTextField(bytes, f.offset, f.width, r.*member);
          } else if constexpr (std::is_same_v<M, int16_t>) {
            WriteInt16(bytes, f.offset, r.*member);
          } else if constexpr (std::is_same_v<M, bool>) {
            bytes[f.offset] = (r.*member) ? 1 : 0;
          } else if constexpr (std::is_same_v<M, uint8_t>) {
            bytes[f.offset] = r.*member;
          } else {
            // Mirrors the decoding loop: value i stands at offset + 2 * i, so exit 3 of a room
            // lies at 135 + 6 = 141.
            for (int i = 0; i < f.width; ++i) WriteInt16(bytes, f.offset + 2 * i, (r.*member)[i]);
          }
        },
        f.member);
  }
  return bytes;
}

}  // namespace quorl
