// A game's IFID, its permanent identifier in the archives: a UUID written in capitals.
#pragma once

#include <cstdint>
#include <string>

namespace quorl {

// 8-4-4-4-12 hex digits, in capitals.
bool IsIfid(const std::string& text);

// A new random IFID (a version 4 UUID).
std::string NewIfid();

// An IFID that follows from the game's name and author (a version 5 UUID, by SHA-1 in a
// namespace of our own): the same on every build, so that archives match two releases.
std::string DerivedIfid(const std::string& name, const std::string& author);

// The SHA-1 digest of the bytes, for DerivedIfid and its tests.
std::string Sha1(const std::string& bytes);

}  // namespace quorl
