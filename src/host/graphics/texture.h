#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "host/base/asset.h"
#include "host/base/maths.h"

namespace host {

/// A colour of eight bits a channel.
struct Pixel {
  static Pixel From(const Color& color);

  Color ToColor() const;
  bool operator==(const Pixel&) const = default;

  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;
};

/// A picture in memory. Pixel (0, 0) and texture coordinate (0, 0) are its bottom left. A worker may make one; once it
/// is shared it is the main thread's.
class Texture final : public Asset {
 public:
  static constexpr int kMaxSide = 16384;

  static void Describe(Type<Texture>& type);

  /// Throws `std::runtime_error` for bytes that are no PNG.
  static std::shared_ptr<Texture> FromPng(std::string_view bytes);

  Texture() : Texture(1, 1) {}
  /// Throws `std::invalid_argument` unless each side lies in 1 to `kMaxSide`.
  Texture(int width, int height, const Color& fill = kWhite);

  /// 8-bit RGBA.
  std::string ToPng() const;

  int Width() const { return width_; }
  int Height() const { return height_; }
  Vector2 Size() const { return Vector2(width_, height_); }

  // These throw `std::out_of_range`.
  Pixel GetPixel(int x, int y) const { return pixels_[IndexOf(x, y)]; }
  void SetPixel(int x, int y, Pixel pixel) { EditPixels()[IndexOf(x, y)] = pixel; }

  /// Row by row from the top, as files and screens have them.
  std::span<const Pixel> Pixels() const { return pixels_; }
  std::span<Pixel> EditPixels();
  /// Changes whenever the pixels may have.
  int Revision() const { return revision_; }

  /// Content may write a plain picture in place, by its size and colour.
  void OnLoaded() override;

 private:
  std::size_t IndexOf(int x, int y) const;
  void Fill();

  int width_;
  int height_;
  Color fill_;
  std::vector<Pixel> pixels_;
  int revision_ = 0;
};

}  // namespace host
