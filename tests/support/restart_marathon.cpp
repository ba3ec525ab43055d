/*
 * Restarts a client again and again within one process and reports what the process holds at the
 * start of each run. A Lua script appended to the sample's Main.lua replaces its Main: each run
 * prints a footprint, starts the sample, leaves some work under way and asks for a restart. The
 * C++ side launches the client once, then reads the marked lines from its output into one
 * Footprint per run.
 */
#include "support/restart_marathon.h"

#include <sstream>

#include "host/base/files.h"
#include "host/base/text.h"
#include "support/client_process.h"

namespace test {
namespace {

// The script prints these two words as literals, so a change here needs the same change there,
// down to the space at the end.
constexpr std::string_view kMark = "footprint ";
constexpr std::string_view kUnderWay = "amid ";

// It follows the sample's own Main.lua.
constexpr const char* kScript = R"lua(
  local function Footprint()
    local file = io.open("/proc/self/status")
    local status, files = file:read("*a"), 0
    file:close()
    for number = 0, 1023 do
      file = io.open("/proc/self/fdinfo/" .. number)
      if file and file:close() then files = files + 1 end
    end
    return table.concat({status:match("VmRSS:%s*(%d+)") / 1024, status:match("Threads:%s*(%d+)"), files}, " ")
  end

  local function Await(name)
    while not Host.SceneObject.Find(name) do Host.WaitFrames(1) end
    return Host.SceneObject.Find(name)
  end
  local function Visit(screen, frames)
    Screens.Open(screen)
    while Host.SceneObject.Find("PingButton") do Host.WaitFrames(1) end
    Host.WaitFrames(frames)
  end
  -- Each leaves something under way as the restart is asked for, and names what it saw still under way then.
  local errands = {
    function()
      Screens.Open("Battle")
      return not Host.SceneObject.Find("VolleyButton") and "loads"
    end,
    function()
      local host, port = ServerListUtil.AllServers:Get(0).ServerIP:match("^(.*):(%d+)$")
      local socket, connected, answered, downloaded = ZephonEngine.SocketInstance.New(), false, false, false
      socket.ConnectedCB = function() connected = true end
      socket.ReceiveDataCB = function() answered = true end
      socket:ConnectDomain(host, tonumber(port))
      while not connected do Host.WaitFrames(1) end
      socket:Send(struct.pack(">s2", "anyone there?"))
      MetaExpanditionSystem.Instance:DownloadConfigDifferenceFile(ServerListUtil.AllServers:Get(0).CDNServerIp, "0",
        "1", function() downloaded = true end, function() downloaded = true end)
      return table.concat({not downloaded and "download" or "", not answered and "connection" or ""}, " ")
    end,
    function()
      Visit("Battle", 1)
      Await("VolleyButton"):GetComponent(Host.Button):Click()
      Await("HitCount")
      return Host.SceneObject.Find("Impact") and "effects"
    end,
    function()
      Visit("Cutscene", 60)
      local cutscene = Await("Story/Cutscene.prefab"):GetComponent(Corvane.Cutscence.CutsceneController)
      return not cutscene.Finished and "cutscene"
    end,
    function()
      Visit("Timeline", 60)
      return Host.SceneObject.Find("Story/NightWatch.prefab") and "timeline"
    end,
  }

  local StartSample = Main
  function Main()
    local run = Host.Preferences.GetInt("run")
    Host.Preferences.SetInt("run", run + 1)
    print("footprint " .. Footprint())
    if run == RESTARTS then return SocialManager.ExitGame() end
    StartSample()
    Host.StartRoutine(function()
      Await("PingButton")
      print("amid " .. (errands[run % #errands + 1]() or ""))
      SocialManager.RestartGame()
    end)
  end
)lua";

}  // namespace

std::vector<Footprint> RunRestartMarathon(int restarts) {
  constexpr const char* kMain = "Corvane/Lua/Main.lua";
  Phone phone;
  // The order of the three parts matters. The sample comes first, as the script keeps its Main to
  // call it later, and RESTARTS must be declared before the script that reads it. The script
  // counts its runs in the preferences, which carry the number over a restart. Counting from 0
  // with 3 restarts, runs 0, 1 and 2 each do an errand and restart, while run 3 prints its
  // footprint and exits, which makes four footprints. The five errands take turns, so run 5 does
  // the first one again.
  phone.Install({{kMain, fmt::format("{}\nlocal RESTARTS = {}\n{}", host::ReadFile(BuildPath("source/") + kMain),
                                     restarts, kScript)}});
  // The limit grows with the work: 20 restarts get 60 + 200 = 260, times the scale for slow
  // machines.
  const Outcome outcome =
      phone.Launch("tap updateBtn", {"--timeout", std::to_string((60 + 10 * restarts) * RealTimeScale())});
  // The output is searched as well as the status, so an exception that the client only logs also
  // fails the marathon. The error carries the whole output.
  if (outcome.status != 0 || host::Contains(outcome.output, "Exception: ")) {
    throw std::runtime_error(outcome.output + outcome.errors);
  }

  std::vector<Footprint> footprints;
  for (const std::string_view line : host::Split(outcome.output, '\n')) {
    // A run prints its footprint before its errand, so this line belongs to the newest entry. The
    // last run exits before any errand and leaves `amid` as it was made.
    if (line.starts_with(kUnderWay) && !footprints.empty()) footprints.back().amid = line.substr(kUnderWay.size());
    if (!line.starts_with(kMark)) continue;
    Footprint& footprint = footprints.emplace_back();
    // Reads the numbers in the order in which the script's Footprint joins them: megabytes,
    // threads, open files. The script divides the kilobytes of VmRSS by 1024, so 153600 arrives as
    // 150. It tries descriptors 0 to 1023, and any above those are not counted.
    std::istringstream(std::string(line.substr(kMark.size()))) >> footprint.resident_megabytes >> footprint.threads >>
        footprint.open_files;
  }
  return footprints;
}

}  // namespace test
