/*
 * Looks up the box's parts by name once, when it is made, and afterwards only switches them on and
 * off and fills in texts. Showing a box leaves the buttons' listeners alone, so each `Show` needs
 * its callbacks set as well.
 */
#include "update/window/pop_msg.h"

#include "update/window/window_parts.h"

namespace com::quorra::gameupdate {

PopMsg::MsgBtn::MsgBtn(host::SceneObject& group)
    : obj(group),
      btn(PartOf(group, kButton).GetComponent<host::Button>()),
      btnText(TextOf(PartOf(btn->Owner(), kText))) {}

void PopMsg::MsgBtn::SetCallBack(BtnCallBack callback) const {
  // Without this, a press would also run the actions of boxes shown before.
  btn->Clicked.Clear();
  btn->Clicked.Add(std::move(callback));
}

PopMsg::PopMsg(const host::SceneObject& window)
    : msgBox(PartOf(window, kMessageBox)),
      Lbtn(PartOf(window, kLeftGroup)),
      Rbtn(PartOf(window, kRightGroup)),
      conentText(TextOf(PartOf(PartOf(window, kContentHolder), kText))),
      titleText(TextOf(PartOf(window, kTitle))) {
  Close();
}

void PopMsg::Show(const std::string& title, const std::string& content, const std::string& btn1) const {
  Open(title, content, false, btn1);
}

void PopMsg::Show(const std::string& title, const std::string& content, const std::string& btn1,
                  const std::string& btn2) const {
  // With two buttons `btn1` is the left one; with one button it is the right.
  Lbtn.SetText(btn1);
  Open(title, content, true, btn2);
}

void PopMsg::Open(const std::string& title, const std::string& content, bool withLeft, const std::string& right) const {
  msgBox->SetActive(true);
  Lbtn.SetActive(withLeft);
  Rbtn.SetActive(true);
  Rbtn.SetText(right);
  titleText->SetText(title);
  conentText->SetText(content);
}

}  // namespace com::quorra::gameupdate
