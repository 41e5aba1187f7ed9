// Lines from a string.
#include "platform/byte_streams.hpp"

namespace quorl {

bool StringSource::ReadLine(std::string& line) {
  line.clear();
  if (next_ >= text_.size()) return false;
  std::size_t end = text_.find('\n', next_);
  if (end == std::string::npos) end = text_.size();
  line.assign(text_, next_, end - next_);
  // Stepping over the line feed keeps a closing one from adding an empty line: "a\n" gives one
  // line, as "a" does.
  next_ = end < text_.size() ? end + 1 : end;
  return true;
}

}  // namespace quorl
