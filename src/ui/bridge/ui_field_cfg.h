#pragma once

#include <optional>
#include <string>
#include <vector>

#include "host/scene/scene_object.h"
#include "host/script/script_handles.h"

/// The widgets of a template that its script needs, as the template's author has marked them. Main thread only.
class UIFieldCfg final : public host::Component {
 public:
  /// What is taken from the marked object. Templates rely on the numbers.
  enum class FieldType {
    GameObject = 0,
    RectTransform = 1,
    WrapContent = 2,
    Text = 3,
    Button = 4,
    GridLayoutGroup = 5,
    Image = 6,
    Dropdown = 7,
    InputField = 8,
    CanvasGroup = 9,
    Slider = 10,
    Toggle = 11,
    CompositeCollider2D = 12,
    FollowTarget = 13,
    Table = 14,
    Canvas = 15,
    Line = 16,
    ScrollView = 17,
    LocalizationText = 18,
    RichText = 19,
    HorizontalLayoutGroup = 20,
    LineRenderer = 21,
    SpriteFX = 22,
    Particle = 23,
    RichDropdown = 24,
    RichInputField = 25,
    CanvasScaler = 26,
    TutorialGuideMask = 27,
    EffectClip = 28,
    SizeFitter = 29,
    Localization3DText = 30,
    WrapContentExtension = 31,
    SpriteRenderer = 32,
    LookAtCamera = 33,
    MeshRenderer = 34,
    CarouselImage = 35,
    ScrollRectCenterProxy = 36,
    WebView = 37,
  };

  struct UILuaField {
    static void Describe(host::Type<UILuaField>& type);

    FieldType type = FieldType::GameObject;
    host::Ref<host::SceneObject> go;
    /// The key; without one, the object's name.
    std::optional<std::string> customName;
  };

  static void Describe(host::Type<UIFieldCfg>& type);

  std::vector<UILuaField> fields;
};

/// Hands the marked widgets of a screen to its script. Main thread only.
class UIFieldCfgMgr {
 public:
  static void Describe(host::Type<UIFieldCfgMgr>& type);

  /// Stores "go", "transform" and an entry for each marking, which is nil where the component is missing.
  static void InitUIFieldCfg(host::SceneObject& go, const host::ScriptTable& table);
};

/// The names by which content may give a `UIFieldCfg::FieldType`.
void RegisterFieldTypeNames(host::TypeRegistry& types);
