// The map's layout.
#include "world/map_layout.hpp"

#include <algorithm>
#include <deque>
#include <map>
#include <utility>

namespace quorl {

namespace {

// Turns the explored rooms and moves into a plan for drawing. Builder first gives each room a
// sheet and a cell by walking the compass moves, then shifts the sheets below one another, and
// only then sorts the moves into links and notes, because that sorting compares the stacked
// coordinates. Exit marks come last, since they look at the links. Exit numbers index the step and
// opposite tables, so these must keep one order. LayOutMap runs the whole path, while the step and
// opposite functions give callers the same tables.
constexpr int kCompass = 8;  // the exits that are steps on the grid
constexpr int kDx[kCompass] = {0, 0, 1, -1, 1, -1, 1, -1};
constexpr int kDy[kCompass] = {-1, 1, 0, 0, -1, -1, 1, 1};
// The pairs must agree with the steps above: exit 4 steps (1, -1) and its opposite, 7, steps (-1,
// 1).
constexpr int kOpposite[kExitCount] = {1, 0, 3, 2, 7, 6, 5, 4, 9, 8, 11, 10};
constexpr int kUp = 8, kDown = 9, kEnter = 10, kExit = 11;

using Cell = std::pair<int, int>;

// Serves for one Build, which moves the finished layout out of it. It keeps a reference to the
// explored data, which must outlive it.
class Builder {
 public:
  Builder(const Explored& e, const World& w, int current) : e_(e) {
    for (int16_t room : e.rooms) {
      // A number that is no room gets no entry in index_, so the placing walk and the links pass
      // over moves that touch it.
      if (!w.IsRoom(room)) continue;
      index_[room] = layout_.rooms.size();
      MapRoom r;
      r.room = room;
      r.name = w.NameOf(room);
      r.current = room == current;
      layout_.rooms.push_back(r);
      placed_.push_back(false);
    }
  }

  MapLayout Build() {
    // Rooms are tried in the order first seen, so the earliest room of each group becomes its
    // sheet's origin. A room that an earlier sheet could not fit starts a sheet of its own here.
    for (std::size_t i = 0; i < layout_.rooms.size(); ++i)
      if (!placed_[i]) PlaceSheet(i);
    Stack();
    for (const MapMove& m : e_.moves) Classify(m);
    MarkExits();
    return std::move(layout_);
  }

 private:
  MapRoom* At(int room) {
    auto it = index_.find(room);
    return it == index_.end() ? nullptr : &layout_.rooms[it->second];
  }

  // The rooms that compass moves join to the first, each placed where the first move that
  // reaches it puts it, unless another room stands there.
  void PlaceSheet(std::size_t first) {
    int sheet = layout_.sheets++;
    cells_.emplace_back();
    std::deque<std::size_t> queue{first};
    Put(first, sheet, 0, 0);
    while (!queue.empty()) {
      const MapRoom here = layout_.rooms[queue.front()];
      queue.pop_front();
      for (const MapMove& m : e_.moves) {
        // Up, down, enter and exit have no step in the tables, and a move back into its own room
        // can place nothing new.
        if (m.by >= kCompass || m.from == m.to) continue;
        int other, step;
        if (m.from == here.room) {
          other = m.to;
          step = 1;
        } else if (m.to == here.room) {
          // A move is also followed backwards: if going east from A led here, A belongs one column
          // to the west, so the step is subtracted.
          other = m.from;
          step = -1;
        } else {
          continue;
        }
        auto it = index_.find(other);
        if (it == index_.end() || placed_[it->second]) continue;
        Cell cell{here.x + step * kDx[m.by], here.y + step * kDy[m.by]};
        // The first room in a cell keeps it. The other one stays unplaced for now: a later move
        // may still fit it on this sheet, otherwise Build opens a new one.
        if (cells_[sheet].count(cell)) continue;
        Put(it->second, sheet, cell.first, cell.second);
        queue.push_back(it->second);
      }
    }
  }

  void Put(std::size_t i, int sheet, int x, int y) {
    MapRoom& r = layout_.rooms[i];
    r.sheet = sheet;
    r.x = x;
    r.y = y;
    placed_[i] = true;
    cells_[static_cast<std::size_t>(sheet)][{x, y}] = r.room;
  }

  // Each sheet from column 0 and row 0, below the one before it with a row between.
  void Stack() {
    int top = 0;
    for (int s = 0; s < layout_.sheets; ++s) {
      // Coordinates can be negative at this point, because the first room stands at 0, 0 and
      // others may lie north or west of it.
      int min_x = 0, min_y = 0, max_x = 0, max_y = 0;
      bool any = false;
      for (const MapRoom& r : layout_.rooms) {
        if (r.sheet != s) continue;
        min_x = any ? std::min(min_x, r.x) : r.x;
        max_x = any ? std::max(max_x, r.x) : r.x;
        min_y = any ? std::min(min_y, r.y) : r.y;
        max_y = any ? std::max(max_y, r.y) : r.y;
        any = true;
      }
      for (MapRoom& r : layout_.rooms) {
        if (r.sheet != s) continue;
        r.x -= min_x;
        r.y += top - min_y;
      }
      layout_.width = std::max(layout_.width, max_x - min_x + 1);
      // The 2 is one for the inclusive row count and one for the empty row. A sheet with rows -1
      // to 1 moves to rows 0 to 2, and the next starts at row 4.
      top += max_y - min_y + 2;
    }
    // Takes off the empty row counted after the last sheet; with no sheets top is 0 and the height
    // stays 0.
    layout_.height = std::max(0, top - 1);
    // One map now serves all sheets, since stacked sheets share no row.
    occupied_.clear();
    for (const MapRoom& r : layout_.rooms) occupied_[{r.x, r.y}] = r.room;
  }

  void Note(MapNote::Kind kind, const MapMove& m, int16_t in_the_way = 0) {
    layout_.notes.push_back(MapNote{kind, m.from, m.by, m.to, in_the_way});
  }

  void Classify(const MapMove& m) {
    switch (m.by) {
      case kUp:
        return Note(MapNote::Kind::Up, m);
      case kDown:
        return Note(MapNote::Kind::Down, m);
      case kEnter:
        return Note(MapNote::Kind::Enter, m);
      case kExit:
        return Note(MapNote::Kind::Exit, m);
      case MapMove::kByPassage:
        return Note(MapNote::Kind::Passage, m);
      default:
        break;
    }
    const MapRoom* a = At(m.from);
    const MapRoom* b = At(m.to);
    if (!a || !b) return;
    Cell beside{a->x + kDx[m.by], a->y + kDy[m.by]};
    // The move fits the grid only if its target stands exactly one step away on the same sheet.
    if (a->sheet == b->sheet && b->x == beside.first && b->y == beside.second) {
      // One line serves both directions, so the move back over a drawn link adds nothing.
      for (const MapLink& l : layout_.links)
        if ((l.from == m.from && l.to == m.to) || (l.from == m.to && l.to == m.from)) return;
      bool one_way = NoWayBack(m);
      layout_.links.push_back(MapLink{m.from, m.to, m.by, one_way});
      if (one_way) Note(MapNote::Kind::OneWay, m);
      return;
    }
    // A compass move that returns to its own room also ends here, as its target is never one step
    // away.
    auto there = occupied_.find(beside);
    if (there != occupied_.end() && there->second != m.to && At(there->second)->sheet == a->sheet)
      Note(MapNote::Kind::Overlap, m, there->second);
    else
      Note(MapNote::Kind::Apart, m);
  }

  // What the player has learnt of the way back: the game said there is none, did not list it,
  // or it led elsewhere. Until then the way is drawn as going both ways.
  bool NoWayBack(const MapMove& m) const {
    int back = kOpposite[m.by];
    auto room = static_cast<std::size_t>(m.to);
    uint16_t bit = static_cast<uint16_t>(1u << back);
    bool went_back = false, went_elsewhere = false;
    for (const MapMove& other : e_.moves) {
      if (other.from != m.to || other.by != back) continue;
      (other.to == m.from ? went_back : went_elsewhere) = true;
    }
    // Having gone back outweighs what the game listed or refused.
    if (went_back) return false;
    // A list of 0 means that nothing was listed and proves nothing. For a move east (2) the way
    // back is west (3), bit 8: a list of 5, north and east, lacks it and makes the link one-way.
    return went_elsewhere || (e_.blocked_exits[room] & bit) ||
           (e_.listed_exits[room] != 0 && !(e_.listed_exits[room] & bit));
  }

  void MarkExits() {
    for (const MapMove& m : e_.moves) {
      if (m.by == kUp) At(m.from)->up = true;
      if (m.by == kDown) At(m.from)->down = true;
    }
    for (MapRoom& r : layout_.rooms) {
      uint16_t listed = e_.listed_exits[static_cast<std::size_t>(r.room)];
      if (listed & (1u << kUp)) r.up = true;
      if (listed & (1u << kDown)) r.down = true;
      for (int i = 0; i < kCompass; ++i) {
        if (!(listed & (1u << i))) continue;
        // A move taken through the exit makes it known even when it ended as a note and not as a
        // link.
        bool known = std::any_of(e_.moves.begin(), e_.moves.end(),
                                 [&](const MapMove& m) { return m.from == r.room && m.by == i; });
        // A link also accounts for the exit at its far end: one drawn east from room 5 to room 6
        // makes the west exit of 6 known, though nobody has taken it.
        for (const MapLink& l : layout_.links)
          if ((l.from == r.room && l.direction == i) ||
              (l.to == r.room && kOpposite[l.direction] == i))
            known = true;
        if (!known) r.unknown_exits = static_cast<uint16_t>(r.unknown_exits | 1u << i);
      }
    }
  }

  const Explored& e_;
  MapLayout layout_;
  std::map<int, std::size_t> index_;
  // Runs parallel to layout_.rooms, by the same index.
  std::vector<bool> placed_;
  std::vector<std::map<Cell, int16_t>> cells_;  // each sheet's rooms as placed
  std::map<Cell, int16_t> occupied_;            // all rooms as stacked
};

}  // namespace

const MapRoom* MapLayout::Find(int room) const {
  for (const MapRoom& r : rooms)
    if (r.room == room) return &r;
  return nullptr;
}

MapLayout LayOutMap(const Explored& e, const World& w, int current) {
  return Builder(e, w, current).Build();
}

int StepX(int exit) {
  return exit >= 0 && exit < kCompass ? kDx[exit] : 0;
}
int StepY(int exit) {
  return exit >= 0 && exit < kCompass ? kDy[exit] : 0;
}
// A number outside the table comes back unchanged.
int OppositeExit(int exit) {
  return exit >= 0 && exit < kExitCount ? kOpposite[exit] : exit;
}

}  // namespace quorl
