/*
 * Turns a rectangle of the interface into pixels of the finished frame, then saves them as a
 * gallery file or hands them to the share bridge. Both requests work out the screen area at once
 * and leave the rest to a routine, which waits for the end of the frame, reads the pixels and
 * encodes them a frame later. A failure to read or save reaches the script as "Fail".
 */
#include "ui/screenshot/capture_screenshot_helper.h"

#include <ctime>

#include "host/base/environment.h"
#include "host/base/files.h"
#include "host/base/type.h"
#include "host/graphics/camera.h"
#include "host/graphics/display.h"
#include "host/graphics/texture.h"
#include "platform/social/social_manager.h"
#include "ui/common/ui_util.h"

namespace {

constexpr std::string_view kSuccess = "Success";
constexpr std::string_view kFail = "Fail";

std::string GetCurTime() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // Years count from 1900 and months from 0. The numbers are not padded, so a time of 9:07:02 ends
  // the text with 972.
  return fmt::format("{}{}{}{}{}{}", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                     local.tm_sec);
}

/// In whole pixels.
host::Rect ScreenArea(const host::RectTransform& rect) {
  // A corner that the projection has left a hair beside a pixel's edge is on it.
  constexpr float kHair = 0.01f;
  const host::Camera* const camera = UiCameraFor(rect);
  const auto corners = rect.WorldCorners();
  const host::Vector2 low = host::WorldToScreen(corners[0], camera), high = host::WorldToScreen(corners[2], camera);
  // A low edge at 9.995 and a high one at 109.999 give an origin of 10 and a size of 100; without
  // the hair they would give 9 and 101.
  const host::Vector2 origin = glm::floor(low + kHair);
  return host::Rect::FromCorners(origin, origin + glm::ceil(high - low - kHair));
}

/// Null, after an error line, when nothing of the area is on the screen.
std::shared_ptr<host::Texture> ReadScreen(const host::Rect& area) {
  // An area that runs from -20 to 80 is cut to start at 0 with a size of 80.
  const host::Vector2 min = glm::max(area.Min(), 0.0f), size = glm::min(area.Max(), host::ScreenSize()) - min;
  if (size.x >= 1 && size.y >= 1) return host::Display::Capture(min.x, min.y, size.x, size.y);
  host::Log::Error("[CaptureScreenshotHelper]The rectangle is empty or off the screen");
  return nullptr;
}

std::string GalleryFolder() {
  // The last "Android", since the phone's storage may itself lie in a folder of that name.
  const std::string writable = host::Environment::Current().WritableFolder();
  // Without such a part rfind gives npos, and the whole writable path is kept.
  return writable.substr(0, writable.rfind("/Android/")) + "/DCIM/Screenshots/";
}

bool SaveToGallery(const host::Texture& picture, const std::string& name) {
  try {
    if (!SocialManager::IsHaveWritePermission()) return false;
    const std::string path = GalleryFolder() + name;
    host::Log::Info("{}", path);
    host::WriteFile(path, picture.ToPng());
    SocialManager::AndroidScanPicFile(path);
    return true;
  } catch (const std::exception& error) {
    host::Log::Error("{}", error.what());
    return false;
  }
}

// The parameters are values because the routine outlives the call that starts it; references could
// dangle after the first wait.
host::Routine Save(host::Rect area, std::string name, host::ScriptFunction callback) {
  co_yield host::EndOfFrame{};
  std::shared_ptr<host::Texture> picture = ReadScreen(area);
  co_yield host::NextFrame{};
  const bool saved = picture && SaveToGallery(*picture, name);
  // Gives up the pixels before the next wait rather than at the routine's end.
  picture.reset();
  co_yield host::NextFrame{};
  callback.Call(saved ? kSuccess : kFail);
}

host::Routine Share(host::Rect area, host::ScriptFunction callback) {
  co_yield host::EndOfFrame{};
  const std::shared_ptr<host::Texture> picture = ReadScreen(area);
  co_yield host::NextFrame{};
  if (picture) {
    SocialManager::FacebookShareImageBuff(picture->ToPng(), picture->Width(), picture->Height(), callback);
  } else {
    callback.Call(kFail);
  }
}

}  // namespace

void CaptureScreenshotHelper::Describe(host::Type<CaptureScreenshotHelper>& type) {
  type.StaticProperty("Instance", &Instance);
  type.AuthoredField("isDontDestroyOnLoad", &CaptureScreenshotHelper::isDontDestroyOnLoad);
  type.Method("CaptureScreenshot", &CaptureScreenshotHelper::CaptureScreenshot);
  type.Method("ShareScreenshot", &CaptureScreenshotHelper::ShareScreenshot);
}

void CaptureScreenshotHelper::CaptureScreenshot(host::RectTransform& rect, host::ScriptFunction callback) {
  host::Log::Info(" CaptureScreenshot ");
  // The area is measured now, so the routine does not need the rectangle, which may be gone by the
  // end of the frame.
  StartRoutine(Save(ScreenArea(rect), "Screenshot_" + GetCurTime() + ".png", std::move(callback)));
}

void CaptureScreenshotHelper::ShareScreenshot(host::RectTransform& rect, host::ScriptFunction callback) {
  host::Log::Info(" ShareScreenshot to facebook ");
  StartRoutine(::Share(ScreenArea(rect), std::move(callback)));
}
