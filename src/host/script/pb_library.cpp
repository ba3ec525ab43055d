#include <google/protobuf/descriptor.h>
#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/dynamic_message.h>
#include <google/protobuf/stubs/logging.h>

#include "host/base/text.h"
#include "host/script/binder.h"
#include "host/script/lua_values.h"
#include "host/script/native_libraries.h"

// Messages are tables keyed by field name. Enumerations decode as numbers and may be encoded by name; 64-bit fields
// are 64-bit integers; map fields are plain tables. A decoded table holds every field, with its default where it was
// absent, except for absent messages and alternatives of a "oneof".
namespace host {
namespace {

namespace pb = google::protobuf;
using Field = pb::FieldDescriptor;

class FirstError final : public pb::DescriptorPool::ErrorCollector {
 public:
  void AddError(const std::string& file, const std::string&, const pb::Message*, ErrorLocation,
                const std::string& message) override {
    if (text.empty()) text = file + ": " + message;
  }

  std::string text;
};

/// The message types that one script state has loaded.
class Schema final : public Object {
 public:
  void Load(std::string_view bytes) {
    pb::FileDescriptorSet set;
    if (!set.ParseFromArray(bytes.data(), static_cast<int>(bytes.size()))) throw ValueError("not a descriptor set");
    for (const pb::FileDescriptorProto& file : set.file()) {
      // Sets share their imports, so a file may well come twice.
      std::string content = file.SerializeAsString();
      if (loaded_.contains(content)) continue;
      FirstError error;
      if (!pool_.BuildFileCollectingErrors(file, &error)) throw ValueError(error.text);
      loaded_.insert(std::move(content));
    }
  }

  std::unique_ptr<pb::Message> NewMessage(std::string_view type) {
    if (type.starts_with('.')) type.remove_prefix(1);
    const pb::Descriptor* descriptor = pool_.FindMessageTypeByName(std::string(type));
    if (!descriptor) throw ValueError(fmt::format("there is no message type '{}'", type));
    return std::unique_ptr<pb::Message>(factory_.GetPrototype(descriptor)->New());
  }

 private:
  TextSet loaded_;
  pb::DescriptorPool pool_;
  pb::DynamicMessageFactory factory_{&pool_};
};

void Fill(pb::Message& message, const Input& table);

int ReadEnumerator(const Field& field, const Input& input) {
  if (input.Kind() != ValueKind::Text) return Read<int>(input);
  if (const auto* value = field.enum_type()->FindValueByName(std::string(input.AsText()))) return value->number();
  throw ValueError(fmt::format("'{}' is no {}", input.AsText(), field.enum_type()->full_name()));
}

/// Sets a single field, or adds one element to a repeated one.
void Put(pb::Message& message, const Field& field, const Input& input) {
  using R = pb::Reflection;
  const R& access = *message.GetReflection();
  const auto put = [&](auto set, auto add, auto value) {
    (access.*(field.is_repeated() ? add : set))(&message, &field, std::move(value));
  };
  switch (field.cpp_type()) {
    case Field::CPPTYPE_INT32:
      return put(&R::SetInt32, &R::AddInt32, Read<std::int32_t>(input));
    case Field::CPPTYPE_INT64:
      return put(&R::SetInt64, &R::AddInt64, Read<std::int64_t>(input));
    case Field::CPPTYPE_UINT32:
      return put(&R::SetUInt32, &R::AddUInt32, Read<std::uint32_t>(input));
    case Field::CPPTYPE_UINT64:
      return put(&R::SetUInt64, &R::AddUInt64, Read<std::uint64_t>(input));
    case Field::CPPTYPE_DOUBLE:
      return put(&R::SetDouble, &R::AddDouble, Read<double>(input));
    case Field::CPPTYPE_FLOAT:
      return put(&R::SetFloat, &R::AddFloat, Read<float>(input));
    case Field::CPPTYPE_BOOL:
      return put(&R::SetBool, &R::AddBool, Read<bool>(input));
    case Field::CPPTYPE_ENUM:
      return put(&R::SetEnumValue, &R::AddEnumValue, ReadEnumerator(field, input));
    case Field::CPPTYPE_STRING:
      return put(&R::SetString, &R::AddString, Read<std::string>(input));
    case Field::CPPTYPE_MESSAGE:
      return Fill(field.is_repeated() ? *access.AddMessage(&message, &field) : *access.MutableMessage(&message, &field),
                  input);
  }
}

void Fill(pb::Message& message, const Input& table) {
  table.ForEachField([&](std::string_view name, const Input& value) {
    const Field* field = message.GetDescriptor()->FindFieldByName(std::string(name));
    if (!field) throw ValueError("no such field");
    if (field->is_map()) {
      static_cast<const LuaInput&>(value).ForEachPair([&](const LuaInput& key, const LuaInput& mapped) {
        pb::Message& entry = *message.GetReflection()->AddMessage(&message, field);
        Put(entry, *field->message_type()->map_key(), key);
        Put(entry, *field->message_type()->map_value(), mapped);
      });
    } else if (field->is_repeated()) {
      value.ForEachElement([&](const Input& element) { Put(message, *field, element); });
    } else {
      Put(message, *field, value);
    }
  });
}

class Decoder {
 public:
  Decoder(ScriptCore& core, lua_State* lua) : lua_(lua), output_(core, lua) {}

  void PushMessage(const pb::Message& message) {
    const pb::Reflection& access = *message.GetReflection();
    output_.Table();
    for (int i = 0; i < message.GetDescriptor()->field_count(); ++i) {
      const Field& field = *message.GetDescriptor()->field(i);
      if (field.is_repeated()) {
        PushRepeated(message, field);
      } else if ((field.message_type() || field.containing_oneof()) && !access.HasField(message, &field)) {
        continue;
      } else {
        PushValue(message, field, 0);
      }
      output_.Assign(field.name());
    }
  }

 private:
  void PushRepeated(const pb::Message& message, const Field& field) {
    const pb::Reflection& access = *message.GetReflection();
    output_.Table();
    for (int index = 0; index < access.FieldSize(message, &field); ++index) {
      if (field.is_map()) {
        PushEntry(access.GetRepeatedMessage(message, &field, index));
      } else {
        PushValue(message, field, index);
        output_.Append(index);
      }
    }
  }

  void PushEntry(const pb::Message& entry) {
    PushValue(entry, *entry.GetDescriptor()->map_key(), 0);
    // As a table key a 64-bit integer could never be looked up, so it is a plain number where that loses nothing.
    Codec<Value>::Write(output_, LuaInput(ScriptCore::Of(lua_), lua_, lua_gettop(lua_)).AsValue());
    lua_remove(lua_, -2);
    PushValue(entry, *entry.GetDescriptor()->map_value(), 0);
    lua_rawset(lua_, -3);
  }

  void PushValue(const pb::Message& message, const Field& field, int index) {
    using R = pb::Reflection;
    const R& access = *message.GetReflection();
    const auto push = [&](auto single, auto repeated) {
      Write(output_,
            field.is_repeated() ? (access.*repeated)(message, &field, index) : (access.*single)(message, &field));
    };
    switch (field.cpp_type()) {
      case Field::CPPTYPE_INT32:
        return push(&R::GetInt32, &R::GetRepeatedInt32);
      case Field::CPPTYPE_INT64:
        return push(&R::GetInt64, &R::GetRepeatedInt64);
      case Field::CPPTYPE_UINT32:
        return push(&R::GetUInt32, &R::GetRepeatedUInt32);
      case Field::CPPTYPE_UINT64:
        return push(&R::GetUInt64, &R::GetRepeatedUInt64);
      case Field::CPPTYPE_DOUBLE:
        return push(&R::GetDouble, &R::GetRepeatedDouble);
      case Field::CPPTYPE_FLOAT:
        return push(&R::GetFloat, &R::GetRepeatedFloat);
      case Field::CPPTYPE_BOOL:
        return push(&R::GetBool, &R::GetRepeatedBool);
      case Field::CPPTYPE_ENUM:
        return push(&R::GetEnumValue, &R::GetRepeatedEnumValue);
      case Field::CPPTYPE_STRING:
        return push(&R::GetString, &R::GetRepeatedString);
      case Field::CPPTYPE_MESSAGE:
        return PushMessage(field.is_repeated() ? access.GetRepeatedMessage(message, &field, index)
                                               : access.GetMessage(message, &field));
    }
  }

  lua_State* lua_;
  LuaOutput output_;
};

/// Runs one function of the module, and names it in its errors.
template <class Body>
int Run(const char* name, ScriptCore& core, lua_State* lua, Body body) {
  const pb::LogSilencer quiet;
  lua_settop(lua, 2);
  try {
    auto& schema = static_cast<Schema&>(*core.GetBinder().BoxAt(lua, lua_upvalueindex(1))->object.ref);
    body(schema, LuaInput(core, lua, 1).AsText(), LuaInput(core, lua, 2));
  } catch (const ValueError& error) {
    throw ValueError(fmt::format("pb.{}: {}", name, error.what()));
  }
  return 1;
}

int Load(ScriptCore& core, lua_State* lua) {
  return Run("load", core, lua, [&](Schema& schema, std::string_view bytes, const Input&) {
    schema.Load(bytes);
    lua_pushboolean(lua, true);
  });
}

int Encode(ScriptCore& core, lua_State* lua) {
  return Run("encode", core, lua, [&](Schema& schema, std::string_view type, const Input& table) {
    const auto message = schema.NewMessage(type);
    Fill(*message, table);
    if (!message->IsInitialized())
      throw ValueError("required fields are missing: " + message->InitializationErrorString());
    LuaOutput(core, lua).Text(message->SerializeAsString());
  });
}

int Decode(ScriptCore& core, lua_State* lua) {
  return Run("decode", core, lua, [&](Schema& schema, std::string_view type, const Input& input) {
    const auto message = schema.NewMessage(type);
    const std::string_view bytes = input.AsText();
    if (!message->ParseFromArray(bytes.data(), static_cast<int>(bytes.size()))) {
      throw ValueError(fmt::format("the bytes are no valid {}", type));
    }
    Decoder(core, lua).PushMessage(*message);
  });
}

int Open(ScriptCore& core, lua_State* lua) {
  constexpr luaL_Reg kFunctions[] = {
      {"load", Native<Load>}, {"encode", Native<Encode>}, {"decode", Native<Decode>}, {nullptr, nullptr}};
  lua_newtable(lua);
  LuaOutput(core, lua).Reference(std::make_shared<Schema>().get());
  luaL_setfuncs(lua, kFunctions, 1);
  return 1;
}

}  // namespace
}  // namespace host

int luaopen_pb(lua_State* lua) { return host::Native<host::Open>(lua); }
