// The checks of what a game means, on a world, a source or a built file set.
#include "game_check.hpp"

#include <algorithm>
#include <cstdlib>
#include <set>

#include "checker.hpp"
#include "file_set.hpp"
#include "game_source.hpp"

namespace quorl {

Findings CheckWorld(const GameData& world, const Places& places) {
  return checking::Checker(world, places).Run();
}

Findings CheckSource(const GameSource& source) {
  Findings found = source.findings;
  // A source TOML could not read has nothing more to check.
  if (source.form_errors > 0 && source.lines.empty()) return found;
  if (!source.lines.contains("game"))
    found.push_back({Severity::Error, source.file, "the source has no [game] section"});
  else if (!source.lines.contains("game.start_room"))
    found.push_back(
        {Severity::Error, SourcePlaces(source).Game(""), "the [game] section names no start_room"});
  Findings world = CheckWorld(source.world, SourcePlaces(source));
  // Where a value could not be read, what the checks say of the value left in its place is
  // no news; but the exits of one line were each read on their own.
  std::set<std::string> unread;
  for (const Finding& f : source.findings)
    if (f.severity == Severity::Error) unread.insert(f.where);
  std::erase_if(world, [&](const Finding& f) {
    return unread.contains(f.where) && !f.problem.starts_with("exit ");
  });
  found.insert(found.end(), world.begin(), world.end());
  // In the order of the source's lines.
  auto line = [](const Finding& f) {
    std::size_t colon = f.where.rfind(':');
    return colon == std::string::npos ? 0L : std::atol(f.where.c_str() + colon + 1);
  };
  std::stable_sort(found.begin(), found.end(),
                   [&](const Finding& x, const Finding& y) { return line(x) < line(y); });
  return found;
}

Findings CheckGameFiles(const std::string& dir, const std::string& base) {
  GameData w = ReadFileSet(dir, base);
  return CheckWorld(w, FilePlaces(w, base));
}

}  // namespace quorl
