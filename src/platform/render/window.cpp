#include "platform/render/window.h"

#include <SDL.h>
#include <malloc.h>
#include <sys/mman.h>

#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

#include "platform/log.h"

namespace morvane {
namespace {

constexpr Size2 kSmallestSize{640, 360};

/// Touching fresh memory is most of what loading costs, and a software rasteriser frees and
/// allocates megabytes in every frame. So everything comes from one heap that keeps what is freed,
/// and that grows in huge pages. The part of it that is never touched costs nothing.
void PrepareHeap() {
  constexpr size_t kHugePage = 2 << 20;
  constexpr size_t kHeapSize = 160 * kHugePage;
  mallopt(M_ARENA_MAX, 1);
  mallopt(M_MMAP_MAX, 0);
  mallopt(M_TRIM_THRESHOLD, 2 * kHeapSize);
  void* heap = std::aligned_alloc(kHugePage, kHeapSize);
  if (heap) madvise(heap, kHeapSize, MADV_HUGEPAGE);
  std::free(heap);
}

/// The software rasteriser starts a thread for each core. One of them would then share a core with
/// the thread that sets its triangles up, which holds up every frame. A player's own setting
/// counts.
void LeaveACoreToTheGame() {
  const unsigned cores = std::thread::hardware_concurrency();
  if (cores > 1) setenv("LP_NUM_THREADS", std::to_string(cores - 1).c_str(), /*overwrite=*/0);
}

void AskForContext() {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  // The world is drawn into buffers of our own, so the window needs no depth.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

/// Left to itself SDL ends up offscreen when there is no display, and nobody would see the game.
/// A player's own SDL_VIDEODRIVER still counts.
void ChooseVideoDriver(bool isHeadless) {
  if (isHeadless) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  } else {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
  }
}

}  // namespace

Window::Window(WindowOptions options) : options_(std::move(options)) {
  static std::once_flag once;
  std::call_once(once, PrepareHeap);
}

Window::~Window() {
  if (IsOpen()) Close();
}

void Window::Open() {
  if (IsOpen()) return;
  ChooseVideoDriver(options_.isHeadless);
  LeaveACoreToTheGame();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    throw FatalError("cannot open a window: there is no display ({})", SDL_GetError());
  }

  AskForContext();
  const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE |
                       (options_.isFullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             options_.size.x, options_.size.y, flags);
  if (window_) context_ = SDL_GL_CreateContext(window_);
  if (!context_) {
    const std::string reason = SDL_GetError();
    Close();
    throw FatalError("cannot draw: OpenGL ES 3 is not available ({})", reason);
  }
  SDL_SetWindowMinimumSize(window_, kSmallestSize.x, kSmallestSize.y);
  // Adaptive sync shows a late frame at once instead of halving the rate.
  if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
}

void Window::Close() {
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  context_ = nullptr;
  window_ = nullptr;
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Size2 Window::Size() const {
  Size2 size = options_.size;
  if (IsOpen() && !IsHeadless()) SDL_GL_GetDrawableSize(window_, &size.x, &size.y);
  return size;
}

void Window::Resize(Size2 size) {
  options_.size = size;
  if (IsOpen() && !IsHeadless()) SDL_SetWindowSize(window_, size.x, size.y);
}

void Window::Present() {
  if (IsOpen() && !IsHeadless()) SDL_GL_SwapWindow(window_);
}

void ShowErrorMessage(const std::string& title, const std::string& text) {
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr);
}

}  // namespace morvane
