#pragma once

#include <vector>

#include "core/effects/seesaw.h"
#include "core/singleton.h"
#include "platform/math.h"

namespace morvane {

class AudioSource;
class Button;
class MapItem;
class PlayerDetector;
class UiImage;
class carAssories;

/// The crowbar errand. A player without a crowbar who drives up to the pawn shop is offered a
/// guided trip to the black market to buy one. It ends through the first heist's completion panel.
class TotorialControlB : public Singleton<TotorialControlB> {
 public:
  /// What it waits for.
  enum Step { kCloseMap = -1, kNotStarted, kDrive, kGoIn, kBuy, kComeOut, kDone = 6 };

  // The offer: a button with a text beside it, which opens ReferanceManager::tutorialBScreen.
  Handle<Object> TotorialBtn;
  Handle<Object> TotorialBtnTxt;
  Handle<Object> ReachAtPawnShop;

  // The way.
  Handle<Object> blackMarketNode;
  Handle<MapItem> blackMarkeetPoint;
  Handle<Object> roadSigns;
  /// Its children are where a stuck car is put.
  Handle<Object> RegenratePoints;
  Handle<PlayerDetector> detect;
  Handle<Object> dealer;
  Handle<Button> carExitBtn;
  /// The pointer that shields the other controls, from his arrival on.
  Handle<Object> Shield;

  // The black market's controls: the crowbar's entry, buy, yes, no and close.
  Handle<Button> crowBar;
  Handle<Button> croBuyBtn;
  Handle<Button> EnterBtn;
  Handle<Button> backBtn;
  Handle<Button> ExitBtn;
  // They pulse green until the crowbar is in his hands.
  Handle<UiImage> UiButtonToolBtn;
  Handle<UiImage> UicrowbarBtn;

  std::vector<Handle<Object>> thingsToDeActivateInBM;
  Handle<AudioSource> music;

  Step step = kNotStarted;
  bool canPlayTotorial = false;

  void TotorialBtnClick();
  void OnLearnBtnclick();
  void OnSkipBtnclick();
  /// Where he is to walk now; empty while that is nowhere.
  Handle<Object> Goal() const;

  void OnStart() override;
  void OnFrame() override;

 private:
  void CheckForCrowBar();
  void ReviewOffer();
  Routine ShowTotorilaBtn();

  bool IsStepDone() const;
  void StartTotorial();
  void SetOff();
  void Arrive();
  void LimitMarketToCrowbar(bool isLimited);
  void Finish();
  void ShowComplete();
  void RestoreCity();
  void CloseDetours(bool areClosed);
  /// Keeps him out of the car that brought him, so that he cannot drive off before buying.
  void LockCar(bool isLocked);

  Routine PulseToolButtons();
  void ApplyValue();
  void CheckOpecity();

  Vec3 totorialBtnTxtCurrentPos;
  Handle<carAssories> car_;
  Seesaw<int> seesaw_;
  int num = 0;
};

}  // namespace morvane
