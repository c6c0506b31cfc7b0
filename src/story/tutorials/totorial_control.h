#pragma once

#include <string>
#include <vector>

#include "core/singleton.h"
#include "platform/math.h"

namespace morvane {

class AudioSource;
class Button;
class MapItem;
class StealableItem;
class UiText;
class UiTutorialControler;

/// Walks a new player through one whole heist, one target at a time, with the rest of the city kept
/// out of his way; and then through buying and using a crowbar. Nothing of it is saved: the scene's
/// own state is that of a game without a tutorial, and every ending returns to it.
class TotorialControl : public Singleton<TotorialControl> {
 public:
  using Objects = std::vector<Handle<Object>>;
  static constexpr int kReward = 5000;

  /// What the first heist waits for.
  enum Step {
    kNotStarted,
    kTryDoor,
    kOpenDoor = 3,
    kTakeLaptop,
    kTakeTv,
    kLoadTv,
    kGetIn,
    kOpenMap,
    kCloseMap,
    kSellLaptop,
    kOpenTrunk,
    kUnloadTv,
    kSellTv
  };

  /// What the black-market tutorial waits for.
  enum MarketStep {
    kMarketNotStarted,
    kEnterMarket,
    kChooseTool,
    kPressBuy,
    kConfirmPurchase,
    kLeaveMarket,
    kOpenToolBar,
    kSelectCrowbar,
    kUseCrowbar,
    kMarketDone
  };

  // Where it starts. The door lies straight ahead of the player.
  Vec3 carPosition;
  Vec3 PlayerPosition;
  Vec3 PlayerRotation;

  // Its targets.
  Handle<Object> bagTodrop;
  Handle<Object> HouseDoor;
  Handle<Object> frontDoorTohighLight;
  Handle<Object> carTrunkToHighLight;
  /// The laptop.
  Handle<Object> firstStealAbleItemToHighLight;
  /// The TV, whose child is an arrow.
  Handle<Object> secondStealAbleItemToHighLight;
  Handle<Object> pawnShopCounter;
  Handle<MapItem> pawnShop;
  Handle<MapItem> PlayerCar;

  // What shows the way.
  Handle<Object> footPath;
  Handle<Object> backFootPath;
  Handle<Object> ArrowOnWall;
  Handle<Object> arrowInCarTrunk;
  Handle<Object> particleAtTrunk;
  Handle<Object> particleAtFrontDoor;
  Handle<Object> particleAtPawnShop;
  /// Its parent holds all of the above but the arrows on the TV and the car.
  Handle<Object> roadSigns;
  /// Its children are where a stuck car is put.
  Handle<Object> RegenratePoints;
  /// Pointers: at the minimap, and at the pawn shop's icon, the route button and the map's exit.
  Handle<Object> uiClick;
  Handle<Object> clickIconPawn;
  Handle<Object> clickIconPawnB;
  Handle<Object> clickIconPawnC;
  /// Holds the three pointers of the full-screen map.
  Handle<Object> uiClickOnBigView;
  /// Points at whichever button leads on at the pawn shop.
  Handle<Object> salePointer;

  // What keeps him from straying.
  /// Round the street and the house, and round the living room.
  Handle<Object> lineBlocker;
  Handle<Object> blockCollider;
  /// Covers the car's controls during the map's steps.
  Handle<Object> UiHideTotorialMapPanel;
  /// The rest of the house's loot, which could fill his hands or the trunk for good.
  Objects otherLoot;

  // What is put away meanwhile.
  Handle<Object> PoliceCar1;
  Handle<Object> PoliceCar2;
  Handle<Object> particleAtGarage;
  Handle<Object> pawnShopCollider;
  Handle<Object> cartBtn;
  Handle<Object> secondBag;
  Handle<Object> storeageBox;
  Handle<Object> toolSelectionBtn;
  Handle<Object> HifeInfobtn;
  /// While it is hidden, the first heist lets nobody into the car.
  Handle<Object> carGetInbutton;
  Objects infoBtn_savebtns;
  /// The last stays until he has tried the door.
  Objects itemsToHide;
  Handle<Button> ImidiateDrop;
  Handle<Button> OpenInventory;
  Handle<Button> BackBtnFromSellPanel;
  Handle<Button> CarExitButton;

  // Its own screens and sound.
  Handle<Object> TotorialConfirmationPanel;
  Handle<Object> skipBtn;
  Handle<Object> totorialComplePanel;
  Handle<Button> continueButton;
  Handle<UiText> completionHeadline;
  Handle<UiText> completionAdvice;
  Handle<AudioSource> music;
  Handle<UiTutorialControler> uiTutorialScript;

  // The pointers of the black-market tutorial, in their order.
  Handle<Object> blackMarketBtnPressed;
  Handle<Object> crowbarBtnPressed;
  Handle<Object> purcahsedBtnPressed;
  Handle<Object> confirmationBtnPressed;
  Handle<Object> blackMarketBackBtnPressed;
  Handle<Object> weaponSelectBtnPressed;
  Handle<Object> crowbarSelectBtnPressed;
  Handle<Object> crowbarUseBtnPressed;

  Step step = kNotStarted;
  bool isTotorialRunning = false;
  MarketStep BMTutStep = kMarketNotStarted;

  // The steps: first_heist.cpp

  void OnLearnBtnclick() { StartTotorial(); }
  /// The pawn shop was tapped on the map, and then the route was set.
  void MapIconClick();
  void MapSetDestinationClick();
  /// Where he is to go now; empty while that is nowhere.
  Handle<Object> Goal() const;
  void OnFrame() override;

  // Taking the city away and giving it back: first_heist_frame.cpp

  void ShowTotorialConfirmation();
  /// Hides the map's icons and the life in the streets.
  void HideAllIcons();
  /// For a game that has no first heist. One that was left halfway is settled as its skip would.
  void Dismiss();
  /// The skip at the confirmation, which pays nothing, and the skip during play, which does.
  void OnSkipBtnclick();
  void OnTotorialSkipOnGame();
  /// The crowbar errand ends through these too. The first pays the reward and saves it, for one who
  /// quits at the panel; the panel's button closes it and goes on to the black market.
  void CompleteTotorial();
  void PlayTutorialCompletePanel();
  void OnTotorilaCompleteButtonClick();
  /// Undoes HideAllIcons.
  void ShowCityLife();

  // The black-market tutorial: black_market_tutorial.cpp

  void StartBlackMarketTutorial();
  /// The player has done `deed`. If the black-market tutorial waits for just that, it goes on.
  static void Report(MarketStep deed);
  void DecideTutorialAction();

 private:
  // first_heist.cpp
  void StartTotorial();
  bool IsStepDone() const;
  bool HoldsTv() const;
  bool IsTvSold() const { return !secondStealAbleItemToHighLight; }
  void PointAtLaptop();
  void PointAtTv();
  void PointAtTrunk();
  void PointAtDriversDoor();
  void PointAtMinimap();
  void PointAtPawnShopIcon();
  void PointDownTheRoad();
  void PointAtTrunkAgain();
  void PointAtTvInTrunk();
  void PointAtCounter();

  // first_heist_frame.cpp
  void Begin();
  void ShowDistractions(bool areShown);
  void AllowLootButtons(bool areAllowed);
  void AllowMap(bool isAllowed);
  void AllowMapExit(bool isAllowed);
  void GiveBackPauseAndMap();
  void EndFirstHeist();
  void ClearGuides();
  void Abandon();
  /// The skip's reward, and the black-market tutorial after it.
  void PayForSkip();
  /// Pays the reward and saves it, once, whatever step the save stops at.
  void PayReward();
  Routine OpenCompletionPanel();

  // black_market_tutorial.cpp
  void FinishBlackMarketTutorial();

  int savedMoney = 0;
  /// The map's steps are over.
  bool isClearSetdestination = false;
  bool wasToldToLeave_ = false;
};

/// The running city's. Throws in a scene without one.
inline TotorialControl& Tutorial() {
  return *TotorialControl::Instance();
}

}  // namespace morvane
