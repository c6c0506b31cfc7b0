/*
 * Names the scene numbers used when a scene is loaded.
 */
#pragma once

namespace morvane {

inline constexpr int kHomeScene = 0;
inline constexpr int kCityScene = 1;

}  // namespace morvane
