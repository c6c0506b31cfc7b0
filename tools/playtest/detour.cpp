/*
 * Searches breadth first over a grid of 10 cm cells around the feet, asking the physics whether a
 * body fits in each, so the way it finds has the fewest steps.
 */
#include "playtest/detour.h"

#include <algorithm>
#include <array>
#include <map>
#include <queue>

#include "core/layers.h"
#include "platform/kits/first_person/walker.h"

namespace morvane::playtest {
namespace {

constexpr float kStep = 0.1f;
constexpr float kFarthest = 4;
constexpr float kNearGoal = 0.45f;

using Cell = std::pair<int, int>;

bool HasRoom(Vec3 feet) {
  // He may start pressed against something.
  constexpr float kSlimRadius = Walker::kRadius - 0.02f;
  // Without leaving out these layers he would be in his own way.
  const QueryFilter others{.layers = LayerMask::All().Without({layers::kPlayer, layers::kGun})};
  // Two spheres, at 0.65 and 1.3 above the feet, stand in for the body.
  return std::ranges::all_of(std::array{0.65f, 1.3f}, [&](float height) {
    return Physics::Get().OverlapSphere(feet + kUp * height, kSlimRadius, others).empty();
  });
}

}  // namespace

std::vector<Vec3> FindDetour(Vec3 feet, Vec3 goal) {
  constexpr Cell kStart{0, 0};
  const auto placeOf = [&](Cell cell) { return feet + Vec3(cell.first, 0, cell.second) * kStep; };
  // The start is its own predecessor, and the walk back ends there. It is not tested for room.
  std::map<Cell, Cell> cameFrom{{kStart, kStart}};
  for (std::queue<Cell> frontier({kStart}); !frontier.empty(); frontier.pop()) {
    Cell cell = frontier.front();
    // Height is left out. A goal already this near gives an empty way, the same answer as when
    // there is none.
    if (glm::length(Flat(placeOf(cell) - goal)) < kNearGoal) {
      std::vector<Vec3> way;
      for (; cell != kStart; cell = cameFrom.at(cell)) way.push_back(placeOf(cell));
      std::ranges::reverse(way);
      return way;
    }
    for (const auto& [east, north] : {Cell{1, 0}, Cell{-1, 0}, Cell{0, 1}, Cell{0, -1}}) {
      const Cell next{cell.first + east, cell.second + north};
      // Blocked cells are recorded too, so none is tested for room twice.
      const bool isNew = cameFrom.emplace(next, cell).second;
      // The limit on distance keeps the search finite, and comes before the costlier physics
      // query.
      if (isNew && glm::distance(feet, placeOf(next)) < kFarthest && HasRoom(placeOf(next))) {
        frontier.push(next);
      }
    }
  }
  return {};
}

}  // namespace morvane::playtest
