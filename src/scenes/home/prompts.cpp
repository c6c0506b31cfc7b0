// The update, rating, cross-promotion and reminder panels.

#include "services/prompts.h"

#include "core/audio_manager.h"
#include "scenes/home/home_parts.h"
#include "scenes/screens/prompt.h"
#include "services/house_ad.h"
#include "services/notification_ui.h"
#include "services/service_settings.h"

namespace morvane {
namespace {

using namespace anchor;

// Matches the size of the Info and Share buttons, beside which the rating button stands.
constexpr Vec2 kCornerButtonSize{68, 68};

}  // namespace

// The title and message start blank and are filled through AppReview's fields. AppReview sits on
// the holder, not on the panel, so it stays active while the panel is hidden.
void AddUpdatePrompt(Object& canvas, const ServiceSettings& settings) {
  Object& holder = AddRect(canvas, "AppReview");
  const Prompt prompt(holder, "updatePanel", "", "gamepad", "");
  auto& review = holder.Add<AppReview>();
  review.jsonFileUrl = settings.updateDocument;
  review.andridAppLink = settings.storePage;
  review.updatePanel = prompt.Root();
  // The text is the first child of the "title" object, so this depends on how Prompt nests its
  // title.
  review.updatePanelTitle = prompt.Root().FindDescendant("title")->Child(0).Get<UiText>();
  review.updatepanelMsg = prompt.Message();
  // The wording is not fixed here, so both texts are shown literally, without reading tags.
  review.updatePanelTitle->readsTags = review.updatepanelMsg->readsTags = false;
  // AddWayBack takes no action, and this refusal must reach AppReview, so it is an ordinary choice
  // with Escape bound by hand.
  prompt.AddChoice("cancleUpdatePanelButton",
                   {.label = "Not now",
                    .keys = {Key::Escape},
                    .onClick = Call(review, &AppReview::OnCancleButtonClick)});
  prompt.AddChoice("updateButton", {.label = "Update",
                                    .role = style::kGo,
                                    .onClick = Call(review, &AppReview::OnUpdateButtonClick)});
}

// Two components on the holder share one dialog: HouseAdServerData gets the list address and the
// picture, and ShowHouseAdAnimation handles closing. Both need the same root, or one would act on
// a panel the other does not know.
void AddCrossPromotion(Object& canvas, const ServiceSettings& settings) {
  Object& holder = AddRect(canvas, "HouseAd");
  const Sheet dialog = AddDialog(holder, "houseAdPanel", "Ad: our games", {760, 540});
  auto& animation = holder.Add<ShowHouseAdAnimation>();
  animation.adPanel = dialog.root;
  auto& promotion = holder.Add<HouseAdServerData>();
  promotion.listAddress = settings.crossPromotion;
  promotion.panel = dialog.root;
  promotion.AdImage = AddImage(dialog.body, "AdImage", Fill({30, 58, 30, 36}));
  // The picture itself is the button, so a click anywhere on it counts as a click on the ad.
  promotion.AdImage->Owner().Add<Button>().clicked.Add(
      Call(promotion, &HouseAdServerData::ClickADBtn));
  AddCloseButton(dialog, "houseAdClose", Call(animation, &ShowHouseAdAnimation::OnCloseBtnClick));
}

void AddRatingPrompt(Object& canvas, Object& menu, const ServiceSettings& settings) {
  // Once the player has answered, neither the panel nor the menu's Rate button is built.
  if (RateUs::IsAnswered()) return;
  Object& holder = AddRect(canvas, "RateUs");
  const Prompt prompt(holder, "ratingPanel", "Enjoying it?", "star",
                      "A rating helps other thieves to find Morvane.");
  auto& rating = holder.Add<RateUs>();
  rating.storePage = settings.storePage;
  Button& opener = AddButton(menu, "Rate", At(kTopLeft, {192, -20}, kCornerButtonSize),
                             {.icon = "rate", .caption = "Rate", .onClick = PlayClickSound});
  opener.clicked.Add(Call(rating, &RateUs::ShowRateUs));

  Button& never =
      prompt.AddChoice("rateNeverBtn", {.label = "Never", .onClick = Call(rating, &RateUs::Never)});
  prompt.AddWayBack("rateLaterBtn", "Later");
  Button& yes = prompt.AddChoice(
      "rateYesBtn",
      {.label = "Rate it", .role = style::kGo, .onClick = Call(rating, &RateUs::yes)});
  // "Never" and "Rate it" settle the matter, so both also hide the panel and the button that opens
  // it. "Later" is left out, which keeps the Rate button on the menu for another try.
  for (Button* answer : {&never, &yes}) {
    answer->clicked.Add(Hide(prompt.Root()));
    answer->clicked.Add(Hide(opener.Owner()));
  }
}

void AddReminderPanel(Object& canvas, Object& menu) {
  const Prompt prompt(canvas, "reminderPanel", "Reminders", "stopwatch", "");
  // This component sits on the panel's root and writes its status into the prompt's message, which
  // is why that starts empty.
  auto& status = prompt.Root().Add<NotificationUI>();
  status.statusText = prompt.Message();
  // START and CANCEL act on the reminders and are not wired here to hide the panel, so leaving it
  // needs a button of its own.
  AddCloseButton(prompt.Dialog(), "reminderClose", Hide(prompt.Root()));
  prompt.AddChoice("btnCancel",
                   {.label = "CANCEL", .onClick = Call(status, &NotificationUI::OnCancelClick)});
  prompt.AddChoice("btnStart", {.label = "START",
                                .role = style::kGo,
                                .onClick = Call(status, &NotificationUI::OnStartClick)});
  // Placed below the money plate, which ends 28 + 48 = 76 from the top, so 20 stays free between
  // them.
  AddButton(menu, "Reminders", At(kTopRight, {-44, -96}, kCornerButtonSize),
            {.icon = "bell", .caption = "Reminders", .onClick = PlayClickSound})
      .clicked.Add(Show(prompt.Root()));
}

}  // namespace morvane
