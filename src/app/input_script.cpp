/*
 * Turns a text of actions into a routine that plays them into the running client. Parse checks the
 * whole text before anything is played and keeps one Action for each line that is neither blank
 * nor a comment. Play then yields to Perform for each in turn, which drives the scripted player,
 * notifies the application or saves a picture. Two members carry state out to RunClient: the
 * current line, for its time-out message, and the failure mark, for the exit status.
 */
#include "app/input_script.h"

#include "app/options.h"
#include "host/base/files.h"
#include "host/base/log.h"
#include "host/base/text.h"
#include "host/graphics/display.h"
#include "host/gui/scripted_player.h"
#include "host/scene/application.h"
#include "update/utils/config_text.h"

namespace app {
namespace {

using host::Application;
using host::ScriptedPlayer;

// Expects text without leading blanks, or the word comes out empty. When there is no blank at all,
// the whole text is the word and nothing is left.
std::string_view TakeFirstWord(std::string_view& text) {
  const std::string_view word = text.substr(0, text.find_first_of(" \t"));
  text = host::Trim(text.substr(word.size()));
  return word;
}

// Works from the end, so a name before the numbers may hold blanks: "Big Map 30 -5" gives -5 and
// leaves "Big Map 30". When no blank is left, npos + 1 wraps to 0 and the whole text is read as
// the number.
float TakeLastNumber(std::string_view& text) {
  constexpr double kLongestDrag = 1e6;
  const std::size_t start = text.find_last_of(" \t") + 1;
  const std::optional<double> number = host::ParseDouble(text.substr(start));
  if (!number || std::abs(*number) > kLongestDrag) throw UsageError("expected NAME DX DY");
  text = host::Trim(text.substr(0, start));
  return static_cast<float>(*number);
}

/// The reason alone, where the message would name the file a second time.
std::string ReasonOf(const std::exception& error) {
  const auto* system = dynamic_cast<const std::system_error*>(&error);
  return system ? system->code().message() : error.what();
}

}  // namespace

void InputScript::SaveScreenshot(const std::string& file) {
  try {
    host::WriteFile(file, host::Display::Capture()->ToPng());
  } catch (const std::exception& error) {
    // The exception ends here, so the script plays on; the mark makes RunClient return kFailed
    // unless the run times out first.
    failed_ = true;
    host::Log::Exception(error);
    // The log may go anywhere; whoever asked for the picture reads this.
    fmt::print(stderr, "palemoor: cannot save the screenshot {}: {}\n", file, ReasonOf(error));
  }
}

InputScript InputScript::Parse(std::string_view text, std::string_view file_name) {
  InputScript script;
  int number = 0;
  for (const std::string_view untrimmed : host::Split(WithoutByteOrderMark(text), '\n')) {
    ++number;
    const std::string_view line = host::Trim(untrimmed);
    try {
      if (!line.empty() && !line.starts_with('#')) script.actions_.push_back(ParseLine(line));
    } catch (const UsageError& error) {
      throw UsageError(fmt::format("{}:{}: {}: {}", file_name, number, line, error.what()));
    }
  }
  return script;
}

InputScript::Action InputScript::ParseLine(std::string_view line) {
  static constexpr std::pair<std::string_view, Verb> kVerbs[] = {
      {"wait", Verb::Wait},   {"tap", Verb::Tap},       {"drag", Verb::Drag},
      {"type", Verb::Type},   {"frames", Verb::Frames}, {"low-memory", Verb::LowMemory},
      {"pause", Verb::Pause}, {"resume", Verb::Resume}, {"screenshot", Verb::Screenshot},
      {"quit", Verb::Quit},
  };
  std::string_view rest = line;
  const auto known = std::ranges::find(kVerbs, TakeFirstWord(rest), &std::pair<std::string_view, Verb>::first);
  if (known == std::end(kVerbs)) throw UsageError("no such action");

  Action action{.line = std::string(line), .verb = known->second};
  switch (action.verb) {
    case Verb::LowMemory:
    case Verb::Pause:
    case Verb::Resume:
    case Verb::Quit:
      if (!rest.empty()) throw UsageError("it takes no argument");
      return action;
    case Verb::Frames:
      // Text that is no number becomes -1 and is refused like a negative count; 0 is accepted and
      // waits for no frame.
      action.frames = host::ParseInt(rest).value_or(-1);
      if (action.frames < 0) throw UsageError("expected a number of frames");
      return action;
    case Verb::Type:
      // The name is a single word here, since what follows it is the text, which may hold blanks
      // or be empty.
      action.name = TakeFirstWord(rest);
      action.text = rest;
      break;
    case Verb::Drag:
      // DY stands last on the line, so y has to be taken before x.
      action.delta.y = TakeLastNumber(rest);
      action.delta.x = TakeLastNumber(rest);
      [[fallthrough]];
    default:
      action.name = rest;
  }
  if (action.name.empty()) throw UsageError("expected a name");
  return action;
}

host::Routine InputScript::Play() {
  for (const Action& action : actions_) {
    current_line_ = action.line;
    co_yield Perform(action);
    // A quit, whether from the script or the game, drops the actions that are left.
    if (Application::QuitRequested()) break;
  }
  current_line_.clear();
}

// The action is taken by value, so that the coroutine keeps its own copy while it is suspended.
host::Routine InputScript::Perform(Action action) {
  switch (action.verb) {
    case Verb::Wait:
      co_yield ScriptedPlayer::Wait(action.name);
      break;
    case Verb::Tap:
      co_yield ScriptedPlayer::Tap(action.name);
      break;
    case Verb::Drag:
      co_yield ScriptedPlayer::Drag(action.name, action.delta);
      break;
    case Verb::Type:
      co_yield ScriptedPlayer::Type(action.name, action.text);
      break;
    case Verb::Frames:
      for (int frame = 0; frame < action.frames; ++frame) co_yield host::NextFrame{};
      break;
    case Verb::LowMemory:
      host::LogExceptions([] { Application::LowMemory().Raise(); });
      break;
    case Verb::Pause:
      Application::NotifyFocus(false);
      Application::NotifyPause(true);
      break;
    case Verb::Resume:
      Application::NotifyPause(false);
      Application::NotifyFocus(true);
      break;
    case Verb::Screenshot:
      co_yield host::EndOfFrame{};
      SaveScreenshot(action.name);
      break;
    case Verb::Quit:
      Application::Quit();
      break;
  }
}

}  // namespace app
