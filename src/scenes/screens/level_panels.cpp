/*
 * Builds the city's pause, game-over, level-up, warning, save and loading panels, and stores their
 * roots, with the labels that change later, in the reference manager. AddLevelPanels runs one
 * builder after another; each fills a Menu or some Prompts with buttons and ties the clicks to
 * LevelManager. The builders' local objects are gone by the time a click comes, so handlers look
 * up Level() and Refs() afresh or hold handles. Save buttons share the action from SaveFrom, which
 * needs the notice from AddSaveNotices to exist when it is pressed.
 */
#include "scenes/screens/level_panels.h"

#include "core/effects/blinkers.h"
#include "core/effects/tweeners.h"
#include "core/money.h"
#include "loot/steal_manager.h"
#include "opponents/player_access.h"
#include "platform/audio/audio_source.h"
#include "scenes/city/city.h"
#include "scenes/screens/common_parts.h"
#include "scenes/screens/motion.h"
#include "scenes/screens/prompt.h"
#include "services/prompts.h"

namespace morvane {
namespace {

using namespace anchor;

/// Buttons one below the other, on the right of a dialog with a picture on its left.
class Menu {
 public:
  /// For a picture that ends at the waist: it stands on the showcase's lower edge, clear of its
  /// rounded corners, in a box of its own shape.
  static Layout Bust() { return At(kBottom, {0, 3}, {196, 206}); }

  // The showcase spans 62 to 422 from the body's top, the height that four buttons from Add take
  // up beside it.
  Menu(Object& parent, std::string name, std::string title, std::string_view picture,
       const style::Role& backdrop, const Layout& pictureLayout = Fill(24))
      : sheet_(AddDialog(parent, std::move(name), std::move(title), {620, 460})) {
    Object& showcase = AddShowcase(sheet_.body, At(kTopLeft, {28, -62}, {240, 360}), backdrop);
    picture_ = AddPicture(showcase, picture, pictureLayout);
  }

  Object& Root() const { return sheet_.root; }
  UiImage& Picture() const { return *picture_; }

  // Each call takes the next place, 94 below the last. Places start at 62, 156, 250 and 344; the
  // fourth button ends at 420, and a fifth would end at 514, below the dialog's 460. Hiding a
  // button later does not move the others up.
  Object& Add(std::string name, ButtonSpec spec) {
    constexpr Vec2 kSize{300, 76};
    constexpr float kPitch = 94;
    const Vec2 offset{-28, -62 - kPitch * static_cast<float>(count_++)};
    return AddButton(sheet_.body, std::move(name), At(kTopRight, offset, kSize), std::move(spec))
        .Owner();
  }

  // Takes the next two places, so call it after the buttons that belong above and before those
  // that belong below.
  void AddWaysOut(LevelManager& level) {
    Add("restartBtn", {.label = "Restart",
                       .icon = "reset",
                       .onClick = Call(level, &LevelManager::ReStartbtnClick)});
    Add("homeBtn", {.label = "Home",
                    .icon = "home",
                    .role = style::kStop,
                    .onClick = Call(level, &LevelManager::HomebtnClick)});
  }

 private:
  Sheet sheet_;
  Handle<UiImage> picture_;
  int count_ = 0;
};

void AddPausePanel(const City& city) {
  Menu menu(city.panels, "pausePanel", "Paused", "thief", style::kNavigate, Menu::Bust());
  menu.Add("resumeBtn", {.label = "Resume",
                         .icon = "arrow_right",
                         .role = style::kGo,
                         .keys = {Key::Escape},
                         .onClick = Call(city.level, &LevelManager::ResumeBtnClick)});
  menu.Add("pauseSaveBtn", {.label = "Save",
                            .icon = "floppy",
                            .role = style::kNavigate,
                            .onClick = SaveFrom(SaveButton::Pause)});
  menu.AddWaysOut(city.level);
  city.refs.pausePanel = menu.Root();
}

/// The fee saves what the last save lacks. Each theft and sale saves, so mostly there is nothing
/// for it to keep, and Continue keeps everything.
class OffersFeeWhenUnsaved : public Component {
 public:
  explicit OffersFeeWhenUnsaved(Object& button) : button_(button) {}

  // Checked after each frame, so the button follows the state of the loot while the panel is open.
  // The component sits on the panel's root and not on the button, so that hiding the button does
  // not switch off what would bring it back.
  void OnAfterFrame() override { button_->SetActive(Level().HasUnsavedLoot()); }

 private:
  Handle<Object> button_;
};

/// Handcuffs for an arrest; for one who was beaten or shot down, his knocked-out face.
class ShowsHowItEnded : public Component {
 public:
  explicit ShowsHowItEnded(UiImage& picture) : picture_(picture) {}

  // Runs each time the panel opens, so the picture fits the latest ending: with 20 hit points left
  // it is the handcuffs, with 0 the knocked-out face. It replaces the picture that the Menu was
  // built with.
  void OnEnable() override {
    picture_->picture = Picture::Named(PlayerHitPoints() > 0 ? "handcuffs" : "knocked_out");
  }

 private:
  Handle<UiImage> picture_;
};

void AddGameOverPanel(const City& city) {
  Menu menu(city.alerts, "gameOverPannel", "Game over", "handcuffs", style::kStop);
  menu.Root().Add<ShowsHowItEnded>(menu.Picture());
  menu.Add("continueBtn", {.label = "Continue",
                           .icon = "arrow_right",
                           .role = style::kGo,
                           .keys = {Key::Enter},
                           .onClick = Call(city.level, &LevelManager::ContinueGamebtnClick)});
  // Opens the fee prompt and leaves the saving to its buttons. The prompt is looked up on the
  // click because AddSavePrompts runs after this builder, so there is nothing to capture yet.
  const auto offerSave = [] {
    Level().SaveEventHandle(static_cast<int>(SaveButton::GameOver));
    Refs().saveFinePannel->SetActive(true);
  };
  menu.AddWaysOut(city.level);
  // Last, so that it leaves no gap when it is hidden.
  Object& keepLoot = menu.Add(
      "keepLootBtn",
      {.label = "Keep loot", .icon = "floppy", .role = style::kNavigate, .onClick = offerSave});
  menu.Root().Add<OffersFeeWhenUnsaved>(keepLoot);
  city.refs.gameOverPannel = menu.Root();
}

// The prompt's message starts empty and serves as the reward's amount, in large gold type. The
// level's number goes on the star, in a label that joins the list levelNumTxt and leaves the
// others in it alone.
void AddLevelUpPanel(const City& city) {
  Prompt prompt(city.alerts, "levelUpgradePanel", "Level up!", "star", "");
  Object& star = prompt.Picture().Owner();
  star.Add<RewardChesteffect>();
  city.refs.levelNumTxt.push_back(AddLabel(star, "", Fill({20, 26, 20, 12}), style::Title(56)));
  prompt.Message().style = style::Title(56);
  prompt.Message().color = style::kGold;
  city.refs.levelCompleteRewardTxt = prompt.Message();
  prompt.AddChoice("levelClaimBtn",
                   {.label = "Claim",
                    .role = style::kGo,
                    .keys = {Key::Enter},
                    .onClick = Call(city.level, &LevelManager::LevelUpgradeNoThankClicked)});
  prompt.AddVideoChoice("levelDoubleBtn", "Claim x2",
                        Call(city.level, &LevelManager::LevelUpgrade2xCalimClicked));
  prompt.Root().Add<AudioSource>(LoadSound("fanfare")).playOnEnable = true;
  city.refs.levelUpgradePanel = prompt.Root();
}

// The confirming buttons call RestartNow and LoadHome1, not the ReStartbtnClick and HomebtnClick
// of the menus.
void AddWarnings(const City& city) {
  LevelManager& level = city.level;
  Prompt restart(city.alerts, "warningPanelForRestart", "Restart?", "warning",
                 "You will lose the loot and money that you have gained since your last save.");
  restart.AddWayBack("restartCancelBtn", "Stay");
  restart.AddChoice("restartConfirmBtn", {.label = "Restart",
                                          .role = style::kStop,
                                          .onClick = Call(level, &LevelManager::RestartNow)});
  city.refs.warningPanelForRestart = restart.Root();

  // SaveFrom only makes the action, so the second pair of brackets runs it. The flags are read
  // straight afterwards: the level is left only if both are down, and if either is still up the
  // player stays.
  const auto saveAndLeave = [] {
    SaveFrom(SaveButton::HomeWarning)();
    const bool isSaved = !Level().isStealSomeThing && !Level().isMoneyChange;
    if (isSaved) Level().LoadHome();
  };
  Prompt home(city.alerts, "WarningPanel", "Leave?", "warning",
              "You have loot or money that is not saved yet.");
  home.AddWayBack("leaveCancelBtn", "Stay");
  home.AddChoice(
      "leaveBtn",
      {.label = "Leave", .role = style::kStop, .onClick = Call(level, &LevelManager::LoadHome1)});
  home.AddChoice("saveAndLeaveBtn",
                 {.label = "Save first", .role = style::kGo, .onClick = saveAndLeave});
  city.refs.WarningPanel = home.Root();
}

// The fee prompt offers the same save for credits or for a video. Its cross calls FineNoBtnClick,
// so the level hears of a refusal, where the other prompts have a plain way back.
void AddSavePrompts(const City& city) {
  ReferanceManager& refs = city.refs;
  Prompt fee(city.alerts, "saveFinePannel", "Keep your loot", "money_bag",
             "Save now, and carry on with all that you have.");
  AddCloseButton(fee.Dialog(), "fineNoBtn", Call(city.level, &LevelManager::FineNoBtnClick));
  fee.AddChoice("fineYesBtn", {.label = Coins(LevelManager::kSaveFee),
                               .role = style::kGo,
                               .onClick = Call(city.level, &LevelManager::FineYesBtnClick)});
  fee.AddVideoChoice("fineVideoBtn", "Free", Call(city.level, &LevelManager::SaveWithVideo));
  refs.saveFinePannel = fee.Root();

  Prompt offer(city.alerts, "saveFromPawn", "Save?", "floppy",
               "Save your takings before you go on?");
  offer.AddWayBack("saveLaterBtn", "Later");
  offer.AddChoice("saveNowBtn", {.label = "Save",
                                 .role = style::kGo,
                                 .keys = {Key::Enter},
                                 .onClick = SaveFrom(SaveButton::Hud)});
  refs.saveFromPawn = offer.Root();

  Prompt failure(city.alerts, "saveFailedPanel", "Not saved", "warning",
                 "The game could not be saved. Your last save is unharmed.");
  failure.AddWayBack("saveFailedOkBtn", "OK");
  refs.saveFailedPanel = failure.Root();
  refs.saveFailedMessage = failure.Message();

  // Built without a text; the message is stored so that it can be filled in before the prompt is
  // shown.
  Prompt fallback(city.alerts, "saveFallbackPanel", "Last save damaged", "warning", "");
  fallback.AddWayBack("saveFallbackOkBtn", "OK");
  refs.saveFallbackPanel = fallback.Root();
  refs.saveFallbackMessage = fallback.Message();

  Prompt challenge(city.alerts, "challengeNotSavedPanel", "Not saved", "floppy",
                   "A challenge is played on a copy of your game, and is not saved. Your own game "
                   "stays as you saved it.");
  challenge.AddWayBack("challengeNotSavedOkBtn", "OK");
  refs.challengeNotSavedPanel = challenge.Root();
}

// Two notices read the same but end differently: AutosavePanel hides itself after 1.8 seconds,
// while GameSavingPanel has no timer here and stays until something switches it off. SaveFrom
// shows the latter.
void AddSaveNotices(const City& city) {
  constexpr float kShownFor = 1.8f;
  ReferanceManager& refs = city.refs;
  refs.GameSavingPanel = AddToast(city.alerts, "GameSavingPanel", "floppy", "Saving...");
  refs.AutosavePanel = AddToast(city.alerts, "AutosavePanel", "floppy", "Saving...");
  refs.AutosavePanel->Add<HideSelf>(kShownFor);
  refs.GameSavedPanel = AddToast(city.alerts, "GameSavedPanel", "check", "Game saved");
  refs.GameSavedPanel->Add<HideSelf>(kShownFor);

  const auto accept = [] {
    Level().hideSavePannel();
    Level().ShowSavefromPawn();
  };
  Button& offer = AddButton(city.hud, "saveOnshop", At(kTop, {0, -150}, {280, 64}),
                            {.label = "Save game?",
                             .icon = "floppy",
                             .role = style::kNavigate,
                             .keys = {Key::Y},
                             .onClick = accept});
  offer.Owner().Add<PopIn>();
  offer.Owner().SetActive(false);
  refs.saveOnshop = offer.Owner();
}

void AddShortOfMoneyPanel(const City& city) {
  Prompt prompt(city.alerts, "InsufitientMoneyGlobal", "Not enough", "coin",
                "You don't have enough credits. Sell some loot at the pawn shop.");
  prompt.AddWayBack("shortOfMoneyOkBtn", "OK");
  // The label is formatted from LevelManager::kVideoCash, so the sum shown follows the constant.
  prompt.AddVideoChoice("shortOfMoneyVideoBtn", "+" + FormatMoney(LevelManager::kVideoCash),
                        Call(city.level, &LevelManager::RewardWithVideo, CashVideo::ShortOfMoney));
  city.refs.InsufitientMoneyGlobal = prompt.Root();
}

}  // namespace

// Each panel becomes the last child of its parent, so the order of calls is the order among
// siblings: the fee prompt comes after the game-over panel that opens it, and the loading panel
// after the other alerts built here.
void AddLevelPanels(const City& city) {
  AddPausePanel(city);
  AddLevelUpPanel(city);
  AddGameOverPanel(city);
  AddWarnings(city);
  AddSavePrompts(city);
  AddShortOfMoneyPanel(city);
  AddSaveNotices(city);
  city.hub.Add<Reviews>();
  const LoadingPanel loading = AddLoadingPanel(city.alerts);
  city.refs.loadingPanel = loading.root;
  city.refs.loadingBarFiller = loading.bar;
}

// Returns the work without doing it, to serve as an onClick. On the click the button's number goes
// to SaveEventHandle, for example 3 for Pause. GameSavingPanel is shown before saveBtnClick, so
// that whatever ends the save can take the notice down; the other way round, a save that ended at
// once would leave it on screen.
Action SaveFrom(SaveButton button) {
  return [button] {
    Level().PlayClick();
    Level().SaveEventHandle(static_cast<int>(button));
    Refs().GameSavingPanel->SetActive(true);
    Level().saveBtnClick();
  };
}

}  // namespace morvane
