#pragma once

#include <array>
#include <vector>

#include "core/singleton.h"
#include "loot/restock_records.h"
#include "platform/audio/sound.h"
#include "platform/render/texture.h"
#include "platform/scene/template.h"
#include "platform/ui/picture.h"
#include "platform/ui/ui_image.h"
#include "story/story_records.h"

namespace morvane {

class AudioSource;
class BlackMarkeetManager;
class Button;
class Camera;
class CarBag;
class CutSceneManager;
class Joystick;
class GarageMaanager;
class StealableItem;
class MapInfoParentHolder;
class MapItem;
class StealManager;
class ThiefKidnapCutScene;
class UiText;
class Weapon;
class WeaponHolder;
struct Material;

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
  /// The arms that carry something large, and what holds that thing.
  Handle<Object> showableItemHand;
  Handle<Object> parentOfShowableItem;
  Handle<Object> handsWithBox;
  Handle<WeaponHolder> playerWeapon;
  /// Its child 1 is the flashlight.
  Handle<Object> playerWeaponsParent;
  Handle<Weapon> KnifeInplayerWeapon;
  Handle<Weapon> CrowBarInplayerWeapon;
  Handle<Weapon> StunGunInplayerWeapon;
  // The arms with each of the other tools. All have an Animator.
  Handle<Object> LazerHands;
  Handle<Object> WireCutterInHands;
  Handle<Object> screwDriverInHands;
  Handle<Object> handsWithHackingDevice;
  Handle<Object> handsWithCard;
  Handle<Object> relayingHackingPlayerWeapon;
  Handle<Object> asidBottlePlayerWeapon;
  /// Of all his arms. It wears one of HandsTextures: bare, gloved.
  std::shared_ptr<Material> handsSkin;
  std::vector<TexturePtr> HandsTextures;

  // Loot, and where it travels.
  /// By the number in the unique key. It has gaps.
  std::vector<Handle<StealableItem>> stealableItem;
  /// The insides of the first car's trunk and of the truck's.
  std::array<Handle<Object>, 2> CarDikiTrunkForPaceItem;
  /// Three seats of the first car, three of the truck and one of the sports car.
  Handle<CarBag> bag1, bag2, bag3, bag4, bag5, bag6, bag7;
  std::array<Handle<CarBag>, 7> BagPlaces() const {
    return {bag1, bag2, bag3, bag4, bag5, bag6, bag7};
  }
  /// What tells the three bags apart.
  std::vector<TexturePtr> textures;

  // His cars.
  Handle<Object> newCarok;
  Handle<Object> offroadTruck;
  Handle<Object> sportsCar;
  /// By car number.
  Objects cars;
  /// Clears them away for a scene, or brings back those that have not been blown up.
  void ShowCars(bool areShown) const;
  /// The first car's driver's door.
  Handle<Object> CarDoor;
  Handle<Object> voskCamera;
  Handle<Object> CarOutButton;
  Handle<Object> RepairPopup;
  Handle<GarageMaanager> garageMaanager;
  /// The wreck of a burnt car. An Expoloision is among its children.
  Template BlastAblecar;
  Handle<AudioSource> carMusic;
  std::vector<SoundClip> carMusicClips;
  /// The radio's switch, and what it shows while pressing it would switch on, and off.
  Handle<UiImage> carMusicBtn;
  Picture musicOnBtn;
  Picture musicOffBtn;

  // The police.
  /// The two dispatch cars.
  Handle<Object> PoliceCar;
  Handle<Object> PoliceCar2;
  Handle<Object> policeMan;
  /// Where the officer gets out: before the place that the player entered last.
  Handle<Object> policeCarDestination;
  /// The thief as a car and as a policeman catch him.
  Handle<Object> TheifForCarHit;
  Handle<Object> TheifForPoliceMan;
  Handle<AudioSource> policeFeezeSound;
  /// The HUD's alert that someone has phoned them.
  Handle<Object> policeLight;
  Handle<UiImage> policeLightBar;
  Handle<UiText> policeTimerText;
  Handle<Object> policeBribePannel;

  // Alarms. All but the jeweller's sound while their object is shown.
  Handle<AudioSource> AlarmBank;
  Handle<AudioSource> AlarmSuperMarkeet;
  /// That of the supermarket or the garage, whichever the player came near last.
  Handle<AudioSource> Alarm;
  Handle<AudioSource> alramJewlary;
  /// The flashing warning of an alarm.
  Handle<Object> camLigt;

  // What happens to people. Each effect and voice is moved to whoever needs it.
  Handle<Object> Blood;
  /// The stun gun's sparks.
  Handle<Object> PrticleFire;
  Handle<AudioSource> DeathSound;
  Handle<AudioSource> DeathGirlSound;
  Handle<AudioSource> hySound;
  Handle<AudioSource> punch1;
  Handle<AudioSource> punch2;
  Template MoneyForDrop;
  /// Shown once the player has picked the card up.
  Handle<Object> bankManagerCardInHands;
  /// The granny switches it on when she hears an intruder.
  Handle<Object> Homelight;
  /// The city's sun: the kidnap scene switches it off.
  Handle<Object> environmentLight;

  // Secured places and the bank.
  /// The screen of the hacking device in his hand, and what it shows: idle, working, done.
  std::shared_ptr<Material> HackingDevice;
  std::vector<TexturePtr> hackingDeviceTextures;
  Handle<AudioSource> NumbersSound;
  Handle<AudioSource> BeepSound;
  /// Its Animator has the state "OpenGarageGate".
  Handle<Object> garageGate;
  Handle<AudioSource> GarageGateSound;
  Handle<Object> highLighterForSportsCar;
  /// The cordon and the policemen of the closed bank.
  Handle<Object> bannedBank;

  // The story.
  Handle<ThiefKidnapCutScene> thiefKidnapCutScene;
  /// The prompt to move the family.
  Handle<Object> familyThirdCutScene;
  Handle<Object> kidDieGAmeover;
  Handle<Object> ParticleAtPlayerOldHouse;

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
  /// Opens the black market.
  Handle<Object> BMButton;
  Handle<Joystick> joyStic;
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
  /// The canvas of the panels that open in play, under the alerts.
  Handle<Object> panels;
  Handle<Object> pausePanel;
  Handle<Object> gameOverPannel;
  Handle<Object> loadingPanel;
  Handle<UiImage> loadingBarFiller;
  Handle<Object> levelUpgradePanel;
  Handle<UiText> levelCompleteRewardTxt;
  Handle<Object> InsufitientMoneyGlobal;
  Handle<Object> WarningPanel;
  Handle<Object> warningPanelForRestart;
  /// The offer of the crowbar errand.
  Handle<Object> tutorialBScreen;

  // Saving.
  Handle<Object> GameSavingPanel;
  Handle<Object> GameSavedPanel;
  Handle<Object> saveFailedPanel;
  Handle<UiText> saveFailedMessage;
  /// Says that the game goes on from the save before the last, which could not be read.
  Handle<Object> saveFallbackPanel;
  Handle<UiText> saveFallbackMessage;
  /// Says that a family challenge is not saved.
  Handle<Object> challengeNotSavedPanel;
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
  /// Stands in for the inventory button while he has no bag.
  Handle<Object> InventoryBtnFromUi;
  Handle<UiText> bagLiterText;
  Handle<Object> bagFillCountAnim;
  Handle<Object> dropShownItemBtn;
  /// The price tag, in the world.
  Handle<Object> objectInfoText;
  /// The count of what a sale or a find brings. Children: the sign, the amount.
  Handle<Object> moneyTextAnimation;
  Handle<Object> bagFullPannel;
  /// It lists the bag, and in the pawn shop what is for sale.
  Handle<Object> inventoryPanel;
  Handle<UiText> inventoryTitle;
  Handle<Object> inventoryButtonParent;
  Template inventoryButtonLayout;
  Handle<UiText> inventoryPannelBagCapacityText;
  Handle<UiImage> inventoryBagImg;
  /// By bag model, from model 1.
  std::vector<Picture> inventoryBagNo;
  /// The item viewer. Below it are "icon", "name", "price" and "quantity".
  Handle<Object> InfoPanel;
  /// Its child shows the model. The camera runs while the viewer is open.
  Handle<Object> InfoObjectParent;
  Handle<Camera> infoPanelCamera;
  Handle<UiText> infoPannelCashText;
  Handle<Object> StoragePannel;
  Handle<Object> StoragebagbtnParent;
  Handle<Object> StorageBoxbtnParent;
  Template StorageBtnLayout;
  Handle<Object> storageBagFill;
  Handle<Object> storageBoxFill;
  Handle<Object> EmptyDiaLog;
  Handle<Object> progressPanel;
  Handle<Object> progressContent;
  Template progressItemLayout;
  Handle<Object> progressBarFill;
  /// What he can do at a seat: with a bag on it, with the box on it, and with nothing.
  Handle<Object> DropBagPannel;
  Handle<Object> pickPannel;
  Handle<Object> DropPannel;

  // The backpack shop.
  Handle<Object> NewCreaditsPanel;
  Handle<Object> purchaseInfoPanel;
  Handle<Object> warningForSmallerBag;

  // Buying the house.
  Handle<Object> HouseBuyBtn;
  Handle<Object> houseInfoPanel;
  /// The outcome. Below it are "message" and "houseVideoBtn".
  Handle<Object> HouseInfo;
  /// The for-sale sign.
  Handle<Object> HouseBuyBanner;

  // The pawn shop.
  Handle<Object> BagItemsPawn;
  Handle<Object> ShowableItemsDropPawn;
  Handle<Object> ShowableItemsDropPawn1;
  Handle<Object> buyBtnForTable;
  /// The desk.
  Handle<Object> showableItemParentPawn;
  Handle<Button> sellButtonPawn;
  Handle<Button> sell2xButton;
  /// The seconds of play before a good visit may ask for a review.
  float ReviewWaitingTime = 600;

  // Other shops and the tools.
  Handle<Object> BlackMarkeetPannel;
  Handle<BlackMarkeetManager> BMM;
  /// The black market's cards by device number, each named like its device.
  Objects gareItms;
  Handle<Object> ToolAlertPannel;
  /// What a lock shows for want of a tool: switch it on together with one of its pages.
  Handle<Object> gareRequidPannel;
  Handle<Object> ScrewDriverRequidPannel;
  Handle<Object> WireCutterRequidPannel;
  Handle<Object> glovesWireCutterRequidPannel;
  Handle<Object> HackingDeviceRequidPannel;
  Handle<Object> vaultBrekerRequirdPanel;
  Handle<Object> cardRequirdPanel;
  Handle<Object> relayDeviceRequidPannel;
  /// Its children are the slots of kToolSlots.
  Handle<Object> toolParentObj;
  Plate toolsSelected;
  Plate toolsUnselected;
  Handle<UiText> bottleCount;
  /// What the fire button shows.
  Picture Hand, FlashLight, Knife, CroBar, ElectricGun, acidBottle;
  Handle<Object> FurniturePannel;

  // The map.
  /// The buttons that open and close the full-screen map, which is mapPanel.
  Handle<Object> toggleSizeInner;
  Handle<Object> toggleSizeOuter;
  Handle<Object> mapPanel;
  Handle<Object> mapExtraZoomBtn;
  /// The card of the tapped place.
  Handle<Object> mapInfo;
  Handle<MapInfoParentHolder> mapInfoParentHolderScript;
  Handle<Object> hideInfoBtn;
  /// Child 0 is its label.
  Handle<Object> setRemoveMarkerButton;
  /// By map index.
  std::vector<Handle<MapItem>> placeIcons;
  // Points of the route graph.
  Handle<Object> safePlaceDestination;
  Handle<Object> familyOldHousePoint;

  // Sounds.
  Handle<AudioSource> btnClickSound;
  Handle<AudioSource> moneyCounting;
  Handle<AudioSource> DropItemSound;
  Handle<AudioSource> DropItemSound1;
  Handle<AudioSource> saleSound;
  /// It is moved to whatever is being taken.
  Handle<AudioSource> lootSound;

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
