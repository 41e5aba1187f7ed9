// The undo levels' block: levels of any length in and out at the newest end, dropped at the
// oldest, with what some of them hold apart kept in step.
#include "world/level_stack.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace quorl {
namespace {

struct Apart {
  int id = 0;
  std::size_t bytes = 100;
};

// Level i: i bytes long up to 300 and back (frames of one and two bytes), each a known byte;
// every seventh holds something apart.
std::string LevelBytes(int i) {
  return std::string(static_cast<std::size_t>(i % 300), static_cast<char>('a' + i % 26));
}

std::unique_ptr<Apart> ApartOf(int i) {
  return i % 7 == 0 ? std::make_unique<Apart>(Apart{i}) : nullptr;
}

TEST(LevelStack, DropsTheOldestAndGivesBackTheNewestInOrder) {
  LevelStack<Apart> levels;
  constexpr int kLevels = 3000, kDropped = 2000;
  for (int i = 0; i < kLevels; ++i) levels.Push(LevelBytes(i), ApartOf(i));
  EXPECT_EQ(levels.size(), static_cast<std::size_t>(kLevels));
  std::size_t before = levels.Bytes();
  // Far more than half the block goes: it is moved down on the way.
  for (int i = 0; i < kDropped; ++i) levels.DropOldest();
  EXPECT_LT(levels.Bytes(), before);
  std::string level;
  for (int i = kLevels - 1; i >= kDropped; --i) {
    SCOPED_TRACE(i);
    std::unique_ptr<Apart> apart = levels.Pop(level);
    EXPECT_EQ(level, LevelBytes(i));
    ASSERT_EQ(apart != nullptr, i % 7 == 0);
    if (apart) {
      EXPECT_EQ(apart->id, i);
    }
  }
  EXPECT_TRUE(levels.empty());
  EXPECT_EQ(levels.Bytes(), 0u);
}

TEST(LevelStack, NumbersInGroupsOfSevenBits) {
  for (uint64_t n : {uint64_t{0}, uint64_t{127}, uint64_t{128}, uint64_t{16383}, uint64_t{16384},
                     ~uint64_t{0}}) {
    char bytes[10];
    std::size_t size = static_cast<std::size_t>(PutVarint(bytes, n) - bytes);
    std::size_t at = 0;
    EXPECT_EQ(TakeVarint(std::string_view(bytes, size), at), n);
    EXPECT_EQ(at, size);
  }
}

}  // namespace
}  // namespace quorl
