/*
 * Sweeps the type registry from C++ with the calls themselves made in Lua. The fixture puts up a
 * bare world or the running sample, hands the script four functions that query the registry, and
 * loads the script. The test then walks its share of the types by role and member. For each member
 * Begin wraps a sweep in a coroutine and Step resumes it once a frame until it tells whether a
 * call got through. The screen size, time scale and stage are shared by successive members, so
 * they are put back after each one.
 */
#include <filesystem>

#include "host/assets/scene_loader.h"
#include "host/base/type.h"
#include "host/device/screen.h"
#include "host/graphics/display.h"
#include "host/gui/scripted_player.h"
#include "support/client_process.h"
#include "support/offline_resolver.h"
#include "support/world_test.h"

// Calls every member that scripts can reach with missing, wrongly typed, out-of-range and destroyed arguments. Each
// call must give a result or a Lua error; the sanitizers are the judges of the rest.
namespace {

using Role = host::TypeInfo::Role;

// The text beside each role is a key of the script's `ways` table, so a new word here needs a
// function of that name there.
constexpr std::pair<Role, const char*> kRoles[] = {{Role::StaticGetter, "get"}, {Role::StaticMethod, "call"},
                                                   {Role::StaticSetter, "set"}, {Role::Getter, "get"},
                                                   {Role::Method, "call"},      {Role::Setter, "set"}};

// The binder's errors tell which argument was refused and which class it should have had. That leads the sweep to a
// list that gets through, in which it then replaces one argument at a time by every odd value.
constexpr const char* kSweep = R"lua(
  local nan, pack = 0 / 0, function(...) return {n = select("#", ...), ...} end
  local function Numbers(v) return {x = v, y = v, z = v, w = v, r = v, g = v, b = v, a = v, width = v, height = v} end
  local plain = {1, "no such thing", true, Numbers(1), {}, function() end, Host.Transform}
  local odd = pack(nil, true, false, 0, -1, 3, 0.5, 2^31 - 1, -2^31, 1e30, -math.huge, nan, -1LL, "", "no such thing",
                   "1,2|<a/b>{0}%s", "\0\255", {}, {1, 2}, {"a"}, {{}}, Numbers(0), Numbers(-1e30), Numbers(nan),
                   function() error("thrown") end, Host.Image, coroutine.create(print))

  function Class(name)
    local class = _G
    for part in name:gmatch("[^.]+") do class = class[part] end
    return class
  end

  local seen, stage = {}, nil
  local function NewObject()
    if not Host.IsAlive(stage) then stage = Host.RectTransform.NewObject("Stage"):AddComponent(Host.Canvas) end
    return Host.RectTransform.NewObject("Swept", stage.Transform)
  end
  local function Make(name)
    if name == "Host.SceneObject" then return NewObject() end
    if name:match("^Host%.%a*Transform$") then return NewObject().Transform end
    local single, instance = pcall(function() return Class(name).Instance end)
    if single and Host.IsAlive(instance) then return instance end
    local component = ComponentFor(name)
    if component then return NewObject():AddComponent(component) end
    if seen[name] and Host.IsAlive(seen[name]) then return seen[name] end
    local made, object = pcall(Create, name)
    return made and object or nil
  end
  local function Remember(ok, result)
    if ok and type(result) == "userdata" then
      for _, name in ipairs(ClassesOf(result)) do seen[name] = result end
    end
    return ok, result
  end
  local function Destroyed(name)
    local object = Make(name)
    pcall(function() return (name:match("Transform$") and object.Owner or object):Destroy() end)
    coroutine.yield()
    return object
  end

  local ways = {
    get = function(self, member) return self[member] end,
    set = function(self, member, value) self[member] = value end,
    call = function(self, member, ...)
      if type(self) == "table" then return self[member](...) end
      return self[member](self, ...)
    end,
  }

  local function Sweep(class, way, member, is_static, arity)
    local self, wanted = Class(class), {}
    local function Try(arguments)
      if not is_static and not (type(self) == "userdata" and Host.IsAlive(self)) then self = Make(class) end
      local ok, result = Remember(pcall(ways[way], self or Class(class), member, unpack(arguments, 1, arguments.n)))
      local message = ok and "" or tostring(result)
      local refused = tonumber(message:match("bad argument #(%d+)"))
      if refused or message:match("no form of it") then return false, refused, message:match("expected ([%w.]+)") end
      coroutine.yield()
      return true
    end
    local function Solve(count)
      local arguments, choices = {n = count}, {}
      for _ = 1, 10 * count + 1 do
        local accepted, refused, expected = Try(arguments)
        if accepted then return arguments end
        if refused and refused > count then return end
        if refused and expected and IsClass(expected) then
          wanted[refused], arguments[refused] = expected, Make(expected)
        elseif refused then
          choices[refused] = (choices[refused] or 0) % #plain + 1
          arguments[refused] = plain[choices[refused]]
        else
          for i = 1, count do arguments[i] = plain[math.random(#plain)] end
        end
      end
    end

    if not is_static and not Make(class) then return false end
    local reached = false
    for count = 0, arity do
      local arguments = Solve(count)
      reached = reached or arguments ~= nil
      for slot = count == arity and 1 or math.max(count, 1), arguments and count or 0 do
        local kept, values = arguments[slot], {n = odd.n + 4, unpack(odd, 1, odd.n)}
        values[odd.n + 1], values[odd.n + 2] = self, NewObject()
        values[odd.n + 3], values[odd.n + 4] = values[odd.n + 2].Transform, Destroyed(wanted[slot] or "Host.SceneObject")
        for i = 1, values.n do
          arguments[slot] = values[i]
          Try(arguments)
        end
        arguments[slot] = kept
      end
    end
    if not is_static then pcall(ways[way], Destroyed(class), member) end
    return reached
  end

  local running
  function Begin(...)
    local arguments = pack(...)
    running = coroutine.wrap(function() return Sweep(unpack(arguments, 1, arguments.n)) end)
  end
  -- Nil after each call that got through, so that a frame can see what it did; at the end, whether any did.
  function Step() return running() end
  function Tidy()
    if Host.IsAlive(stage) then stage.Owner:Destroy() end
    Host.Time.TimeScale = 1
  end
)lua";

// Bare has a configured phone and no game; Playing has the sample started up to its first button,
// so that its live singletons can be swept too.
enum class State { Bare, Playing };
// Types are dealt out in turn: slice 3 takes the types at index 3, 11, 19 and so on.
constexpr int kSlices = 8;

// The parameter holds the state of the world and the slice of the registry that one case covers.
class MemberSweepTest : public test::WorldTest, public testing::WithParamInterface<std::tuple<State, int>> {
 protected:
  // A text that is taken for a relative path lands in the test's own folder.
  MemberSweepTest() { std::filesystem::current_path(folder.Path()); }
  ~MemberSweepTest() override {
    // Ends the world while the tolerance, the phone and the exposed functions still exist. They
    // are destroyed right after this body, before the base class gets its turn.
    EndWorld();
    std::filesystem::current_path(start_folder_);
  }

  /// In development mode, on a copy of the sample's source.
  void StartGame() {
    // The sweep also calls members that may write or delete files, so the game runs on a copy and
    // the build's own source tree stays as it was.
    phone_.package = phone_.folder / "source";
    packer::WriteTree(phone_.package, packer::ReadTree(test::BuildPath("source")));
    phone_.Configure({"--develop"});
    host::SceneLoader::Load("Launcher", host::LoadMode::Single);
    // Without the throw, a game that never came up would be swept half started and the case would
    // say little about the playing state.
    if (!RunUntil([] { return host::ScriptedPlayer::FindShowing("PingButton"); })) throw std::runtime_error("no start");
  }

  /// The first class of that kind that can be made; null when there is none.
  static const host::TypeInfo* Makeable(std::string_view name) {
    const host::TypeRegistry& types = host::TypeRegistry::Current();
    for (const auto& type : types.All()) {
      // A type without a create function cannot be made, so an abstract class is stood for by the
      // first registered type derived from it that can.
      if (type->create && type->IsA(types.Get(name))) return type.get();
    }
    return nullptr;
  }

  // Must run before the first Begin, because the script calls these functions by their bare names.
  void LoadSweep() {
    Expose("IsClass", [](std::string_view name) { return host::TypeRegistry::Current().Find(name) != nullptr; });
    Expose("ComponentFor", [](std::string_view name) {
      const host::TypeInfo* const type = Makeable(name);
      // An empty optional arrives as nil, on which the script's Make goes on to objects it has
      // seen before and then to Create.
      return type && type->is_component ? std::optional(type->name) : std::nullopt;
    });
    Expose("Create", [](std::string_view name) -> std::shared_ptr<host::Object> {
      const host::TypeInfo* const type = Makeable(name);
      return type ? type->create() : nullptr;
    });
    Expose("ClassesOf", [](const host::Object* object) {
      std::vector<std::string> names;
      // Walks up to the root class, so the script remembers an object under its bases too. An
      // argument that wants a base class can then be filled with a derived object.
      for (auto* type = object ? &object->GetType() : nullptr; type; type = type->base) names.push_back(type->name);
      return names;
    });
    // Expose puts the functions into the class Sweep; this copies them into the globals that the
    // script uses.
    Lua("for _, name in ipairs{'IsClass', 'ComponentFor', 'Create', 'ClassesOf'} do _G[name] = Sweep[name] end");
    Lua(kSweep);
  }

  /// Whether any call got past the checks of its arguments.
  bool Sweep(const host::TypeInfo& type, Role role, const char* way, const std::string& member, int arity) {
    // The cost grows with the arity. Each swept slot takes 31 values, the 27 odd ones and 4
    // objects; with 3 arguments that makes 31 + 31 + 3 * 31 = 155 calls. A member that reports 17
    // or more is therefore swept with up to 3, while 16 stays 16.
    constexpr int kMostArguments = 16;
    // Holds only while the static roles stand together at the end of the enumeration, with
    // StaticMethod as the first of them.
    const bool is_static = role >= Role::StaticMethod;
    Lua(fmt::format("Begin('{}', '{}', '{}', {}, {})", type.name, way, member, is_static,
                    arity > kMostArguments ? 3 : arity));
    // For finding out which member hangs.
    if (std::getenv("PALEMOOR_TRACE_SWEEP")) fmt::print(stderr, "{} {}.{}\n", way, type.name, member);
    // Refused and odd calls may log a great deal, so the log is emptied after each frame instead
    // of growing over the whole sweep.
    for (;; ClearLog()) {
      // Nil means that the coroutine merely yielded, whereas false is a final answer, hence the
      // optional. After an answer the coroutine is finished and must not be resumed; the next
      // Begin makes a new one.
      if (const auto reached = Lua<std::optional<bool>>("return Step()")) return *reached;
      // The frame lets the last call take effect, and lets a Destroy finish before the script goes
      // on with the dead object.
      RunFrames();
    }
  }

  test::Phone phone_;

 private:
  // Members that build an address from their arguments, such as a download from a given CDN, are handed made-up ones:
  // those are refused without asking the resolver.
  const test::OfflineResolver::Tolerance made_up_addresses_;
  // An empty tag that gives the registry a C++ type to hang the class Sweep on.
  struct Exposed {};

  void Expose(std::string_view name, auto function) { exposed_.Static(name, function); }

  // Initialised before the constructor's body changes the folder, so it holds the one to return
  // to.
  const std::filesystem::path start_folder_ = std::filesystem::current_path();
  // This puts the helper class into the same registry that the test walks, which is why the test
  // passes over that name.
  host::Type<Exposed> exposed_ = host::TypeRegistry::Current().AddStatic<Exposed>("Sweep");
};

TEST_P(MemberSweepTest, EveryMemberGivesAResultOrALuaError) {
  const auto [state, slice] = GetParam();
  // Both branches configure the phone, and the script is loaded after that, into the world that
  // will be swept.
  state == State::Playing ? StartGame() : phone_.Configure({});
  LoadSweep();

  int members = 0;
  // With 100 members up to 24 may stay unreached. A slice with fewer than 4 members fails
  // outright, since the quarter rounds down to 0 and nothing is less than that.
  std::vector<std::string> unreached;
  for (int index = 0; const auto& type : host::TypeRegistry::Current().All()) {
    // The index advances for each type, taken or not, so the slices stay disjoint and together
    // cover the registry.
    if (index++ % kSlices != slice || type->name == "Sweep") continue;
    for (const auto& [role, way] : kRoles) {
      for (const auto& [member, overloads] : type->MembersIn(role)) {
        ++members;
        if (!Sweep(*type, role, way, member, overloads.Arity())) unreached.push_back(type->name + "." + member);
        // A swept call may have resized the screen; a small fixed size keeps the following frames
        // and captures cheap.
        host::Screen::SetSize(64, 36);
        if (state == State::Bare) host::Display::Capture();
        // Comes after the capture, so the swept objects are still there to be drawn. It destroys
        // them with their stage and resets the time scale, which a sweep may have left at 0 or at
        // a huge value.
        Lua("Tidy()");
      }
    }
  }
  // What is left are members of objects that only a running game hands out. Were it many, the sweep would be hollow.
  EXPECT_LT(std::ssize(unreached), members / 4) << host::Join(unreached, " ");
  RecordProperty("members", members);
  RecordProperty("unreached", host::Join(unreached, " "));
}

// Two states times eight slices make 16 cases.
INSTANTIATE_TEST_SUITE_P(All, MemberSweepTest,
                         testing::Combine(testing::Values(State::Bare, State::Playing), testing::Range(0, kSlices)));

}  // namespace
