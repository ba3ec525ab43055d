/*
 * Fills a script table with the objects and components that a screen's UIFieldCfg lists, so that
 * scripts can reach them by key. InitUIFieldCfg checks the table and starts Fill, which writes the
 * object itself and then passes each bound field to StoreField. That picks the component by the
 * field's kind. A field of kind Table goes through StoreTable back into Fill, so nested
 * configurations become nested tables. The ancestry handed down this path stops a configuration
 * that leads back to itself.
 */
#include "ui/bridge/ui_field_cfg.h"

#include "host/base/type.h"
#include "host/base/type_registry.h"
#include "host/graphics/line_renderer.h"
#include "host/graphics/mesh_renderer.h"
#include "host/graphics/sprite_renderer.h"
#include "host/gui/canvas.h"
#include "host/gui/canvas_group.h"
#include "host/gui/composite_collider_2d.h"
#include "host/gui/dropdown.h"
#include "host/gui/image.h"
#include "host/gui/input_field.h"
#include "host/gui/layout_element.h"
#include "host/gui/layout_group.h"
#include "host/gui/rect_transform.h"
#include "host/gui/scroll_view.h"
#include "host/gui/selectable.h"
#include "host/gui/slider.h"
#include "host/gui/text.h"
#include "host/gui/toggle.h"
#include "host/gui/web_view.h"
#include "host/motion/particle_system.h"
#include "host/motion/particle_system_renderer.h"
#include "localization/components/localization_3d_text.h"
#include "localization/components/localization_text.h"
#include "ui/cameras/followers.h"
#include "ui/common/material_effects.h"
#include "ui/lists/carousel_image.h"
#include "ui/lists/scroll_rect_center.h"
#include "ui/lists/ui_wrap_content.h"
#include "ui/lists/ui_wrap_content_extension.h"
#include "ui/tutorial/tutorial_guide.h"

namespace {

using host::Ref;
using host::SceneObject;
using host::ScriptTable;
using Kind = UIFieldCfg::FieldType;

/// The objects whose tables are being filled, the outermost first.
using Ancestry = std::vector<Ref<SceneObject>>;

// Declared ahead because StoreTable and Fill call each other.
void Fill(SceneObject& go, const ScriptTable& table, Ancestry ancestry);

// A missing component is not reported here: GetComponent yields a null pointer, and that is what
// is set under the key. The explicit template arguments pass every widget as a plain host::Object
// pointer, whatever its class.
template <class Widget>
void Store(const SceneObject& go, const ScriptTable& table, std::string_view key) {
  table.Set<std::string_view, host::Object*>(key, go.GetComponent<Widget>());
}

// Refuses an object that is already being filled further out, which would otherwise recurse
// without end. If A has a Table field for B and B has one for A, the ancestry is A, B when A comes
// up again, so the error is logged and B's table gets no such key. A field that points at its own
// object is caught in the same way.
void StoreTable(SceneObject& go, const ScriptTable& table, std::string_view key, const Ancestry& ancestry) {
  if (std::ranges::find(ancestry, Ref(go)) != ancestry.end()) {
    return host::Log::Error("[UIFieldCfgMgr]The nested field '{}' leads back to game object {}", key, go.Name());
  }
  const ScriptTable nested = table.NewTable();
  table.Set(key, nested);
  // The ancestry is passed on without this object, because Fill appends it.
  Fill(go, nested, ancestry);
}

// Writes two fixed keys, "particle" and "particleRenderer", and takes no key from the field, so a
// custom name has no effect. With two particle fields in one configuration, the later one
// overwrites the earlier. The renderer is stored only if the object also has a particle system;
// otherwise null is set.
void StoreParticles(const SceneObject& go, const ScriptTable& table) {
  Store<host::ParticleSystem>(go, table, "particle");
  const bool emits = go.GetComponent<host::ParticleSystem>() != nullptr;
  table.Set("particleRenderer", emits ? go.GetComponent<host::ParticleSystemRenderer>() : nullptr);
}

// Maps a kind to the component that is looked up on the marked object. There is no default case,
// so a value outside the enum falls through and stores nothing. Most kinds use the given key;
// Particle and EffectClip write fixed ones.
void StoreField(Kind kind, SceneObject& go, const ScriptTable& table, std::string_view key, const Ancestry& ancestry) {
  // clang-format off
  switch (kind) {
    // Stores the object itself, so unlike the component kinds it needs no lookup.
    case Kind::GameObject: return table.Set(key, go);
    case Kind::RectTransform: return Store<host::RectTransform>(go, table, key);
    case Kind::WrapContent: return Store<UIWrapContent>(go, table, key);
    case Kind::Text: return Store<host::Text>(go, table, key);
    case Kind::Button: return Store<host::Button>(go, table, key);
    case Kind::GridLayoutGroup: return Store<host::GridLayoutGroup>(go, table, key);
    case Kind::Image: return Store<host::Image>(go, table, key);
    case Kind::Dropdown: return Store<host::Dropdown>(go, table, key);
    case Kind::InputField: return Store<host::InputField>(go, table, key);
    case Kind::CanvasGroup: return Store<host::CanvasGroup>(go, table, key);
    case Kind::Slider: return Store<host::Slider>(go, table, key);
    case Kind::Toggle: return Store<host::Toggle>(go, table, key);
    case Kind::CompositeCollider2D: return Store<host::CompositeCollider2D>(go, table, key);
    case Kind::FollowTarget: return Store<FollowTarget>(go, table, key);
    case Kind::Table: return StoreTable(go, table, key, ancestry);
    case Kind::Canvas: return Store<host::Canvas>(go, table, key);
    // Line and LineRenderer both store the line renderer, so either kind gives the script the same
    // component.
    case Kind::Line: return Store<host::LineRenderer>(go, table, key);
    case Kind::ScrollView: return Store<host::ScrollView>(go, table, key);
    case Kind::LocalizationText: return Store<LocalizationText>(go, table, key);
    case Kind::RichText: return Store<host::RichText>(go, table, key);
    case Kind::HorizontalLayoutGroup: return Store<host::HorizontalLayoutGroup>(go, table, key);
    case Kind::LineRenderer: return Store<host::LineRenderer>(go, table, key);
    case Kind::SpriteFX: return Store<Corvane::UI::SpriteFX>(go, table, key);
    case Kind::Particle: return StoreParticles(go, table);
    case Kind::RichDropdown: return Store<host::RichDropdown>(go, table, key);
    case Kind::RichInputField: return Store<host::RichInputField>(go, table, key);
    case Kind::CanvasScaler: return Store<host::CanvasScaler>(go, table, key);
    case Kind::TutorialGuideMask: return Store<TutorialGuideMask>(go, table, key);
    // The key is the literal "EffectClip" and not the field's, so one table holds at most one of
    // these.
    case Kind::EffectClip: return Store<EffectClip>(go, table, "EffectClip");
    case Kind::SizeFitter: return Store<host::SizeFitter>(go, table, key);
    case Kind::Localization3DText: return Store<Localization3DText>(go, table, key);
    case Kind::WrapContentExtension: return Store<UIWrapContentExtension>(go, table, key);
    case Kind::SpriteRenderer: return Store<host::SpriteRenderer>(go, table, key);
    case Kind::LookAtCamera: return Store<LookAtCamera>(go, table, key);
    case Kind::MeshRenderer: return Store<host::MeshRenderer>(go, table, key);
    case Kind::CarouselImage: return Store<CarouselImage>(go, table, key);
    case Kind::ScrollRectCenterProxy: return Store<ScrollRectCenterProxy>(go, table, key);
    case Kind::WebView: return Store<host::WebView>(go, table, key);
  }
  // clang-format on
}

// Takes the ancestry by value, so that the object appended here is seen by the fields below it but
// not by its siblings. Two Table fields may therefore mark the same object side by side, and each
// gets a table of its own; only a path back to an enclosing object is refused.
void Fill(SceneObject& go, const ScriptTable& table, Ancestry ancestry) {
  ancestry.emplace_back(go);
  // Written before the fields, so a field whose key is "go" or "transform" replaces the entry made
  // here. AddDragEvent looks for its object under "go".
  table.Set("go", go);
  table.Set("transform", go.GetTransform());
  const auto* const config = go.GetComponent<UIFieldCfg>();
  // An object without a configuration is no error. A Table field may mark one, and its table then
  // has just the two entries above.
  if (!config) return;

  for (std::size_t i = 0; i < config->fields.size(); ++i) {
    const auto& [kind, marked, customName] = config->fields[i];
    // An unbound field is logged with its index, counted from zero, and skipped, so the remaining
    // fields are still stored.
    if (!marked) {
      host::SharedLog::Error("No bound game object in the filed with index {0} under game object {1}", i, go.Name());
      continue;
    }
    // An absent and an empty custom name both fall back to the name of the marked object. A field
    // marking "BtnClose" is stored as "BtnClose", or as "close" if that is its custom name. Keys
    // are not checked for duplicates: when two fields share one, the later field in the list wins.
    const std::string key = customName && !customName->empty() ? *customName : marked->Name();
    StoreField(kind, *marked, table, key, ancestry);
  }
}

}  // namespace

// Fill unpacks a field by position as kind, object and custom name, so the order in which the
// struct declares these members matters as well as the names given here.
void UIFieldCfg::UILuaField::Describe(host::Type<UILuaField>& type) {
  type.Authored("type", &UILuaField::type);
  type.Authored("go", &UILuaField::go);
  type.Authored("customName", &UILuaField::customName);
}

void UIFieldCfg::Describe(host::Type<UIFieldCfg>& type) { type.Authored("fields", &UIFieldCfg::fields); }

void UIFieldCfgMgr::Describe(host::Type<UIFieldCfgMgr>& type) {
  // Whether to dispose of the table makes no difference: its handle releases itself.
  type.Static("InitUIFieldCfg",
              [](SceneObject& go, const ScriptTable& table, std::optional<bool>) { InitUIFieldCfg(go, table); });
}

// Only the outermost table needs this check, since the nested ones are created by StoreTable. The
// ancestry starts out empty and Fill adds the root object to it first.
void UIFieldCfgMgr::InitUIFieldCfg(SceneObject& go, const ScriptTable& table) {
  if (!table) throw std::invalid_argument("there is no table to fill");
  Fill(go, table, {});
}

// Ties each kind to its name as text. A new kind needs an entry here and a case in StoreField;
// with only the entry, a field of that kind would be accepted by name but store nothing.
void RegisterFieldTypeNames(host::TypeRegistry& types) {
  types.AddEnum<Kind>("UIFieldCfg.FieldType", {{"GameObject", Kind::GameObject},
                                               {"RectTransform", Kind::RectTransform},
                                               {"WrapContent", Kind::WrapContent},
                                               {"Text", Kind::Text},
                                               {"Button", Kind::Button},
                                               {"GridLayoutGroup", Kind::GridLayoutGroup},
                                               {"Image", Kind::Image},
                                               {"Dropdown", Kind::Dropdown},
                                               {"InputField", Kind::InputField},
                                               {"CanvasGroup", Kind::CanvasGroup},
                                               {"Slider", Kind::Slider},
                                               {"Toggle", Kind::Toggle},
                                               {"CompositeCollider2D", Kind::CompositeCollider2D},
                                               {"FollowTarget", Kind::FollowTarget},
                                               {"Table", Kind::Table},
                                               {"Canvas", Kind::Canvas},
                                               {"Line", Kind::Line},
                                               {"ScrollView", Kind::ScrollView},
                                               {"LocalizationText", Kind::LocalizationText},
                                               {"RichText", Kind::RichText},
                                               {"HorizontalLayoutGroup", Kind::HorizontalLayoutGroup},
                                               {"LineRenderer", Kind::LineRenderer},
                                               {"SpriteFX", Kind::SpriteFX},
                                               {"Particle", Kind::Particle},
                                               {"RichDropdown", Kind::RichDropdown},
                                               {"RichInputField", Kind::RichInputField},
                                               {"CanvasScaler", Kind::CanvasScaler},
                                               {"TutorialGuideMask", Kind::TutorialGuideMask},
                                               {"EffectClip", Kind::EffectClip},
                                               {"SizeFitter", Kind::SizeFitter},
                                               {"Localization3DText", Kind::Localization3DText},
                                               {"WrapContentExtension", Kind::WrapContentExtension},
                                               {"SpriteRenderer", Kind::SpriteRenderer},
                                               {"LookAtCamera", Kind::LookAtCamera},
                                               {"MeshRenderer", Kind::MeshRenderer},
                                               {"CarouselImage", Kind::CarouselImage},
                                               {"ScrollRectCenterProxy", Kind::ScrollRectCenterProxy},
                                               {"WebView", Kind::WebView}});
}
