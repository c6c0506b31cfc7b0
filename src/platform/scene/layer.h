#pragma once

#include <cstdint>
#include <initializer_list>

namespace morvane {

/// One of 32 groups by which cameras, rays and contacts choose objects. The game names them.
enum class Layer : std::uint8_t {};

inline constexpr int kLayerCount = 32;
inline constexpr Layer kDefaultLayer{0};

/// A set of layers; empty by default.
class LayerMask {
 public:
  constexpr LayerMask() = default;
  constexpr LayerMask(std::initializer_list<Layer> layers) {
    for (const Layer layer : layers) bits_ |= 1u << static_cast<int>(layer);
  }
  static constexpr LayerMask All() { return FromBits(~0u); }
  static constexpr LayerMask FromBits(std::uint32_t bits) {
    LayerMask mask;
    mask.bits_ = bits;
    return mask;
  }

  constexpr bool Contains(Layer layer) const { return (bits_ >> static_cast<int>(layer) & 1) != 0; }
  constexpr LayerMask With(LayerMask other) const { return FromBits(bits_ | other.bits_); }
  constexpr LayerMask Without(LayerMask other) const { return FromBits(bits_ & ~other.bits_); }
  constexpr std::uint32_t Bits() const { return bits_; }

  bool operator==(const LayerMask&) const = default;

 private:
  std::uint32_t bits_ = 0;
};

}  // namespace morvane
