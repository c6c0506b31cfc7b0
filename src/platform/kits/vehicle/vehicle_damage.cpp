#include "platform/kits/vehicle/vehicle_damage.h"

#include <algorithm>

#include "platform/kits/vehicle/vehicle_controller.h"
#include "platform/scene/object.h"

namespace morvane {
namespace {

constexpr float kDentRadius = 1.1f;
/// Metres of dent for each metre a second of the blow, and the most that all blows add up to.
constexpr float kDepthPerSpeed = 0.014f;
constexpr float kDeepest = 0.24f;
/// How far a vertex's normal leans for each metre of dent, which is what makes it show.
constexpr float kCrumpling = 4;

/// Keeps the renderer's own materials, such as its paint.
void ShowLevels(MeshRenderer& renderer, std::vector<MeshLevel> levels) {
  std::vector<MaterialPtr> materials = renderer.materials;
  renderer.SetLevels(std::move(levels));
  renderer.materials = std::move(materials);
}

/// The same for vertices in the same place, so that no seam opens.
Vec3 Ripple(Vec3 position) {
  constexpr float kWaves = 9;
  return glm::sin(Vec3(position.y + position.z, position.z + position.x, position.x) * kWaves);
}

}  // namespace

VehicleDamage::VehicleDamage(const std::vector<Handle<MeshRenderer>>& panels) {
  for (const Handle<MeshRenderer> renderer : panels) panels_.push_back({renderer});
}

bool VehicleDamage::IsDented() const {
  return std::ranges::any_of(panels_, [](const Panel& panel) { return !panel.intact.empty(); });
}

void VehicleDamage::Repair() {
  for (Panel& panel : panels_) {
    if (!panel.intact.empty()) ShowLevels(*panel.renderer, std::exchange(panel.intact, {}));
  }
}

void VehicleDamage::OnEnable() {
  Owner().Get<VehicleController>().impacted.Add(*this, [this](const Impact& impact) {
    if (!impact.isEntry) return;
    for (Panel& panel : panels_) Dent(panel, impact);
  });
}

void VehicleDamage::OnDisable() {
  Owner().Get<VehicleController>().impacted.Remove(*this);
}

void VehicleDamage::Dent(Panel& panel, const Impact& impact) {
  MeshRenderer& renderer = *panel.renderer;
  const Vec3 point = renderer.Owner().PointToLocal(impact.point);
  const Vec3 nearest = renderer.GetMesh()->LocalBounds().ClosestPoint(point);
  if (glm::distance(nearest, point) > kDentRadius) return;
  if (panel.intact.empty()) panel.intact = renderer.Levels();

  const Vec3 push = glm::conjugate(renderer.Owner().Rotation()) * impact.velocity * kDepthPerSpeed;
  const MeshData intact = panel.intact.front().mesh->ReadData();
  MeshData dented = renderer.GetMesh()->ReadData();
  for (std::size_t index = 0; index < dented.vertices.size(); ++index) {
    const Vertex& original = intact.vertices[index];
    Vertex& vertex = dented.vertices[index];
    const float share = 1 - glm::distance(original.position, point) / kDentRadius;
    if (share <= 0) continue;
    vertex.position = MoveTowards(original.position, vertex.position + push * share, kDeepest);
    const float depth = glm::distance(vertex.position, original.position);
    vertex.SetNormal(Direction(original.Normal() + Ripple(original.position) * depth * kCrumpling));
  }
  std::vector<MeshLevel> levels = panel.intact;
  levels.front().mesh = Mesh::Create(std::move(dented));
  ShowLevels(renderer, std::move(levels));
}

}  // namespace morvane
