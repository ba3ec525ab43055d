/*
 * Spawns a version check panel from generated JSON, takes it through the server statuses and
 * compares what shows with one expected line per status. The name tables drive both sides: they
 * make the panel's fields and child objects, and the summary walks them again, so their order is
 * the order of the expected words. The words file maps each key to itself, which lets a test read
 * a text's key straight off the panel. One panel serves all statuses of a test, so anything left
 * on by the status before would show in the next line.
 */
#include "update/flows/version_check_panel.h"

#include <cmath>
#include <span>

#include "host/base/environment.h"
#include "host/base/files.h"
#include "host/base/text.h"
#include "host/device/android.h"
#include "support/engine_test.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// forcedUpdateGo has to stay first: PanelJson adds it by hand, with the cancel button inside, and
// then takes the rest from the second name on.
constexpr const char* kGroups[] = {"forcedUpdateGo", "maintenanceGo", "reConnectServerListGo", "updateGo",
                                   "ipNotFitGo"};
constexpr const char* kTexts[] = {"messageText",
                                  "netMessageText",
                                  "maintenanceText",
                                  "updateText",
                                  "reConnectServerListText",
                                  "reConnectServerListRetryText",
                                  "ipNotFitStatusText",
                                  "ipNotFitStatusConfirmText",
                                  "forcedUpdateText",
                                  "forcedUpdateBtnText",
                                  "forcedUpdateCancelBtnText"};
constexpr const char* kButtons[] = {"updateBtn",       "maintenanceBtn",      "reConnectServerListBtn",
                                    "forcedUpdateBtn", "ipNotFitipNotFitBtn", "softForceUpdateCancelBtn"};

/// Each reference is a child of its own name; the cancel button lies in the group of the app updates.
std::string PanelJson() {
  std::string fields;
  std::vector<std::string> children;
  const auto add = [&](const char* name, std::string_view component) {
    // The field starts with a comma because the fields are appended right behind the component's
    // type. For updateBtn this adds , "updateBtn": "#updateBtn".
    fields += fmt::format(R"(, "{0}": "#{0}")", name);
    // The reference is still needed, but its object is made below as a child of forcedUpdateGo.
    // Adding it here as well would give the panel two objects of that name.
    if (std::string_view(name) == "softForceUpdateCancelBtn") return;
    children.push_back(fmt::format(R"({{"name": "{}", "components": [{}]}})", name, component));
  };
  for (const char* name : kTexts) add(name, R"({"type": "LocalizationText", "isLoadingText": true})");
  for (const char* name : kButtons) add(name, R"({"type": "Button"})");
  for (const char* name : {"fullGo", "rotaAnim"}) add(name, "");
  add("forcedUpdateGo", "");
  // The last child is the forcedUpdateGo just added, and the text goes in before its closing
  // brace, so no other add may come between these two steps.
  children.back().insert(children.back().size() - 1,
                         R"(, "children": [{"name": "softForceUpdateCancelBtn", "components": [{"type": "Button"}]}])");
  for (const char* name : std::span(kGroups).subspan(1)) add(name, "");
  return fmt::format(R"({{"name": "VersionCheckPanel", "components": [{{"type": "VersionCheckPanel"{}}}],
                         "children": [{}]}})",
                     fields, host::Join(children, ", "));
}

class VersionCheckPanelTest : public test::EngineTest {
 protected:
  // The panel member is spawned before this body runs, so the words reach the disk after the panel
  // exists but before a test's first RefreshState.
  VersionCheckPanelTest() {
    // Every text is its own key.
    std::vector<std::string> words;
    for (const char* key : {"reConnectServerListTextMessage", "maintenance", "intro_forceUpdate", "update",
                            "intro_uptodate_contact_message", "ipNotFitStatusConfirmMessage",
                            "id_ui_common_optional_update_popup_body", "cancel"}) {
      words.push_back(fmt::format(R"("{0}": "{0}")", key));
    }
    host::WriteFile(host::Environment::Current().BuiltInFolder() + "/Config/GameLoadingWords.json",
                    fmt::format(R"({{"en": {{{}}}}})", host::Join(words, ", ")));
  }

  /// What shows, and the texts that were set.
  std::string Shows() const {
    std::vector<std::string> parts = {panel.Owner().ActiveSelf() ? "shown" : "hidden"};
    // ActiveSelf is an object's own flag, whatever its parents do. That is why "cancel" can be
    // expected beside updateGo, although the button's parent, forcedUpdateGo, is off then.
    for (const char* group : kGroups) {
      if (Part(group).ActiveSelf()) parts.emplace_back(group);
    }
    if (panel.fullGo->ActiveSelf()) parts.emplace_back("full");
    if (panel.softForceUpdateCancelBtn->Owner().ActiveSelf()) parts.emplace_back("cancel");
    for (const char* text : kTexts) {
      const std::string shown = Part(text).GetComponent<LocalizationText>()->GetText();
      if (!shown.empty()) parts.push_back(fmt::format("{}={}", text, shown));
    }
    return host::Join(parts, " ");
  }

  host::SceneObject& Part(const char* name) const { return panel.Owner().GetTransform().FindDescendant(name)->Owner(); }

  /// The angle of the wait icon, from 0 to 360.
  float IconAngle() const {
    const float z = panel.rotaAnim->GetTransform().EulerAngles().z;
    // Rounding removes float noise so that angles can be compared exactly, and ten added turns
    // make a negative angle positive before the remainder is taken: -30 becomes 3570 and then 330.
    return std::fmod(std::round(z) + 3600.0f, 360.0f);
  }

  VersionCheckPanel& panel = *Spawn(PanelJson()).GetComponent<VersionCheckPanel>();
};

TEST_F(VersionCheckPanelTest, EachStatusShowsItsGroupAndTexts) {
  const std::pair<ServerStatus, const char*> cases[] = {
      {ServerStatus::ReconnectStatus,
       "shown reConnectServerListGo cancel reConnectServerListText=reConnectServerListTextMessage "
       "reConnectServerListRetryText=maintenance"},
      {ServerStatus::InitStatus, "hidden full cancel"},
      {ServerStatus::UpdateStatus, "shown updateGo cancel"},
      {ServerStatus::MaintenanceStatus, "shown maintenanceGo full cancel"},
      {ServerStatus::ForcedUpdateStatus,
       "shown forcedUpdateGo full forcedUpdateText=intro_forceUpdate forcedUpdateBtnText=update"},
      {ServerStatus::IPNotFitStatus,
       "shown ipNotFitGo full ipNotFitStatusText=intro_uptodate_contact_message "
       "ipNotFitStatusConfirmText=ipNotFitStatusConfirmMessage"},
      {ServerStatus::SoftForceUpdateStatus,
       "shown forcedUpdateGo full cancel forcedUpdateText=id_ui_common_optional_update_popup_body "
       "forcedUpdateBtnText=update forcedUpdateCancelBtnText=cancel"},
      {ServerStatus::None,
       "shown forcedUpdateGo full cancel forcedUpdateText=id_ui_common_optional_update_popup_body "
       "forcedUpdateBtnText=update forcedUpdateCancelBtnText=cancel"},
  };
  for (const auto& [status, shows] : cases) {
    // Emptied texts make the summary name just what this refresh set. None is left out because it
    // is expected to show the same line as SoftForceUpdateStatus, the case before it, so the two
    // must stay neighbours.
    if (status != ServerStatus::None) {
      for (const char* text : kTexts) Part(text).GetComponent<LocalizationText>()->SetTextValue("");
    }
    panel.RefreshState(status);
    EXPECT_EQ(Shows(), shows) << ToString(status);
  }
  EXPECT_EQ(CountLogged(" ServerStatus.ReconnectStatus : reConnectServerListTextMessage "), 1);
  std::vector<std::string> events;
  for (const std::string& call : host::Android::Calls()) {
    if (call.starts_with("Nuvo.setEvent")) events.push_back(call);
  }
  EXPECT_THAT(events, ElementsAre(HasSubstr("NotFitRegion")));
}

TEST_F(VersionCheckPanelTest, TheWaitIconTurnsAFrameAtATimeAndCountsOnWhileHidden) {
  panel.rotaAnim->SetActive(true);
  RunFrames();
  const float first = IconAngle();
  RunFrames();
  // One frame adds 330 degrees, which is 30 backwards. Measuring from the first reading keeps the
  // test independent of the angle the icon starts at.
  EXPECT_EQ(IconAngle(), std::fmod(first + 330, 360));

  panel.rotaAnim->SetActive(false);
  RunFrames(3);
  panel.rotaAnim->SetActive(true);
  RunFrames();
  // Five steps since the first reading: one before hiding, three while hidden and one after. They
  // add 1650 degrees, which is 210 past whole turns.
  EXPECT_EQ(IconAngle(), std::fmod(first + 330 * 5, 360));
}

}  // namespace
