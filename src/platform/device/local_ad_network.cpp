/*
 * Imitates an ad network with placards in the scene. Load enlists a unit and starts a short wait
 * that ends in a Loaded or LoadFailed report, and Show then turns the placard over and reveals it.
 * Interstitials and rewarded videos use up their load, suspend the clock and end in
 * CloseFullScreen, by the button or by the clip running out. Banners and rectangles stay up until
 * hidden, and each frame they turn invisible while a control needs their place. Listeners learn of
 * all this through Report.
 */
#include "platform/device/local_ad_network.h"

#include "platform/log.h"
#include "platform/net/network.h"
#include "platform/scene/clock.h"
#include "platform/ui/control.h"
#include "platform/ui/ui.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_rect.h"

namespace morvane {
namespace {

using What = AdReport::What;

bool IsFullScreen(AdFormat format) {
  return format == AdFormat::Interstitial || format == AdFormat::Rewarded;
}

const char* NameOf(AdFormat format) {
  constexpr const char* kNames[] = {"interstitial", "rewarded", "banner", "rectangle"};
  return kNames[static_cast<int>(format)];
}

/// A control that spans the screen, such as the pad that turns the view, has room to spare.
bool IsInTheWay(const Box2& ad, const Control& control) {
  const Box2 box = control.Owner().Get<UiRect>().BoxOnScreen();
  if (box.Overlap(ad).IsEmpty() || box.Size().x >= Ui::kReferenceSize.x) return false;
  // A scrolling control counts wherever it overlaps, any other only if it has an exposed point.
  return control.Scrolls() || Ui::Get().ExposedPoint(control);
}

void StepAsideForControls(UiRect& ad) {
  ad.alpha = 0;  // So that touches, and the test for them, reach what lies beneath.
  const Box2 box = ad.BoxOnScreen();
  for (const Canvas* canvas : Ui::Get().Canvases()) {
    // Controls on the ad's own canvas, and on those listed after it, are not considered.
    if (ad.Owner().IsWithin(canvas->Owner())) break;
    for (const Control* control : canvas->Owner().AllInChildren<Control>()) {
      // Leaves the ad at alpha 0 but active, so the next frame tests it again.
      if (IsInTheWay(box, *control)) return;
    }
  }
  ad.alpha = 1;
}

}  // namespace

void LocalAdNetwork::OnCreate() {
  // The placards must be filled in before this runs, since one added later would have no click
  // listener.
  for (const auto& [format, placard] : placards) {
    placard.button->clicked.Add(*this, [this, format] { OnButton(format); });
  }
}

void LocalAdNetwork::OnAfterFrame() {
  for (const auto& [format, placard] : placards) {
    if (IsFullScreen(format) || !placard.root->IsActive()) continue;
    StepAsideForControls(placard.root->Get<UiRect>());
  }
}

void LocalAdNetwork::SetExtraParameter(std::string_view key, std::string_view value) {
  Log("Local ads: {} = {}", key, value);
}

void LocalAdNetwork::Initialize() {
  // Offline, this does nothing and raises nothing, so a later call can still succeed.
  if (isInitialized_ || !Network::Get().IsReachable()) return;
  isInitialized_ = true;
  initialized.Raise();
}

void LocalAdNetwork::OpenDebugger() {
  reported.Add(*this, [](const AdReport& report) {
    Log("Local ads: report {} of {}", static_cast<int>(report.what), report.unitId);
  });
}

LocalAdNetwork::Unit& LocalAdNetwork::Enlist(AdFormat format, const std::string& unitId) {
  // An identifier already known keeps its unit and its first format. Units are never erased and
  // map nodes do not move, so the pointers held by Fill, displayed_ and fullScreen_ stay valid.
  return units_.try_emplace(unitId, Unit{unitId, format}).first->second;
}

void LocalAdNetwork::Load(AdFormat format, const std::string& unitId) {
  Unit& unit = Enlist(format, unitId);
  // A second call during the wait adds no second report.
  if (!IsRoutineRunning(unit.loading)) unit.loading = StartRoutine(Fill(&unit));
}

Routine LocalAdNetwork::Fill(Unit* unit) {
  co_await RealSeconds(kLoadSeconds);
  // Judged after the wait, so a connection lost meanwhile fails the load.
  unit->isReady =
      isInitialized_ && Network::Get().IsReachable() && !quirks.failsToLoad.contains(unit->format);
  Report(*unit, unit->isReady ? What::Loaded : What::LoadFailed);
}

bool LocalAdNetwork::IsReady(const std::string& unitId) const {
  const auto entry = units_.find(unitId);
  return entry != units_.end() && entry->second.isReady && !fullScreen_;
}

void LocalAdNetwork::Create(AdFormat format, const std::string& unitId, Vec2 point) {
  constexpr float kMargin = 16;
  UiRect& rect = placards.at(format).root->Get<UiRect>();
  // Shifts the ad toward the center by 32 times its distance from it: half a unit away on an axis
  // gives 0.5 * 32 = 16, and the center itself gives 0.
  rect.SetLayout(At(point, (anchor::kCenter - point) * (2 * kMargin), rect.size));
  Load(format, unitId);
}

void LocalAdNetwork::Show(const std::string& unitId) {
  // Throws for a unit that was never loaded or created.
  Unit& unit = units_.at(unitId);
  if (placards.at(unit.format).root->IsActive()) return;
  if (!IsFullScreen(unit.format)) return Display(unit);

  // Read before the flag is cleared. The load is spent even when the display fails, so another
  // Load is needed before the next try.
  const bool wasReady = IsReady(unitId);
  unit.isReady = false;
  if (!wasReady || quirks.failsToDisplay) return Report(unit, What::DisplayFailed);
  // From here IsReady is false for every unit, also for listeners to the reports below.
  fullScreen_ = &unit;
  // A phone suspends the game behind such an ad: nobody is arrested while he watches.
  Clock::Get().SetSuspended(true);
  Display(unit);
  if (unit.format == AdFormat::Rewarded) clip_ = StartRoutine(PlayClip());
}

void LocalAdNetwork::Hide(const std::string& unitId) {
  placards.at(units_.at(unitId).format).root->SetActive(false);
}

void LocalAdNetwork::Display(const Unit& unit) {
  const Placard& placard = placards.at(unit.format);
  // OnButton looks the unit up here to report a click.
  displayed_[unit.format] = &unit;
  placard.turnOver();
  placard.root->SetActive(true);
  Report(unit, What::Displayed);
  Report(unit, What::RevenuePaid);
}

void LocalAdNetwork::OnButton(AdFormat format) {
  if (IsFullScreen(format)) return CloseFullScreen(/*isEarned=*/false);
  placards.at(format).turnOver();
  Report(*displayed_.at(format), What::Clicked);
}

Routine LocalAdNetwork::PlayClip() {
  const Handle<UiImage> progress = placards.at(AdFormat::Rewarded).progress;
  // Counts real time, because Show has suspended the clock. After 2.5 of the 5 seconds the bar is
  // half full.
  for (float played = 0; played < kClipSeconds; played += Clock::Get().RealDelta()) {
    progress->fillAmount = played / kClipSeconds;
    co_await NextFrame();
  }
  CloseFullScreen(/*isEarned=*/true);
}

void LocalAdNetwork::CloseFullScreen(bool isEarned) {
  // Requires a full-screen ad to be up. Clearing the pointer first lets listeners find other
  // loaded ads ready again.
  const Unit& unit = *std::exchange(fullScreen_, nullptr);
  // After an early close, a clip still running would come here a second time with no ad up.
  StopRoutine(clip_);
  Hide(unit.id);
  Clock::Get().SetSuspended(false);
  // The reward normally precedes Hidden. The quirk reverses them, so a listener must not take
  // Hidden to mean that no reward will follow.
  if (isEarned && !quirks.closesBeforeReward) Report(unit, What::RewardEarned);
  Report(unit, What::Hidden);
  if (isEarned && quirks.closesBeforeReward) Report(unit, What::RewardEarned);
}

void LocalAdNetwork::Report(const Unit& unit, What what) const {
  const bool isFailure = what == What::LoadFailed || what == What::DisplayFailed;
  reported.Raise({.what = what,
                  .format = unit.format,
                  .unitId = unit.id,
                  .source = VendorName(),
                  .formatName = NameOf(unit.format),
                  .error = isFailure ? "NoFill" : ""});
}

}  // namespace morvane
