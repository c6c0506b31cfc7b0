/*
 * Checks that saved data survives failed writes, damaged files, crashes and trials. WriteFault
 * objects make chosen steps of a file write fail for as long as they live, and Restart brings the
 * engine up again on the same folder. Tests that tamper with the files shut the engine down first,
 * so that it cannot write over what they did. The last test covers the error messages of data
 * files.
 */
#include <limits>

#include "platform/log.h"
#include "platform/storage/data_file.h"
#include "platform/storage/files.h"
#include "platform/storage/preferences.h"
#include "support/engine_test.h"

namespace morvane {
namespace {

using Storage = EngineTest;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Files, AWriteThatFailsAtAnyStepLeavesTheOldFileWhole) {
  const TemporaryFolder folder;
  const auto file = folder.Path() / "save";
  ReplaceFile(file, "old");
  using enum WriteStep;
  for (const WriteStep failing : {Create, Write, Sync, Close, Rename}) {
    SCOPED_TRACE(static_cast<int>(failing));
    // Lives for one round of the loop, so the write after the loop goes through again.
    const WriteFault fault([&](const auto&, WriteStep step) { return step == failing; });
    EXPECT_THROW(ReplaceFile(file, "new"), std::system_error);
    EXPECT_EQ(ReadFile(file), "old");
    // The folder holds the save and nothing else, so the failed write has left no half-written
    // file behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
  }
  ReplaceFile(file, "new");
  EXPECT_EQ(ReadFile(file), "new");
}

TEST(Files, AFileThatIsALinkStaysOneAndItsTargetIsReplaced) {
  const TemporaryFolder folder;
  const auto file = folder.Path() / "save";
  const auto target = folder.Path() / "elsewhere" / "save";
  std::filesystem::create_directory(target.parent_path());
  const struct {
    const char* kind;
    // The system resolves a relative link from the folder the link lies in, so the second case
    // leads to the same target as the first.
    std::filesystem::path leadsTo;
    bool isTargetThere;
  } kLinks[] = {{"absolute", target, true},
                {"relative", "elsewhere/save", true},
                {"to nothing yet", target, false}};
  for (const auto& [kind, leadsTo, isTargetThere] : kLinks) {
    SCOPED_TRACE(kind);
    // Removing a link leaves its target alone, so the target is listed on its own. Files that are
    // not there are passed over.
    for (const auto& old : {file, PreviousOf(file), target}) std::filesystem::remove(old);
    if (isTargetThere) ReplaceFile(target, "old");
    std::filesystem::create_symlink(leadsTo, file);

    if (isTargetThere) KeepPrevious(file);
    // In the last case the link leads nowhere yet, and the write has to create the target through
    // it.
    ReplaceFile(file, "new");
    EXPECT_TRUE(std::filesystem::is_symlink(file));
    EXPECT_EQ(ReadFile(target), "new");
    EXPECT_FALSE(std::filesystem::exists(target.string() + ".new"));
    // The one kept before holds the old contents, not a second way to the new.
    if (isTargetThere) EXPECT_EQ(ReadFile(PreviousOf(file)), "old");
  }
}

TEST_F(Storage, PreferencesAreOnDiskByTheEndOfTheFrame) {
  Preferences::Get().Set("FileName", "Zoë");
  RunFrames();
  // The name is found as plain UTF-8, not as an escape sequence.
  EXPECT_THAT(ReadFile(folder.Path() / "preferences.json").value(), HasSubstr("Zoë"));
}

TEST_F(Storage, AddingToAStoredNumberStopsAtTheEndsOfInt) {
  using Limits = std::numeric_limits<int>;
  // Text counts as zero, so adding 1 to "five" gives 1. Sums past either end stay at that end,
  // while the lowest int plus the highest is -1 and needs no limit.
  const struct {
    Preferences::Value stored;
    int amount;
    int sum;
  } kCases[] = {
      {5, 1, 6},
      {"five", 1, 1},
      {Limits::max(), 1, Limits::max()},
      {Limits::max(), Limits::max(), Limits::max()},
      {Limits::min(), -1, Limits::min()},
      {Limits::min(), Limits::max(), -1},
  };
  for (const auto& [stored, amount, sum] : kCases) {
    Preferences::Get().Set("TotalStealItems", stored);
    Preferences::Get().Add("TotalStealItems", amount);
    EXPECT_EQ(Preferences::Get().Int("TotalStealItems"), sum) << amount;
  }
}

TEST_F(Storage, DamagedOrLostPreferencesAreSetAsideAndTheirLastGoodCopyFillsIn) {
  const auto file = folder.Path() / "preferences.json";
  Preferences::Get().Set("currentXP", 640);
  Preferences::Get().Set("FileName", "Alpha");
  // Each odd value is dropped alone; what is sound around it stands. No damage: the file is gone.
  const struct {
    // The first four cases leave nothing usable, so both values come from the last good copy. In
    // the others the number does not fit an int, is not whole or is no number at all. It alone
    // falls back to 640, while "Beta" is taken from the file.
    const char* damage;
    const char* fileName;
  } kCases[] = {
      {nullptr, "Alpha"},
      {"", "Alpha"},
      {R"({"currentXP": 6)", "Alpha"},
      {"[1]", "Alpha"},
      {R"({"currentXP": 1e99, "FileName": "Beta"})", "Beta"},
      {R"({"currentXP": 6.5, "FileName": "Beta"})", "Beta"},
      {R"({"currentXP": 4294967296, "FileName": "Beta"})", "Beta"},
      {R"({"currentXP": {"nested": 1}, "FileName": "Beta"})", "Beta"},
  };
  std::vector<std::string> copies;
  for (const auto& [damage, fileName] : kCases) {
    SCOPED_TRACE(damage ? damage : "gone");
    // Shut down before the file is touched, so that the engine's own writes are over.
    engine.reset();
    if (damage) {
      ReplaceFile(file, damage);
      copies.push_back(damage);
    } else {
      std::filesystem::remove(file);
    }
    Restart();
    EXPECT_EQ(Preferences::Get().Int("currentXP"), 640);
    EXPECT_EQ(Preferences::Get().Text("FileName"), fileName);
    EXPECT_FALSE(Preferences::Get().StartedEmpty());
    // Restores the name for the next case, whose fallback has to be "Alpha", and the frame then
    // writes a whole file again.
    Preferences::Get().Set("FileName", "Alpha");
    RunFrames();
    EXPECT_TRUE(std::filesystem::exists(file));
  }
  // No copy is lost to a later one.
  for (std::size_t number = 0; number < copies.size(); ++number) {
    // The first damaged file is set aside without a number and the second ends in "-2".
    const std::string suffix = number == 0 ? "" : fmt::format("-{}", number + 1);
    EXPECT_EQ(ReadFile(file.string() + ".damaged" + suffix), copies[number]);
  }
}

TEST_F(Storage, ATrialIsUndoneOnceWhenItEndsOrAtTheNextStartAfterACrash) {
  using enum WriteStep;
  // Where the write of the values from before the trial fails, once.
  const struct {
    // No file is called "nothing", so the first case runs without a failure.
    const char* file;
    WriteStep step;
  } kStops[] = {
      {"nothing", Create},        {"preferences.json", Create}, {"preferences.json", Write},
      {"preferences.json", Sync}, {"preferences.json", Rename}, {"preferences.json.spare", Rename},
  };
  for (const bool crashes : {false, true}) {
    for (const auto& [stopFile, stopStep] : kStops) {
      SCOPED_TRACE(fmt::format("{} {} {}", crashes, stopFile, static_cast<int>(stopStep)));
      Preferences::Get().Set("currentXP", 640);
      ASSERT_TRUE(Preferences::Get().StartTrial());
      Preferences::Get().Set("currentXP", 9000);
      Preferences::Get().Set("IsBag3", 1);
      RunFrames();
      {
        bool hasFailed = false;
        const WriteFault once([&](const std::filesystem::path& file, WriteStep step) {
          // The flag is touched only when both file and step match, because && stops early. The
          // first match finds it false and fails the write; later ones find it true and pass.
          return file.filename() == stopFile && step == stopStep && !std::exchange(hasFailed, true);
        });
        if (crashes) {
          // Ends the engine without ending the trial. The fault stays in force through the
          // restart, so it can also hit the undoing there.
          engine.reset();
          Restart();
        } else {
          EXPECT_EQ(Preferences::Get().EndTrial(), !hasFailed);
        }
      }
      // The values from before the trial are back even if writing them failed once, and a key
      // first set during the trial is gone.
      EXPECT_EQ(Preferences::Get().Int("currentXP"), 640);
      EXPECT_FALSE(Preferences::Get().Has("IsBag3"));

      // What is written after the trial stands, at every later end and start.
      Preferences::Get().Set("currentXP", 700);
      RunFrames();
      Restart();
      EXPECT_TRUE(Preferences::Get().EndTrial());
      Restart();
      EXPECT_EQ(Preferences::Get().Int("currentXP"), 700);
      // A trial copy left behind could undo the later 700 at some other start.
      EXPECT_FALSE(std::filesystem::exists(folder.Path() / "preferences.json.trial"));
    }
  }
}

TEST_F(Storage, ATrialsCopyStandsInForPreferencesLostWhileItRan) {
  Preferences::Get().Set("currentXP", 640);
  ASSERT_TRUE(Preferences::Get().StartTrial());
  Preferences::Get().Set("currentXP", 9000);
  RunFrames();
  engine.reset();
  // With the main file and its spare both gone, the trial's copy is the one place that still holds
  // 640.
  for (const char* lost : {"preferences.json", "preferences.json.spare"}) {
    std::filesystem::remove(folder.Path() / lost);
  }
  Restart();
  EXPECT_EQ(Preferences::Get().Int("currentXP"), 640);
  // Neither the trial's mark nor its copy may outlast the recovery.
  EXPECT_FALSE(Preferences::Get().Has(Preferences::kTrialKey));
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / "preferences.json.trial"));
}

TEST_F(Storage, PreferencesThatCouldNotBeWrittenAreKeptForTheNextTry) {
  Preferences::Get().Set("currentXP", 640);
  {
    // Fails every step of every write until the block ends, so the restart below can write again.
    const WriteFault fullDisk([](const auto&, WriteStep) { return true; });
    // The failed write is reported, and the values must stay marked as unsaved so that a later
    // write brings them to disk.
    EXPECT_FALSE(Preferences::Get().Flush());
  }
  Restart();
  EXPECT_EQ(Preferences::Get().Int("currentXP"), 640);
}

TEST(DataFiles, ABadEntryNamesItsFileAndKey) {
  const DataNode loot = DataNode::Parse(
      R"({"kinds": [{"price": "lots", "tint": "#FF000080", "wieght": 1}]})", "loot.json");
  const DataNode kind = loot["kinds"][0];
  // The last two digits are the alpha, and hexadecimal 80 is 128 of 255.
  EXPECT_EQ(kind["tint"].As<Color>(), Color(1, 0, 0, 128 / 255.0f));
  // Parsing accepts the odd price. The error comes when it is read as a number and names the way
  // to it from the root.
  EXPECT_THAT([&] { kind["price"].As<int>(); },
              ThrowsMessage<FatalError>("loot.json: kinds[0].price: expected a whole number"));
  EXPECT_THAT([&] { kind["name"]; },
              ThrowsMessage<FatalError>("loot.json: kinds[0]: \"name\" is missing"));
  // The misspelt key in the data above is deliberate, as it would otherwise go unnoticed.
  const auto checkKeys = [&] { kind.AllowOnly({"price", "tint", "weight"}); };
  EXPECT_THAT(checkKeys, ThrowsMessage<FatalError>(HasSubstr("kinds[0].wieght")));
  EXPECT_THAT([] { DataNode::Parse("{", "loot.json"); },
              ThrowsMessage<FatalError>(HasSubstr("loot.json: ")));
}

}  // namespace
}  // namespace morvane
