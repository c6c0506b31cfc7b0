/*
 * Builds the city scene in two steps. LoadCityScene reads the files into CityFiles and returns a
 * function; calling that function runs WireCity, which creates the world's objects from them.
 * WireCity makes the City first, since it supplies the hub, managers and canvases that the feature
 * functions receive, and then adds the features in an order that matters both for what they find
 * already in place and for what covers what on screen.
 */
#include "scenes/city/city_scene.h"

#include "core/effects/street_sound.h"
#include "core/layers.h"
#include "platform/audio/audio_source.h"
#include "platform/render/sunlight.h"
#include "platform/storage/data_file.h"
#include "scenes/city/characters.h"
#include "scenes/city/city.h"
#include "scenes/city/city_navigation.h"
#include "scenes/city/dream_house.h"
#include "scenes/city/entrances.h"
#include "scenes/city/heist/heists.h"
#include "scenes/city/loot_gear.h"
#include "scenes/city/loot_placement.h"
#include "scenes/city/map_places.h"
#include "scenes/city/named_places.h"
#include "scenes/city/outdoors.h"
#include "scenes/city/paint_garage.h"
#include "scenes/city/passers_by.h"
#include "scenes/city/pawn_shop_scene.h"
#include "scenes/city/player.h"
#include "scenes/city/police_force.h"
#include "scenes/city/residents.h"
#include "scenes/city/shops.h"
#include "scenes/city/traffic.h"
#include "scenes/city/tutorials.h"
#include "scenes/city/underpass.h"
#include "scenes/screens/black_market_screen.h"
#include "scenes/screens/common_parts.h"
#include "scenes/screens/hud.h"
#include "scenes/screens/level_panels.h"
#include "scenes/screens/loot_screens.h"
#include "scenes/screens/police_screens.h"
#include "scenes/screens/quest_screen.h"
#include "scenes/screens/tool_bar.h"
#include "scenes/story/story.h"
#include "services/ads_respnse_handle.h"
#include "story/tutorials/totorial_control.h"

namespace morvane {
namespace {

/// What is read on a worker thread, while the loading bar fills.
struct CityFiles {
  PlaceTable places = PlaceTable::Load();
  RoadNetwork roads = RoadNetwork::Load();
  Outdoors outdoors;
  // Built from the places, so it must stay declared after them: members are initialised in order
  // of declaration.
  NamedPlaces namedPlaces{places};
  CityNavigation navigation;
};

StreetSound::Settings StreetSoundSettings() {
  const DataNode mix = DataNode::Load("sounds/mix.json")["street"];
  StreetSound::Settings settings{.volume = mix["volume"].As<float>(),
                                 .duck = mix["duck"].As<float>(),
                                 .drift = mix["drift"].As<float>(),
                                 .birdSeconds = mix["birdSeconds"].As<Vec2>(),
                                 .birdVolume = mix["birdVolume"].As<Vec2>()};
  for (const auto& name : mix["beds"].As<std::vector<std::string>>()) {
    settings.beds.push_back(LoadSound(name));
  }
  for (const auto& name : mix["birds"].As<std::vector<std::string>>()) {
    settings.birds.push_back(LoadSound(name));
  }
  return settings;
}

// The ambience and the traffic both start switched off and are entered in lists in refs, through
// which they can be reached and switched on.
StreetSound& AddStreetLife(const City& city) {
  Object& ambience = city.hub.AddChild("ambience");
  auto& street = ambience.Add<StreetSound>(StreetSoundSettings());
  ambience.SetActive(false);
  city.refs.environmentModels.push_back(ambience);

  Object& traffic = CreateTraffic(city);
  traffic.SetActive(false);
  city.refs.TraficCars.push_back(traffic);
  return street;
}

/// The ad break's offer and the first job's briefing wait for an answer while the world runs on.
void HushStreetUnderOffers(const City& city, StreetSound& street) {
  // The hub must have its TotorialControl, with the panel set, by the time this runs, so WireCity
  // leaves the call to the very end.
  street.hushingPanels.push_back(city.hub.Get<TotorialControl>().TotorialConfirmationPanel);
  // Where there is no ads instance, the street is hushed under the briefing alone.
  if (const Handle<AdsRespnseHandle> ads = AdsRespnseHandle::Instance()) {
    street.hushingPanels.push_back(ads->interruptiveADPanel);
  }
}

void AddSun(const City& city) {
  Object& sun = city.hub.AddChild("environmentLight");
  sun.Add<Sunlight>();
  city.refs.environmentLight = sun;
}

// On each canvas, what is added later lies on top.
void WireCity(const CityFiles& files) {
  layers::SetUpContacts();
  CreateAudioManager();
  // Lives just as long as the wiring. What must last longer belongs to the world's objects or is
  // shared, as the arms kit and the people are.
  City city(files.places, files.roads);
  files.outdoors.Build(Underpass(files.places, files.roads));
  // Filled before the features below are added, so that they can look buildings up by id.
  city.buildings = files.namedPlaces.Build();
  files.navigation.Build();
  AddSun(city);
  // Kept until the last call, which gives it the panels to hush under.
  StreetSound& street = AddStreetLife(city);

  AddPlayer(city);
  AddPlayerCars(city);
  AddHud(city);
  AddMapPlaces(city);
  AddPaintGarage(city);
  AddSafePlaceGate(city);
  AddEntrances(city, files.namedPlaces);

  AddLootGear(city);
  AddLootHud(city);
  AddLootScreens(city);
  AddScanScreen(city);
  AddBuyHouseScreen(city);
  AddBackpackShop(city);
  AddTools(city);
  AddQuestScreen(city);
  AddBlackMarketScreen(city);
  AddShops(city);
  AddDreamHouse(city);
  AddLoot(city);
  AddPawnShop(city);
  AddVisitZones(city);

  // Comes ahead of the police, pedestrians and residents, so the shared blood, cries and cash are
  // in refs when they are added.
  AddCharacterEffects(city);
  AddPolice(city);
  AddPedestrians(city);
  AddResidents(city);

  AddStory(city);
  AddHeists(city);

  AddPoliceScreens(city);
  AddLevelPanels(city);
  AddTutorials(city);
  HushStreetUnderOffers(city, street);
}

}  // namespace

SceneBuilder LoadCityScene(LoadProgress& /*progress*/) {
  // The reading happens here, as the capture is initialised, and not when the function is called.
  // The shared pointer keeps the files alive as long as the function exists, and lets it be copied
  // without copying or rereading them.
  return [files = std::make_shared<const CityFiles>()] { WireCity(*files); };
}

}  // namespace morvane
