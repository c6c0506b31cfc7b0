/*
 * Paints a frame in a fixed order: the textures that cameras draw into, then the screen's cameras,
 * then smoothing, then the overlay. CamerasOf picks who draws into a target, and Tools builds the
 * scene's painters when first needed. The world and overlay painters share uploads_. Smoothing and
 * the overlay draw into whatever framebuffer is bound, so each binding has to come just before
 * them.
 */
#include "platform/render/gl/frame_painter.h"

#include <algorithm>

#include "platform/render/camera.h"
#include "platform/render/window.h"
#include "platform/scene/clock.h"

namespace morvane {
namespace {

const Canvas& FitToWindow(std::optional<Canvas>& canvas, Depth depth) {
  const Size2 size = Window::Get().Size();
  // Replacing the canvas destroys the old one, so a reference from an earlier call does not
  // survive a change of window size.
  if (!canvas || canvas->Size() != size) canvas.emplace(size, depth);
  return *canvas;
}

}  // namespace

FramePainter::FramePainter(Stage& stage) : stage_(stage), overlay_(uploads_) {}

FrameStats FramePainter::Paint(const Overlay& overlay, Pace pace) {
  FrameStats stats{.overlayTriangles = static_cast<int>(overlay.Indices().size() / 3),
                   .drawCalls = static_cast<int>(overlay.Batches().size())};
  uploads_.DropUnused(Clock::Get().RealTime());
  PaintTargets(pace, stats);

  if (const std::vector<Camera*> cameras = CamerasOf(nullptr); cameras.empty()) {
    BindScreen();
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  } else {
    const Canvas& scene = FitToWindow(scene_, Depth::WithStencil);
    Tools().world.Paint(cameras, scene, pace, stats);
    BindScreen();
    Tools().smoothing.DrawToScreen(scene);
    // So that the rasteriser's threads smooth the picture while this one sets up the overlay.
    glFlush();
  }
  overlay_.Draw(overlay, Window::Get().Size());
  return stats;
}

Image FramePainter::ReadScreen() {
  // Reads whatever is bound, so this has to follow Paint before anything binds another
  // framebuffer.
  Image image = ReadPixels(Window::Get().Size());
  // The screen's first row is its bottom one.
  for (int top = 0, bottom = image.Height() - 1; top < bottom; ++top, --bottom) {
    std::swap_ranges(&image.At(0, top), &image.At(0, top + 1), &image.At(0, bottom));
  }
  for (Pixel& pixel : image.Pixels()) pixel.a = 255;
  return image;
}

Image FramePainter::PaintAndRead(const Texture& target) {
  FrameStats stats;
  uploads_.DropUnused(Clock::Get().RealTime());
  PaintTarget(target, Pace::Still, stats);
  const Canvas& smoothed = uploads_.GetTarget(target).smoothed;
  smoothed.Bind();
  // No turning over here, because DrawToTexture has already put the top row first. If no camera
  // draws into the target, this returns what the smoothed copy held before.
  return ReadPixels(smoothed.Size());
}

FramePainter::SceneTools& FramePainter::Tools() {
  if (!tools_) tools_.reset(new SceneTools{.world{stage_, uploads_}});
  return *tools_;
}

std::vector<Camera*> FramePainter::CamerasOf(const Texture* target) {
  std::vector<Camera*> cameras;
  stage_.cameras.ForEach([&](Camera& camera) {
    if (camera.target.get() == target && camera.DrawsAnything()) cameras.push_back(&camera);
  });
  std::ranges::stable_sort(cameras, {}, &Camera::depth);
  const auto lastToReplace =
      std::ranges::find_if(cameras.rbegin(), cameras.rend(), &Camera::ReplacesPicture);
  // Cameras below the last one that replaces the picture would not show. Of A, B and C where B
  // replaces, base() points at C and one less at B, so only A goes.
  if (lastToReplace != cameras.rend()) cameras.erase(cameras.begin(), lastToReplace.base() - 1);
  return cameras;
}

void FramePainter::PaintTarget(const Texture& target, Pace pace, FrameStats& stats) {
  const std::vector<Camera*> cameras = CamerasOf(&target);
  if (cameras.empty()) return;
  const Uploads::TargetCopy& copy = uploads_.GetTarget(target);
  Tools().world.Paint(cameras, copy.scene, pace, stats);
  copy.smoothed.Bind();
  Tools().smoothing.DrawToTexture(copy.scene);
}

void FramePainter::PaintTargets(Pace pace, FrameStats& stats) {
  std::vector<TexturePtr> painted;
  stage_.cameras.ForEach([&](const Camera& camera) {
    // PaintTarget gathers all cameras of a target itself, so a second camera with the same target
    // must not start it again.
    if (!camera.target || std::ranges::count(painted, camera.target) > 0) return;
    PaintTarget(*painted.emplace_back(camera.target), pace, stats);
  });
}

void FramePainter::BindScreen() {
  if (Window::Get().IsHeadless()) {
    FitToWindow(offscreen_, Depth::None).Bind();
    return;
  }
  const Size2 size = Window::Get().Size();
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, size.x, size.y);
}

}  // namespace morvane
