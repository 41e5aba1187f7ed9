// Reading a game source: the steps in their order, and the form errors they report.
#include "game_source.hpp"

#include <toml++/toml.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "source_reader.hpp"
#include "source_steps.hpp"
#include "text/text.hpp"
#include "toml_syntax.hpp"

namespace quorl {

namespace {

using namespace source_reading;

// The line of every table and key, by its dotted path; the elements of the commands array by
// their place, counted from 1.
void RecordLines(const toml::node& node, const std::string& path,
                 std::map<std::string, long>& lines) {
  lines[path] = static_cast<long>(node.source().begin.line);
  // The root's path is empty and gets no dot, so a top-level key is filed as "release", not
  // ".release".
  std::string prefix = path.empty() ? "" : path + ".";
  if (const toml::table* t = node.as_table()) {
    for (auto&& [k, v] : *t) RecordLines(v, prefix + std::string(k.str()), lines);
  } else if (const toml::array* a = node.as_array(); a && path == "commands") {
    for (std::size_t i = 0; i < a->size(); ++i)
      RecordLines((*a)[i], prefix + std::to_string(i + 1), lines);
  }
}

GameSource ReadSource(const std::string& text, const std::string& file,
                      const std::string& default_name) {
  GameSource src;
  src.file = file;
  src.name = default_name;
  // The reader gets src.findings to report into, and form_errors is counted from that same list
  // after the last step.
  Reader rd(file, src.findings);
  toml::table root;
  try {
    root = toml::parse(text, file);
  } catch (const toml::parse_error& e) {
    // Without a parsed table there is nothing more to read, so a syntax error is the one form
    // error reported and the world stays unfilled.
    SyntaxProblem p = ExplainSyntaxError(text, static_cast<long>(e.source().begin.line),
                                         std::string(e.description()));
    rd.Error(p.line, p.problem);
    src.form_errors = 1;
    return src;
  }
  CheckKeys(rd, root,
            {"game", "questions", "verbs", "messages", "rooms", "nouns", "creatures", "commands",
             "release"},
            "a game source");
  // Lines are recorded before the reading steps, so they are there for a source with form errors
  // too.
  RecordLines(root, "", src.lines);
  StartWorld(src.world);

  SourceTexts texts;
  GameTable table;
  SourceRecords records;
  rd.Try([&] { table = ReadGameTable(rd, root, src, texts); });
  rd.Try([&] { ReadQuestions(rd, root, src.world); });
  rd.Try([&] { ReadVerbSynonyms(rd, root, src.world); });
  rd.Try([&] { ReadMessages(rd, root, texts); });
  rd.Try([&] { records = ReadAllThings(rd, root, texts); });
  rd.Try([&] { ReadRelease(rd, root, src.release); });
  // Needs the records and the game table read above, so it cannot move before those steps.
  rd.Try([&] { LayOutRecords(src.world, records, table); });
  CountWhatTheSourceLeftOut(src.world, records.given);
  rd.Try([&] { FileCommands(rd, root, table, src); });
  // Comes last because the game table, the messages and the things put their texts into this
  // collection first.
  rd.Try([&] { PlaceTexts(texts, src); });
  src.form_errors = ErrorCount(src.findings, /*strict=*/false);
  return src;
}

}  // namespace

GameSource ParseGameSource(const std::string& text, const std::string& file,
                           const std::string& default_name) {
  GameSource src = ReadSource(text, file, default_name);
  if (src.form_errors == 0) return src;
  // In the order of the source's lines (a table's keys are read in the order of their names).
  auto line = [](const Finding& f) {
    // The last colon counts, since the path may hold one too: "a:b.toml:12" gives 12. A place
    // without a colon gives 0 and sorts first.
    std::size_t colon = f.where.rfind(':');
    return colon == std::string::npos ? 0L : std::atol(f.where.c_str() + colon + 1);
  };
  // Stable, so findings on the same line keep the order in which they were found.
  std::stable_sort(src.findings.begin(), src.findings.end(),
                   [&](const Finding& x, const Finding& y) { return line(x) < line(y); });
  std::string all;
  for (const Finding& f : src.findings)
    if (f.severity == Severity::Error)
      all += (all.empty() ? "" : "\n") + f.where + ": " + f.problem;
  // Uses the constructor for ready lines, because each line already names its place. Findings that
  // are not errors are left out of the text.
  throw SourceError(all);
}

GameSource ReadGameSourceWithErrors(const std::string& text, const std::string& file,
                                    const std::string& default_name) {
  return ReadSource(text, file, default_name);
}

std::string ReadSourceText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw SourceError(path, 0, "cannot read the file");
  std::stringstream text;
  // An empty file puts the stream into a failed state, but str() still returns the empty string.
  text << in.rdbuf();
  return text.str();
}

std::string DefaultGameName(const std::string& path) {
  // stem() drops the folder and the last extension: "games/cave.toml" gives "cave", then "CAVE".
  std::string stem = std::filesystem::path(path).stem().string();
  return UpperCased(Cut(stem, kWordWidth));
}

GameSource ReadGameSource(const std::string& path) {
  return ParseGameSource(ReadSourceText(path), path, DefaultGameName(path));
}

}  // namespace quorl
