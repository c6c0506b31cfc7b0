/*
 * Checks where map icons appear, which taps are reported and how the map opens, zooms and drags.
 * The fixture sets one map on a small frame and a full one, both following the same target. Tests
 * place items on the ground, let a frame pass so that the icons are laid out, and compare their
 * offsets from the middle of a frame.
 */
#include "platform/kits/minimap/minimap.h"

#include "platform/kits/minimap/map_item.h"
#include "platform/ui/ui_image.h"
#include "support/ui_test.h"

namespace morvane {
namespace {

using testing::ElementsAre;

class MinimapTest : public UiTest {
 protected:
  MinimapTest() {
    map.target = player;
    map.range = 100;
    map.itemTapped.Add([this](std::string info) { tapped.push_back(std::move(info)); });
  }

  MapItem& AddItem(Vec3 position, MapItem::Marker marker = {}, std::string info = "15_50000") {
    Object& place = Create("place");
    place.SetPosition(position);
    return place.Add<MapItem>(marker, std::move(info));
  }
  // Rounding to whole units lets the tests compare offsets exactly.
  Vec2 OffsetOf(const MapItem& item, const Object& frame) {
    RunFrames();
    return glm::round(MiddleOf(*item.Icon()) - MiddleOf(frame));
  }

  // The order of these members matters: the map is built from the two frames, so they must be
  // initialised before it.
  Object& player = Create("player");
  Object& small = AddRect(canvas, "small", At(anchor::kTopLeft, {}, {200, 200}));
  Object& full = AddRect(canvas, "full");
  Minimap& map =
      canvas.Add<Minimap>(Minimap::Ground{.area = {{-360, -360}, {360, 360}}}, small, full);
  std::vector<std::string> tapped;
};

TEST_F(MinimapTest, TheSmallMapTurnsWithItsTargetAndKeepsSomeIconsInView) {
  player.SetPose({100, 0, 0}, FromYaw(90));
  // The small map shows 100 m across 200 units, so 2 units a metre. Facing along x, the item is 30
  // m ahead and 10 m to the left: 60 up and 20 to the left.
  EXPECT_EQ(OffsetOf(AddItem({130, 0, 10}), small), Vec2(-20, 60));
  // It is 300 m behind, far off the map. The edge is at -100, and half the icon's 40 units keeps
  // its middle at -80.
  EXPECT_EQ(OffsetOf(AddItem({-200, 0, 0}, {.size = 40, .staysInView = true}), small),
            Vec2(0, -80));
}

TEST_F(MinimapTest, OnlyTheFullScreenMapReportsTapsAndItStandsNorthUp) {
  player.SetRotation(FromYaw(90));
  MapItem& item = AddItem({20, 0, 30});
  RunFrames();
  Tap(MiddleOf(*item.Icon()));

  map.SetFullScreen(true);
  EXPECT_EQ(OffsetOf(item, full), Vec2(20, 30));
  Tap(MiddleOf(*item.Icon()));
  EXPECT_THAT(tapped, ElementsAre("15_50000"));

  // Zoomed in, a drag that starts on the icon moves the map, as far as its edge.
  map.SetZoom(2);
  RunFrames();
  const Vec2 start = MiddleOf(*item.Icon());
  Finger(Phase::Down, start);
  Finger(Phase::Up, start + Vec2(-300, 100));
  // The zoom puts the icon at (40, 60). Across, the map stops at its edge after 80 of the 300
  // units, while upwards it follows all 100.
  EXPECT_EQ(OffsetOf(item, full), Vec2(40 - 80, 60 + 100));
  EXPECT_EQ(tapped.size(), 1u);

  const Handle<UiImage> icon = item.Icon();
  item.Owner().Destroy();
  RunFrames(2);
  EXPECT_FALSE(icon);
}

TEST_F(MinimapTest, TheFullScreenMapOpensRoundItsTargetAndTheMarkedItemWhichIsLargerAndOnTop) {
  map.SetUsualZoom(2);
  player.SetPosition({20, 0, 100});
  MapItem& marked = AddItem({40, 0, 130});
  MapItem& other = AddItem({40, 0, 130}, {.order = 1}, "17_20");
  const auto isOnTop = [&](const MapItem& item) {
    const Object& icons = map.Icons();
    // The last child is drawn over its siblings.
    return &icons.Child(icons.ChildCount() - 1) == &item.Icon()->Owner();
  };
  const auto widthOf = [](const MapItem& item) {
    return item.Icon()->Owner().Get<UiRect>().size.x;
  };

  map.SetFullScreen(true);
  EXPECT_EQ(OffsetOf(marked, full), Vec2(40, 60));
  EXPECT_TRUE(isOnTop(other));
  map.Mark("15_50000");
  RunFrames();
  EXPECT_TRUE(isOnTop(marked));
  EXPECT_GT(widthOf(marked), widthOf(other));

  // It opens again between the player and the marked item.
  map.SetFullScreen(false);
  player.SetPosition({0, 0, 100});
  map.SetFullScreen(true);
  // The map is centred on (20, 115), halfway between player and item. The item is 20 and 15 m from
  // there, doubled by the zoom.
  EXPECT_EQ(OffsetOf(marked, full), Vec2(40, 30));
  EXPECT_TRUE(isOnTop(marked));
}

}  // namespace
}  // namespace morvane
