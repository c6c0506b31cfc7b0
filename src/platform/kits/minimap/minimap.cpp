/*
 * Shows a small map that turns with its target, and moves the same view to the full screen, where
 * it can be dragged, zoomed and tapped. Each frame Aim settles the centre, scale and heading, and
 * ToView uses them to turn world positions into offsets from the middle of the view, for ground,
 * route, halo and icons alike. MapItems add and remove themselves; their list stays sorted by
 * order, and Restack carries that order over to the icons.
 */
#include "platform/kits/minimap/minimap.h"

#include <cmath>

#include "platform/kits/minimap/map_item.h"
#include "platform/render/line_renderer.h"
#include "platform/ui/painter.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_rect.h"

namespace morvane {
namespace {

constexpr Vec2 kPinSize{56, 74};
constexpr float kMarkedGrowth = 1.3f;
constexpr Vec2 kHaloSize{84, 34};
/// The tip of a pin's picture, which stands on the spot.
constexpr Vec2 kPinTip{0.5f, 0.07f};

Vec2 FromAbove(Vec3 position) {
  return {position.x, position.z};
}

/// Takes the drags and the wheel on the full-screen map.
class MapSurface : public Control {
 public:
  explicit MapSurface(Minimap& map) : map_(map) {}

  bool Scrolls() const override { return true; }
  void OnTouchMove(const Touch& touch) override { map_->Pan(touch.motion); }
  void OnWheel(float notches) override {
    constexpr float kZoomPerNotch = 1.2f;
    map_->SetZoom(map_->Zoom() * std::pow(kZoomPerNotch, notches));
  }

 private:
  Handle<Minimap> map_;
};

class RouteLine : public Graphic {
 public:
  explicit RouteLine(Minimap& map) : map_(map) {}

  void Draw(Painter& painter, const Box2& /*box*/) override {
    constexpr float kWidth = 8;
    constexpr float kInkedWidth = 14;
    const LineRenderer* route = map_->route.OrNull();
    if (!route || !route->Owner().IsActiveInWorld()) return;
    // All the ink goes down first, or the border of each segment would cut across the colour of
    // the one before. It shows 3 units wide on either side.
    DrawThrough(painter, route->points, kInkedWidth, map_->routeInk);
    DrawThrough(painter, route->points, kWidth, route->color);
  }

 private:
  void DrawThrough(Painter& painter, const std::vector<Vec3>& points, float width, Color paint) {
    for (std::size_t end = 1; end < points.size(); ++end) {
      painter.DrawLine(map_->ToView(points[end - 1]), map_->ToView(points[end]), width, paint);
    }
  }

  Handle<Minimap> map_;
};

}  // namespace

Minimap::Minimap(const Ground& ground, Object& smallFrame, Object& fullScreen)
    : area_(ground.area), smallFrame_(smallFrame), fullScreen_(fullScreen) {
  view_ = AddRect(smallFrame, "mapView");
  view_->SetSiblingIndex(0);
  view_->Get<UiRect>().clipsChildren = true;
  view_->Add<UiImage>(Plate{.face = {ground.surround}});
  view_->Add<MapSurface>(*this).SetEnabled(false);

  // Later siblings lie on top: ground, route, halo, then icons.
  ground_ = AddRect(*view_, "ground", Centered(area_.Size()));
  ground_->Add<UiImage>(ground.picture).keepsAspect = false;
  AddRect(*view_, "route").Add<RouteLine>(*this);
  halo_ = AddRect(*view_, "halo", Centered(kHaloSize));
  halo_->Add<UiImage>(
      Plate{.face = {Color(1, 1, 1, 0.55f)}, .radius = Plate::kRound, .outline = 3, .ink = kWhite});
  halo_->SetActive(false);
  icons_ = AddRect(*view_, "icons");
  fullScreen.SetActive(false);
}

void Minimap::SetFullScreen(bool isFullScreen) {
  if (std::exchange(isFullScreen_, isFullScreen) == isFullScreen) return;
  fullScreen_->SetActive(isFullScreen);
  view_->SetParent((isFullScreen ? fullScreen_ : smallFrame_).OrNull(), Keep::LocalPose);
  view_->SetSiblingIndex(0);
  view_->Get<MapSurface>().SetEnabled(isFullScreen);
  // Centred before the event is raised, so a listener may still move the centre.
  if (isFullScreen) centre_ = Opening();
  resized.Raise(isFullScreen);
}

Vec2 Minimap::Opening() const {
  const auto spotOf = [](const Object& object) { return FromAbove(object.Position()); };
  if (!target) return marked_ ? spotOf(marked_->Owner()) : centre_;
  if (!marked_) return spotOf(*target);
  return (spotOf(*target) + spotOf(marked_->Owner())) / 2.0f;
}

void Minimap::Reveal(const Object& icon) {
  for (const MapItem* item : items_) {
    if (item->Icon() && &item->Icon()->Owner() == &icon)
      centre_ = FromAbove(item->Owner().Position());
  }
}

void Minimap::SetUsualZoom(float zoom) {
  SetZoom(zoom);
  usualZoom_ = zoom_;
}

void Minimap::Mark(const std::string& info) {
  const auto found =
      std::ranges::find_if(items_, [&](const MapItem* item) { return item->info == info; });
  // Items without text have an empty info too, so an empty one must clear the mark and not match
  // them. Of several items with the same text, the first in the list is marked.
  marked_ = info.empty() || found == items_.end() ? nullptr : *found;
  Restack();
}

void Minimap::Add(MapItem& item) {
  const auto orderOf = [](const MapItem* other) { return other->marker.order; };
  // Goes in after its equals: with orders 0, 1, 1, 2 a new 1 lands just before the 2. The search
  // needs a sorted list, so an order must not change while its item is listed.
  items_.insert(std::ranges::upper_bound(items_, item.marker.order, {}, orderOf), &item);
  Restack();
}

void Minimap::Remove(const MapItem& item) {
  std::erase(items_, &item);
  if (marked_ == &item) marked_ = nullptr;
}

void Minimap::Restack() const {
  // Moving each icon to the end in turn leaves them in list order, with the marked one last and so
  // on top.
  for (const MapItem* item : items_) {
    if (item->Icon() && item != marked_)
      item->Icon()->Owner().SetSiblingIndex(icons_->ChildCount());
  }
  if (marked_ && marked_->Icon()) marked_->Icon()->Owner().SetSiblingIndex(icons_->ChildCount());
}

Vec2 Minimap::ToView(Vec3 position) const {
  return AngleAxis(heading_, kForward) * Vec3((FromAbove(position) - centre_) * scale_, 0);
}

void Minimap::OnAfterFrame() {
  const Vec2 viewSize = view_->Get<UiRect>().LocalBox().Size();
  // Must come first, since ToView uses what it sets.
  Aim(viewSize);
  ground_->SetLocalPosition({ToView({area_.Center().x, 0, area_.Center().y}), 0});
  ground_->SetLocalEuler({0, 0, heading_});
  ground_->SetLocalScale(Vec3(scale_));
  for (const MapItem* item : items_) PlaceIcon(*item, viewSize);
  // An icon that is tinted fully transparent loses its halo as well.
  halo_->SetActive(isFullScreen_ && marked_ && marked_->Icon()->color.a > 0);
  if (marked_) halo_->SetLocalPosition({ToView(marked_->Owner().Position()), 0});
}

void Minimap::Aim(Vec2 viewSize) {
  if (!isFullScreen_) {
    scale_ = viewSize.x / range;
    if (!target) return;
    centre_ = FromAbove(target->Position());
    heading_ = YawOf(target->Forward());
    return;
  }
  const Vec2 fits = (viewSize - 2 * margin) / area_.Size();
  // A view of 1000 by 700 with a margin of 50 fits an area of 300 by 300 at 3 and 2, so at zoom 1
  // the scale is 2 and the whole area shows.
  scale_ = zoom_ * std::min(fits.x, fits.y);
  heading_ = 0;
  // Half of what the view cannot show at once. At scale 4 that same view covers 250 by 175, so the
  // centre may stray by 25 and 62.5; along an axis that fits whole it stays in the middle.
  const Vec2 leeway = glm::max(area_.Size() - viewSize / scale_, 0.0f) / 2.0f;
  centre_ = glm::clamp(centre_, area_.Center() - leeway, area_.Center() + leeway);
}

void Minimap::PlaceIcon(const MapItem& item, Vec2 viewSize) const {
  const MapItem::Marker& marker = item.marker;
  const bool isPin = isFullScreen_ && marker.pin;
  Vec2 spot = ToView(item.Owner().Position());
  if (marker.staysInView && !isFullScreen_) {
    // Dividing both coordinates by the larger excess keeps the direction. In a view of 200 by 200,
    // an icon of size 32 at (168, 42) has excesses of 2 and 0.5, and lands at (84, 21).
    const Vec2 excess = glm::abs(spot) / ((viewSize - marker.size) / 2.0f);
    spot /= std::max({excess.x, excess.y, 1.0f});
  }

  UiImage& image = *item.Icon();
  image.picture = isPin ? marker.pin : marker.picture;
  const float growth = isFullScreen_ && &item == marked_ ? kMarkedGrowth : 1;
  image.Owner().Get<UiRect>().SetLayout({.pivot = isPin ? kPinTip : anchor::kCenter,
                                         .position = spot,
                                         .size = growth * (isPin ? kPinSize : Vec2(marker.size))});
  const bool turns = marker.turns && !isPin;
  // On the small map, something that faces the same way as the target points straight up.
  image.Owner().SetLocalEuler({0, 0, turns ? heading_ - YawOf(item.Owner().Forward()) : 0});
  if (item.IconButton()) item.IconButton()->SetEnabled(isFullScreen_);
}

}  // namespace morvane
