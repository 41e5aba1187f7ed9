// The one error of a bad game file: which file, and what is wrong with it.
#pragma once

#include <stdexcept>
#include <string>

namespace quorl {

class GameFileError : public std::runtime_error {
 public:
  GameFileError(std::string file, const std::string& problem)
      : std::runtime_error(file + ": " + problem), file_(std::move(file)) {}
  const std::string& file() const { return file_; }

 private:
  std::string file_;
};

}  // namespace quorl
