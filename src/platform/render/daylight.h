#pragma once

#include "platform/math.h"

// The one time of day, a warm afternoon. Bakes and shaders must agree on it. Light is linear;
// the colours of the sky are as they appear on screen.

namespace morvane::daylight {

/// The unit vector that points at the sun.
inline constexpr Vec3 kToSun{-0.71986f, 0.45991f, -0.51990f};

inline constexpr Vec3 kSunlight{1.55f, 1.10f, 0.58f};
inline constexpr Vec3 kSunlightIndoors{1.9f, 1.35f, 0.72f};
inline constexpr Vec3 kLightFromSky{0.29f, 0.36f, 0.55f};
inline constexpr Vec3 kLightFromGround{0.39f, 0.30f, 0.25f};

/// The sky from the horizon upwards. Distance fades things into it.
inline constexpr Vec3 kHaze{0.97f, 0.87f, 0.76f};
inline constexpr Vec3 kLowSky{0.886f, 0.933f, 0.918f};
inline constexpr Vec3 kMiddleSky{0.643f, 0.824f, 0.941f};
inline constexpr Vec3 kHighSky{0.290f, 0.561f, 0.863f};

/// Fog starts here, and is complete at the camera's far plane or at kFogEnd if that is further.
inline constexpr float kFogStart = 18;
inline constexpr float kFogEnd = 150;

}  // namespace morvane::daylight
