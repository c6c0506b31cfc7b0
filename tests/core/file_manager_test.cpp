/*
 * Checks that the list of saved games, the save files and the preferences stay in step. Most cases
 * put files straight into the game's folder, start the game on them, drive its panel through a
 * play script and then read the disk or the preferences back. Others call the listing code
 * directly in a running city. Faults injected into file writes show in which order a deletion must
 * touch the disk.
 */
#include "core/file_manager.h"

#include <ctime>

#include "platform/scene/world.h"
#include "platform/storage/files.h"
#include "support/city_test.h"

namespace morvane {
namespace {

using testing::ElementsAre;

class SlotTest : public CityTest {
 protected:
  /// Launches with this index on the disk, beside the preferences of a player who has saved, and
  /// opens the slot panel.
  void OpenWith(const std::string& index) {
    // The index and the preference must be in place before Play, since that is what launches the
    // game on them.
    ReplaceFile(indexFile, index);
    session.StagePreference("isGameSave", 1);
    Play("until shown Play\n tap \"Saved games\"");
  }
  // Needs at least one name, because the comma after the last entry is removed without a check.
  // Names go in unescaped, so they must hold no quotes. Beta and Alpha give
  // {"fileData":[{"fileName":"Beta"},{"fileName":"Alpha"}]}.
  static std::string IndexOf(const std::vector<std::string>& names) {
    std::string entries;
    for (const std::string& name : names) entries += fmt::format(R"({{"fileName":"{}"}},)", name);
    entries.pop_back();
    return R"({"fileData":[)" + entries + "]}";
  }
  // Quits first, so that the game cannot write a file back into the folder while it is emptied.
  void QuitAndEmptyFolder() {
    session.Quit();
    // The entries are copied out before anything is removed, because it is unspecified whether a
    // directory iterator notices changes made during its walk.
    const std::vector<std::filesystem::directory_entry> entries(
        std::filesystem::directory_iterator(folder.Path()), {});
    for (const auto& entry : entries) std::filesystem::remove_all(entry);
  }
  // Gives the names in the order of the file. The index is used without a check, so it must be
  // readable at this point.
  static std::vector<std::string> Listed() {
    std::vector<std::string> names;
    const auto index = LoadFilesData();
    for (const FileData& slot : index->fileData) names.push_back(slot.fileName);
    return names;
  }
  void Create(std::string_view name) {
    Play(fmt::format("tap \"New game\"\n type \"{}\"\n tap Create\n wait 1", name));
  }
  /// What follows every save in the city.
  static bool ListSave(const std::string& slot, int icon = 0, int money = 0) {
    // The slot to list is passed through this preference, not as an argument, and it stays set
    // after the call.
    Preferences::Get().Set("FileName", slot);
    std::string status;
    return World::Get().Find<FileManager>(Inactive::Include)->UpdateFileData(status, icon, money);
  }
  static std::vector<std::string> SixteenNames() {
    std::vector<std::string> names;
    // Each name takes the count before it is added, so they run from "slot 0" to "slot 15".
    while (names.size() < FileManager::maxLimit)
      names.push_back(fmt::format("slot {}", names.size()));
    return names;
  }

  const std::filesystem::path indexFile = folder.Path() / "FilesData.Tavrisk";
};

TEST(SlotName, OnlyANameThatIsSafeAsAFileAndAKeyAndDrawnWholeIsFree) {
  const std::vector<FileData> listed{{.fileName = "Alpha"}};
  // Surrounding spaces are not counted, and a word that begins like one of the game's own keys is
  // still free: "IsBag" passes while "IsBag3" below does not.
  for (const char* name : {" ab ", "Zoë", "firstSave", "IsBag", "Level 2", "a.b"}) {
    EXPECT_TRUE(IsFreeSlotName(name, listed)) << name;
  }
  // Length is counted in characters after trimming: " a " leaves one, and "ë" is one although it
  // takes two bytes in UTF-8. The letter itself is no obstacle, as "Zoë" shows. "ALPHA" and "
  // Alpha " both collide with the listed "Alpha", so case and outer spaces make no new name.
  for (const char* name : {"",
                           " a ",
                           "ë",
                           "ALPHA",
                           " Alpha ",
                           "../up",
                           "a\\b",
                           "a\tb",
                           "filesdata",
                           "Morvane",
                           "isGameSave",
                           "IsBag3",
                           "House_12_Sold",
                           "version_1",
                           "..",
                           "...",
                           ".hidden",
                           "Москва",
                           "Αθήνα",
                           "東京",
                           "Łódź İstanbul",
                           "القاهرة",
                           "\xF0\x9F\x98\x80\xF0\x9F\x98\x80",
                           "a\u200Bb",
                           "\u00A0\u00A0",
                           "ab\u00A0",
                           "\xC3\x28\xC3\x28"}) {
    EXPECT_FALSE(IsFreeSlotName(name, listed)) << name;
  }
  // With the 8 characters of ".Tavrisk" this makes 258, more than the 255 bytes that common file
  // systems allow for a name.
  EXPECT_FALSE(IsFreeSlotName(std::string(250, 'x'), listed));
  EXPECT_EQ(TrimmedName("  Two words  "), "Two words");
}

TEST_F(SlotTest, ASaveRefreshesItsOwnEntryOrListsItIfThereIsRoom) {
  EnterCity();
  ReplaceFile(indexFile, IndexOf({"Beta", "Alpha"}));
  // Position 0 is Beta, while the save below is for Alpha. The entry must be found by its name, or
  // Beta would be overwritten.
  Preferences::Get().Set("File_Index", 0);
  ASSERT_TRUE(ListSave("Alpha", 3, 1200));
  // Dots stand in for the braces and brackets, which mean something else in a regular expression,
  // and for the seconds, which may vary.
  EXPECT_THAT(
      *ReadFile(indexFile),
      testing::MatchesRegex(R"(."fileData":.."fileName":"Alpha","date":"15 / 01 / 2026",)"
                            R"("time":"10: 00:.. AM","filePic":3,"CurrentCredits":1200.,.*)"));
  ASSERT_TRUE(ListSave("firstSave"));
  EXPECT_THAT(Listed(), ElementsAre("firstSave", "Alpha", "Beta"));

  // With 16 entries there is no room for a new name, but a listed slot can still be refreshed and
  // moves to the front.
  ReplaceFile(indexFile, IndexOf(SixteenNames()));
  EXPECT_FALSE(ListSave("firstSave"));
  Play("expect text \"already reached the limit\"");
  EXPECT_TRUE(ListSave("slot 15"));
  EXPECT_EQ(Listed().front(), "slot 15");
}

TEST_F(SlotTest, ASeventeenthSlotIsRefused) {
  OpenWith(IndexOf(SixteenNames()));
  Create("one more");
  // The last tap shows that the list can be used again once the message is closed.
  Play(R"(expect text "You can save maximum 16 games."
          tap OK
          tap "slot 15")");
  EXPECT_EQ(Listed(), SixteenNames());
  // The refused name must not have become the current slot either.
  EXPECT_EQ(CurrentSlot(), "firstSave");
}

TEST_F(SlotTest, AFailedWriteLosesNoSlotAndNoSave) {
  OpenWith(IndexOf({"Beta", "Alpha"}));
  ReplaceFile(SlotFile("Alpha"), "{}");
  // Only the rename of the index fails, the step that would put the new list in place of the old.
  // The old list therefore stays whole on the disk.
  const WriteFault fault([&](const std::filesystem::path& file, WriteStep step) {
    return file == indexFile && step == WriteStep::Rename;
  });
  Play(R"(tap Alpha
          tap Delete
          tap "Yes, delete"
          expect text "cannot be read or written")");
  EXPECT_THAT(Listed(), ElementsAre("Beta", "Alpha"));
  // The save may go only after the shorter index is in place. Removed earlier, it would leave
  // Alpha listed without its game.
  EXPECT_TRUE(std::filesystem::exists(SlotFile("Alpha")));
}

TEST_F(SlotTest, DeletingTakesAllOfTheSlotButNotTheLastOne) {
  OpenWith(IndexOf({"Morvane", "Alpha"}));
  ReplaceFile(SlotFile("Alpha"), R"({"cash": 800})");
  ReplaceFile(PreviousOf(SlotFile("Alpha")), R"({"cash": 700})");
  ReplaceFile(SlotFile("Morvane"), R"({"cash": 300})");
  // Alpha is the current slot and owns two preferences that begin with its name. Deleting it must
  // clear both and make Morvane current.
  Play(R"(stage pref Alpha 1
          stage pref AlphalastDeathByBank 1
          stage pref FileName Alpha
          wait 0.1)");
  {
    // Killed right after: nothing is written once the file is gone.
    const WriteFault killed(
        [](const auto&, WriteStep) { return !std::filesystem::exists(SlotFile("Alpha")); });
    // The preferences are checked while writes fail, so they must have been changed before the
    // file went.
    Play(R"(tap Alpha
            tap Delete
            tap "Yes, delete"
            wait 1
            expect not pref Alpha = 1
            expect not pref AlphalastDeathByBank = 1
            expect pref FileName = Morvane
            tap Morvane)");
    EXPECT_THAT(Listed(), ElementsAre("Morvane"));
    EXPECT_FALSE(std::filesystem::exists(SlotFile("Alpha")));
    EXPECT_FALSE(std::filesystem::exists(PreviousOf(SlotFile("Alpha"))));
    // Morvane is selected but is the only slot left, so there is no Delete to tap and the script
    // throws.
    EXPECT_ANY_THROW(Play("tap Delete"));
    // Quits while the fault is still in force, so that nothing written on the way out can repair
    // the state.
    session.Quit();
  }

  // Play goes on with the slot that is left, and shows its money.
  Play("restart\nuntil shown Play\nexpect text 300\ntap Play\nuntil shown pauseBtn");
  Play("expect money = 300");
}

TEST_F(SlotTest, AnEntryThatIsNoFileNameIsIgnoredAndStrayNumbersAreHarmless) {
  // The first name would lead out of the folder. 1e38 fits no int, and converting it unchecked is
  // undefined in C++, so it has to be limited first.
  OpenWith(R"({"fileData":[{"fileName":"../preferences"},{"fileName":"Odd","filePic":99},
                           {"fileName":"Huge","filePic":1e38,"CurrentCredits":1e38},
                           {"fileName":"Owing","filePic":-1e38,"CurrentCredits":-1e38}]})");
  Play("expect shown Odd\n expect shown Huge\n expect shown Owing\n expect not text preferences");
  const auto index = LoadFilesData();
  std::vector<int> credits;
  for (const FileData& slot : index->fileData) credits.push_back(slot.CurrentCredits);
  // Odd has no credits and reads as 0, and the other two stop at a thousand million either way.
  // Three values also prove that the first entry was dropped.
  EXPECT_THAT(credits, ElementsAre(0, 1'000'000'000, -1'000'000'000));
}

TEST_F(SlotTest, ADamagedIndexIsMadeAgainFromTheSavedGames) {
  // Among these are text cut short, a field of the wrong type in an otherwise sound entry, and a
  // list that is an object instead of an array.
  const char* kDamages[] = {"", "{broken", R"({"fileData":[{"fileName":"Beta","filePic":"x"}]})",
                            R"({"fileData":{}})", "a folder"};
  for (const std::string damage : kDamages) {
    SCOPED_TRACE(damage);
    QuitAndEmptyFolder();
    session.StagePreference("isGameSave", 1);
    ReplaceFile(folder.Path() / "Alpha.Tavrisk", R"({"cash": 900})");
    ReplaceFile(folder.Path() / "Beta.Tavrisk", R"({"cash": 50})");
    // Cut off in the middle. It must still be listed, with a row that says it cannot be read, so
    // that the slot does not vanish unnoticed.
    ReplaceFile(folder.Path() / "Gamma.Tavrisk", R"({"cash": )");
    if (damage == "a folder") {
      // A folder can neither be read as a file nor be replaced by renaming a file over it.
      std::filesystem::create_directory(indexFile);
    } else {
      ReplaceFile(indexFile, damage);
    }
    Play("until shown Play\n tap \"Saved games\"\n expect text \"has been made again\"\n tap OK");
    EXPECT_THAT(Listed(), testing::UnorderedElementsAre("Alpha", "Beta", "Gamma"));
    Play(
        "expect text \"Credits: 900\"\n expect text \"Credits: 50\"\n expect text \"Cannot be "
        "read\"");
  }
  // A save lists its slot first, and says that it saved.
  Play(R"(tap Alpha
          tap Load
          until shown pauseBtn
          tap saveBtn
          until text "Game saved")");
  EXPECT_EQ(Listed().front(), "Alpha");
}

TEST_F(SlotTest, ASaveFileThatTheIndexLacksIsListedAndContinued) {
  // The index write of a first save failed, a kill came between the save and the index, or the
  // file alone was brought to a new machine.
  for (const char* index : {"", R"({"fileData":[{"fileName":"Beta"}]})"}) {
    SCOPED_TRACE(index);
    QuitAndEmptyFolder();
    ReplaceFile(folder.Path() / "Alpha.Tavrisk", R"({"cash": 900})");
    if (*index) ReplaceFile(indexFile, index);
    // The preferences are gone as well, which is why the first message is about progress. A merely
    // incomplete index is filled up without the message for a damaged one.
    Play(R"(until shown Play
            expect text "Your progress could not be read"
            tap OK
            tap "Saved games"
            expect not text "No saved games yet"
            expect not text "has been made again"
            expect text "Credits: 900")");
    // Stamped with the day that the file was written.
    const std::time_t now = std::time(nullptr);
    // A date such as "15 / 01 / 2026" has 14 characters, and the terminating null makes 15.
    char today[16];
    std::strftime(today, sizeof today, "%d / %m / %Y", std::localtime(&now));
    EXPECT_EQ(LoadFilesData()->fileData.front().date, today);
    // A new slot is listed beside it, not in its place.
    Create("Gamma");
    EXPECT_THAT(Listed(), testing::Contains("Alpha"));
    Play("tap Alpha\ntap Load\nuntil shown pauseBtn\nexpect money = 900");
  }
}

TEST_F(SlotTest, EachRowShowsWhatLoadingItGives) {
  ReplaceFile(folder.Path() / "Rich.Tavrisk", R"({"cash": 900})");
  ReplaceFile(folder.Path() / "Broken.Tavrisk", "{");
  // The index claims 2,500 for three slots, and no row may show it. Rich has 900 in its file, Gone
  // has no file, and Broken has one that cannot be parsed. New has neither money nor a file, so it
  // counts as a fresh game with "00", not as a missing save.
  OpenWith(R"({"fileData":[{"fileName":"Rich","CurrentCredits":2500},
                           {"fileName":"Gone","CurrentCredits":2500}, {"fileName":"New"},
                           {"fileName":"Broken","CurrentCredits":2500}]})");
  Play(R"(expect text "Credits: 900"
          expect text "Save file missing"
          expect text "Credits: 00"
          expect text "Cannot be read"
          expect not text "2,500")");
}

TEST_F(SlotTest, ASlotWithMoneyIsContinued) {
  OpenWith(R"({"fileData":[{"fileName":"New"},{"fileName":"Rich","CurrentCredits":1}]})");
  Play("tap Rich\n tap Rich");
  EXPECT_ANY_THROW(Play("tap Load")) << "the second tap clears the selection";
  // Rich is second in the list, so its position is 1. Its one credit is enough to mark the slot as
  // played and the tutorial as seen.
  Play(R"(tap Rich
          tap Load
          expect pref FileName = Rich
          expect pref File_Index = 1
          expect pref Rich = 1
          expect pref isTotorialViewed = 1)");
}

}  // namespace
}  // namespace morvane
