#pragma once

#include <string_view>

namespace morvane {

class Collider;

/// The tags that the rules test. "Usable" belongs to the first-person kit.
namespace tags {

/// The player on foot, and the car that he is driving.
inline constexpr std::string_view kPlayer = "Player";
inline constexpr std::string_view kGround = "Ground";
inline constexpr std::string_view kPoliceCar = "PoliceCar";
/// Anyone who pushes doors open by walking into them.
inline constexpr std::string_view kNpc = "NPC";
/// A trigger round the player on foot, a little wider than he is.
inline constexpr std::string_view kNpcDetection = "NPCDetection";
/// A sound that the panels of an arrest and of game over leave audible: their clicks.
inline constexpr std::string_view kNeverMuted = "Finish";
/// The sign before the dream house.
inline constexpr std::string_view kForSaleSign = "Wood";

/// The zones that alert a player who lacks the tools for their place.
inline constexpr std::string_view kLockedPlaces[] = {"Garage",    "Jewleryshop", "Supermarket",
                                                     "Mayorclub", "Coffeeshop",  "Dvdshop"};

}  // namespace tags

/// The collider is the player's body, or that of the car that he is driving.
bool IsPlayer(const Collider& collider);

}  // namespace morvane
