#pragma once

#include "core/save_record.h"
#include "platform/kits/first_person/usable.h"
#include "platform/scene/component.h"

namespace morvane {

/// A seat on which a bag or the storage box can lie. Its first child is the bag's model and its
/// second the box's: the one that is shown says what lies there.
class CarBag : public Component, public Usable {
 public:
  /// Which of the three bags, while one lies here.
  int bagNumber = 0;

  bool HasBag() const;
  bool HasBox() const;
  /// These two change what lies here, with a sound.
  void SetBag(bool isThere);
  void SetBox(bool isThere);
  void changeTextures();

  SeatRecord Record() const;
  void Restore(const SeatRecord& seat);

  void OnStart() override { changeTextures(); }
  void PickUpItem() override;
};

/// The lid of the storage box on a seat. Using it opens the storage screen.
class CARbOX : public Component, public Usable {
 public:
  void PickUpItem() override;
};

}  // namespace morvane
