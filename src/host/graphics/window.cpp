/*
 * Translates SDL's events into calls on the player's input, the screen and the application.
 * PumpEvents empties the queue and sends each event through Handle, which passes window events on
 * to its overload. The last mouse position is kept between events because scrolling needs it.
 * Video is declared before the window and the window before the surface, so they are torn down in
 * the reverse order.
 */
#include "host/graphics/window.h"

#include "host/device/screen.h"
#include "host/graphics/player_input.h"
#include "host/scene/application.h"

namespace host {
namespace {

constexpr std::string_view kNoWindow = "no window can be opened";

// Keys outside this table are ignored as keys; typed characters arrive as SDL_TEXTINPUT instead.
constexpr std::pair<SDL_Keycode, Key> kKeys[] = {{SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete},
                                                 {SDLK_LEFT, Key::Left},           {SDLK_RIGHT, Key::Right},
                                                 {SDLK_HOME, Key::Home},           {SDLK_END, Key::End},
                                                 {SDLK_RETURN, Key::Enter},        {SDLK_KP_ENTER, Key::Enter}};

/// The centre of a pixel of the window, whose rows count from the top.
Vector2 ScreenPoint(int x, int y) { return {x + 0.5f, Screen::Height() - (y + 0.5f)}; }

}  // namespace

Window::Video::Video() {
  // Signals are the app's business.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // The hint has to be set by now, since SDL installs its signal handlers while starting.
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw SdlError(kNoWindow);
}

Window::Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

Window::Window(const std::string& title)
    : window_(Own(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, Screen::Width(),
                                   Screen::Height(), SDL_WINDOW_RESIZABLE),
                  kNoWindow)),
      surface_(*window_) {
  // SDL sends SDL_TEXTINPUT only while text input is on.
  SDL_StartTextInput();
}

void Window::PumpEvents() {
  for (SDL_Event event; SDL_PollEvent(&event) != 0;) Handle(event);
}

void Window::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // Other buttons return before they can move the stored position.
      if (event.button.button != SDL_BUTTON_LEFT) return;
      mouse_ = ScreenPoint(event.button.x, event.button.y);
      return (event.type == SDL_MOUSEBUTTONDOWN ? PlayerInput::Press : PlayerInput::Release)(mouse_, kMousePointer);
    case SDL_MOUSEMOTION:
      mouse_ = ScreenPoint(event.motion.x, event.motion.y);
      return PlayerInput::Move(mouse_, kMousePointer);
    case SDL_MOUSEWHEEL:
      // Scrolling happens at the position of the last left click or motion.
      return PlayerInput::Scroll(mouse_, Vector2(event.wheel.x, event.wheel.y));
    case SDL_TEXTINPUT:
      return PlayerInput::TypeText(event.text.text);
    case SDL_KEYDOWN:
      // SDL repeats SDL_KEYDOWN while a key is held, so holding Backspace presses it repeatedly.
      for (const auto& [code, key] : kKeys) {
        if (code == event.key.keysym.sym) PlayerInput::PressKey(key);
      }
      return;
    case SDL_WINDOWEVENT:
      return Handle(event.window);
    case SDL_QUIT:
      return Application::Quit();
  }
}

void Window::Handle(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      // A side reported as 0 becomes 1, so the screen is not given an empty size.
      return Screen::SetSize(std::max(event.data1, 1), std::max(event.data2, 1));
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_FOCUS_LOST:
      return Application::NotifyFocus(event.event == SDL_WINDOWEVENT_FOCUS_GAINED);
    case SDL_WINDOWEVENT_MINIMIZED:
      return Application::NotifyPause(minimized_ = true);
    case SDL_WINDOWEVENT_RESTORED:
      // SDL also reports a restore after a maximised window shrinks back. Only one that follows a
      // minimise may end the pause.
      if (std::exchange(minimized_, false)) Application::NotifyPause(false);
      return;
  }
}

}  // namespace host
