#pragma once

#include <memory>
#include <stdexcept>
#include <string_view>

#include <SDL.h>
#include <fmt/core.h>

// Owning pointers to SDL's objects. Only the sources of this folder include this.
namespace host {

struct SdlDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
  void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
  void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
  void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};

template <class T>
using SdlHandle = std::unique_ptr<T, SdlDeleter>;

/// "<failure>: <SDL's reason>".
inline std::runtime_error SdlError(std::string_view failure) {
  return std::runtime_error(fmt::format("{}: {}", failure, SDL_GetError()));
}

/// Takes what an SDL call has made, or throws its reason for making nothing.
template <class T>
SdlHandle<T> Own(T* made, std::string_view failure) {
  if (!made) throw SdlError(failure);
  return SdlHandle<T>(made);
}

}  // namespace host
