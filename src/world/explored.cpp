// The record of what the player has explored, and its bytes.
#include "world/explored.hpp"

#include <algorithm>

namespace quorl {

namespace {

// Keeps the Explored record and turns it into bytes and back. The adding methods drop repeats and
// numbers out of range, so rooms, moves and things stay unique and in first-seen order, while
// exits are bit masks indexed by room. EncodeExplored and Decode must agree on one order of fields
// and change together. The rooms come first, because Decode checks the moves and masks that follow
// against them.
bool InRooms(int n) {
  return n >= kFirstRoom && n <= kMaxRoom;
}
bool InThings(int n) {
  return n >= kFirstNoun && n <= kMaxCreature;
}

constexpr std::string_view kMagic = "QMAP";
constexpr uint8_t kVersion = 1;
// One bit for each exit: twelve exits give 0x0FFF. ListExits drops higher bits, and Decode refuses
// them.
constexpr uint16_t kAllExits = (1u << kExitCount) - 1;

class Writer {
 public:
  void Byte(int b) { bytes.push_back(static_cast<uint8_t>(b)); }
  // Low byte first, as Reader::Word expects: 300 becomes the bytes 44 and 1. Bits above the
  // sixteenth are lost.
  void Word(int w) {
    Byte(w & 0xFF);
    Byte((w >> 8) & 0xFF);
  }
  std::vector<uint8_t> bytes;
};

// Reads from untrusted bytes: every read is checked, and the first failure is kept.
class Reader {
 public:
  explicit Reader(std::span<const uint8_t> bytes) : bytes_(bytes) {}
  int Byte() {
    // A read past the end gives 0 and does not advance, so a caller must look at error before
    // using the value.
    if (at_ >= bytes_.size()) return Fail("it ends too soon"), 0;
    return bytes_[at_++];
  }
  int Word() {
    // A statement of its own, because the operands of | have no fixed order of evaluation and the
    // low byte must be taken first.
    int low = Byte();
    return low | (Byte() << 8);
  }
  bool AtEnd() const { return at_ == bytes_.size(); }
  bool Fail(const std::string& why) {
    if (error.empty()) error = why;
    return false;
  }
  std::string error;

 private:
  std::span<const uint8_t> bytes_;
  std::size_t at_ = 0;
};

// Builds the record in step with the bytes and gives up at the first broken rule. When the bytes
// run out, the loops stop, the counts read afterwards are 0, and the error check near the end
// returns nothing.
std::optional<Explored> Decode(Reader& r, const GameData& game) {
  for (char c : kMagic)
    if (r.Byte() != static_cast<uint8_t>(c)) return r.Fail("it is no map record"), std::nullopt;
  if (r.Byte() != kVersion) return r.Fail("its version is unknown"), std::nullopt;
  Explored e;
  int rooms = r.Word();
  if (rooms > kMaxRoom - kFirstRoom + 1) return r.Fail("it has too many rooms"), std::nullopt;
  for (int i = 0; i < rooms && r.error.empty(); ++i) {
    int room = r.Word();
    if (!game.IsRoom(room)) return r.Fail("it names a room the game has not"), std::nullopt;
    // SeeRoom would skip a repeat silently, leaving fewer rooms than the count announced.
    if (e.SawRoom(room)) return r.Fail("it names a room twice"), std::nullopt;
    e.SeeRoom(room);
  }
  int moves = r.Word();
  if (static_cast<std::size_t>(moves) > Explored::kMaxMoves)
    return r.Fail("it has too many moves"), std::nullopt;
  for (int i = 0; i < moves && r.error.empty(); ++i) {
    MapMove m;
    m.from = static_cast<int16_t>(r.Word());
    m.by = static_cast<int8_t>(r.Byte());
    m.to = static_cast<int16_t>(r.Word());
    if (!r.error.empty()) break;
    // The narrowing casts above can turn large values negative: a by of 200 becomes -56 and is
    // refused here.
    if (!e.SawRoom(m.from) || !e.SawRoom(m.to) || m.by < 0 || m.by > MapMove::kByPassage)
      return r.Fail("a move is not between rooms seen"), std::nullopt;
    if (std::find(e.moves.begin(), e.moves.end(), m) != e.moves.end())
      return r.Fail("a move is there twice"), std::nullopt;
    e.moves.push_back(m);
  }
  int listed = r.Word();
  // Each entry needs a different seen room, so there can be no more entries than rooms.
  if (listed > rooms) return r.Fail("it lists exits of rooms not seen"), std::nullopt;
  for (int i = 0; i < listed && r.error.empty(); ++i) {
    int room = r.Word();
    int exits = r.Word();
    if (!r.error.empty()) break;
    // A mask still 0 means the room had no entry yet, which is how a second one is noticed. This
    // works only because an entry of 0 is itself refused.
    if (!e.SawRoom(room) || e.listed_exits[static_cast<std::size_t>(room)] != 0 || exits == 0 ||
        (exits & ~kAllExits) != 0)
      return r.Fail("its listed exits are wrong"), std::nullopt;
    e.listed_exits[static_cast<std::size_t>(room)] = static_cast<uint16_t>(exits);
  }
  int blocked = r.Word();
  if (blocked > rooms) return r.Fail("it blocks exits of rooms not seen"), std::nullopt;
  for (int i = 0; i < blocked && r.error.empty(); ++i) {
    int room = r.Word();
    int exits = r.Word();
    if (!r.error.empty()) break;
    if (!e.SawRoom(room) || e.blocked_exits[static_cast<std::size_t>(room)] != 0 || exits == 0 ||
        (exits & ~kAllExits) != 0)
      return r.Fail("its blocked exits are wrong"), std::nullopt;
    e.blocked_exits[static_cast<std::size_t>(room)] = static_cast<uint16_t>(exits);
  }
  int things = r.Word();
  if (things > kMaxCreature - kFirstNoun + 1) return r.Fail("it has too many things"), std::nullopt;
  for (int i = 0; i < things && r.error.empty(); ++i) {
    int n = r.Word();
    if (!r.error.empty()) break;
    if (!game.IsNoun(n) && !game.IsCreature(n))
      return r.Fail("it names a thing the game has not"), std::nullopt;
    if (e.SawThing(n)) return r.Fail("it names a thing twice"), std::nullopt;
    e.SeeThing(n);
  }
  if (!r.error.empty()) return std::nullopt;
  if (!r.AtEnd()) return r.Fail("it goes on after its end"), std::nullopt;
  return e;
}

}  // namespace

bool Explored::SawRoom(int room) const {
  return std::find(rooms.begin(), rooms.end(), room) != rooms.end();
}

bool Explored::SawThing(int n) const {
  return std::find(things.begin(), things.end(), n) != things.end();
}

void Explored::SeeRoom(int room) {
  if (InRooms(room) && !SawRoom(room)) rooms.push_back(static_cast<int16_t>(room));
}

void Explored::SeeThing(int n) {
  if (InThings(n) && !SawThing(n)) things.push_back(static_cast<int16_t>(n));
}

// The same two rooms joined by another exit count as another move. Once kMaxMoves is reached new
// moves are dropped, but both rooms are still marked as seen.
void Explored::Move(int from, int by, int to) {
  if (!InRooms(from) || !InRooms(to) || by < 0 || by > MapMove::kByPassage) return;
  SeeRoom(from);
  SeeRoom(to);
  MapMove m{static_cast<int16_t>(from), static_cast<int8_t>(by), static_cast<int16_t>(to)};
  if (moves.size() < kMaxMoves && std::find(moves.begin(), moves.end(), m) == moves.end())
    moves.push_back(m);
}

void Explored::ListExits(int room, uint16_t exits) {
  if (!InRooms(room)) return;
  // A room with a mask must also be in rooms, since WriteMasks walks that list and would leave the
  // mask out.
  SeeRoom(room);
  listed_exits[static_cast<std::size_t>(room)] |= static_cast<uint16_t>(exits & kAllExits);
}

void Explored::Block(int room, int exit) {
  if (!InRooms(room) || exit < 0 || exit >= kExitCount) return;
  SeeRoom(room);
  // Exit 3 sets bit 3, adding 8 to the mask. A passage has no bit, so kByPassage was turned away
  // above.
  blocked_exits[static_cast<std::size_t>(room)] |= static_cast<uint16_t>(1u << exit);
}

namespace {

// The rooms with a mask, in the order first seen, so that the bytes of equal records are equal.
void WriteMasks(Writer& w, const Explored& e, const std::array<uint16_t, kMaxRoom + 1>& masks) {
  // Collected first because the count goes before the entries.
  std::vector<int16_t> rooms;
  for (int16_t room : e.rooms)
    if (masks[static_cast<std::size_t>(room)] != 0) rooms.push_back(room);
  w.Word(static_cast<int>(rooms.size()));
  for (int16_t room : rooms) {
    w.Word(room);
    w.Word(masks[static_cast<std::size_t>(room)]);
  }
}

}  // namespace

std::vector<uint8_t> EncodeExplored(const Explored& e) {
  Writer w;
  for (char c : kMagic) w.Byte(c);
  w.Byte(kVersion);
  w.Word(static_cast<int>(e.rooms.size()));
  for (int16_t room : e.rooms) w.Word(room);
  w.Word(static_cast<int>(e.moves.size()));
  for (const MapMove& m : e.moves) {
    w.Word(m.from);
    w.Byte(m.by);
    w.Word(m.to);
  }
  WriteMasks(w, e, e.listed_exits);
  WriteMasks(w, e, e.blocked_exits);
  w.Word(static_cast<int>(e.things.size()));
  for (int16_t n : e.things) w.Word(n);
  // A member is not moved from implicitly on return, so without std::move the bytes would be
  // copied.
  return std::move(w.bytes);
}

std::optional<Explored> DecodeExplored(std::span<const uint8_t> bytes, const GameData& game,
                                       std::string* error) {
  Reader r(bytes);
  std::optional<Explored> e = Decode(r, game);
  if (!e && error) *error = "The map record is damaged: " + r.error + ".";
  return e;
}

}  // namespace quorl
