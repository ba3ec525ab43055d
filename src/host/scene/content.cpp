/*
 * Builds scene objects, templates and assets from parsed JSON. ReadShape walks the object tree,
 * creating objects and components through the ObjectBuilder and queueing each component with its
 * JSON; ReadComponentFields then fills them in. By that time every object is indexed, so a field
 * may refer to one that comes later in the document. Field values are read through ContentInput,
 * which sends object references back to the reader's Resolve. Nested At calls build up the place
 * shown in an error.
 */
#include "host/scene/content.h"

#include "host/base/asset.h"
#include "host/base/codec.h"
#include "host/base/type_registry.h"
#include "host/scene/object_builder.h"

namespace host {
namespace {

constexpr std::string_view kTypeKey = "type";

/// Runs `read`, and puts the place before the message of whatever it throws.
template <class Read>
auto At(std::string_view place, Read read) {
  try {
    return read();
  } catch (const std::exception& error) {
    // Each level adds its own prefix on the way out. A bad layer on the object Door in door.json
    // gives "door.json: Door: layer: there is no layer 'Wall'". Other standard exceptions become
    // ValueError here too.
    throw ValueError(fmt::format("{}: {}", place, error.what()));
  }
}

const TypeInfo& TypeOf(const Value& json) {
  // At returns by value, so the reference travels in a std::cref; a plain return would copy the
  // TypeInfo.
  return At(kTypeKey, [&] { return std::cref(TypeRegistry::Current().Get(json[kTypeKey].AsText())); });
}

/// Reads one document in two passes: first the objects and components, then their fields, which may name any of them.
class DocumentReader {
 public:
  explicit DocumentReader(const Document& document) : document_(document) {}

  void ReadShape(const Value& json, ObjectBuilder& builder, SceneObject* parent);
  void ReadComponentFields();
  std::shared_ptr<Object> ReadObject(const Value& json, const TypeInfo& type, std::string_view name);
  ObjectHandle Resolve(const Value& json, const WantedType& wanted);

 private:
  void ReadObjectField(SceneObject& object, std::string_view name, const Value& value, ObjectBuilder& builder);
  void ReadFields(const Value& json, Object& object);
  Object& FindLocal(std::string_view path, const WantedType& wanted) const;

  // Held by reference, as are the JSON values queued below, so the document must outlive the
  // reader.
  const Document& document_;
  std::vector<std::pair<Component*, const Value*>> components_;
  // Ids are unique within a document, while of several objects with one name the first one read
  // keeps the entry.
  TextMap<SceneObject*> by_id_;
  TextMap<SceneObject*> by_name_;
};

class ContentInput final : public ValueInput {
 public:
  ContentInput(const Value& value, DocumentReader& reader) : ValueInput(value), reader_(reader) {}

  bool IsContent() const override { return true; }
  ObjectHandle AsObject(const WantedType& wanted) const override { return reader_.Resolve(value_, wanted); }

 private:
  void Descend(const Value& inner, FunctionRef<void(const Input&)> read) const override {
    // Nested values get the same reader, so that references inside lists and maps can be resolved
    // as well.
    read(ContentInput(inner, reader_));
  }

  DocumentReader& reader_;
};

int ReadLayer(const Value& json) {
  if (json.Kind() != ValueKind::Text) return Read<int>(json);
  if (const std::optional<int> layer = LayerNamed(json.AsText())) return *layer;
  throw ValueError(fmt::format("there is no layer '{}'", json.AsText()));
}

/// "rect" is short for a "transform" of the class that the UI uses.
std::unique_ptr<Component> MakeTransform(const Value& object) {
  const Value& transform = object["transform"];
  // The transform's class must be known now, because the object is created with it; its fields
  // wait for the second pass. A "type" inside a "rect" has no effect, and an object with neither
  // key gets a plain Transform.
  if (!object["rect"].IsNil()) {
    if (!transform.IsNil()) throw ValueError("an object has either a transform or a rect");
    return ObjectBuilder::MakeComponent(TypeRegistry::Current().Get("RectTransform"));
  }
  return transform[kTypeKey].IsNil() ? Component::Construct<Transform>()
                                     : ObjectBuilder::MakeComponent(TypeOf(transform));
}

void DocumentReader::ReadShape(const Value& json, ObjectBuilder& builder, SceneObject* parent) {
  const Value::Map& fields = json.AsMap();
  const std::string name = At("name", [&] { return json["name"].AsText(); });
  At(name, [&] {
    SceneObject& object = builder.Add(name, MakeTransform(json), parent);
    by_name_.emplace(name, &object);
    // Set before the object's own fields are read, so a "layer" of its own overrides the inherited
    // one.
    if (parent) object.SetLayer(parent->Layer());
    for (const auto& field : fields) {
      if (field.first != "children")
        At(field.first, [&] { ReadObjectField(object, field.first, field.second, builder); });
    }
    // Children wait until all the other fields are done, wherever "children" stands in the map. A
    // parent put on layer 5 thus hands 5 to each child, and through it to grandchildren, unless
    // one names its own.
    if (json["children"].IsNil()) return;
    for (const Value& child : json["children"].AsList()) ReadShape(child, builder, &object);
  });
}

void DocumentReader::ReadObjectField(SceneObject& object, std::string_view name, const Value& value,
                                     ObjectBuilder& builder) {
  if (name == "id") {
    if (!by_id_.emplace(value.AsText(), &object).second) throw ValueError("another object has this id");
  } else if (name == "tag") {
    object.SetTag(value.AsText());
  } else if (name == "layer") {
    object.SetLayer(ReadLayer(value));
  } else if (name == "active") {
    object.SetActive(value.AsBool());
  } else if (name == "transform" || name == "rect") {
    // The transform already exists, so only its fields are queued, like those of any other
    // component.
    components_.emplace_back(&object.GetTransform(), &value);
  } else if (name == "components") {
    for (const Value& json : value.AsList())
      components_.emplace_back(&builder.AddComponent(object, TypeOf(json)), &json);
  } else if (name != "name") {
    // The name itself was read by ReadShape and needs nothing more; any other unknown key rejects
    // the document, so a misspelt field does not pass unnoticed.
    throw ValueError("no such field");
  }
}

void DocumentReader::ReadComponentFields() {
  // Nothing is added to the queue during this loop: an object made inline by ReadObject cannot be
  // a component.
  for (const auto& entry : components_) {
    Component& component = *entry.first;
    At(fmt::format("{}: {}", component.Name(), component.GetType().name),
       [&] { ReadFields(*entry.second, component); });
  }
}

void DocumentReader::ReadFields(const Value& json, Object& object) {
  ContentInput(json, *this).ForEachField([&](std::string_view name, const Input& input) {
    // The "type" key was used up in choosing the class, so it is passed over and not reported as
    // unknown.
    if (name != kTypeKey && !object.GetType().ReadField(name, input, &object)) throw ValueError("no such field");
  });
}

std::shared_ptr<Object> DocumentReader::ReadObject(const Value& json, const TypeInfo& type, std::string_view name) {
  // Components are refused because they belong to a scene object and are made through the builder.
  if (!type.create || type.is_component) throw ValueError(fmt::format("a {} cannot be made here", type.name));
  const std::shared_ptr<Object> object = type.create();
  auto* const asset = dynamic_cast<Asset*>(object.get());
  // The given name goes in before the fields, so a name in the document replaces it. OnLoaded
  // comes after them and sees the finished asset.
  if (asset) asset->SetName(std::string(name));
  ReadFields(json, *object);
  if (asset) asset->OnLoaded();
  return object;
}

ObjectHandle DocumentReader::Resolve(const Value& json, const WantedType& wanted) {
  // A map describes a new object in place. It may leave out "type" when the field's declared type
  // is registered, and that type is then made; otherwise the map must name one.
  if (json.Kind() == ValueKind::Map) {
    const TypeInfo* const declared = TypeRegistry::Current().Find(wanted.type);
    return ReadObject(json, declared && json[kTypeKey].IsNil() ? *declared : TypeOf(json), "").get();
  }
  const std::string_view path = json.AsText();
  // Text with a leading '#' names an object in this same document, and other text is an asset path
  // for the resolver.
  if (path.starts_with('#')) return &FindLocal(path.substr(1), wanted);
  if (!document_.resolver) throw ValueError(fmt::format("the asset '{}' cannot be reached from here", path));
  return document_.resolver(path, wanted).get();
}

Object& DocumentReader::FindLocal(std::string_view path, const WantedType& wanted) const {
  const std::size_t slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  // An id wins over a name. For "door/frame/hinge" the head "door" is looked up in one index only,
  // and the rest, "frame/hinge", is searched for from that object's transform.
  const TextMap<SceneObject*>& index = by_id_.contains(head) ? by_id_ : by_name_;
  const auto found = index.find(head);
  Transform* transform = found == index.end() ? nullptr : &found->second->GetTransform();
  if (transform && slash != path.npos) transform = transform->Find(path.substr(slash + 1));
  if (!transform) throw ValueError(fmt::format("there is no object '{}'", path));

  // The wanted type decides what the path means: the object itself if it fits, otherwise its first
  // component that does.
  if (wanted.matches(transform->Owner())) return transform->Owner();
  for (Component* component : transform->Owner().GetComponents<Component>()) {
    if (wanted.matches(*component)) return *component;
  }
  throw ValueError(fmt::format("'{}' has no {}", path, TypeRegistry::Current().NameOf(wanted.type)));
}

}  // namespace

std::shared_ptr<SceneObject> ReadTemplate(const Document& document) {
  return At(document.file_name, [&] {
    ObjectBuilder builder;
    DocumentReader reader(document);
    // The document is itself the single root object, hence the null parent.
    reader.ReadShape(document.json, builder, nullptr);
    reader.ReadComponentFields();
    return builder.TakeTemplate();
  });
}

std::shared_ptr<Object> ReadAsset(const Document& document, std::string_view name) {
  // No shape is read here, so both indexes are empty and a '#' reference inside an asset is an
  // error.
  return At(document.file_name,
            [&] { return DocumentReader(document).ReadObject(document.json, TypeOf(document.json), name); });
}

void ReadScene(const Document& document, ObjectBuilder& builder) {
  At(document.file_name, [&] {
    // One reader serves all the root objects, so fields can refer across them and ids must be
    // unique in the whole scene. Fields are read only after the last root has its shape.
    DocumentReader reader(document);
    At("objects", [&] {
      for (const Value& object : document.json["objects"].AsList()) reader.ReadShape(object, builder, nullptr);
    });
    reader.ReadComponentFields();
  });
}

}  // namespace host
