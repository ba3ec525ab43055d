/*
 * Registers the device types under their "Host." names, so that a type registry can find them.
 */
#include "host/device/device_types.h"

#include "host/base/type.h"
#include "host/device/android.h"
#include "host/device/device.h"
#include "host/device/notification_scheduler.h"
#include "host/device/screen.h"

namespace host {

void RegisterDeviceTypes(TypeRegistry& types) {
  types.AddStatic<Screen>("Host.Screen");
  types.AddStatic<Device>("Host.Device");
  // The lambda copies the calls into a vector of its own, so later calls do not change a list
  // already handed out.
  types.AddStatic<Android>("Host.Android").Static("Calls", [] {
    return std::vector<std::string>(Android::Calls().begin(), Android::Calls().end());
  });
  types.Add<NotificationScheduler, Component>("Host.NotificationScheduler");
  types.AddEnum<Network>("Host.Network",
                         {{"None", Network::None}, {"Carrier", Network::Carrier}, {"Wifi", Network::Wifi}});
}

}  // namespace host
