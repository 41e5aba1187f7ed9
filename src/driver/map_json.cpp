// The map and the words as JSON.
#include "driver/map_json.hpp"

#include <utility>

#include "driver/map_view.hpp"
#include "parser/completion.hpp"
#include "text/cp437.hpp"
#include "text/text.hpp"
#include "world/map_layout.hpp"

namespace quorl {

namespace {

// A JSON string of a text in the PC character set.
std::string Quoted(std::string_view pc_text) {
  // The text becomes UTF-8 before it is escaped, as the page expects. A quote, a backslash and a
  // control character are each one byte below 0x80, which never occurs inside a longer UTF-8
  // sequence, so going byte by byte cannot split a character.
  std::string utf8 = Cp437ToUtf8(pc_text);
  std::string out = "\"";
  for (char c : utf8) {
    auto u = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (u < 0x20) {
      static const char kHex[] = "0123456789abcdef";
      out += "\\u00";
      out += kHex[u >> 4];
      out += kHex[u & 15];
    } else {
      out += c;
    }
  }
  return out + "\"";
}

std::string TrimmedName(const std::string& name) {
  std::size_t first = name.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return name.substr(first, name.find_last_not_of(' ') - first + 1);
}

std::string Bool(bool b) {
  return b ? "true" : "false";
}

std::string Way(int by) {
  // The range check also keeps the index inside kExitWords, so a move that is not by an exit word
  // comes out as "passage".
  if (by < 0 || by >= kExitCount) return Quoted("passage");
  return Quoted(LowerCased(kExitWords[static_cast<std::size_t>(by)]));
}

// Indexed by the numeric value of MapNote::Kind, so the order here has to follow that enum.
constexpr const char* kKinds[] = {"passage", "one way", "overlap", "apart",
                                  "up",      "down",    "enter",   "exit"};

}  // namespace

std::string MapJson(const Game& g) {
  // Without the extras the layout stays as constructed, and the object still has all its keys, so
  // the page needs no special case.
  MapLayout map;
  if (g.extras.on) map = LayOutMap(g.extras.explored, g.world, g.state.CurrentRoom);
  std::string j = "{\"width\":" + std::to_string(map.width) +
                  ",\"height\":" + std::to_string(map.height) +
                  ",\"sheets\":" + std::to_string(map.sheets) + ",\"rooms\":[";
  for (std::size_t i = 0; i < map.rooms.size(); ++i) {
    const MapRoom& r = map.rooms[i];
    j += i ? "," : "";
    j += "{\"room\":" + std::to_string(r.room) + ",\"name\":" + Quoted(TrimmedName(r.name)) +
         ",\"sheet\":" + std::to_string(r.sheet) + ",\"x\":" + std::to_string(r.x) +
         ",\"y\":" + std::to_string(r.y) + ",\"current\":" + Bool(r.current) +
         ",\"up\":" + Bool(r.up) + ",\"down\":" + Bool(r.down) + ",\"unknown\":[";
    bool first = true;
    // Bit e stands for exit e of kExitWords. These eight are the compass ways; up and down have
    // flags of their own.
    for (int e = 0; e < 8; ++e) {
      if (!(r.unknown_exits & (1u << e))) continue;
      j += (first ? "" : ",") + Way(e);
      first = false;
    }
    j += "]}";
  }
  j += "],\"links\":[";
  for (std::size_t i = 0; i < map.links.size(); ++i) {
    const MapLink& l = map.links[i];
    j += i ? "," : "";
    j += "{\"from\":" + std::to_string(l.from) + ",\"to\":" + std::to_string(l.to) +
         ",\"way\":" + Way(l.direction) + ",\"dx\":" + std::to_string(StepX(l.direction)) +
         ",\"dy\":" + std::to_string(StepY(l.direction)) + ",\"oneWay\":" + Bool(l.one_way) + "}";
  }
  j += "],\"notes\":[";
  for (std::size_t i = 0; i < map.notes.size(); ++i) {
    const MapNote& n = map.notes[i];
    j += i ? "," : "";
    // The sentence comes from the text window's own function, so both views word a note alike.
    j += "{\"kind\":" + Quoted(kKinds[static_cast<int>(n.kind)]) +
         ",\"from\":" + std::to_string(n.from) + ",\"way\":" + Way(n.by) +
         ",\"to\":" + std::to_string(n.to) + ",\"text\":" + Quoted(MapNoteText(map, n)) + "}";
  }
  return j + "]}";
}

std::string WordsJson(const Game& g) {
  std::string j = "[";
  if (g.extras.on) {
    bool first = true;
    for (const std::string& w : KnownWords(g)) {
      j += (first ? "" : ",") + Quoted(w);
      first = false;
    }
  }
  return j + "]";
}

}  // namespace quorl
