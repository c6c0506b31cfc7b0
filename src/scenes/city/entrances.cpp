#include "scenes/city/entrances.h"

#include "core/house_triggers.h"
#include "core/layers.h"
#include "platform/audio/audio_source.h"
#include "scenes/city/city.h"
#include "scenes/screens/kit.h"

namespace morvane {
namespace {

void AddLockView(const City& city) {
  using namespace anchor;
  ReferanceManager& refs = city.refs;
  Object& view = AddRect(city.hud, "openLock");
  view.Add<Button>().keys = {Key::Space};
  view.Add<FreesPointer>();
  AddButton(view, "startLockBtn", At(kBottom, {0, 24}, {260, 68}),
            {.label = "Start", .role = style::kGo, .keys = {Key::E}});
  refs.lockProgress = AddBar(view, "lockProgress", At(kBottom, {0, 40}, {520, 36}), style::kActive);
  view.SetActive(false);
  refs.openLock = view;

  const Layout corner = At(kTopRight, {-20, -style::kMargin}, {68, 68});
  refs.ExitopenLock = AddCloseButton(city.hud, "ExitopenLock", corner, {}).Owner();
  refs.ExitopenLock->SetActive(false);
}

}  // namespace

void AddEntranceParts(const City& city) {
  constexpr float kAboveAnyGround = 90;
  ReferanceManager& refs = city.refs;
  AddLockView(city);
  refs.OpenLockSound = city.AddSound("OpenLockSound", "lock_pick");
  refs.OpenLockSound->loop = true;
  refs.HomeDoorSound = city.AddSound("HomeDoorSound", "door");
  refs.carDoorOpenSound = city.AddSound("carDoorOpenSound", "car_door_open");
  refs.carDoorCloseSound = city.AddSound("carDoorCloseSound", "car_door_close");

  Object& probe = refs.FPSplayer->AddChild("fallProbe");
  probe.SetLocalPosition(kUp * kAboveAnyGround);
  probe.Add<PlayerPositionStter>(LayerMask{layers::kGround});
}

}  // namespace morvane
