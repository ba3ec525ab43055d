#include <filesystem>
#include <random>

#include "engine/config/engine_config.h"
#include "host/assets/scene_loader.h"
#include "host/base/files.h"
#include "host/device/android.h"
#include "host/gui/scripted_player.h"
#include "localization/service/game_loading_msg.h"
#include "support/client_process.h"
#include "support/nginx.h"
#include "support/ui_test.h"
#include "support/world_test.h"
#include "update/flows/download_process_panel.h"

// The start-up's download, from the packed source to the files on the device.
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// A folder, a bundle, a script and a loose file whose names hold what a URL reserves.
const packer::FileTree kReservedNames = {
    {"update/Corvane/Act#1/Note.txt", "a note"},
    {"update/Corvane/Odd 50%41+a&b=c?/Line.txt", "a line"},
    {"update/Corvane/Lua/Act#1/Say 50%41+a&b=c?.lua", "return 1"},
    {"update/loose/x#y.bnk", "a bank"},
    {"update/loose/Audio/z 50%41+a&b=c?.txt", "a text"},
};

/// The names of the files below that folder of the device, each without the folders.
std::vector<std::string> FilesIn(const std::string& folder) {
  std::vector<std::string> names;
  if (!fs::is_directory(folder)) return names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
  return names;
}

TEST(DownloadNamesTest, NamesThatAUrlReservesReachTheDeviceFromTheLocalServicesAndFromNginx) {
  test::Phone phone;
  phone.Publish(kReservedNames);
  const test::Nginx nginx(phone.folder);
  for (const bool from_nginx : {false, true}) {
    SCOPED_TRACE(from_nginx ? "nginx" : "the local services");
    fs::remove_all(phone.folder / "device");
    if (from_nginx) phone.services.Publish({{"ServerIP_CDN", nginx.Url() + "/"}});
    phone.TakeDownloads();

    const test::Outcome outcome = phone.Launch(test::kUpdateAndQuit);
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
    EXPECT_THAT(outcome.output, AllOf(HasSubstr("Main: edition 2"), Not(HasSubstr("Download failed"))));
    EXPECT_EQ(host::ReadFile(phone.Writable("x#y.bnk")), "a bank");
    EXPECT_THAT(FilesIn(phone.Writable("")),
                AllOf(Contains(testing::StartsWith("Act#1.")), Contains(testing::StartsWith("Odd 50%41+a&b=c?."))));
    EXPECT_THAT(FilesIn(phone.Writable("Audio")), Contains(testing::StartsWith("z 50%41+a&b=c?.")));
    EXPECT_THAT(FilesIn(phone.Writable("Lua/Act#1")), Contains(testing::StartsWith("Say 50%41+a&b=c?.")));
    if (from_nginx) {
      EXPECT_THAT(phone.TakeDownloads(), IsEmpty());
    }
  }
}

/// A phone whose update holds one large file, made before the test's world: packing makes a world of its own.
struct PhoneWithALargeFile {
  static constexpr std::size_t kSize = std::size_t{4} << 20;

  PhoneWithALargeFile() {
    std::mt19937 random;
    std::string noise(kSize, '\0');
    std::ranges::generate(noise, [&] { return static_cast<char>(random()); });
    phone.Publish({{"update/loose/Large.bnk", std::move(noise)}});
  }

  test::Phone phone;
};

/// The start-up in the test's own world, where its panel can be read.
class DownloadBarTest : public PhoneWithALargeFile, public test::WorldTest {
 protected:
  DownloadBarTest() { phone.Configure({}); }

  static const DownLoadProcessPanel* Panel() { return host::SceneObject::FindComponent<DownLoadProcessPanel>(); }
};

TEST_F(DownloadBarTest, TheBarCountsTheBytesOfAFileThatIsStillOnItsWayAndShowsAllOnlyOnceItIsIn) {
  // Half of the file comes, and then nothing until the faults are cleared.
  phone.services.content.Inject({.kind = services::Fault::Kind::StallInBody, .path_part = "Large"});
  host::SceneLoader::Load("Launcher", host::LoadMode::Single);
  ASSERT_TRUE(RunUntil([] { return host::ScriptedPlayer::FindShowing("updateBtn") != nullptr; }));
  test::UiScreen::Tap("updateBtn");

  const std::string large = phone.Writable("Large.bnk");
  // The scripts come first, under a title of their own.
  const std::string title = LoadingText("updateAssetsFiles");
  ASSERT_TRUE(RunUntil(
      [&] { return Panel() && Panel()->titleText->GetText() == title && Panel()->sliderBar->FillAmount() >= 0.4f; }));
  const float halfway = Panel()->sliderBar->FillAmount();
  EXPECT_LT(halfway, 0.6f);
  EXPECT_EQ(Panel()->messageText->GetText(), fmt::format("{:.2f}%", halfway * 100));
  EXPECT_FALSE(host::FileExists(large));
  EXPECT_THAT(test::AnalyticsEvents(), AllOf(Contains("update_progress1"), Not(Contains("update_progress3"))));

  // From here on the bar never falls, and shows the whole only once the file is in.
  phone.services.content.ClearFaults();
  std::vector<float> figures{halfway};
  ASSERT_TRUE(RunUntil([&] {
    if (!Panel() || !Panel()->sliderBar->Owner().ActiveSelf()) return true;
    const float figure = Panel()->sliderBar->FillAmount();
    EXPECT_TRUE(figure < 1 || host::FileExists(large)) << figure;
    figures.push_back(figure);
    return false;
  }));
  EXPECT_TRUE(std::ranges::is_sorted(figures));
  EXPECT_EQ(figures.back(), 1);
  EXPECT_EQ(host::ReadFile(large).size(), kSize);
}

}  // namespace
