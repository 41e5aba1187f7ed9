// A release of a game.
#include "release.hpp"

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>

#include "cover_image.hpp"
#include "ifid.hpp"
#include "text/text.hpp"
#include "zip_writer.hpp"

namespace quorl {

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<uint8_t>;

// The game's and the player's files: a release's page carries none but its own game's.
bool IsGameOrPlayerFile(const fs::path& p) {
  static const std::vector<std::string> kExtensions = {
      ".DA1", ".DA2", ".DA3", ".DA4", ".DA5", ".D$$", ".TTL", ".INS", ".$AV", ".PRN", ".ZIP"};
  // Compared in capitals, so "cave.da1" counts as well as "CAVE.DA1".
  std::string ext = UpperCased(p.extension().string());
  return std::find(kExtensions.begin(), kExtensions.end(), ext) != kExtensions.end();
}

bool HoldsAGame(const fs::path& dir) {
  // With the error code, a folder that cannot be opened gives an empty listing, and so false,
  // instead of an exception. Subfolders are not searched.
  std::error_code failed;
  for (const auto& e : fs::directory_iterator(dir, failed))
    if (UpperCased(e.path().extension().string()) == ".DA1") return true;
  return false;
}

// The second argument says what the file is for, so that the error reads "cannot read the cover"
// beside the path.
Bytes ReadBytes(const fs::path& path, const std::string& what) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw SourceError(path.string(), 0, "cannot read " + what);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string ReadText(const fs::path& path, const std::string& what) {
  Bytes b = ReadBytes(path, what);
  return std::string(b.begin(), b.end());
}

void WriteBytes(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Closed before the check, because buffered bytes may reach the disk only now, and a full disk
  // would otherwise go unnoticed.
  out.close();
  if (!out) throw SourceError(path.string(), 0, "cannot write the file");
}

void WriteBytes(const fs::path& path, const Bytes& bytes) {
  WriteBytes(path, std::string(bytes.begin(), bytes.end()));
}

std::string Base64(const Bytes& b) {
  static const char* kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string s;
  // Three bytes make four digits, rounded up: 4 bytes reserve (4 + 2) / 3 * 4 = 8 characters.
  s.reserve((b.size() + 2) / 3 * 4);
  for (std::size_t i = 0; i < b.size(); i += 3) {
    // Missing bytes at the end count as zero bits, and '=' stands for the digits they would have
    // filled: the single byte 0x4D gives "TQ==".
    uint32_t v = static_cast<uint32_t>(b[i]) << 16;
    if (i + 1 < b.size()) v |= static_cast<uint32_t>(b[i + 1]) << 8;
    if (i + 2 < b.size()) v |= b[i + 2];
    s += kDigits[(v >> 18) & 63];
    s += kDigits[(v >> 12) & 63];
    s += i + 1 < b.size() ? kDigits[(v >> 6) & 63] : '=';
    s += i + 2 < b.size() ? kDigits[v & 63] : '=';
  }
  return s;
}

// A JSON string of UTF-8 text, safe inside a script element.
std::string Json(const std::string& s) {
  std::string out = "\"";
  // Unsigned, so that the bytes of UTF-8 letters, 0x80 and up, are not taken for control
  // characters and pass through unchanged.
  for (unsigned char c : s) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 0x20 || c == '<' || c == '>' || c == '&') {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\u%04x", c);
      out += buf;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out + "\"";
}

// Goes through the text once, so the '&' of an entity it has just written is not escaped again. It
// escapes both kinds of quotes, so the result fits inside an attribute as well.
std::string Xml(const std::string& s) {
  std::string out;
  for (char c : s) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&apos;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

std::string Today() {
  std::time_t now = std::time(nullptr);
  // The date is taken in UTC, so the time zone of the building machine does not change it.
  std::tm utc{};
  gmtime_r(&now, &utc);
  char buf[16];
  std::strftime(buf, sizeof buf, "%Y-%m-%d", &utc);
  return buf;
}

std::string Trimmed(const std::string& s) {
  // Carriage returns count as blanks, so a text with Windows line ends splits into paragraphs like
  // any other.
  std::size_t first = s.find_first_not_of(" \t\r");
  if (first == std::string::npos) return "";
  return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

// The blurb's paragraphs (separated by empty lines), each on one line.
std::vector<std::string> Paragraphs(const std::string& text) {
  std::vector<std::string> paragraphs;
  std::string current;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    std::string t = Trimmed(line);
    if (t.empty()) {
      // Several empty lines in a row make one break, because current is already empty at the
      // second: "One\ntwo\n\n\nThree" gives "One two" and "Three".
      if (!current.empty()) paragraphs.push_back(current);
      current.clear();
    } else {
      current += (current.empty() ? "" : " ") + t;
    }
  }
  // The last paragraph has no empty line after it to close it.
  if (!current.empty()) paragraphs.push_back(current);
  return paragraphs;
}

// The title the page and the record show: the release's, or the game's name.
std::string TitleOf(const GameSource& source) {
  return source.release.title.empty() ? source.name : source.release.title;
}

std::string AuthorOf(const GameSource& source) {
  return source.release.author.empty() ? "Anonymous" : source.release.author;
}

// What the page learns of its one game (quorl-page.js reads window.quorlRelease).
std::string GameScript(const GameSource& source, const std::vector<FileImage>& files,
                       const std::string& cover, bool menu) {
  // Object.assign adds to what window.quorlRelease already holds, so this script and the one from
  // WasmScript can run in either order without losing the other's part.
  std::string s =
      "// The one game of this page, written by quorl-build --release.\n"
      "window.quorlRelease = Object.assign(window.quorlRelease || {}, {\n";
  s += "  name: " + Json(source.name) + ",\n";
  s += "  title: " + Json(TitleOf(source)) + ",\n";
  s += "  author: " + Json(AuthorOf(source)) + ",\n";
  s += "  headline: " + Json(source.release.headline) + ",\n";
  s += "  cover: " + Json(cover) + ",\n";
  s += std::string("  menu: ") + (menu ? "true" : "false") + ",\n";
  s += "  files: {\n";
  // Base64 digits include neither quotes nor backslashes, so the bytes need no escaping by Json.
  for (const FileImage& f : files) s += "    " + Json(f.name) + ": \"" + Base64(f.bytes) + "\",\n";
  s += "  },\n});\n";
  return s;
}

std::string WasmScript(const Bytes& wasm) {
  return "// The program, for a page opened from disk, where it cannot be fetched.\n"
         "window.quorlRelease = Object.assign(window.quorlRelease || {}, {wasm: \"" +
         Base64(wasm) + "\"});\n";
}

// The site's page as the release's: its one game's scripts before the page's own, and the
// game's title.
std::string ReleasePage(const std::string& page, const std::string& title) {
  std::string out = page;
  // The new scripts go before the first one of the page, since plain script elements run in the
  // order of the document and the page's own code must find window.quorlRelease filled.
  std::size_t script = out.find("<script");
  if (script == std::string::npos)
    throw SourceError("index.html", 0, "the page has no script: it is not the built web page");
  out.insert(script,
             "<script src=\"quorl-game.js\"></script>\n<script src=\"quorl-wasm.js\"></script>\n"
             "<script src=\"quorl-release.js\"></script>\n");
  std::string escaped = Xml(title);
  out =
      std::regex_replace(out, std::regex("<title>[^<]*</title>"), "<title>" + escaped + "</title>",
                         std::regex_constants::format_first_only);
  return out;
}

std::string MimeType(const fs::path& p) {
  std::string ext = UpperCased(p.extension().string());
  if (ext == ".TTF") return "font/ttf";
  if (ext == ".WOFF2") return "font/woff2";
  if (ext == ".WOFF") return "font/woff";
  if (ext == ".PNG") return "image/png";
  if (ext == ".JPG" || ext == ".JPEG") return "image/jpeg";
  if (ext == ".SVG") return "image/svg+xml";
  if (ext == ".CSS") return "text/css";
  if (ext == ".JS") return "text/javascript";
  return "application/octet-stream";
}

std::string DataUrl(const fs::path& file) {
  return "data:" + MimeType(file) + ";base64," + Base64(ReadBytes(file, "a file of the page"));
}

// A script's text inside a script element: "</script" would end the element.
std::string InlineScript(std::string code) {
  // Two characters become three, and the search goes on inside the replacement, so the same place
  // is not found again. In a JavaScript string "<\/script" means the same as "</script".
  for (std::size_t at = code.find("</script"); at != std::string::npos;
       at = code.find("</script", at + 2))
    code.replace(at, 2, "<\\/");
  return code;
}

// The release's page as one file: each script, style sheet and file it names put inside it.
std::string SelfContained(const std::string& page, const fs::path& dir) {
  // Gives the file behind a reference, or nothing when the reference must stay as it is: one with
  // a scheme such as https: or data:, an absolute path, a bare fragment, or a name with no file in
  // dir. A query is cut off first, so "app.js?v=2" finds app.js.
  auto local = [&](const std::string& ref) -> std::optional<fs::path> {
    if (ref.empty() || ref.find(':') != std::string::npos || ref[0] == '/' || ref[0] == '#')
      return std::nullopt;
    fs::path p = dir / ref.substr(0, ref.find_first_of("?#"));
    std::error_code failed;
    if (!fs::is_regular_file(p, failed)) return std::nullopt;
    return p;
  };
  std::string out;
  // Matches either a script element that has a src and an empty body, or a link element. Group 1
  // is the src, so it is set for scripts alone, and the loop tells the two kinds apart by it.
  // Scripts with code of their own do not match and are copied with the text around them.
  std::regex tag(R"re(<script\b[^>]*\bsrc="([^"]*)"[^>]*>\s*</script>|<link\b[^>]*>)re",
                 std::regex::icase);
  std::regex href(R"re(\bhref="([^"]*)")re", std::regex::icase);
  std::regex url(R"re(url\(\s*['"]?([^'")]+)['"]?\s*\))re");
  // The end of the part of the page already dealt with. Each round copies the text from here to
  // the next match and then moves past the match, so no text between two tags is lost.
  std::size_t last = 0;
  for (std::sregex_iterator it(page.begin(), page.end(), tag), end; it != end; ++it) {
    const std::smatch& m = *it;
    out += page.substr(last, static_cast<std::size_t>(m.position(0)) - last);
    last = static_cast<std::size_t>(m.position(0) + m.length(0));
    std::string text = m.str(0);
    if (m[1].matched) {
      auto file = local(m.str(1));
      // A script that local does not find keeps its tag as written.
      out += file ? "<script>\n" + InlineScript(ReadText(*file, "a script of the page")) +
                        "\n</script>"
                  : text;
      continue;
    }
    // The match holds positions inside text, so text must stay unchanged while h is in use.
    std::smatch h;
    auto file = std::regex_search(text, h, href) ? local(h.str(1)) : std::nullopt;
    if (!file) {
      out += text;
    } else if (text.find("stylesheet") != std::string::npos) {
      // The style sheet's own files (the font) as data, relative to the sheet.
      std::string css = ReadText(*file, "a style sheet of the page");
      std::string inlined;
      std::size_t at = 0;
      for (std::sregex_iterator u(css.begin(), css.end(), url), none; u != none; ++u) {
        inlined += css.substr(at, static_cast<std::size_t>(u->position(0)) - at);
        at = static_cast<std::size_t>(u->position(0) + u->length(0));
        // A url in a style sheet is relative to the sheet, not to the page: "fonts/a.woff2" in
        // css/page.css means css/fonts/a.woff2. One that leads to no file, such as a data: url, is
        // written back as it stood.
        fs::path target = file->parent_path() / u->str(1);
        std::error_code failed;
        inlined +=
            fs::is_regular_file(target, failed) ? "url(\"" + DataUrl(target) + "\")" : u->str(0);
      }
      inlined += css.substr(at);
      out += "<style>\n" + InlineScript(inlined) + "\n</style>";
    } else if (text.find("preload") != std::string::npos) {
      // What it would load early is inside the page already.
    } else {
      // Other links, such as an icon, keep their attributes and get the file as data. In a
      // replacement text '$' has a meaning, but neither the MIME types nor Base64 contain one.
      out += std::regex_replace(text, href, "href=\"" + DataUrl(*file) + "\"");
    }
  }
  // The text after the last match, or the whole page when nothing matched.
  out += page.substr(last);
  return out;
}

}  // namespace

// An ifid in the source wins and is returned as it stands, with no finding. Otherwise the result
// hangs on the files' name and the author, not on the release's title, so a new title keeps the
// IFID.
std::string ReleaseIfid(const GameSource& source, Findings& findings) {
  if (!source.release.ifid.empty()) return source.release.ifid;
  std::string ifid = DerivedIfid(source.name, AuthorOf(source));
  // RecordLines files the section under "release". A source without that section gets the warning
  // with the file's name alone.
  auto at = source.lines.find("release");
  findings.push_back(
      {Severity::Warning,
       at != source.lines.end() ? source.file + ":" + std::to_string(at->second) : source.file,
       "the release names no ifid, so it gets " + ifid +
           ", derived from the game's name and author (the same on every build); write it "
           "into the [release] section, or let --new-ifid write a new one, before the name or "
           "the author changes"});
  return ifid;
}

// Works on the text and not on a parsed table, so the author's comments and layout survive. It
// does not look for an ifid key already in the section, and TOML refuses a key given twice, so it
// is meant for a source that has none.
std::string WithIfid(const std::string& text, const std::string& ifid) {
  std::string line = "ifid = \"" + ifid + "\"\n";
  std::smatch m;
  // The header must stand alone on its line, with blanks and a comment allowed: "[release]  #
  // first" matches, "[release.x]" does not. The line end may be \n, \r\n or the end of the text.
  std::regex section(R"((^|\n)[ \t]*\[release\][ \t]*(#[^\n]*)?(\r?\n|$))");
  if (std::regex_search(text, m, section)) {
    std::size_t after = static_cast<std::size_t>(m.position(0) + m.length(0));
    // The new line goes directly below the header, because a key further down could land in the
    // next section.
    std::string head = text.substr(0, after);
    // Needed when the header is the last line and has no line end; the key would otherwise join
    // it.
    if (!head.empty() && head.back() != '\n') head += "\n";
    return head + line + text.substr(after);
  }
  std::string out = text;
  if (!out.empty() && out.back() != '\n') out += "\n";
  return out + "\n[release]\n" + line;
}

// Gives paths relative to the site with forward slashes, so WriteRelease can use them under both
// the site and the release folder.
std::vector<std::string> PageFiles(const std::string& site_dir) {
  std::vector<std::string> files;
  fs::path site(site_dir);
  for (auto it = fs::recursive_directory_iterator(site); it != fs::recursive_directory_iterator();
       ++it) {
    const fs::path& p = it->path();
    bool hidden = p.filename().string().starts_with(".");
    if (it->is_directory()) {
      // Keeps the walk out of this folder; the continue below would skip just the folder's own
      // entry, and its files would still be visited.
      if (hidden || HoldsAGame(p)) it.disable_recursion_pending();
      continue;
    }
    if (hidden || IsGameOrPlayerFile(p) || !it->is_regular_file()) continue;
    files.push_back(fs::relative(p, site).generic_string());
  }
  // The order of a directory walk is unspecified, so sorting makes the list the same on each run.
  std::sort(files.begin(), files.end());
  return files;
}

// Optional elements are left out when their fact is empty, rather than written empty. Texts from
// the source pass through Xml, so a title such as "Salt & Sand" leaves the record well formed.
std::string IFictionRecord(const RecordFacts& f) {
  std::string s =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<ifindex version=\"1.0\" "
      "xmlns=\"http://babel.ifarchive.org/protocol/iFiction/\">\n"
      "  <story>\n"
      "    <identification>\n"
      "      <ifid>" +
      Xml(f.ifid) +
      "</ifid>\n"
      "      <format>tellomir</format>\n"
      "    </identification>\n"
      "    <bibliographic>\n"
      "      <title>" +
      Xml(f.title) +
      "</title>\n"
      "      <author>" +
      Xml(f.author) + "</author>\n";
  if (!f.language.empty()) s += "      <language>" + Xml(f.language) + "</language>\n";
  if (!f.headline.empty()) s += "      <headline>" + Xml(f.headline) + "</headline>\n";
  if (!f.first_published.empty())
    s += "      <firstpublished>" + Xml(f.first_published) + "</firstpublished>\n";
  std::vector<std::string> paragraphs = Paragraphs(f.blurb);
  // A blurb of blank lines alone gives no paragraphs, and so no description element. Two
  // paragraphs are written as "A<br/>B".
  if (!paragraphs.empty()) {
    s += "      <description>";
    for (std::size_t i = 0; i < paragraphs.size(); ++i)
      s += (i ? "<br/>" : "") + Xml(paragraphs[i]);
    s += "</description>\n";
  }
  s += "    </bibliographic>\n";
  // The format decides whether there is a cover element; WriteRelease sets it together with the
  // size and the file name.
  if (!f.cover_format.empty())
    s += "    <cover>\n      <format>" + f.cover_format + "</format>\n      <height>" +
         std::to_string(f.cover_height) + "</height>\n      <width>" +
         std::to_string(f.cover_width) + "</width>\n    </cover>\n";
  s += "    <colophon>\n"
       "      <generator>quorl-build</generator>\n"
       "      <generatorversion>" +
       Xml(f.version) +
       "</generatorversion>\n"
       "      <originated>" +
       Xml(f.originated) +
       "</originated>\n"
       "    </colophon>\n";
  // What else the release folder holds, for the readers that know this format.
  s += "    <tellomir>\n";
  if (!f.cover_file.empty()) s += "      <coverpicture>" + Xml(f.cover_file) + "</coverpicture>\n";
  if (!f.solution_file.empty()) s += "      <solution>" + Xml(f.solution_file) + "</solution>\n";
  s += "      <play>index.html</play>\n    </tellomir>\n  </story>\n</ifindex>\n";
  return s;
}

// The order of the steps counts: the site is checked before anything is written, the cover comes
// before the game script that names it, and the single page comes after the files it takes in. An
// error throws and leaves what was written so far in the output folder.
void WriteRelease(const GameSource& source, const std::string& ifid, const ReleaseOptions& o) {
  const ReleaseInfo& r = source.release;
  // The cover and the walkthrough are named relative to the source, so they are found whatever
  // folder the build runs in.
  fs::path source_dir = fs::path(o.source_path).parent_path();
  fs::path site(o.site_dir), out(o.out_dir);
  if (!fs::is_regular_file(site / "index.html") || !fs::is_regular_file(site / "quorl.wasm"))
    throw SourceError(o.site_dir, 0,
                      "the web page is not built here (make web builds it into build-web/site; "
                      "--site names another folder)");
  std::error_code failed;
  // A folder that already exists is no error here, so a release can be written over an earlier
  // one.
  fs::create_directories(out, failed);
  if (failed) throw SourceError(o.out_dir, 0, "cannot make the directory: " + failed.message());

  RecordFacts facts;
  facts.ifid = ifid;
  facts.title = TitleOf(source);
  facts.author = AuthorOf(source);
  facts.headline = r.headline.empty() ? "An Interactive Fiction" : r.headline;
  facts.first_published = r.first_published;
  facts.language = r.language.empty() ? "en" : r.language;
  facts.blurb = r.blurb;
  facts.version = o.version;
  facts.originated = Today();

  std::string cover_url_single;
  if (!r.cover.empty()) {
    fs::path path = source_dir / r.cover;
    Bytes image = ReadBytes(path, "the cover");
    // The image is recognised before it is written, so a file of another kind stops the release
    // without being copied into it.
    std::optional<CoverImage> cover = ReadCoverImage(image);
    if (!cover) throw SourceError(path.string(), 0, "the cover is no PNG or JPEG image");
    facts.cover_format = cover->format;
    facts.cover_width = cover->width;
    facts.cover_height = cover->height;
    // Named after the game, not after the author's file: CAVE.png for a PNG cover of the game
    // CAVE.
    facts.cover_file = source.name + "." + cover->format;
    WriteBytes(out / facts.cover_file, image);
    // The single page has no file beside it to load, so it carries the cover as a data URL.
    cover_url_single = std::string("data:image/") + (cover->format == "png" ? "png" : "jpeg") +
                       ";base64," + Base64(image);
  }
  if (!r.walkthrough.empty()) {
    facts.solution_file = source.name + "-solution.txt";
    WriteBytes(out / facts.solution_file, ReadBytes(source_dir / r.walkthrough, "the walkthrough"));
  }

  // The page, with everything it needs beside it.
  for (const std::string& file : PageFiles(o.site_dir)) {
    // The site's own page is left out, because the release's version of it is written below.
    if (file == "index.html") continue;
    // PageFiles lists files and no folders, so a file's folder may not exist yet.
    fs::create_directories((out / file).parent_path());
    fs::copy_file(site / file, out / file, fs::copy_options::overwrite_existing);
  }
  // Built once and used for both game scripts and the archive, so the three hold the same bytes.
  std::vector<FileImage> game = GameImages(source);
  // Written after the copying, so that a file of this name in the site cannot replace it.
  WriteBytes(out / "quorl-game.js", GameScript(source, game, facts.cover_file, o.menu));
  WriteBytes(out / "quorl-wasm.js", WasmScript(ReadBytes(site / "quorl.wasm", "the program")));
  std::string page = ReleasePage(ReadText(site / "index.html", "the page"), facts.title);
  WriteBytes(out / "index.html", page);

  // The same page as one file: the game's script names its cover as data.
  fs::path scratch = out / ".single";
  // The second game script needs a folder of its own, because quorl-game.js in the release names
  // the cover as a file and must stay as it is.
  fs::create_directories(scratch);
  WriteBytes(scratch / "quorl-game.js", GameScript(source, game, cover_url_single, o.menu));
  std::string single = ReleasePage(ReadText(site / "index.html", "the page"), facts.title);
  // The game's own script from the scratch folder, the rest from the release.
  single = std::regex_replace(single, std::regex("src=\"quorl-game.js\""),
                              "src=\".single/quorl-game.js\"");
  // SelfContained looks the references up in the release folder, so the copied files,
  // quorl-wasm.js and the scratch script must all be there by now. The scratch folder can go only
  // after this call.
  WriteBytes(out / (source.name + ".html"), SelfContained(single, out));
  fs::remove_all(scratch);

  // The archive holds the game's files alone, without the page or the cover.
  WriteBytes(out / (source.name + ".zip"), ZipArchive(game));
  WriteBytes(out / (source.name + ".iFiction"), IFictionRecord(facts));
}

}  // namespace quorl
