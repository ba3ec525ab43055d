/*
 * Takes screenshots of a known rectangle through the Lua helper and checks the answer, the saved
 * picture and what is left behind. The fixture draws the rectangle, Ask sends a request and waits
 * for its callback, and the gallery folder shows whether a file was written.
 */
#include <filesystem>

#include "host/base/environment.h"
#include "host/base/files.h"
#include "host/device/android.h"
#include "host/graphics/texture.h"
#include "support/ui_test.h"

namespace {

class ScreenshotTest : public test::UiTest {
 protected:
  ScreenshotTest() {
    UseCamera();
    Spawn(R"({"name": "GameMain"})");
    Spawn(R"({"name": "SocialKit", "components": [{"type": "SocialKit"}]})");
    // The area is red but for one green pixel in its top right corner, so a picture that is
    // flipped or shifted by one pixel is told apart.
    SetGlobal("area", Show(R"({"name": "Area", "rect": {"position": [100, 50], "size": [40, 20]},
        "components": [{"type": "Image", "color": "#FF0000"}],
        "children": [{"name": "Corner", "rect": {"anchor": "TopRight", "size": [1, 1]},
                      "components": [{"type": "Image", "color": "#00FF00"}]}]})")
                          .GetTransform());
  }

  std::string Ask(std::string_view request) {
    // The answer is emptied first, so a callback that does not come within the frames gives an
    // empty text and not the previous result.
    Lua(fmt::format("answer = '' CaptureScreenshotHelper.Instance:{}(area, function(a) answer = a end)", request));
    RunFrames(4);
    return Lua<std::string>("return answer");
  }

  const std::string gallery = host::Environment::Current().device_folder + "/DCIM/Screenshots";
};

TEST_F(ScreenshotTest, FileHoldsThePixelsThatWereDrawn) {
  const int held = Scripts().HeldReferences();
  ASSERT_EQ(Ask("CaptureScreenshot"), "Success");
  // The assertion above stops the test on failure, so there is an entry to read here.
  const std::string file = std::filesystem::directory_iterator(gallery)->path();
  const auto picture = host::Texture::FromPng(host::ReadFile(file));
  ASSERT_EQ(picture->Size(), host::Vector2(40, 20));
  // Rows count from the bottom, so the top right pixel of 40 by 20 is 39, 19. The other 799 must
  // be red.
  EXPECT_EQ(picture->GetPixel(39, 19), (host::Pixel{0, 255, 0, 255}));
  EXPECT_EQ(std::ranges::count(picture->Pixels(), host::Pixel{255, 0, 0, 255}), 40 * 20 - 1);
  EXPECT_THAT(host::Android::Calls(), testing::Contains(testing::HasSubstr(file)));
  EXPECT_EQ(Scripts().HeldReferences(), held);
  EXPECT_THAT(Ask("ShareScreenshot"), testing::Not(testing::AnyOf("", "Fail")));
}

TEST_F(ScreenshotTest, EmptyOrOffScreenRectangleFails) {
  for (const char* change :
       {"area.Size = {x = 0, y = 9}", "area.Size = {x = 9, y = 9} area.AnchoredPosition = {x = -900, y = 0}"}) {
    // The second change restores a usable size, so there the position alone makes the request
    // fail.
    Lua(change);
    EXPECT_EQ(Ask("CaptureScreenshot"), "Fail");
    EXPECT_EQ(Ask("ShareScreenshot"), "Fail");
  }
  EXPECT_FALSE(std::filesystem::exists(gallery));
}

}  // namespace
