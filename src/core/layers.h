#pragma once

#include "platform/scene/layer.h"

/// The game's layers. Which of them touch is set where the city is built.
namespace morvane::layers {

inline constexpr Layer kDefault = kDefaultLayer;
/// Solid, but unseen by the use ray.
inline constexpr Layer kIgnoreRaycast{2};
/// The arms and what they hold, drawn by the weapon camera.
inline constexpr Layer kGun{8};
/// The player on foot.
inline constexpr Layer kPlayer{11};
/// The route line and its nodes.
inline constexpr Layer kMap{22};

}  // namespace morvane::layers
