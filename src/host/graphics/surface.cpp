#include "host/graphics/surface.h"

#include "host/graphics/geometry.h"

namespace host {
namespace {

constexpr std::string_view kCannotDraw = "nothing can be drawn";

/// In texels. SDL's software renderer truncates texture coordinates, and would lose a texel to a rounding error.
constexpr float kTexelBias = 0.01f;

bool SameState(const Paint& a, const Paint& b) { return a.texture == b.texture && a.clip == b.clip; }

/// SDL counts both screen rows and texture rows from the top.
SDL_Vertex ToSdl(const Vertex& vertex, const Paint& paint, float screen_height) {
  const Pixel color = Pixel::From(vertex.color);
  const Vector2 uv =
      Vector2(vertex.uv.x, 1 - vertex.uv.y) + (paint.texture ? kTexelBias / paint.texture->Size() : Vector2());
  return {{vertex.position.x, screen_height - vertex.position.y},
          {color.r, color.g, color.b, color.a},
          {Clamp01(uv.x), Clamp01(uv.y)}};
}

SDL_Rect ToSdl(const Rect& rect, float screen_height) {
  const auto round = [](float value) { return TruncateToInt(std::round(value)); };
  return {round(rect.x), round(screen_height - rect.Max().y), round(rect.width), round(rect.height)};
}

}  // namespace

Surface::Surface(int width, int height)
    : memory_(Own(SDL_CreateRGBSurfaceWithFormat(0, width, height, 0, SDL_PIXELFORMAT_ARGB8888), kCannotDraw)),
      renderer_(Own(SDL_CreateSoftwareRenderer(memory_.get()), kCannotDraw)) {}

Surface::Surface(SDL_Window& window) : renderer_(Own(SDL_CreateRenderer(&window, -1, 0), kCannotDraw)) {}

Vector2 Surface::Size() const {
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
  return Vector2(width, height);
}

void Surface::Clear(const Color& color) {
  const Pixel pixel = Pixel::From(color);
  SDL_SetRenderDrawColor(renderer_.get(), pixel.r, pixel.g, pixel.b, SDL_ALPHA_OPAQUE);
  SDL_RenderClear(renderer_.get());
}

void Surface::Draw(DrawList& list) {
  SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_BLEND);
  const float height = Size().y;
  const Paint* batched = nullptr;
  for (const DrawList::Triangle& triangle : list.Sorted()) {
    const Paint& paint = list.Paints()[triangle.paint];
    if (batched && !SameState(*batched, paint)) Flush(*batched);
    batched = &paint;
    for (const Vertex& corner : triangle.corners) batch_.push_back(ToSdl(corner, paint, height));
  }
  if (batched) Flush(*batched);
  SDL_RenderSetClipRect(renderer_.get(), nullptr);
}

std::shared_ptr<Texture> Surface::ReadPixels() const {
  auto picture = std::make_shared<Texture>(TruncateToInt(Size().x), TruncateToInt(Size().y));
  const std::span<Pixel> pixels = picture->EditPixels();
  if (SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(),
                           picture->Width() * sizeof(Pixel)) != 0) {
    throw SdlError("the screen cannot be read");
  }
  for (Pixel& pixel : pixels) pixel.a = SDL_ALPHA_OPAQUE;
  return picture;
}

void Surface::Present() {
  SDL_RenderPresent(renderer_.get());
  std::erase_if(uploads_, [](const auto& entry) { return !entry.first; });
}

void Surface::Flush(const Paint& paint) {
  const Rect screen = Rect::FromCorners({}, Size());
  const SDL_Rect clip = ToSdl(Intersection(screen, paint.clip.value_or(screen)), screen.height);
  if (!SDL_RectEmpty(&clip)) {
    SDL_RenderSetClipRect(renderer_.get(), &clip);
    SDL_Texture* const texture = paint.texture ? Uploaded(*paint.texture) : nullptr;
    SDL_RenderGeometry(renderer_.get(), texture, batch_.data(), static_cast<int>(batch_.size()), nullptr, 0);
  }
  batch_.clear();
}

SDL_Texture* Surface::Uploaded(const Texture& texture) {
  Upload& upload = uploads_[&texture];
  if (upload.copy && upload.revision == texture.Revision()) return upload.copy.get();
  if (!upload.copy) {
    // A texture too large for the device is drawn as plain colour.
    upload.copy.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                        texture.Width(), texture.Height()));
    SDL_SetTextureBlendMode(upload.copy.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(upload.copy.get(), SDL_ScaleModeLinear);
  }
  SDL_UpdateTexture(upload.copy.get(), nullptr, texture.Pixels().data(), texture.Width() * sizeof(Pixel));
  upload.revision = texture.Revision();
  return upload.copy.get();
}

}  // namespace host
