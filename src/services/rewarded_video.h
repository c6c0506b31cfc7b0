#pragma once

#include <array>

#include "platform/scene/component.h"

namespace morvane {

class Button;
class UiImage;

/// The home screen's free cash, beside HomeScreen: a bar of six chests, each opened by a video and
/// paying 100 more than the one before. After the last, the bar starts again.
class RewardedVideo : public Component {
 public:
  static constexpr int kSteps = 6;

  static constexpr int CashAt(int step) { return 200 + 100 * step; }

  void OnStart() override;
  void OnDisable() override { StopAllRoutines(); }

  void ShowRewardedVideo();

  Handle<UiImage> barFill;
  /// By step: how far its video fills the bar, its chest, and the coins that fly from that.
  std::array<float, kSteps> RewardVideoFill{};
  std::array<Handle<Object>, kSteps> Rewards;
  std::array<Handle<Object>, kSteps> particles;
  Handle<Object> Backbtn;
  Handle<Button> videoButton;

 private:
  void Pay();
  Routine OpenChest(int step);
  Routine FillBarTo(int step);
  /// The chests that are done shrink.
  void SizeChests();

  int revardVideoCount_ = 0;
};

}  // namespace morvane
