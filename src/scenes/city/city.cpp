/*
 * Creates the hub object and the managers on it, and fills them with what the features added later
 * build on. The constructor links LevelManager and ReferanceManager, loads the level table, and
 * then sizes the lists that hold one entry per numbered place. Those lists run in parallel: the
 * same index means the same place in each of them.
 */
#include "scenes/city/city.h"

#include "core/file_manager.h"
#include "core/save_and_load_data.h"
#include "core/tags.h"
#include "loot/steal_manager.h"
#include "loot/timer.h"
#include "platform/audio/audio_source.h"
#include "platform/storage/data_file.h"
#include "platform/ui/ui_rect.h"
#include "scenes/models/arms.h"
#include "scenes/models/people.h"
#include "story/cut_scene_manager.h"

namespace morvane {
namespace {

enum CanvasOrder { kHud = 0, kHints = 5, kPanels = 10, kNotices = 20, kAlerts = 30 };

void LoadLevels(LevelManager& level) {
  // There is no level 0.
  level._levelsRP = {0};
  // The leading zero in both lists makes a level's number its index.
  level._levelsReward = {0};
  for (const DataNode& row : DataNode::Load("levels.json").Items()) {
    const int experience = row["experience"].As<int>();
    // Experience must rise strictly, and the leading 0 counts: the first level needs more than 0,
    // and 100 after 100 is refused.
    if (experience <= level._levelsRP.back())
      row.Fail("needs more experience than the level before");
    level._levelsRP.push_back(experience);
    level._levelsReward.push_back(row["reward"].As<int>());
  }
  // The entry for level 0 is left out: ten rows make eleven entries and a maximum of 10.
  level.maximumLevels = static_cast<int>(level._levelsRP.size()) - 1;
}

void FillPerPlaceLists(const City& city) {
  ReferanceManager& refs = city.refs;
  // Going by placeNumber fixes the order of every list filled here, so the loop must append to all
  // of them for each place.
  for (const Place& place : city.places.By(&Place::placeNumber)) {
    Object& point = city.hub.AddChild(place.id + "Point");
    point.SetPosition(place.position);
    refs.housePoint.push_back(point);
    // Throws for a place that has a place number but no house number.
    refs.houseIndexValue.push_back(place.houseNumber.value());
    city.level.logEvents.push_back({place.lootEvents});
  }
  const std::size_t count = refs.housePoint.size();
  for (std::vector<int>* list :
       {&refs.totalItemInHouse, &refs.totalSteelItems, &refs.totalSoldItemsFromHouse,
        &refs.houseSchedulingInfo, &refs.houseIsKnownActial}) {
    // The new entries are zero.
    list->resize(count);
  }
  refs.houseRestoreData.resize(count);
}

}  // namespace

// Members are initialised in the order the header declares them, so the hub has to stay ahead of
// level and refs, which are added to it. The two tables are kept by reference and must outlive the
// City.
City::City(const PlaceTable& placeTable, const RoadNetwork& roadNetwork)
    : places(placeTable),
      roads(roadNetwork),
      hub(World::Get().Create("LevelManager")),
      level(hub.Add<LevelManager>()),
      refs(hub.Add<ReferanceManager>()),
      hud(CreateCanvas("ui", kHud)),
      hints(CreateCanvas("hints", kHints)),
      panels(CreateCanvas("panels", kPanels)),
      alerts(CreateCanvas("alerts", kAlerts)),
      notices(CreateCanvas("notices", kNotices)),
      armsKit(std::make_shared<ArmsKit>()),
      people(std::make_shared<People>()) {
  level.SetStartOrder(start_order::kLevelManager);
  level.referanceManager = refs;
  level.empty = hub.AddChild("empty");
  // Pausing does nothing while nobody listens.
  level.TogglePause.Add([](bool) {});
  LoadLevels(level);
  hub.Add<Timer>();

  refs.ui = hud;
  refs.panels = panels;
  refs.stealManager = hub.AddChild("stealManager").Add<StealManager>();
  refs.stealManager->SetStartOrder(start_order::kStealManager);
  refs.cutSceceManager = hub.AddChild("cutSceceManager").Add<CutSceneManager>();
  refs.saveAndLoad = hub.AddChild("saveAndLoad");
  refs.saveAndLoad->Add<SaveAndLoadData>();
  refs.saveAndLoad->Add<FileManager>();
  refs.btnClickSound = AddSound("btnClickSound", "click");
  refs.btnClickSound->Owner().SetTag(tags::kNeverMuted);
  refs.moneyCounting = AddSound("moneyCounting", "money_count");
  FillPerPlaceLists(*this);
}

// Each sound gets its own child of the hub, so a caller can tag or retune one without touching the
// others.
AudioSource& City::AddSound(std::string name, std::string_view sound) const {
  return hub.AddChild(std::move(name)).Add<AudioSource>(LoadSound(sound));
}

}  // namespace morvane
