#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "host/graphics/draw_list.h"
#include "host/graphics/sdl_handles.h"

namespace host {

/// What triangles are painted on, through SDL's renderer: a window, or a picture in memory. The display's own.
class Surface {
 public:
  /// In memory. It needs none of SDL's subsystems.
  Surface(int width, int height);
  /// The window must outlive it.
  explicit Surface(SDL_Window& window);

  Vector2 Size() const;

  void Clear(const Color& color);
  void Draw(DrawList& list);
  std::shared_ptr<Texture> ReadPixels() const;
  /// Shows the picture, and lets go of the copies of textures that no longer exist.
  void Present();

 private:
  struct Upload {
    SdlHandle<SDL_Texture> copy;
    int revision = 0;
  };

  void Flush(const Paint& paint);
  SDL_Texture* Uploaded(const Texture& texture);

  SdlHandle<SDL_Surface> memory_;
  SdlHandle<SDL_Renderer> renderer_;
  std::unordered_map<Ref<const Texture>, Upload> uploads_;
  std::vector<SDL_Vertex> batch_;
  /// Into `batch_`; kept, like it, from one batch to the next.
  std::vector<int> indices_;
};

}  // namespace host
