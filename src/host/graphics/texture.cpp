/*
 * Turns PNG bytes into packed RGBA rows and back, and guards the sizes and coordinates of
 * pictures. The plain constructor, and loading where pixels are missing, both end in Fill, which
 * checks the sides before it allocates. Rows are stored from the top while callers count y from
 * the bottom, and IndexOf bridges the two. Editing goes through EditPixels, whose counter lets a
 * holder of a copy see that it is stale.
 */
#include "host/graphics/texture.h"

#include <SDL_image.h>

#include "host/base/type.h"
#include "host/graphics/sdl_handles.h"

namespace host {
namespace {

constexpr float kChannelMax = 255;

/// A stream that appends to `bytes`.
SDL_RWops AppendingStream(std::string& bytes) {
  // Functions other than write stay null, so the stream can be neither sought nor closed. It keeps
  // a pointer to the string, which must outlive it.
  SDL_RWops stream{};
  stream.hidden.unknown.data1 = &bytes;
  stream.write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
    static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
    // SDL takes a smaller count than it asked for as a failed write.
    return count;
  };
  return stream;
}

}  // namespace

Pixel Pixel::From(const Color& color) {
  // Clamping comes before the cast, or a channel above 1 would wrap: 1.5 gives 255, and 0.5 gives
  // 127.5, rounded to 128.
  const auto channel = [](float value) { return static_cast<std::uint8_t>(std::lround(Clamp01(value) * kChannelMax)); };
  return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
}

Color Pixel::ToColor() const { return {r / kChannelMax, g / kChannelMax, b / kChannelMax, a / kChannelMax}; }

void Texture::Describe(Type<Texture>& type) {
  type.Authored("width", &Texture::width_);
  type.Authored("height", &Texture::height_);
  type.Authored("color", &Texture::fill_);
  type.Property("Width", &Texture::Width);
  type.Property("Height", &Texture::Height);
  type.Method("GetPixel", [](const Texture& self, int x, int y) { return self.GetPixel(x, y).ToColor(); });
}

std::shared_ptr<Texture> Texture::FromPng(std::string_view bytes) {
  constexpr std::string_view kFailure = "the picture is no readable PNG";
  // The 1 makes SDL_image close the stream, also when decoding fails.
  const auto file =
      Own(IMG_LoadTyped_RW(SDL_RWFromConstMem(bytes.data(), TruncateToInt(bytes.size())), 1, "PNG"), kFailure);
  const auto rgba = Own(SDL_ConvertSurfaceFormat(file.get(), SDL_PIXELFORMAT_RGBA32, 0), kFailure);
  auto texture = std::make_shared<Texture>(rgba->w, rgba->h);
  // SDL may pad its rows to a longer pitch, while `pixels_` is packed at four bytes a pixel.
  SDL_ConvertPixels(rgba->w, rgba->h, SDL_PIXELFORMAT_RGBA32, rgba->pixels, rgba->pitch, SDL_PIXELFORMAT_RGBA32,
                    texture->pixels_.data(), rgba->w * sizeof(Pixel));
  return texture;
}

Texture::Texture(int width, int height, const Color& fill) : width_(width), height_(height), fill_(fill) { Fill(); }

std::string Texture::ToPng() const {
  constexpr std::string_view kFailure = "the picture cannot be encoded";
  const auto view = Own(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels_.data()), width_, height_, 0,
                                                           width_ * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32),
                        kFailure);
  std::string bytes;
  SDL_RWops stream = AppendingStream(bytes);
  // The 0 leaves the stream open, as it has no close function to call.
  if (IMG_SavePNG_RW(view.get(), &stream, 0) != 0) throw SdlError(kFailure);
  return bytes;
}

std::span<Pixel> Texture::EditPixels() {
  // The count rises before the caller writes, so a span kept for later writes would change pixels
  // unnoticed.
  ++revision_;
  return pixels_;
}

// A picture authored as 4 x 2 still has the single default pixel, and 1 != 8 fills it. The width
// test catches -1 x -1, whose product of 1 would match that pixel; Fill then throws.
void Texture::OnLoaded() {
  // A picture from a file already has its pixels.
  if (fill_ != kWhite || std::ssize(pixels_) != std::int64_t{width_} * height_ || width_ < 1) Fill();
}

std::size_t Texture::IndexOf(int x, int y) const {
  if (x < 0 || x >= width_ || y < 0 || y >= height_) {
    throw std::out_of_range(fmt::format("({}, {}) lies outside a picture of {} x {}", x, y, width_, height_));
  }
  // In a picture of 4 x 3, (1, 0) is in the last stored row: (3 - 1 - 0) * 4 + 1 = 9.
  return static_cast<std::size_t>(height_ - 1 - y) * width_ + x;
}

void Texture::Fill() {
  if (std::min(width_, height_) < 1 || std::max(width_, height_) > kMaxSide) {
    throw std::invalid_argument(fmt::format("a picture cannot be {} x {}", width_, height_));
  }
  pixels_.assign(static_cast<std::size_t>(width_) * height_, Pixel::From(fill_));
}

}  // namespace host
