#pragma once

#include <functional>
#include <string>

#include "host/gui/selectable.h"
#include "host/gui/text.h"
#include "host/scene/scene_object.h"

namespace com::quorra::gameupdate {

using BtnCallBack = std::function<void()>;

/// The message box of the update window, with one button or two. The window owns its objects. Main thread only.
class PopMsg {
 public:
  struct MsgBtn {
    explicit MsgBtn(host::SceneObject& group);

    void SetActive(bool active) const { obj->SetActive(active); }
    void SetText(const std::string& text) const { btnText->SetText(text); }
    /// In place of every earlier listener.
    void SetCallBack(BtnCallBack callback) const;

    host::Ref<host::SceneObject> obj;
    host::Ref<host::Button> btn;
    host::Ref<host::TextGraphic> btnText;
  };

  /// Finds its parts in the window, and starts hidden. Throws `std::runtime_error` when one is missing.
  explicit PopMsg(const host::SceneObject& window);

  /// With the right button only.
  void Show(const std::string& title, const std::string& content, const std::string& btn1) const;
  void Show(const std::string& title, const std::string& content, const std::string& btn1,
            const std::string& btn2) const;

  void SetLBtnCallBack(BtnCallBack callback) const { Lbtn.SetCallBack(std::move(callback)); }
  void SetRBtnCallBack(BtnCallBack callback) const { Rbtn.SetCallBack(std::move(callback)); }
  /// For the single button.
  void SetCBtnCallBack(BtnCallBack callback) const { SetRBtnCallBack(std::move(callback)); }

  void Close() const { msgBox->SetActive(false); }
  void OnCloseBtn() const { Close(); }

 private:
  void Open(const std::string& title, const std::string& content, bool withLeft, const std::string& right) const;

  host::Ref<host::SceneObject> msgBox;
  MsgBtn Lbtn;
  MsgBtn Rbtn;
  host::Ref<host::TextGraphic> conentText;
  host::Ref<host::TextGraphic> titleText;
};

}  // namespace com::quorra::gameupdate
