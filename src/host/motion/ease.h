#pragma once

namespace host {

/// How a tween speeds up and slows down. Scripts and content rely on the numbers.
enum class Ease {
  Linear = 1,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
};

/// The share of the way that is done after that share of the time. An unknown ease is linear. Any thread.
float Eased(Ease ease, float time);

}  // namespace host
