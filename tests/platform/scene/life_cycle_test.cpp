/*
 * Checks the order in which a component's hooks run, and how objects, handles, scenes, templates,
 * events and poses behave over their lives. Probe components write their hook calls into the
 * fixture's diary, which the tests compare with an expected list. Entries pile up until Take
 * empties the diary, so a test calls it to drop the setup noise before the part it is about.
 */
#include "platform/log.h"
#include "platform/scene/event.h"
#include "platform/scene/scenes.h"
#include "platform/scene/template.h"
#include "support/engine_test.h"

namespace morvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Diary = std::vector<std::string>;

/// Writes each hook call into a diary, after its object's name.
class Probe : public Component {
 public:
  // Keeps a reference, so the diary must outlive the probe, including its last disable and
  // destroy.
  explicit Probe(Diary& diary) : diary_(diary) {}

  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnFixedStep() override { Note("step"); }
  void OnFrame() override { Note("frame"); }
  void OnAfterFrame() override { Note("after"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void OnAppPause(bool isPaused) override { Note(isPaused ? "pause" : "resume"); }
  void OnAppQuit() override { Note("quit"); }

  // Asks the owner for its name at the moment of the call, so it can only be used while the probe
  // is attached to an object.
  void Note(const std::string& what) { diary_.push_back(Owner().Name() + " " + what); }

 private:
  Diary& diary_;
};

class LifeCycle : public EngineTest {
 protected:
  // The engine goes first because its teardown still calls hooks that write into the diary.
  // Members of this class are destroyed before those of the base, so without this line the probes
  // would write into a dead vector.
  ~LifeCycle() override { engine.reset(); }

  Diary Take() { return std::exchange(diary, {}); }

  Diary diary;
};

TEST_F(LifeCycle, AFrameRunsItsPartsInOrder) {
  Probe& probe = Create("a").Add<Probe>(diary);
  probe.CallLater("note", 0, [&] { probe.Note("call"); });
  // Destroying takes effect at the end of the frame, so the object still gets its start, step,
  // frame, call and after.
  probe.Owner().Destroy();
  engine->RunFrame(Clock::kFixedDelta, /*draw=*/false);
  EXPECT_THAT(diary, ElementsAre("a create", "a enable", "a start", "a step", "a frame", "a call",
                                 "a after", "a disable", "a destroy"));
}

TEST_F(LifeCycle, WiringIsCompleteBeforeAnythingRunsAndTheStartOrderHolds) {
  // Hooks wait until the wiring function has returned, so objects built in it can refer to one
  // another whatever their order. The hidden object gets no hook at all, while the disabled
  // component is created but neither enabled nor started. Start order 1 puts "late" behind
  // "usual", though it was added first.
  World::Get().Wire([&] {
    Create("late").Add<Probe>(diary).SetStartOrder(1);
    Create("usual").Add<Probe>(diary);
    Create("hidden").Add<Probe>(diary).Owner().SetActive(false);
    Create("off").Add<Probe>(diary).SetEnabled(false);
    EXPECT_THAT(diary, IsEmpty());
  });
  World::Get().StartNewComponents();
  EXPECT_THAT(diary, ElementsAre("usual create", "usual enable", "off create", "late create",
                                 "late enable", "usual start", "late start"));
}

// What the frame shows, and what is looked at between frames, never stands as it was built.
TEST_F(LifeCycle, WhatBeginsAfterTheFramesCallsHasItsFirstBeforeTheFrameEnds) {
  Object& late = Create("late");
  late.Add<Probe>(diary);
  late.SetActive(false);
  Probe& caller = Create("caller").Add<Probe>(diary);
  Scenes& scenes = Scenes::Get();
  scenes.Add([&](LoadProgress&) { return [&] { Create("new").Add<Probe>(diary); }; });
  RunFrames();
  // The call comes after the frame hooks of that frame, so the object it shows has missed its
  // turn. It has to catch up with its start and first frame before the after hooks run. It gets no
  // step, as that part is over.
  caller.CallLater("show", 0, [&] { late.SetActive(true); });
  Take();

  engine->RunFrame(Clock::kFixedDelta, /*draw=*/false);
  EXPECT_THAT(Take(), ElementsAre("caller step", "caller frame", "late enable", "late start",
                                  "late frame", "caller after", "late after"));

  scenes.Load(0);
  engine->RunFrame(Clock::kFixedDelta, /*draw=*/false);
  // A superset, because the same frame also writes other entries, such as the creation of the new
  // object.
  EXPECT_THAT(diary, testing::IsSupersetOf({"new start", "new frame", "new after"}));
}

TEST_F(LifeCycle, SwitchingAParentReachesItsChildrenAndStartsThemOnlyOnce) {
  Object& parent = Create("parent");
  Object& child = parent.AddChild("child");
  child.Add<Probe>(diary);
  RunFrames();
  Take();

  parent.SetActive(false);
  RunFrames();
  EXPECT_THAT(Take(), ElementsAre("child disable"));

  // Leaving the inactive parent makes the child active again. It is enabled a second time but not
  // started again.
  child.SetParent(nullptr);
  // Runs the world's part of a frame alone, which is why neither a step nor an after entry
  // follows.
  World::Get().RunFrame();
  engine->SetPaused(true);
  engine.reset();
  EXPECT_THAT(Take(), ElementsAre("child enable", "child frame", "child pause", "child quit",
                                  "child disable", "child destroy"));
}

TEST_F(LifeCycle, AHandleEmptiesAtTheEndOfTheFrameAndStaysEmptyWhenItsSlotIsReused) {
  Object& parent = Create();
  const Handle<Object> child = parent.AddChild("child");
  const Handle<Probe> probe = child->Add<Probe>(diary);
  parent.Destroy();
  // The child is already doomed through its parent, and a second Destroy must do no harm.
  child->Destroy();
  EXPECT_TRUE(child && probe);

  RunFrames();
  // New objects may take over the freed slots. The old handles must stay empty and not point at
  // the newcomers.
  for (int count = 0; count < 3; ++count) Create();
  EXPECT_FALSE(child || probe);
  EXPECT_EQ(child, nullptr);
  EXPECT_THROW(child->Name(), std::logic_error);
}

TEST_F(LifeCycle, AnEscapedErrorIsLoggedWithItsPathAndPlayGoesOnUnlessItIsFatal) {
  struct Careless : Component {
    // The door has no children, so asking for the fourth one throws out of the hook.
    void OnStart() override { Owner().Child(3).Destroy(); }
  };
  Create("house").AddChild("door").Add<Careless>();
  Probe& probe = Create("next").Add<Probe>(diary);
  RunFrames();
  EXPECT_THAT(TakeUncaughtErrors(), ElementsAre(HasSubstr("Careless on house/door")));
  EXPECT_THAT(diary, testing::Contains("next frame"));

  // A fatal error is not logged and passed over like the one above but leaves RunFrames.
  probe.CallLater("load", 0, [] { throw FatalError("an asset is missing"); });
  EXPECT_THROW(RunFrames(), FatalError);
}

TEST_F(LifeCycle, ABackgroundLoadWaitsForActivationAndSparesWhatOutlivesScenes) {
  const Handle<Object> old = Create("old").Add<Probe>(diary).Owner();
  const Handle<Object> lasting = Create("lasting");
  lasting->OutliveScene();
  Scenes& scenes = Scenes::Get();
  scenes.Add([&](LoadProgress&) { return [&] { Create("new").Add<Probe>(diary); }; });

  scenes.LoadInBackground(0);
  RunFrames(5);
  // The load is complete, yet the scene stays inactive until activation is allowed.
  EXPECT_EQ(scenes.Progress(), 1);
  EXPECT_EQ(scenes.ActiveIndex(), Scenes::kNone);

  Take();
  scenes.AllowActivation();
  scenes.ActivateIfReady();
  // The old scene is torn down before the new one is built. No frame runs in between, and the
  // handle to the old object is empty at once.
  EXPECT_THAT(diary, ElementsAre("old disable", "old destroy", "new create", "new enable"));
  EXPECT_FALSE(old);
  EXPECT_TRUE(lasting);
}

TEST_F(LifeCycle, ACopyIsWiredToItsOwnChildren) {
  struct Row : Component {
    // Throws if the handle is still empty, so the hook must not run before the template's function
    // has filled it in.
    void OnEnable() override { label->SetTag("seen"); }
    Handle<Object> label;
  };
  const Template row("row", [](Object& made) { made.Add<Row>().label = made.AddChild("label"); });
  Object& original = row.Make();
  original.SetLocalPosition({1, 2, 3});

  const Object& copy = Template::Copy(original);
  // The handle in the copy must lead to the copy's own child, not to that of the original.
  EXPECT_EQ(copy.Get<Row>().label, &copy.Child(0));
  EXPECT_TRUE(copy.Child(0).HasTag("seen"));
  EXPECT_EQ(copy.Position(), Vec3(1, 2, 3));
}

TEST_F(LifeCycle, ListenersRunInOrderAndLapseWithTheirOwner) {
  Probe& first = Create("first").Add<Probe>(diary);
  Probe& second = Create("second").Add<Probe>(diary);
  Event<std::string> event;
  event.Add(first, [&](const std::string& word) {
    first.Note(word);
    // Removes a listener while the event is being raised. The second one must still hear the same
    // word.
    event.Remove(first);
  });
  event.Add(second, [&](const std::string& word) { second.Note(word); });
  Take();

  event.Raise("one");
  event.Raise("two");
  EXPECT_THAT(Take(), ElementsAre("first one", "second one", "second two"));

  // Nobody removes this listener by hand; it goes with its owner.
  second.Destroy();
  RunFrames();
  EXPECT_FALSE(event.HasListeners());
}

TEST_F(LifeCycle, PosesAreLeftHandedAndSurviveANewParent) {
  Object& parent = Create();
  parent.SetPose({10, 0, 0}, FromEuler({0, 90, 0}));
  parent.SetLocalScale(Vec3(2));
  Object& child = parent.AddChild("child");
  // One unit forward, doubled by the parent's scale and turned by 90 degrees about y, points along
  // x, so the child stands at 10 + 2 = 12. The new parent is unturned and unscaled, so the child
  // itself has to take over the turn and the scale of 2.
  child.SetLocalPosition(kForward);
  child.SetLocalEuler({30, 0, 20});
  child.SetParent(&Create());

  EXPECT_LT(glm::distance(child.Position(), Vec3(12, 0, 0)), 1e-4f);
  EXPECT_LT(glm::distance(child.Euler(), Vec3(30, 90, 20)), 1e-3f);
  // A positive pitch looks down.
  EXPECT_LT(child.Forward().y, 0);
  EXPECT_EQ(child.LocalScale(), Vec3(2));
}

}  // namespace
}  // namespace morvane
