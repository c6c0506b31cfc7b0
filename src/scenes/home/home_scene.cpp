/*
 * Assembles the home scene: the HomeScreen component, its sounds, a canvas with the night city and
 * the main menu, and a second canvas for the panels. HomeScreen is created first, and each helper
 * then builds its objects and stores what HomeScreen has to reach in the component's fields. The
 * order matters, since the menu needs the slot panel, and the service parts need the menu.
 * LoadHomeScene returns the builder without running it.
 */
#include "scenes/home/home_scene.h"

#include "core/game_manager.h"
#include "core/home_screen.h"
#include "platform/audio/audio_source.h"
#include "platform/device/links.h"
#include "platform/storage/data_file.h"
#include "scenes/home/home_parts.h"
#include "scenes/screens/common_parts.h"
#include "scenes/screens/prompt.h"
#include "services/service_settings.h"

namespace morvane {
namespace {

using namespace anchor;

// The listener, the counting sound and the music all hang on the audio manager's object or a child
// of it, so they share its lifetime.
void AddSounds(HomeScreen& home) {
  AudioManager& audio = CreateAudioManager();
  audio.Owner().Add<AudioListener>();
  home.moneyCountingSound = audio.Owner().Add<AudioSource>(audio.moneyCountingSound);

  // A quiet tune of its own, so that the menu is not dead between clicks.
  AudioSource& bed =
      audio.Owner().AddChild("homeMusic").Add<AudioSource>(LoadSound("home_evening"));
  // The level comes from the mix file under home, volume, so the music can be balanced without
  // touching code.
  bed.volume = DataNode::Load("sounds/mix.json")["home"]["volume"].As<float>();
  bed.loop = true;
  bed.playOnEnable = true;
}

void AddReplayAlert(Object& canvas, HomeScreen& home) {
  const Prompt prompt(canvas, "tutorialReplayAlertPanel", "Replay tutorial", "warning",
                      "This starts the game again from the very beginning. "
                      "<color=#FFE14D>All your saved games will be deleted.</color>");
  prompt.AddWayBack("replayCancelBtn", "Cancel");
  prompt.AddChoice("replayConfirmBtn",
                   {.label = "Delete and replay",
                    .role = style::kStop,
                    .onClick = Call(home, &HomeScreen::StartReplayTutorialButtonClick)});
  home.tutorialReplayAlertPanel = prompt.Root();
}

// The message starts empty and is written later through unreadableSlotMessage.
void AddUnreadableSlotPrompt(Object& canvas, HomeScreen& home) {
  const Prompt prompt(canvas, "unreadableSlotPanel", "Saved game damaged", "warning", "");
  prompt.AddWayBack("unreadableKeepBtn", "Not now");
  prompt.AddChoice("unreadableAnewBtn",
                   {.label = "Start it anew",
                    .role = style::kStop,
                    .onClick = Call(home, &HomeScreen::StartUnreadableSlotAnew)});
  home.unreadableSlotPanel = prompt.Root();
  home.unreadableSlotMessage = prompt.Message();
  // The text is shown character for character, so a "<" in it stays visible. The replay alert
  // keeps tags on, because its warning is coloured by one.
  home.unreadableSlotMessage->readsTags = false;
}

void AddAlert(Object& canvas, HomeScreen& home) {
  const Prompt prompt(canvas, "alertPanel", "Your game", "warning", "");
  prompt.AddWayBack("alertOkBtn", "OK");
  home.alertPanel = prompt.Root();
  home.alertMessage = prompt.Message();
}

/// Shows for a moment what the device has to say about a share or a link.
void AddNotice(Object& canvas) {
  constexpr float kSeconds = 3;
  Object& card = AddPlate(canvas, "notice", At(kBottom, {0, 190}, {560, 64}), style::kCard).Owner();
  card.SetActive(false);
  card.Add<PopIn>();
  UiText& label = AddLabel(card, "", Fill({16, 0, 16, 6}), style::kBody.Colored(style::kInk));
  // Each new text restarts the countdown. With one notice at 0 s and another at 2 s, the first
  // hide is cancelled and the card goes at 5 s; without the cancel, the second text would vanish
  // after one second.
  Links::Get().notice.Add(label, [&label, &card](std::string text) {
    label.text = std::move(text);
    card.SetActive(true);
    label.CancelAllCalls();
    label.CallLater("hide", kSeconds, Hide(card));
  });
}

// Call after AddMainMenu, since mainMenuPanel is dereferenced here. Rating and reminders put
// buttons on the menu, so they come before the daily chest, which has to find the menu complete.
void AddServiceParts(Object& panels, HomeScreen& home, const ServiceSettings& settings) {
  AddRatingPrompt(panels, AddRect(*home.mainMenuPanel, "rating"), settings);
  AddReminderPanel(panels, *home.mainMenuPanel);
  AddFreeCashPanel(panels, home);
  AddDailyChest(panels, home);
  AddCrossPromotion(panels, settings);
  AddUpdatePrompt(panels, settings);
}

void BuildHomeScene() {
  // The challenge run ends before any part of the screen exists. The result is kept until the end
  // of the build, because a failure can be told only once HomeScreen has its panels.
  const bool isChallengeUndone = GameManager::Instance().EndChallengeRun();
  auto& home = World::Get().Create("HomeScreen").Add<HomeScreen>();
  const ServiceSettings settings = ServiceSettings::Load();
  home.storePage = settings.storePage;
  home.developerPage = settings.developerPage;
  AddSounds(home);

  Object& canvas = CreateCanvas("homeCanvas");
  AddNightCity(canvas);
  Object& panels = CreateCanvas("homePanels", 1);
  // The slot panel is an argument, so it is built before the menu, whose "Saved games" shortcut
  // keeps an action that shows it.
  AddMainMenu(canvas, home, AddSlotPanel(panels, home));
  AddInformationPanel(panels, home);
  AddReplayAlert(panels, home);
  AddUnreadableSlotPrompt(panels, home);
  AddAlert(panels, home);
  AddServiceParts(panels, home, settings);
  home.moneyTextAnimation2 = AddMoneyCount(panels, "moneyTextAnimation2");
  AddNotice(canvas);

  const LoadingPanel loading = AddLoadingPanel(panels);
  home.loadingPanel = loading.root;
  home.loadingBarFiller = loading.bar;
  home.loadingText = loading.message;
  if (!isChallengeUndone) {
    home.TellOnMenu(
        "Your game could not be written back as it was before the challenge. Is the disk full? "
        "It is tried again as you play, and nothing of the challenge is kept.");
  }
}

}  // namespace

// Nothing is loaded ahead, so there is no progress to report; the work happens when the returned
// function is called.
SceneBuilder LoadHomeScene(LoadProgress& /*progress*/) {
  return BuildHomeScene;
}

}  // namespace morvane
