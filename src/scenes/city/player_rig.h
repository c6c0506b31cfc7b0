#pragma once

namespace morvane {

class ArmsKit;
class Camera;
class FirstPersonPlayer;
class Look;
class Object;
class UseRay;
class Walker;
class WeaponHolder;

/// The thief on foot:
///
///   FPSplayer             his body, which turns with the view; tagged "Player"
///     dropPoint           where things that he lets go of start to fall
///     NPCDetection        a trigger, by which others notice that they have reached him
///     head                tilts with the view
///       playerCamera      sees the world, hears it, and aims the use ray
///         WeaponCamera    draws what is below it over the world
///           playerArms    his empty hands; all arms below the camera sway with his pace
///           playerWeapon  children: hands (unseen), flashlight, knife, map, crowbar, stunGun
struct PlayerRig {
  Object& body;
  FirstPersonPlayer& player;
  Walker& walker;
  Look& look;
  Camera& camera;
  Camera& weaponCamera;
  Object& arms;
  UseRay& useRay;
  WeaponHolder& weapons;
};

/// Stands him at the start that data/player.json gives.
PlayerRig CreatePlayer(ArmsKit& armsKit);

}  // namespace morvane
