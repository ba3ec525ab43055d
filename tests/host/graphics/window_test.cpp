/*
 * Opens a window on SDL's dummy video driver and software renderer, queues hand-made SDL events,
 * and checks after RunFrames that they arrived as edited text, a new canvas width and a quit
 * request.
 */
#include <SDL2/SDL.h>

#include "host/gui/input_field.h"
#include "host/scene/application.h"
#include "support/ui_test.h"

namespace host {
namespace {

using WindowTest = test::UiTest;

void Push(SDL_Event event) { SDL_PushEvent(&event); }

TEST_F(WindowTest, ItDrawsAndItsEventsReachTheGame) {
  // Both hints come before OpenWindow, because SDL reads them when it starts video and creates the
  // renderer.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
  SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_OVERRIDE);
  Display::OpenWindow("test");
  Show(
      R"({"name": "Field", "rect": {"anchor": "TopLeft"}, "components": [{"type": "Image"}, {"type": "InputField"}]})");
  // ColorAt counts y from the bottom and SDL's mouse from the top, so 550 here is the height of
  // the clicks at y = 50.
  EXPECT_EQ(ColorAt(50, 550), "#FFFFFF");

  Push({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 50, .y = 50}});
  Push({.button = {.type = SDL_MOUSEBUTTONUP, .button = SDL_BUTTON_LEFT, .x = 50, .y = 50}});
  Push({.text = {.type = SDL_TEXTINPUT, .text = {'h', 'i', '!'}}});
  Push({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_BACKSPACE}}});
  Push({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_SIZE_CHANGED, .data1 = 640, .data2 = 600}});
  Push({.quit = {.type = SDL_QUIT}});
  RunFrames();
  EXPECT_EQ(Get<InputField>("Field").GetText(), "hi");
  EXPECT_EQ(canvas.LocalRect().width, 640);
  EXPECT_TRUE(Application::QuitRequested());
}

}  // namespace
}  // namespace host
