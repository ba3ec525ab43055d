#include <csignal>
#include <filesystem>
#include <random>
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>

#include "host/base/files.h"
#include "host/base/function_ref.h"
#include "host/base/text.h"
#include "support/client_process.h"
#include "support/restart_marathon.h"

// The real program under kills, a full disk and restarts. PALEMOOR_ROUNDS asks for more kills or restarts.
namespace {

using Clock = std::chrono::steady_clock;
using testing::HasSubstr;

int Rounds(int usual) {
  const char* const asked = std::getenv("PALEMOOR_ROUNDS");
  return host::ParseInt(asked ? asked : "").value_or(usual);
}

class EnduranceTest : public testing::Test, public test::Phone {
 protected:
  static constexpr int kParcels = 12;
  static constexpr std::size_t kParcelSize = 400'000;
  static constexpr const char* kUpdate = "tap updateBtn";

  EnduranceTest() { Install({{kMain, kMainScript}}); }

  /// An edition whose every script and parcel is its own.
  void PublishEdition(int edition) {
    std::mt19937 random(edition);
    packer::FileTree changes{{kMain, kMainScript}};
    for (int i = 1; i <= kParcels; ++i) {
      std::string parcel(kParcelSize, ' ');
      std::ranges::generate(parcel, random);
      changes[fmt::format("update/Corvane/Parcels/{}/Noise.bytes", i)] = parcel;
      changes[fmt::format("update/Corvane/Lua/Part{}.lua", i)] = fmt::format("return {} -- {}", edition, i);
    }
    Publish(changes);
  }

  static std::string Greeting(int edition) { return fmt::format("Main: {}\n", edition * kParcels); }

  /// The published files that the app does not bring along, which the device must hold after an update.
  packer::FileTree Owed() const {
    packer::FileTree owed = packer::ReadTree(folder / "published/Android");
    std::erase_if(owed, [](const auto& file) {
      return !host::Contains(file.first, "Parcel") && !file.first.starts_with("Lua/64/Part");
    });
    return owed;
  }

  bool Holds(const std::string& name, const std::string& bytes) const {
    const std::string path = Writable(host::ReplaceAll(name, "Lua/64/", "Lua/"));
    return host::FileExists(path) && host::ReadFile(path) == bytes;
  }

  /// The digests of the server's two indices, from its version folder, as the device's version file begins with them.
  static std::string VersionOf(const packer::FileTree& published) {
    std::map<std::string, std::string> digests;
    for (const auto& file : published) {
      const std::vector<std::string_view> pieces = host::Split(file.first, '.');
      digests[std::string(pieces.front())] = pieces.at(1);
    }
    return fmt::format("{}|{}|", digests["FileIndex"], digests["LuaIndex"]);
  }

  void ExpectUpToDate(const test::Outcome& outcome, int edition) {
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
    EXPECT_THAT(outcome.output, HasSubstr(Greeting(edition)));
    for (const auto& [name, bytes] : Owed()) EXPECT_TRUE(Holds(name, bytes)) << name;
    const packer::FileTree published = packer::ReadTree(folder / "published/Android/Version");
    for (const auto& [name, bytes] : published) EXPECT_TRUE(Holds("Version/" + name, bytes)) << name;
    EXPECT_THAT(host::ReadFile(Writable("Version/Version.bytes")), testing::StartsWith(VersionOf(published)));
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Writable(""))) {
      const std::string extension = entry.path().extension();
      // A kill just after a crash-safe replace leaves the old copy beside the new file, for its next append.
      if (extension == ".bak" && host::FileExists(entry.path().parent_path() / entry.path().stem())) continue;
      EXPECT_THAT(extension, testing::AnyOf("", ".bundle", ".bytes", ".bnk")) << entry.path() << " was left behind";
    }
  }

  /// Kills one start once `doom` returns, and lets the next one finish. Tells whether the kill fell amid the downloads.
  bool KillAndRecover(host::FunctionRef<void(const test::Process&)> doom, int edition) {
    {
      const test::Process doomed(Arguments(kUpdate));
      doom(doomed);
    }
    packer::FileTree finished = Owed();
    std::erase_if(finished, [&](const auto& file) { return !Holds(file.first, file.second); });
    services.content.TakeRequests();

    ExpectUpToDate(Launch(kUpdate), edition);
    for (const services::Request& request : services.content.TakeRequests()) {
      EXPECT_FALSE(finished.contains(request.path.substr(std::size("/Android")))) << request.path << " came twice";
    }
    return !finished.empty() && finished.size() < Owed().size();
  }

 private:
  static constexpr const char* kMain = "Corvane/Lua/Main.lua";
  static constexpr const char* kMainScript = R"(
    function Main()
      local sum = 0
      for i = 1, 12 do sum = sum + require("Part" .. i) end
      print("Main: " .. sum)
      SocialManager.ExitGame()
    end
  )";
};

TEST_F(EnduranceTest, AfterAKillAtAnyMomentTheNextStartFetchesWhatIsMissingAndNoMore) {
  // A first start, and an update from that content to the next. In every other round the kills fall anywhere within
  // the whole of their kind of start; in the rest, a moment after one of the download requests, since the downloads,
  // where most can go wrong, take only milliseconds of it.
  constexpr std::array kEditions{1, 2};
  constexpr int kRequestsOfEach = 2 * kParcels;  // At least: a script and a parcel each.
  constexpr std::chrono::milliseconds kMomentAfterARequest(5);
  std::map<int, std::uniform_int_distribution<Clock::rep>> moment;
  for (const int edition : kEditions) {
    PublishEdition(edition);
    const Clock::time_point start = Clock::now();
    ExpectUpToDate(Launch(kUpdate), edition);
    moment[edition] = std::uniform_int_distribution<Clock::rep>(0, (Clock::now() - start).count());
  }
  std::mt19937 random;
  std::uniform_int_distribution request(1, kRequestsOfEach);
  std::uniform_int_distribution<Clock::rep> moment_after(0, Clock::duration(kMomentAfterARequest).count());

  int amid_downloads = 0;
  for (int round = 0; round < Rounds(3) && !HasFailure(); ++round) {
    std::filesystem::remove_all(folder / "device");
    for (const int edition : kEditions) {
      SCOPED_TRACE(fmt::format("round {}, edition {}", round, edition));
      PublishEdition(edition);
      amid_downloads += KillAndRecover(
          [&](const test::Process& doomed) {
            if (round % 2 == 0) {
              std::this_thread::sleep_for(Clock::duration(moment[edition](random)));
            } else {
              EXPECT_TRUE(doomed.AwaitOutput("Request Download File", request(random)));
              std::this_thread::sleep_for(Clock::duration(moment_after(random)));
            }
          },
          edition);
    }
  }
  RecordProperty("kills_amid_downloads", amid_downloads);
}

TEST_F(EnduranceTest, WithoutRoomTheUpdateShowsItsFailureAndTheRetrySucceedsOnceThereIsSome) {
  std::string keep_trying;
  for (int i = 0; i < 1000; ++i) keep_trying += "tap updateBtn\ntap downloadFailedButton\n";

  PublishEdition(1);
  services.api.Inject({.kind = services::Fault::Kind::Stall});
  test::Process on_full_disk(Arguments(keep_trying));
  on_full_disk.LimitFileSize(kParcelSize - 1);
  services.api.ClearFaults();
  ASSERT_TRUE(on_full_disk.AwaitOutput("[GameMain]Download failed"));
  on_full_disk.LimitFileSize(std::nullopt);
  ExpectUpToDate(on_full_disk.Wait(), 1);

  // A file stands where a folder must be made, which stops even a user whom permissions do not.
  PublishEdition(2);
  std::filesystem::remove_all(Writable("Parcels"));
  host::WriteFile(Writable("Parcels"), "");
  test::Process locked_out(Arguments(keep_trying));
  ASSERT_TRUE(locked_out.AwaitOutput("[GameMain]Download failed"));
  std::filesystem::remove(Writable("Parcels"));
  ExpectUpToDate(locked_out.Wait(), 2);
}

// How memory and threads fare is for the benchmarks. Under the sanitizers, a clean end also means no leak and no race.
TEST(RestartEnduranceTest, RestartsInTheMiddleOfEverythingLeaveNoFileOpen) {
  constexpr int kEveryErrandOnce = 5;
  const int restarts = Rounds(2 * kEveryErrandOnce);
  const std::vector<test::Footprint> runs = test::RunRestartMarathon(restarts);
  ASSERT_EQ(std::ssize(runs), restarts + 1);
  EXPECT_LE(runs.back().open_files, runs.at(kEveryErrandOnce).open_files);
  std::string amid;
  for (const test::Footprint& run : runs) amid += run.amid + " ";
  for (const char* const errand : {"loads", "download", "connection", "effects", "cutscene", "timeline"}) {
    EXPECT_THAT(amid, HasSubstr(errand)) << "no restart came amid that";
  }
}

// The client of a sanitized build reports to its standard error, and a killed one has no exit status to tell.
TEST(ChildProcessTest, ASanitizerReportOfTheProgramFailsTheTestWhetherItEndsOrIsKilled) {
  for (const bool killed : {false, true}) {
    SCOPED_TRACE(killed ? "killed" : "ended");
    testing::TestPartResultArray failures;
    {
      const testing::ScopedFakeTestPartResultReporter intercept(&failures);
      test::Process program({"/bin/sh", "-c",
                             fmt::format("echo '==7==ERROR: LeakSanitizer: detected memory leaks' >&2; echo out; {}",
                                         killed ? "sleep 60" : "exit 0")});
      EXPECT_TRUE(program.AwaitOutput("out"));
      if (!killed) program.Wait();
    }
    ASSERT_EQ(failures.size(), 1);
    EXPECT_THAT(failures.GetTestPartResult(0).message(), HasSubstr("LeakSanitizer: detected memory leaks"));
  }
}

}  // namespace
