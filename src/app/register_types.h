#pragma once

namespace app {

/// Fills the world's type registry from every folder, bottom up.
void RegisterTypes();

}  // namespace app
