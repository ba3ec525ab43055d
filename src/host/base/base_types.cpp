/*
 * Registers the basic classes and static function tables that scripts see under "Host". The two
 * log channels share one template, which needs only that a channel has `Info`, `Warning` and
 * `Error`.
 */
#include "host/base/base_types.h"

#include "host/base/asset.h"
#include "host/base/game_time.h"
#include "host/base/log.h"
#include "host/base/random.h"
#include "host/base/type.h"

namespace host {
namespace {

/// The functions that stand directly in the scripts' `Host` table.
struct HostFunctions {
  static void Describe(Type<HostFunctions>& type) {
    // Takes a `Ref` because an `Object&` parameter demands an object that is there, which is the
    // very thing being asked.
    type.Static("IsAlive", [](Ref<Object> object) { return static_cast<bool>(object); });
    type.Static("Euler", &FromEuler);
    type.Static("ToEuler", &ToEuler);
  }
};

template <class Channel>
void DescribeLog(Type<Channel> type) {
  // The text is passed as an argument and not as the format, so braces in a script's message are
  // printed as they are.
  type.Static("Info", [](std::string_view text) { Channel::Info("{}", text); });
  type.Static("Warning", [](std::string_view text) { Channel::Warning("{}", text); });
  type.Static("Error", [](std::string_view text) { Channel::Error("{}", text); });
}

}  // namespace

void RegisterBaseTypes(TypeRegistry& types) {
  types.AddStatic<HostFunctions>("Host");
  // `Object` is extended here, not added like the classes below.
  Type<Object> object = types.Extend<Object>();
  object.Property("InstanceId", [](const Object& self) { return static_cast<double>(self.InstanceId()); });
  object.Property("TypeName", [](const Object& self) { return self.GetType().name; });
  types.Add<Asset, Object>("Host.Asset");
  types.Add<DataAsset, Asset>("Host.DataAsset");
  types.AddStatic<Time>("Host.Time");
  types.AddStatic<Random>("Host.Random");
  DescribeLog(types.AddStatic<Log>("Host.Log"));
  DescribeLog(types.AddStatic<SharedLog>("Host.SharedLog"));
}

}  // namespace host
