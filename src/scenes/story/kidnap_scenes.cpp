/*
 * Builds the kidnapping chapter: the abduction, the boss's talk, the throw, the shopkeeper's talk,
 * the search for the diamonds and the release. AddKidnapChapter makes the chapter component, and
 * each helper fills in some of its fields and ties the ends of its scenes to the chapter's
 * methods. Both talks share one writer and one camera rig, so each talk sets the rig up for itself
 * and it is switched off afterwards. AddKidnap must come before AddKeepersTalk, whose scene hangs
 * below the kidnap's root.
 */
#include "core/effects/relays.h"
#include "core/layers.h"
#include "loot/stealable_item.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/particle_system.h"
#include "platform/render/room.h"
#include "scenes/city/loot_placement.h"
#include "scenes/story/chapters.h"
#include "scenes/story/cinema.h"
#include "scenes/story/story_screens.h"
#include "story/thief_kidnap_cut_scene.h"

namespace morvane {
namespace {

using Chapter = ThiefKidnapCutScene;

// Derives the rotation from the line between two points, the camera's place and the point it looks
// at, which must therefore differ. The results are used as poses within the talk rig, so they are
// relative to the thief.
BasicTransformData ReadView(const DataNode& view) {
  const auto from = view["from"].As<Vec3>();
  return {from, ToEuler(LookRotation(view["on"].As<Vec3>() - from))};
}

SelfTypeWriter& AddTypeWriter(Object& owner, const Studio& studio, const DataNode& data) {
  const SpeechBox parts = AddSpeechBox(studio.cinema.Owner(), "talkBox");
  auto& writer = owner.Add<SelfTypeWriter>();
  writer.textForwName = parts.speaker;
  writer.textForwwriting = parts.line;
  writer.audio = AddTypingVoice(owner);
  writer.timeBtweenTexts = data["secondsPerCharacter"].As<float>();
  writer.timeBtweenTalk = data["secondsBetweenLines"].As<float>();
  parts.next.clicked.Add(Call(writer, &SelfTypeWriter::StartAgian));

  // Both talks use this rig, which is set down at the thief's feet.
  Object& rig = owner.AddChild("talkCameras");
  // The rig stays off until a talk's "frameTalk" cue has put it in place.
  rig.SetActive(false);
  for (Handle<Object>& object : writer.cameras) {
    Camera& camera = AddSceneCamera(rig, "camera");
    // One step above the depth of an ordinary scene camera, so that the talk's picture takes
    // precedence over the scene's own.
    camera.depth += 1;
    object = camera.Owner();
  }
  const BasicTransformData wide = ReadView(data["views"]["both"]);
  writer.cameras[0]->SetLocalPosition(wide.position);
  writer.cameras[0]->SetLocalEuler(wide.rotation);
  // Camera 0 keeps the wide shot of both speakers. Camera 1 is the one for the views of a single
  // speaker, whose two poses follow.
  writer.virtualCamera = writer.cameras[1];
  writer.ThiefView = ReadView(data["views"]["thief"]);
  writer.donView = ReadView(data["views"]["other"]);
  return writer;
}

// Finds the rig as the parent of the virtual camera, so that camera must be set and must stay a
// direct child of the rig.
Object& TalkCameras(const SelfTypeWriter& writer) {
  return *writer.virtualCamera->Parent();
}

/// Has the two gesture as they speak, and adds the cue that brings the talk's cameras to them.
void StageTalk(StagedScene& scene, SelfTypeWriter& writer, std::string_view other) {
  // Someone gestures only while letters are being written and the name shown is his. ThiefName and
  // donName are read at each check and not when the scene is built, so the same writer can serve
  // the boss in one talk and the keeper in the other.
  const auto isTyping = [&writer](const std::string& speaker) {
    return writer.isWriterWorking && writer.textForwName->text == speaker;
  };
  Object& thief = scene.Actor("thief");
  TalkWhile(thief, [=, &writer] { return isTyping(writer.ThiefName); });
  TalkWhile(scene.Actor(other), [=, &writer] { return isTyping(writer.donName); });
  // Moves the rig to where the thief stands at this moment, then opens with the wide shot,
  // whichever camera the previous talk ended on.
  scene.Cue("frameTalk", [&writer, &thief] {
    TalkCameras(writer).SetPose(thief.Position(), thief.Rotation());
    TalkCameras(writer).SetActive(true);
    writer.cameras[0]->SetActive(true);
    writer.cameras[1]->SetActive(false);
  });
}

/// None of the chapter's scenes plays by itself.
void Finish(StagedScene& scene) {
  scene.Direct();
  // Matters because the later scenes lie below the kidnap's root: switching that on must not start
  // them as well.
  scene.GetTimeline().playsOnEnable = false;
}

void SaveAfter(const StagedScene& scene, Action end) {
  // The chapter's step goes first, so that the save includes what it changed.
  scene.GetTimeline().finished.Add(std::move(end));
  scene.GetTimeline().finished.Add(SaveStory);
}

void AddKidnap(const Studio& studio, Chapter& chapter, SelfTypeWriter& writer,
               const Object& house) {
  Object& root = chapter.Owner().AddChild("thiefKidnapFirstCutScene");
  root.SetActive(false);
  // The house's pose becomes the origin of this scene and of those below it.
  root.SetPose(house.Position(), house.Rotation());
  chapter.positionsOfCutScenes = {{root.Position(), root.Euler()}};
  chapter.thiefKidnapFirstCutScene = root;
  StagedScene kidnap(studio, root, "kidnap");
  kidnap.GetTimeline().finished.Add(Call(chapter, &Chapter::StartTalkCutScene));
  Finish(kidnap);

  Object& talkRoot = root.AddChild("bossTalkScene");
  chapter.thiefTalkCutScenes = {talkRoot};
  StagedScene talk(studio, talkRoot, "boss_talk");
  StageTalk(talk, writer, "boss");
  // The cue does nothing but pause, so the scene rests here while the boss's talk runs, until the
  // timeline is played again.
  talk.CueAndPause("waitForTalk", [] {});
  Finish(talk);

  chapter.thiefThrowCutScene = root.AddChild("thiefThrowCutScene");
  StagedScene thrown(studio, *chapter.thiefThrowCutScene, "throw");
  // The boss's scene has no cue that puts its cameras away, so the next scene does it.
  thrown.Cue("endTalk", Hide(TalkCameras(writer)));
  SaveAfter(thrown, Call(chapter, &Chapter::EndCutScene));
  Finish(thrown);
  const Object& spot = thrown.Actor("wakesAt");
  // A copy of the spot's pose outside the kidnap's root, so it stays put and active when the root
  // is hidden or moved.
  chapter.thiefForPosition = chapter.Owner().AddChild("thiefForPosition");
  chapter.thiefForPosition->SetPose(spot.Position(), spot.Rotation());
}

/// A trigger for the player round all of the building's rooms.
Object& AddInsideZone(Object& parent, std::string name, const Building& building) {
  constexpr Vec3 kClearOfWalls{1, 0, 1};
  Bounds inside;
  // The rooms' bounds are joined into one box in the building's own space, which the zone's pose
  // then sets down in the city. Taking 1 off the width and depth leaves half a unit free at each
  // wall: rooms from 0 to 10 give a zone from 0.5 to 9.5. The height stays whole.
  for (const Handle<Room> room : building.rooms) inside.Add(room->bounds);
  Object& zone = parent.AddChild(std::move(name));
  zone.SetLayer(layers::kPlayerDetection);
  zone.SetPose(building.root->Position(), building.root->Rotation());
  zone.Add<BoxCollider>(inside.Size() - kClearOfWalls, inside.Center()).SetTrigger(true);
  return zone;
}

void AddKeepersTalk(const Studio& studio, Chapter& chapter, SelfTypeWriter& writer,
                    const Building& shop) {
  chapter.pawnShopReachedCheck = AddInsideZone(chapter.Owner(), "pawnShopReachedCheck", shop);
  // Off for now, so that walking into the shop earlier does not start the talk.
  chapter.pawnShopReachedCheck->SetActive(false);
  chapter.pawnShopReachedCheck->Add<TrrigerEvents>().TriggerEnterEvent.Add(
      Call(chapter, &Chapter::PlayPawnShopCutScene));

  // Reads the root that AddKidnap stored, and shares its pose.
  chapter.thiefPawnShopCutScene =
      chapter.thiefKidnapFirstCutScene->AddChild("thiefPawnShopCutScene");
  StagedScene scene(studio, *chapter.thiefPawnShopCutScene, "keeper_talk");
  StageTalk(scene, writer, "keeper");
  // Here the timeline waits for the writer itself, where the boss's scene pauses and has to be
  // played again.
  scene.CueAndWait("playOndemond", Call(writer, &SelfTypeWriter::playOndemond),
                   [&writer] { return !writer.IsBusy(); });
  scene.Cue("endTalk", [&writer] {
    writer.Box().SetActive(false);
    TalkCameras(writer).SetActive(false);
  });
  Object& everydayKeeper = *shop.Spot("keeper").object;
  // The scene has a keeper of its own, so the everyday one steps aside at this cue. He returns
  // when the scene finishes, before the chapter's step and the save.
  scene.Cue("relieveKeeper", Hide(everydayKeeper));
  scene.GetTimeline().finished.Add(Show(everydayKeeper));
  SaveAfter(scene, Call(chapter, &Chapter::EndPawnShopCutScene));
  Finish(scene);
}

void AddRelease(const Studio& studio, Chapter& chapter, const DataNode& data) {
  constexpr float kRadius = 0.35f;
  constexpr float kHeight = 1.8f;
  Object& agent = AddBystander(studio, chapter.Owner(), "agentAtThiefHouse", data["agent"]);
  agent.SetActive(false);
  agent.SetTag(kUsableTag);
  // The centre lies at half the height, 0.9, so that the capsule stands on the agent's feet.
  agent.Add<CapsuleCollider>(kRadius, kHeight, kUp * kHeight / 2.0f);
  agent.Add<AgentAtThiefHouse>();
  chapter.agentAtThiefHouse = agent;
  // Reads the same entry as the agent, so the sparks rise where he stands.
  chapter.diamondReciveCaller =
      AddBeacon(studio, chapter.Owner(), "diamondReciveCaller", data["agent"]);

  chapter.thiefFamilyReleseCutScene = chapter.Owner().AddChild("thiefFamilyReleseCutScene");
  chapter.thiefFamilyReleseCutScene->SetActive(false);
  StagedScene scene(studio, *chapter.thiefFamilyReleseCutScene, "release");
  SaveAfter(scene, Call(chapter, &Chapter::EndFamilyReleseCutScene));
  Finish(scene);
}

Object& AddGlitter(Object& diamond) {
  Object& glitter = diamond.AddChild("glitter");
  glitter.Add<ParticleSystem>(ParticleSettings{
      .rate = 5, .radius = 0.08f, .speed = 0.12f, .startSize = 0.03f, .endSize = 0.01f});
  return glitter;
}

void AddSearch(const City& city, Chapter& chapter, const DataNode& search) {
  for (const Handle<StealableItem> item : city.refs.stealableItem) {
    // Handles to items that are gone are skipped before their kind is read.
    if (!item || item->key != kDiamondKind) continue;
    chapter.allDimonds.push_back(item);
    // Added in step with allDimonds, so the same index gives a diamond and its glitter.
    chapter.dimondsBox.emplace_back(AddGlitter(item->Owner()));
  }

  const auto hideout = search["hiddenIn"].As<std::string>();
  Object& stash = chapter.Owner().AddChild("DummyDimonds");
  for (const DataNode& mark : search["marks"].Items()) {
    Object& diamond = stash.AddChild("Diamond");
    diamond.SetPosition(city.buildings.at(hideout).Spot(mark.As<std::string>()).object->Position());
    chapter.DummyDimonds.emplace_back(AddStoryLoot(city, diamond, city.places.Get(hideout)));
    AddGlitter(diamond);
  }
  // Checked once both lists are full: the marks and the city's loot must each supply exactly
  // kDiamondCount diamonds, or loading the data fails.
  if (chapter.DummyDimonds.size() != Chapter::kDiamondCount ||
      chapter.allDimonds.size() != Chapter::kDiamondCount) {
    search["marks"].Fail("there must be two, and two diamonds among the city's loot");
  }

  chapter.dimondTriggers = chapter.Owner().AddChild("dimondTriggers");
  for (const auto& id : search["houses"].As<std::vector<std::string>>()) {
    // The trigger's index is the list's size before its house is added: the first house gets 0,
    // the second 1. Trigger and entry must therefore be made in the same pass.
    AddInsideZone(*chapter.dimondTriggers, id + " check", city.buildings.at(id))
        .Add<DimondCheckTrigger>()
        .indexForDiondCheck = static_cast<int>(chapter.thiefDimondsHouseInfo.size());
    // Just the house named by "hiddenIn" is marked as holding the gems, so it should be among
    // "houses".
    chapter.thiefDimondsHouseInfo.push_back(
        {.name = city.places.Get(id).name, .isGemAvialable = id == hideout});
  }
  // Comes last, when the chapter's list of houses is complete.
  AddSearchList(city, chapter);
}

}  // namespace

void AddKidnapChapter(const City& city, const Studio& studio, Object& familyAtHome) {
  const DataNode data = DataNode::Load("story/kidnap.json");
  Object& owner = city.hub.AddChild("thiefKidnapCutScene");
  auto& chapter = owner.Add<Chapter>();
  chapter.SetStartOrder(start_order::kAfterLoad);
  city.refs.thiefKidnapCutScene = chapter;

  chapter.donName = data["names"]["boss"].As<std::string>();
  chapter.ThiefName = data["names"]["thief"].As<std::string>();
  chapter.shoopkeperName = data["names"]["keeper"].As<std::string>();
  chapter.TalkSold = data["bossTalk"].As<std::vector<std::string>>();
  chapter.shopkeeperTalk = data["keeperTalk"].As<std::vector<std::string>>();
  chapter.familyAtHome = familyAtHome;
  chapter.particleAtPawnShop = AddBeacon(studio, owner, "particleAtPawnShop", data["shopBeacon"]);
  chapter.CutSceneCompletePanel = AddCompletionPanel(city, data["completion"]);

  // Made before the scenes, since both talks keep references to it.
  SelfTypeWriter& writer = AddTypeWriter(owner, studio, data);
  AddKidnap(studio, chapter, writer, *city.buildings.at("dream_house").root);
  AddKeepersTalk(studio, chapter, writer, city.buildings.at("pawn_shop"));
  AddRelease(studio, chapter, data);
  AddSearch(city, chapter, data["search"]);
}

}  // namespace morvane
