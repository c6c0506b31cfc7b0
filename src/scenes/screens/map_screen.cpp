/*
 * Builds the map as a small framed view in the corner and a full-screen view, both served by one
 * Minimap that is told which of the two to use. Each view carries the button that leads to the
 * other, and the returned references let the caller add to the large one.
 */
#include "scenes/screens/map_screen.h"

namespace morvane {
namespace {

using namespace anchor;

constexpr float kFrameWidth = 10;

// The map's view has square corners, which the rim covers.
void AddRim(Object& frame) {
  constexpr float kRadius = 28;
  // The radius shrinks with the inset, which keeps the bands' corners concentric: 28 at inset 0,
  // 27 at 1 and 19 at 9.
  const auto addBand = [&](float inset, float width, Color color) {
    AddPlate(frame, "rim", Fill(inset),
             {.radius = kRadius - inset, .outline = width, .ink = color});
  };
  addBand(1, kFrameWidth, Rgb(0x6A55DE));
  // The two ink bands come after the coloured one, so that they overlap its inner and outer edges
  // and leave no gap.
  addBand(kFrameWidth - 1, 3, style::kInk);
  addBand(0, 4, style::kInk);
}

void AddTitle(Object& fullScreen) {
  Plate tab = style::kPanel;
  tab.radius = 22;
  tab.shadow = 5;
  Object& title = AddPlate(fullScreen, "title", At(kTopLeft, {-30, -16}, {300, 72}), tab).Owner();
  AddPicture(title, "map", At(kLeft, {46, 2}, {54, 54}));
  AddLabel(title, "City map", Fill({108, 0, 16, 6}), style::Title(38).Aligned(kLeft));
}

}  // namespace

MapScreen AddMapScreen(Object& parent, std::string name, const Minimap::Ground& ground) {
  Object& holder = AddRect(parent, std::move(name));
  const Layout corner = At(kTopLeft, {style::kMargin, -style::kMargin}, {196, 196});
  Object& small = AddPlate(holder, "toggleSizeInner", corner, style::kPanel).Owner();
  Object& smallFrame = AddRect(small, "frame", Fill(kFrameWidth));
  // Added after the frame that holds the map, since it has to be drawn over it.
  AddRim(small);
  AddKeyCap(small, Key::M, kBottomRight, {-14, 12});

  Object& fullScreen = AddRect(holder, "fullMap");
  fullScreen.Get<UiRect>().blocksTouches = true;
  fullScreen.Get<UiRect>().hidesAllBeneath = true;
  auto& map = holder.Add<Minimap>(ground, smallFrame, fullScreen);
  map.routeInk = style::kInk;
  fullScreen.Add<FreesPointer>();
  AddTitle(fullScreen);

  auto& open = small.Add<Button>();
  open.keys = {Key::M};
  open.clicked.Add(Call(map, &Minimap::SetFullScreen, true));
  Button& close =
      AddCloseButton(fullScreen, "toggleSizeOuter", At(kTopRight, {-20, -style::kMargin}, {68, 68}),
                     Call(map, &Minimap::SetFullScreen, false));
  // Added to the keys the close button already has, so M both opens and closes the map.
  close.keys.push_back(Key::M);
  return {map, open, close, fullScreen};
}

}  // namespace morvane
