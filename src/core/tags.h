#pragma once

#include <string_view>

/// The tags that the rules test. "Usable" belongs to the first-person kit.
namespace morvane::tags {

/// The player on foot, and the car that he is driving.
inline constexpr std::string_view kPlayer = "Player";
inline constexpr std::string_view kGround = "Ground";
inline constexpr std::string_view kPoliceCar = "PoliceCar";
/// Anyone who pushes doors open by walking into them.
inline constexpr std::string_view kNpc = "NPC";

}  // namespace morvane::tags
