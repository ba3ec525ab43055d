#pragma once

/// The built-in scene with which every start begins.
inline constexpr const char* kBootScene = "Launcher";

/// Gives `SocialKit` and the file manager the in-game restart: it tears down what the start-up built, unloads the
/// bundles over the next two frames, and loads the boot scene again. Call it once for a world, on the main thread.
void InstallRestart();
