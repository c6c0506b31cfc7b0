/*
 * Sets up the canvas that stays through changes of scene, and puts on it the components for ads,
 * analytics, the connection and reminders. The helper functions make the components, pass them
 * their part of the settings and hand them the panels they work with. Order matters in two ways: a
 * component must exist before another is pointed at it, and a panel added later lies above the
 * earlier ones. Most buttons call back into the components, so control returns there from the
 * panels.
 */
#include "scenes/services/services.h"

#include "core/effects/tweeners.h"
#include "core/level_manager.h"
#include "core/money.h"
#include "platform/device/local_ad_network.h"
#include "platform/device/remote_settings.h"
#include "platform/device/session_bus.h"
#include "platform/engine.h"
#include "platform/storage/data_folder.h"
#include "scenes/screens/prompt.h"
#include "scenes/services/placards.h"
#include "services/ads_respnse_handle.h"
#include "services/analytics.h"
#include "services/check_connection.h"
#include "services/firebase_manager.h"
#include "services/notification_manager.h"
#include "services/notification_scheduler.h"
#include "services/service_settings.h"

namespace morvane {
namespace {

using namespace anchor;

/// Above every canvas of a scene.
constexpr int kCanvasOrder = 1000;
// A full turn takes 1.2 seconds.
constexpr float kSpinnerDegreesPerSecond = 300;

void AddPreAdPanel(Object& canvas, AdsRespnseHandle& ads) {
  const Prompt prompt(canvas, "interruptiveADPanel", "Ad break", "money_bag",
                      "Watch a video and be paid for it,\nor close this to see a short ad.");
  prompt.AddVideoChoice("adOffer", "+" + FormatMoney(AdsRespnseHandle::kOfferCash),
                        Call(ads, &AdsRespnseHandle::OnClickGetOfferBtn));
  AddCloseButton(prompt.Dialog(), "adDecline", Call(ads, &AdsRespnseHandle::OnClickIADClosePanel));
  ads.interruptiveADPanel = prompt.Root();
}

void AddRetryPanel(Object& canvas, AdsRespnseHandle& ads) {
  // The message starts empty; its label goes to the ads component below, which can then fill it
  // in.
  const Prompt prompt(canvas, "rvRetryPanel", "Video", "reset", "");
  Object& spinner = prompt.Picture().Owner();
  spinner.Get<UiRect>().SetLayout(CenteredOn(kTop, {0, -136}, {110, 110}));
  Button& retry =
      prompt.AddVideoChoice("adRetry", "Retry", Call(ads, &AdsRespnseHandle::RetryVideo));
  Button& close =
      AddCloseButton(prompt.Dialog(), "adGiveUp", Call(ads, &AdsRespnseHandle::GiveUpVideo));
  // Spinner, retry and close are handed over one by one, so that each can be switched without the
  // others.
  ads.rvRetryPanel = {.root = prompt.Root(),
                      .message = prompt.Message(),
                      .spinner = spinner.Add<Rotation>(kForward, kSpinnerDegreesPerSecond),
                      .retryButton = retry.Owner(),
                      .closeButton = close.Owner()};
}

void AddAds(Object& root, const ServiceSettings& settings) {
  auto& network = root.Add<LocalAdNetwork>();
  auto& ads = root.Add<AdsRespnseHandle>();
  auto& adapter = root.Add<AdManager1>();
  // `ads` is given the adapter and not the network, so the adapter gets its network and ids before
  // it is handed on.
  adapter.network = network;
  adapter.ids = settings.adUnits;
  adapter._TestAds = settings.opensAdDebugger;

  ads.AdManager = adapter;
  ads.isTimeBaseAd = settings.hasTimerAds;
  ads.timeForAd = ads.nextAdShowTime = settings.timeForAd;
  ads.timeForEventAd = settings.timeForEventAd;
  ads.firstAdDelay = settings.firstAdDelay;

  // From the bottom up.
  AddStandingPlacards(root, network);
  AddPreAdPanel(root, ads);
  AddRetryPanel(root, ads);
  AddFullScreenPlacards(root, network);
}

void AddAnalytics(Object& root, const ServiceSettings& settings) {
  auto& analytics = root.Add<Analytics>();
  analytics.enableDebugLogs = settings.logsAnalytics;
  auto& remote = root.Add<SettingsDocument>(settings.remoteSettings, "remote_settings.json");
  auto& startUp = root.Add<FirebaseManager>();
  startUp.fbAnalytics = analytics;
  startUp.remoteSettings = remote;
}

void AddConnectionGate(Object& root) {
  const Prompt prompt(root, "noInternet", "No internet", "warning",
                      "Morvane needs a network. Connect to one,\nand the game goes on by itself.");
  // Made after the no-internet panel, so that it lies above it.
  const Prompt warning(root, "offlineQuitWarning", "Quit?", "warning",
                       "You will lose the loot and money that you have gained since your last "
                       "save.");
  warning.AddWayBack("offlineStayBtn", "Stay");
  const auto quit = [] { Engine::Get().RequestQuit(); };
  warning.AddChoice("offlineQuitAnywayBtn",
                    {.label = "Quit", .role = style::kStop, .onClick = quit});
  // As Home and Restart do, since without a network there is no saving first.
  const auto quitOrWarn = [quit, shown = Handle<Object>(warning.Root())] {
    // Services are made before the first scene, so there may be no level yet; the handle is then
    // empty and quitting goes ahead at once. With a level it does so only if nothing is unsaved.
    const Handle<LevelManager> level = LevelManager::Instance();
    if (level && level->HasUnsavedProgress()) return shown->SetActive(true);
    quit();
  };
  prompt.AddChoice("offlineQuitBtn",
                   {.label = "Quit", .role = style::kStop, .onClick = quitOrWarn});
  // Gets only the first panel; the warning is opened by that panel's quit button.
  root.Add<CheckConnection>().noInternet = prompt.Root();
}

void AddReminders(Object& root, const ServiceSettings& settings) {
  // A headless run passes a null display and so does not ask the session bus for one.
  auto& service = root.Add<DesktopNotifications>(
      DataFolder::Get().File("notifications.json"),
      Engine::Get().Options().headless ? nullptr : SessionBusDisplay());
  root.Add<NotificationManager>().service = service;
  root.Add<NotificationScheduler>().testMode = settings.hurriesReminders;
}

}  // namespace

void CreateServices(const ServiceSettings& settings) {
  World::Get().Wire([&] {
    Object& root = CreateCanvas("services", kCanvasOrder);
    root.OutliveScene();
    // The connection gate comes after the ads, so its panels cover even a full-screen one.
    AddAds(root, settings);
    AddAnalytics(root, settings);
    AddConnectionGate(root);
    AddReminders(root, settings);
  });
}

}  // namespace morvane
