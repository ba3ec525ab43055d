/*
 * Turns content and script values into C++ values and back, for the codecs whose bodies need no
 * caller's type. The templates in codec.h pass in the limits, the type_info or the WantedType, and
 * cast the result to their own type. Vectors, rotations, colours and rectangles share one reader
 * and writer, driven by a table of channels per type. Bad input ends in a ValueError when it is
 * read, while the checks used for choosing overloads answer with a bool.
 */
#include "host/base/codec.h"

#include <array>
#include <charconv>

#include <fmt/core.h>

#include "host/base/type_registry.h"

namespace host {
namespace {

template <class T>
struct Channel {
  std::string_view name;
  float T::*member;
};

// The order here is the order of a list's elements: for a Rect, [1, 2, 3, 4] sets x, y, width and
// height. Reading and writing share the names, so a renamed channel changes both. The last branch
// serves Vector4 and Quaternion.
template <class T>
constexpr auto ChannelsOf() {
  using C = Channel<T>;
  if constexpr (std::same_as<T, Color>) {
    return std::array{C{"r", &T::r}, C{"g", &T::g}, C{"b", &T::b}, C{"a", &T::a}};
  } else if constexpr (std::same_as<T, Rect>) {
    return std::array{C{"x", &T::x}, C{"y", &T::y}, C{"width", &T::width}, C{"height", &T::height}};
  } else if constexpr (std::same_as<T, Vector2>) {
    return std::array{C{"x", &T::x}, C{"y", &T::y}};
  } else if constexpr (std::same_as<T, Vector3>) {
    return std::array{C{"x", &T::x}, C{"y", &T::y}, C{"z", &T::z}};
  } else {
    return std::array{C{"x", &T::x}, C{"y", &T::y}, C{"z", &T::z}, C{"w", &T::w}};
  }
}

Color ParseHexColor(std::string_view text) {
  // std::size counts the literal's closing NUL, hence the 1 taken off: 9 characters with alpha, 7
  // without.
  const bool has_alpha = text.size() == std::size("#RRGGBBAA") - 1;
  const char* const end = text.data() + text.size();
  std::uint32_t bits = 0;
  // The length is tested before the parse, so at most eight digits reach from_chars and 32 bits
  // cannot overflow. Comparing with end refuses a text that is only partly hex: "#12G456" stops at
  // the G.
  if (!text.starts_with('#') || (!has_alpha && text.size() != std::size("#RRGGBB") - 1) ||
      std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
    throw ValueError(fmt::format("expected a colour as #RRGGBB or #RRGGBBAA, got '{}'", text));
  }
  // "#FF8000" becomes 0xFF8000FF, so both forms unpack alike: red 255 / 255 = 1, green 128 / 255
  // or about 0.5, blue 0, alpha 1.
  if (!has_alpha) bits = bits << 8 | 0xFF;
  const auto channel = [&](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
  return {channel(24), channel(16), channel(8), channel(0)};
}

template <class T>
T ReadListed(const Input& input) {
  constexpr auto channels = ChannelsOf<T>();
  T value{};
  std::size_t count = 0;
  input.ForEachElement([&](const Input& element) {
    // Surplus elements are counted but not stored, so that the error below can give the true
    // length.
    if (count < channels.size()) value.*channels[count].member = Read<float>(element);
    ++count;
  });
  if constexpr (std::same_as<T, Quaternion>) {
    // Three numbers are Euler angles, held in x, y and z only until they are converted.
    if (count == 3) return FromEuler({value.x, value.y, value.z});
  }
  // A colour of three numbers passes and keeps the alpha of a default Color.
  if (count != channels.size() && !(std::same_as<T, Color> && count == 3)) {
    throw ValueError(fmt::format("expected {} numbers, got {}", channels.size(), count));
  }
  return value;
}

template <class T>
T ReadNamed(const Input& input) {
  constexpr auto channels = ChannelsOf<T>();
  T value{};
  bool any = false;
  input.ForEachField([&](std::string_view name, const Input& field) {
    const auto channel = std::ranges::find(channels, name, &Channel<T>::name);
    if (channel != channels.end()) {
      value.*channel->member = Read<float>(field);
      any = true;
    } else if (input.IsContent()) {
      // Content is held to the known names, while a script's table may carry other fields, which
      // are skipped.
      throw ValueError("no such field");
    }
  });
  // One known field is enough, and the others keep their defaults. A table with none of them ends
  // here.
  if (!any) throw ValueError(fmt::format("expected a table with {} and {}", channels[0].name, channels[1].name));
  return value;
}

// A negative number is compared as signed against min, any other as unsigned against max, so one
// function serves every integer type. With a min of 0, -1 fails instead of passing as
// 18446744073709551615.
bool InRange(const std::optional<WholeNumber>& whole, std::int64_t min, std::uint64_t max) {
  return whole && (whole->negative ? static_cast<std::int64_t>(whole->bits) >= min : whole->bits <= max);
}

}  // namespace

namespace detail {

bool FitsWhole(const Input& input, std::int64_t min, std::uint64_t max) { return InRange(input.AsWhole(), min, max); }

std::uint64_t ReadWhole(const Input& input, std::int64_t min, std::uint64_t max) {
  const std::optional<WholeNumber> whole = input.AsWhole();
  // The raw bits go back. For -1 all 64 are set, and the cast in the integer codec's Read makes
  // that -1 again.
  if (InRange(whole, min, max)) return whole->bits;
  throw ValueError(fmt::format("expected a whole number from {} to {}, got {}", min, max, input.AsNumber()));
}

std::int64_t ReadEnumerator(const Input& input, const std::type_info& type) {
  // Names are looked up only for a text in content; a text from a script is read as an int like
  // any other value.
  if (!input.IsContent() || input.Kind() != ValueKind::Text) return Read<int>(input);
  if (const TypeInfo* enumeration = TypeRegistry::Current().Find(type)) {
    for (const auto& [name, value] : enumeration->enumerators) {
      if (name == input.AsText()) return value;
    }
  }
  throw ValueError(fmt::format("'{}' is no {}", input.AsText(), TypeRegistry::Current().NameOf(type)));
}

// Only nil or an input that is already an object can match. Content that names an object by a text
// is left to ReadObject.
bool AcceptsObject(const Input& input, const WantedType& wanted, Presence presence) {
  if (input.Kind() == ValueKind::Nil) return presence != Presence::Required;
  if (input.Kind() != ValueKind::Object) return false;
  // A destroyed object fits anything, so that the error is about it and not about the overloads.
  const ObjectHandle object = input.AsObject(wanted);
  return !object.ref || wanted.matches(*object.ref);
}

ObjectHandle ReadObject(const Input& input, const WantedType& wanted, Presence presence) {
  const auto expected = [&] { return TypeRegistry::Current().NameOf(wanted.type); };
  const ValueKind kind = input.Kind();
  if (kind == ValueKind::Nil && presence != Presence::Required) return {};
  // Other kinds go on to AsObject when they come from content, which may name an object or write
  // it in place.
  if (kind != ValueKind::Object && !input.IsContent()) throw ValueError::Expected(expected(), kind);

  ObjectHandle object = input.AsObject(wanted);
  if (object.ref) {
    if (wanted.matches(*object.ref)) return object;
    throw ValueError(fmt::format("expected {}, got {}", expected(), object.ref->GetType().name));
  }
  // Content without a ref is handed back as it is, even where a destroyed object from a script
  // would be an error.
  if (presence == Presence::DestroyedAllowed || input.IsContent()) return object;
  throw ValueError(fmt::format("expected {}, got a destroyed object", expected()));
}

std::shared_ptr<Object> ReadSharedObject(const Input& input, const WantedType& wanted) {
  ObjectHandle object = ReadObject(input, wanted, Presence::NilAllowed);
  // Without an owner there is no shared_ptr to hand out. Nil has neither ref nor owner, so it
  // passes and gives an empty pointer.
  if (object.ref && !object.owner) throw ValueError("expected an asset, got an object of the scene");
  return std::move(object.owner);
}

template <class T>
bool CompiledCodec<T>::Accepts(const Input& input) {
  return IsTable(input);
}

template <class T>
void CompiledCodec<T>::Read(const Input& input, T& value) {
  if constexpr (std::same_as<T, Color>) {
    if (input.Kind() == ValueKind::Text) {
      value = ParseHexColor(input.AsText());
      return;
    }
  }
  value = input.Kind() == ValueKind::List ? ReadListed<T>(input) : ReadNamed<T>(input);
}

template <class T>
void CompiledCodec<T>::Write(Output& output, const T& value) {
  output.Table();
  for (const auto& channel : ChannelsOf<T>()) {
    // The value goes out first and Assign then names it; the map case of Codec<Value>::Write keeps
    // the same order.
    output.Number(value.*channel.member);
    output.Assign(channel.name);
  }
}

// Other files see only the declarations and link against these instantiations. A type added to the
// constraint in codec.h needs a line here and its channels in ChannelsOf.
template struct CompiledCodec<Vector2>;
template struct CompiledCodec<Vector3>;
template struct CompiledCodec<Vector4>;
template struct CompiledCodec<Quaternion>;
template struct CompiledCodec<Color>;
template struct CompiledCodec<Rect>;

}  // namespace detail

void Codec<Value>::Write(Output& output, const Value& value) {
  switch (value.Kind()) {
    case ValueKind::Bool:
      return output.Bool(value.AsBool());
    case ValueKind::Number:
      // From 2^53 on, a double cannot tell all neighbouring integers apart: 9007199254740993 would
      // become 9007199254740992. Such integers take the integer codec instead.
      if (value.IsInteger() && std::abs(value.AsNumber()) >= 0x1p53) return host::Write(output, value.AsInteger());
      return output.Number(value.AsNumber());
    case ValueKind::Text:
      return output.Text(value.AsText());
    case ValueKind::List:
      return host::Write(output, value.AsList());
    case ValueKind::Map:
      output.Table();
      for (const auto& [name, field] : value.AsMap()) {
        // The plain name is this member function, so nested maps recurse; the free function has to
        // be called as host::Write.
        Write(output, field);
        output.Assign(name);
      }
      return;
    case ValueKind::Object:
      return output.Reference(value.AsObject().ref.Get());
    default:
      return output.Nil();
  }
}

void Codec<const TypeInfo*>::Read(const Input& input, const TypeInfo*& value) {
  value = &TypeRegistry::Current().Get(input.AsTypeName());
}

}  // namespace host
