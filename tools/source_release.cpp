// Reading the [release] section of a source: the facts of a release of the game.
#include <algorithm>
#include <cctype>
#include <vector>

#include "ifid.hpp"
#include "near_names.hpp"
#include "source_steps.hpp"

namespace quorl::source_reading {

// Copies the facts of the [release] section into ReleaseInfo, one key at a time, each inside its
// own Try so that a bad value does not hide the others. The strings stay in UTF-8 and do not pass
// through the Reader's conversion. Without the section, release is left untouched; a value that is
// no table throws to the caller.
void ReadRelease(const Reader& rd, const toml::table& root, ReleaseInfo& release) {
  const toml::table* t = SubTable(rd, root, "release");
  if (!t) return;
  // Set before the fields are read, so it holds even when some of them are refused.
  release.given = true;
  // Serves only to suggest near names; a key added to the branches below belongs here too.
  const std::vector<std::string> known = {"title",    "author", "headline",    "blurb", "year",
                                          "language", "cover",  "walkthrough", "ifid"};
  for (auto&& [k, v] : *t)
    rd.Try([&, &k = k, &v = v] {
      std::string key(k.str());
      auto text = [&] {
        if (!v.is_string()) rd.Fail(v, "the release's " + key + " must be a string");
        return *v.value<std::string>();
      };
      if (key == "title") {
        release.title = text();
      } else if (key == "author") {
        release.author = text();
      } else if (key == "headline") {
        release.headline = text();
      } else if (key == "blurb") {
        release.blurb = text();
      } else if (key == "cover") {
        release.cover = text();
      } else if (key == "walkthrough") {
        release.walkthrough = text();
      } else if (key == "year") {
        // The year may be a bare number or a string. A full date has to be quoted, since TOML
        // reads a bare 2026-12-31 as a date, which text() refuses.
        std::string year = v.is_integer() ? std::to_string(*v.value<int64_t>()) : text();
        bool digits = std::all_of(year.begin(), year.end(),
                                  [](char c) { return (c >= '0' && c <= '9') || c == '-'; });
        // Four characters make a year and ten a date, so 2026-12 with its seven is refused. The
        // field is set only after this check.
        if (!digits || (year.size() != 4 && year.size() != 10))
          rd.Fail(v, "the release's year must be a year (2026) or a date (2026-12-31)");
        release.first_published = year;
      } else if (key == "language") {
        release.language = text();
        if (release.language.empty() ||
            !std::all_of(release.language.begin(), release.language.end(), [](char c) {
              // The cast is needed because isalnum is undefined for negative values, which bytes
              // beyond ASCII can have as plain char.
              return std::isalnum(static_cast<unsigned char>(c)) || c == '-';
            }))
          rd.Fail(v, "the release's language must be a language tag such as en or de-CH");
      } else if (key == "ifid") {
        release.ifid = text();
        if (!IsIfid(release.ifid))
          rd.Fail(v, "the ifid \"" + release.ifid +
                         "\" is no IFID: write a UUID in capitals (8-4-4-4-12 hex digits), or "
                         "let quorl-build --release --new-ifid write one");
      } else {
        rd.Fail(v, "\"" + key + "\" is no field of the release" + NearNames(key, known));
      }
    });
}

}  // namespace quorl::source_reading
