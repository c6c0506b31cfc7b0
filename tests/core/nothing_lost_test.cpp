// Random faults. Each test is short here; set MORVANE_ROUNDS to run it long.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <map>
#include <thread>

#include "core/slot_index.h"
#include "loot/steal_manager.h"
#include "platform/storage/files.h"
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

    Continue();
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
    Continue();
    ASSERT_THAT(Level().totalMoney, AnyOf(before + 1, saidSaved ? before + 1 : before));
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
