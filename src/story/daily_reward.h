#pragma once

#include <vector>

#include "platform/math.h"
#include "platform/scene/component.h"

namespace morvane {

class Button;
class UiImage;
class UiRect;
class UiText;

/// The chest on the home screen, beside HomeScreen. It pays 200 to 600 three hours after the last
/// claim, or on another day; until then it counts down, and a tap shows what it will pay.
class Dailyreward : public Component {
 public:
  struct ChestButton {
    Handle<UiImage> progress;
    Handle<Object> chest;
    /// Starts disabled.
    Handle<Component> wobble;
    Handle<UiText> countdown;
    /// In the countdown's place once it has run out.
    Handle<Object> readyNote;
  };

  struct RewardPanel {
    Handle<Object> root;
    Handle<Object> card;
    Handle<Button> claimButton;
    Handle<Object> chest;
    /// Starts disabled.
    Handle<Component> wobble;
    Handle<UiRect> light;
    Handle<UiText> amount;
    Handle<Object> particles;
  };

  struct TimerPanel {
    Handle<Object> root;
    Handle<Object> card;
    Handle<UiText> amount;
  };

  void OnEnable() override;
  void OnStart() override;

  void OnrewardBtnClick();
  void onClameBtnclick();
  void ToggleTimerPanel();

  /// Hidden while a panel of the chest is up. One named "load" needs a saved game to come back.
  std::vector<Handle<Object>> toggleItems;
  /// The chest's scale when it is ready.
  float fullScale = 0.7f;
  /// Its y is where the ready chest settles, in its parent.
  Vec3 FinalposOfchest;
  /// The timer panel's card springs up to this.
  static constexpr float kTimerCardScale = 0.7f;
  ChestButton Rewardbtn;
  RewardPanel Rewardpanel;
  TimerPanel DailyrewardBgPannel;

 private:
  void ToggleItem(bool show);
  void RestartCountdown();
  Routine CountDown();
  void SetChestGrown(bool isGrown);
  Routine PresentReward();
  Routine Celebrate();
  Routine PulseLight();

  int rewardAmount_ = 0;
  bool canGiveDailyReward_ = true;
  bool isChestGrown_ = false;
  float restScaleOfChest_ = 1;
  float restHeightOfChest_ = 0;
  float restHeightOfCard_ = 0;
  RoutineId countdown_{};
};

}  // namespace morvane
