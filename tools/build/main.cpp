// quorl-build [--strict] SOURCE.toml OUTDIR: checks a game's source and writes its file set.
// quorl-build --check [--strict] NAME: the same checks on a built file set.
// quorl-build --test NAME walk.txt expected.txt: plays a walkthrough and compares the output.
// quorl-build --release [--new-ifid] [--menu] [--site DIR] SOURCE.toml OUTDIR: a release.
// quorl-build --tokens, --verbs: list the custom-command tokens and the built-in verbs.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "format/cmd_tokens.hpp"
#include "game_check.hpp"
#include "game_source.hpp"
#include "ifid.hpp"
#include "release.hpp"
#include "text/text.hpp"
#include "tool_messages.hpp"
#include "verb_guide.hpp"
#include "walkthrough.hpp"

namespace {

#ifndef QUORL_VERSION
// Used when the compile passes no version. It must be a string literal, because main joins it to
// the text beside it by literal concatenation.
#define QUORL_VERSION "0"
#endif

constexpr const char* kUsage =
    "Usage: quorl-build [--strict] SOURCE.toml OUTDIR\n"
    "       quorl-build --release [--strict] [--new-ifid] [--menu] [--site DIR] SOURCE.toml "
    "OUTDIR\n"
    "       quorl-build --check [--strict] NAME\n"
    "       quorl-build --test NAME walk.txt expected.txt\n"
    "       quorl-build --tokens\n"
    "       quorl-build --verbs\n";

constexpr const char* kHelp =
    "Writes the file set of an adventure game (NAME.DA1 to NAME.DA5, NAME.D$$, NAME.TTL,\n"
    "NAME.INS) into OUTDIR from its source, a TOML file, after checking the source.\n"
    "\n"
    "  --strict         count warnings as errors\n"
    "  --release SOURCE OUTDIR\n"
    "                   write a release: the page that plays the game (index.html), the same\n"
    "                   page as one file (NAME.html), NAME.zip, NAME.iFiction, the cover and\n"
    "                   the solution the source's [release] section names\n"
    "  --new-ifid       with --release: write a new IFID into a source that has none\n"
    "  --menu           with --release: the page offers other games too\n"
    "  --site DIR       with --release: the built web page to take (build-web/site)\n"
    "  --check NAME     check a built file set instead\n"
    "  --test NAME WALK EXPECTED\n"
    "                   play the commands of WALK and compare the output with EXPECTED\n"
    "  --tokens         list the custom-command tokens a source can name\n"
    "  --verbs          list the built-in verbs\n"
    "  -h, --help       show this help and stop\n"
    "  -V, --version    show the version and stop\n"
    "\n"
    "Errors are reported as FILE:LINE: what is wrong; see quorl-build(1).\n";

// Writes one tab-separated line per token, so that the list can be cut into columns by other
// programs.
void ListTokens() {
  for (const quorl::TokenInfo& t : quorl::TokenTable()) {
    const char* kind = t.kind == quorl::TokenKind::Condition ? "condition"
                       : t.kind == quorl::TokenKind::Action  ? "action"
                                                             : "joins conditions";
    std::cout << t.code << "\t" << t.mnemonic << "\t" << t.params << " parameter"
              << (t.params == 1 ? "" : "s");
    // The first parameter kind follows a colon and later ones a comma, as in "2 parameters: A, B";
    // a token without parameters ends after "0 parameters".
    for (int p = 0; p < t.params; ++p)
      std::cout << (p ? ", " : ": ")
                << quorl::ParamKindName(t.param_kinds[static_cast<std::size_t>(p)]);
    std::cout << "\t" << kind << "\t" << t.meaning << "\n";
  }
}

void ListVerbs() {
  // A verb with no needs shows "-", which keeps the middle column from being empty.
  for (const quorl::VerbGuide& v : quorl::VerbGuides())
    std::cout << v.name << "\t" << (v.needs.empty() ? "-" : v.needs) << "\t" << v.meaning << "\n";
}

// Prints the findings and tells whether they let the build go on.
bool Report(const quorl::Findings& findings, bool strict) {
  quorl::PrintFindings(std::cerr, findings);
  // With strict each finding counts, so a game with two warnings and no error passes without it
  // and fails with it.
  int errors = quorl::ErrorCount(findings, strict);
  if (errors > 0)
    std::cerr << "quorl-build: " << errors << " error" << (errors == 1 ? "" : "s")
              << (strict ? " (warnings count as errors with --strict)" : "") << "\n";
  return errors == 0;
}

int Build(const std::string& source_path, const std::string& out_dir, bool strict) {
  quorl::GameSource source = quorl::ReadGameSourceWithErrors(
      quorl::ReadSourceText(source_path), source_path, quorl::DefaultGameName(source_path));
  if (!Report(quorl::CheckSource(source), strict)) return 1;
  std::error_code failed;
  std::filesystem::create_directories(out_dir, failed);
  if (failed)
    throw quorl::SourceError(out_dir, 0, "cannot make the directory: " + failed.message());
  quorl::WriteGame(source, out_dir);
  return 0;
}

// The built web page: --site, else where make install puts it beside the programs, else the
// web build of the source tree this builder was built from.
std::string FindSite(const std::string& given, const char* argv0) {
  if (!given.empty()) return given;
  std::error_code failed;
  std::filesystem::path self = std::filesystem::canonical("/proc/self/exe", failed);
  if (failed) self = std::filesystem::absolute(argv0, failed);
  std::filesystem::path installed = self.parent_path().parent_path() / "share" / "quorl" / "site";
  if (std::filesystem::is_regular_file(installed / "index.html", failed)) return installed.string();
#ifdef QUORL_SOURCE_DIR
  return QUORL_SOURCE_DIR "/build-web/site";
#else
  return installed.string();
#endif
}

struct ReleaseFlags {
  bool new_ifid = false, menu = false;
  std::string site;
};

int Release(const std::string& source_path, const std::string& out_dir, bool strict,
            const ReleaseFlags& flags, const char* argv0) {
  std::string text = quorl::ReadSourceText(source_path);
  std::string name = quorl::DefaultGameName(source_path);
  quorl::GameSource source = quorl::ReadGameSourceWithErrors(text, source_path, name);
  quorl::Findings findings = quorl::CheckSource(source);
  if (flags.new_ifid && source.form_errors == 0) {
    if (!source.release.ifid.empty()) {
      findings.push_back({quorl::Severity::Warning, source.file,
                          "the source has an IFID already (" + source.release.ifid +
                              "); --new-ifid writes one only into a source that has none"});
    } else {
      std::string ifid = quorl::NewIfid();
      text = quorl::WithIfid(text, ifid);
      std::ofstream out(source_path, std::ios::binary | std::ios::trunc);
      out << text;
      out.close();
      if (!out) throw quorl::SourceError(source_path, 0, "cannot write the new IFID into it");
      std::cerr << source_path << ": the new IFID " << ifid << " is written into [release]\n";
      source = quorl::ReadGameSourceWithErrors(text, source_path, name);
      findings = quorl::CheckSource(source);
    }
  }
  std::string ifid;
  if (source.form_errors == 0) ifid = quorl::ReleaseIfid(source, findings);
  if (!Report(findings, strict)) return 1;
  quorl::ReleaseOptions options;
  options.source_path = source_path;
  options.out_dir = out_dir;
  options.site_dir = FindSite(flags.site, argv0);
  options.menu = flags.menu;
  options.version = QUORL_VERSION;
  quorl::WriteRelease(source, ifid, options);
  return 0;
}

int Check(const std::string& name, bool strict) {
  std::filesystem::path path(name);
  // A bare name has no parent path and is looked up in the current directory. For "games/demo" the
  // directory stays "games" and the base name becomes "DEMO"; the capitals apply to the base name
  // alone.
  std::string dir = path.has_parent_path() ? path.parent_path().string() : ".";
  quorl::Findings findings =
      quorl::CheckGameFiles(dir, quorl::UpperCased(path.filename().string()));
  return Report(findings, strict) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  bool strict = false;
  std::erase_if(args, [&](const std::string& a) { return a == "--strict" && (strict = true); });
  ReleaseFlags release;
  bool releasing = !args.empty() && args[0] == "--release";
  if (releasing) {
    args.erase(args.begin());
    std::vector<std::string> rest;
    for (std::size_t i = 0; i < args.size(); ++i) {
      if (args[i] == "--new-ifid") {
        release.new_ifid = true;
      } else if (args[i] == "--menu") {
        release.menu = true;
      } else if (args[i] == "--site" && i + 1 < args.size()) {
        release.site = args[++i];
      } else {
        rest.push_back(args[i]);
      }
    }
    args = rest;
  }
  if (args.size() == 1 && quorl::IsHelpOption(args[0])) {
    std::cout << kUsage << "\n" << kHelp;
    return 0;
  }
  if (args.size() == 1 && quorl::IsVersionOption(args[0])) {
    std::cout << "quorl-build " QUORL_VERSION "\n";
    return 0;
  }
  try {
    if (args.size() == 1 && args[0] == "--tokens") {
      ListTokens();
      return 0;
    }
    if (args.size() == 1 && args[0] == "--verbs") {
      ListVerbs();
      return 0;
    }
    if (releasing) {
      if (args.size() == 2 && args[0].rfind("--", 0) != 0 && args[1].rfind("--", 0) != 0)
        return Release(args[0], args[1], strict, release, argv[0]);
      std::cerr << kUsage << "Try 'quorl-build --help' for more information.\n";
      return 2;
    }
    if (args.size() == 2 && args[0] == "--check") return Check(args[1], strict);
    if (args.size() == 4 && args[0] == "--test")
      return quorl::RunWalkthrough(argv[0], args[1], args[2], args[3], std::cout);
    if (args.size() == 2 && args[0].rfind("--", 0) != 0) return Build(args[0], args[1], strict);
  } catch (const std::exception& e) {
    std::cerr << "quorl-build: " << quorl::ToolErrorText(e) << "\n";
    return 1;
  }
  std::cerr << kUsage << "Try 'quorl-build --help' for more information.\n";
  return 2;
}
