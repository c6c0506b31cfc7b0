/*
 * Plays the game through saving, quitting and restarting, and checks what comes back from the slot
 * file, the preferences and the copies kept beside them. Most tests play to a known sum of money,
 * save, then either change the files between two sessions or let a scoped fault fail the reads or
 * writes, and read the money again after a restart. The sums differ from step to step, so that the
 * number found tells which file was loaded. One test reads the game's own source text instead, to
 * hold the preference keys used there against the names that a slot may take.
 */
#include <sys/stat.h>

#include <cerrno>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>

#include "core/home_screen.h"
#include "core/slot_index.h"
#include "loot/steal_manager.h"
#include "opponents/enemy_ai.h"
#include "platform/engine.h"
#include "platform/storage/files.h"
#include "platform/storage/preferences.h"
#include "story/quests_manager.h"
#include "support/city_test.h"

namespace morvane {
namespace {

using Saves = CityTest;

// Compared as one string, so a member that is added, renamed or moved in the saved text fails the
// test. Each literal ends in a blank because the test puts one after every name, the last
// included.
constexpr const char* kMembersInOrder =
    "itemsInBag0 itemsInBag1 itemsInBag2 itemsCarBox itemsCarTrunk allStoleCash allSoldItems "
    "playerPosition playerCarPosition playerCarPRotation offroadTruckPosition offroadTruckRotation "
    "sportsCarPosition sportsCarRotation cash isHouseBaught currentBag bg1Number bg2Number "
    "bg3Number bg4Number bg5Number bg6Number bg7Number isBg0NumberOn isBg1NumberOn isBg2NumberOn "
    "isBg3NumberOn isBg4NumberOn isBg5NumberOn isBg7NumberOn isBox0NumberOn isBox1NumberOn "
    "isBox2NumberOn isBox3NumberOn isBox4NumberOn isBox5NumberOn isBox7NumberOn isPlayerHaveBag "
    "isPlayerHoldCarBox itemsCarTrunk1 baughtedWeapons currentCar allSoldItemCatch "
    "asidBottlesCount deviceFrequency isBoxDecided isInstructionShown isSportsCarHack "
    "isTotorialViewed isSportsCarSave UiTotorial car_1_Blast car_2_Blast car_3_Blast quests "
    "houseRestoreData bughtedProducts isGreenCarUsed GreenCarUsedTime isSportsCarUsed "
    "SportsCarUsedTime HouseBaughtedTime familyStatus carsSelectedLookIndex thiefKidnapingState ";

TEST(SaveRecord, RoundTripsWithItsMembersInOrder) {
  // The values are of kinds that a trip through text can spoil: a letter outside ASCII, a float
  // such as 0.1f that comes back equal only if enough digits are written, nested lists and an
  // enum.
  SaveableItems1 record{.itemsInBag1 = {"Laptop_3", "Café_12"},
                        .sportsCarPosition = {0.1f, -2, 300.25f},
                        .sportsCarRotation = FromYaw(33),
                        .cash = 12450,
                        .baughtedWeapons = {true, false, true},
                        .carsSelectedLookIndex = {2, 0, 1},
                        .houseRestoreData = {{.Sold = 14, .restoreTime = {31, 23, 59}}},
                        .quests = {{.id = 7,
                                    .questType = QuestType::PurchaseTool,
                                    .questStatus = {.isClaimed = true}}},
                        .familyStatus = {.isKidDie = true},
                        .thiefKidnapingState = ThiefKidnapingState::thiefVisitedPawnShop};
  // The record holds the seats as one array, while the text has separate members for each. The
  // last seat comes out under bg7, which the check of isBg7NumberOn below relies on.
  record.seats.back() = {.bagNumber = 2, .hasBag = true};
  const std::string text = record.ToJson();
  EXPECT_EQ(SaveableItems1::FromJson(text), record);

  // ordered_json keeps the members as they stand in the text. The plain json type sorts them by
  // name, and the check of the order would then say nothing about the file.
  const auto json = nlohmann::ordered_json::parse(text);
  std::string names;
  for (const auto& member : json.items()) names += member.key() + " ";
  EXPECT_EQ(json.size(), 66u);
  EXPECT_EQ(names, kMembersInOrder);
  EXPECT_EQ(json["isBg7NumberOn"], true);
  // An enum is written as its number, so a value put in before thiefVisitedPawnShop would change
  // what this 2 means in files already saved.
  EXPECT_EQ(json["thiefKidnapingState"], 2);
}

// The slot file has only the cash, written with a fraction, and a member that the record does not
// know. The rest must come from the preferences, where the house number is part of the key:
// House_2_Sold ends up in houseRestoreData[2].Sold, and House_2_TimerHour in restoreTime.hour of
// the same entry.
TEST_F(Saves, AGameOfTheEarlierFormatLoadsFromItsFileAndThePreferences) {
  ReplaceFile(folder.Path() / "firstSave.Tavrisk", R"({"cash": 4321.0, "retired": [1]})");
  Play(R"(stage pref isGameSave 1
          stage pref firstSave 1
          stage pref deviceFrequencyCaptured3 1
          stage pref isSportsCarHack 1
          stage pref House_2_Sold 4
          stage pref House_2_TimerHour 17
          include parts/continue.play
          expect money = 4321)");
  EXPECT_TRUE(Refs().deviceFrequency[3] && Refs().isCarHacked);
  EXPECT_EQ(Refs().houseRestoreData[2].Sold, 4);
  EXPECT_EQ(Refs().houseRestoreData[2].restoreTime.hour, 17);
  EXPECT_EQ(Refs().HouseBaughtedTime.date, 15);

  // Once saved again, what was taken over from the preferences has to survive a restart as well.
  Play("tap saveBtn\nuntil text \"Game saved\"");
  RestartCity();
  EXPECT_TRUE(Refs().deviceFrequency[3]);
}

/// What can become of a save file on a player's disk.
struct Damage {
  const char* name;
  // Runs between two sessions, on a file that is there and whole; it may leave a changed file, a
  // folder or nothing at all under that path.
  std::function<void(const std::filesystem::path& file)> apply;
  /// The game tells the player that it goes on from the save before, and where this one is kept.
  bool isTold = true;
};

// The first two entries are also used by their index, in the test where both saves are spoilt.
// They must stay damages that leave a file with text behind, as that test reads it back.
const Damage kDamages[] = {
    {"cut short", [](const auto& file) { ReplaceFile(file, ReadFile(file)->substr(0, 200)); }},
    {"garbled",
     [](const auto& file) {
       std::string text = *ReadFile(file);
       // A lone byte 0x9c is not valid UTF-8. It lands at 7, 104, 201 and so on, which spoils the
       // text all along but keeps its length.
       for (std::size_t at = 7; at < text.size(); at += 97) text[at] = '\x9c';
       ReplaceFile(file, text);
     }},
    {"of the wrong types", [](const auto& file) { ReplaceFile(file, R"({"cash": "lots"})"); }},
    {"not an object", [](const auto& file) { ReplaceFile(file, "[1, 2]"); }},
    {"empty", [](const auto& file) { ReplaceFile(file, ""); }},
    {"missing", [](const auto& file) { std::filesystem::remove(file); }, false},
    {"a folder",
     [](const auto& file) {
       // create_directory does not replace a file of the same name, so the file has to go first.
       std::filesystem::remove(file);
       std::filesystem::create_directory(file);
     }},
    {"far too large", [](const auto& file) { std::filesystem::resize_file(file, 2ull << 30); }},
};

class DamagedSaves : public Saves {
 protected:
  /// Two saves: the slot's file holds 200 credits, and the one before it 100.
  void SaveTwice() {
    EnterCity();
    // The order matters: the second save pushes the first into the place of the save before, which
    // is how 100 ends up behind 200.
    for (const int money : {100, 200}) {
      Level().totalMoney = money;
      // ASSERT_TRUE returns from the function it stands in, so this helper has to stay void.
      ASSERT_TRUE(Loot().SaveData(/*isAutosave=*/true));
    }
    session.Quit();
  }
  // Set while the fixture is built, so folder must have its path by then. The save before is
  // reached through PreviousOf(file).
  const std::filesystem::path file = folder.Path() / "firstSave.Tavrisk";
};

// Every round is a whole life of a folder: save twice, damage the slot's file, go on from the 100,
// save 300, restart, and empty the folder for the next damage.
TEST_F(DamagedSaves, TheSaveBeforeStandsInForOneThatCannotBeRead) {
  for (const Damage& damage : kDamages) {
    SCOPED_TRACE(damage.name);
    SaveTwice();
    damage.apply(file);
    std::error_code noFile;
    // Taken before the game can move the file. A missing file sets noFile instead of throwing, and
    // the comparison of sizes further down is then skipped.
    const std::uintmax_t size = std::filesystem::file_size(file, noFile);
    Play("include parts/continue.play\nexpect money = 100");
    Play(damage.isTold ? "expect text \"is kept as firstSave.Tavrisk.damaged, beside\""
                       : "expect not shown saveFallbackPanel");
    // Saving again mends the slot and keeps the damaged file for rescue.
    Level().totalMoney = 300;
    ASSERT_TRUE(Loot().SaveData(/*isAutosave=*/true));
    RestartCity();
    // 300 is neither of the earlier sums, so it can only come from the save made after the damage.
    EXPECT_EQ(Level().totalMoney, 300);
    session.Quit();
    const auto kept = file.string() + ".damaged";
    // A missing file leaves nothing to keep, and it is the one case in which the player is told
    // nothing; one flag therefore answers both questions.
    EXPECT_EQ(std::filesystem::exists(kept), damage.isTold);
    // The same size shows that the kept file was not cut or written anew: 200 bytes for the one
    // cut short, 2147483648 for the one far too large.
    if (!noFile) EXPECT_EQ(std::filesystem::file_size(kept), size);
    // The listing is complete before the first removal, so that the removals cannot disturb the
    // walk through the folder. remove_all is needed because the kept file of one round is itself a
    // folder.
    const std::vector<std::filesystem::directory_entry> entries(
        std::filesystem::directory_iterator(folder.Path()), {});
    for (const auto& entry : entries) std::filesystem::remove_all(entry);
  }
}

TEST_F(DamagedSaves, OneFailedReadIsNoLoss) {
  SaveTwice();
  // The fault matches the slot's file alone, so the save before stays readable. It lasts as long
  // as the returned object lives, which is why each use sits in a block of its own.
  const auto failingDisk = [&] {
    return ReadFault([&](const auto& read) { return read == file; });
  };
  {
    const ReadFault fault = failingDisk();
    Play(R"(include parts/continue.play
            expect money = 100
            expect text "Your last save could not be read. You go on from the one before"
            tap OK)");
  }
  // The next launch reads it again, if nothing was saved over it.
  RestartCity();
  // With the fault gone the slot gives its 200 again, so the failed read neither moved the file
  // nor wrote over it.
  EXPECT_EQ(Level().totalMoney, 200);
  session.Quit();

  // And a save after a read that failed keeps it, whole, before it takes its place.
  {
    const ReadFault fault = failingDisk();
    Play("include parts/continue.play");
    Level().totalMoney = 150;
    // Saved while reads of the slot's file still fail: the old file has to be set aside although
    // its content could not be loaded in this session.
    ASSERT_TRUE(Loot().SaveData(/*isAutosave=*/true));
  }
  RestartCity();
  EXPECT_EQ(Level().totalMoney, 150);
  // The kept file parses and holds the 200 of the second save, so it is whole in spite of its
  // name.
  EXPECT_EQ(SaveableItems1::FromJson(*ReadFile(file.string() + ".damaged")).cash, 200);
}

TEST_F(DamagedSaves, AFileFarTooLargeForASaveIsMovedAsideUnread) {
  // Gives the inode number, which a rename on the same file system keeps and a copy does not. For
  // a path that is not there stat leaves the struct zeroed, and the result is 0.
  const auto identity = [](const std::filesystem::path& path) {
    struct stat status{};
    stat(path.c_str(), &status);
    return status.st_ino;
  };
  SaveTwice();
  // Growing a file this way writes no data, so on file systems with sparse files the two gigabytes
  // take next to no room.
  std::filesystem::resize_file(file, 2ull << 30);
  const ino_t before = identity(file);
  int reads = 0;
  {
    const ReadFault counting([&](const auto& read) {
      // Only counts: the false returned below lets the read go ahead. Attempts on the path after
      // the file has been moved away are left out by the check that it exists.
      reads += read == file && std::filesystem::exists(read);
      return false;
    });
    Play("include parts/continue.play\nexpect money = 100");
  }
  EXPECT_EQ(reads, 0);
  // The same inode under the new name means that the file was renamed. A copy would have had to
  // read all of it.
  EXPECT_EQ(identity(file.string() + ".damaged"), before);
}

TEST_F(DamagedSaves, AGameThatCannotBeReadAtAllIsKeptUntilHeChooses) {
  SaveTwice();
  kDamages[0].apply(file);
  // With the save before spoilt too, there is nothing left to fall back on, and the game has to
  // ask the player.
  kDamages[1].apply(PreviousOf(file));
  // Taken after the damage, as these are the bytes that must stay untouched until he decides. The
  // later comparisons are between optionals, so a file that has vanished counts as different too.
  const std::optional<std::string> damaged = ReadFile(file);
  Play(R"(until shown Play
          tap Play
          expect text "The saved game 'firstSave' cannot be read."
          tap "Not now"
          tap Play
          until shown unreadableSlotPanel)");
  EXPECT_EQ(ReadFile(file), damaged);

  // In the city, before the home screen could ask, nothing is saved over it either.
  Play("key Esc");
  // Calling the handler directly gets into the city without an answer to the panel that was shown
  // above.
  HomeScreen::Instance()->onPlayBtnClick(PlayMode::Continue);
  Play("until shown pauseBtn\ntap saveBtn\nuntil text \"could not be read\"");
  EXPECT_EQ(ReadFile(file), damaged);
  // Here the slot's file stays in its place and has a copy beside it, and the save before is kept
  // under a name of its own as well.
  EXPECT_EQ(ReadFile(file.string() + ".damaged"), damaged);
  EXPECT_TRUE(std::filesystem::exists(PreviousOf(file).string() + ".damaged"));

  // Only the choice to start anew lets a save take the slot. The kept copy must outlast that save
  // too, as the check after it shows.
  Play(R"(key Esc
          tap pauseBtn
          tap homeBtn
          until shown Play
          tap Play
          tap "Start it anew"
          until shown pauseBtn
          stage money 40
          tap saveBtn
          until text "Game saved")");
  EXPECT_EQ(ReadFile(file.string() + ".damaged"), damaged);
  RestartCity();
  EXPECT_EQ(Level().totalMoney, 40);
}

TEST_F(Saves, OddNumbersInASaveIndexNothing) {
  EnterCity();
  session.Quit();
  // This is well-formed JSON with values of the usual types, so the file counts as readable and no
  // older save steps in. What is wrong is the range: a list that is too short, an item number of
  // 99999, a car of -7, a state of 12.
  ReplaceFile(folder.Path() / "firstSave.Tavrisk",
              R"({"cash": 1e30, "currentCar": -7, "currentBag": 99, "bg1Number": -3,
      "deviceFrequency": [true], "houseRestoreData": [{"Sold": -5}], "itemsInBag0": ["x_99999", "x"],
      "bughtedProducts": ["9_99|1", "junk"], "carsSelectedLookIndex": [77], "thiefKidnapingState": 12})");
  RestartCity();
  // No integer type holds 1e30, so the load has to bring it down before it becomes money; it ends
  // at the ceiling of one billion.
  EXPECT_EQ(Level().totalMoney, 1'000'000'000);
  EXPECT_EQ(Level().Currentcarnumber, kSportsCar);
  // A save goes through the loaded state once more, so it would meet any odd value that the load
  // had let in.
  EXPECT_TRUE(Loot().SaveData(/*isAutosave=*/true));
}

TEST_F(Saves, AFailedSaveSaysWhyAndLeavesTheOldOneAndTheWarning) {
  EnterCity();
  // The last wait lets the notice of this good save disappear. It would otherwise still be in view
  // when the first failing save expects not to see it.
  Play("stage money 100\ntap saveBtn\nuntil text \"Game saved\"\nuntil not text \"Game saved\"");
  const struct {
    const char* file;
    // The errno value that the failed write reports.
    int error;
    // A part of the message that the player must see. EIO has no wording of its own, so the
    // system's text for it appears in brackets.
    const char* says;
  } kCauses[] = {
      {"firstSave.Tavrisk", ENOSPC, "the disk is full"},
      {"firstSave.Tavrisk", EPERM, "may not write to its files or their folder"},
      {"preferences.json", EACCES, "may not write to its files or their folder"},
      {"firstSave.Tavrisk", EROFS, "the disk is read-only"},
      {"firstSave.Tavrisk", EIO, "(Input/output error)"},
  };
  for (const auto& [failing, error, says] : kCauses) {
    SCOPED_TRACE(says);
    // Makes each round's state differ from the saved one. After five rounds the running game has
    // 150 while the disk still has 100, which is what the restart at the end must find.
    Level().AddCash(10);
    // The step is ignored, so whichever write to that file comes first fails.
    const WriteFault fault(
        [&](const std::filesystem::path& file, WriteStep) { return file.filename() == failing; },
        error);
    Play(fmt::format(R"(tap saveBtn
                        until text "Not saved"
                        expect text "{}"
                        expect not text "Game saved"
                        tap OK)",
                     says));
  }
  // A save that failed must not count as one: on the way to the home screen the game still warns.
  Play("key Esc\ntap homeBtn\nexpect shown WarningPanel");
  RestartCity();
  EXPECT_EQ(Level().totalMoney, 100);
}

TEST_F(Saves, HomeScreenMoneyIsCountedOnceWhereverASaveStops) {
  using enum WriteStep;
  // A save writes the preferences and their spare, keeps the save before, writes the slot file and
  // the index, and the preferences once more at the end of the frame.
  const struct {
    const char* file;
    WriteStep step;
    // Which occurrence of the step on that file is meant, counted from 1 after the fault is set.
    int time;
  } kStops[] = {
      {"preferences.json", Create, 1},       {"preferences.json", Rename, 1},
      {"preferences.json.spare", Rename, 1}, {"firstSave.Tavrisk", KeepPrevious, 1},
      {"firstSave.Tavrisk", Write, 1},       {"firstSave.Tavrisk", Rename, 1},
      {"FilesData.Tavrisk", Rename, 1},      {"preferences.json", Create, 2},
      {"preferences.json", Rename, 2},       {"nothing", Create, 1},
  };
  EnterCity();
  // Each round goes on from the money of the one before, so a sum lost or counted twice shows in
  // the round that caused it. The row named nothing matches no file and lets its save run to the
  // end, for comparison.
  for (const auto& [stopFile, stopStep, stopTime] : kStops) {
    SCOPED_TRACE(fmt::format("{} {} {}", stopFile, static_cast<int>(stopStep), stopTime));
    ASSERT_TRUE(Loot().SaveData(/*isAutosave=*/true));
    const int saved = Level().totalMoney;
    session.Quit();
    // Stands for money earned on the home screen. The slot file still has the old sum, and the
    // restart must give exactly 500 more: the old sum alone would mean a loss, and 1000 more that
    // it was counted twice.
    session.StagePreference("LocalMoney", 500);
    Play("include parts/continue.play");
    ASSERT_EQ(Level().totalMoney, saved + 500);
    {
      // What a kill at that moment leaves on the disk: nothing written from there on.
      int seen = 0;
      bool isStopped = false;
      const WriteFault stop([&](const std::filesystem::path& file, WriteStep step) {
        // Sticky on purpose: once the chosen moment is reached, every later write is refused as
        // well. For the second Create of preferences.json, the first match makes seen 1 and
        // passes, the second makes it 2 and stops that write and all after it.
        if (file.filename() == stopFile && step == stopStep) isStopped |= ++seen == stopTime;
        return isStopped;
      });
      // The result is not checked, as the save is cut off in most rounds.
      Loot().SaveData(/*isAutosave=*/true);
      // Must happen while the fault is alive, so that nothing written on the way out reaches the
      // disk either.
      session.Quit();
    }
    RestartCity();
    EXPECT_EQ(Level().totalMoney, saved + 500);
  }
}

TEST_F(Saves, AGameOutlivesItsPreferences) {
  const struct {
    const char* lost;
    // Whether preferences.json.spare survives, from which the level can then be restored.
    bool isSpareLeft;
  } kCases[] = {{"preferences.json", true}, {"both copies", false}};
  for (const auto& [lost, isSpareLeft] : kCases) {
    SCOPED_TRACE(lost);
    EnterCity();
    Preferences::Get().Set("currentLevel", 9);
    Quest& claimed = QuestsManager::Instance()->questInfo.at(2);
    claimed.questStatus = {.isCompleted = true, .isClaimed = true};
    // The id is copied because the lambda is used after this session has ended, when the reference
    // to the quest may no longer be used.
    const auto isClaimed = [id = claimed.id](const std::vector<Quest>& quests) {
      const auto quest = std::ranges::find(quests, id, &Quest::id);
      return quest != quests.end() && quest->questStatus.isClaimed;
    };
    Play("stage money 2500\ntap saveBtn\nuntil text \"Game saved\"");
    session.Quit();
    std::filesystem::remove(folder.Path() / "preferences.json");
    if (!isSpareLeft) std::filesystem::remove(folder.Path() / "preferences.json.spare");

    Play("until shown Play");
    // Only the level lives in the preferences alone; he hears of it when it is lost.
    if (!isSpareLeft) Play("expect text \"Your progress could not be read\"\ntap OK");
    Play(R"(expect text 2,500
            expect shown challengeButton
            tap Play
            until shown pauseBtn
            expect money = 2500)");
    // 9 comes back from the spare. With both copies gone the level starts again at 1, while the
    // money and the claimed quest still come from the slot file.
    EXPECT_EQ(Level().Currentlevel(), isSpareLeft ? 9 : 1);
    EXPECT_TRUE(isClaimed(QuestsManager::Instance()->questInfo));
    Play("stage money 2600\ntap saveBtn\nuntil text \"Game saved\"");
    // Looks into the file itself, to see that the next save carries the claim on and does not drop
    // it.
    EXPECT_TRUE(isClaimed(ReadSavedGame("firstSave").value().quests));
    RestartCity();
    EXPECT_EQ(Level().totalMoney, 2600);
    session.Quit();
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
      std::filesystem::remove_all(entry);
    }
  }
}

/// The preference keys that the code names, read from its text: `named` holds those it spells
/// out, `built` the code of those that it makes of other values.
struct KeysInTheCode {
  std::set<std::string> named;
  std::set<std::string> built;
};

/// The first argument of the call whose parenthesis opens just before `from`, blanks made one.
std::string FirstArgument(const std::string& text, std::size_t from) {
  std::string argument;
  int depth = 0;
  for (std::size_t at = from; at < text.size(); ++at) {
    const char letter = text[at];
    // A comma or closing parenthesis ends the argument only outside nested brackets. In
    // `fmt::format("{}{}", slot, suffix), 1)` the commas inside the call lie at depth 1, so the
    // whole call is returned. Braces inside a string are counted too and cancel out here.
    if ((letter == ',' || letter == ')') && depth == 0) break;
    if (letter == '(' || letter == '{') ++depth;
    if (letter == ')' || letter == '}') --depth;
    // std::isspace is undefined for negative values, which a plain char can have for bytes beyond
    // ASCII.
    const bool isBlank = std::isspace(static_cast<unsigned char>(letter));
    // A run of blanks and line breaks becomes one blank, so that a call wrapped over several lines
    // still equals its entry in the table of built keys.
    if (!isBlank || !argument.ends_with(' ')) argument += isBlank ? ' ' : letter;
  }
  return argument;
}

// Works in two passes: first the constants of all files, since a key may be declared in one file
// and used in another, then the calls, whose first argument is looked up as a literal, a constant
// or a loop variable, in that order.
KeysInTheCode ReadKeysInTheCode(const std::filesystem::path& sources) {
  static const std::regex kConstant(R"re(\b(k\w+)\s*=\s*"([^"]*)")re");
  // Ends with the opening parenthesis, so the end of a match is where the first argument begins.
  static const std::regex kCall(
      R"re((?:\bpreferences|Preferences::Get\(\))\s*\.\s*(?:Set|Int|Text|Add|Remove|Has)\()re");
  // Group 1 is the loop variable and group 2 the list in braces. The loop's head may have no colon
  // or semicolon before the variable, which rules out a for loop with a counter.
  static const std::regex kLoop(R"re(for\s*\([^:;]*?\b(\w+)\s*:\s*\{([^}]*)\})re");
  static const std::regex kLiteral(R"re("([^"]*)")re");
  static const std::regex kListItem(R"re("([^"]*)"|(\w+))re");
  // The range points into the text and the pattern, so both must outlive it. That is why the list
  // of a loop gets a variable of its own below before it is searched.
  const auto matches = [](const std::string& text, const std::regex& pattern) {
    return std::ranges::subrange(std::sregex_iterator(text.begin(), text.end(), pattern),
                                 std::sregex_iterator());
  };

  std::vector<std::string> texts;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(sources)) {
    const std::string extension = entry.path().extension().string();
    if (extension == ".cpp" || extension == ".h") texts.push_back(ReadFile(entry.path()).value());
  }
  std::map<std::string, std::string> constants;
  for (const std::string& text : texts) {
    for (const std::smatch& constant : matches(text, kConstant))
      constants[constant[1]] = constant[2];
  }
  KeysInTheCode keys;
  for (const std::string& text : texts) {
    // A loop over listed keys, as in: for (const char* key : {"a", kB}) preferences.Set(key, 0)
    std::map<std::string, std::vector<std::string>> loops;
    for (const std::smatch& loop : matches(text, kLoop)) {
      const std::string listed = loop[2];
      for (const std::smatch& item : matches(listed, kListItem)) {
        const std::string name = item[2];
        loops[loop[1]].push_back(item[1].matched ? item[1].str() : constants[name]);
      }
    }
    for (const std::smatch& call : matches(text, kCall)) {
      const std::string argument =
          FirstArgument(text, static_cast<std::size_t>(call.position() + call.length()));
      std::smatch literal;
      // The whole argument has to be one literal. `"deviceFrequencyCaptured" +
      // std::to_string(signal)` only begins with one and goes to the built keys.
      if (std::regex_match(argument, literal, kLiteral)) {
        keys.named.insert(literal[1]);
      } else if (constants.contains(argument)) {
        keys.named.insert(constants[argument]);
      } else if (loops.contains(argument)) {
        keys.named.insert(loops[argument].begin(), loops[argument].end());
      } else {
        // Kept as code, so that a new way of making a key turns up in the test as an entry its
        // table does not have.
        keys.built.insert(argument);
      }
    }
  }
  return keys;
}

// A slot's name serves as a preference key itself, so a slot named like one of the game's keys
// would share that key's value. A new key in the code fails here until its name is refused to
// slots or, if it is built, the table says what it can come to.
TEST_F(Saves, NoSlotMayBeNamedAfterAKeyThatTheGameUses) {
  // What the keys that the code makes can come to. A slot's own keys carry its name; the
  // furniture's are read only for a game of the earlier format, which had no slots; the
  // residents' are held against those of the city below.
  const std::map<std::string, std::vector<std::string>> kBuiltKeys = {
      {"CurrentSlot()", {}},
      {"slot.fileName", {}},
      {R"(fmt::format("{}{}", slot, suffix))", {}},
      {R"(CurrentSlot() + "lastDeathByBank")", {}},
      {R"(CurrentSlot() + "isDeathByBank")", {}},
      {"diedAtBank", {}},
      {R"(fmt::format("{}{}", category, product))", {}},
      {"AiPref()", {}},
      {"kStampPrefix + AiPref()", {}},
      {"OwnershipKey(1)", {"IsBag1"}},
      {"OwnershipKey(model)", {"IsBag6"}},
      {"milestone.key", {"IsPlayerMoney50k"}},
      {R"("deviceFrequencyCaptured" + std::to_string(signal))", {"deviceFrequencyCaptured9"}},
      {R"(house + "_Known")", {"House_12_Known"}},
      {R"(house + "_ActKnown")", {"House_12_ActKnown"}},
      {R"(house + "_Sold")", {"House_12_Sold"}},
      {R"(house + "_Schedualed")", {"House_12_Schedualed"}},
      {R"(name + "Date")", {"House_12_TimerDate"}},
      {R"(name + "Hour")", {"House_12_TimerHour"}},
      {R"(name + "min")", {"House_12_Timermin"}},
  };
  const auto isReserved = [](std::string_view key) { return !IsFreeSlotName(key, {}); };
  // canonical resolves links, so src is looked for beside the real data folder. The test needs the
  // source tree when it runs.
  const std::filesystem::path sources =
      std::filesystem::canonical(AssetPath("data")).parent_path() / "src";
  const KeysInTheCode keys = ReadKeysInTheCode(sources);
  // If the patterns stopped matching, the loops below would pass without checking a key; these two
  // must be found to show that the reading works.
  ASSERT_TRUE(keys.named.contains("isGameSave") && keys.named.contains("UnsavedLocalMoneyIn"));
  for (const std::string& key : keys.named) EXPECT_TRUE(isReserved(key)) << key;
  EXPECT_TRUE(isReserved(Preferences::kTrialKey));
  for (const std::string& built : keys.built) {
    const auto known = kBuiltKeys.find(built);
    // Has to stop the test, as the next line uses what was found.
    ASSERT_NE(known, kBuiltKeys.end()) << "a key made in a way unknown here: " << built;
    for (const std::string& key : known->second) EXPECT_TRUE(isReserved(key)) << key;
  }

  EnterCity();
  // Residents who are not active at the moment have keys as well.
  const std::vector<EnemyAi*> residents = World::Get().All<EnemyAi>(Inactive::Include);
  ASSERT_FALSE(residents.empty());
  for (const EnemyAi* resident : residents) {
    for (const std::string& key : resident->PreferenceKeys()) EXPECT_TRUE(isReserved(key)) << key;
  }
}

TEST_F(Saves, QuittingOfflineWarnsOfWhatIsNotSaved) {
  EnterCity();
  // Nothing has changed since the city was entered, so the quit goes through at once. After the
  // restart 50 credits are unsaved, and the same button has to ask first.
  Play("stage offline\nuntil shown noInternet\ntap offlineQuitBtn");
  EXPECT_TRUE(Engine::Get().IsQuitRequested());
  RestartCity();
  Level().AddCash(50);
  Play(R"(stage offline
          until shown noInternet
          tap offlineQuitBtn
          expect text "You will lose the loot and money"
          tap Stay)");
  EXPECT_FALSE(Engine::Get().IsQuitRequested());
  Play("tap offlineQuitBtn\ntap offlineQuitAnywayBtn");
  EXPECT_TRUE(Engine::Get().IsQuitRequested());
}

TEST_F(Saves, MoneyFromTheHomeScreenReachesTheWalletExactlyOnce) {
  // Waits for the panel to go before it looks for the pause button, so that the wait cannot end
  // before the restart has begun.
  constexpr std::string_view kRestartFromPause =
      "key Esc\ntap restartBtn\nuntil not shown pausePanel\nuntil shown pauseBtn";
  EnterCity();
  Play("stage money 1000\ntap saveBtn\nstage pref LocalMoney 500");
  // The first restart moves the 500 into the wallet and sets the preference to 0. The second,
  // still without a save, must give 1500 again: neither 1000, with the money lost, nor 2000.
  for (int restarts = 0; restarts < 2; ++restarts) {
    Play(kRestartFromPause);
    Play("expect money = 1500\nexpect pref LocalMoney = 0");
  }
  Play("tap saveBtn");
  RestartCity();
  EXPECT_EQ(Level().totalMoney, 1500);
}

}  // namespace
}  // namespace morvane
