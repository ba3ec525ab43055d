/*
 * Keeps app-wide settings and passes life-cycle events on to components. The accessors work on the
 * Application that World::Get returns, so its frame-rate cap, quit flag and low-memory event are
 * shared by their callers. The Notify functions differ only in the callback that they hand to
 * Broadcast.
 */
#include "host/scene/application.h"

#include "host/base/environment.h"
#include "host/base/log.h"
#include "host/base/type.h"
#include "host/base/world.h"
#include "host/scene/scene_object.h"

namespace host {

void Application::Describe(Type<Application>& type) {
  type.StaticProperty("TargetFrameRate", &TargetFrameRate, &SetTargetFrameRate);
  type.StaticProperty("WritableFolder", [] { return Environment::Current().WritableFolder(); });
  type.StaticProperty("IsEditor", [] { return Environment::Current().editor; });
  type.Static("Quit", &Quit);
}

int Application::TargetFrameRate() { return World::Get<Application>().target_frame_rate_; }

void Application::SetTargetFrameRate(int rate) { World::Get<Application>().target_frame_rate_ = rate; }

// Only raises a flag, so the caller runs on and asking twice changes nothing.
void Application::Quit() { World::Get<Application>().quit_requested_ = true; }

bool Application::QuitRequested() { return World::Get<Application>().quit_requested_; }

Event<>& Application::LowMemory() { return World::Get<Application>().low_memory_; }

void Application::NotifyFocus(bool focused) {
  Broadcast([&](Component& component) { component.OnApplicationFocus(focused); });
}

void Application::NotifyPause(bool paused) {
  Broadcast([&](Component& component) { component.OnApplicationPause(paused); });
}

void Application::NotifyQuit() {
  Broadcast([](Component& component) { component.OnApplicationQuit(); });
}

void Application::Broadcast(FunctionRef<void(Component&)> notify) {
  for (Component* component : SceneObject::FindComponents<Component>()) {
    // Asked just before each call, since an earlier handler may have destroyed or deactivated this
    // component. Exceptions are caught one component at a time, so the rest still hear of the
    // event.
    if (component->Listens()) LogExceptions([&] { notify(*component); });
  }
}

}  // namespace host
