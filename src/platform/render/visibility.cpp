/*
 * Works out what one camera sees by treating rooms and the outdoors as spaces joined by passages.
 * The constructor does it all in order: it gathers the rooms in reach, links them, spreads sight
 * from the eye's own space, then lists the seen regions. Sees and LightAt afterwards only read
 * those results, so a Visibility describes the moment at which it was built.
 */
#include "platform/render/visibility.h"

#include <algorithm>

#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/render/room.h"
#include "platform/scene/object.h"

namespace morvane {
namespace {

/// An eye this close to an opening stands in it, and sees both sides whole.
constexpr float kThreshold = 0.3f;
/// How far a room's light reaches beyond its box.
constexpr float kLightSpill = 0.6f;

float DistanceTo(const Bounds& bounds, Vec3 point) {
  return glm::distance(bounds.ClosestPoint(point), point);
}

Bounds Grown(const Bounds& bounds, float margin) {
  return {bounds.min - margin, bounds.max + margin};
}

bool BelongsOutdoors(const Renderer& renderer) {
  return std::ranges::any_of(renderer.materials, [](const MaterialPtr& material) {
    return material && material->shading == Shading::Outdoor;
  });
}

}  // namespace

// Space 0 is the outdoors, the one space whose room is null, so loops over rooms start at 1. All
// rooms must be in the list before passages are added, since these refer to spaces by index.
Visibility::Visibility(const Camera& camera, Stage& stage)
    : eye_(camera.Owner().Position()),
      viewProjection_(camera.ViewProjection()),
      whole_(viewProjection_),
      outdoors_(whole_),
      spaces_(1),
      occlusion_(camera, stage.occluders) {
  stage.rooms.ForEach([&](const Room& room) {
    const Bounds bounds = room.WorldBounds();
    // The view's corners reach further than its middle. What stands in a room that is left out
    // would count as outdoors, and be drawn.
    const bool isInReach = DistanceTo(bounds, eye_) < camera.farClip || whole_.Touches(bounds);
    if (isInReach) spaces_.push_back({&room, bounds});
  });
  for (int index = 1; index < std::ssize(spaces_); ++index) AddPassages(index);

  if (!IsIndoors(eye_)) Look(kOutdoors, {});
  // Where rooms overlap, sight starts in each one that holds the eye.
  for (int index = 1; index < std::ssize(spaces_); ++index) {
    if (spaces_[index].bounds.Contains(eye_)) Look(index, {});
  }
  ListSeenRegions();
}

void Visibility::AddPassages(int index) {
  const Room& room = *spaces_[index].room;
  for (const RoomOpening& opening : room.openings) {
    // An opening that leads to no room has a null target, which matches the outdoors. A room that
    // was left out above is not found, and its opening is skipped.
    const auto other = std::ranges::find(spaces_, opening.leadsTo.OrNull(), &Space::room);
    if (other == spaces_.end()) continue;
    const Bounds bounds = opening.bounds.Transformed(room.Owner().WorldMatrix());
    const bool isOpen = !opening.isOpen || opening.isOpen();
    // Rooms always see into each other, but from outdoors a room shows only from nearby. With
    // seenInFrom 8 and the eye 10 away, the passage inwards is kept but not clear: sight stops
    // there, yet what stands in the opening can still be seen.
    const bool isSeenInto = other->room || DistanceTo(bounds, eye_) < opening.seenInFrom;
    spaces_[index].passages.push_back({bounds, static_cast<int>(other - spaces_.begin()), isOpen});
    if (other->room || opening.seenInFrom > 0) {
      other->passages.push_back({bounds, index, isOpen && isSeenInto});
    }
  }
}

// Spreads sight depth first. Passages lead back to where sight came from, so a space is looked at
// again only if its rectangle grows; that ends the recursion, and the rectangle must be stored
// before going on. A space seen through two openings gets one rectangle around both.
void Visibility::Look(int index, const ViewRect& rect) {
  Space& space = spaces_[index];
  const ViewRect widened = space.seenThrough.Around(rect);
  if (rect.IsEmpty() || widened == space.seenThrough) return;
  space.seenThrough = widened;
  for (const Passage& passage : space.passages) {
    if (!passage.isClear) continue;
    const bool standsInIt = DistanceTo(passage.bounds, eye_) < kThreshold;
    Look(passage.leadsTo,
         standsInIt ? widened : widened.Within(ProjectBounds(viewProjection_, passage.bounds)));
  }
}

void Visibility::ListSeenRegions() {
  // Rooms are shrunk by this much, so that a thing which merely touches a shared wall does not
  // count as being in the next room.
  constexpr float kTouching = 0.01f;
  for (const Space& space : spaces_) {
    if (!space.IsSeen()) continue;
    const Frustum frustum(viewProjection_, space.seenThrough);
    if (space.room) {
      seenRooms_.push_back({Grown(space.bounds, -kTouching), frustum});
    } else {
      outdoors_ = frustum;
    }
    // Passages that are not clear count too, so that a shut door is drawn.
    for (const Passage& passage : space.passages) {
      if (frustum.Touches(passage.bounds))
        seenOpenings_.push_back(Grown(passage.bounds, kThreshold));
    }
  }
}

bool Visibility::IsIndoors(Vec3 point) const {
  return std::any_of(spaces_.begin() + 1, spaces_.end(),
                     [&](const Space& space) { return space.bounds.Contains(point); });
}

bool Visibility::Sees(const Renderer& renderer, const Bounds& bounds) const {
  return IsInSeenSpace(renderer, bounds) && !occlusion_.Hides(bounds);
}

// Outdoor things are judged by their centre, so that furniture in an unseen room is not drawn as
// part of the outdoors. An outdoor material overrides this for things whose centre lies within a
// room's box.
bool Visibility::IsInSeenSpace(const Renderer& renderer, const Bounds& bounds) const {
  if (!whole_.Touches(bounds)) return false;
  const Vec3 centre = bounds.Center();
  if (SeesOutdoors() && outdoors_.Touches(bounds) &&
      (!IsIndoors(centre) || BelongsOutdoors(renderer))) {
    return true;
  }
  const auto showsIt = [&](const SeenRegion& room) {
    return Overlap(room.bounds, bounds) && room.frustum.Touches(bounds);
  };
  const auto holdsIt = [&](const Bounds& opening) { return opening.Contains(centre); };
  return std::ranges::any_of(seenRooms_, showsIt) || std::ranges::any_of(seenOpenings_, holdsIt);
}

// Blends the rooms near the point; the weight falls from 1 inside a box to 0 at kLightSpill. A
// point 0.3 from a single room gets that room's full colour with a share of 0.5, as only the
// colour is divided by the total weight.
IndoorLight Visibility::LightAt(Vec3 point) const {
  IndoorLight light;
  float totalWeight = 0;
  for (const Space& space : std::span(spaces_).subspan(1)) {
    const float weight = 1 - DistanceTo(space.bounds, point) / kLightSpill;
    if (weight <= 0) continue;
    light.color += space.room->light * weight;
    light.share = std::max(light.share, weight);
    totalWeight += weight;
  }
  if (totalWeight > 0) light.color /= totalWeight;
  return light;
}

}  // namespace morvane
