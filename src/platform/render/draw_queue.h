#pragma once

#include <array>
#include <span>
#include <vector>

#include "platform/render/mesh.h"

namespace morvane {

/// The light of the rooms at some spot.
struct IndoorLight {
  Vec3 color{0};
  /// 0 outdoors, 1 indoors, in between on a threshold.
  float share = 0;
};

/// One draw call. What it points at must last until the queue has been drawn.
struct DrawItem {
  /// Null draws from the queue's loose vertices, which are in world space.
  const Mesh* mesh = nullptr;
  uint32_t firstIndex = 0;
  uint32_t indexCount = 0;
  const Material* material = nullptr;
  const Mat4* world = nullptr;
  std::span<const Mat4> bones;
  /// Below 1 while a level of detail dissolves.
  float opacity = 1;
  /// Where two levels of detail coincide, the coarser one stays behind.
  bool givesWay = false;

  // Filled in by the queue.
  IndoorLight indoorLight;
  float sortDistance = 0;

  bool IsBlended() const { return opacity < 1 || material->shading > Shading::Unlit; }
};

/// What one view is to draw. Each renderer in sight is made the subject in turn, and adds to it.
class DrawQueue {
 public:
  /// Empties the queue. Levels of detail dissolve only in the main view; in others they snap.
  void Begin(Vec3 eye, Quat rotation, bool isMainView);
  void SetSubject(const Bounds& bounds, const IndoorLight& light);

  Vec3 Eye() const { return eye_; }
  Quat ViewRotation() const { return rotation_; }
  bool IsMainView() const { return isMainView_; }
  /// To the nearest point of the subject's bounds.
  float DistanceToSubject() const { return distance_; }
  bool SubjectIsIndoors() const { return light_.share > 0.5f; }

  void Add(DrawItem item);
  void AddQuad(const Material& material, const std::array<Vertex, 4>& corners);
  /// The whole texture on a rectangle that reaches `right` and `up` from its centre.
  void AddQuad(const Material& material, Vec3 centre, Vec3 right, Vec3 up, const Color& color);

  /// Puts solid things first and from near to far, since what they hide need not be shaded; then
  /// blended ones from far to near; then highlights.
  void Sort();
  const std::vector<DrawItem>& Items() const { return items_; }
  const std::vector<Vertex>& LooseVertices() const { return looseVertices_; }

 private:
  Vec3 eye_;
  Quat rotation_;
  bool isMainView_ = false;

  float distance_ = 0;
  float centreDistance_ = 0;
  bool subjectIsFlat_ = false;
  IndoorLight light_;

  std::vector<DrawItem> items_;
  std::vector<Vertex> looseVertices_;
};

}  // namespace morvane
