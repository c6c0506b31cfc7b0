/*
 * Checks the quest board against small catalogues made for each test, and in the last two tests
 * against the shipped one. Quests are advanced by calling the manager's checks directly, while
 * claims go through the buttons on the board. The board is read back from its rows on screen, so
 * both its contents and its order are tested.
 */
#include "story/quests_manager.h"

#include "loot/devices.h"
#include "support/city_test.h"

namespace morvane {
namespace {

using testing::ElementsAre;

class QuestTest : public CityTest {
 protected:
  static QuestsManager& Quests() { return *QuestsManager::Instance(); }

  static Quest Make(int id, QuestType type, float goal, float capacity = 0) {
    // The fraction in the reward tells two roundings apart: a single claim pays 250, while a
    // doubled one pays 501, from 501.8, and not twice 250.
    return {.id = id,
            .description = fmt::format("Quest {}.", id),
            .fbEventString = fmt::format("Done{}", id),
            .locationImage = "house",
            .questType = type,
            .questStatus = {.isActive = true},
            .rewardAmount = 250.9f,
            .requiredItems = goal,
            .currentItems = capacity};
  }

  /// Enters the city with this catalogue in place of the shipped one.
  void EnterWith(std::vector<Quest> catalogue) {
    EnterCity();
    // The catalogue must be swapped before the manager fills its list from it; the wait afterwards
    // gives the board time to appear.
    ASSERT_TRUE(Quests().questList.empty());
    Quests().questInfo = std::move(catalogue);
    Play("wait 1.1");
  }

  /// Quest n is for device n.
  static std::vector<Quest> ToolQuests(int count) {
    std::vector<Quest> quests;
    for (int id = 1; id <= count; ++id) quests.push_back(Make(id, QuestType::PurchaseTool, id));
    return quests;
  }

  /// The ids on the board, as its rows show them.
  static std::vector<int> Board() {
    std::vector<int> ids;
    for (const Object* row : Quests().questUiContent->Children()) {
      ids.push_back(row->Get<QuestUI>().questID);
    }
    return ids;
  }
};

TEST_F(QuestTest, TheBoardHoldsTenAndAClaimBringsTheNextThatIsStillOpen) {
  EnterWith(ToolQuests(12));
  EXPECT_THAT(Board(), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10));
  // Quest 11 is finished while it is still off the board, so no sign shows.
  Quests().CheckToolPurchaseQuest(11);
  Play("expect not shown exclamationSign");
  Quests().CheckToolPurchaseQuest(4);
  Play("expect shown exclamationSign and event Done4\nkey Q");
  EXPECT_EQ(Board().front(), 4);

  Play("wait 0.5\ntap claimButton\nexpect not tappable seeDirectionButton\nuntil money = 250");
  // The free place goes to 12, because 11 is already done.
  EXPECT_THAT(Board(), ElementsAre(1, 2, 3, 5, 6, 7, 8, 9, 10, 12));
}

TEST_F(QuestTest, ADoubledClaimPaysOnlyForAWholeVideo) {
  EnterWith(ToolQuests(2));
  Quests().CheckToolPurchaseQuest(2);
  Play(R"(
    key Q
    wait 0.5
    tap claim2XButton
    wait 2
    tap adVideoClose
    wait 6
    expect money = 0
    tap claim2XButton
    until money = 501)");
  EXPECT_THAT(Board(), ElementsAre(1));
}

TEST_F(QuestTest, ABagClosesTheQuestsForSmallerOnes) {
  // Here the last argument is the bag's capacity, and that decides. Buying bag 4, with 40,
  // finishes quest 4 and closes quests 1 and 2, with 15 and 20, although quest 1 names the higher
  // bag number 7. Quest 3, with 60, stays open.
  EnterWith({Make(1, QuestType::PurchaseBag, 7, 15), Make(2, QuestType::PurchaseBag, 2, 20),
             Make(3, QuestType::PurchaseBag, 6, 60), Make(4, QuestType::PurchaseBag, 4, 40)});
  Quests().CheckBagPurchaseQuest(4);
  EXPECT_THAT(Board(), ElementsAre(4, 3));
  Play("expect shown exclamationSign and money = 0");
}

TEST_F(QuestTest, StolenAndSoldItemsCountAndAGoalMetBeforehandCanBeClaimed) {
  // Eight tool quests and three more make eleven, so quest 22 starts off the board. The two thefts
  // counted first meet its goal unseen, and it can be claimed once quest 20 leaves.
  std::vector<Quest> catalogue = ToolQuests(8);
  catalogue.push_back(Make(20, QuestType::StealItems, 5));
  catalogue.push_back(Make(21, QuestType::SellItems, 3));
  catalogue.push_back(Make(22, QuestType::StealItems, 2));
  EnterWith(catalogue);
  Refs().totalSteelItems.at(0) = 2;
  Refs().totalSoldItemsFromHouse.at(0) = 2;
  Quests().CheckStealableQuest(0);
  Quests().CheckSellableQuest();
  Play("expect not shown exclamationSign");

  // Three more thefts on top of the two counted before reach quest 20's goal of 5.
  Refs().totalSteelItems.at(0) = 3;
  Quests().CheckStealableQuest(0);
  Play(R"(
    expect event Done20 and not event Done21
    key Q
    wait 0.5
    tap claimButton
    until money = 250
    expect event Quest20_Claimed
    tap claimButton
    until money = 500
    expect event Quest22_Claimed)");
}

TEST_F(QuestTest, AFinishedQuestIsStillClaimableAfterARestart) {
  Play("include veteran.play\nwait 1.1");
  Quests().CheckSpecificTaskQuest(tasks::kSportsCarHacked);
  RestartCity();
  Play("until shown exclamationSign within 2");
  // One row more than the ten that a board of open quests holds in the first test.
  EXPECT_EQ(Board().size(), 11);
  Play("key Q\nwait 0.5\ntap claimButton\nuntil money = 3000");
}

TEST_F(QuestTest, EveryShippedQuestShowsTheWayAndPlayGoesOnAfterwards) {
  Play("include veteran.play\nwait 1.1");
  // Walks a copy, so that a change to the manager's list during play cannot upset the loop.
  for (const Quest& quest : std::vector(Quests().questInfo)) {
    SCOPED_TRACE(quest.description);
    Play("key Q");
    Quests().SeeDirectionBtnClicked(quest.questType, quest.mapInfo);
    const char* way = quest.questType == QuestType::PurchaseBag    ? "NewCreaditsPanel"
                      : quest.questType == QuestType::PurchaseTool ? "BlackMarkeetPannel"
                                                                   : "mapInfo";
    Play(
        fmt::format("wait 0.1\nexpect shown {}\nkey Esc\nwait 0.1\nexpect tappable questBtn", way));
    EXPECT_FALSE(Level().isPaused);
  }
}

}  // namespace
}  // namespace morvane
