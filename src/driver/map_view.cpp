// The map in the text window.
#include "driver/map_view.hpp"

#include <algorithm>
#include <utility>

#include "text/text.hpp"
#include "world/explored.hpp"

namespace quorl {

namespace {

// A box is 13 characters wide and 4 lines high; 3 columns and 1 line lie between two boxes.
// Five columns and three rows of them fit in 80 by 24 with room for the list beneath.
constexpr int kBoxWidth = 13, kBoxHeight = 4, kCellWidth = 16, kCellHeight = 5;
// Five columns take 5 * 16 - 3 = 77 characters and three rows 3 * 5 - 1 = 14 lines. With a margin
// on every side that makes 79 by 16.
constexpr int kColumns = 5, kRows = 3;
// The room for text between the two side characters of a box: 11.
constexpr int kNameWidth = kBoxWidth - 2;

struct Frame {
  char top_left, top_right, bottom_left, bottom_right, across, down;
};
// Codes of the PC character set's line-drawing characters, in the order of Frame's fields.
constexpr Frame kSingle{'\xDA', '\xBF', '\xC0', '\xD9', '\xC4', '\xB3'};
constexpr Frame kDouble{'\xC9', '\xBB', '\xC8', '\xBC', '\xCD', '\xBA'};
constexpr char kAcross = '\xC4', kDown = '\xB3';

std::string Trimmed(const std::string& text) {
  std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The name in at most two lines of the box, broken at a blank where it can be.
std::pair<std::string, std::string> NameLines(const std::string& name) {
  std::string n = Trimmed(name);
  if (n.size() <= kNameWidth) return {n, ""};
  // The search starts at index 11, one past the last character that fits, so a first part of
  // exactly 11 characters stays whole. "Long Winding Corridor" breaks at index 4 into "Long" and
  // "Winding Cor"; what the second line cannot hold is dropped. A first word longer than 11 is cut
  // in the middle.
  std::size_t cut = n.rfind(' ', kNameWidth);
  if (cut == std::string::npos || cut == 0) cut = kNameWidth;
  std::string first = n.substr(0, cut);
  std::string rest = Trimmed(n.substr(cut));
  return {first, rest.substr(0, kNameWidth)};
}

std::string Centred(const std::string& text) {
  // The text must not be longer than kNameWidth, or the unsigned subtraction wraps round;
  // NameLines keeps to that. "Hall" gets (11 - 4) / 2 = 3 blanks before it and 4 after, the odd
  // one going to the right.
  std::size_t left = (kNameWidth - text.size()) / 2;
  std::string s(left, ' ');
  s += text;
  s.resize(kNameWidth, ' ');
  return s;
}

// A grid of characters with (0, 0) at the top left. Writing outside it does nothing and reading
// outside it gives a blank, so the drawing functions need no bounds checks of their own.
class Canvas {
 public:
  Canvas(int width, int height)
      : width_(width), lines_(static_cast<std::size_t>(height), std::string(width, ' ')) {}
  void Put(int x, int y, char c) {
    if (x < 0 || y < 0 || x >= width_ || y >= static_cast<int>(lines_.size())) return;
    lines_[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = c;
  }
  char At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= static_cast<int>(lines_.size())) return ' ';
    return lines_[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
  }
  void Text(int x, int y, const std::string& s) {
    for (std::size_t i = 0; i < s.size(); ++i) Put(x + static_cast<int>(i), y, s[i]);
  }
  // Trailing blanks are cut from each row, but a blank row stays as an empty line, so the rows
  // keep their distance.
  std::vector<std::string> Lines() const {
    std::vector<std::string> out;
    for (const std::string& l : lines_) {
      std::size_t end = l.find_last_not_of(' ');
      out.push_back(end == std::string::npos ? "" : l.substr(0, end + 1));
    }
    return out;
  }

 private:
  int width_;
  std::vector<std::string> lines_;
};

// The part of the current room's sheet that is drawn: columns and rows of the grid.
struct View {
  int left = 0, top = 0, columns = 0, rows = 0;
  int sheet = 0;
  bool Holds(const MapRoom& r) const {
    return r.sheet == sheet && r.x >= left && r.x < left + columns && r.y >= top &&
           r.y < top + rows;
  }
};

// The view puts the current room in the middle and then shifts to stay within the rooms of its
// sheet. With columns 0 to 9 and the room at 8, left would be 6 but is held to 9 - 5 + 1 = 5,
// which shows 5 to 9. On a sheet narrower than the view both limits of the clamp are min_x, so
// they never cross.
View ViewAround(const MapLayout& map, const MapRoom& here) {
  int min_x = here.x, max_x = here.x, min_y = here.y, max_y = here.y;
  for (const MapRoom& r : map.rooms) {
    if (r.sheet != here.sheet) continue;
    min_x = std::min(min_x, r.x);
    max_x = std::max(max_x, r.x);
    min_y = std::min(min_y, r.y);
    max_y = std::max(max_y, r.y);
  }
  View v;
  v.sheet = here.sheet;
  v.columns = std::min(kColumns, max_x - min_x + 1);
  v.rows = std::min(kRows, max_y - min_y + 1);
  v.left = std::clamp(here.x - kColumns / 2, min_x, max_x - v.columns + 1);
  v.top = std::clamp(here.y - kRows / 2, min_y, max_y - v.rows + 1);
  return v;
}

void DrawBox(Canvas& c, int x0, int y0, const MapRoom& r) {
  const Frame& f = r.current ? kDouble : kSingle;
  std::string across(kBoxWidth - 2, f.across);
  // The top edge has 11 characters between its corners. U goes to index 9 and D to index 10, next
  // to the right corner, so a room with both ways shows both letters.
  if (r.up) across[kBoxWidth - 4] = 'U';
  if (r.down) across[kBoxWidth - 3] = 'D';
  c.Text(x0, y0, std::string(1, f.top_left) + across + f.top_right);
  auto [first, second] = NameLines(r.name);
  c.Text(x0, y0 + 1, std::string(1, f.down) + Centred(first) + f.down);
  c.Text(x0, y0 + 2, std::string(1, f.down) + Centred(second) + f.down);
  c.Text(x0, y0 + 3,
         std::string(1, f.bottom_left) + std::string(kBoxWidth - 2, f.across) + f.bottom_right);
}

// Where the line from a box to its neighbour in a compass direction is drawn: in the gap
// between them, beside the box's middle or its corner.
struct Mark {
  int x, y;
  std::string text;
};

Mark WayMark(int x0, int y0, int direction, const std::string& how) {
  int dx = StepX(direction), dy = StepY(direction);
  int mid = kBoxWidth / 2;
  // A sideways line fills the whole three-column gap, level with the first line of the name.
  if (dy == 0) {
    int x = dx > 0 ? x0 + kBoxWidth : x0 - (kCellWidth - kBoxWidth);
    return {x, y0 + 1, how};
  }
  if (dx == 0) return {x0 + mid, dy > 0 ? y0 + kBoxHeight : y0 - 1, how};
  // A diagonal takes the middle column of the gap. Both ends reckon the same cell: southeast from
  // a box at (0, 0) is (14, 4), and so is northwest from its neighbour at (16, 5).
  int x = dx > 0 ? x0 + kBoxWidth + 1 : x0 - 2;
  return {x, dy > 0 ? y0 + kBoxHeight : y0 - 1, how};
}

void DrawLink(Canvas& c, std::pair<int, int> at, const MapLink& l) {
  auto [x0, y0] = at;
  int dx = StepX(l.direction), dy = StepY(l.direction);
  std::string how;
  if (dy == 0) {
    how = std::string(3, kAcross);
    // The arrowhead replaces the character at the far end: the last one going east, the first one
    // going west.
    if (l.one_way) how[dx > 0 ? 2 : 0] = dx > 0 ? '>' : '<';
  } else if (dx == 0) {
    how = l.one_way ? (dy > 0 ? "v" : "^") : std::string(1, kDown);
  } else {
    // Rows grow southwards, so equal steps mean southeast or northwest. A one-way diagonal looks
    // like any other, having no arrowhead.
    how = dx == dy ? "\\" : "/";
  }
  Mark m = WayMark(x0, y0, l.direction, how);
  // The two diagonals between four neighbouring boxes share one cell. If the other one is already
  // there, both become an X; the same diagonal drawn from its other end stays as it is.
  if (how.size() == 1 && (how == "/" || how == "\\")) {
    char there = c.At(m.x, m.y);
    if ((there == '/' || there == '\\') && there != how[0]) how = "X";
  }
  c.Text(m.x, m.y, how);
}

std::string Lower(std::string_view word) {
  return LowerCased(word);
}

}  // namespace

std::string MapNoteText(const MapLayout& map, const MapNote& n) {
  // A room that the layout does not hold is named "?", so a note can always be written.
  auto name = [&](int room) {
    const MapRoom* r = map.Find(room);
    return r ? Trimmed(r->name) : std::string("?");
  };
  // Any value of by other than kByPassage must be an index of kExitWords. A one-way passage reads
  // "Hall: a passage to Cellar (one way)".
  std::string way = n.by == MapMove::kByPassage ? std::string("a passage")
                                                : Lower(kExitWords[static_cast<std::size_t>(n.by)]);
  std::string line = name(n.from) + ": " + way + " to " + name(n.to);
  switch (n.kind) {
    case MapNote::Kind::OneWay:
      line += " (one way)";
      break;
    case MapNote::Kind::Overlap:
      line += " (" + name(n.in_the_way) + " is there on the map)";
      break;
    case MapNote::Kind::Apart:
      line += " (not beside it on the map)";
      break;
    // The other kinds add nothing, since the word for the way already tells them.
    default:
      break;
  }
  return line;
}

namespace {

// Words joined by ", " into lines of at most 79 characters after the heading.
void Wrapped(std::vector<std::string>& out, const std::string& heading,
             const std::vector<std::string>& words) {
  std::string line = heading;
  for (std::size_t i = 0; i < words.size(); ++i) {
    std::string word = words[i] + (i + 1 < words.size() ? "," : ".");
    // The 1 is the blank before the word, and the comma or full stop is already counted. An entry
    // is never broken, so one too long for a line runs past 79. Later lines start with two blanks,
    // one from here and one from the joining below.
    if (line.size() + 1 + word.size() > 79) {
      out.push_back(line);
      line = " ";
    }
    line += " " + word;
  }
  out.push_back(line);
}

}  // namespace

// The drawing covers only the view around the current room. The lists beneath it make up for that:
// where the sheet goes on, the notes, the exits not taken in every room, and the rooms on other
// sheets. Each list appears only if it has something to tell.
std::vector<std::string> MapLines(const MapLayout& map) {
  std::vector<std::string> out;
  const MapRoom* here = nullptr;
  for (const MapRoom& r : map.rooms)
    if (r.current) here = &r;
  if (!here) {
    out.push_back("The map has no room yet.");
    return out;
  }
  View v = ViewAround(map, *here);
  out.push_back("The map around " + Trimmed(here->name) + " (the double box):");
  // A line or a column beside the boxes where an exit not taken points out of the view.
  int left = 0, right = 0, above = 0, below = 0;
  for (const MapRoom& r : map.rooms) {
    if (!v.Holds(r)) continue;
    for (int i = 0; i < 8; ++i) {
      if (!(r.unknown_exits & (1u << i))) continue;
      if (StepX(i) < 0 && r.x == v.left) left = 1;
      if (StepX(i) > 0 && r.x == v.left + v.columns - 1) right = 1;
      if (StepY(i) < 0 && r.y == v.top) above = 1;
      if (StepY(i) > 0 && r.y == v.top + v.rows - 1) below = 1;
    }
  }
  // The last box has no gap after it, hence the subtractions. Five columns with both margins give
  // 1 + 80 - 3 + 1 = 79 characters.
  Canvas c(left + v.columns * kCellWidth - (kCellWidth - kBoxWidth) + right,
           above + v.rows * kCellHeight - 1 + below);
  // The top left corner of a room's box on the canvas. It holds only for rooms in the view, as
  // others would fall outside.
  auto origin = [&](const MapRoom& r) {
    return std::pair{left + (r.x - v.left) * kCellWidth, above + (r.y - v.top) * kCellHeight};
  };
  for (const MapRoom& r : map.rooms) {
    if (!v.Holds(r)) continue;
    auto [x0, y0] = origin(r);
    DrawBox(c, x0, y0, r);
    for (int i = 0; i < 8; ++i) {
      if (!(r.unknown_exits & (1u << i))) continue;
      // Beside the box's side or corner, where the way would leave it.
      int dx = StepX(i), dy = StepY(i);
      int x = dx > 0 ? x0 + kBoxWidth : dx < 0 ? x0 - 1 : x0 + kBoxWidth / 2;
      int y = dy > 0 ? y0 + kBoxHeight : dy < 0 ? y0 - 1 : y0 + 1;
      c.Put(x, y, '?');
    }
  }
  // Links come after all the boxes and question marks, and overwrite a question mark where they
  // share a cell. A link is drawn only if both its rooms are in view.
  for (const MapLink& l : map.links) {
    const MapRoom* a = map.Find(l.from);
    const MapRoom* b = map.Find(l.to);
    if (a && b && v.Holds(*a) && v.Holds(*b)) DrawLink(c, origin(*a), l);
  }
  for (std::string& line : c.Lines()) out.push_back(std::move(line));

  std::vector<std::string> beyond;
  auto more = [&](bool any, const char* where) {
    if (any) beyond.push_back(where);
  };
  // Other sheets have unrelated coordinates, so only rooms of the current sheet count here.
  auto any_room = [&](auto test) {
    return std::any_of(map.rooms.begin(), map.rooms.end(),
                       [&](const MapRoom& r) { return r.sheet == v.sheet && test(r); });
  };
  more(any_room([&](const MapRoom& r) { return r.y < v.top; }), "north");
  more(any_room([&](const MapRoom& r) { return r.y >= v.top + v.rows; }), "south");
  more(any_room([&](const MapRoom& r) { return r.x >= v.left + v.columns; }), "east");
  more(any_room([&](const MapRoom& r) { return r.x < v.left; }), "west");
  if (!beyond.empty()) Wrapped(out, "More of the map lies to the", beyond);

  std::vector<std::string> notes;
  for (const MapNote& n : map.notes) notes.push_back(Cut("  " + MapNoteText(map, n), 79));
  if (!notes.empty()) {
    out.push_back("Moves the grid does not show:");
    for (std::string& n : notes) out.push_back(std::move(n));
  }
  std::vector<std::string> untaken;
  // Every room of every sheet is listed, so an exit whose question mark is out of view is still
  // named.
  for (const MapRoom& r : map.rooms) {
    std::string ways;
    for (int i = 0; i < 8; ++i)
      if (r.unknown_exits & (1u << i))
        ways += (ways.empty() ? "" : " ") + Lower(kExitWords[static_cast<std::size_t>(i)]);
    if (!ways.empty()) untaken.push_back(Trimmed(r.name) + ": " + ways);
  }
  if (!untaken.empty()) Wrapped(out, "Exits listed, not taken yet:", untaken);
  std::vector<std::string> elsewhere;
  for (const MapRoom& r : map.rooms)
    if (r.sheet != v.sheet) elsewhere.push_back(Trimmed(r.name));
  if (!elsewhere.empty()) Wrapped(out, "Rooms on other sheets of the map:", elsewhere);
  // The key is given only when a room in view has something it explains.
  if (std::any_of(map.rooms.begin(), map.rooms.end(), [&](const MapRoom& r) {
        return v.Holds(r) && (r.up || r.down || r.unknown_exits);
      }))
    out.push_back("U, D: a way up, down.  ?: an exit the game listed, not taken yet.");
  return out;
}

void ShowMap(Game& g) {
  MapLayout map = LayOutMap(g.extras.explored, std::as_const(g.world), g.state.CurrentRoom);
  for (const std::string& line : MapLines(map)) {
    // The pause comes before the line and the count goes up after it, so at each pause the count
    // covers only lines already written.
    PageBeforeLine(g);
    g.out.WriteLine(line);
    ++g.PageLineCount;
  }
}

}  // namespace quorl
