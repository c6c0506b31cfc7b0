#include "core/file_manager.h"

#include "platform/scene/world.h"
#include "platform/storage/files.h"
#include "support/play_test.h"

namespace morvane {
namespace {

using testing::ElementsAre;

class SlotTest : public PlayTest {
 protected:
  /// Launches with this index on the disk, and opens the slot panel.
  void OpenWith(const std::string& index) {
    ReplaceFile(indexFile, index);
    ASSERT_TRUE(Play("until shown Play\n tap \"Saved games\""));
  }
  static std::string IndexOf(const std::vector<std::string>& names) {
    std::string entries;
    for (const std::string& name : names) entries += fmt::format(R"({{"fileName":"{}"}},)", name);
    entries.pop_back();
    return R"({"fileData":[)" + entries + "]}";
  }
  static std::vector<std::string> Listed() {
    std::vector<std::string> names;
    const auto index = ReadSlotIndex();
    for (const FileData& slot : index->fileData) names.push_back(slot.fileName);
    return names;
  }
  testing::AssertionResult Create(std::string_view name) {
    return Play(fmt::format("tap \"New game\"\n type \"{}\"\n tap Create\n wait 1", name));
  }
  static bool SaveAs(const std::string& slot, int money, int icon) {
    Preferences::Get().Set("FileName", slot);
    Preferences::Get().Set("TotalPlayerMoney", money);
    std::string status;
    return World::Get().Find<FileManager>()->UpdateFileData(status, icon);
  }

  const std::filesystem::path indexFile = folder.Path() / "FilesData.Tavrisk";
};

TEST(SlotName, OnlyANameThatIsSafeAsAFileAndAKeyIsFree) {
  const std::vector<FileData> listed{{.fileName = "Alpha"}};
  for (const char* name : {" ab ", "Zoë", "firstSave", "IsBag", "Level 2", ".."}) {
    EXPECT_TRUE(IsFreeSlotName(name, listed)) << name;
  }
  for (const char* name : {"", " a ", "ë", "ALPHA", "../up", "a\\b", "a\tb", "filesdata", "Morvane",
                           "isGameSave", "IsBag3", "House_12_Sold", "version_1"}) {
    EXPECT_FALSE(IsFreeSlotName(name, listed)) << name;
  }
  EXPECT_FALSE(IsFreeSlotName(std::string(250, 'x'), listed));
}

TEST_F(SlotTest, ASaveRefreshesItsOwnEntryOrListsIt) {
  OpenWith(IndexOf({"Beta", "Alpha"}));
  Preferences::Get().Set("File_Index", 0);
  ASSERT_TRUE(SaveAs("Alpha", 1200, 3));
  EXPECT_THAT(*ReadFile(indexFile),
              testing::StartsWith(R"({"fileData":[{"fileName":"Alpha","date":"05 / 01 / 2026",)"
                                  R"("time":"03: 00:06 PM","filePic":3,"CurrentCredits":1200},{)"));
  ASSERT_TRUE(SaveAs("firstSave", 0, 0));
  EXPECT_THAT(Listed(), ElementsAre("firstSave", "Alpha", "Beta"));
}

TEST_F(SlotTest, AFullIndexRefusesANewSlotButStillTakesASave) {
  std::vector<std::string> names;
  for (std::size_t slot = 0; slot < FileManager::maxLimit; ++slot) {
    names.push_back(fmt::format("slot {}", slot));
  }
  OpenWith(IndexOf(names));
  ASSERT_TRUE(Create("one more"));
  ASSERT_TRUE(Play("expect text \"You can save maximum 16 games.\"\n tap OK\n tap \"slot 15\""));
  EXPECT_EQ(Listed(), names);
  EXPECT_EQ(CurrentSlot(), "firstSave");

  EXPECT_FALSE(SaveAs("firstSave", 0, 0));
  EXPECT_TRUE(SaveAs("slot 15", 0, 0));
  EXPECT_EQ(Listed().front(), "slot 15");
}

TEST_F(SlotTest, AFailedWriteLosesNoSlotAndNoSave) {
  OpenWith(IndexOf({"Beta", "Alpha"}));
  ReplaceFile(SlotFile("Alpha"), "{}");
  const WriteFault fault([&](const std::filesystem::path& file, WriteStep step) {
    return file == indexFile && step == WriteStep::Rename;
  });
  EXPECT_ANY_THROW(SaveAs("Alpha", 0, 0));
  ASSERT_TRUE(Play(R"(tap Alpha
                      tap Delete
                      tap "Yes, delete"
                      expect text "cannot be read or written")"));
  EXPECT_THAT(Listed(), ElementsAre("Beta", "Alpha"));
  EXPECT_TRUE(std::filesystem::exists(SlotFile("Alpha")));
}

TEST_F(SlotTest, DeletingRemovesTheSaveFileButNotTheKeysOrTheLastSlot) {
  OpenWith(IndexOf({"Morvane", "Alpha"}));
  ReplaceFile(SlotFile("Alpha"), "{}");
  ASSERT_TRUE(Play(R"(stage pref Alpha 1
                      tap Alpha
                      tap Delete
                      tap "Yes, delete"
                      wait 1
                      expect pref Alpha = 1
                      tap Morvane)"));
  EXPECT_THAT(Listed(), ElementsAre("Morvane"));
  EXPECT_FALSE(std::filesystem::exists(SlotFile("Alpha")));
  EXPECT_FALSE(Play("tap Delete"));
}

TEST_F(SlotTest, AnEntryThatIsNoFileNameIsIgnoredAndAStrayIconIsHarmless) {
  OpenWith(R"({"fileData":[{"fileName":"../preferences"},{"fileName":"Odd","filePic":99}]})");
  EXPECT_TRUE(Play("expect shown Odd\n expect not text preferences"));
}

TEST_F(SlotTest, ADamagedIndexIsLeftAsItIs) {
  OpenWith("{broken");
  ASSERT_TRUE(Create("Alpha"));
  EXPECT_TRUE(Play("expect text \"cannot be read or written\""));
  EXPECT_EQ(ReadFile(indexFile), "{broken");
}

TEST_F(SlotTest, ASlotWithMoneyIsContinued) {
  OpenWith(R"({"fileData":[{"fileName":"New"},{"fileName":"Rich","CurrentCredits":1}]})");
  ASSERT_TRUE(Play("tap Rich\n tap Rich"));
  EXPECT_FALSE(Play("tap Load")) << "the second tap clears the selection";
  EXPECT_TRUE(Play(R"(tap Rich
                      tap Load
                      expect pref FileName = Rich
                      expect pref File_Index = 1
                      expect pref Rich = 1
                      expect pref isTotorialViewed = 1)"));
}

}  // namespace
}  // namespace morvane
