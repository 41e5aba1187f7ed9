// Saving and restoring: the file, its name, the dialogue, and the checks that keep a wrong or
// damaged saved game out.
#include "verbs/saving.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "support/sentences.hpp"
#include "world/saved_game.hpp"

namespace quorl {
namespace {

using testing::Say;
using testing::StartPlaying;
using testing::TestGame;

// Plays a tiny game through SAVE and RESTORE and checks the dialogue, the file written and the
// state afterwards. Answers to the dialogue's questions are queued when the TestGame is built and
// are used up in order, while Say supplies the commands; a queue in the wrong order would answer
// the wrong question. Each game works in a directory of its own, where tests plant or inspect
// files directly. The world has two rooms, one noun and one creature, and the line positions used
// below depend on those counts.
const char* kGame = R"(
[game]
name = "KEEP"
start_room = 2
[messages]
1 = "One."
[rooms.2]
name = "Hall"
room_descr = "A hall."
exits = { north = 3 }
[rooms.3]
name = "Yard"
room_descr = "A yard."
exits = { south = 2 }
[nouns.200]
name = "LAMP"
short_descr = "A lamp."
location = 2
movable = true
[creatures.300]
name = "CAT"
short_descr = "A cat."
location = 2
follower = true
)";

std::vector<std::string> FileLines(const TestGame& t, const std::string& name) {
  std::istringstream in(t.dir.Read(name));
  std::vector<std::string> lines;
  // Lines end in CR LF: getline removes the LF and the substr cuts the last character, the CR. A
  // line without a CR would lose a real character.
  for (std::string line; std::getline(in, line);) lines.push_back(line.substr(0, line.size() - 1));
  return lines;
}

// The answers of a SAVE: no directory change, then the name.
std::string SaveAnswers(const std::string& name) {
  return "n\n" + name + "\n";
}

TEST(Save, WritesTheChangeablePartOfTheGame) {
  TestGame t(SaveAnswers("mygame.txt"));
  StartPlaying(t, kGame);
  Say(t, "get lamp");
  Say(t, "n");
  t.g.state.Variables[4] = -12;
  t.g.state.Flags[7] = true;
  EXPECT_EQ(Say(t, "save"),
            "\nDo you want to change either the Drive or the Directory? (Y or N): N\n"
            "Name to save under (1-8 characters, CR to abort): MYGAME.TXT\n");
  // The typed name was MYGAME.TXT, but the file is MYGAME.$AV: the name is put in capitals and its
  // ending replaced.
  std::vector<std::string> lines = FileLines(t, "MYGAME.$AV");
  // The game, the description file's lines, the turns, saves, restores, points, treasure room,
  // maximum, life, carried, worn, mode and room; flags; counters; variables; the records.
  ASSERT_EQ(lines.size(), 13u + 256 + 26 + 26 + 2 * 14 + 8 + 5);
  // The first two lines tie the file to its game: the name with .DAT, and the description file's
  // line count. RESTORE refuses the file when either differs.
  EXPECT_EQ(lines[0], "KEEP.DAT");
  EXPECT_EQ(lines[1], std::to_string(t.g.DescriptionLines));
  EXPECT_EQ(lines[2], "3");  // the save itself is a turn
  // The save is counted before the file is written, so the first file already holds 1.
  EXPECT_EQ(lines[3], "1");
  EXPECT_EQ(lines[9], "1");
  EXPECT_EQ(lines[11], "verbose");
  EXPECT_EQ(lines[12], "3");
  EXPECT_EQ(lines[13 + 7], "TRUE");
  EXPECT_EQ(lines[13 + 6], "FALSE");
  // Variables follow 256 flags and 26 counters: variable 4 is at 13 + 256 + 26 + 4 = 299.
  EXPECT_EQ(lines[13 + 256 + 26 + 4], "-12");
  // This gives 321. Two rooms of 14 lines lead to the lamp at 349, and its 8 lines lead to the cat
  // at 357. The last line of the file is 361, 362 lines in all.
  std::size_t rooms = 13 + 256 + 26 + 26;
  EXPECT_EQ(lines[rooms], "has");
  EXPECT_EQ(lines[rooms + 14], "has");
  EXPECT_EQ(lines[rooms + 2], "3");  // the hall's north exit
  std::size_t nouns = rooms + 28;
  EXPECT_EQ(lines[nouns], "closed");
  EXPECT_EQ(lines[nouns + 3], "cant_shoot");
  // The lamp's location: 1 means carried, as it was taken before the save.
  EXPECT_EQ(lines[nouns + 5], "1");
  EXPECT_EQ(lines[nouns + 7], "none");
  EXPECT_EQ(lines[nouns + 8], "3");  // the cat followed
  EXPECT_EQ(lines[nouns + 12], "TRUE");
}

TEST(Save, NamesAreCutAndAnEmptyNameSavesNothing) {
  TestGame t(SaveAnswers("abcdefghij") + SaveAnswers(""));
  StartPlaying(t, kGame);
  Say(t, "save");
  EXPECT_TRUE(std::filesystem::exists(t.dir.path() / "ABCDEFGH.$AV"));
  Say(t, "save");
  // The ten-letter name was cut to eight and saved. The empty name gave up, so the count stays at
  // 1.
  EXPECT_EQ(t.g.state.SaveCount, 1);
}

TEST(Save, OverwritingAsksFirstAndEachSaveCounts) {
  TestGame t(SaveAnswers("one") + SaveAnswers("one") + "y\n" + SaveAnswers("one") + "n\n");
  StartPlaying(t, kGame);
  Say(t, "save");
  EXPECT_EQ(FileLines(t, "ONE.$AV")[3], "1");
  EXPECT_NE(Say(t, "save").find("File exists. Overwrite (y/n)?Y\n"), std::string::npos);
  // The overwritten file holds the new count, 2. Answering N next leaves both the file and the
  // count in the game at 2.
  EXPECT_EQ(FileLines(t, "ONE.$AV")[3], "2");
  Say(t, "save");
  EXPECT_EQ(FileLines(t, "ONE.$AV")[3], "2");  // not overwritten
  EXPECT_EQ(t.g.state.SaveCount, 2);
}

TEST(Save, ANameWithAControlByteIsRefusedBeforeAnythingIsOpened) {
  // NOTES, Ctrl-@ would open NOTES; AB, Ctrl-@, CD would write AB.
  TestGame t(SaveAnswers(std::string("notes\0", 6)) + SaveAnswers(std::string("ab\0cd", 5)) +
             SaveAnswers("x\ty"));
  StartPlaying(t, kGame);
  t.dir.Write("NOTES", "mine\r\n");
  // One round for each queued name: a zero byte at the end, one in the middle, and a tab.
  for (int i = 0; i < 3; ++i)
    EXPECT_NE(Say(t, "save").find("That is not a name for a saved game.\n"), std::string::npos);
  EXPECT_EQ(t.dir.Read("NOTES"), "mine\r\n");
  EXPECT_FALSE(std::filesystem::exists(t.dir.path() / "AB"));
  EXPECT_FALSE(std::filesystem::exists(t.dir.path() / "AB.$AV"));
  EXPECT_EQ(t.g.state.SaveCount, 0);
  // The length 9 is given because the text contains a zero byte, at which a plain literal would be
  // cut short.
  TestGame r(std::string("n\nnotes\0\n", 9));
  StartPlaying(r, kGame);
  // A saved game has to exist, or RESTORE would ask for another disk and never reach the question
  // for a name.
  r.dir.Write("NOTES.$AV", "x\r\n");
  std::string said = Say(r, "restore");
  EXPECT_NE(said.find("That is not a name for a saved game.\n"), std::string::npos) << said;
}

// The name is what stands before the first dot, which is empty in both answers. The file would
// otherwise be called just ".$AV", so its absence is checked here and one directory up.
TEST(Save, ANameWithNothingBeforeItsDotSavesNothing) {
  TestGame t(SaveAnswers("../x") + SaveAnswers(".hidden"));
  StartPlaying(t, kGame);
  Say(t, "save");
  Say(t, "save");
  EXPECT_FALSE(std::filesystem::exists(t.dir.path() / ".$AV"));
  EXPECT_FALSE(std::filesystem::exists(t.dir.path().parent_path() / ".$AV"));
  EXPECT_EQ(t.g.state.SaveCount, 0);
}

TEST(Save, OnAFullDiskReturnOrNGivesUp) {
  // The fresh-disk request: N gives up at once; Return measures again and gives up when the
  // disk is still full; any other answer asks again.
  for (const std::string& answers : {std::string("n\n"), std::string("\n"), std::string("y\n\n")}) {
    SCOPED_TRACE(answers);
    TestGame t(SaveAnswers("full") + answers + "look\n");
    StartPlaying(t, kGame);
    // One measurement is queued, and the Return case, which measures twice, still finds the disk
    // full.
    t.files.free_spaces = {FreeSpace{1, 1, 1}};
    std::string said = Say(t, "save");
    // Both figures whole and right-aligned in five places: 20 K asked, (1 + 500) / 1000 free.
    EXPECT_NE(said.find("Save files require approximately    20 K bytes of disk space.\n"
                        "There are currently     1 K bytes free on your disk.\n"),
              std::string::npos)
        << said;
    EXPECT_NE(said.find("Please insert a fresh disk (already FORMATed).\n"), std::string::npos);
    EXPECT_NE(said.find("Cannot write FULL.$AV - the game was not saved.\n"), std::string::npos)
        << said;
    EXPECT_FALSE(std::filesystem::exists(t.dir.path() / "FULL.$AV"));
    EXPECT_EQ(t.g.state.SaveCount, 0);
    EXPECT_NE(Say(t, "look").find("A hall."), std::string::npos);  // the game goes on
  }
  // Room made while the request waits: Return saves, and the game disk is asked back.
  TestGame t(SaveAnswers("full") + "\n\n");
  StartPlaying(t, kGame);
  // The first measurement is too small and the second large enough. The first Return triggers the
  // second measurement, and the last one confirms that the game disk is back.
  t.files.free_spaces = {FreeSpace{1, 1, 1}, FreeSpace{1, 100, 1000}};
  EXPECT_NE(Say(t, "save").find("Please re-insert the Adventure Game Disk now.\n"),
            std::string::npos);
  EXPECT_EQ(FileLines(t, "FULL.$AV")[0], "KEEP.DAT");
}

TEST(Save, TheTemporaryFileNeverWritesThroughALink) {
  TestGame t(SaveAnswers("keep"));
  StartPlaying(t, kGame);
  t.dir.Write("victim", "precious\r\n");
  // The link occupies a likely temporary name and points to another file. Writing through it would
  // replace the contents of "victim"; the save must still succeed with the link in place.
  std::filesystem::create_symlink(t.dir.path() / "victim", t.dir.path() / "KEEP.$AV.tmp");
  Say(t, "save");
  EXPECT_EQ(t.dir.Read("victim"), "precious\r\n");
  EXPECT_EQ(FileLines(t, "KEEP.$AV")[0], "KEEP.DAT");
  // Nothing but the saved game is left beside it.
  int others = 0;
  // Counts names that begin with "KEEP.$AV." except the link made above. The saved game has no dot
  // after its ending, so it isn't counted.
  for (const auto& e : std::filesystem::directory_iterator(t.dir.path()))
    if (e.path().filename().string().rfind("KEEP.$AV.", 0) == 0 &&
        e.path().filename() != "KEEP.$AV.tmp")
      ++others;
  EXPECT_EQ(others, 0);
}

TEST(Restore, PutsTheSavedGameBack) {
  TestGame t(SaveAnswers("keep") + "n\nkeep\n");
  StartPlaying(t, kGame);
  Say(t, "get lamp");
  t.g.state.Variables[4] = -12;
  Say(t, "save");
  Say(t, "drop lamp");
  Say(t, "n");
  // Lamp, room and variable are all changed after the save, so each check below can tell restored
  // state from state that was merely left alone.
  t.g.state.Variables[4] = 5;
  std::string said = Say(t, "restore");
  EXPECT_NE(said.find("Saved files on this disk: KEEP\n\nName saved under (1-8 characters, CR to "
                      "abort): KEEP\n\n"
                      "A hall.\n  A cat.\n"),
            std::string::npos)
      << said;
  EXPECT_EQ(t.g.state.CurrentRoom, 2);
  EXPECT_EQ(t.g.world.LocationOf(200), LOC_CARRIED);
  EXPECT_EQ(t.g.state.Variables[4], -12);
  EXPECT_EQ(t.g.state.SaveCount, 1);
  // The restore is counted after loading: the file was written with 0 restores.
  EXPECT_EQ(t.g.state.RestoreCount, 1);
  // Taking the lamp and saving make 2 turns. The drop, the move and the restore itself are undone
  // with the rest.
  EXPECT_EQ(t.g.state.TurnCount, 2);
}

TEST(Restore, RefusesAnotherGameAChangedGameAndADamagedFile) {
  struct Case {
    std::function<void(std::vector<std::string>&)> damage;
    std::string message;
  } cases[] = {
      {[](auto& l) { l[0] = "OTHER.DAT"; }, "Saved from game \"OTHER.DAT\" - can't restore\n"},
      {[](auto& l) { l[1] = "999"; }, "File changed since this game was saved - can't restore\n"},
      {[](auto& l) { l.resize(100); },
       "The saved game is damaged (the file ends after line 100) - can't restore\n"},
      {[](auto& l) { l[12] = "north"; },
       "The saved game is damaged (line 13 holds no number) - can't restore\n"},
      {[](auto& l) { l[12] = "250"; },
       "The saved game is damaged (the current room 250 is no room) - can't restore\n"},
      {[](auto& l) { l.push_back("0"); },
       "The saved game is damaged (the file goes on after line 362) - can't restore\n"},
      // The lamp's location (a noun number past the last noun), then the cat's (a number
      // between the creatures and LOC_WORN).
      {[](auto& l) { l[13 + 256 + 52 + 28 + 5] = "201"; },
       "The saved game is damaged (noun 200 is at 201, which is nothing) - can't restore\n"},
      {[](auto& l) { l[13 + 256 + 52 + 28 + 8] = "500"; },
       "The saved game is damaged (creature 300 is at 500, which is nothing) - can't restore\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    TestGame t("n\nbad\n");
    StartPlaying(t, kGame);
    // The lines are taken while the lamp still lies in the hall, and it is picked up afterwards. A
    // restore that loaded part of the file before finding the damage could put the lamp back, and
    // the location check would show it.
    std::vector<std::string> lines = SavedGameLines(t.g);
    c.damage(lines);
    t.files.WriteText("BAD.$AV", lines);
    Say(t, "get lamp");
    std::string said = Say(t, "restore");
    EXPECT_NE(said.find(c.message), std::string::npos) << said;
    EXPECT_EQ(t.g.world.LocationOf(200), LOC_CARRIED);  // nothing changed
    EXPECT_EQ(t.g.state.RestoreCount, 0);
  }
}

TEST(Restore, TheListHoldsFilesOnly) {
  TestGame t;
  StartPlaying(t, kGame);
  std::filesystem::create_directory(t.dir.path() / "X.$AV");
  t.dir.Write("REAL.$AV", "x\r\n");
  EXPECT_TRUE(ListSavedGames(t.g));
  std::string listed = t.Screen();
  // The newline right after REAL proves that it is the only name listed, though the directory
  // X.$AV matches the ending too.
  EXPECT_NE(listed.find("Saved files on this disk: REAL\n"), std::string::npos) << listed;
  EXPECT_EQ(listed.find(" X "), std::string::npos) << listed;
}

TEST(Restore, ListsAtMostThirtyOneGames) {
  TestGame t;
  StartPlaying(t, kGame);
  // Creates 35 files, G10 to G44. The list is in name order and stops after 31, so G40 is the last
  // shown and G41 the first left out.
  for (int i = 10; i < 45; ++i) t.dir.Write("G" + std::to_string(i) + ".$AV", "x\r\n");
  EXPECT_TRUE(ListSavedGames(t.g));
  std::string listed = t.Screen();
  EXPECT_NE(listed.find(" G40\n"), std::string::npos) << listed;
  EXPECT_EQ(listed.find("G41"), std::string::npos);
}

TEST(Restore, WithoutSavedGamesAsksForTheRightDisk) {
  // After the N, the first Return asks for another look at the disk. That finds nothing either and
  // RESTORE gives up; the second Return confirms that the game disk is back.
  TestGame t("n\n\n\n");
  StartPlaying(t, kGame);
  EXPECT_EQ(Say(t, "restore"),
            "\nDo you want to change either the Drive or the Directory? (Y or N): N\n"
            "No saved files on this disk.  Please insert another disk and try again.\n\n"
            "                    -- Hit <RETURN> to continue --\n\n"
            "No saved files on this disk.  Please insert another disk and try again.\n\n"
            "Please re-insert the Adventure Game Disk now.\n\nHit RETURN when ready to proceed \n");
}

TEST(SaveDirectory, AnotherDirectoryForTheSaveAndBackAfterwards) {
  // Two saves are answered here: the first names a directory that exists, the second one that
  // doesn't.
  TestGame t("y\nsaves\nkeep\ny\nnowhere\nkeep\n");
  StartPlaying(t, kGame);
  std::filesystem::create_directory(t.dir.path() / "saves");
  Say(t, "save");
  EXPECT_TRUE(std::filesystem::exists(t.dir.path() / "saves" / "KEEP.$AV"));
  // The other directory is used for the save alone. If it stayed current, the game would look for
  // its own files in the wrong place.
  EXPECT_EQ(t.files.CurrentDirectory(), t.dir.str());
  std::string said = Say(t, "save");
  EXPECT_NE(said.find("Cannot find Drive and/or Directory: NOWHERE\n"), std::string::npos) << said;
  // An unknown directory doesn't end the save: the name is still asked for and the file goes into
  // the game's own directory. The earlier KEEP lies in "saves", so no overwrite question comes up.
  EXPECT_TRUE(std::filesystem::exists(t.dir.path() / "KEEP.$AV"));
}

}  // namespace
}  // namespace quorl
