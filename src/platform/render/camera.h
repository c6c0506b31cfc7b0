#pragma once

#include "platform/render/texture.h"
#include "platform/scene/component.h"
#include "platform/scene/layer.h"

namespace morvane {

/// What a camera does with the picture of the cameras before it.
enum class CameraClear {
  Sky,      ///< Replaces it. The last such camera has the shadow map follow it.
  Color,    ///< Replaces it with `backgroundColor`, and sees neither fog nor shadows.
  Depth,    ///< Draws over it.
  Nothing,  ///< Draws into it.
};

/// Looks along its object's +z while it runs. Screen positions are pixels from the top left.
class Camera : public Component {
 public:
  /// The running camera whose picture of the world fills the screen, or null.
  static Camera* Main();
  /// Out to the main camera's far plane; endless when there is no main camera.
  static Sight MainSight();

  /// Cameras draw in rising order of depth.
  float depth = 0;
  CameraClear clear = CameraClear::Sky;
  Color backgroundColor = kBlack;
  LayerMask cullingMask = LayerMask::All();

  /// From top to bottom, in degrees.
  float fieldOfView = 60;
  bool isOrthographic = false;
  /// Half the height of an orthographic view, in metres.
  float orthographicSize = 5;
  float nearClip = 0.1f;
  /// A camera whose far plane is not beyond its near one draws nothing.
  float farClip = 150;

  /// From Texture::CreateTarget; null draws to the screen.
  TexturePtr target;

  Size2 PixelSize() const;
  Mat4 ViewProjection() const;
  /// z is the distance in front of the camera: behind it, x and y mean nothing.
  Vec3 WorldToScreen(Vec3 point) const;
  Ray ScreenRay(Vec2 pixel) const;
  /// Whether any of the box lies in the view, hidden or not.
  bool Sees(const Bounds& bounds) const;

  bool DrawsAnything() const { return farClip > nearClip; }
  bool ReplacesPicture() const { return clear == CameraClear::Sky || clear == CameraClear::Color; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  Mat4 Projection() const;
};

/// Whether the main camera may see the point, as the frame began. What only shows can wait when
/// not.
bool IsInMainSight(Vec3 point);

/// Paces something that moves itself: each frame while the main camera may see it, as the frame
/// began, and out of sight in rare, long steps. Coming into sight, it does not leap ahead by the
/// time that it waited.
class SightPacer {
 public:
  /// The seconds to move by in this frame, often 0 out of sight.
  float Take(Vec3 position);
  void Reset() { unmovedSeconds_ = 0; }

 private:
  float unmovedSeconds_ = 0;
};

}  // namespace morvane
