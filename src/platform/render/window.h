#pragma once

#include <string>

#include "platform/math.h"
#include "platform/scene/service.h"

struct SDL_Window;

namespace morvane {

struct WindowOptions {
  std::string title{};
  Size2 size{1280, 720};
  bool isFullscreen = false;
  /// Without a display, pictures are drawn offscreen.
  bool isHeadless = true;
};

/// Tells the player in a window of its own, for one who started the program from a launcher and
/// sees no terminal. Does nothing where there is no display.
void ShowErrorMessage(const std::string& title, const std::string& text);

/// The window and its OpenGL ES 3 context. Both are made when the first picture is asked for, so
/// a run that never draws needs neither; until then the window only has a size.
class Window : public Service<Window> {
 public:
  explicit Window(WindowOptions options = {});
  ~Window();

  /// Does nothing the second time. Throws FatalError when there is no display or no OpenGL ES 3.
  void Open();
  bool IsOpen() const { return window_ != nullptr; }
  bool IsHeadless() const { return options_.isHeadless; }

  /// In pixels. Follows the player's resizing.
  Size2 Size() const;
  void Resize(Size2 size);

  /// Shows what was drawn, and waits for the display's refresh where it can.
  void Present();

 private:
  void Close();

  WindowOptions options_;
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
};

}  // namespace morvane
