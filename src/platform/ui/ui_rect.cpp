/*
 * Works out where rectangles lie from their anchors, pivots and local poses, and registers
 * canvases and open panels with Ui while they are enabled. LocalBox and PoseOnScreen climb to the
 * root on every call and store nothing, so a change to a parent shows at once. The variants that
 * take the parent's box spare a walk down the tree that climb.
 */
#include "platform/ui/ui_rect.h"

#include "platform/scene/world.h"
#include "platform/ui/ui.h"

namespace morvane {
namespace {

const UiRect* ParentRect(const UiRect& rect) {
  const Object* parent = rect.Owner().Parent();
  return parent ? parent->Find<UiRect>() : nullptr;
}

}  // namespace

Box2 UiRect::ParentBox() const {
  const UiRect* parent = ParentRect(*this);
  // A rectangle whose parent has none is laid out against the screen.
  return parent ? parent->LocalBox() : Ui::Get().ScreenBox();
}

Box2 UiRect::LocalBox() const {
  return LocalBoxWithin(ParentBox());
}

Box2 UiRect::LocalBoxWithin(const Box2& parentBox) const {
  // In a parent 200 wide, anchors at 0 and 1 with a size of -20 give 180. A negative result
  // becomes 0.
  const Vec2 extent = glm::max(parentBox.Size() * (anchorMax - anchorMin) + size, 0.0f);
  // The pivot is the origin: 100 wide with a pivot of 0.25 runs from -25 to 75.
  return {-pivot * extent, (1.0f - pivot) * extent};
}

Transform2 UiRect::PoseWithin(const Box2& parentBox) const {
  const Object& object = Owner();
  const Quat rotation = object.LocalRotation();
  return {
      .xAxis = rotation * kRight * object.LocalScale().x,
      .yAxis = rotation * kUp * object.LocalScale().y,
      .origin = parentBox.At(glm::mix(anchorMin, anchorMax, pivot)) + Vec2(object.LocalPosition())};
}

Transform2 UiRect::PoseOnScreen() const {
  const UiRect* parent = ParentRect(*this);
  // The own pose applies first and the root's last; swapping the factors would misplace every
  // nested rectangle.
  return (parent ? parent->PoseOnScreen() : Transform2{}) * PoseWithin(ParentBox());
}

void UiRect::SetLayout(const Layout& layout) {
  anchorMin = layout.anchorMin;
  anchorMax = layout.anchorMax;
  pivot = layout.pivot;
  size = layout.size;
  // Any depth the object had is reset to 0.
  Owner().SetLocalPosition({layout.position, 0});
}

void Canvas::OnEnable() {
  Ui::Get().Add(*this);
}

void Canvas::OnDisable() {
  Ui::Get().Remove(*this);
}

void FreesPointer::OnEnable() {
  Ui::Get().openPanels.Add(*this);
}

void FreesPointer::OnDisable() {
  Ui::Get().openPanels.Remove(*this);
}

Object& CreateCanvas(std::string name, int order) {
  Object& root = World::Get().Create(std::move(name));
  MakeRect(root, Fill());
  root.Add<Canvas>(order);
  return root;
}

Object& AddRect(Object& parent, std::string name, const Layout& layout) {
  return MakeRect(parent.AddChild(std::move(name)), layout).Owner();
}

UiRect& MakeRect(Object& object, const Layout& layout) {
  UiRect& rect = object.Add<UiRect>();
  rect.SetLayout(layout);
  return rect;
}

}  // namespace morvane
