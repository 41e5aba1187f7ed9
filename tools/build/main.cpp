// quorl-build [--strict] SOURCE.toml OUTDIR: checks a game's source and writes its file set.
// quorl-build --check [--strict] NAME: the same checks on a built file set.
// quorl-build --test NAME walk.txt expected.txt: plays a walkthrough and compares the output.
// quorl-build --tokens, --verbs: list the custom-command tokens and the built-in verbs.
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "format/cmd_tokens.hpp"
#include "game_check.hpp"
#include "game_source.hpp"
#include "text/text.hpp"
#include "tool_messages.hpp"
#include "verb_guide.hpp"
#include "walkthrough.hpp"

namespace {

#ifndef QUORL_VERSION
#define QUORL_VERSION "0"
#endif

constexpr const char* kUsage =
    "Usage: quorl-build [--strict] SOURCE.toml OUTDIR\n"
    "       quorl-build --check [--strict] NAME\n"
    "       quorl-build --test NAME walk.txt expected.txt\n"
    "       quorl-build --tokens\n"
    "       quorl-build --verbs\n";

constexpr const char* kHelp =
    "Writes the file set of an adventure game (NAME.DA1 to NAME.DA5, NAME.D$$, NAME.TTL,\n"
    "NAME.INS) into OUTDIR from its source, a TOML file, after checking the source.\n"
    "\n"
    "  --strict         count warnings as errors\n"
    "  --check NAME     check a built file set instead\n"
    "  --test NAME WALK EXPECTED\n"
    "                   play the commands of WALK and compare the output with EXPECTED\n"
    "  --tokens         list the custom-command tokens a source can name\n"
    "  --verbs          list the built-in verbs\n"
    "  -h, --help       show this help and stop\n"
    "  -V, --version    show the version and stop\n"
    "\n"
    "Errors are reported as FILE:LINE: what is wrong; see quorl-build(1).\n";

void ListTokens() {
  for (const quorl::TokenInfo& t : quorl::TokenTable()) {
    const char* kind = t.kind == quorl::TokenKind::Condition ? "condition"
                       : t.kind == quorl::TokenKind::Action  ? "action"
                                                             : "joins conditions";
    std::cout << t.code << "\t" << t.mnemonic << "\t" << t.params << " parameter"
              << (t.params == 1 ? "" : "s");
    for (int p = 0; p < t.params; ++p)
      std::cout << (p ? ", " : ": ")
                << quorl::ParamKindName(t.param_kinds[static_cast<std::size_t>(p)]);
    std::cout << "\t" << kind << "\t" << t.meaning << "\n";
  }
}

void ListVerbs() {
  for (const quorl::VerbGuide& v : quorl::VerbGuides())
    std::cout << v.name << "\t" << (v.needs.empty() ? "-" : v.needs) << "\t" << v.meaning << "\n";
}

// Prints the findings and tells whether they let the build go on.
bool Report(const quorl::Findings& findings, bool strict) {
  quorl::PrintFindings(std::cerr, findings);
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

int Check(const std::string& name, bool strict) {
  std::filesystem::path path(name);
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
