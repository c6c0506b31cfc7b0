/*
 * Sets up the heists, lending one SecurityKit to three builders; the blueprint needs none.
 */
#include "scenes/city/heist/heists.h"

#include "scenes/city/heist/security_kit.h"

namespace morvane {

void AddHeists(const City& city) {
  SecurityKit kit;
  AddHeistTools(city, kit);
  AddSecuredPlaces(city, kit);
  AddBank(city, kit);
  AddBlueprint(city);
}

}  // namespace morvane
