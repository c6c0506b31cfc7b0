/*
 * Moves tools in and out of the player's hands and keeps the tool bar, the fire button and the
 * bare arms in line with them. SelectWeapon first asks ClaimTool whether the player has the tool,
 * then takes it, puts it away or swaps it through TakeTool and HideLocal. Some tools appear at
 * once and others after a delay, so each change of hands cancels the delayed calls that no longer
 * apply. isWeaponHold and weaponNumber belong together: the number stays set after a tool is put
 * away.
 */
#include <algorithm>
#include <optional>

#include "core/level_manager.h"
#include "core/referance_manager.h"
#include "loot/black_market.h"
#include "loot/steal_manager.h"
#include "platform/animation/animator.h"
#include "platform/kits/first_person/weapons.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_text.h"
#include "services/ads.h"
#include "story/tutorials/totorial_control.h"

namespace morvane {
namespace {

/// How long one thing takes to leave the hands before the next shows.
constexpr float kSwapSeconds = 0.5f;
constexpr float kSettleSeconds = 1;
constexpr float kToolBarSeconds = 5;
constexpr int kBareHands = 0;

constexpr int kHoldsBoxHint = 28;
constexpr int kNoScrewDriverHint = 37;
constexpr int kNoWireCutterHint = 38;
constexpr int kSelectToolHint = 39;
constexpr int kNoBottleHint = 83;
constexpr int kUseCardHint = 127;

struct MissingToolHint {
  int tool;
  int hint;
};

constexpr MissingToolHint kMissingToolHints[] = {
    {tools::kFlashlight, 32},    {tools::kInfraRed, 33},    {tools::kKnife, 34},
    {tools::kCrowbar, 35},       {tools::kScrewDriver, 48}, {tools::kWireCutter, 49},
    {tools::kHackingDevice, 50}, {tools::kStunGun, 59},     {tools::kRelayHack, 65},
    {tools::kDoorKey, 128},
};

// The result is also the slot's sibling index in the tool bar, which is how MarkSlot uses it, so
// kToolSlots must keep the order of the bar.
std::optional<int> SlotOf(int tool) {
  const ToolSlot* slot = std::ranges::find(kToolSlots, tool, &ToolSlot::tool);
  if (slot == std::end(kToolSlots)) return std::nullopt;
  return static_cast<int>(slot - kToolSlots);
}

/// The tools that are not the kit's weapons, in the order of their numbers.
auto HandModels() {
  const ReferanceManager& refs = Refs();
  // SelectLocal indexes this with the tool's number minus kInfraRed. A new model must go at its
  // number's place, and HasHandModel's range must grow with it.
  return std::array{refs.LazerHands,
                    refs.WireCutterInHands,
                    refs.screwDriverInHands,
                    refs.handsWithHackingDevice,
                    refs.handsWithCard,
                    refs.relayingHackingPlayerWeapon,
                    refs.asidBottlePlayerWeapon};
}

bool HasHandModel(int tool) {
  return tool >= tools::kInfraRed && tool <= tools::kAcidBottle;
}

Object& Flashlight() {
  return Refs().playerWeaponsParent->Child(1);
}

void SetFirePicture(const Picture& picture) {
  Refs().fIREbTN->Child(0).Get<UiImage>().picture = picture;
}

/// Lights the tool's slot alone; no slot at all for no tool.
void MarkSlot(std::optional<int> tool) {
  const ReferanceManager& refs = Refs();
  const std::optional<int> marked = tool ? SlotOf(*tool) : std::nullopt;
  for (Object* slot : refs.toolParentObj->Children()) {
    slot->Get<UiImage>().plate =
        slot->SiblingIndex() == marked ? refs.toolsSelected : refs.toolsUnselected;
  }
}

/// The count beside the fire button.
void ShowBottleCount(bool isShown) {
  Refs().fIREbTN->Parent()->Child(1).SetActive(isShown);
}

}  // namespace

// Choosing the held tool puts it away, and choosing another swaps them. With free hands, an item
// being carried is dropped first. If ClaimTool refuses, the hands stay as they are.
void LevelManager::SelectWeapon(int i) {
  if (Loot().isPlayerHoldCarBox) return ShowInstruction(kHoldsBoxHint);
  if (!ClaimTool(i)) return;

  if (!isWeaponHold) {
    if (!Loot().isShownItemPlaceEmpty) Loot().DropItemWithCrowbarbtn();
    TakeTool(i);
  } else if (i == weaponNumber) {
    HideLocal();
    CallLater("ShowHands", kSwapSeconds, [this] { ShowHands(); });
  } else {
    HideLocal();
    TakeTool(i);
    actionBtn->SetActive(true);
  }
  weaponNumber = i;
  // Comes after the 0.5-second swap, so it sees the hands as they have settled.
  CallLater("checkHandsPosition", kSettleSeconds, [this] { checkHandsPosition(); });
}

bool LevelManager::ClaimTool(int tool) {
  if (tool == tools::kAcidBottle) {
    // The hand that has thrown the last bottle must still be put away.
    const bool isHeld = isWeaponHold && weaponNumber == tool;
    if (isHeld || Refs().BMM->asidBottlesCount > 0) return true;
    ShowInstruction(kNoBottleHint);
    return false;
  }
  const std::optional<int> slot = SlotOf(tool);
  // A tool without a slot counts as owned. Past this test the slot is set, so it can be
  // dereferenced below.
  if (!slot || OwnsDevice(kToolSlots[*slot].device)) {
    if (tool == tools::kDoorKey) ShowInstruction(kUseCardHint);
    return true;
  }
  // The hint comes first, since none is taken while the black market is open.
  const auto* missing = std::ranges::find(kMissingToolHints, tool, &MissingToolHint::tool);
  if (missing != std::end(kMissingToolHints)) ShowInstruction(missing->hint);
  PlayerEnterInBlackMarket(kToolSlots[*slot].device);
  return false;
}

// Takes one of three routes: the flashlight and the hand models appear after kSwapSeconds, while
// the kit's weapons are selected at once. The flags and the slot change immediately in each case.
void LevelManager::TakeTool(int tool) {
  const ReferanceManager& refs = Refs();
  // Bare arms still due from putting a tool away would otherwise turn up beside the new one.
  CancelCalls("ShowHands");
  refs.playerArms->SetActive(false);
  isWeaponHold = true;
  isPlayerHaveCrowbar = tool == tools::kCrowbar;
  isPlayerHoldKnife = tool == tools::kKnife;
  MarkSlot(tool);
  ShowBottleCount(tool == tools::kAcidBottle);
  if (tool == tools::kCrowbar) TotorialControl::Report(TotorialControl::kSelectCrowbar);
  if (tool == tools::kCrowbar) SetFirePicture(refs.CroBar);
  if (tool == tools::kKnife) SetFirePicture(refs.Knife);
  if (tool == tools::kStunGun) SetFirePicture(refs.ElectricGun);
  if (tool == tools::kAcidBottle) SetFirePicture(refs.acidBottle);

  if (tool == tools::kFlashlight) {
    CallLater("selectFlashLight", kSwapSeconds, [this] { selectFlashLight(); });
  } else if (HasHandModel(tool)) {
    // The delayed call reads this number when it fires, so it must hold the latest choice.
    tools_.seclctLocalWeaponnumber = tool;
    CallLater("SelectLocal", kSwapSeconds, [this] { SelectLocal(); });
  } else {
    refs.playerWeapon->SelectWeapon(tool);
    actionBtn->SetActive(true);
  }
}

void LevelManager::HideLocal() {
  const ReferanceManager& refs = Refs();
  // A tool that is still on its way must not turn up in hands that have let go of it.
  CancelCalls("selectFlashLight");
  CancelCalls("SelectLocal");
  isWeaponHold = isPlayerHaveCrowbar = isPlayerHoldKnife = false;
  // Puts away all three kinds of tool without asking which is held, so it also works with empty
  // hands.
  refs.playerWeapon->SelectWeapon(kBareHands);
  for (const Handle<Object> model : HandModels()) model->SetActive(false);
  Flashlight().SetActive(false);
  MarkSlot(std::nullopt);
  SetFirePicture(refs.Hand);
  ShowBottleCount(false);
  actionBtn->SetActive(false);
}

void LevelManager::ShowHands() {
  // Checked when the call fires and not when it was set up, since a tool, the box or an item may
  // have been taken in between.
  if (isWeaponHold || Loot().isPlayerHoldCarBox || !Loot().isShownItemPlaceEmpty) return;
  Refs().playerArms->SetActive(true);
  SetFirePicture(Refs().Hand);
  actionBtn->SetActive(false);
}

void LevelManager::checkHandsPosition() {
  Refs().playerArms->SetLocalRotation({});
  if (isWeaponHold) Refs().playerArms->SetActive(false);
  ShowHands();
}

void LevelManager::selectFlashLight() {
  Flashlight().SetActive(true);
  SetFirePicture(Refs().FlashLight);
}

void LevelManager::SelectLocal() {
  HandModels().at(tools_.seclctLocalWeaponnumber - tools::kInfraRed)->SetActive(true);
  if (tools_.seclctLocalWeaponnumber == tools::kAcidBottle) actionBtn->SetActive(true);
}

// AutoHide drops an earlier timer, so opening the bar again gives it the full 5 seconds. In a
// tutorial no timer is set and the bar stays open.
void LevelManager::HideWeapon(Animator& toolBar) {
  tools_.anim = toolBar;
  WeaponButtonIspressed = true;
  TotorialControl::Report(TotorialControl::kOpenToolBar);
  AutoHide();
  if (isTotorialBisRuuning || isTutorialBMisRunning) return;
  CallLater("Hide", kToolBarSeconds, [this] { Hide(); });
}

void LevelManager::Hide() {
  // Closing the bar by hand leaves the timer pending; dropping it prevents a second "Hide"
  // trigger.
  AutoHide();
  WeaponButtonIspressed = false;
  tools_.anim->SetTrigger("Hide");
}

void LevelManager::AutoHide() {
  CancelCalls("Hide");
}

void LevelManager::CheckIsBuyScrewDriver(int i) {
  const bool wantsScrewDriver = i == 1;
  if (OwnsDevice(wantsScrewDriver ? devices::kScrewDriver : devices::kWireCutter)) {
    return ShowInstruction(kSelectToolHint);
  }
  ShowInstruction(wantsScrewDriver ? kNoScrewDriverHint : kNoWireCutterHint);
}

void LevelManager::HideRequirdDevice() {
  constexpr int kSharedParts = 2;
  const ReferanceManager& refs = Refs();
  PlayClick();
  ads::HideBanner();
  ads::HideRectangle();
  Object& panel = *refs.gareRequidPannel;
  // The last two children are shared by the pages and stay active: of 6 children, 0 to 3 are
  // hidden.
  for (int page = 0; page < panel.ChildCount() - kSharedParts; ++page) {
    panel.Child(page).SetActive(false);
  }
  panel.SetActive(false);
  refs.crossHair->Get<UiRect>().alpha = 1;
  refs.crossHair->SetActive(true);
  refs.minimapParent->SetActive(true);
}

}  // namespace morvane
