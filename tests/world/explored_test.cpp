// The record of what the player explored: what it keeps, and its bytes, read back from
// anything (every damage refused with the reason, never a crash).
#include "world/explored.hpp"

#include <gtest/gtest.h>

#include "format/game_data.hpp"

namespace quorl {
namespace {

GameData SmallGame() {
  GameData game;
  game.LastRoom = 9;
  game.LastNoun = 203;
  game.LastCreature = 301;
  return game;
}

Explored Sample() {
  Explored e;
  e.SeeRoom(2);
  e.Move(2, 0, 3);
  e.Move(3, MapMove::kByPassage, 9);
  e.Move(3, 1, 2);
  e.Move(2, 0, 3);  // again: kept once
  e.ListExits(3, 0b1000000011);
  e.Block(9, 11);
  e.SeeThing(201);
  e.SeeThing(301);
  e.SeeThing(201);
  return e;
}

TEST(Explored, KeepsEachRoomMoveAndThingOnceInTheOrderSeen) {
  Explored e = Sample();
  EXPECT_EQ(e.rooms, (std::vector<int16_t>{2, 3, 9}));
  ASSERT_EQ(e.moves.size(), 3u);
  EXPECT_EQ(e.moves[1], (MapMove{3, MapMove::kByPassage, 9}));
  EXPECT_EQ(e.things, (std::vector<int16_t>{201, 301}));
  // Numbers that are no rooms or things, and ways that are none, are not kept.
  e.SeeRoom(1);
  e.SeeRoom(200);
  e.Move(2, 13, 3);
  e.SeeThing(199);
  e.SeeThing(400);
  EXPECT_EQ(e, Sample());
}

TEST(Explored, BytesComeBackAsTheRecord) {
  Explored e = Sample();
  auto back = DecodeExplored(EncodeExplored(e), SmallGame());
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, e);
  auto empty = DecodeExplored(EncodeExplored(Explored{}), SmallGame());
  ASSERT_TRUE(empty);
  EXPECT_EQ(*empty, Explored{});
}

TEST(Explored, DamagedBytesAreRefusedWithTheReason) {
  std::vector<uint8_t> good = EncodeExplored(Sample());
  // Every shorter piece of a good record.
  for (std::size_t n = 0; n < good.size(); ++n) {
    std::string error;
    EXPECT_FALSE(DecodeExplored(std::span(good).first(n), SmallGame(), &error)) << n;
    EXPECT_TRUE(error.starts_with("The map record is damaged: ")) << error;
  }
  // Bytes 5 and 6 count the rooms; 7 and 8 are the first room.
  struct Damage {
    std::size_t at;
    uint8_t value;
    const char* why;
  };
  const Damage damages[] = {
      {0, 'X', "it is no map record"},
      {4, 2, "its version is unknown"},
      {5, 0xFF, "it has too many rooms"},
      {7, 10, "it names a room the game has not"},
      {7, 1, "it names a room the game has not"},
      {9, 9, "it names a room twice"},
      {7 + 6 + 1, 0xFF, "it has too many moves"},
      {7 + 6 + 2 + 2, 14, "a move is not between rooms seen"},
  };
  for (const Damage& d : damages) {
    std::vector<uint8_t> bytes = good;
    bytes[d.at] = d.value;
    std::string error;
    EXPECT_FALSE(DecodeExplored(bytes, SmallGame(), &error)) << d.why;
    EXPECT_EQ(error, std::string("The map record is damaged: ") + d.why + ".");
  }
  std::vector<uint8_t> longer = good;
  longer.push_back(0);
  std::string error;
  EXPECT_FALSE(DecodeExplored(longer, SmallGame(), &error));
  EXPECT_EQ(error, "The map record is damaged: it goes on after its end.");
  // A game with fewer things than the record names.
  GameData fewer = SmallGame();
  fewer.LastCreature = 0;
  EXPECT_FALSE(DecodeExplored(good, fewer, &error));
  EXPECT_EQ(error, "The map record is damaged: it names a thing the game has not.");
}

// Every byte of a good record changed to every value: refused with a reason, or a record that
// comes back the same through its bytes.
TEST(Explored, AnyChangedByteIsRefusedOrReadBackWhole) {
  std::vector<uint8_t> good = EncodeExplored(Sample());
  for (std::size_t at = 0; at < good.size(); ++at) {
    for (int value = 0; value < 256; ++value) {
      std::vector<uint8_t> bytes = good;
      bytes[at] = static_cast<uint8_t>(value);
      std::string error;
      auto e = DecodeExplored(bytes, SmallGame(), &error);
      if (!e) {
        EXPECT_FALSE(error.empty());
        continue;
      }
      auto again = DecodeExplored(EncodeExplored(*e), SmallGame());
      ASSERT_TRUE(again) << at << " " << value;
      EXPECT_EQ(*again, *e);
    }
  }
}

}  // namespace
}  // namespace quorl
