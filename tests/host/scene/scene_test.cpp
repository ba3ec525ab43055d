/*
 * Exercises the scene through its visible effects, which are mostly the order in which callbacks
 * run. Probe and Watcher log what reaches them, and a test empties the log after setup and
 * compares it whole after each step. Hooks on a probe make a callback throw, destroy or reactivate
 * objects in the middle of a walk over the scene. Other cases read templates and scenes from JSON
 * and check references, assets, error texts and lifetimes.
 */
#include "host/base/asset.h"
#include "host/base/game_time.h"
#include "host/base/json.h"
#include "host/base/type.h"
#include "host/scene/frame_loop.h"
#include "host/scene/stage.h"
#include "support/world_test.h"

namespace host {
namespace {

using test::Near;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// Logs each callback as "name.Callback", then runs whatever the test has hung on it.
class Probe : public Component {
 public:
  // The three messages take text, a number and nothing, so that argument conversion can be tried
  // for each.
  static void Describe(Type<Probe>& type) {
    type.Message("Ping", [](Probe& self, std::string_view text) { self.Note(std::string(text)); });
    type.Message("Count", [](Probe& self, int count) { self.Note(std::to_string(count)); });
    type.Message("Plain", [](Probe& self) { self.Note("Plain"); });
  }

  // Keyed by the callback's name without the probe's, as in "Update".
  std::map<std::string, std::function<void()>> on;

 private:
  void Note(const std::string& callback) {
    Log::Info("{}.{}", Name(), callback);
    // The hook comes last because it may destroy this very probe, after which no member may be
    // touched. The lookup first matters too: indexing a missing key would insert an empty
    // function, and calling that throws.
    if (on.contains(callback)) on[callback]();
  }
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
};

/// Logs the hierarchy's changes that reach it.
struct Watcher : Component {
  void OnParentChanged() override { Log::Info("{}.OnParentChanged", Name()); }
  void OnChildrenChanged() override { Log::Info("{}.OnChildrenChanged", Name()); }
};

// The negative order puts its Update ahead of the probe's, even when it is added to the object
// later.
struct EarlyBird : Component {
  static constexpr int kExecutionOrder = -1;
  void Update() override { Log::Info("early"); }
};

struct Palette : DataAsset {
  static void Describe(Type<Palette>& type) { type.Authored("tint", &Palette::tint); }
  Color tint;
};

// An object owned through a field, not a component. A copy of its owner needs a joint of its own,
// whose bone points into the copy.
struct Joint : Object {
  static void Describe(Type<Joint>& type) { type.Authored("bone", &Joint::bone); }
  Ref<Transform> bone;
};

// A plain value without a base class, so references inside structs within a list are covered as
// well.
struct Marking {
  static void Describe(Type<Marking>& type) { type.Authored("go", &Marking::go); }
  Ref<SceneObject> go;
};

// Has one field of each kind that a template can fill: a component reference, a list of structs,
// an owned object, a shared asset and an enum.
struct Wired : Component {
  static void Describe(Type<Wired>& type) {
    type.Authored("probe", &Wired::probe);
    type.Authored("markings", &Wired::markings);
    type.Authored("joint", &Wired::joint);
    type.Authored("palette", &Wired::palette);
    type.Authored("mode", &Wired::mode);
  }
  Ref<Probe> probe;
  std::vector<Marking> markings;
  std::shared_ptr<Joint> joint;
  std::shared_ptr<Palette> palette;
  LoadMode mode = LoadMode::Single;
};

class SceneTest : public test::WorldTest {
 protected:
  // Only types that JSON or messages name are registered here; EarlyBird and Watcher are added
  // from C++ alone.
  SceneTest() {
    TypeRegistry& types = TypeRegistry::Current();
    types.Add<Probe, Component>("Probe");
    types.Add<Wired, Component>("Wired");
    types.Add<Palette, DataAsset>("Palette");
    types.Add<Joint, Object>("Joint");
  }

  static Probe& NewProbe(const char* name, Transform* parent = nullptr) {
    return SceneObject::Create(name, parent).AddComponent<Probe>();
  }

  // Clearing after reading means that each comparison covers just what happened since the last
  // one.
  std::string TakeLog() {
    const std::string joined = Join(Logged(), " ");
    ClearLog();
    return joined;
  }

  static void Load(const char* name, std::string_view json, LoadMode mode) {
    Stage::Current().LoadScene({.name = name}, {ParseJson(json), name}, mode);
  }
};

// The name is taken by value, because a coroutine keeps its parameters across suspensions while a
// reference could outlive the caller's string. The first step runs inside StartRoutine, hence
// "r0@0" before any frame.
Routine Steps(std::string name, int count) {
  for (int step = 0; step < count; ++step) {
    Log::Info("{}{}@{}", name, step, Time::FrameCount());
    co_yield NextFrame{};
  }
}

TEST_F(SceneTest, AFrameRunsItsPhasesInOrder) {
  Probe& probe = NewProbe("a");
  probe.Owner().AddComponent<EarlyBird>();
  probe.StartRoutine(Steps("r", 2));
  // The lambda object is gone after this statement, so the coroutine must not use captures once it
  // is suspended; this one has none.
  probe.StartRoutine([]() -> Routine {
    co_yield EndOfFrame{};
    Log::Info("end");
  }());
  FrameLoop::Subscribe(FramePhase::Draw, [] { Log::Info("draw"); });
  // Destroy waits for the end of the frame, so the object still goes through a full frame first.
  probe.Owner().Destroy();
  // Awake and OnEnable run while the component is being added, but Start waits for the first
  // frame.
  EXPECT_EQ(TakeLog(), "a.Awake a.OnEnable r0@0");

  const Ref<Probe> handle = probe;
  RunFrames();
  EXPECT_EQ(TakeLog(), "a.Start early a.Update r1@1 a.LateUpdate draw end a.OnDisable a.OnDestroy");
  EXPECT_THROW(handle->Name(), MissingObjectError);
}

TEST_F(SceneTest, ActivityFollowsTheHierarchyAndStopsRoutines) {
  SceneObject& parent = SceneObject::Create("parent");
  // Under an inactive parent the new component is not even awoken; that happens when it is moved
  // to the root below.
  parent.SetActive(false);
  Probe& probe = NewProbe("a", &parent.GetTransform());
  EXPECT_EQ(SceneObject::Find("a"), nullptr);
  EXPECT_EQ(TakeLog(), "");

  probe.GetTransform().SetParent(nullptr);
  const RoutineHandle routine = probe.StartRoutine(Steps("r", 9));
  // Disabling a component leaves its routines running, as "r1@1" shows. Only the inactive parent
  // stops them, so there is no step in frame 2. No second OnDisable follows either, as the probe
  // is already disabled.
  probe.SetEnabled(false);
  RunFrames();
  probe.GetTransform().SetParent(&parent.GetTransform());
  RunFrames();
  EXPECT_EQ(TakeLog(), "a.Awake a.OnEnable r0@0 a.OnDisable r1@1");
  EXPECT_FALSE(routine.IsRunning());
}

TEST_F(SceneTest, ActivityReachesAWholeBranchInHierarchyOrder) {
  Probe& root = NewProbe("root");
  Probe& child = NewProbe("child", &root.GetTransform());
  Probe& asleep = NewProbe("asleep", &child.GetTransform());
  Probe& sibling = NewProbe("sibling", &root.GetTransform());
  asleep.Owner().SetActive(false);
  ClearLog();

  // The flags of the whole branch are set before the first component hears of it.
  child.on["OnDisable"] = [&] {
    // The sibling comes later in the walk but must already read as inactive here.
    Log::Info("sibling {}", sibling.Owner().ActiveInHierarchy() ? "active" : "inactive");
    // This sets only the object's own flag, since its ancestors are already off. It stays asleep
    // for now and wakes with the rest of the branch below.
    asleep.Owner().SetActive(true);
  };
  root.Owner().SetActive(false);
  EXPECT_EQ(TakeLog(), "root.OnDisable child.OnDisable sibling inactive sibling.OnDisable");
  EXPECT_FALSE(asleep.Owner().ActiveInHierarchy());

  child.on.clear();
  root.Owner().SetActive(true);
  EXPECT_EQ(TakeLog(), "root.OnEnable child.OnEnable asleep.OnEnable sibling.OnEnable");
  for (const Probe* probe : {&root, &child, &asleep, &sibling}) EXPECT_TRUE(probe->IsActiveAndEnabled());
}

TEST_F(SceneTest, OnlyActiveObjectsHearOfTheirParentsAndChildren) {
  SceneObject& from = SceneObject::Create("from");
  SceneObject& to = SceneObject::Create("to");
  SceneObject& off = SceneObject::Create("off");
  SceneObject& moved = SceneObject::Create("moved", &from.GetTransform());
  SceneObject::Create("below", &moved.GetTransform()).AddComponent<Watcher>();
  // The watcher on "below" was added above. Having a parent that moves counts as a change for it
  // too.
  for (SceneObject* object : {&from, &to, &off, &moved}) object->AddComponent<Watcher>();
  off.SetActive(false);
  ClearLog();

  moved.GetTransform().SetParent(&to.GetTransform());
  EXPECT_EQ(TakeLog(), "moved.OnParentChanged below.OnParentChanged from.OnChildrenChanged to.OnChildrenChanged");
  // Under an inactive parent the moved branch is itself inactive and hears nothing, so only the
  // old parent reports.
  moved.GetTransform().SetParent(&off.GetTransform());
  EXPECT_EQ(TakeLog(), "to.OnChildrenChanged");
  // The branch is active again by the time of the call, so it hears of the move, while "off" stays
  // silent about its loss.
  moved.GetTransform().SetParent(&from.GetTransform());
  EXPECT_EQ(TakeLog(), "moved.OnParentChanged below.OnParentChanged from.OnChildrenChanged");
}

TEST_F(SceneTest, ACallbackMayThrowOrDestroyAnything) {
  Probe& a = NewProbe("a");
  Probe& b = NewProbe("b", &a.GetTransform());
  Probe& c = NewProbe("c");
  Probe& d = NewProbe("d");
  // Gets Start out of the way, so that the log below holds a single ordinary frame.
  RunFrames();
  ClearLog();

  b.on["Update"] = [&] { b.Owner().DestroyNow(); };
  // The parent is destroyed from within its child's own destruction, so b is reached a second time
  // but must not be told twice.
  b.on["OnDestroy"] = [&] { a.Owner().DestroyNow(); };
  // The exception is logged and ends only this callback: d still gets its Update and c its own
  // LateUpdate.
  c.on["Update"] = [] { throw std::runtime_error("thrown"); };
  // This destroys the component and not its object, before d's turn in the same phase, so d has no
  // LateUpdate.
  c.on["LateUpdate"] = [&] { d.DestroyNow(); };
  RunFrames();
  EXPECT_EQ(TakeLog(),
            "a.Update b.Update b.OnDisable b.OnDestroy a.OnDisable a.OnDestroy c.Update thrown d.Update "
            "c.LateUpdate d.OnDisable d.OnDestroy");
  EXPECT_EQ(SceneObject::FindComponents<Probe>(), std::vector{&c});
}

TEST_F(SceneTest, RoutinesNestWaitAndStopThemselves) {
  Probe& probe = NewProbe("a");
  probe.SetEnabled(false);
  ClearLog();
  // The probe is a parameter and not a capture, because the coroutine outlives the lambda object.
  probe.StartRoutine([](Probe& host) -> Routine {
    // The outer routine goes on in the same frame in which the inner one ends, frame 2.
    co_yield Steps("inner", 2);
    Log::Info("after@{}", Time::FrameCount());
    // 0.49 seconds are 29.4 frames, so the wait ends after 30, in frame 32.
    co_yield Seconds{0.49f};
    Log::Info("waited@{}", Time::FrameCount());
    // A routine that stops itself still runs on to its next yield and is not resumed from there.
    host.StopAllRoutines();
    co_yield NextFrame{};
    Log::Info("never");
  }(probe));
  RunFrames(40);
  EXPECT_EQ(TakeLog(), "inner0@0 inner1@1 after@2 waited@32");
}

TEST_F(SceneTest, TransformsComposeAndKeepTheirPlaceWhenAsked) {
  Transform& parent = Spawn(R"({"name": "p", "transform": {"position": [1, 0, 0], "rotation": [0, 90, 0],
      "scale": [2, 2, 2]}, "children": [{"name": "a/x", "transform": {"position": [0, 0, 1]}}, {"name": "b"},
      {"name": "c"}]})")
                          .GetTransform();
  // The slash belongs to the child's name, so a lookup must try the whole text and not only split
  // it into a path.
  Transform& child = *parent.Find("a/x");
  // The local offset (0, 0, 1) is doubled by the scale, turned from z to x by the yaw of 90
  // degrees and added to x 1.
  EXPECT_THAT(child.Position(), Near(3, 0, 0));
  // Two units along the child's forward axis shrink to one, as its scale in the world is 2.
  EXPECT_THAT(child.InverseTransformPoint({5, 0, 0}), Near(0, 0, 1));
  EXPECT_THAT(ToEuler(FromEuler({30, -45, 10})), Near(30, 315, 10));
  EXPECT_THAT(FromEuler({90, 0, 0}) * kForward, Near(0, -1, 0));

  child.SetSiblingIndex(1);
  EXPECT_EQ(parent.GetChild(0).Name() + parent.GetChild(1).Name() + parent.GetChild(2).Name(), "ba/xc");
  // This would make the parent a descendant of itself.
  EXPECT_THROW(parent.SetParent(&child), std::invalid_argument);

  child.SetParent(nullptr);
  EXPECT_THAT(child.LocalPosition(), Near(3, 0, 0));
  EXPECT_THAT(child.LocalScale(), Near(2, 2, 2));
  EXPECT_THAT(child.Forward(), Near(1, 0, 0));
  // The local position (3, 0, 0) is kept and read anew under the parent: doubled to 6 and turned
  // from x to -z, then moved by x 1.
  child.SetParent(&parent, Keep::Local);
  EXPECT_THAT(child.Position(), Near(1, 0, -6));
}

TEST_F(SceneTest, ACopyPointsAtItselfAndSharesItsAssets) {
  const auto palette = ReadAsset({ParseJson(R"({"type": "Palette", "tint": "#FF000080"})"), "warm"}, "warm");
  // The three references are written as a path, an id and a bare name. The loader hands out the
  // same palette for whatever it is asked.
  const auto original = Template(R"({"name": "root", "layer": "UI", "components": [{"type": "Wired", "mode": "Additive",
      "probe": "#arm/hand", "markings": [{"go": "#left"}], "joint": {"bone": "#hand"}, "palette": "warm.asset"}],
      "children": [{"name": "arm", "id": "left", "children": [{"name": "hand", "components": [{"type": "Probe"}]}]}]})",
                                 [&](std::string_view, const WantedType&) { return palette; });
  // Building a template must not wake its components, or the probe on "hand" would have logged.
  EXPECT_EQ(TakeLog(), "");

  SceneObject& copy = original->Instantiate();
  const Wired& wired = *copy.GetComponent<Wired>();
  Transform* hand = copy.GetTransform().Find("arm/hand");
  EXPECT_EQ(&wired.probe->GetTransform(), hand);
  EXPECT_EQ(wired.joint->bone.Get(), hand);
  // "left" is the id of "arm", so the reference has to lead to the hand's parent in the copy.
  EXPECT_EQ(wired.markings.at(0).go.Get(), &hand->Parent()->Owner());
  EXPECT_EQ(wired.palette, palette);
  EXPECT_EQ(wired.palette->tint, (Color{1, 0, 0, 128 / 255.0f}));
  EXPECT_EQ(wired.mode, LoadMode::Additive);
  // The layer is given on the root only, so the hand has inherited it.
  EXPECT_EQ(hand->Owner().Layer(), kUILayer);
  // Making the copy must not redirect the template's own references.
  EXPECT_TRUE(original->GetComponent<Wired>()->joint->bone->Owner().IsTemplate());
}

TEST_F(SceneTest, ADamagedTemplateIsAnErrorThatNamesThePlace) {
  // Each row pairs a faulty template with a part of the expected message. The deeper faults must
  // name the way to them, such as "a: b: layer".
  const std::pair<const char*, const char*> cases[] = {
      {"[]", "test.prefab: expected a table"},
      {R"({"name": "a", "children": [{"name": "b", "layer": 40}]})", "test.prefab: a: b: layer: there is no layer 40"},
      {R"({"name": "a", "components": [{"type": "Nope"}]})", "there is no class 'Nope'"},
      {R"({"name": "a", "components": [{"type": "Palette"}]})", "Palette is no component"},
      {R"({"name": "a", "components": [{"type": "Transform"}]})", "only one transform"},
      {R"({"name": "a", "transform": {"type": "Probe"}})", "Probe is no transform"},
      {R"({"name": "a", "transform": {"scale": [1, 2]}})", "scale: expected 3 numbers, got 2"},
      {R"({"name": "a", "components": [{"type": "Wired", "prob": 1}]})", "a: Wired: prob: no such field"},
      {R"({"name": "a", "components": [{"type": "Wired", "probe": "#a"}]})", "'a' has no Probe"},
      {R"({"name": "a", "components": [{"type": "Wired", "markings": [{"go": "#b"}]}]})",
       "[0]: go: there is no object"},
      {R"({"name": "a", "components": [{"type": "Wired", "palette": {"type": "Joint"}}]})", "expected Palette"},
  };
  for (const auto& [json, message] : cases) {
    EXPECT_THAT([json = json] { Template(json); }, ThrowsMessage<ValueError>(HasSubstr(message))) << json;
  }
  // Nesting this deep has to end in an error before recursion can use up the stack.
  EXPECT_THROW(ParseJson(std::string(100000, '[')), ValueError);
}

TEST_F(SceneTest, SingleLoadsReplaceAllButWhatIsKept) {
  constexpr const char* kScene = R"({"objects": [{"name": "kept"}, {"name": "lost", "children": [{"name": "x"}]}]})";
  Load("first", kScene, LoadMode::Single);
  SceneObject::Find("kept")->KeepAcrossScenes();
  Load("beside", R"({"objects": [{"name": "extra"}]})", LoadMode::Additive);
  const Ref<SceneObject> made = SceneObject::Create("made");
  // An additive load does not change which scene new objects join, so "made" belongs to the first
  // one.
  EXPECT_EQ(made->GetScene()->Info().name, "first");

  // An object without a name is an error, and it has to surface before the old scene is torn down;
  // "made" is still there afterwards.
  EXPECT_THROW(Load("broken", R"({"objects": [{}]})", LoadMode::Single), ValueError);
  EXPECT_TRUE(made);

  Load("second", R"({"objects": []})", LoadMode::Single);
  EXPECT_TRUE(SceneObject::Find("kept"));
  // A single load also removes the additive scene and children of lost objects.
  EXPECT_FALSE(made || SceneObject::Find("x") || SceneObject::Find("extra"));
}

TEST_F(SceneTest, MessagesReachTheComponentsThatAnswerThem) {
  SceneObject& object = NewProbe("a").Owner();
  ClearLog();
  EXPECT_TRUE(object.SendMessage("Ping", "hello"));
  // A handler without a parameter still answers when an argument is sent; the argument is dropped.
  EXPECT_TRUE(object.SendMessage("Plain", "ignored"));
  EXPECT_FALSE(object.SendMessage("Unknown"));
  Lua("Host.SceneObject.Find('a'):SendMessage('Count', 3)");
  // An argument that does not convert is logged as an error and not thrown at the sender.
  object.SendMessage("Count", "three");
  EXPECT_THAT(Logged(),
              ElementsAre("a.hello", "a.Plain", "a.3", HasSubstr("message Count to Probe: expected a number")));
}

}  // namespace
}  // namespace host
