// The stream of what was written, for a front end that lays out the text itself.
#include "platform/reading_stream.hpp"

#include "text/cp437.hpp"

namespace quorl {

namespace {

// Turns console output into UTF-8 text mixed with escape-led events, gathered in stream_ until
// Take hands it over. Echo and colour events go out only on a change, so a reader must apply the
// pieces in order.
constexpr char kEvent = 27;
constexpr char kEnd = 31;

}  // namespace

void ReadingStream::Event(char letter) {
  stream_ += kEvent;
  stream_ += letter;
}

void ReadingStream::Glyph(uint8_t byte) {
  AppendUtf8(stream_, Cp437Glyph(byte));
}

void ReadingStream::Write(std::string_view text, bool echo) {
  if (echo != echo_) {
    echo_ = echo;
    Event(echo ? 'E' : 'N');
  }
  for (char ch : text) {
    auto byte = static_cast<uint8_t>(ch);
    // A line ends with carriage return and line feed together, as on the cells.
    if (pending_cr_) {
      pending_cr_ = false;
      if (byte == '\n') {
        stream_ += '\n';
        continue;
      }
      Glyph('\r');
    }
    // Held until the next byte, even one from a later call: "\r\n" gives one "\n", "\rA" the glyph
    // of 13 and then A.
    if (byte == '\r')
      pending_cr_ = true;
    else if (echo && byte == '\b')
      stream_ += '\b';
    else
      Glyph(byte);
  }
}

void ReadingStream::Colours(int foreground, int background) {
  // The masks keep the letters within A to P and A to H: 23 becomes 7, sent as H.
  foreground &= 15;
  background &= 7;
  // The stored colours begin at -1, which no masked value equals, so the first call always sends
  // an event.
  if (foreground == foreground_ && background == background_) return;
  foreground_ = foreground;
  background_ = background;
  Event('K');
  stream_ += static_cast<char>('A' + foreground);
  stream_ += static_cast<char>('A' + background);
}

void ReadingStream::StatusLine(std::string_view cells) {
  Event('S');
  for (char ch : cells) Glyph(static_cast<uint8_t>(ch));
  stream_ += kEnd;
}

void ReadingStream::Mark(OutputMark mark) {
  switch (mark) {
    case OutputMark::PictureBegins:
      Event('P');
      break;
    case OutputMark::PictureEnds:
      Event('p');
      break;
    case OutputMark::PauseBegins:
      Event('W');
      break;
    case OutputMark::PageFullPauseBegins:
      Event('F');
      break;
    case OutputMark::PauseEnds:
      Event('w');
      break;
  }
}

std::string ReadingStream::Take() {
  std::string taken;
  // Empties stream_ but keeps the echo state, colours and any held carriage return.
  taken.swap(stream_);
  return taken;
}

}  // namespace quorl
