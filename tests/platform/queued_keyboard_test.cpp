// The keyboard of single keys handed over by a front end: extended keys as 27 and a scan
// code, the line input with its echo, and a poll that waits only after the first.
#include "platform/queued_keyboard.hpp"

#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "platform/cell_console.hpp"

namespace quorl {
namespace {

// Keys from a script; the waits asked for are recorded. Once the script is used up, no key
// will ever come.
class ScriptedKeys : public KeySource {
 public:
  explicit ScriptedKeys(std::deque<KeyPress> keys) : keys_(std::move(keys)) {}
  std::optional<KeyPress> NextKey(int timeout_ms) override {
    waits.push_back(timeout_ms);
    if (keys_.empty()) {
      if (timeout_ms < 0) throw InputEnded();
      return std::nullopt;
    }
    KeyPress press = keys_.front();
    keys_.pop_front();
    return press;
  }
  std::vector<int> waits;

 private:
  std::deque<KeyPress> keys_;
};

TEST(QueuedKeyboard, AnExtendedKeyIsReadAsEscapeThenItsScanCode) {
  CellConsole console(false);
  ScriptedKeys keys({{'a', false}, {59, true}, {13, false}});
  QueuedKeyboard keyboard(console, keys);
  EXPECT_EQ(keyboard.ReadKey(), 'a');
  EXPECT_EQ(keyboard.ReadKey(), kKeyEscape);
  EXPECT_TRUE(keyboard.KeyWaiting());
  EXPECT_EQ(keyboard.ReadKey(), 59);
  EXPECT_EQ(keyboard.ReadKey(), kKeyReturn);
  EXPECT_THROW(keyboard.ReadKey(), InputEnded);
}

TEST(QueuedKeyboard, TheLineInputEchoesAndTakesBackWithBackspace) {
  CellConsole console(false);
  ScriptedKeys keys(
      {{'n', false}, {'x', false}, {8, false}, {72, true}, {'o', false}, {13, false}});
  QueuedKeyboard keyboard(console, keys);
  EXPECT_EQ(keyboard.ReadLine(), "no");
  EXPECT_EQ(console.At(0, 0).byte, 'n');
  EXPECT_EQ(console.At(0, 1).byte, 'o');
  EXPECT_EQ(console.At(0, 2).byte, ' ');
  EXPECT_EQ(console.CursorRow(), 2);
}

TEST(QueuedKeyboard, OnlyThePollsAfterAFruitlessOneWait) {
  CellConsole console(false);
  ScriptedKeys keys({});
  QueuedKeyboard keyboard(console, keys);
  EXPECT_FALSE(keyboard.KeyWaiting());
  EXPECT_FALSE(keyboard.KeyWaiting());
  EXPECT_FALSE(keyboard.KeyWaiting());
  ASSERT_EQ(keys.waits.size(), 3u);
  EXPECT_EQ(keys.waits[0], 0);
  EXPECT_GT(keys.waits[1], 0);
  EXPECT_GT(keys.waits[2], 0);
}

}  // namespace
}  // namespace quorl
