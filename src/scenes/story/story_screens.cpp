/*
 * Builds the story's interface: the speech box, the family's prompts, the panel for a lost child,
 * the target list and the closing panel. Each builder puts its pieces under a parent from the city
 * or the caller and returns what has to be driven later, or, for the target list, writes it into
 * the chapter. Wording comes mostly from data nodes, while sizes and positions are fixed here.
 */
#include "scenes/story/story_screens.h"

#include "platform/audio/audio_source.h"
#include "platform/storage/data_file.h"
#include "scenes/city/city.h"
#include "scenes/screens/prompt.h"
#include "story/cut_scene_complete_animation.h"
#include "story/family_chapters.h"
#include "story/thief_kidnap_cut_scene.h"

namespace morvane {
namespace {

using namespace anchor;

Prompt MakePrompt(Object& parent, std::string name, const DataNode& words) {
  return {parent, std::move(name), words["title"].As<std::string>(),
          words["picture"].As<std::string>(), words["message"].As<std::string>()};
}

// A piece with no width or height is active but cannot be seen, so an animation can grow it into
// view without having to activate it.
Object& Shrunk(Object& piece) {
  piece.SetLocalScale({0, 0, 1});
  return piece;
}

void AddPortrait(Object& panel, std::string_view picture, float x, const style::Role& backdrop) {
  AddPicture(AddShowcase(panel, Centered({240, 260}, {x, 0}), backdrop), picture, Fill(24));
}

}  // namespace

SpeechBox AddSpeechBox(Object& canvas, std::string name) {
  Object& box = AddRect(canvas, name);
  box.SetActive(false);
  Object& card = AddPlate(box, "card", At(kBottom, {0, 14}, {980, 140}), style::kCard).Owner();
  card.Add<PopIn>();

  TextStyle speech = style::kCardBody.Colored(style::kInk).Aligned(kTopLeft);
  speech.size = 28;
  UiText& speaker = AddLabel(card, "", At(kTopLeft, {28, 22}, {300, 48}),
                             style::Title(38).Colored(style::kGold).Aligned(kLeft));
  // The inset of 190 keeps text clear of the button, which takes up 150 plus a margin of 22, or
  // 172, leaving a gap of 18.
  UiText& line = AddLabel(card, "", Fill({30, 34, 190, 14}), speech);
  Button& next = AddButton(card, "nextLineBtn", At(anchor::kRight, {-22, 2}, {150, 68}),
                           {.label = "Next", .role = style::kGo, .keys = {Key::Space, Key::Enter}});
  next.Owner().Add<Pulse>();
  // Hidden separately from the box, so showing the box does not bring up the button; the caller
  // reveals it through the returned reference.
  next.Owner().SetActive(false);
  return {speaker, line, next};
}

Object& AddFamilyPrompt(const City& city, std::string name, const DataNode& words) {
  const Prompt prompt = MakePrompt(city.panels, std::move(name), words);
  prompt.AddWayBack("familyNoBtn", "Not now").Owner().SetTag(kNoTag);
  const ButtonSpec agree{.label = "On my way",
                         .role = style::kGo,
                         .keys = {Key::Enter},
                         .onClick = Hide(prompt.Root())};
  prompt.AddChoice("familyOkBtn", agree).Owner().SetTag(kOkTag);
  // Rings whenever the prompt is enabled, not just once.
  prompt.Root().Add<AudioSource>(LoadSound("phone")).playOnEnable = true;
  return prompt.Root();
}

Object& AddKidDiedPanel(const City& city, const DataNode& words) {
  const Prompt prompt = MakePrompt(city.alerts, "kidDieGAmeover", words);
  prompt.AddChoice("kidDiedBtn",
                   {.label = "Home",
                    .icon = "home",
                    .role = style::kStop,
                    .keys = {Key::Enter},
                    .onClick = Call(city.level, &LevelManager::NewGameButnClickKidDiePanel)});
  return prompt.Root();
}

// The chapter's list of houses must be filled before this call, since both the height and the rows
// are taken from it. Three houses give 50 + 3 * 34 + 12 = 164.
void AddSearchList(const City& city, ThiefKidnapCutScene& chapter) {
  constexpr float kHeader = 50;
  constexpr float kPitch = 34;
  const float height = kHeader + kPitch * std::ssize(chapter.thiefDimondsHouseInfo) + 12;
  Object& list = AddPlate(*city.refs.minimapParent, "dimondInfoPanel",
                          At(kTopLeft, {86, -232}, {196, height}), style::kCard)
                     .Owner();
  AddPicture(list, "diamond", At(kTopLeft, {12, -10}, {34, 34}));
  AddLabel(list, "Target list", At(kTopLeft, {52, -10}, {136, 34}), style::CardTitle(26));

  float top = -kHeader;
  // Taken by reference, because each row's check box and label are stored in the chapter's own
  // entry. The label starts without text.
  for (ThiefDimondsHouseInfo& house : chapter.thiefDimondsHouseInfo) {
    house.checkBox =
        AddPlate(list, "checkBox", At(kTopLeft, {16, top - 2}, {26, 26}), style::Tile({kWhite}, 7));
    // The negative inset lets the tick stick out by 5 on every side of its box of 26, making it 36
    // wide. Naming it after the house tells the rows' ticks apart.
    AddPicture(house.checkBox->Owner(), "check", Fill(-5))
        .Owner()
        .SetName(house.name + " searched");
    house.houseName = AddLabel(list, "", At(kTopLeft, {52, top}, {136, 30}), style::kCardBody);
    // Offsets run downwards from the top edge, so rows start at -50, -84, -118 and so on.
    top -= kPitch;
  }
  chapter.dimondInfoPanel = list;
}

Object& AddCompletionPanel(const City& city, const DataNode& words) {
  constexpr float kOffScreen = 1300;
  constexpr float kPortraitsAt = 440;
  constexpr float kTitleAt = 230;
  Object& panel =
      AddPlate(city.panels, "CutSceneCompletePanel", Fill(), {.face = {style::kDimmed}}).Owner();
  panel.SetActive(false);
  // The panel covers the whole canvas and keeps touches from reaching what lies behind it.
  panel.Get<UiRect>().blocksTouches = true;
  panel.Add<FreesPointer>();
  panel.Add<AudioSource>(LoadSound("fanfare")).playOnEnable = true;

  const auto addLine = [&](int index) {
    TextStyle text = style::Title(44);
    text.wraps = true;
    const auto line = words["lines"][index].As<std::string>();
    Shrunk(AddLabel(panel, line, Centered({580, 240}), text).Owner());
  };
  Object& title =
      Shrunk(AddPlate(panel, "title", Centered({660, 110}), style::ButtonPlate(style::kActive, 30))
                 .Owner());
  AddLabel(title, words["title"].As<std::string>(), Fill({20, 0, 20, 10}), style::Title(60));
  // Both portraits start far out to the sides, at -1300 and 1300, and have their resting places at
  // -440 and 440. There, at 240 wide, their inner edges are at 320, just clear of the text, which
  // reaches 290 from the centre.
  AddPortrait(panel, "thief", -kOffScreen, style::kNavigate);
  AddPortrait(panel, "family", kOffScreen, style::kGo);
  // The staging below receives the panel but no references to these pieces, so take care when
  // changing the order or names of the panel's children.
  addLine(0);
  Shrunk(AddButton(panel, "storyCompleteBtn", Centered({300, 84}, {0, -kTitleAt}),
                   {.label = "Continue", .role = style::kGo, .textSize = 38, .keys = {Key::Enter}})
             .Owner());
  addLine(1);
  addLine(2);

  auto& staging = panel.Add<CutSceneCompleteAnimation>();
  staging.cutSceneCompletePanel = panel;
  // Resting places for the title, the left portrait and the right portrait, in that order.
  staging.positios = {kUp * kTitleAt, Vec3(-kPortraitsAt, 0, 0), Vec3(kPortraitsAt, 0, 0)};
  return panel;
}

}  // namespace morvane
