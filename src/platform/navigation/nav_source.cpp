/*
 * Collects the shapes of a scene's colliders as world-space triangles for the bake. Each form is
 * first made into a mesh by an AsMesh overload, with boxes standing in for round shapes. Barriers
 * are set apart as footprints and give no triangles.
 */
#include "platform/navigation/nav_source.h"

#include "platform/navigation/navigation.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/object.h"

namespace morvane {
namespace {

// Bit 0 of a corner's number is its side along x, bit 1 along y and bit 2 along z.
constexpr std::array<std::array<std::uint32_t, 4>, 6> kBoxFaces{
    {{0, 2, 6, 4}, {1, 5, 7, 3}, {0, 4, 5, 1}, {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 6, 7, 5}}};

MeshForm AsMesh(const BoxForm& box) {
  MeshForm mesh;
  for (int corner = 0; corner < 8; ++corner) {
    // Corner 5 is binary 101, so its side is (1, 0, 1): the far end along x and z, the near end
    // along y.
    const Vec3 side(corner & 1, corner >> 1 & 1, corner >> 2);
    mesh.vertices.push_back(box.center + box.rotation * ((side - 0.5f) * box.size));
  }
  for (const auto& [first, second, third, fourth] : kBoxFaces) {
    // Splits the face along a diagonal: 0, 2, 6, 4 becomes 0, 2, 6 and 0, 6, 4.
    mesh.indices.insert(mesh.indices.end(), {first, second, third, first, third, fourth});
  }
  return mesh;
}

// The cells of the bake are too coarse to tell a post from the box around it.

MeshForm AsMesh(const SphereForm& sphere) {
  return AsMesh(BoxForm{Vec3(2 * sphere.radius), sphere.center});
}

MeshForm AsMesh(const CapsuleForm& capsule) {
  // The box stands upright along the object's own y axis.
  return AsMesh(BoxForm{{2 * capsule.radius, capsule.height, 2 * capsule.radius}, capsule.center});
}

// Lets std::visit treat all forms alike.
MeshForm AsMesh(const MeshForm& mesh) {
  return mesh;
}

}  // namespace

void NavSource::AddScenery(const Object& tree, LayerMask layers) {
  for (const Collider* collider : tree.AllInChildren<Collider>(Inactive::Include)) {
    const Object& object = collider->Owner();
    if (collider->IsTrigger() || !layers.Contains(object.GetLayer())) continue;
    if (object.FindInParents<Rigidbody>()) continue;
    if (const auto* barrier = object.Find<NavBarrier>()) {
      barriers.push_back(barrier->Footprint());
      // As triangles it would block the ground for good, and no flag could open it later.
      continue;
    }

    const MeshForm mesh =
        std::visit([](const auto& form) { return AsMesh(form); }, collider->GetForm());
    const auto corner = [&](std::size_t index) {
      // Forms are in the object's own space.
      return object.PointToWorld(mesh.vertices[mesh.indices[index]]);
    };
    for (std::size_t first = 0; first < mesh.indices.size(); first += 3) {
      triangles.push_back({corner(first), corner(first + 1), corner(first + 2)});
    }
  }
}

}  // namespace morvane
