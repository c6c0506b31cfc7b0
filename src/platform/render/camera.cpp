/*
 * Works out what a camera shows: its projection, the way between world points and pixels, and how
 * far the main camera can see. Cameras are in the stage's list while enabled, and Main chooses
 * from that list. IsInMainSight asks the sight kept on the stage instead of searching for the
 * camera each time, and SightPacer builds on it to move unseen things less often.
 */
#include "platform/render/camera.h"

#include <algorithm>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <utility>

#include "platform/render/daylight.h"
#include "platform/render/frustum.h"
#include "platform/render/graphics.h"
#include "platform/render/window.h"
#include "platform/scene/clock.h"
#include "platform/scene/object.h"

namespace morvane {

Camera* Camera::Main() {
  Camera* main = nullptr;
  Graphics::Get().stage.cameras.ForEach([&](Camera& camera) {
    const bool fillsScreen = !camera.target && camera.ReplacesPicture() && camera.DrawsAnything();
    // Among equal depths the later one in the list wins.
    if (fillsScreen && (!main || camera.depth >= main->depth)) main = &camera;
  });
  return main;
}

Sight Camera::MainSight() {
  const Camera* camera = Main();
  if (!camera) return {};
  // The corners of a view lie further away than its far plane does; but nothing shows through fog
  // where it is complete.
  constexpr float kCornerShare = 1.3f;
  float reach = camera->farClip * kCornerShare;
  if (camera->clear != CameraClear::Color) {
    // A far plane of 150 would reach 195 at the corners, but the fog cuts that to 150; one of 100
    // keeps its 130.
    reach = std::min(reach, std::max(camera->farClip, daylight::kFogEnd));
  }
  return {.eye = camera->Owner().Position(), .reach = reach};
}

bool IsInMainSight(Vec3 point) {
  return Graphics::Get().stage.sight.Reaches(point);
}

float SightPacer::Take(Vec3 position) {
  constexpr float kSecondsBetweenFarSteps = 0.4f;
  const float frame = Clock::Get().Delta();
  if (IsInMainSight(position)) {
    unmovedSeconds_ = 0;
    return frame;
  }
  unmovedSeconds_ += frame;
  // Hands out the saved time in one piece: with frames of 0.15 s it returns 0, 0 and then 0.45.
  return unmovedSeconds_ < kSecondsBetweenFarSteps ? 0 : std::exchange(unmovedSeconds_, 0);
}

Size2 Camera::PixelSize() const {
  return target ? Size2(target->Width(), target->Height()) : Window::Get().Size();
}

Mat4 Camera::Projection() const {
  // Turned into floats first, or the aspect would be a whole-number division.
  const Vec2 size = PixelSize();
  const float aspect = size.x / size.y;
  if (!isOrthographic) {
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, nearClip, farClip);
  }
  const Vec2 half(orthographicSize * aspect, orthographicSize);
  return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip);
}

Mat4 Camera::ViewProjection() const {
  // Built without the object's scale, so that a scaled parent does not distort the view.
  return Projection() * glm::affineInverse(ComposeMatrix(Owner().Position(), Owner().Rotation()));
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
  const Vec4 clip = ViewProjection() * Vec4(point, 1);
  // Clip space has y upwards and pixels have it downwards: (0.5, 0.5) at w = 1 becomes the share
  // (0.75, 0.25), which is pixel (600, 150) of 800 by 600.
  const Vec2 share = Vec2(clip.x, -clip.y) / clip.w / 2.0f + 0.5f;
  return {share * Vec2(PixelSize()), glm::dot(point - Owner().Position(), Owner().Forward())};
}

Ray Camera::ScreenRay(Vec2 pixel) const {
  const Mat4 projection = Projection();
  const Vec2 centred = pixel / Vec2(PixelSize()) * 2.0f - 1.0f;
  // Dividing by the projection's diagonal undoes its scaling. In perspective this is the offset at
  // distance 1 ahead; in an orthographic view it is the ray's own offset from the camera.
  const Vec3 aside =
      Owner().Rotation() * Vec3(centred.x / projection[0][0], -centred.y / projection[1][1], 0);
  if (isOrthographic) return {Owner().Position() + aside, Owner().Forward()};
  return {Owner().Position(), glm::normalize(Owner().Forward() + aside)};
}

bool Camera::Sees(const Bounds& bounds) const {
  // Tested first, so that no frustum is made from clip planes in the wrong order.
  return DrawsAnything() && Frustum(ViewProjection()).Touches(bounds);
}

void Camera::OnEnable() {
  Graphics::Get().stage.cameras.Add(*this);
}

void Camera::OnDisable() {
  Graphics::Get().stage.cameras.Remove(*this);
}

}  // namespace morvane
