// The saved-game file.
#include "world/saved_game.hpp"

#include <charconv>

#include "text/text.hpp"

namespace quorl {

namespace {

// One walk over the saved values, after the two lines that tie the file to its game. The
// visitor sees numbers, yes/no words (the word for true first) and texts.
template <class Visitor>
void ForEachSavedValue(World& w, GameState& s, Visitor&& v) {
  // Writes the changeable game state as text lines and reads it back through one shared walk, so
  // position alone tells what a line means. ForEachSavedValue hands each value by reference to a
  // visitor: Writer appends a line, Reader takes the next one. SavedGameLines puts the game's name
  // and description line count in front; RestoreSavedGame checks these first, reads the rest into
  // copies, checks the places named there, and replaces the live state last. A value added,
  // dropped or moved in the walk changes the format for files already saved.
  v.Number(s.TurnCount);
  v.Number(s.SaveCount);
  v.Number(s.RestoreCount);
  v.Number(s.AwardedPoints);
  v.Number(w.TreasureRoom);
  v.Number(w.MaxScore);
  v.Number(s.LifeNumber);
  v.Number(s.CarriedCount);
  v.Number(s.WornCount);
  v.Word(s.Verbose, "verbose", "brief");
  v.Number(s.CurrentRoom);
  for (bool& flag : s.Flags) v.Word(flag, "TRUE", "FALSE");
  for (int16_t& counter : s.Counters) v.Number(counter);
  for (int16_t& variable : s.Variables) v.Number(variable);
  // The number of lines follows from the game's own room, noun and creature counts, which are not
  // in the file, so a file can only be read against the same game data.
  for (int r = kFirstRoom; r <= w.LastRoom; ++r) {
    Room& room = w.RoomRec(r);
    v.Word(room.visited, "has", "has not");
    v.Number(room.item_count);
    for (int16_t& exit : room.exits) v.Number(exit);
  }
  for (int n = kFirstNoun; n <= w.LastNoun; ++n) {
    Noun& noun = w.NounRec(n);
    v.Word(noun.open, "open", "closed");
    v.Word(noun.on, "on", "off");
    v.Word(noun.locked, "locked", "unlocked");
    v.Word(noun.can_shoot, "can_shoot", "cant_shoot");
    v.Number(noun.shots);
    v.Number(noun.location);
    v.Number(noun.item_count);
    v.Text(noun.position);
  }
  for (int c = kFirstCreature; c <= w.LastCreature; ++c) {
    Creature& cr = w.CreatureRec(c);
    v.Number(cr.location);
    v.Number(cr.item_count);
    v.Number(cr.attack_count);
    v.Number(cr.turns_with_player);
    v.Word(cr.follower, "TRUE", "FALSE");
  }
}

struct Writer {
  std::vector<std::string>& lines;
  void Number(int16_t value) { lines.push_back(std::to_string(value)); }
  void Word(bool value, const char* yes, const char* no) { lines.emplace_back(value ? yes : no); }
  void Text(const std::string& text) { lines.push_back(text); }
};

// Keeps the first problem and then lets the walk run on without effect: later reads give nothing
// and leave their values as they were.
struct Reader {
  const std::vector<std::string>& lines;
  std::size_t next;
  std::optional<std::string> problem;

  std::optional<std::string> Line() {
    if (problem) return std::nullopt;
    if (next >= lines.size()) {
      problem = "the file ends after line " + std::to_string(lines.size());
      return std::nullopt;
    }
    return Cut(lines[next++], kWordWidth);
  }
  void Number(int16_t& value) {
    auto line = Line();
    if (!line) return;
    if (auto n = ReadInt16(*line))
      value = *n;
    else
      problem = "line " + std::to_string(next) + " holds no number";
  }
  void Word(bool& value, const char* yes, const char*) {
    // Only the exact word for true gives true. Any other word reads as false and is not reported.
    if (auto line = Line()) value = *line == yes;
  }
  void Text(std::string& text) {
    if (auto line = Line()) text = *line;
  }
};

// A noun or creature whose location names nothing.
std::optional<std::string> LocationProblem(const World& w) {
  auto check = [&](const char* kind, int n, int16_t location) -> std::optional<std::string> {
    if (w.IsLocationCode(location)) return std::nullopt;
    return std::string(kind) + " " + std::to_string(n) + " is at " + std::to_string(location) +
           ", which is nothing";
  };
  // Nouns are checked before creatures, and only the first bad location is reported.
  for (int n = kFirstNoun; n <= w.LastNoun; ++n)
    if (auto problem = check("noun", n, w.NounRec(n).location)) return problem;
  for (int c = kFirstCreature; c <= w.LastCreature; ++c)
    if (auto problem = check("creature", c, w.CreatureRec(c).location)) return problem;
  return std::nullopt;
}

}  // namespace

std::string SavedGameName(const Game& g) {
  return g.BaseName + ".DAT";
}

std::vector<std::string> SavedGameLines(const Game& g) {
  std::vector<std::string> lines = {SavedGameName(g), std::to_string(g.DescriptionLines)};
  // The walk takes its values by reference for the reader; the writer only reads them.
  World w = g.world;
  GameState s = g.state;
  ForEachSavedValue(w, s, Writer{lines});
  return lines;
}

std::optional<std::string> StateProblem(const Game& g) {
  if (!g.world.IsRoom(g.state.CurrentRoom))
    return "the current room " + std::to_string(g.state.CurrentRoom) + " is no room";
  return LocationProblem(g.world);
}

std::optional<RestoreRefusal> RestoreSavedGame(Game& g, const std::vector<std::string>& lines,
                                               bool counted) {
  // An empty file gives an empty name, which cannot match because the expected name ends in .DAT.
  std::string game = lines.empty() ? "" : Cut(lines[0], kWordWidth);
  if (game != SavedGameName(g))
    return RestoreRefusal{"Saved from game \"" + game + "\" - can't restore"};
  // The whole line count is compared, not only its 16 bits.
  long count = -1;
  if (lines.size() >= 2) {
    const std::string& line = lines[1];
    auto [p, ec] = std::from_chars(line.data(), line.data() + line.size(), count);
    // The number must fill the whole line. For "12x" the parse succeeds with 12 but stops at the
    // x, so the count goes back to -1.
    if (ec != std::errc() || p != line.data() + line.size()) count = -1;
  }
  if (count != g.DescriptionLines)
    return RestoreRefusal{"File changed since this game was saved - can't restore"};
  // Reading goes into copies, so a refusal further down leaves the game untouched. State that the
  // walk does not visit keeps its present value, as s starts from the live state.
  World w = g.world;
  GameState s = g.state;
  // Starts at index 2, behind the two lines already checked.
  Reader reader{lines, 2, std::nullopt};
  // Passed as a named object, so that its problem and position can be looked at after the walk.
  ForEachSavedValue(w, s, reader);
  // Lines left over mean that the file and the walk do not match, even if every value could be
  // read.
  if (!reader.problem && reader.next < lines.size())
    reader.problem = "the file goes on after line " + std::to_string(reader.next);
  if (!reader.problem && !w.IsRoom(s.CurrentRoom))
    reader.problem = "the current room " + std::to_string(s.CurrentRoom) + " is no room";
  // Runs only when the values were read in full, so the first cause is the one reported.
  if (!reader.problem) reader.problem = LocationProblem(w);
  if (reader.problem)
    return RestoreRefusal{"The saved game is damaged (" + *reader.problem + ") - can't restore"};
  if (counted) s.RestoreCount = static_cast<int16_t>(s.RestoreCount + 1);
  // The records through their accessors, so that the undo levels see what changed.
  g.world.TakeRecordsOf(std::move(w));
  g.state = std::move(s);
  return std::nullopt;
}

}  // namespace quorl
