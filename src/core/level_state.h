#pragma once

#include <limits>
#include <string>
#include <vector>

#include "platform/math.h"

namespace morvane {

/// The house number or place number of nowhere.
inline constexpr int kNowhere = std::numeric_limits<int>::max();
inline constexpr int kBankHouseNumber = 7;

/// The city's blackboard: what every component may read and write. Each city starts afresh.
struct LevelState {
  // Play.
  /// Set only by LevelManager::CallTogglePause.
  bool isPaused = false;
  bool IsGameOver = false;
  bool isPlayerAlive = true;
  bool isDeathCauseByBank = false;
  // Loot or money has changed since the last save.
  bool isStealSomeThing = false;
  bool isMoneyChange = false;

  // Wealth.
  int totalMoney = 0;
  /// What the HUD shows as settled; its count starts from here.
  int lastmoney = 0;
  bool IshouseBaught = false;
  int showFamilySupportmoneyAlertPrice = 60000;

  // Where the player is.
  bool isPlayerInCar = false;
  bool isplayerInHouse = false;
  bool isplayerInBank = false;
  bool isPlayerInBankRange = false;
  bool isPlayerInPawnShop = false;
  bool isPlayerNearPawnShop = false;
  bool isPlayerInBlackMarkeet = false;
  /// The supermarket.
  bool isPlayerInMarkeet = false;
  bool isPlayerInRangeOfSupperMarkeet = false;
  bool isPlayerInRangeOfGarage = false;
  bool isPlayerStandOnGroundFloor = false;
  /// The place that he is in, by its number for the police and by its place number.
  int PlayerInHouseNumber = kNowhere;
  int playerCurrentHouseIndex = kNowhere;
  /// The last marked place that he left: 1 any other, 2 the pawn shop, 3 the black market.
  int lastAction = 0;
  /// Chooses the set of spots at which a loaded game starts.
  bool FirstSpawnPositionTotorial = true;

  // What he holds and does.
  int weaponNumber = 0;
  bool isWeaponHold = false;
  bool isPlayerHoldKnife = false;
  bool isPlayerHaveCrowbar = false;
  /// The tool bar is open.
  bool WeaponButtonIspressed = false;
  /// He took the storage box from the ground.
  bool dropBoxCheck = false;
  bool showDropImidiateIcon = true;
  /// Picking a lock, hacking or cutting: a crime to any witness.
  bool isplayerOppningLock = false;
  bool isPlayerOpeningGarageLock = false;
  bool isPlayerBuyBoxFromBlackMarket = false;
  /// The devices that a locked place needs, for the tool alert.
  std::vector<int> requiredToolIndex;

  // Open panels.
  bool isGaragePanelOpen = false;
  bool isBuyHousePanelOpen = false;
  /// The backpack shop.
  bool isNewCreditsPanelOpen = false;

  // His car.
  int Currentcarnumber = 0;
  float currentCarHealth = 100;
  bool isCarMusicRunning = false;

  // The police.
  bool isPlayerDoneSuspecious = false;
  bool isPlayerSuspectForGarage = false;
  bool isPlayerSuspectForSuperMarkeet = false;
  bool isalarmRunning = false;
  bool isPoliceFollowing = false;
  bool isPoliceCarsAreClose = false;
  bool pedistrinKilled = false;
  Vec3 pedistrinKilledPos;
  int CrimeInHouseNumber = kNowhere;

  // The bank robbery.
  bool isBankRobberyStart = false;
  double bankRobberyStartTime = 0;
  int bankRobberyCarNumber = 0;
  bool isPlayerPickedKey = false;
  bool isPlayerPickedmanagerCard = false;
  /// He stands where the infrared gun works.
  bool isIRGunUseCorrect = false;
  bool isPlayerCarAtSafePlace = false;

  // Restocking, and what the hints say of it.
  int houseRestorePersent = 50;
  int houseRemaningItems = 0;
  std::string houseReStockedTime;

  // Tutorials and cut scenes that are running.
  bool isUiTutorialRunning = false;
  bool isTotorialAisRuuning = false;
  bool isTotorialBisRuuning = false;
  bool isTutorialBMisRunning = false;
  /// The controls tutorial has just ended.
  bool isGameTutorialFinished = false;
  bool thirdCutSceneRunning = false;
};

}  // namespace morvane
