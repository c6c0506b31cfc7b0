#pragma once

// The player, as those who are after him find him and treat him.

#include "platform/math.h"

namespace morvane {

class Object;

/// The car that he drives, or else himself.
Object& PlayerOrHisCar();
Vec3 PlayerFeet();
int PlayerHitPoints();

/// Does nothing while play is paused.
void HurtPlayer(int damage);
/// The same, by someone whom he then faces, unless he has him in view already.
void HurtPlayer(int damage, const Object& attacker);
/// Nothing solid stands between the eyes of someone and the player.
bool HasPlayerInSight(const Object& someone);
/// Takes the HUD and the controls away, and him from any lock that he is working on.
void SeizePlayer();
/// Shows an arrest figure where he stands.
void ShowInPlayersPlace(Object& figure);

/// Turns about the vertical alone, by that share of the way.
void TurnTowards(Object& object, Vec3 point, float share = 1);
float DistanceBetween(const Object& first, const Object& second);

}  // namespace morvane
