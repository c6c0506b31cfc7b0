/*
 * Paints a list of cameras into one canvas. Paint first brings the shadow map up to date, then
 * binds the canvas and calls PaintView for each camera in turn. A view poses the skinned meshes it
 * sees, fills and sorts the draw queue, and then draws opaque surfaces, sky, spot lights and
 * blended surfaces, in that order. The queue and the surface painter are shared by all views, so
 * each view sets them up again before it draws.
 */
#include "platform/render/gl/world_painter.h"

#include <algorithm>
#include <limits>

#include "platform/render/camera.h"
#include "platform/render/daylight.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/render/visibility.h"
#include "platform/scene/object.h"

namespace morvane {
namespace {

constexpr int kShadowTrianglesPerFrame = 5000;

void Clear(CameraClear clear, const Color& background) {
  if (clear == CameraClear::Nothing) return;
  const Color color = clear == CameraClear::Sky ? Color(daylight::kHaze, 1) : background;
  // The colour is multiplied by its alpha: (1, 0.5, 0) at alpha 0.5 clears to (0.5, 0.25, 0, 0.5).
  glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
  // glClear obeys the depth mask, so if an earlier pass had left it off, the old depths would
  // stay.
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT |
          (clear == CameraClear::Depth ? 0 : GL_COLOR_BUFFER_BIT));
}

}  // namespace

WorldPainter::WorldPainter(Stage& stage, Uploads& uploads)
    : stage_(stage), surfaces_(uploads), shadows_(stage, surfaces_) {}

void WorldPainter::Paint(std::span<Camera* const> cameras, const Canvas& canvas, Pace pace,
                         FrameStats& stats) {
  // There must be at least one camera. The first decides whether shadows are updated, and around
  // which point.
  const Camera& first = *cameras.front();
  if (first.clear == CameraClear::Sky) {
    // A running game redraws a limited number of shadow triangles per frame; a still has no limit,
    // so that its shadows are complete.
    shadows_.Follow(first.Owner().Position(), pace == Pace::Running
                                                  ? kShadowTrianglesPerFrame
                                                  : std::numeric_limits<int>::max());
    // Taken before any view is drawn, which keeps the shadows' triangles out of the world's count
    // below.
    stats.shadowTriangles += surfaces_.TakeTally().triangles;
  }

  canvas.Bind();
  // The exchange stands last, so the flag is set only when the other conditions hold: stills and
  // views without sky do not use up the one warm-up.
  if (pace == Pace::Running && first.clear == CameraClear::Sky && !std::exchange(isWarm_, true)) {
    surfaces_.WarmUp();
  }
  if (!first.ReplacesPicture()) Clear(CameraClear::Color, kClear);
  for (const Camera* camera : cameras) {
    PaintView(*camera, canvas, camera == &first && !camera->target, stats);
  }
  const SurfacePainter::Tally tally = surfaces_.TakeTally();
  stats.triangles += tally.triangles;
  stats.drawCalls += tally.drawCalls;
}

void WorldPainter::PaintView(const Camera& camera, const Canvas& canvas, bool isMainView,
                             FrameStats& stats) {
  const Visibility visibility(camera, stage_);
  PoseSkinnedMeshes(camera, visibility);
  FillQueue(camera, visibility, isMainView);

  Clear(camera.clear, camera.backgroundColor);
  const ViewBlock view = ViewOf(camera);
  surfaces_.SetView(view);
  surfaces_.SetLooseVertices(queue_.LooseVertices());
  const std::vector<DrawItem>& items = queue_.Items();
  // Splitting here relies on the sorted queue holding all opaque items before the blended ones.
  // Sky and spot lights go in between, so that glass and sprites blend over them.
  const auto firstBlended = std::ranges::find_if(items, &DrawItem::IsBlended);
  surfaces_.Draw({items.begin(), firstBlended});
  if (camera.clear == CameraClear::Sky && !camera.isOrthographic && visibility.SeesOutdoors()) {
    if (!sky_) sky_.emplace();
    stats.triangles += sky_->Draw();
  }
  if (isMainView) {
    stage_.spotLights.ForEach(
        [&](const SpotLight& light) { spotLight_.Draw(light, canvas, view.viewProjection); });
  }
  surfaces_.Draw({firstBlended, items.end()});
}

// Before anything is queued, since other renderers may ride on the bones.
void WorldPainter::PoseSkinnedMeshes(const Camera& camera, const Visibility& visibility) {
  stage_.skinnedRenderers.ForEach([&](const SkinnedMeshRenderer& renderer) {
    if (camera.cullingMask.Contains(renderer.Owner().GetLayer()) &&
        visibility.Sees(renderer, renderer.WorldBounds())) {
      renderer.willDraw.Raise();
    }
  });
}

void WorldPainter::FillQueue(const Camera& camera, const Visibility& visibility, bool isMainView) {
  queue_.Begin(camera.Owner().Position(), camera.Owner().Rotation(), isMainView);
  stage_.renderers.ForEach([&](Renderer& renderer) {
    if (!camera.cullingMask.Contains(renderer.Owner().GetLayer())) return;
    // Measured again after PoseSkinnedMeshes, as posing may have moved what is drawn.
    const Bounds bounds = renderer.WorldBounds();
    if (!visibility.Sees(renderer, bounds)) return;
    queue_.SetSubject(bounds, visibility.LightAt(bounds.Center()));
    Guarded(&renderer, [&] { renderer.Submit(queue_); });
  });
  queue_.Sort();
}

ViewBlock WorldPainter::ViewOf(const Camera& camera) const {
  const Object& owner = camera.Owner();
  const Vec2 size = camera.PixelSize();
  ViewBlock view{.viewProjection = camera.ViewProjection(),
                 .eye = {owner.Position(), 1},
                 .right = {owner.Right(), 0},
                 .up = {owner.Up(), 0},
                 .aspect = size.x / size.y,
                 .sunlight = stage_.isSunUp ? 1.0f : 0.0f};
  view.eyeInClip = view.viewProjection * view.eye;
  // A view cleared to a plain colour keeps ViewBlock's defaults, which mean no fog and no shadows.
  if (camera.clear != CameraClear::Color) {
    // The larger end is used, so a short far clip does not thicken the fog. If the fog started at
    // 100 and the larger end were 600, the rate would be 0.002 a metre.
    view.fogRate = 1 / (std::max(camera.farClip, daylight::kFogEnd) - daylight::kFogStart);
    shadows_.Describe(view);
  }
  return view;
}

}  // namespace morvane
