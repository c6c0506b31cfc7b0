/*
 * Stacks small builders into larger ones: plates, pictures and labels go into buttons, bars and
 * lists, and these into dialogs and screens. The builders add their objects under the given parent
 * and return the part a caller is likely to change, so the frame round it has to be reached
 * through Owner and Parent. Child order and object names matter, since other code finds parts by
 * them. Dialogs and screens start hidden, and it is their root that is shown or hidden.
 */
#include "scenes/screens/kit.h"

#include "core/audio_manager.h"
#include "core/effects/tweeners.h"
#include "core/level_manager.h"
#include "platform/ui/painter.h"

namespace morvane {
namespace {

using namespace anchor;

constexpr Vec2 kCloseSize{68, 68};

/// The part of a button above its lip.
constexpr Insets kFaceMargins{10, 3, 10, 9};

/// Scales a picture until it covers its rectangle, keeping the bottom edge in place.
class Backdrop : public Graphic {
 public:
  explicit Backdrop(Picture picture) : picture_(std::move(picture)) {}

  void Draw(Painter& painter, const Box2& box) override {
    // The largest of the three ratios wins, so the picture covers both sides of the box and is
    // never narrower than 1680. A 16:9 picture in a 1280 by 720 box is fitted at that size, then
    // scaled by 1680 / 1280 = 1.3125 to 1680 by 945. It overhangs by 200 on either side and by 225
    // at the top.
    const Vec2 fitted = painter.Fitted(picture_, box).Size();
    const float scale =
        std::max({kWidestScreen / fitted.x, box.Size().x / fitted.x, box.Size().y / fitted.y});
    const Vec2 size = fitted * scale;
    painter.DrawPicture(picture_, Box2::Around(box.At(kBottom) + Vec2(0, size.y / 2), size), color);
  }

 private:
  /// The width of a 21:9 screen: on narrower ones the picture is cropped instead of shrunk.
  static constexpr float kWidestScreen = 1680;

  Picture picture_;
};

void AddButtonFace(Object& button, const ButtonSpec& spec) {
  const bool hasIcon = !spec.icon.empty();
  if (!spec.label.empty()) {
    // An icon is set in the text, so that the two are centred together.
    UiText& label = AddLabel(button, (hasIcon ? "<sprite=2> " : "") + spec.label,
                             Fill(kFaceMargins), style::Title(spec.textSize));
    // AddLabel has already put in the coin and the star as 0 and 1, so the icon becomes the sprite
    // 2 that the text asks for.
    if (hasIcon) label.sprites.push_back(Picture::Named(spec.icon));
  } else if (hasIcon) {
    // The icon takes the middle 62% of the button. It is raised by 3, which centres it on the
    // face: the margins are 3 above and 9 below.
    constexpr float kShare = 0.19f;
    AddPicture(button, spec.icon,
               {.anchorMin = Vec2(kShare), .anchorMax = Vec2(1 - kShare), .position = {0, 3}});
  }
}

Object& AddCover(Object& parent, std::string name) {
  Object& root = AddRect(parent, std::move(name));
  root.SetActive(false);
  root.Get<UiRect>().blocksTouches = true;
  return root;
}

}  // namespace

Action Show(Object& object) {
  return Call(object, &Object::SetActive, true);
}

Action Hide(Object& object) {
  return Call(object, &Object::SetActive, false);
}

UiImage& AddPlate(Object& parent, std::string name, const Layout& layout, const Plate& plate) {
  return AddRect(parent, std::move(name), layout).Add<UiImage>(plate);
}

UiImage& AddPicture(Object& parent, std::string_view picture, const Layout& layout) {
  return AddImage(parent, std::string(picture), layout, Picture::Named(picture));
}

UiImage& AddImage(Object& parent, std::string name, const Layout& layout, Picture picture) {
  return AddRect(parent, std::move(name), layout).Add<UiImage>(std::move(picture));
}

UiText& AddLabel(Object& parent, std::string text, const Layout& layout, const TextStyle& style) {
  UiText& label = AddRect(parent, "label", layout).Add<UiText>(std::move(text), style);
  // Any label can show these as sprites 0 and 1. Add further ones after them, or the numbers in
  // the texts shift.
  label.sprites = {Picture::Named("coin"), Picture::Named("star")};
  return label;
}

Object& AddPointingHand(Object& parent, std::string name, Vec2 point) {
  // As the pivot, the fingertip stays on the given point while the hand is tilted.
  constexpr Vec2 kFingertip{0.42f, 0.95f};
  Object& holder = AddRect(parent, std::move(name), {point, point, kFingertip, {}, {84, 84}});
  holder.SetActive(false);
  holder.SetLocalEuler({0, 0, 30});
  // The tween moves the picture inside the tilted holder, so the poke follows the tilt and the
  // holder stays put.
  auto& poke = AddPicture(holder, "pointing_hand", Fill()).Owner().Add<moveTween>();
  poke.direction = moveTween::movingType::y;
  poke.pos.y = -14;
  poke.timeTaken = 0.45f;
  poke.movement = moveTween::movementType::pinpong;
  return holder;
}

Button& AddButton(Object& parent, std::string name, const Layout& layout, ButtonSpec spec) {
  constexpr float kSink = 4;
  Object& object =
      AddPlate(parent, std::move(name), layout, style::ButtonPlate(spec.role, spec.radius)).Owner();
  // Everything that reads the spec has to come before its keys and action are moved out below.
  AddButtonFace(object, spec);

  const bool hasKey = !spec.keys.empty();
  const bool hasCaption = !spec.caption.empty();
  if (hasCaption) {
    AddLabel(object, spec.caption, CenteredOn(kBottom, {0, -14}, {120, 24}), style::kCaption);
  }
  // The caption has the room below, so the key sits on the corner.
  if (hasKey && hasCaption) {
    AddKeyCap(object, spec.keys.front(), kBottomRight, {-6, 12});
  } else if (hasKey) {
    AddKeyCap(object, spec.keys.front(), kBottom, {0, spec.label.empty() ? 2 : -6});
  }

  Button& button = object.Add<Button>();
  button.sink = kSink;
  button.keys = std::move(spec.keys);
  if (spec.onClick) button.clicked.Add(std::move(spec.onClick));
  return button;
}

void PlayPanelClick() {
  // The level manager plays the click where there is one; in a scene without it, the plain sound
  // function steps in.
  if (const Handle<LevelManager> level = LevelManager::Instance()) return level->PlayClick();
  PlayClickSound();
}

Button& AddCloseButton(Object& parent, std::string name, const Layout& layout, Action onClick) {
  Button& button =
      AddButton(parent, std::move(name), layout,
                {.icon = "close", .role = style::kStop, .onClick = std::move(onClick)});
  // Set after AddButton has run, so Escape works without a key cap being drawn.
  button.keys = {Key::Escape};
  button.clicked.Add(PlayPanelClick);
  return button;
}

Object& AddKeyCap(Object& parent, Key key, Vec2 point, Vec2 offset) {
  constexpr Plate kCap{.face = {kWhite},
                       .radius = 8,
                       .outline = 2,
                       .lip = 3,
                       .lipColor = style::kOnPanel,
                       .ink = style::kInk};
  const std::string name = KeyName(key);
  const Vec2 size{20 + 9 * name.size(), 30};
  Object& cap = AddPlate(parent, "keyCap", CenteredOn(point, offset, size), kCap).Owner();
  AddLabel(cap, name, Fill({.bottom = 2}), style::CardTitle(20).Aligned(kCenter));
  cap.Add<ShownWithKeyboard>();
  return cap;
}

Object& AddBadge(Object& parent, std::string text) {
  const Vec2 size{22 + 16 * text.size(), 38};
  Plate plate = style::Tile(style::kStop.face, Plate::kRound);
  plate.highlight = 2;
  // The offset keeps the right edge 8 units past the parent's corner, whatever the length, so
  // longer text grows to the left. "!" gives 38 by 38, a circle, centred 11 left of the corner.
  Object& badge =
      AddPlate(parent, "badge", CenteredOn(kTopRight, {8 - size.x / 2, -6}, size), plate).Owner();
  badge.SetLocalEuler({0, 0, -8});
  badge.Add<Pulse>();
  AddLabel(badge, std::move(text), Fill({.bottom = 2}), style::Title(24));
  return badge;
}

UiImage& AddBar(Object& parent, std::string name, const Layout& layout, const style::Role& role) {
  // The given name goes to the filler, which is returned; the track is its parent.
  Object& track = AddPlate(parent, "bar", layout, style::Tile({style::kWellColor}, 12)).Owner();
  return AddPlate(track, std::move(name), Fill(3),
                  {.face = role.face, .radius = 9, .highlight = 3});
}

UiText& AddMoneyPlate(Object& parent, std::string name, const Layout& layout) {
  Plate well = style::kWell;
  well.shadow = 3;
  Object& plate = AddPlate(parent, "money", layout, well).Owner();
  AddPicture(plate, "coin", CenteredOn(kLeft, {8, 0}, {54, 54}));
  UiText& amount = AddLabel(plate, "0", Fill({40, 0, 12, 0}), style::Title(30));
  // The name goes on the label. Callers that want the whole plate take the label's parent.
  amount.Owner().SetName(std::move(name));
  return amount;
}

Object& AddShowcase(Object& parent, const Layout& layout, const style::Role& role) {
  Object& tile = AddPlate(parent, "showcase", layout, style::Tile(role.face)).Owner();
  AddPicture(tile, "rays", Fill(3)).keepsAspect = false;
  AddPicture(tile, "sparkle", CenteredOn({0.12f, 0.84f}, {}, {22, 22}));
  AddPicture(tile, "sparkle", CenteredOn({0.87f, 0.76f}, {}, {30, 30}));
  return tile;
}

Object& AddList(Object& parent, std::string name, const Layout& layout, Grid::Cells cells) {
  constexpr float kBarRoom = 18;
  constexpr Gradient kThumb{Rgb(0xB4A5FF), Rgb(0x7F6BF0)};
  // Zero columns means a row that scrolls sideways, with its bar below; any other count scrolls up
  // and down, with the bar on the right.
  const bool isRow = cells.columns == 0;
  Object& well = AddPlate(parent, "list", layout, style::kWell).Owner();

  Object& view = AddRect(well, "view", Fill({3, 3, isRow ? 3 : kBarRoom, isRow ? kBarRoom : 3}));
  view.Get<UiRect>().clipsChildren = true;
  // A row is pinned to the left edge and grows to the right; a column is pinned to the top and
  // grows down. The view is its parent, so callers can reach the ScrollView from the returned
  // content.
  Object& content =
      AddRect(view, std::move(name),
              isRow ? Layout{kBottomLeft, kTopLeft, kLeft} : AlongTop(0, 0).PivotAt(kTop));
  content.Add<Grid>(cells);

  // Both forms lie 8 from the edge and are 12 thick, with 14 free at each end: the height of -28
  // takes off twice 14.
  const Layout edge = isRow ? AlongBottom(8, 12, 14)
                            : Layout{kBottomRight, kTopRight, anchor::kRight, {-8, 0}, {12, -28}};
  Object& track = AddPlate(well, "scrollBar", edge, {.face = {Rgb(0x120C33)}, .radius = 6}).Owner();

  auto& scroll = view.Add<ScrollView>();
  scroll.content = content.Get<UiRect>();
  scroll.horizontal = isRow;
  scroll.vertical = !isRow;
  scroll.thumb =
      AddPlate(track, "thumb", Fill(), {.face = kThumb, .radius = 6}).Owner().Get<UiRect>();
  return content;
}

Slider& AddSlider(Object& parent, std::string name, const Layout& layout) {
  Object& object = AddRect(parent, std::move(name), layout);
  auto& slider = object.Add<Slider>();
  slider.fill =
      AddBar(object, "fill", {kLeft, anchor::kRight, kCenter, {}, {0, 24}}, style::kNavigate);
  const Plate knob = style::ButtonPlate(style::kActive, Plate::kRound);
  slider.knob =
      AddPlate(object, "knob", CenteredOn(kLeft, {}, {48, 48}), knob).Owner().Get<UiRect>();
  return slider;
}

TextField& AddTextField(Object& parent, std::string name, const Layout& layout,
                        std::string placeholder) {
  const Layout line = Fill({22, 0, 22, 6});
  const TextStyle typed = style::CardTitle(32);
  Object& box = AddPlate(parent, std::move(name), layout, style::kCard).Owner();
  UiText& label = AddLabel(box, "", line, typed);
  // Starts 10 units further in than the typed text, which leaves room for the caret before it.
  UiText& hint = AddLabel(box, std::move(placeholder), Fill({32, 0, 22, 6}),
                          typed.Colored({Vec3(style::kOnCard), 0.45f}));
  UiImage& caret =
      AddPlate(label.Owner(), "caret", CenteredOn(kLeft, {}, {3, 34}), {.face = {style::kInk}});

  auto& field = box.Add<TextField>(label);
  field.placeholder = hint.Owner();
  field.caret = caret.Owner().Get<UiRect>();
  return field;
}

Object& AddPanel(Object& parent, std::string name, const Layout& layout) {
  Object& panel = AddPlate(parent, std::move(name), layout, style::kPanel).Owner();
  panel.Get<UiRect>().blocksTouches = true;
  // Ui's openPanels holds these, and the hint banner looks there to find out what is open.
  panel.Add<FreesPointer>();
  panel.Add<PopIn>();
  return panel;
}

Sheet AddDialog(Object& parent, std::string name, std::string title, Vec2 size) {
  Object& root = AddCover(parent, std::move(name));
  root.Add<UiImage>(Plate{.face = {style::kDimmed}});
  Object& panel = AddPanel(root, "panel", Centered(size, {0, -10}));

  // The title is 160 narrower than the dialog but at most 460: a width of 600 gives 440, and 820
  // gives 460.
  const Layout across = CenteredOn(kTop, {}, {std::min(size.x - 160, 460.0f), 76});
  Object& banner = AddPlate(panel, "title", across, style::ButtonPlate(style::kActive, 26)).Owner();
  AddLabel(banner, std::move(title), Fill({20, 0, 20, 10}), style::Title(40));
  return {root, panel};
}

Button& AddCloseButton(const Sheet& dialog, std::string name, Action onClick) {
  return AddCloseButton(dialog.body, std::move(name), CenteredOn(kTopRight, {-18, -14}, kCloseSize),
                        std::move(onClick));
}

Sheet AddScreen(Object& parent, std::string name, std::string title, std::string_view icon,
                Action onClose) {
  constexpr float kHeader = 92;
  // Copied, not moved, because the close button's name is made from it below.
  Object& root = AddCover(parent, name);
  root.Add<FreesPointer>();
  AddNightCity(root).color = Rgb(0x8C84D8);
  Object& body = AddRect(root, "body", Fill({20, kHeader + style::kMargin, 20, 20}));

  const Plate band{.face = {Rgb(0x40309A), Rgb(0x2C2068)}};
  // AddWallet finds this object by its name.
  Object& header = AddPlate(root, "header", AlongTop(0, kHeader), band).Owner();
  AddPlate(header, "shade", AlongBottom(0, 4), {.face = {style::kInk}});
  AddPlate(header, "trim", AlongBottom(4, 4), {.face = {Rgb(0xFFBE2E)}});
  AddPicture(header, icon, At(kLeft, {22, 4}, {66, 66}));
  AddLabel(header, std::move(title), At(kLeft, {104, 5}, {640, 60}),
           style::Title(48).Aligned(kLeft));
  AddCloseButton(header, name + "Close", At(kTopRight, {-20, -8}, kCloseSize), std::move(onClose));
  return {root, body};
}

Graphic& AddNightCity(Object& parent) {
  Object& backdrop = AddRect(parent, "nightCity");
  // This holds because Backdrop covers its whole rectangle at every size.
  backdrop.Get<UiRect>().hidesAllBeneath = true;
  return backdrop.Add<Backdrop>(Picture::Named("night_city"));
}

}  // namespace morvane
