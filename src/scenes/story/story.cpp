/*
 * Sets up the story in the city and offers small builders for its scenes: posed people, glowing
 * beacons, a typing sound and talking actors. AddStory first builds a Studio that maps place ids
 * to the objects whose frames they use, then hands it to the family at home and to each chapter,
 * all of which look their places up in it. That Studio lasts only for the call, so nothing that
 * outlives AddStory may keep a reference to it.
 */
#include "scenes/story/story.h"

#include "loot/steal_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/render/particle_system.h"
#include "scenes/models/people.h"
#include "scenes/screens/style.h"
#include "scenes/story/chapters.h"
#include "scenes/story/cinema.h"
#include "story/cut_scene_manager.h"

namespace morvane {
namespace {

// Asks its condition on every frame and passes the answer to the Animator, so nobody has to report
// when a line ends. The owner must have an Animator.
class Speaker : public Component {
 public:
  explicit Speaker(std::function<bool()> isSpeaking) : isSpeaking_(std::move(isSpeaking)) {}

  void OnFrame() override { Owner().Get<Animator>().SetBool("Talking", isSpeaking_()); }

 private:
  std::function<bool()> isSpeaking_;
};

Object& AddFamilyAtHome(CutSceneManager& manager, const Studio& studio) {
  const DataNode people = DataNode::Load("story/family.json")["atHome"];
  Object& family = manager.Owner().AddChild("familyAtHome");
  const auto add = [&](const char* name) -> Object& {
    return AddBystander(studio, family, name, people[name]);
  };
  manager.GirlWackingTvAtOldHouse = add("GirlWackingTvAtOldHouse");
  manager.kidisCringInOldHouse = add("kidisCringInOldHouse");
  manager.GirlWackingTvAtNewHouse = add("GirlWackingTvAtNewHouse");
  manager.kidisCringInNewHouse = add("kidisCringInNewHouse");
  // The pair at the old house stays visible; the pair at the new house waits, hidden, in the
  // manager's fields.
  manager.GirlWackingTvAtNewHouse->SetActive(false);
  manager.kidisCringInNewHouse->SetActive(false);
  return family;
}

}  // namespace

void AddStory(const City& city) {
  Studio studio{.cinema = Cinema::Create(), .people = city.people, .places = {{"city", city.hub}}};
  // Building ids share one map with "city", so a building with that id would take the hub's place.
  for (const auto& [id, building] : city.buildings) studio.places[id] = building.root;

  Object& familyAtHome = AddFamilyAtHome(*city.refs.cutSceceManager, studio);
  AddFamilyChapters(city, studio);
  AddKidnapChapter(city, studio, familyAtHome);
  AddOpening(city, studio);
}

// "facing" is the only key with a default; the others are read unconditionally.
Object& AddBystander(const Studio& studio, Object& parent, std::string name,
                     const DataNode& entry) {
  entry.AllowOnly({"place", "look", "put", "facing", "play"});
  Object& person = parent.AddChild(std::move(name));
  Studio::Put(person, entry, studio.Place(entry["place"]));
  studio.people->Dress(person, entry["look"].As<std::string>());
  studio.people->Animate(person, entry["play"].As<std::string>());
  return person;
}

Object& AddBeacon(const Studio& studio, Object& parent, std::string name, const DataNode& entry) {
  Object& beacon = parent.AddChild(std::move(name));
  // Stays dark until someone activates it. With 22 particles a second living 2.2 seconds each, a
  // lit beacon levels out at about 48.
  beacon.SetActive(false);
  Studio::Put(beacon, entry, studio.Place(entry["place"]));
  beacon.Add<ParticleSystem>(ParticleSettings{.rate = 22,
                                              .startLifetime = 2.2f,
                                              .radius = 0.6f,
                                              .spread = 3,
                                              .speed = 1.3f,
                                              .startSize = 0.14f,
                                              .endSize = 0.05f,
                                              .startColor = style::kGold});
  return beacon;
}

AudioSource& AddTypingVoice(Object& writer) {
  auto& voice = writer.Add<AudioSource>(LoadSound("typing"));
  // Typing lasts as long as its line, so the sound repeats, and the caller uses the returned
  // source to control it.
  voice.loop = true;
  return voice;
}

void TalkWhile(Object& actor, std::function<bool()> isSpeaking) {
  actor.Add<Speaker>(std::move(isSpeaking));
}

void SaveStory() {
  Loot().SaveData(/*isAutosave=*/true);
}

}  // namespace morvane
