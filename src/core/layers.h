#pragma once

#include "platform/scene/layer.h"

/// The game's layers.
namespace morvane::layers {

/// Walls, furniture, doors and loot.
inline constexpr Layer kDefault = kDefaultLayer;
/// Solid, but unseen by the use ray.
inline constexpr Layer kIgnoreRaycast{2};
/// Terrain, roads, pavements, floors and stairs.
inline constexpr Layer kGround{6};
/// The arms and what they hold, drawn by the weapon camera.
inline constexpr Layer kGun{8};
/// The player's cars.
inline constexpr Layer kVehicle{9};
/// Police cars and traffic.
inline constexpr Layer kTraffic{10};
/// The player on foot.
inline constexpr Layer kPlayer{11};
/// Residents, guards and police officers.
inline constexpr Layer kPeople{12};
inline constexpr Layer kPedestrian{13};
/// Zones and sensors that feel nothing but the player and his cars.
inline constexpr Layer kPlayerDetection{14};
/// The infrared beam, and the cameras' bodies that it crashes.
inline constexpr Layer kBeam{15};
inline constexpr Layer kBeamTarget{16};
/// A bottle in flight, which passes the one who threw it.
inline constexpr Layer kThrown{17};
/// What only the chase camera keeps out of: the crowns of trees.
inline constexpr Layer kCameraScreen{18};
/// The route line and its nodes.
inline constexpr Layer kMap{22};

/// What can be stood on, and what blocks the way and the view.
inline constexpr LayerMask kScenery{kDefault, kIgnoreRaycast, kGround};

/// Tells physics which layers touch which.
void SetUpContacts();

}  // namespace morvane::layers
