// Drawing the map of a game.
#include "game_map.hpp"

#include <sstream>
#include <vector>

#include "format/cmd_tokens.hpp"
#include "game_source.hpp"
#include "text/cp437.hpp"

namespace quorl {

namespace {

// The two token codes as plain ints, to compare with the low byte of a token word in
// MapLinkedExits.
constexpr int kTokenInRoom = static_cast<int>(ConditionCode::IN_ROOM);
constexpr int kTokenLinkExit = static_cast<int>(ActionCode::LINK_EXIT);
// The exit opposite each exit, in record order (north and south, east and west, ...).
constexpr int kOpposite[kExitCount] = {1, 0, 3, 2, 7, 6, 5, 4, 9, 8, 11, 10};

// A DOT string of a text in the PC character set: Graphviz reads UTF-8.
std::string Escaped(const std::string& s) {
  std::string out;
  // The text is converted first and escaped after. Bytes of a multi-byte UTF-8 character are 0x80
  // or above, so the test cannot match inside one.
  for (char c : Cp437ToUtf8(s)) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out;
}

// The node name joins the boxes to the edges, so the three drawing functions must all take it from
// here. The letter in front makes it a plain DOT name, which may not start with a digit unless it
// is a number.
std::string Node(int room) {
  return "r" + std::to_string(room);
}

bool IsRealRoom(const GameData& w, int n) {
  return w.IsRoom(n) && w.RoomRec(n).name != "none";
}

// A box for every room, marked and coloured by what the room does.
void MapRooms(std::ostream& out, const GameData& w) {
  for (int n = kFirstRoom; n <= w.LastRoom; ++n) {
    if (!IsRealRoom(w, n)) continue;
    const Room& r = w.RoomRec(n);
    std::string marks;
    auto mark = [&](bool on, const char* word) {
      if (on) marks += std::string(marks.empty() ? "" : ", ") + word;
    };
    mark(n == w.StartRoom, "start");
    mark(r.light > 0, "dark");
    mark(r.kills_player, "deadly");
    mark(r.ends_game, "ends the game");
    mark(r.wins_game, "wins");
    std::string style = "rounded";
    std::string colour;
    if (n == w.StartRoom) style += ",bold";
    if (r.light > 0) style += ",filled", colour = "gray80";
    if (r.kills_player) style += ",filled", colour = "lightpink";
    if (r.wins_game) style += ",filled", colour = "palegreen";
    out << "  " << Node(n) << " [label=\"" << Escaped(r.name) << "\\n"
        << n << (marks.empty() ? "" : " (" + marks + ")") << "\", style=\"" << style << "\""
        << (colour.empty() ? "" : ", fillcolor=\"" + colour + "\"") << "];\n";
  }
}

// One exit: from a room, by a direction (its index, or -1 for the special passage), to a room.
struct Exit {
  int from, direction, to;
  bool linked;  // a command links it: dashed
  std::string label;
};

// The exits of the rooms and their special passages, then the exits that commands link
// (from the room their IN_ROOM condition names, both ways) where no exit of the room leads
// there already.
std::vector<Exit> CollectExits(const GameData& w) {
  std::vector<Exit> exits;
  auto known = [&](int from, int direction, int to) {
    for (const Exit& e : exits)
      if (e.from == from && e.to == to && (e.direction == direction || direction < 0)) return true;
    return false;
  };
  for (int n = kFirstRoom; n <= w.LastRoom; ++n) {
    if (!IsRealRoom(w, n)) continue;
    const Room& r = w.RoomRec(n);
    for (std::size_t d = 0; d < r.exits.size(); ++d)
      if (IsRealRoom(w, r.exits[d]))
        exits.push_back({n, static_cast<int>(d), r.exits[d], false, kExitNames[d]});
    if (IsRealRoom(w, r.passage_room)) {
      std::string how = w.IsNoun(r.passage_key) ? "with the " + w.NameOf(r.passage_key)
                                                : std::string("magic word");
      exits.push_back({n, -1, r.passage_room, true, "special (" + how + ")"});
    }
  }
  for (const CommandView command : w.commands) {
    const CmdEntry e = command.Decode();
    if (e.cmd_verb >= 2000) continue;
    int room = 0;
    const auto& t = e.cmd_tokens;
    for (std::size_t k = 0; k < t.size();) {
      int code = static_cast<uint16_t>(t[k]) & 0xFF;
      int p1 = k + 1 < t.size() ? t[k + 1] : 0;
      int p2 = k + 2 < t.size() ? t[k + 2] : 0;
      if (code == kTokenInRoom && p1 != 0) room = p1;
      if (code == kTokenLinkExit && IsRealRoom(w, room) && IsRealRoom(w, p2) && p1 >= 1 &&
          p1 <= kExitCount) {
        int there = p1 - 1, back = kOpposite[p1 - 1];
        if (!known(room, there, p2)) exits.push_back({room, there, p2, true, kExitNames[there]});
        if (!known(p2, back, room)) exits.push_back({p2, back, room, true, kExitNames[back]});
      }
      k += 1 + static_cast<std::size_t>(TokenParamCount(t[k]));
    }
  }
  return exits;
}

// Each exit once: an exit and one back from its room (the opposite direction first, of the
// same kind) are one line with two arrows, labelled "there / back".
void MapExits(std::ostream& out, const GameData& w) {
  std::vector<Exit> exits = CollectExits(w);
  std::vector<bool> drawn(exits.size(), false);
  for (std::size_t i = 0; i < exits.size(); ++i) {
    if (drawn[i]) continue;
    drawn[i] = true;
    const Exit& e = exits[i];
    std::size_t back = exits.size();
    for (std::size_t j = i + 1; j < exits.size(); ++j) {
      const Exit& b = exits[j];
      if (drawn[j] || b.from != e.to || b.to != e.from || b.linked != e.linked ||
          (e.direction < 0) != (b.direction < 0) || e.from == e.to)
        continue;
      bool opposite = e.direction >= 0 && b.direction == kOpposite[e.direction];
      if (back == exits.size() || opposite) back = j;
      if (opposite) break;
    }
    std::string label = e.label;
    if (back < exits.size()) {
      drawn[back] = true;
      label += " / " + exits[back].label;
    }
    out << "  " << Node(e.from) << " -> " << Node(e.to) << " [label=\"" << Escaped(label) << "\""
        << (back < exits.size() ? ", dir=both" : "") << (e.linked ? ", style=dashed" : "")
        << "];\n";
  }
}

}  // namespace

std::string MapDot(const GameData& w, const std::string& title) {
  std::ostringstream out;
  out << "digraph \"" << Escaped(title) << "\" {\n"
      << "  node [shape=box, style=rounded, fontname=\"Helvetica\"];\n"
      << "  edge [fontname=\"Helvetica\", fontsize=10];\n";
  MapRooms(out, w);
  MapExits(out, w);
  out << "}\n";
  return out.str();
}

}  // namespace quorl
