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

  ground_ = AddRect(*view_, "ground", Centered(area_.Size()));
  ground_->Add<UiImage>(ground.picture).keepsAspect = false;
  AddRect(*view_, "route").Add<RouteLine>(*this);
  icons_ = AddRect(*view_, "icons");
  fullScreen.SetActive(false);
}

void Minimap::SetFullScreen(bool isFullScreen) {
  if (std::exchange(isFullScreen_, isFullScreen) == isFullScreen) return;
  fullScreen_->SetActive(isFullScreen);
  view_->SetParent((isFullScreen ? fullScreen_ : smallFrame_).OrNull(), Keep::LocalPose);
  view_->SetSiblingIndex(0);
  view_->Get<MapSurface>().SetEnabled(isFullScreen);
  resized.Raise(isFullScreen);
}

void Minimap::Add(MapItem& item) {
  const auto orderOf = [](const MapItem* other) { return other->marker.order; };
  items_.insert(std::ranges::upper_bound(items_, item.marker.order, {}, orderOf), &item);
  for (const MapItem* other : items_) {
    if (other->Icon()) other->Icon()->Owner().SetSiblingIndex(icons_->ChildCount());
  }
}

void Minimap::Remove(const MapItem& item) {
  std::erase(items_, &item);
}

Vec2 Minimap::ToView(Vec3 position) const {
  return AngleAxis(heading_, kForward) * Vec3((FromAbove(position) - centre_) * scale_, 0);
}

void Minimap::OnAfterFrame() {
  const Vec2 viewSize = view_->Get<UiRect>().LocalBox().Size();
  Aim(viewSize);
  ground_->SetLocalPosition({ToView({area_.Center().x, 0, area_.Center().y}), 0});
  ground_->SetLocalEuler({0, 0, heading_});
  ground_->SetLocalScale(Vec3(scale_));
  for (const MapItem* item : items_) PlaceIcon(*item, viewSize);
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
  scale_ = zoom_ * std::min(fits.x, fits.y);
  heading_ = 0;
  const Vec2 leeway = glm::max(area_.Size() - viewSize / scale_, 0.0f) / 2.0f;
  centre_ = glm::clamp(centre_, area_.Center() - leeway, area_.Center() + leeway);
}

void Minimap::PlaceIcon(const MapItem& item, Vec2 viewSize) const {
  const MapItem::Marker& marker = item.marker;
  const bool isPin = isFullScreen_ && marker.pin;
  Vec2 spot = ToView(item.Owner().Position());
  if (marker.staysInView && !isFullScreen_) {
    const Vec2 excess = glm::abs(spot) / ((viewSize - marker.size) / 2.0f);
    spot /= std::max({excess.x, excess.y, 1.0f});
  }

  UiImage& image = *item.Icon();
  image.picture = isPin ? marker.pin : marker.picture;
  image.Owner().Get<UiRect>().SetLayout({.pivot = isPin ? kPinTip : anchor::kCenter,
                                         .position = spot,
                                         .size = isPin ? kPinSize : Vec2(marker.size)});
  const bool turns = marker.turns && !isPin;
  image.Owner().SetLocalEuler({0, 0, turns ? heading_ - YawOf(item.Owner().Forward()) : 0});
  if (item.IconButton()) item.IconButton()->SetEnabled(isFullScreen_);
}

}  // namespace morvane
