/*
 * Turns a click on a text into `OnClick`, raised with the text and id of the link under the
 * pointer; a click that hits no link raises nothing. Scripts add and clear their handlers through
 * the methods that `Describe` registers.
 */
#include "localization/components/localization_text_link.h"

#include "host/base/type.h"
#include "host/gui/canvas.h"
#include "ui/cameras/camera_manager.h"

void LocalizationTextLink::Describe(host::Type<LocalizationTextLink>& type) {
  type.Authored("m_text", &LocalizationTextLink::m_text);
  type.Property("Text", &LocalizationTextLink::Text, &LocalizationTextLink::SetText);
  type.Method("AddOnClick", [](LocalizationTextLink& self, const host::ScriptFunction& function) {
    self.OnClick.Add([function](const std::string& text, const std::string& id) { function.CallLogged(text, id); });
  });
  type.Method("ClearOnClick", [](LocalizationTextLink& self) { self.OnClick.Clear(); });
}

LocalizationText* LocalizationTextLink::Text() {
  // Looked up on first need and then kept. While the reference is empty, each read searches the
  // object again.
  if (!m_text) m_text = Owner().GetComponent<LocalizationText>();
  return m_text.Get();
}

void LocalizationTextLink::OnPointerClick(host::PointerEvent& event) {
  const LocalizationText* text = Text();
  if (!text) return;
  // An overlay canvas is seen through no camera, whatever the registry holds.
  const host::Camera* camera = event.press_camera ? CameraManager::Instance().UiCamera() : nullptr;
  if (const auto link = text->LinkAt(event.position, camera ? camera : event.press_camera.Get())) {
    OnClick.Raise(link->text, link->id);
  }
}
