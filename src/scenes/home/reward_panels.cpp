// The daily chest and the free-cash panel.

#include <fmt/core.h>

#include "core/effects/tweeners.h"
#include "core/home_screen.h"
#include "core/money.h"
#include "platform/scene/clock.h"
#include "platform/ui/painter.h"
#include "scenes/home/home_parts.h"
#include "scenes/screens/kit.h"
#include "services/rewarded_video.h"
#include "story/daily_reward.h"

namespace morvane {
namespace {

using namespace anchor;

/// Coins that spring from the middle of its rectangle and fall again, for as long as it is shown.
class CoinFountain : public Graphic {
 public:
  // No coin has any state of its own. Place and size both follow from the clock and the coin's
  // index, so hiding the fountain and showing it again needs no reset, and it comes back in full
  // flow.
  void Draw(Painter& painter, const Box2& box) override {
    constexpr int kCoins = 14;
    constexpr float kGoldenShare = 0.618034f;
    // Half the width is the one unit of measure below, so the spread, the height and the coin size
    // all grow with the rectangle.
    const float reach = box.Size().x / 2;
    for (int coin = 0; coin < kCoins; ++coin) {
      // A flight lasts one second, and the starts are spread evenly over it: at a time of 10.5,
      // coin 7 has 10.5 + 7/14 = 11.0, so its age is 0 and it has just sprung up. The sum is taken
      // in double and cut to its fraction before it becomes a float, so that a clock that has run
      // for long does not make the coins jerk.
      const auto age =
          static_cast<float>(glm::fract(Clock::Get().RealTime() + 1.0 * coin / kCoins));
      // Steps of the golden ratio scatter the directions without a random number: coin 0 gets -1,
      // coin 1 gets 0.24 and coin 2 gets -0.53. A coin flies the same way on each flight.
      const float sideways = 2 * glm::fract(coin * kGoldenShare) - 1;
      // The height is age * (3.2 - 3.4 * age) in units of reach. It peaks at about 0.75 near an
      // age of 0.47 and ends at -0.2, a little below the start.
      const Vec2 place = reach * age * Vec2(sideways, 3.2f - 3.4f * age);
      // A coin grows through the first sixth of its flight and shrinks through the last. It has no
      // size at either end, which hides its jump back to the middle.
      const Vec2 size(reach / 5 * std::min({1.0f, 6 * age, 6 * (1 - age)}));
      painter.DrawPicture(coin_, Box2::Around(box.Center() + place, size), color);
    }
  }

 private:
  Picture coin_ = Picture::Named("coin");
};

// The fountain starts inactive, so whoever is given the object has to activate it for coins to
// appear.
Object& AddCoinFountain(Object& parent, float width) {
  Object& fountain = AddRect(parent, "coins", Centered(Vec2(width)));
  fountain.SetActive(false);
  fountain.Add<CoinFountain>();
  return fountain;
}

// The effect starts switched off, and the chest stays still until the holder of the returned
// component enables it.
Component& AddWobble(Object& chest) {
  auto& wobble = chest.Add<RewardChesteffect>();
  wobble.SetEnabled(false);
  return wobble;
}

Layout MoneyCorner() {
  return At(kTopRight, {-24, -28}, {190, 48});
}

// Builds the card in its waiting state and hands the moving pieces to `daily`. It reads
// daily.fullScale and divides by it, so that must already hold its final value, which cannot be
// zero.
void AddChestButton(Object& menu, Dailyreward& daily) {
  Object& card =
      AddPlate(menu, "Rewardbtn", At(kBottom, {476, 168}, {264, 330}), style::kPanel).Owner();
  Object& showcase = AddShowcase(card, AlongTop(18, 170, 16), style::kActive);
  // Drawn large, since it shows at fullScale when ready and smaller while it waits. Ready, it
  // settles at 60 below its holder, in the middle of the case; waiting, it floats a little higher.
  constexpr float kWaitingShare = 0.8f;
  constexpr float kReadyDrop = 60;
  constexpr float kWaitingRise = 12;
  const float full = daily.fullScale;
  // The holder has no size and sits 60 above the middle of the case. The chest's offset from it is
  // 12 - 60 = -48 while waiting, which is 12 above the middle, and -60 would be the middle itself.
  Object& holder = AddRect(showcase, "chestHolder", Centered({}, {0, kReadyDrop}));
  // Dividing by the full scale makes 164 by 140 the size on screen at that scale. At the waiting
  // scale the chest measures about 131 by 112.
  Object& chest =
      AddPicture(holder, "chest", Centered(Vec2{164, 140} / full, {0, kWaitingRise - kReadyDrop}))
          .Owner();
  chest.SetLocalScale({kWaitingShare * full, kWaitingShare * full, 1});
  AddLabel(card, "Daily reward", AlongTop(194, 40), style::Title(30));
  UiImage& progress = AddBar(card, "progress", AlongTop(238, 32, 20));
  UiText& countdown =
      AddLabel(card, "", AlongBottom(18, 38), style::Title(28).Colored(style::kGold));
  AddPicture(countdown.Owner(), "stopwatch", Centered({32, 32}, {-78, 0}));
  // It has the rectangle and style of the countdown, so just one of the two can be readable at a
  // time.
  Object& ready = AddLabel(card, "Ready!", AlongBottom(18, 38), countdown.style).Owner();
  ready.Add<Pulse>();
  // Filled by position, so the order here has to follow the order of the fields in Rewardbtn.
  daily.Rewardbtn = {progress, chest, AddWobble(chest), countdown, ready};

  auto& button = card.Add<Button>();
  button.sink = 4;
  button.clicked.Add(Call(daily, &Dailyreward::OnrewardBtnClick));
}

void AddRewardPanel(Object& canvas, HomeScreen& home, Dailyreward& daily) {
  const Sheet dialog = AddDialog(canvas, "Rewardpanel", "Daily reward", {560, 500});
  home.dailyRevCredits = AddMoneyPlate(dialog.root, "dailyRevCredits", MoneyCorner());
  Object& showcase = AddShowcase(dialog.body, AlongTop(58, 300, 30), style::kActive);
  Object& light = AddPicture(showcase, "sparkle", Centered({290, 290})).Owner();
  Object& chest = AddPicture(showcase, "chest", Centered({250, 214})).Owner();
  // The bag is a child of the light, so it follows whatever is done to the light's rectangle.
  AddPicture(light, "money_bag", Centered({190, 190}));
  Button& claim = AddButton(dialog.body, "Claim", CenteredOn(kBottom, {0, 76}, {300, 88}),
                            {.label = "Claim",
                             .role = style::kGo,
                             .textSize = 36,
                             .keys = {Key::Enter},
                             .onClick = Call(daily, &Dailyreward::onClameBtnclick)});
  claim.Owner().Add<Pulse>();
  // The amount is centred on the same point as the claim button, 76 above the bottom edge. It
  // starts as an empty text, so nothing covers the button until a sum is written there.
  daily.Rewardpanel = {.root = dialog.root,
                       .card = dialog.body,
                       .claimButton = claim,
                       .chest = chest,
                       .wobble = AddWobble(chest),
                       .light = light.Get<UiRect>(),
                       .amount = AddLabel(dialog.body, "", CenteredOn(kBottom, {0, 76}, {400, 100}),
                                          style::Title(72).Colored(style::kGold)),
                       .particles = AddCoinFountain(showcase, 480)};
}

// It leaves the chest button in reach, since a second tap on that closes it too.
void AddTimerPanel(Object& menu, Dailyreward& daily) {
  // Laid out large, since the card shows at Dailyreward::kTimerCardScale.
  constexpr float kLarge = 1 / Dailyreward::kTimerCardScale;
  Object& root = AddRect(menu, "DailyrewardBgPannel");
  root.SetActive(false);
  // Every length inside the card is multiplied by kLarge to cancel the later scaling. Were the
  // scale 0.5, kLarge would be 2, and the width of 500 would be laid out as 1000 and seen as 500.
  // A length added without the factor would come out at the wrong size.
  Object& card = AddPanel(root, "panel", Centered(Vec2{500, 400} * kLarge));
  AddLabel(card, "The next chest holds", AlongTop(30 * kLarge, 50 * kLarge),
           style::Title(38 * kLarge));
  AddPicture(AddShowcase(card, AlongTop(92 * kLarge, 190 * kLarge, 30 * kLarge)), "chest",
             Centered(Vec2{180, 154} * kLarge));
  UiText& amount = AddLabel(card, "", AlongBottom(24 * kLarge, 84 * kLarge),
                            style::Title(60 * kLarge).Colored(style::kGold));
  AddCloseButton({root, card}, "timerClose", Call(daily, &Dailyreward::ToggleTimerPanel));
  daily.DailyrewardBgPannel = {root, card, amount};
}

// Fills the three per-step arrays of `videos` side by side, so one index means the same step in
// RewardVideoFill, Rewards and particles.
void AddCashSteps(Object& panel, RewardedVideo& videos) {
  Object& row = AddRect(panel, "steps", AlongTop(24, 280, 24));
  videos.barFill = AddBar(row, "barFill", AlongBottom(0, 32));
  videos.barFill->fillAmount = 0;
  for (int step = 0; step < RewardedVideo::kSteps; ++step) {
    // The middle of the step's share of the row: with four steps they would be 0.125, 0.375, 0.625
    // and 0.875. The same number anchors the card and is kept as the bar's fill for that step, so
    // the bar ends below the middle of the card it has reached.
    const float middle = (step + 0.5f) / RewardedVideo::kSteps;
    Object& card =
        AddPlate(row, "step", CenteredOn({middle, 1}, {0, -116}, {164, 220}), style::kCard).Owner();
    AddLabel(card, Coins(RewardedVideo::CashAt(step)), AlongBottom(16, 48),
             style::CardTitle(34).Aligned(kCenter));
    Object& showcase = AddShowcase(card, AlongTop(10, 140, 10), style::kActive);
    videos.RewardVideoFill[step] = middle;
    videos.Rewards[step] = AddPicture(showcase, "chest", Centered({120, 104})).Owner();
    videos.particles[step] = AddCoinFountain(showcase, 240);
  }
}

}  // namespace

// Needs home.mainMenuPanel to be set, since it is dereferenced at once.
void AddDailyChest(Object& canvas, HomeScreen& home) {
  Object& menu = *home.mainMenuPanel;
  auto& daily = home.Owner().Add<Dailyreward>();
  // Taken before the chest button and the timer panel join the menu, so that neither is among the
  // items to toggle. Moving this below the calls that follow would put both in the list.
  daily.toggleItems.assign(menu.Children().begin(), menu.Children().end());
  AddChestButton(menu, daily);
  AddTimerPanel(menu, daily);
  AddRewardPanel(canvas, home, daily);
}

void AddFreeCashPanel(Object& canvas, HomeScreen& home) {
  const Sheet screen = AddScreen(canvas, "rewardedVideosPanel", "Free cash", "cash",
                                 Call(home, &HomeScreen::OnBackOfRewardedVideosPanel));
  home.rewardedVideosPanel = screen.root;
  home.reVCredits = AddMoneyPlate(screen.root, "reVCredits", At(kTopRight, {-110, -18}, {190, 48}));

  auto& videos = home.Owner().Add<RewardedVideo>();
  // Found by name among what AddScreen has built, so this text has to be kept in step with the
  // screen's name above.
  videos.Backbtn = screen.root.FindDescendant("rewardedVideosPanelClose");
  Object& panel = AddPanel(screen.body, "panel", Centered({1120, 520}));
  AddCashSteps(panel, videos);
  AddLabel(panel, "Each video opens the next chest.", AlongBottom(146, 44), style::Title(30));
  videos.videoButton = AddButton(panel, "watchVideo", At(kBottom, {0, 38}, {380, 96}),
                                 {.label = "Watch video",
                                  .icon = "clapper",
                                  .role = style::kVideo,
                                  .textSize = 36,
                                  .keys = {Key::Enter},
                                  .onClick = Call(videos, &RewardedVideo::ShowRewardedVideo)});
}

}  // namespace morvane
