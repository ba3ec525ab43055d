/*
 * These tests check how C++ types described to the TypeRegistry behave when Lua scripts use them.
 * The fixture registers an enum and a class, then leaves a global hero of level 3, which scripts
 * change and the C++ side reads back. Values, error texts, and the lifetime of objects and handles
 * are tested in the fixture's own state. The looper and loader tests build a separate ScriptState,
 * so their globals and search folders stay apart from it.
 */
#include "host/base/files.h"
#include "host/base/type.h"
#include "host/script/script_looper.h"
#include "support/world_test.h"

namespace host {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The gap before Angry lets a test see that a script gets the underlying number, 4, and not the
// position in the list, 1.
enum class Mood { Calm, Angry = 4 };

// The fixture adds no name for this type, so scripts have no constructor for it: a plain table
// with the authored field names is converted when it is assigned to hero.reward.
struct Reward {
  static void Describe(Type<Reward>& type) {
    type.Authored("item", &Reward::item);
    type.Authored("counts", &Reward::counts);
  }
  std::string item;
  std::vector<int> counts;
};

struct Hero : Object {
  static void Describe(Type<Hero>& type) {
    // A default argument is no part of a constructor's signature, so both forms are listed: New()
    // gives level 1 and New(3) gives level 3.
    type.Constructor<>();
    type.Constructor<int>();
    type.Field("level", &Hero::level);
    type.Field("mood", &Hero::mood);
    type.Field("id", &Hero::id);
    type.Field("mask", &Hero::mask);
    type.Field("place", &Hero::place);
    type.Field("reward", &Hero::reward);
    type.Field("onHit", &Hero::onHit);
    type.Method("Self", [](Hero& self) -> Hero& { return self; });
    // The arguments choose between the three forms: 1 takes int, 1.5 is not whole and takes float,
    // and "x" takes the last one, whose hero pointer may be left out.
    type.Method("Which", [](Hero&, int) { return "int"; });
    type.Method("Which", [](Hero&, float) { return "float"; });
    type.Method("Which", [](Hero&, std::string_view, Hero*) { return "text, hero"; });
    // The reference is both argument and result, the pointer only a result, so a script passes
    // just the text. It gets back true, "abc!" and 3 for "abc"; the size is 3 because it is taken
    // before the mark is appended.
    type.Method("Split", [](Hero&, std::string& text, int* size) {
      *size = static_cast<int>(std::ssize(text));
      text += "!";
      return true;
    });
    // The hero is handed on as the handler's first argument, so a script handler has the form
    // function(hero, n).
    type.Method("Hit", [](Hero& self, int damage) { return self.onHit.Call<int>(&self, damage); });
    type.Static("Apply", [](const std::function<int(int)>& f) { return f(20); });
    type.Static("Fail", [] { throw std::runtime_error("out of luck"); });
    type.Constant("Kind", "hero");
  }

  explicit Hero(int level = 1) : level(level) {}

  int level;
  Mood mood = Mood::Calm;
  std::int64_t id = 0;
  std::uint64_t mask = 0;
  Vector3 place;
  Reward reward;
  ScriptFunction onHit;
};

class BinderTest : public test::WorldTest {
 protected:
  // Both types are registered before the first chunk runs, since that chunk already names
  // Game.Hero.
  BinderTest() {
    TypeRegistry::Current().AddEnum<Mood>("Game.Hero.Mood", {{"Calm", Mood::Calm}, {"Angry", Mood::Angry}});
    TypeRegistry::Current().Add<Hero, Object>("Game.Hero");
    Lua("hero = Game.Hero.New(3)");
  }
};

TEST_F(BinderTest, ValuesCrossInBothDirections) {
  // 9007199254740993 is 2^53 + 1, which a double cannot hold, so equality shows that 64-bit fields
  // do not pass through an ordinary Lua number. The text "a\0b" has a zero byte inside and would
  // come back as "a" if its length were lost.
  Lua(R"(
    assert(hero.level == 3 and Game.Hero.New().level == 1 and Game.Hero.Kind == "hero")
    hero.mood, hero.place = Game.Hero.Mood.Angry, {x = 1, z = 3}
    hero.id, hero.mask = -9007199254740993LL, 0xFFFFFFFFFFFFFFFEULL
    hero.reward = {item = "a\0b", counts = {4, 5}}
    assert(hero.id == -9007199254740993LL and tostring(hero.mask) == "18446744073709551614ULL")
    assert(hero.mood == 4 and hero.place.z == 3 and hero.reward.item == "a\0b" and hero.reward.counts[2] == 5)
    assert(table.concat({select(2, hero:Split("abc"))}, " ") == "abc! 3")
    assert(hero:Which(1) == "int" and hero:Which(1.5) == "float" and hero:Which("x") == "text, hero")
    assert(Game.Hero.Apply(function(n) return n + 1 end) == 21)
    assert(rawequal(hero:Self(), hero))
  )");
  const auto hero = Lua<std::shared_ptr<Hero>>("return hero");
  EXPECT_EQ(hero->id, -9007199254740993);
  // The script's table had no y, which therefore became 0.
  EXPECT_EQ(hero->place, Vector3(1, 0, 3));
}

TEST_F(BinderTest, MisuseIsAnErrorThatNamesTheMember) {
  // A frame is run after the Destroy, before the cases below read the destroyed object through its
  // remaining Lua value.
  Lua("gone = Host.SceneObject.New('gone'); gone:Destroy()");
  RunFrames();
  // The cases share one hero and run in order. 2^31 is one more than the largest int, and -1 has
  // no unsigned form. The endless recursion stays last because it leaves its handler on the hero;
  // it has to end in a Lua error instead of bringing the process down.
  const std::pair<const char*, const char*> cases[] = {
      {"hero.level = 'x'", "chunk:1: Game.Hero.level: bad argument #1: expected a number, got a text"},
      {"hero.level = 1.5", "Game.Hero.level: bad argument #1: expected a whole number"},
      {"hero.level = 2^31", "expected a whole number"},
      {"hero.mask = -1", "expected a whole number"},
      {"hero.place = {}", "expected a table with x and y"},
      {"hero.reward = {counts = {1, 'x'}}", "counts: [2]: expected a number"},
      {"hero:Hit()", "Game.Hero.Hit: bad argument #1: expected a number, got nil"},
      {"hero:Hit(1, 2)", "Game.Hero.Hit: no form of it"},
      {"hero:Which(true)", "Game.Hero.Which: no form of it"},
      {"hero:Which('x', io.stdout)", "Game.Hero.Which"},
      {"hero.Self()", "Game.Hero.Self: it must be called on a Game.Hero"},
      {"hero.Self(Host.SceneObject.New('x'))", "it must be called on a Game.Hero"},
      {"return hero.levle", "chunk:1: Game.Hero has no member 'levle'"},
      {"Game.Hero.Kind = 1", "no member 'Kind' that can be set"},
      {"Game.Hero.Fail()", "Game.Hero.Fail: out of luck"},
      {"return gone.Name", "Host.SceneObject.Name: the object has been destroyed"},
      {"Host.SceneObject.New('x'):AddComponent(Game.Hero)", "Game.Hero is no component"},
      {"hero.onHit = function(h) return h:Hit(1) end; hero:Hit(1)", "stack overflow"},
  };
  for (const auto& [source, message] : cases) EXPECT_THAT(LuaError(source), HasSubstr(message)) << source;
  EXPECT_FALSE(Lua<bool>("return Host.IsAlive(gone) or Host.IsAlive(nil)"));
}

TEST_F(BinderTest, ScriptsOwnWhatTheyMakeAndHandlesGiveTheirReferencesBack) {
  // The handler clears the field that holds it and collects garbage while it is still running, so
  // the call itself has to keep the function alive until n * 2 is returned.
  Lua("function f(hero, n) hero.onHit = nil; collectgarbage(); return n * 2 end; hero.onHit = f");
  EXPECT_EQ(Lua<ScriptFunction>("return f"), Lua<ScriptFunction>("return hero.onHit"));
  // The handles compared above were temporaries and have given their references back; the one left
  // belongs to hero.onHit.
  EXPECT_EQ(Scripts().HeldReferences(), 1);
  // Calling from inside a coroutine checks that the handler also works off the main Lua thread.
  // Once it has cleared the field, no reference is left.
  EXPECT_EQ(Lua<int>("f = nil; return coroutine.wrap(function() return hero:Hit(4) end)()"), 8);
  EXPECT_EQ(Scripts().HeldReferences(), 0);

  // A Ref does not keep its object alive, so it turns false when the script drops the hero and
  // collects.
  const Ref<Hero> hero = Lua<Ref<Hero>>("return hero");
  Lua("hero = nil; collectgarbage()");
  EXPECT_FALSE(hero);
}

TEST_F(BinderTest, HandlesOutliveTheirStateAsNone) {
  SetGlobal("unused", 1);
  const auto table = Lua<ScriptTable>("return {1, 2, name = 'x'}");
  EXPECT_THAT(table.As<std::vector<int>>(), ElementsAre(1, 2));
  table.Set("inner", table.NewTable());
  EXPECT_EQ(table.Get<ScriptTable>("inner").Length(), 0);

  TypeRegistry::Current().Extend<Hero>().Method("Close", [this](Hero&) { CloseScripts(); });
  // The first state is closed here, so table belongs to a closed state while the chunk below runs
  // in a later one.
  CloseScripts();
  const auto closing = Lua<ScriptFunction>("return function() Game.Hero.New():Close(); return 5 end");
  // Close is called from a function that the same state is running. The call still finishes with
  // 5, and only afterwards does the handle count as none and give 0.
  EXPECT_EQ(closing.Call<int>(), 5);

  EXPECT_FALSE(table);
  EXPECT_EQ(closing, ScriptFunction());
  EXPECT_EQ(closing.Call<int>(), 0);
  EXPECT_EQ(table.Get<std::optional<std::string>>("name"), std::nullopt);
}

TEST_F(BinderTest, TheLooperRunsUpdatesAndRoutinesThroughErrors) {
  const auto state = std::make_shared<ScriptState>();
  state->BindTypes();
  // The looper gets its state before the script defines Update and the others, so it has to find
  // them later.
  SceneObject::Create("looper").AddComponent<ScriptLooper>().SetState(state);
  // The routine runs at once up to its first wait, hence frame 0 in the log. Frame 2 plus 0.49
  // seconds is frame 32: at 60 frames a second 29 frames last only 0.483 seconds and 30 last 0.5.
  // The stopped routine must never reach its print.
  state->Run(R"(
    function Update(dt) if Host.Time.FrameCount == 1 then error("bad frame") end end
    function LateUpdate() late = (late or 0) + 1 end
    function FixedUpdate(dt) fixed = (fixed or 0) + dt end
    Host.StartRoutine(function(name)
      print(name, Host.Time.FrameCount)
      Host.WaitFrames(2)
      print(name, Host.Time.FrameCount)
      Host.WaitSeconds(0.49)
      print(name, Host.Time.FrameCount)
      error("bad routine")
    end, "a")
    Host.StopRoutine(Host.StartRoutine(function() Host.WaitFrames(); print("stopped") end))
  )");
  RunFrames(61);
  EXPECT_THAT(Logged(LogType::Log), ElementsAre("a\t0", "a\t2", "a\t32"));
  EXPECT_THAT(Errors(), ElementsAre(HasSubstr("bad frame"), HasSubstr("bad routine")));
  // LateUpdate ran in all 61 frames, also in the one whose Update failed. The fixed steps are
  // summed in floating point, hence the tolerance.
  EXPECT_TRUE(state->Run<bool>("return late == 61 and math.abs(fixed - 1) < 1e-3"));
}

TEST_F(BinderTest, RequireGoesThroughTheLoader) {
  // A module's chunk receives the name it was required by as its vararg, dots included, while the
  // loader turns the dots into folders.
  WriteFile(folder / "lua/ui/panel.lua", "return {name = ...}");
  WriteFile(folder / "lua/broken.lua", "return (");
  const auto loader = std::make_shared<ScriptLoader>();
  loader->AddSearchFolder(folder / "lua");
  ScriptState state(loader);
  EXPECT_EQ(state.Run<std::string>("return require('ui.panel').name"), "ui.panel");
  EXPECT_THAT(state.Run<std::string>("return select(2, pcall(require, 'broken'))"), HasSubstr("broken.lua:1"));
  EXPECT_THAT(state.Run<std::string>("return select(2, pcall(require, 'a.b'))"), HasSubstr("no script 'a/b.lua'"));
  EXPECT_THROW(state.RunFile("Main.lua"), ScriptError);
}

}  // namespace
}  // namespace host
