// The tools' errors in their own form.
#include "tool_messages.hpp"

#include <filesystem>

namespace quorl {

std::string ToolErrorText(const std::exception& e) {
  if (const auto* fs = dynamic_cast<const std::filesystem::filesystem_error*>(&e)) {
    std::string path = fs->path1().empty() ? std::string("(no file)") : fs->path1().string();
    return path + ": " + fs->code().message();
  }
  return e.what();
}

}  // namespace quorl
