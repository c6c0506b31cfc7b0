/*
 * Gives each referent a numbered slot, newest freed slot first, so that an id can be checked after
 * its target dies.
 */
#include "platform/scene/handle.h"

#include <stdexcept>

#include "platform/scene/guard.h"

namespace morvane {

Referent::Referent() {
  if (freeSlots_.empty()) {
    freeSlots_.push_back(static_cast<std::uint32_t>(slots_.size()));
    slots_.emplace_back();
  }
  id_.slot = freeSlots_.back();
  freeSlots_.pop_back();
  id_.sequence = slots_[id_.slot].sequence;
  slots_[id_.slot].referent = this;
}

Referent::~Referent() {
  // Raising the sequence makes old ids fail in Resolve: after {5, 1} dies, slot 5 holds 2.
  slots_[id_.slot] = {.sequence = id_.sequence + 1};
  freeSlots_.push_back(id_.slot);
}

void ThrowEmptyHandle(const std::type_info& type) {
  throw std::logic_error("an empty handle to " + TypeName(type) + " was used");
}

}  // namespace morvane
