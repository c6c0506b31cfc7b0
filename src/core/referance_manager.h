#pragma once

#include <vector>

#include "core/singleton.h"
#include "loot/restock_records.h"
#include "platform/audio/sound.h"
#include "platform/render/texture.h"
#include "platform/scene/template.h"
#include "platform/ui/picture.h"
#include "story/story_records.h"

namespace morvane {

class AudioSource;
class Camera;
class CutSceneManager;
class LevelManager;
class StealManager;
class UiImage;
class UiText;

/// The numbers of the player's cars.
enum CarNumber { kFirstCar, kTruck, kSportsCar, kCarCount };

/// The city's registry: where the rules find the scene's objects, and the little state of the world
/// that a save copies. The scene's wiring fills it. Each object is named like its field.
class ReferanceManager : public Singleton<ReferanceManager> {
 public:
  using Objects = std::vector<Handle<Object>>;
  static constexpr int kKeySignalCount = 10;

  void OnEnable() override;
  void OnDisable() override { StopAllRoutines(); }

  // Managers.
  Handle<LevelManager> levelManager;
  Handle<StealManager> stealManager;
  Handle<Object> saveAndLoad;
  Handle<CutSceneManager> cutSceceManager;

  // The world.
  /// Shown one by one when the city starts, to spread the cost.
  Objects environmentModels;
  /// One for each place number.
  Objects housePoint;
  Objects pedastrians;
  Objects TraficCars;

  // The player and his cameras.
  /// The whole first-person rig, hidden while he drives.
  Handle<Object> playerCharactorModel;
  Handle<Object> FPSplayer;
  Handle<Camera> playerCamera;
  Handle<Camera> WeaponCamera;
  Handle<Object> playerArms;

  // What he holds.

  // His cars.
  Handle<Object> newCarok;
  Handle<Object> offroadTruck;
  Handle<Object> sportsCar;
  /// By car number.
  Objects cars;

  // The police.

  // Secured places and the bank.

  // The story.

  // The HUD.
  Handle<Object> ui;
  Handle<Object> playerControles;
  Handle<Object> CarControles;
  Handle<Object> crossHair;
  /// Holds the minimap, the money and level plates, and the menu buttons.
  Handle<Object> minimapParent;
  Handle<Object> mniMap;
  Handle<Object> menuButtons;
  Handle<Object> pauseBtn;
  Handle<Object> PickUpBtn;
  Handle<Object> fIREbTN;
  /// Its parent's image is the gauge of the bag.
  Handle<Object> inventoryButton;
  std::vector<Handle<UiText>> creditsTxt;
  std::vector<Handle<UiText>> levelNumTxt;
  std::vector<Handle<UiText>> xpNumTxt;
  std::vector<Handle<UiImage>> xpBarFiller;
  /// The count of money that has come in. Children: the sign, the amount.
  Handle<Object> moneyTextAnimation2;
  /// The hint banner. Children: the text, an extra marker.
  Handle<Object> InstructionPannel;
  std::vector<SpriteSheet> TMSpriteAssets;

  // The level's panels.
  Handle<Object> pausePanel;
  Handle<Object> gameOverPannel;
  Handle<Object> loadingPanel;
  Handle<UiImage> loadingBarFiller;
  Handle<Object> levelUpgradePanel;
  Handle<UiText> levelCompleteRewardTxt;
  Handle<Object> InsufitientMoneyGlobal;
  Handle<Object> WarningPanel;
  Handle<Object> warningPanelForRestart;

  // Saving.
  Handle<Object> GameSavingPanel;
  Handle<Object> GameSavedPanel;
  Handle<Object> saveFailedPanel;
  Handle<Object> AutosavePanel;
  Handle<Object> saveFinePannel;
  Handle<Object> saveFromPawn;
  Handle<Object> saveOnshop;

  // Doors and locks.
  /// Covers the lock view and starts the work; so does its child 0, a button that says so.
  Handle<Object> openLock;
  Handle<Object> ExitopenLock;
  Handle<UiImage> lockProgress;
  Handle<AudioSource> OpenLockSound;
  Handle<AudioSource> HomeDoorSound;
  Handle<AudioSource> carDoorOpenSound;
  Handle<AudioSource> carDoorCloseSound;

  // Loot screens.
  Handle<Object> inventoryPanel;

  // The pawn shop.

  // Other shops and the tools.

  // The map.

  // Sounds.
  Handle<AudioSource> btnClickSound;
  Handle<AudioSource> moneyCounting;

  // The state of the world.

  // The cars that have been blown up.
  bool car_1_Blast = false;
  bool car_2_Blast = false;
  bool car_3_Blast = false;
  /// The sports car's key signal was captured.
  bool isCarHacked = false;
  std::vector<bool> deviceFrequency = std::vector<bool>(kKeySignalCount);
  bool isGreenCarUsed = false;
  CustomDate GreenCarUsedTime;
  bool isSportsCarUsed = false;
  CustomDate SportsCarUsedTime;
  CustomDate HouseBaughtedTime;
  FamilyStatus family;

  // By place number.
  std::vector<int> houseIndexValue;
  std::vector<int> totalItemInHouse;
  /// Taken, and not yet dropped, put in a trunk or sold.
  std::vector<int> totalSteelItems;
  std::vector<int> totalSoldItemsFromHouse;
  std::vector<int> houseSchedulingInfo;
  std::vector<int> houseIsKnownActial;
  std::vector<HouseRestoreData> houseRestoreData;

 private:
  Routine ShowEnvironment();
};

/// The running city's registry. Throws in a scene without one.
inline ReferanceManager& Refs() {
  return *ReferanceManager::Instance();
}

}  // namespace morvane
