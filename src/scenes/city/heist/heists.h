#pragma once

namespace morvane {

class SecurityKit;
struct City;

/// All that follows. The places, the cars, the tools and the police must be there already.
void AddHeists(const City& city);

/// Makes the infrared gun, the hacking device, the relay device and the acid bottle work.
void AddHeistTools(const City& city, SecurityKit& kit);
/// The supermarket, the jewellery shop, the club, the Adam house, the truck garage and the hotel.
void AddSecuredPlaces(const City& city, SecurityKit& kit);
/// The bank's security and people, and the safe place in the underpass.
void AddBank(const City& city, SecurityKit& kit);
void AddBlueprint(const City& city);

}  // namespace morvane
