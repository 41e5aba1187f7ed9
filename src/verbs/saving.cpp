// Saving and restoring.
#include "verbs/saving.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "parser/line_editor.hpp"
#include "text/text.hpp"
#include "world/descriptions.hpp"
#include "world/saved_game.hpp"

namespace quorl {

namespace {

// Limits the listing only: a saved game beyond the first 31 can still be restored by typing its
// name.
constexpr std::size_t kMostListed = 31;

// Changes the current directory for all file calls that follow, so SaveGame and RestoreGame note
// the old one beforehand and go back to it.
void ChooseSaveDirectory(Game& g) {
  g.out.Write("Do you want to change either the Drive or the Directory? (Y or N): ");
  std::string answer = TrimmedUpper(ReadInputLine(g));
  if (answer.empty() || answer[0] != 'Y') return;
  g.out.Write("Enter the Drive and/or the Directory (i.e., A: or B:\\SAVED): ");
  std::string where = Cut(ReadInputLine(g), kWordWidth);
  // A single character is taken as a drive: B becomes B:, while SAVED stays a directory name.
  if (where.find(':') == std::string::npos && where.size() == 1) where += ":";
  if (where.empty()) return;
  if (where.back() == '\\') where.pop_back();
  std::string native = where;
  for (char& c : native)
    if (c == '\\') c = '/';
  // A failed change is only reported; the caller still goes on to ask for a name.
  if (!g.platform.files.ChangeDirectory(native))
    g.out.WriteLine("Cannot find Drive and/or Directory: ", where);
}

// NAME, NAME.EXT or a longer name: the file NAME.$AV with at most 8 characters of name;
// nothing when no name is left before the first "." (no file would be named, only ".$AV").
std::optional<std::string> SaveFileName(const std::string& name) {
  // Without a "." the find gives npos and the whole name is used. ADVENTURE1.SAV becomes
  // ADVENTUR.$AV.
  std::string base = Cut(name.substr(0, name.find('.')), 8);
  if (base.empty()) return std::nullopt;
  return base + ".$AV";
}

// A control byte would cut or bend the name when the file is opened (a NUL ends it there), so
// such a name is refused before anything is opened.
bool RefusedName(Game& g, const std::string& name) {
  if (!HasControlByte(name)) return false;
  g.out.WriteLine("That is not a name for a saved game.");
  return true;
}

// The K rounded to a whole number (a half to the even one) in five places or more, as the C
// library's "%5.0f" writes it; by hand, since the C library's formatting of fractions is a
// large part of the web page's download. Sizes of a disk are far below 10^18 K.
std::string WholeK(double k) {
  std::string digits =
      std::to_string(static_cast<long long>(std::nearbyint(std::clamp(k, 0.0, 1e18))));
  return std::string(digits.size() < 5 ? 5 - digits.size() : 0, ' ') + digits;
}

// The fresh-disk request of a full disk; false when the player gives up (N, or Return while
// the disk is still too full), so that it never repeats for ever.
bool MakeRoom(Game& g, double requirement, double& free) {
  // A margin of 5 percent is kept: for a requirement of 20, a disk with 20.5 free asks for another
  // and one with 22 passes.
  while (1.05 * requirement > free) {
    g.out.BlankLine();
    g.out.WriteLine("Save files require approximately ", WholeK(requirement),
                    " K bytes of disk space.");
    g.out.WriteLine("There are currently ", WholeK(free), " K bytes free on your disk.");
    g.out.BlankLine();
    g.out.WriteLine("Please insert a fresh disk (already FORMATed).");
    g.out.BlankLine();
    g.out.Write("Hit RETURN when ready to proceed ");
    std::string answer = TrimmedUpper(g.platform.keyboard.ReadLine());
    if (!answer.empty() && answer[0] == 'N') return false;
    // Measured again because the disk may have been changed; free is a reference, so the caller
    // sees the new value.
    free = DiskFreeK(g);
    if (answer.empty() && 1.05 * requirement > free) return false;
  }
  return true;
}

void HitReturn(Game& g) {
  g.out.BlankLine();
  g.out.Write("Hit RETURN when ready to proceed ");
  g.platform.keyboard.ReadLine();
}

void AskForTheGameDisk(Game& g) {
  g.out.BlankLine();
  g.out.WriteLine("Please re-insert the Adventure Game Disk now.");
  HitReturn(g);
}

}  // namespace

// Nothing is returned when the file cannot be opened, which differs from the empty list of an
// empty file. Reading stops at 100000 lines, so that a huge file cannot fill the memory.
std::optional<std::vector<std::string>> ReadSavedGameLines(Game& g, const std::string& name) {
  auto in = g.platform.files.OpenText(name);
  if (!in) return std::nullopt;
  std::vector<std::string> lines;
  while (!in->AtEnd() && lines.size() < 100000) lines.push_back(in->ReadLine(kLineWidth));
  return lines;
}

// The unit is 1000 bytes, with half a unit added. The cast makes the whole product floating point:
// 8 sectors, 1000 clusters and 512 bytes give 4096.5.
double DiskFreeK(Game& g) {
  FreeSpace f = g.platform.files.Free();
  return (static_cast<double>(f.sectors_per_cluster) * f.free_clusters * f.bytes_per_sector +
          500.0) /
         1000.0;
}

// The result tells RestoreGame whether there is anything to choose from, so that it can offer a
// second try.
bool ListSavedGames(Game& g) {
  std::vector<std::string> found = g.platform.files.Search("*.$AV");
  if (found.empty()) {
    g.out.WriteLine("No saved files on this disk.  Please insert another disk and try again.");
    return false;
  }
  g.out.Write("Saved files on this disk:");
  for (std::size_t i = 0; i < found.size() && i < kMostListed; ++i)
    g.out.Write(" ", found[i].substr(0, found[i].find('.')));
  g.out.WriteLine(" ");
  g.out.BlankLine();
  return true;
}

namespace {

// The steps of SAVE after the name: the overwrite question, the disk space, the file.
bool WriteSavedGame(Game& g, const std::string& file, bool counted) {
  Files& files = g.platform.files;
  double requirement = 20;
  double free = DiskFreeK(g);
  if (files.Exists(file)) {
    g.out.Write("File exists. Overwrite (y/n)?");
    std::string answer = ReadInputLine(g);
    if (answer.empty() || ToUpper(answer[0]) != 'Y') return false;
    // Overwriting asks for almost nothing: DiskFreeK gives 0.5 even for a full disk, which is
    // above 0.105, so no fresh disk is requested.
    requirement = 0.1;
  }
  // Must be noted before MakeRoom, which updates free; afterwards the comparison would no longer
  // show that disks were changed.
  bool fresh_disk = 1.05 * requirement > free;
  if (!MakeRoom(g, requirement, free)) {
    g.out.WriteLine("Cannot write ", file, " - the game was not saved.");
    return false;
  }
  int16_t saves = g.state.SaveCount;
  // Counted before SavedGameLines runs, so that the lines are made from a state that includes this
  // save.
  if (counted) ++g.state.SaveCount;
  bool written = files.WriteText(file, SavedGameLines(g));
  if (!written) {
    // A save that cannot be written is not counted, and the old file stays as it was.
    g.state.SaveCount = saves;
    g.out.WriteLine("Cannot write ", file, " - the game was not saved.");
  }
  // Asked after a failed write too, because the game disk is out of the drive either way.
  if (fresh_disk) {
    AskForTheGameDisk(g);
    g.out.BlankLine();
  }
  return written;
}

}  // namespace

std::optional<std::string> SaveGame(Game& g, bool counted) {
  Files& files = g.platform.files;
  std::string home = files.CurrentDirectory();
  ChooseSaveDirectory(g);
  g.out.Write("Name to save under (1-8 characters, CR to abort): ");
  std::string name = ReadInputLine(g);
  std::optional<std::string> file = SaveFileName(name);
  std::optional<std::string> written;
  // RefusedName goes first so that its message appears; an empty name then leaves file empty and
  // ends the save without a word.
  if (!RefusedName(g, name) && file && WriteSavedGame(g, *file, counted)) written = file;
  // Reached on success and failure alike. The name returned carries no directory, so it does not
  // tell where the file was written.
  files.ChangeDirectory(home);
  return written;
}

// Each way out of this function goes back to the directory noted in home; a new early return has
// to do the same.
bool RestoreGame(Game& g, bool counted) {
  Files& files = g.platform.files;
  std::string home = files.CurrentDirectory();
  ChooseSaveDirectory(g);
  bool fresh_disk = false;
  bool listed = ListSavedGames(g);
  if (!listed) {
    // One more look is allowed, so that the player can change disks first; a second empty listing
    // gives up.
    WaitForReturn(g);
    listed = ListSavedGames(g);
  }
  if (!listed) {
    AskForTheGameDisk(g);
    files.ChangeDirectory(home);
    return false;
  }
  g.out.Write("Name saved under (1-8 characters, CR to abort): ");
  std::string name = ReadInputLine(g);
  std::optional<std::string> saved = SaveFileName(name);
  // An empty name makes saved empty, which is how a bare Return aborts.
  if (RefusedName(g, name) || !saved) {
    files.ChangeDirectory(home);
    return false;
  }
  g.out.BlankLine();
  const std::string& file = *saved;
  bool ended = false;
  bool restored = false;
  if (!files.Exists(file)) {
    g.out.WriteLine("File not found, can't restore ", file);
    g.out.Write("Does File exists on another disk (y/n)? ");
    std::string answer = ReadInputLine(g);
    if (answer.empty() || ToUpper(answer[0]) != 'Y') {
      files.ChangeDirectory(home);
      return false;
    }
    g.out.BlankLine();
    g.out.WriteLine("Please insert the disk with the saved game on it now.");
    HitReturn(g);
    fresh_disk = true;
    // The other disk gets one try only. The function does not return here, since the game disk
    // still has to be asked for below.
    if (!files.Exists(file)) {
      g.out.WriteLine("File not found, can't restore ", file);
      ended = true;
    }
  }
  if (!ended) {
    // A file that exists but cannot be opened is turned into a refusal as well, so that one branch
    // reports every failure.
    auto lines = ReadSavedGameLines(g, file);
    auto refusal = lines ? RestoreSavedGame(g, *lines, counted)
                         : std::optional<RestoreRefusal>(
                               RestoreRefusal{"File not found, can't restore " + file});
    if (refusal) {
      g.out.WriteLine(refusal->message);
    } else {
      restored = true;
      // The screen is touched only once the restore has succeeded; after a refusal the old view
      // and its message stay.
      g.screen.ClearWindow();
      g.state.PreviousRoom = 3000;
      LookAround(g);
    }
  }
  // Comes before the return to home, so that the game disk is back in place when the directory is
  // changed.
  if (fresh_disk) AskForTheGameDisk(g);
  files.ChangeDirectory(home);
  return restored;
}

}  // namespace quorl
