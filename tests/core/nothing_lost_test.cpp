// Random faults. Each test is short here; set MORVANE_ROUNDS to run it long.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <map>
#include <thread>

#include "core/home_screen.h"
#include "core/save_record.h"
#include "core/scene_index.h"
#include "core/slot_index.h"
#include "loot/steal_manager.h"
#include "platform/scene/scenes.h"
#include "platform/storage/files.h"
#include "platform/storage/preferences.h"
#include "support/city_test.h"
#include "support/mutation.h"

namespace morvane {
namespace {

using testing::AnyOf;

class NothingLost : public CityTest {
 protected:
  void SetUp() override {
    EnterCity();
    ASSERT_TRUE(SaveOneCreditMore());
  }

  static bool SaveOneCreditMore() {
    ++Level().totalMoney;
    return Loot().SaveData(/*isAutosave=*/true);
  }

  void Continue() {
    Play("include parts/continue.play");
    ASSERT_EQ(LoadFilesData().value().fileData.size(), 1u);
  }

  /// What the folder may have lost by the next launch, by turns: nothing, the slot index, or all
  /// but the slot's file, as when that alone is brought to a new machine.
  void LoseFiles(int round) const {
    const std::vector<std::filesystem::directory_entry> entries(
        std::filesystem::directory_iterator(folder.Path()), {});
    for (const std::filesystem::directory_entry& entry : entries) {
      const std::string name = entry.path().filename().string();
      const bool isLost = round % 3 == 1   ? name == "FilesData.Tavrisk"
                          : round % 3 == 2 ? name != "firstSave.Tavrisk"
                                           : false;
      if (isLost) std::filesystem::remove_all(entry);
    }
  }

  /// Continues after LoseFiles. A slot file alone is met as on a new machine, where the home
  /// screen says first that his progress could not be read.
  void ContinueAfterLoss(int round) {
    if (round % 3 == 2) Play("until shown Play\ntap OK");
    Continue();
  }

  /// Some file of the slot, the last save or a copy kept aside, holds a game with this money.
  bool IsKept(int money) const {
    const std::vector<std::filesystem::directory_entry> entries(
        std::filesystem::directory_iterator(folder.Path()), {});
    return std::ranges::any_of(entries, [&](const std::filesystem::directory_entry& entry) {
      if (!entry.path().filename().string().starts_with("firstSave.Tavrisk")) return false;
      try {
        return SaveableItems1::FromJson(ReadFile(entry.path()).value_or("")).cash == money;
      } catch (const std::exception&) {
        return false;
      }
    });
  }

  /// Saves again and again, and reports the money of each save that is complete.
  [[noreturn]] void KeepSaving(int report) {
    Continue();
    while (SaveOneCreditMore() && write(report, &Level().totalMoney, sizeof(int)) > 0) {
    }
    _exit(1);
  }

  RandomStream random;
};

TEST_F(NothingLost, KilledWhileSavingTheSlotHoldsTheOldSaveOrTheNew) {
  for (int round = Rounds(5); round > 0; --round) {
    session.Quit();
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    const pid_t saver = fork();
    if (saver == 0) KeepSaving(ends[1]);
    close(ends[1]);

    int saved = 0;
    ASSERT_GT(read(ends[0], &saved, sizeof saved), 0);
    std::this_thread::sleep_for(std::chrono::microseconds(random.Int(0, 20000)));
    kill(saver, SIGKILL);
    waitpid(saver, nullptr, 0);
    while (read(ends[0], &saved, sizeof saved) > 0) {
    }
    close(ends[0]);

    LoseFiles(round);
    ContinueAfterLoss(round);
    ASSERT_THAT(Level().totalMoney, AnyOf(saved, saved + 1));
  }
}

TEST_F(NothingLost, KilledWhileSavingOnASlowDiskTheHomeScreensMoneyCountsOnce) {
  constexpr int kHomeMoney = 500;
  constexpr auto kStepTakes = std::chrono::milliseconds(2);
  for (int round = Rounds(5); round > 0; --round) {
    const int saved = Level().totalMoney;
    session.Quit();
    session.StagePreference("LocalMoney", kHomeMoney);
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    const pid_t saver = fork();
    if (saver == 0) {
      Continue();
      const WriteFault slowDisk([&](const auto&, WriteStep) {
        std::this_thread::sleep_for(kStepTakes);
        return false;
      });
      const char ready = 1;
      if (write(ends[1], &ready, 1) != 1) _exit(1);
      SaveOneCreditMore();
      session.Quit();
      _exit(0);
    }
    close(ends[1]);
    char ready = 0;
    ASSERT_EQ(read(ends[0], &ready, 1), 1);
    close(ends[0]);
    // A save and the frame after it take some 30 steps.
    std::this_thread::sleep_for(kStepTakes * random.Int(0, 36));
    kill(saver, SIGKILL);
    waitpid(saver, nullptr, 0);

    Continue();
    ASSERT_THAT(Level().totalMoney, AnyOf(saved + kHomeMoney, saved + kHomeMoney + 1));
    ASSERT_TRUE(SaveOneCreditMore());
  }
}

TEST_F(NothingLost, WhenTheDiskFillsUpTheSlotHoldsTheOldSaveOrTheNew) {
  constexpr int kMostStepsOfASave = 34;
  for (int round = Rounds(6); round > 0; --round) {
    const int before = Level().totalMoney;
    bool saidSaved = false;
    {
      int stepsLeft = random.Int(0, kMostStepsOfASave);
      const WriteFault fullDisk([&](const auto&, WriteStep) { return stepsLeft-- <= 0; });
      Preferences::Get().Set("currentXP", round);
      saidSaved = SaveOneCreditMore();
      session.Quit();
    }
    LoseFiles(round);
    ContinueAfterLoss(round);
    ASSERT_THAT(Level().totalMoney, AnyOf(before + 1, saidSaved ? before + 1 : before));
  }
}

// A family challenge ends at the home screen, or, cut short, at the next launch. A write of the
// preferences fails at each point of either, once or from there on, and his own game goes on.
TEST_F(NothingLost, AFailedWriteAsAChallengeIsUndoneRollsNothingBackAndCountsNothingTwice) {
  constexpr int kHomeMoney = 400;
  enum class Fault { None, Once, FromThereOn };
  const auto undoChallenge = [&](bool isCutShort, Fault fault, int point) {
    Scenes::Get().Load(kHomeScene);
    Preferences::Get().Set("LocalMoney", kHomeMoney);
    Play("until shown Play\ntap challengeButton\nuntil shown pauseBtn");
    Preferences::Get().Set("currentXP", 9000);
    Preferences::Get().Set("currentLevel", 9);
    if (isCutShort) session.Quit();
    int steps = 0;
    {
      const WriteFault failing([&](const auto&, WriteStep) {
        const int step = steps++;
        return fault == Fault::Once ? step == point : fault == Fault::FromThereOn && step >= point;
      });
      if (!isCutShort) Scenes::Get().Load(kHomeScene);
      Play("until shown Play\nwait 0.5");
    }
    if (HomeScreen::Instance()->alertPanel->IsActive()) Play("tap OK");
    return steps;
  };

  struct Count {
    int runs = 0;
    int lost = 0;
    int rolledBack = 0;
    int countedTwice = 0;
  };
  std::map<std::string, Count> counts;
  for (const bool isCutShort : {false, true}) {
    const int points = undoChallenge(isCutShort, Fault::None, 0);
    ASSERT_GT(points, 0);
    Play("include parts/continue.play");
    ASSERT_TRUE(SaveOneCreditMore());
    for (const Fault fault : {Fault::Once, Fault::FromThereOn}) {
      Count& count = counts[fmt::format("{} {}", isCutShort ? "launch after" : "challenge's end",
                                        fault == Fault::Once ? "once" : "from there on")];
      const int tried = std::min(points, Rounds(3));
      for (int round = 0; round < tried; ++round) {
        const int point = round * points / tried;
        SCOPED_TRACE(fmt::format("{} {} {}", isCutShort, static_cast<int>(fault), point));
        const int saved = SavedCash("firstSave").value();
        const int xp = Preferences::Get().Int("currentXP");
        undoChallenge(isCutShort, fault, point);
        ++count.runs;
        Play("tap Play\nuntil shown pauseBtn");
        const int continued = Level().totalMoney;
        count.lost += continued < saved + kHomeMoney;
        count.countedTwice += continued > saved + kHomeMoney;
        count.rolledBack += Preferences::Get().Int("currentXP") != xp ||
                            Preferences::Get().Int("currentLevel", 1) != 1;
        // What is saved after the challenge stands at every later launch.
        Preferences::Get().Set("currentXP", xp + 1);
        ASSERT_TRUE(SaveOneCreditMore());
        Scenes::Get().Load(kHomeScene);
        RestartCity();
        count.lost += Level().totalMoney < continued + 1;
        count.countedTwice += Level().totalMoney > continued + 1;
        count.rolledBack += Preferences::Get().Int("currentXP") != xp + 1;
      }
    }
  }
  for (const auto& [name, count] : counts) {
    fmt::print("{}: {} runs, {} lost, {} rolled back, {} counted twice\n", name, count.runs,
               count.lost, count.rolledBack, count.countedTwice);
    EXPECT_EQ(count.lost + count.rolledBack + count.countedTwice, 0) << name;
  }
}

TEST_F(NothingLost, AKillOrAFailedWriteWhileTheListIsMadeAgainLosesNoSlot) {
  const std::filesystem::path index = folder.Path() / "FilesData.Tavrisk";
  const int saved = Level().totalMoney;
  const auto launchWithDamagedIndex = [&](const WriteFault::Test& fault) {
    session.Quit();
    ReplaceFile(index, R"({"fileData":[{"fileName":"firstSa)");
    const WriteFault faults(fault);
    Play("until shown Play\ntap \"Saved games\"\nwait 0.1");
    session.Quit();
  };
  // Stopped at each step of the index's write, alone as by a failed write, or with all after it
  // as by a kill or a full disk.
  using enum WriteStep;
  for (const WriteStep stop : {Create, Write, Sync, Close, Rename}) {
    for (const bool isKill : {false, true}) {
      SCOPED_TRACE(fmt::format("{} {}", static_cast<int>(stop), isKill));
      bool isStopped = false;
      launchWithDamagedIndex([&](const std::filesystem::path& file, WriteStep step) {
        const bool isThisStop = file == index && step == stop && !isStopped;
        isStopped |= isThisStop;
        return isThisStop || (isKill && isStopped);
      });
      Continue();
      ASSERT_EQ(Level().totalMoney, saved);
    }
  }
  // Killed at a random moment of such a launch, on a disk that is slow to write the index.
  const auto slowIndex = [&](const std::filesystem::path& file, WriteStep) {
    if (file == index) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    return false;
  };
  const auto start = std::chrono::steady_clock::now();
  launchWithDamagedIndex(slowIndex);
  const auto launchTakes = std::chrono::steady_clock::now() - start;
  for (int round = Rounds(4); round > 0; --round) {
    session.Quit();
    const pid_t launcher = fork();
    if (launcher == 0) {
      launchWithDamagedIndex(slowIndex);
      _exit(0);
    }
    std::this_thread::sleep_for(launchTakes * random.Unit());
    kill(launcher, SIGKILL);
    waitpid(launcher, nullptr, 0);
    Continue();
    ASSERT_EQ(Level().totalMoney, saved);
  }
}

TEST_F(NothingLost, OneFailedReadAtLaunchThenSavesLosesNothing) {
  constexpr int kHomeMoney = 500;
  const std::filesystem::path file = folder.Path() / "firstSave.Tavrisk";
  ASSERT_TRUE(SaveOneCreditMore());
  int readsAtLaunch = 0;
  {
    const ReadFault counting([&](const auto& read) { return read == file && ++readsAtLaunch < 0; });
    session.Quit();
    Continue();
  }
  for (int round = Rounds(6); round > 0; --round) {
    const int saved = Level().totalMoney;
    const int before = SaveableItems1::FromJson(*ReadFile(PreviousOf(file))).cash;
    session.Quit();
    session.StagePreference("LocalMoney", kHomeMoney);
    {
      int reads = 0;
      const int failing = random.Int(1, readsAtLaunch + 1);
      const ReadFault once([&](const auto& read) { return read == file && ++reads == failing; });
      Continue();
    }
    // The last save, or the one before it when the last could not be read and is kept aside.
    ASSERT_THAT(Level().totalMoney, AnyOf(saved + kHomeMoney, before + kHomeMoney));
    ASSERT_TRUE(IsKept(saved));
    const int saves = random.Int(0, 4);
    for (int save = 0; save < saves; ++save) ASSERT_TRUE(SaveOneCreditMore());
    const int expected = saves > 0 ? Level().totalMoney : saved + kHomeMoney;
    session.Quit();
    Continue();
    ASSERT_EQ(Level().totalMoney, expected);
    ASSERT_TRUE(SaveOneCreditMore());
  }
}

TEST_F(NothingLost, MutatedFilesNeitherCrashNorHangTheGame) {
  session.Quit();
  std::map<std::filesystem::path, std::string> files;
  for (const char* name : {"firstSave.Tavrisk", "FilesData.Tavrisk", "preferences.json"}) {
    files[folder.Path() / name] = ReadFile(folder.Path() / name).value();
  }
  for (int round = Rounds(8); round > 0; --round) {
    std::string written;
    for (const auto& [file, sound] : files) {
      const std::string text = random.Chance(0.6f) ? Mutated(sound, random) : sound;
      ReplaceFile(file, text);
      written += text + "\n";
    }
    SCOPED_TRACE(written);
    Play("until shown Play\ntap Play\nuntil not shown loadingPanel\nwait 3");
    Loot().SaveData(/*isAutosave=*/true);
    session.Quit();
  }
}

}  // namespace
}  // namespace morvane
