#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/input/input.h"
#include "platform/scene/handle.h"
#include "platform/scene/roster.h"
#include "platform/scene/service.h"
#include "platform/ui/geometry.h"

namespace morvane {

class Canvas;
class Control;
class FreesPointer;
class Overlay;
class TextField;
class UiRect;
struct UiResources;

/// Fits the canvases to the screen, hands the player's input to their controls, and draws them.
/// It goes on at time scale 0, and needs no GL context for anything but the drawing.
class Ui : public Service<Ui> {
 public:
  /// The room that every layout can count on. A screen of another shape adds to one side.
  static constexpr Vec2 kReferenceSize{1280, 720};

  Ui();
  ~Ui();

  Box2 ScreenBox() const;
  float PixelsPerUnit() const;
  Vec2 ToPixels(Vec2 point) const;
  Vec2 FromPixels(Vec2 pixel) const;

  /// The topmost rectangle that takes a touch at this point of the screen, or null.
  UiRect* RectAt(Vec2 point) const;
  /// A point where a touch lands on the control; none while it is hidden or covered.
  std::optional<Vec2> ExposedPoint(const Control& control) const;
  /// From the bottom one up.
  const std::vector<Canvas*>& Canvases() const { return canvases_; }

  /// Asks that the mouse turn the view in the next frame. It does unless a panel is open, Ctrl is
  /// held, or the player uses the touch screen.
  void RequestPointerCapture() { wantsCapture_ = true; }

  /// Lets go of the pictures that were not drawn since the last call.
  void ReleaseUnusedPictures();

  // The side of the engine and of the UI's own components.

  void HandleInput();
  void Add(Canvas& canvas);
  void Remove(const Canvas& canvas);
  UiResources& Resources() const { return *resources_; }

  Roster<FreesPointer> openPanels;
  Roster<TextField> textFields;

 private:
  struct Finger {
    Handle<Control> control;
    Vec2 start;
    Vec2 position;
  };

  void Draw(Overlay& overlay);

  void On(const FingerEvent& event);
  void On(const KeyEvent& event);
  void On(const TextEvent& event);
  void On(const WheelEvent& event);
  void On(const MouseLookEvent&) {}
  void On(const InterruptEvent& event);

  Control* ControlAt(Vec2 point) const;
  void BeginTouch(long id, Control& control, Vec2 point);
  void MoveTouch(long id, Vec2 point);
  void EndTouch(long id, bool isTap);

  /// The topmost control with that key which is neither hidden nor covered.
  Control* ControlFor(Key key) const;
  void PressKey(Key key, Control& control);
  void ReleaseKey(Key key);
  TextField* FieldInUse();

  void ReviewHolds();
  void UpdatePointerCapture();

  std::vector<Canvas*> canvases_;
  std::map<long, Finger> fingers_;
  std::map<Key, Handle<Control>> heldKeys_;
  bool wantsCapture_ = false;
  std::unique_ptr<UiResources> resources_;
};

}  // namespace morvane
