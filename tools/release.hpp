// A release of a game: the folder to put on a web site or send to an archive, with the page
// that plays it, the page as one file, the game's files as a .zip, its iFiction record, its
// cover and its solution.
#pragma once

#include <string>

#include "findings.hpp"
#include "game_source.hpp"

namespace quorl {

struct ReleaseOptions {
  std::string source_path;  // the source, for the paths of the cover and the walkthrough
  std::string out_dir;
  std::string site_dir;  // the built web page (its folder of static files)
  bool menu = false;     // the page offers other games too
  std::string version;   // of quorl-build, for the record's colophon
};

// The IFID of a release: the source's own, or one derived from the game's name and author
// (with a warning that says so).
std::string ReleaseIfid(const GameSource& source, Findings& findings);

// Writes the release of a source that built without errors into options.out_dir. Throws
// SourceError (the cover, the walkthrough, the page) or a file system error.
void WriteRelease(const GameSource& source, const std::string& ifid, const ReleaseOptions& options);

// The source's text with ifid written into its [release] section (the section is added at
// the end when there is none).
std::string WithIfid(const std::string& source_text, const std::string& ifid);

// The release's page files from the site folder: everything but the game folders, the
// game's and the player's files and hidden files, as paths relative to the site.
std::vector<std::string> PageFiles(const std::string& site_dir);

// The iFiction record of a release.
struct RecordFacts {
  std::string ifid, title, author, headline, first_published, language, blurb;
  std::string cover_format, cover_file;  // empty without a cover
  int cover_width = 0, cover_height = 0;
  std::string solution_file, version, originated;
};
std::string IFictionRecord(const RecordFacts& facts);

}  // namespace quorl
