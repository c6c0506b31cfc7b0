/*
 * Creates the player's rig and his on-foot controls, and puts handles to their parts into refs,
 * where other scene code finds them. The rig must come first because the controls are built upon
 * it. His death is tied here to the level's game-over panel.
 */
#include "scenes/city/player.h"

#include "platform/kits/first_person/first_person_player.h"
#include "platform/kits/first_person/weapons.h"
#include "platform/render/camera.h"
#include "scenes/city/city.h"
#include "scenes/screens/player_controls.h"

namespace morvane {

void AddPlayer(const City& city) {
  const PlayerRig rig = CreatePlayer(*city.armsKit);
  ReferanceManager& refs = city.refs;
  refs.FPSplayer = rig.body;
  refs.playerCharactorModel = rig.body;
  refs.playerCamera = rig.camera;
  refs.WeaponCamera = rig.weaponCamera;
  refs.playerArms = rig.arms;
  rig.player.died.Add(Call(city.level, &LevelManager::ShowGameOverPannel));

  const OnFootControls controls = AddOnFootControls(city.hud, rig);
  refs.playerControles = controls.root;
  refs.crossHair = controls.crosshair.Owner();
  refs.joyStic = controls.joystick;
  refs.PickUpBtn = controls.use.Owner();
  refs.fIREbTN = controls.fire.Owner();
}

}  // namespace morvane
