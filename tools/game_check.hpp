// The checks of what a game means: references to things that are not there, words that the
// player can never type, rooms nobody reaches, commands that never fire.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "findings.hpp"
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

// Every check on a world.
Findings CheckWorld(const GameData& world, const Places& places);

// The checks of a source: its own findings (words put in capitals), a missing [game] section,
// then CheckWorld.
Findings CheckSource(const GameSource& source);

// Reads the file set of base in dir and checks it; a file that cannot be read at all is an
// error of its own.
Findings CheckGameFiles(const std::string& dir, const std::string& base);

}  // namespace quorl
