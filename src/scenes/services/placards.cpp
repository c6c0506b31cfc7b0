/*
 * Builds the four placards of the local ad network and files each under its format. A placard
 * pairs the object to show with an action that turns to the next tip and a button: a small card is
 * that button as a whole, while a poster offers its close button. The objects begin hidden. The
 * action holds the labels it writes to by reference, so they must live as long as the placard.
 */
#include "scenes/services/placards.h"

#include "platform/audio/audio_source.h"
#include "platform/device/local_ad_network.h"
#include "platform/storage/data_file.h"
#include "scenes/screens/kit.h"

namespace morvane {
namespace {

using namespace anchor;
using Placard = LocalAdNetwork::Placard;

struct Tip {
  Picture picture;
  std::string headline;
  std::string text;
};

// Runs once for each placard, so every one holds its own copy of the tips. An empty list has to
// fail here, because TipTurner takes a remainder by the number of tips.
std::vector<Tip> LoadTips() {
  const DataNode list = DataNode::Load("placards.json")["tips"];
  std::vector<Tip> tips;
  for (const DataNode& tip : list.Items()) {
    tips.push_back({Picture::Named(tip["picture"].As<std::string>()),
                    tip["headline"].As<std::string>(), tip["text"].As<std::string>()});
  }
  if (tips.empty()) list.Fail("expected at least one tip");
  return tips;
}

/// Shows the next tip at each call. Every format begins at another one.
Action TipTurner(AdFormat format, UiImage& picture, UiText& headline, UiText* text = nullptr) {
  // With a format numbered 1 and five tips, `next` starts at 3 and the calls show tips 3, 4, 0, 1
  // and so on. The counter lives in the lambda, which is why that is mutable. `text` stays null
  // for the banner, which shows a headline alone.
  return [tips = LoadTips(), next = 3 * static_cast<std::size_t>(format), &picture, &headline,
          text]() mutable {
    const Tip& tip = tips[next++ % tips.size()];
    picture.picture = tip.picture;
    headline.text = tip.headline;
    if (text) text->text = tip.text;
  };
}

void AddAdMark(Object& parent, const Layout& layout, std::string wording) {
  Object& mark = AddPlate(parent, "adMark", layout, style::Tile({style::kGold}, 8)).Owner();
  AddLabel(mark, std::move(wording), Fill(), style::CardTitle(20).Aligned(kCenter));
}

Object& AddCard(Object& canvas, std::string name, Vec2 size) {
  Plate paper = style::kCard;
  paper.radius = 10;
  paper.lip = 0;
  Object& card = AddPlate(canvas, std::move(name), Centered(size), paper).Owner();
  card.SetActive(false);
  return card;
}

Placard AddBanner(Object& canvas) {
  Object& card = AddCard(canvas, "adBanner", {320, 50});
  UiImage& picture = AddImage(card, "picture", At(kLeft, {7, 0}, {38, 38}));
  // The insets of 50 clear the picture, which ends at 45, and the mark, which takes up 47 on the
  // right.
  UiText& headline = AddLabel(card, "", Fill({50, 0, 50, 0}), style::CardTitle(20));
  AddAdMark(card, At(anchor::kRight, {-7, 0}, {40, 30}), "Ad");
  return {card, TipTurner(AdFormat::Banner, picture, headline), card.Add<Button>()};
}

Placard AddRectangle(Object& canvas) {
  Object& card = AddCard(canvas, "adRectangle", {300, 250});
  UiImage& picture =
      AddImage(AddShowcase(card, AlongTop(8, 112, 8)), "picture", Centered({96, 96}));
  UiText& headline =
      AddLabel(card, "", AlongTop(124, 32, 10), style::CardTitle(24).Aligned(kCenter));
  TextStyle small = style::kCardBody.Aligned(kTop);
  small.size = 20;
  // At 84 high and 8 from the bottom, it starts at 158 of 250, just under the headline, which ends
  // at 156.
  UiText& text = AddLabel(card, "", AlongBottom(8, 84, 12), small);
  AddAdMark(card, At(kTopRight, {-4, -4}, {40, 30}), "Ad");
  return {card, TipTurner(AdFormat::Rectangle, picture, headline, &text), card.Add<Button>()};
}

Placard AddPoster(Object& canvas, AdFormat format, const std::string& name,
                  const style::Role& colors) {
  const Plate night{.face = {Rgb(0x2C2068), style::kInk}};
  Object& root = AddPlate(canvas, name, Fill(), night).Owner();
  root.SetActive(false);
  // Takes touches over the whole screen, so a tap beside the card does not reach the game.
  root.Get<UiRect>().blocksTouches = true;
  root.Get<UiRect>().hidesAllBeneath = true;
  root.Add<FreesPointer>();
  // It opens with the click of every other panel.
  root.Add<AudioSource>(LoadSound("click")).playOnEnable = true;

  Object& card = AddPlate(root, "card", Centered({860, 500}, {0, 16}), style::kCard).Owner();
  UiImage& picture =
      AddImage(AddShowcase(card, AlongTop(18, 290, 18), colors), "picture", Centered({230, 230}));
  picture.Owner().Add<Pulse>(0.1f, 1.2f);
  UiText& headline =
      AddLabel(card, "", AlongTop(320, 64, 30), style::CardTitle(48).Aligned(kCenter));
  TextStyle large = style::kCardBody.Aligned(kTop);
  large.size = 30;
  UiText& text = AddLabel(card, "", AlongBottom(24, 86, 60), large);
  AddAdMark(root, At(kTopLeft, {20, -24}, {170, 38}), "Advertisement");
  return {root, TipTurner(format, picture, headline, &text),
          AddCloseButton(root, name + "Close", At(kTopRight, {-20, -16}, {68, 68}), {})};
}

}  // namespace

void AddStandingPlacards(Object& canvas, LocalAdNetwork& network) {
  network.placards[AdFormat::Banner] = AddBanner(canvas);
  network.placards[AdFormat::Rectangle] = AddRectangle(canvas);
}

void AddFullScreenPlacards(Object& canvas, LocalAdNetwork& network) {
  network.placards[AdFormat::Interstitial] =
      AddPoster(canvas, AdFormat::Interstitial, "adInterstitial", style::kNavigate);

  Placard clip = AddPoster(canvas, AdFormat::Rewarded, "adVideo", style::kVideo);
  // The card's lower edge is at -234 and the bar reaches from -252 to -284, so it sits clear below
  // the card. It is set before the placard is moved into the network.
  clip.progress = AddBar(*clip.root, "progress", Centered({860, 32}, {0, -268}), style::kVideo);
  AddLabel(*clip.root, "Watch to the end to get your reward", Centered({860, 36}, {0, -310}),
           style::Title(26));
  network.placards[AdFormat::Rewarded] = std::move(clip);
}

}  // namespace morvane
