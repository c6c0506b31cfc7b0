/*
 * Builds the scenes played at the family's old front door: the hand-over, three talks and the
 * move. AddFamilyChapters first wires the door, whose handle the hand-over copies, then hangs both
 * chapters on it. Each scene is built under a hidden object, has its script's cues bound to
 * methods, and gets its ending from EndWith. The three talks share one dialog box, and TalkChooser
 * finds the right scene by comparing the lines that the box holds.
 */
#include "core/layers.h"
#include "loot/door.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"
#include "scenes/story/cast.h"
#include "scenes/story/chapters.h"
#include "scenes/story/cinema.h"
#include "scenes/story/story_screens.h"
#include "story/actors.h"
#include "story/cut_scene_manager.h"
#include "story/family_chapters.h"
#include "vehicles/player_car.h"

namespace morvane {
namespace {

/// Of the talk scenes below its object, shows the one for the lines that the box has been given.
class TalkChooser : public Component {
 public:
  // The lines serve as the key by which a talk is found, so no two talks may have the same ones.
  struct Talk {
    std::vector<Dialog> lines;
    Handle<Object> scene;
    Handle<Object> wife;
  };

  explicit TalkChooser(DiaLogs& box) : box_(box) {}

  std::vector<Talk> talks;

  // Runs when the "talkScene" object is switched on, so the box must have its lines by then. If
  // they match no talk, no scene is shown. The box gets this scene's wife before the scene is
  // activated, since each talk has an actress of its own.
  void OnEnable() override {
    for (const Talk& talk : talks) {
      if (talk.lines != box_->Dialogs) continue;
      box_->anim = talk.wife;
      talk.scene->SetActive(true);
    }
  }

 private:
  Handle<DiaLogs> box_;
};

// Turns each step into a Dialog. The mere presence of "you" marks a reply, even an empty one: a
// step with just "wife" gives haveReplay false, and one with "you" set to "" gives true.
std::vector<Dialog> ReadTalk(const DataNode& steps) {
  std::vector<Dialog> talk;
  for (const DataNode& step : steps.Items()) {
    step.AllowOnly({"wife", "you", "stop", "connected"});
    talk.push_back({.wife = step.Or<std::string>("wife", ""),
                    .haveReplay = step.Has("you"),
                    .You = step.Or<std::string>("you", ""),
                    .stop = step.Or("stop", false),
                    .isConnected = step.Or("connected", false)});
  }
  // The test for an empty list comes first, since back() needs at least one step.
  if (talk.empty() || !talk.back().stop) steps.Fail("must end with a step that stops");
  return talk;
}

AnimatorGraph OldDoorGraph(float swing) {
  constexpr float kSwingSeconds = 0.6f;
  // The clip holds a single key, the door fully turned, so the swing itself comes from the 0.6
  // second fade into the state. The sound event sits at 0, when the door starts to move.
  const Clip open{.tracks = {{.turn = {.keys = {{0, kUp * swing}}}}}, .events = {{0, "opening"}}};
  // Without a turn track, the door fades back to its rest pose. The event comes at 0.6 seconds,
  // when that fade is done, so the sound falls together with the door.
  const Clip closing{.events = {{kSwingSeconds, "shut"}}};
  return {.states = {{"Shut"}, {"Open", MakeClip(open)}, {"Closing", MakeClip(closing)}},
          .transitions = {{.to = "Open", .when = {If("open")}, .fadeSeconds = kSwingSeconds},
                          {"Open", "Closing", {If("close")}, false, kSwingSeconds},
                          // Closing a door that is shut must not be remembered for later.
                          {.from = "Shut", .to = "Shut", .when = {If("close")}},
                          {.from = "Closing", .to = "Shut"}}};
}

thiefOldDoor& WireOldDoor(const City& city) {
  const BuildingLeaf& leaf = city.buildings.at("old_house").Leaf("front door");
  Object& object = *leaf.object;
  // The leaf's ordinary Door makes way for thiefOldDoor, whose graph turns by the same swing that
  // the layout gives the leaf.
  object.Get<Door>().Destroy();
  object.SetTag(kUsableTag);
  object.Add<AudioSource>(LoadSound("door")).earshot = Earshot{.near = 8};
  object.Parent()->Add<AudioSource>(LoadSound("door_shut")).earshot = Earshot{.near = 12};
  auto& door = object.Add<thiefOldDoor>();
  auto& animator = object.Add<Animator>(OldDoorGraph(leaf.layout.swing));
  animator.On("opening").Add(Call(door, &thiefOldDoor::DoorOpenSound));
  animator.On("shut").Add(Call(door, &thiefOldDoor::DoorCloseSound));
  // AddHandOver reads this handle while it builds its scene, so the door has to be wired before
  // the medicine chapter is added.
  city.refs.cutSceceManager->doorOldThiefHouse = object;
  return door;
}

void AddDoorstep(Object& parent, Vec3 position) {
  constexpr Vec3 kSize{3, 4, 3};
  Object& zone = parent.AddChild("doorstep");
  zone.SetLayer(layers::kPlayerDetection);
  zone.SetPosition(position);
  // A trigger, so the player walks through it and is merely noticed.
  zone.Add<BoxCollider>(kSize).SetTrigger(true);
  zone.Add<MakeTheLightOff>();
}

// Splits the box in two: the visible parts hang from the cinema's canvas, while the writer and the
// logic sit together on "ShotDialog". The state names handed to the writer must be those of the
// actors' animators.
DiaLogs& AddDialogBox(Object& parent, const Studio& studio) {
  const SpeechBox parts = AddSpeechBox(studio.cinema.Owner(), "dialogBox");
  Object& object = parent.AddChild("ShotDialog");
  auto& writer = object.Add<typeWiter>();
  writer.okBtn = parts.next.Owner();
  writer.TalkingName = kTalkState;
  writer.idle = kIdleState;
  writer.audio = AddTypingVoice(object);

  auto& box = object.Add<DiaLogs>();
  box.Name = parts.speaker;
  box.Dialog = parts.line;
  // The button hides before NextBtnClick runs, so whatever that does to the button comes last and
  // stands.
  parts.next.clicked.Add(Hide(parts.next.Owner()));
  parts.next.clicked.Add(Call(box, &DiaLogs::NextBtnClick));
  return box;
}

/// The cues of the knock with which every door scene opens. Returns what calls the wife.
SwitchAnimation& CueKnock(StagedScene& scene, CutSceneManager& manager) {
  // The caller sets the chapter on the returned component, because one kind of scene belongs to
  // the second chapter and the other to the third.
  auto& knock = scene.Actor("knocker").Add<SwitchAnimation>();
  knock.otherObject = scene.Actor("thief");
  // The timeline stops at this cue, and the scene stays at the knock until the timeline is played
  // again.
  scene.CueAndPause("Animationswitch", Call(knock, &SwitchAnimation::Animationswitch));
  scene.Cue("openDoor", Call(manager, &CutSceneManager::openDoor));
  scene.Cue("closeDoor", Call(manager, &CutSceneManager::closeDoor));

  auto& wife = scene.Actor("wife").Add<ThiefWife>();
  scene.Cue("StartWalking", Call(wife, &ThiefWife::StartWalking));
  scene.Cue("StartIdle", Call(wife, &ThiefWife::StartIdle));
  scene.Cue("StartTalking", Call(wife, &ThiefWife::StartTalking));
  scene.Cue("PickMoney", Call(wife, &ThiefWife::PickMoney));
  return knock;
}

/// Hides the objects when the scene is over, gives the player his game back, and saves it.
void EndWith(const StagedScene& scene, const std::vector<Object*>& hidden, Action shift) {
  // The order matters: the scene's objects are hidden, then the shift changes the game, and the
  // save comes last so that it holds what the shift did.
  Event<>& finished = scene.GetTimeline().finished;
  for (Object* object : hidden) finished.Add(Hide(*object));
  finished.Add(std::move(shift));
  finished.Add(SaveStory);
}

Object& AddHidden(Object& parent, std::string name) {
  Object& child = parent.AddChild(std::move(name));
  // Switched off before anything is added, so components built on or below it are not enabled
  // early. TalkChooser relies on this, as it would otherwise look for a talk while its list is
  // still empty.
  child.SetActive(false);
  return child;
}

void AddHandOver(const Studio& studio, CutSceneManager& manager, SecondCutScene& chapter) {
  Object& root = AddHidden(chapter.Owner(), "handOverScene");
  StagedScene scene(studio, root, "hand_over");
  CueKnock(scene, manager).secondCutScene = chapter;
  auto& door = root.Add<OPenDoor>();
  door.door = manager.doorOldThiefHouse;
  scene.Cue("openDoor", Call(door, &OPenDoor::Open_Door));
  scene.Cue("closeDoor", Call(door, &OPenDoor::Close_Door));
  // Comes after the cues have been bound, as in every scene here.
  scene.Direct();
  EndWith(scene, {&root}, Call(manager, &CutSceneManager::ShiftSecondScene));
}

// Needs chapter.ShotDialog to be set already. The conditions keep a reference to the box, which
// must therefore live as long as the scene does.
void AddTalk(const Studio& studio, CutSceneManager& manager, SecondCutScene& chapter,
             TalkChooser& chooser, const std::string& script, const std::vector<Dialog>& lines) {
  DiaLogs& box = *chapter.ShotDialog;
  Object& root = AddHidden(chooser.Owner(), script);
  StagedScene scene(studio, root, script);
  CueKnock(scene, manager).secondCutScene = chapter;
  TalkWhile(scene.Actor("thief"), [&box] { return box.IsTypingReply(); });
  // The timeline waits here until the box is no longer busy, so the length of the talk follows the
  // player and not the script.
  scene.CueAndWait("ShowDialog", Call(box, &DiaLogs::ShowDialog, ""),
                   [&box] { return !box.IsBusy(); });
  scene.Cue("HideBox", Call(box, &DiaLogs::HideBox));
  // The game ends over this picture.
  scene.CueAndPause("linger", [] {});
  scene.Direct();
  // The chooser is hidden along with the scene, so that switching it on again enables it afresh
  // and makes it choose anew.
  EndWith(scene, {&root, &chooser.Owner()},
          Call(manager, &CutSceneManager::ShiftSecondNoMoneyScene));
  chooser.talks.push_back({lines, root, scene.Actor("wife")});
}

// The order of steps counts: the dialog box and the three lists of lines must be in place before
// AddTalk, which uses the box and copies the lines as keys.
SecondCutScene& AddMedicineChapter(const City& city, const Studio& studio, const DataNode& words) {
  CutSceneManager& manager = *city.refs.cutSceceManager;
  auto& chapter = manager.Owner().AddChild("secondCutScene").Add<SecondCutScene>();
  chapter.ShotDialog = AddDialogBox(manager.Owner(), studio);
  chapter.secondCutSceneDialog =
      AddFamilyPrompt(city, "secondCutSceneDialog", words["medicinePrompt"]);
  chapter.panels = {studio.cinema.Curtain()};
  chapter.talkWhenNoMoney = ReadTalk(words["talkWhenNoMoney"]);
  chapter.talkWhenNoHouseBaught = ReadTalk(words["talkWhenNoHouseBaught"]);
  chapter.talkWhenKidDie = ReadTalk(words["talkWhenKidDie"]);
  chapter.timeSpeedNoMoney = chapter.timeSpeedNoHouse = chapter.timeSpeedKidDie =
      words["secondsPerCharacter"].As<float>();

  AddHandOver(studio, manager, chapter);
  auto& chooser = AddHidden(chapter.Owner(), "talkScene").Add<TalkChooser>(*chapter.ShotDialog);
  AddTalk(studio, manager, chapter, chooser, "no_money", chapter.talkWhenNoMoney);
  AddTalk(studio, manager, chapter, chooser, "no_house", chapter.talkWhenNoHouseBaught);
  AddTalk(studio, manager, chapter, chooser, "too_late", chapter.talkWhenKidDie);
  return chapter;
}

/// Makes the model share the car's paintwork, so that it follows every visit to the garage.
void PaintLike(const Object& model, const Object& car) {
  // Inactive parts are included, because the copies are hidden while they are being painted.
  for (MeshRenderer* part : model.AllInChildren<MeshRenderer>(Inactive::Include)) {
    for (MaterialPtr& material : part->materials) {
      // White car paint is left alone, as is every other kind of shading: a red CarPaint material
      // is replaced, a white one stays.
      const bool isPaintwork = material->shading == Shading::CarPaint && material->color != kWhite;
      // Shares the pointer instead of copying the colour, so a later change to the car's material
      // shows on the model too.
      if (isPaintwork) material = car.Get<carAssories>().paint;
    }
  }
}

/// The car's models, which stand for the player's cars in the order of their numbers.
std::vector<Handle<Object>> CopiesOfCars(const City& city, const Object& car) {
  // The first model takes the paint of cars[0], the second that of cars[1], and so on, so the
  // models must be listed in the order of the player's cars. Each needs a descendant named "kid".
  for (const Object* model : car.Children()) {
    model->FindDescendant("kid")->Add<KidSitInCarAdjustment>().FinalPos = {0.05f, 0, 0};
    PaintLike(*model, *city.refs.cars.at(model->SiblingIndex()));
  }
  return {car.Children().begin(), car.Children().end()};
}

ThirdCutScene& AddMoveChapter(const City& city, const Studio& studio) {
  CutSceneManager& manager = *city.refs.cutSceceManager;
  auto& chapter = manager.Owner().AddChild("thirdCutScene").Add<ThirdCutScene>();
  Object& root = AddHidden(chapter.Owner(), "moveScene");
  StagedScene scene(studio, root, "move");
  CueKnock(scene, manager).thirdCutScene = chapter;

  chapter.cars = CopiesOfCars(city, scene.Actor("cars"));
  chapter.carsCenter = CopiesOfCars(city, scene.Actor("carsCenter"));
  chapter.carsHouse = CopiesOfCars(city, scene.Actor("carsHouse"));
  for (const Handle<Object> car : chapter.cars) {
    chapter.FrontDoor.emplace_back(car->FindDescendant(kFrontPassengersDoor));
    // A car without this door adds nothing, so ReerDoor can be shorter than cars and its indices
    // need not match theirs. FrontDoor gets one entry per car.
    if (Object* door = car->FindDescendant(kRearPassengersDoor))
      chapter.ReerDoor.emplace_back(door);
  }

  using Thief = ThiefForThirdCutScene_1;
  auto& thief = scene.Actor("chauffeur").Add<Thief>();
  scene.Cue("thiefWalks", Call(thief, &Thief::StartWalking));
  scene.Cue("thiefStands", Call(thief, &Thief::StartIdle));
  scene.Cue("StartOpenDoor", Call(thief, &Thief::StartOpenDoor));
  scene.Cue("OpenReerDoor", Call(thief, &Thief::OpenReerDoor));
  scene.Cue("OPenFrontDoor", Call(thief, &Thief::OPenFrontDoor));
  // Hides the kid who waits in the old house. Those in the car models are objects of their own.
  scene.Cue("fetchKid", Hide(*manager.kidisCringInOldHouse));
  scene.Direct();
  EndWith(scene, {&root}, Call(manager, &CutSceneManager::ShiftThirdScene));
  return chapter;
}

}  // namespace

void AddFamilyChapters(const City& city, const Studio& studio) {
  const DataNode words = DataNode::Load("story/family.json");
  ReferanceManager& refs = city.refs;
  refs.familyThirdCutScene = AddFamilyPrompt(city, "familyThirdCutScene", words["movePrompt"]);
  refs.kidDieGAmeover = AddKidDiedPanel(city, words["kidDied"]);
  refs.ParticleAtPlayerOldHouse =
      AddBeacon(studio, city.hub, "ParticleAtPlayerOldHouse", words["beacon"]);

  // Takes its place from the beacon, which must exist by now.
  AddDoorstep(city.hub, refs.ParticleAtPlayerOldHouse->Position());

  thiefOldDoor& door = WireOldDoor(city);
  door.secondCutScene = AddMedicineChapter(city, studio, words);
  door.ThirdCutScene = AddMoveChapter(city, studio);
}

}  // namespace morvane
