#pragma once

#include <string>
#include <vector>

#include "platform/kits/first_person/usable.h"
#include "story/self_type_writer.h"
#include "story/story_records.h"

namespace morvane {

class StealableItem;
class UiImage;

/// A house of the search list.
struct ThiefDimondsHouseInfo {
  std::string name;
  Handle<UiText> houseName;
  /// Child 0 is the tick.
  Handle<UiImage> checkBox;
  bool isGemAvialable = false;
};

/// The last chapter. Once the player has sold both diamonds and owns the house, his family is
/// taken. The pawn shop's keeper gives him a list of houses; he steals the diamonds back from one
/// of them, and hands them to the agent at his gate. Its object has the SelfTypeWriter too.
class ThiefKidnapCutScene : public Component {
 public:
  static constexpr int kDiamondCount = 2;

  ThiefKidnapingState thiefKidnapingState = ThiefKidnapingState::none;
  bool isThiefKidnapCutSceneRunning = false;

  // The scenes, each with a Timeline. The first is the root of all but the release.
  Handle<Object> thiefKidnapFirstCutScene;
  std::vector<Handle<Object>> thiefTalkCutScenes;
  Handle<Object> thiefThrowCutScene;
  Handle<Object> thiefPawnShopCutScene;
  Handle<Object> thiefFamilyReleseCutScene;
  std::vector<BasicTransformData> positionsOfCutScenes;
  /// Where the kidnappers leave the player.
  Handle<Object> thiefForPosition;

  // The speakers, and what the boss and the keeper have to say to the thief.
  std::string donName;
  std::string ThiefName;
  std::string shoopkeperName;
  std::vector<std::string> TalkSold;
  std::vector<std::string> shopkeeperTalk;

  /// The diamonds in their first places, and what shows them off there.
  std::vector<Handle<StealableItem>> allDimonds;
  std::vector<Handle<Object>> dimondsBox;
  /// The two hiding places, with one parent. Each is a diamond that stands in for a sold one.
  std::vector<Handle<StealableItem>> DummyDimonds;
  std::vector<ThiefDimondsHouseInfo> thiefDimondsHouseInfo;
  Handle<Object> dimondInfoPanel;
  Handle<Object> dimondTriggers;

  /// Holds the wife and the kid, at either house.
  Handle<Object> familyAtHome;
  Handle<Object> agentAtThiefHouse;
  /// Marks the agent.
  Handle<Object> diamondReciveCaller;
  Handle<Object> pawnShopReachedCheck;
  Handle<Object> particleAtPawnShop;
  Handle<Object> CutSceneCompletePanel;

  /// From the kidnap until the release.
  bool IsFamilyHeld() const;

  /// Starts the chapter if both diamonds are sold.
  void CheckForDimonds();
  /// Starts it in any case, provided that he owns the house and is free to watch.
  void PlayCutScene(int positionIndex);
  void StartTalkCutScene();
  void StartTrowCutScene();
  void EndCutScene();

  void PlayPawnShopCutScene();
  void EndPawnShopCutScene();

  /// After a theft.
  void valifyHouseOfDimond();
  /// On leaving that house of the list.
  void valifyHouseOfDimond(int Index);

  void DmiondCallReciveFromAgent();
  void EndFamilyReleseCutScene();

  /// It must start after the saved game has been loaded.
  void OnStart() override;
  void OnDisable() override;

 private:
  void BeginScene(Object& scene);
  void EndScene(ThiefKidnapingState next);
  void StartTalkingWithShoopkeper();
  void PlayFamilyReleseCutScene();
  void Toggglecars(bool value);

  /// Makes the city agree with the state.
  void CheckForChangingsWithInfo();
  void HideFirstDiamonds();
  void LayOutSearch();
  Routine CheckInstructions();

  std::vector<std::string> uniqueKeys;
  bool isThiefKidnapPawnShopCutSceneRunning = false;
  bool isCheckingInstructionRunning = false;
  /// Both are back in his bags.
  bool dimondsFound = false;
};

/// The inside of a house on the search list.
class DimondCheckTrigger : public Component {
 public:
  int indexForDiondCheck = 0;

  void OnTriggerExit(Collider& other) override;
};

class AgentAtThiefHouse : public Component, public Usable {
 public:
  void PickUpItem() override;
};

}  // namespace morvane
