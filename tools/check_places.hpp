// Where each part of a game is written, as the checks' messages name it.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "format/game_data.hpp"

namespace quorl {

struct GameSource;

// Where each part of a game is written, for the messages.
class Places {
 public:
  virtual ~Places() = default;
  virtual std::string Game(std::string_view field) const = 0;  // a header value
  virtual std::string Question(int q) const = 0;
  virtual std::string Verb(int index) const = 0;  // the synonym line of a verb slot
  // The record of room, noun or creature n; field narrows it down where the place can.
  virtual std::string Thing(int n, std::string_view field) const = 0;
  virtual std::string Command(int number) const = 0;  // command 1 to CmdCount
};

// The places of a source file: its lines.
class SourcePlaces : public Places {
 public:
  explicit SourcePlaces(const GameSource& source);
  std::string Game(std::string_view field) const override;
  std::string Question(int q) const override;
  std::string Verb(int index) const override;
  std::string Thing(int n, std::string_view field) const override;
  std::string Command(int number) const override;

 private:
  std::string At(std::string path) const;
  const GameSource& source_;
};

// The places of a built file set: its files and record numbers.
class FilePlaces : public Places {
 public:
  FilePlaces(const GameData& world, std::string base) : world_(world), base_(std::move(base)) {}
  std::string Game(std::string_view field) const override;
  std::string Question(int q) const override;
  std::string Verb(int index) const override;
  std::string Thing(int n, std::string_view field) const override;
  std::string Command(int number) const override;

 private:
  const GameData& world_;
  std::string base_;
};

}  // namespace quorl
