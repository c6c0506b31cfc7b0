#pragma once

#include <array>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "core/level_state.h"
#include "core/map_places.h"
#include "core/singleton.h"
#include "platform/scene/event.h"

namespace morvane {

class PlayerDetectionHouseToggle;
class Animator;
class CarBag;
class ReferanceManager;
class VehicleController;
class Walker;

/// The events to send when a place's loot count reaches 5, 10, 25 and 50.
struct LogEvent {
  std::vector<int> EventNumbers;
};

enum class VideoRewardType { Cash = 0, Save = 1, Bribe = 2 };
/// The panel that offers a video of the type Cash.
enum class CashVideo { None, BlackMarket, House, ShortOfMoney, Repair, LevelUp };

/// A place's number for the police: a type of its own, so that it cannot be taken for a delay.
enum class PoliceHouse : int { EscapeByCar = 5, EscapeOnFoot = 6, Bank = kBankHouseNumber };

/// Where the police come from for a crime in one place.
struct CrimeNearPoints {
  /// For the second dispatch car, and for the first.
  std::array<Vec3, 2> points;
  /// They then come without delay.
  bool isCrimeOccordBefore = false;
};

/// The hub of the city: its shared state, the events through which components hear of each other,
/// and the flow of play. Each feature below is implemented in core/level/<feature>.cpp, and keeps
/// its own state in a struct.
class LevelManager : public Singleton<LevelManager>, public LevelState {
 public:
  Handle<ReferanceManager> referanceManager;
  /// The car that the player is in, or last got out of.
  Handle<VehicleController> CurrentDrivenCar;

  // Events, pausing and the HUD: hub.cpp

  using GenralEvent = Event<>;
  using GenralInt = Event<int>;
  using PauseEvents = Event<bool>;
  using SoundEvents = Event<Object&>;
  using GenralVector3 = Event<Vec3>;
  using RelayDeviceEvents = Event<Object&, bool&>;

  /// Carries true when play runs again, false when it pauses.
  PauseEvents TogglePause;
  /// Carries the number of the chosen tab.
  GenralInt ChangeImage;
  GenralInt HouseBought;
  /// Carries a marker at the place of the noise.
  SoundEvents SoundPlayed;
  /// A getaway is over: 0 for the robbery's car, else 1.
  GenralInt RobberyExecute;
  /// Carries an interior that has streamed in.
  SoundEvents NewHouseGenrate;
  GenralVector3 InformBankGurd;
  /// Carries the key that signals, and its flag for a listener that captures the signal to set.
  RelayDeviceEvents RelayDevice;
  /// Carries whether the player is on foot.
  PauseEvents ToggleIsKainamatic;
  PauseEvents ToggleNavMeshObstacle;
  GenralEvent PlayerOutFromPawnShop;
  /// The marker that SoundPlayed carries.
  Handle<Object> empty;

  /// The one way to pause (true) and resume play. It leaves the time scale alone.
  void CallTogglePause(bool value);
  void CallChangeImage(int value) { ChangeImage.Raise(value); }
  void CallHouseBought() { HouseBought.Raise(0); }
  void CallSoundPlayed(Vec3 pos);
  void CallRobberyExecute(int num) { RobberyExecute.Raise(num); }
  void CallNewHouseGenrate(Object& go) { NewHouseGenrate.Raise(go); }
  void callInformBankGurd(Vec3 pos) { InformBankGurd.Raise(pos); }
  void CallRelayDevicec(Object& go, bool& isHacked) { RelayDevice.Raise(go, isHacked); }
  void CallToggleIsKainamatic(bool value) { ToggleIsKainamatic.Raise(value); }
  void CallToggleNavMeshObstacle(bool isEnable) { ToggleNavMeshObstacle.Raise(isEnable); }
  void CallPlayerOutFromPawnShop() { PlayerOutFromPawnShop.Raise(); }

  /// Shows or hides the HUD on foot; in a car only the minimap follows.
  void ToggleUi(bool value);
  /// Puts away whatever panel of play is open, as an arrest or the end of the game begins.
  void ClosePanelsOfPlay();
  /// Brings back the controls of wherever the player is, after a panel has closed.
  void DecideContolesShow();
  /// The same, and the minimap.
  void decideContolesOnCreditsBack();
  void MuteAllSounds();
  void UnMuteAllSounds();
  void PlayClick();
  Walker& GetFPSRigidBodyWalker() const;
  /// 0 for a house number that is no place's.
  int ConvertHouseNumberToIndex(int houseNumber) const;
  /// Clears a body away after a while.
  void DestoyObject(Object& go);

  // Starting and entering play: start_up.cpp

  void OnEnable() override;
  void OnStart() override;
  void OnAfterFrame() override;
  /// The opening was skipped, or is switched off.
  void onSkipBtnClick();
  void OnVideoCutSceneEnd();
  void MakeFpsVisibal();

  // Pausing, losing and leaving: flow.cpp

  void PauseBtnClick();
  void ResumeBtnClick();
  void InventoryBackBtnClick();
  void ShowGameOverPannel();
  void ContinueGamebtnClick();
  /// These two first warn of progress that has not been saved.
  void ReStartbtnClick();
  void HomebtnClick();
  /// Loot or money has changed since the last save, and a save could keep it.
  bool HasUnsavedLoot() const;
  /// Leaving now would lose unsaved loot; after game over it is lost already.
  bool HasUnsavedProgress() const;
  /// Reloads the city at its last save, with no warning.
  void RestartNow();
  /// Goes home after a moment, once however often it is called.
  void LoadHome();
  void LoadHome1();
  /// Goes home without the loading panel.
  void loadHomeScence();
  void NewGameButnClickKidDiePanel();
  void loadLevel(int lvl);

  // The player's ways to save: saving.cpp

  void saveBtnClick();
  void OffSavingpanel();
  void ShowSavefromPawn();
  /// Offers a save for a few seconds.
  void checkCanshowSave();
  void hideSavePannel();
  /// The save for a fee.
  void FineYesBtnClick();
  void FineNoBtnClick();

  // The hint banner: hints.cpp

  /// Shows hint `i` of data/hints.json, unless what is going on forbids it.
  void ShowInstruction(int i);
  void hileInstrucetionpanel();
  /// Shows the last hint again, for one who missed it before it hid itself.
  void showLocalInc();

  // Money and experience: money.cpp

  int maximumLevels = 1;
  /// By level: the total experience at which it is left, and the reward for that.
  std::vector<int> _levelsRP;
  std::vector<int> _levelsReward;

  int Currentlevel() const;
  int CurrentXP() const;
  static int GetItemXP(int itemPrice);
  int TotalSoldItems() const;
  /// For income. To spend, subtract from totalMoney and call UpdateMoney.
  void AddCash(int amount);
  void UpdateMoney();
  void SetMoneyText(int money);
  void CheckLevelUpgrade();
  void LevelUpgradeNoThankClicked();
  /// Counts a reward up on screen, then pays it and saves.
  void callCorotineOfMoneyAnimation(int amountToAdd);
  void setAnimatiionText(int amount);
  /// Counts up a price that has been paid. `co_await` it, and end with EndSpending.
  Routine CountSpending(int price);
  void EndSpending();

  // Rewarded videos: videos.cpp

  /// The panel that offers the video stays up until the reward is granted.
  void ShowRewardedAd(VideoRewardType rewardType, CashVideo value = CashVideo::None);
  void RewardWithVideo(CashVideo panel) { ShowRewardedAd(VideoRewardType::Cash, panel); }
  void LevelUpgrade2xCalimClicked() { RewardWithVideo(CashVideo::LevelUp); }
  void SaveWithVideo() { ShowRewardedAd(VideoRewardType::Save); }

  // Numbered analytics events: analytics.cpp

  /// By place number.
  std::vector<morvane::LogEvent> logEvents;

  /// Sends the event that data/analytics_events.json gives that number, if any.
  void SendEvent(int s);
  void LogEvent(std::string_view eventName);
  void SendEventByHouseIndex(int index);
  void SaveEventHandle(int a);
  void OnCart_GameScreen();
  void ReviewRequest();

  // Bags, the box and the house: logistics.cpp

  static constexpr int kHousePrice = 70000;
  /// What the panels that ask for money show.
  static constexpr int kSaveFee = 1000;
  static constexpr int kRepairPrice = 1000;
  static constexpr int kBribe = 500;
  static constexpr int kVideoCash = 500;

  /// The seat that the six operations below act on.
  Handle<CarBag> currentActionObject;
  Handle<Object> dropBoxBtn;
  Handle<Object> dropAbleBox;
  Handle<Object> PawnShopCircleEffect;

  /// Opens the panel of what he can do at that seat.
  void CurrentActionOnCar(CarBag& obj, bool canPutItems);
  void DropBag();
  /// Swaps his bag for the seat's.
  void RepcaleBag();
  void pickBag();
  void DropBox();
  void pickBox(bool isCallfromBlackMarkeet);
  void PutItemsInBox();
  /// Puts the storage box into his hands, wherever it was.
  void CarryBox();
  void BoxDropFromBtn();
  /// Puts any tool away, and hides the bare arms.
  void FreeHandsForCarrying();
  /// Shows the price tag of a stealable object, or hides it.
  void ToggleTextOnObject(const Object& object, bool value);

  /// Opens it at that device.
  void PlayerEnterInBlackMarket(int _index);
  void PlayerOutFromBlackMarket();
  /// These two open and close the backpack shop.
  void OnOpenNewOfferbtnClick1();
  void OnCloseNewOfferBtnClick();
  void ShowBuyHouseBtn(bool value);
  /// Opens or closes the house's offer.
  void OnBuyHouseMainBtnClick(bool value);
  void BuyBtnPannel();
  void ProgressPannelOkBtnClick();
  /// At every save: schedules the restock of the places that are more than half sold.
  void schedualHouseRestoreTime();

  // Entering places: places.cpp

  /// The interiors that exist, by house number.
  std::array<Handle<Object>, 7> houses;

  void CreateHouse(PlayerDetectionHouseToggle& go);
  void DeleteHouse(int index, bool& house);
  /// The pedestrians and the traffic.
  void ShowStreetLife(bool isShown);

  // The car: car.cpp

  /// The radio's present track.
  int lastAudio = 0;
  /// The zone in which the first heist's drive ends.
  Handle<Object> pawnShopGreenCenter;

  void PlayerGetInTheCar(VehicleController& CurrentCar);
  /// The exit button: he is out a second later.
  void GetOutFromMyCar();
  void PlayerGetOutFromCar_vosk();
  void StopCar2();
  /// Whether a bank robbery runs, with that car for the getaway.
  bool IsGetawayCar(int carNumber) const;
  /// Calls the police off. The robbery has succeeded if its own car was got rid of.
  void EndGetaway(bool isRobberyCar);
  /// The reset button, which acts when it was held long enough on a car that is stuck.
  void PressedCarButtonDown();
  void PressedCarButtonUp();
  /// Puts the driven car on the nearest road.
  void ReSetPos();
  void payFineToRepairCar();
  /// Restores their shared health, and closes the repair pop-up.
  void RepairCars();
  /// The next track, if the radio was left on.
  void PlayMusic();
  void OnOffCarMusicBtnClick();
  void OffMusicByCarExit();

  // The map: map.cpp

  /// By map index. A place id is that index, "_" and the place's house number.
  std::vector<MapIconInfo> mapIconInfo;

  /// Opens the card of the place with that id on the full-screen map.
  void MapIconClicked(std::string s);
  /// Whether a device is missing to rob the place. It lists them in requiredToolIndex.
  bool isPlaceLocked(const std::string& s, bool showInstruction);
  /// Follows the map's change of size; to open or close the map, call Minimap::SetFullScreen.
  void ToggleMapZoom(bool value);
  void ApplyExtraZoom();
  void ToggleMapIcons(bool value);
  void ShowMap();

  // Hand tools: tools.cpp

  /// The fire button, with the count of bottles beside it.
  Handle<Object> actionBtn;
  /// The devices that it takes to rob the bank.
  std::vector<int> requidDevices;

  /// Takes one of `tools` into the hands, or puts it away if it is there. For one that he does not
  /// own, the black market opens.
  void SelectWeapon(int i);
  /// Lets go of any tool at once. The bare arms stay hidden until ShowHands.
  void HideLocal();
  /// Shows the bare arms, unless they hold something again.
  void ShowHands();
  /// The tool bar has opened: it is to close by itself, except in a tutorial.
  void HideWeapon(Animator& toolBar);
  /// Closes the tool bar.
  void Hide();
  /// Keeps the tool bar open.
  void AutoHide();
  /// Hints at the screwdriver (for 1) or the wire cutter: to take it, or to buy it.
  void CheckIsBuyScrewDriver(int i);
  void HideRequirdDevice();

  // The police: police.cpp

  /// By a place's number for the police.
  std::vector<CrimeNearPoints> HouseCrimePoints;

  // Each report replaces those that the police have not yet answered.

  /// A witness, or a body: they come in about three minutes.
  void CallTheCop(Vec3 pos);
  /// A phone call: they come within `time`, and at most half a minute sooner.
  void CallPoliceImidiatly(Vec3 pos, std::chrono::seconds time);
  /// They come at once.
  void CallPoliceImidiatly(Vec3 pos, PoliceHouse houseNumber);
  /// The hint that they are about.
  void WarnOfPolice();
  /// Hides the officer, back at his drop point.
  void RecallOfficer();
  void OffThePolice();

  void ShowPoliceBribePanel();
  void BribePoliceWithCash();
  void BribePoliceWithRV() { ShowRewardedAd(VideoRewardType::Bribe); }
  void RefuseBribe();

  /// The body counts against the player until it is cleared away, after that many seconds.
  void PedestrianKilled(Object& go, float disAppiarTime);

  // Alarms: alarms.cpp

  void CallPoliceForJewLary(Vec3 pos);
  void CallPoilceForBank(Vec3 crimePos, int time);
  /// Starts the countdown of the supermarket or the garage, in seconds.
  void SendPoliceCallForMarkeet(Vec3 position, int TotalTime);
  void ToggleAllarmSound(bool value);
  /// The warning light, which goes on only in the supermarket as a countdown runs out.
  void PlayLightAnimation(bool value);

 private:
  // start_up.cpp
  void StartNewGame();
  void LoadPreviousGame();
  void CollectHomeScreenMoney();
  void PlayCutScene();

  // flow.cpp
  struct Flow {
    bool once = false;
  } flow_;
  void HideForGameOver();
  Routine EndGame();

  // hints.cpp
  struct Hints {
    int currentInstruction = 0;
    bool isInsutructionShowing = false;
  } hints_;
  bool IsHintIgnored(int number) const;
  void ShowHintRow(int number);
  void RepeatInstruction();
  void CheckForBankToolInstruction();
  Routine SendNormalInstruction(int i);

  // money.cpp
  struct Money {
    bool isMoneyChangeEffectRuning = false;
  } money_;
  void SendMoneyMilestone();
  Routine moneyChangeEffect(int lastAmt, int NewAmt);
  Routine addCreditsAfterAnimation(int amount);

  // videos.cpp
  void GrantVideoReward(VideoRewardType rewardType, CashVideo value);
  void GrantCashVideo(CashVideo value);

  // analytics.cpp
  struct Reports {
    bool isSendPoliceEvent = true;
  } reports_;

  // logistics.cpp
  void LetGoOfBox();

  // car.cpp
  struct ResetHold {
    double timeToPressCarButton;
    std::array<Vec3, 2> wheels;
  };
  struct Driving {
    double PlayerIntheCarTime = 0;
    std::optional<ResetHold> hold;
    /// The player wants the radio on.
    bool musicSettings = true;
    /// Waits for the song on the radio to end.
    RoutineId songEnd;
  } car_;
  void BeginGetaway();
  /// The next song comes when this one has played to its end, which a pause puts off.
  Routine PlayNextSongAtTheEnd();
  /// A pause holds the song where it is.
  void HoldCarMusic(bool isHeld);
  Routine CheckCarIsLoaded();
  void SendCloseDoorCall();
  void CheckForTimeToPlayCutScene();
  void ShowThirdCutSceneDialLog();

  // map.cpp
  struct MapUse {
    int countClickOnMapPlace = 0;
  } map_;
  void showLastHouse();
  void RemoveMapLayerFromCamera();

  // tools.cpp
  struct Tools {
    /// The hand model that is on its way.
    int seclctLocalWeaponnumber = 0;
    /// The tool bar's.
    Handle<Animator> anim;
  } tools_;
  /// False, after showing why, for a tool that he does not have.
  bool ClaimTool(int tool);
  void TakeTool(int tool);
  void checkHandsPosition();
  void selectFlashLight();
  void SelectLocal();

  // police.cpp
  struct Police {
    /// The dispatches that are still waiting.
    std::vector<RoutineId> dispatches;
    /// The bodies in the streets.
    int countforped = 0;
  } police_;
  void Dispatch(Vec3 pos, float wait, int houseNumber);
  void CancelDispatches();
  void ArmStandDown();
  void OffPolice();
  void OffPolice360();
  void ReleaseForBribe();
  CrimeNearPoints* CurrentCrimePoints();
  Routine startPolice(Vec3 pos, float wait, int houseNumber);
  Routine CheckForPoliceCarDistanceJob();
  Routine PlaceTheCharactor(Handle<Object> go, float seconds);

  // alarms.cpp
  struct Alarms {
    RoutineId countdown{};
    int lastSendTimeForAlarmTimmer = 0;
    bool canPlayLightanimation = false;
    bool isRunningCallPoilceForBank = false;
  } alarms_;
  void ShowCountdown(int secondsLeft);
  Routine startTimer(Vec3 pos, int totalTime);
  Routine startbankAlarm(Vec3 crimePos, int time);
};

/// The running city's hub. Throws in a scene without one.
inline LevelManager& Level() {
  return *LevelManager::Instance();
}

}  // namespace morvane
