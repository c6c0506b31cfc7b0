/*
 * Chooses a level of detail by distance, dissolves between levels in the main view, and queues
 * each part with its material. Submit drives this through FollowLevel, LevelAt and SubmitLevel,
 * and the level state belongs to the main view alone. Moves and mesh changes only mark the world
 * bounds and the shadow as stale. WorldBounds and ReportShadowChange do the work when next called.
 */
#include "platform/render/mesh_renderer.h"

#include <algorithm>

#include "platform/render/draw_queue.h"
#include "platform/render/graphics.h"
#include "platform/scene/clock.h"
#include "platform/scene/object.h"

namespace morvane {
namespace {

constexpr float kDissolveSeconds = 0.5f;
/// A level is kept a little beyond its distance, so that pacing about there does not flicker.
constexpr float kLevelSlack = 1.05f;

}  // namespace

MeshRenderer::MeshRenderer(MeshPtr mesh, float visibleUntil) {
  SetMesh(std::move(mesh), visibleUntil);
}

MeshRenderer::MeshRenderer(std::vector<MeshLevel> levels) {
  SetLevels(std::move(levels));
}

void MeshRenderer::SetMesh(MeshPtr mesh, float visibleUntil) {
  SetLevels(mesh ? std::vector<MeshLevel>{{mesh, visibleUntil}} : std::vector<MeshLevel>{});
}

void MeshRenderer::SetLevels(std::vector<MeshLevel> levels) {
  levels_ = std::move(levels);
  level_ = previousLevel_ = 0;
  // At -2 even frame 0 counts as not seen before, so the next main view takes its level at once,
  // without a dissolve.
  lastSeenFrame_ = -2;
  // Extra entries, such as the passes of an outline, are dropped here as well.
  materials.clear();
  if (const MeshPtr mesh = GetMesh()) {
    for (const MeshPart& part : mesh->Parts()) materials.push_back(part.material);
  }
  // The new mesh may have the same revision number as the old one, so the cached bounds must be
  // marked stale explicitly.
  OnMoved();
}

void MeshRenderer::OnEnable() {
  Renderer::OnEnable();
  Graphics::Get().stage.meshRenderers.Add(*this);
  OnMoved();
}

void MeshRenderer::OnDisable() {
  Renderer::OnDisable();
  Stage& stage = Graphics::Get().stage;
  stage.meshRenderers.Remove(*this);
  // Reports the area where the shadow was and forgets it. OnEnable marks the shadow stale again,
  // so it is reported afresh.
  stage.NoteShadowChange(std::exchange(shadowBounds_, {}));
}

void MeshRenderer::OnMoved() {
  boundsRevision_ = -1;
  shadowIsStale_ = true;
}

Bounds MeshRenderer::WorldBounds() const {
  if (levels_.empty()) return {};
  const Mesh& mesh = *levels_.front().mesh;
  // Only running components hear of their object's moves.
  if (boundsRevision_ != mesh.Revision() || !IsRunning()) {
    const Bounds& local = mesh.LocalBounds();
    worldBounds_ = local.IsEmpty() ? local : local.Transformed(Owner().WorldMatrix());
    boundsRevision_ = mesh.Revision();
  }
  return worldBounds_;
}

void MeshRenderer::Submit(DrawQueue& queue) {
  const float distance = queue.DistanceToSubject();
  if (!queue.IsMainView()) {
    // Other views pick a level from the distance alone, so they cannot disturb the dissolve of the
    // main view.
    SubmitLevel(queue, LevelAt(distance, 0), 1);
    return;
  }
  FollowLevel(distance);
  // One of the two levels is solid at every moment, so the background never shows through.
  const auto progress =
      static_cast<float>((Clock::Get().RealTime() - levelChangeTime_) / kDissolveSeconds);
  if (progress >= 1) previousLevel_ = level_;
  if (previousLevel_ == level_) {
    SubmitLevel(queue, level_, 1);
    return;
  }
  // At progress 0.25 the old level has opacity 1 and the new one 0.5, at 0.5 both have 1, and at
  // 0.75 the old one is down to 0.5.
  SubmitLevel(queue, previousLevel_, std::min(1.0f, 2 - 2 * progress));
  SubmitLevel(queue, level_, std::min(1.0f, 2 * progress));
}

// Returns the number of levels when the distance lies beyond the last. With a limit of 10 for
// level 0, a renderer at 10.3 stays at level 0 if that is current, since its limit is then 10.5.
// Coming from level 1, it returns only at 10 or less.
int MeshRenderer::LevelAt(float distance, int current) const {
  int level = 0;
  while (level < std::ssize(levels_) &&
         distance > levels_[level].until * (level == current ? kLevelSlack : 1)) {
    ++level;
  }
  return level;
}

void MeshRenderer::FollowLevel(float distance) {
  const Clock& clock = Clock::Get();
  // In view means submitted in this frame or the one before. The exchange also records the current
  // frame for the next call.
  const bool wasInView = std::exchange(lastSeenFrame_, clock.Frame()) >= clock.Frame() - 1;
  const int wanted = LevelAt(distance, level_);
  if (!wasInView) {
    level_ = previousLevel_ = wanted;
  } else if (wanted != level_ && previousLevel_ == level_) {
    // A new change starts only when no dissolve is running. Until then the wanted level is worked
    // out anew on each call, so none is missed for good.
    level_ = wanted;
    levelChangeTime_ = clock.RealTime();
  }
}

void MeshRenderer::SubmitLevel(DrawQueue& queue, int level, float opacity) {
  // A level past the end draws nothing, which is how the last level dissolves away.
  if (level >= std::ssize(levels_) || opacity <= 0) return;
  // During a dissolve `givesWay` marks the coarser of the two levels, whichever way the change
  // goes.
  DrawItem item{.mesh = levels_[level].mesh.get(),
                .world = &Owner().WorldMatrix(),
                .bones = PoseBones(),
                .opacity = opacity,
                .givesWay = level > std::min(level_, previousLevel_) && queue.IsMainView()};
  const std::vector<MeshPart>& parts = item.mesh->Parts();
  for (int index = 0; index < std::ssize(parts); ++index) {
    item.material = &MaterialOf(level, index);
    item.firstIndex = parts[index].firstIndex;
    item.indexCount = parts[index].indexCount;
    queue.Add(item);
  }

  // Highlight materials belong to no part, so each is drawn once over the whole mesh. Null entries
  // in the list are skipped.
  item.firstIndex = 0;
  item.indexCount = item.mesh->TriangleCount() * 3;
  for (const MaterialPtr& material : materials) {
    item.material = material.get();
    if (material && IsHighlight(material->shading)) queue.Add(item);
  }
}

const Material& MeshRenderer::MaterialOf(int level, int part) const {
  const Material& original = *levels_[level].mesh->Parts()[part].material;
  const std::vector<MeshPart>& finest = levels_.front().mesh->Parts();
  const auto looksAlike = [&](const MeshPart& other) { return *other.material == original; };
  // A coarser part takes the slot of the first finest part whose own material equals its own. If
  // none does, the slot is past the end and the part keeps its original material, as it also does
  // when the slot holds null or a highlight.
  const size_t slot = level == 0 ? part : std::ranges::find_if(finest, looksAlike) - finest.begin();
  const bool isListed = slot < finest.size() && slot < materials.size() && materials[slot] &&
                        !IsHighlight(materials[slot]->shading);
  return isListed ? *materials[slot] : original;
}

// Draws the finest level with the mesh's own materials, not those in `materials`. It needs at
// least one level.
void MeshRenderer::SubmitShadow(DrawQueue& queue) const {
  const Mesh& mesh = *levels_.front().mesh;
  for (const MeshPart& part : mesh.Parts()) {
    if (!StaysPut(part.material->shading)) continue;
    queue.Add({.mesh = &mesh,
               .firstIndex = part.firstIndex,
               .indexCount = part.indexCount,
               .material = part.material.get(),
               .world = &Owner().WorldMatrix()});
  }
}

void MeshRenderer::ReportShadowChange() {
  if (!std::exchange(shadowIsStale_, false)) return;
  const auto staysPut = [](const MeshPart& part) { return StaysPut(part.material->shading); };
  const bool casts = castsShadow && GetMesh() && std::ranges::any_of(GetMesh()->Parts(), staysPut);
  Stage& stage = Graphics::Get().stage;
  // The old area must be redrawn to remove the shadow and the new area to add it, so both are
  // reported.
  stage.NoteShadowChange(shadowBounds_);
  shadowBounds_ = casts ? WorldBounds() : Bounds{};
  stage.NoteShadowChange(shadowBounds_);
}

}  // namespace morvane
