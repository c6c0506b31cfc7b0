#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/singleton.h"
#include "platform/scene/template.h"
#include "platform/ui/ui_image.h"
#include "story/story_records.h"

namespace morvane {

class Button;
class ScrollView;
class UiText;

/// The milestones that QuestsManager::CheckSpecificTaskQuest hears of.
namespace tasks {
enum Task {
  kSupermarketPowerCut = 1,
  kBankCamerasDisabled,
  kBankPowerCut,
  kGetawayCarRepainted,
  kSportsCarHacked,
  kGarageGateOpened,
  kHouseBought
};
}  // namespace tasks

/// The parts of one row of the quest board.
class QuestUI : public Component {
 public:
  int questID = 0;
  Handle<UiImage> questBg;
  Handle<UiImage> locationBg;
  Handle<UiImage> descriptionBg;
  Handle<Object> itemBar;
  Handle<UiImage> itemBarFiller;
  Handle<UiText> itemCountText;
  Handle<UiText> questDescriptionText;
  Handle<UiText> questRewardText;
  Handle<Button> claimButton;
  Handle<Button> claim2XButton;
  Handle<Button> seeDirectionButton;
};

/// The quest board: it offers ten open quests of the catalogue at a time, follows their progress
/// through the checks below, and pays when one is claimed. Only a quest on the board counts.
class QuestsManager : public Singleton<QuestsManager> {
 public:
  Handle<Object> questPanel;
  /// Its root carries a QuestUI.
  Template questUiPrefab;
  Handle<ScrollView> questUiSR;
  /// Its child i shows entry i of the board.
  Handle<Object> questUiContent;
  /// Lit while something can be claimed.
  std::vector<Handle<Object>> exclamationSign;
  /// Covers the rows from a claim until the board has been refilled.
  Handle<Object> interactableLay;
  // The open look, then the claimable one.
  std::array<Plate, 2> questBg;
  std::array<Plate, 2> questDescriptionBg;
  /// The catalogue, which the game saves.
  std::vector<Quest> questInfo;
  /// The board: copies of entries of the catalogue.
  std::vector<Quest> questList;

  void OnStart() override;
  /// Takes over the statuses of a saved game's quests.
  void Restore(const std::vector<Quest>& saved);

  // Progress. The first three always save the game; the others only when they find a quest.
  void CheckStealableQuest(int place);
  void CheckSellableQuest();
  void CheckSpecificTaskQuest(int task);
  void CheckToolPurchaseQuest(int device);
  void CheckBagPurchaseQuest(int bag);

  void OpenQuestPanel();
  void CloseQuestPanel();
  void ClaimQuestReward(int id);
  /// Twice the reward, after a video.
  void Claim2xQuestReward(int id);
  void SeeDirectionBtnClicked(QuestType type, const std::string& mapInfo);

 private:
  using QuestTest = std::function<bool(const Quest&)>;

  void SetData();
  void AddNewQuest();
  void OfferOpenQuests();
  void AddToBoard(const Quest& quest);
  /// Closes board entry `index` for good, and takes it and its row off the board.
  void Retire(int index);
  void Pay(int id, bool isDoubled);
  void CompleteWhere(const QuestTest& isMet);
  void UpdateBagCapacityQuest(float capacity);
  void UpdateQuestListData(bool save);

  void SortBoard();
  QuestUI& Row(int index) const;
  /// True when the row looks claimable.
  bool FillRow(int index);
  /// Fills every row, and lights the markers if one looks claimable.
  void FillRowsAndMarkers();
  void LightMarkers(bool isLit) const;

  /// One more for each open quest put on the board, one less for any entry that leaves it.
  int _unActiveCount = 0;
};

}  // namespace morvane
