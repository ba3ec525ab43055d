#include "host/graphics/surface.h"

#include <cstring>
#include <numeric>

#include "host/graphics/geometry.h"

namespace host {
namespace {

constexpr std::string_view kCannotDraw = "nothing can be drawn";

/// In texels: more than any rounding error, and too little to be seen.
constexpr float kTexelBias = 0.01f;

/// The rasteriser's areas are eight times those in pixels; this leaves it half of its range to spare.
constexpr float kMaxAreaTimesTexels = 1 << 27;

bool SameState(const Paint& a, const Paint& b) { return a.texture == b.texture && a.clip == b.clip; }

/// SDL counts both screen rows and texture rows from the top.
SDL_Vertex ToSdl(const Vertex& vertex, float screen_height) {
  const Pixel color = Pixel::From(vertex.color);
  return {{vertex.position.x, screen_height - vertex.position.y},
          {color.r, color.g, color.b, color.a},
          {Clamp01(vertex.uv.x), Clamp01(1 - vertex.uv.y)}};
}

SDL_Rect ToSdl(const Rect& rect, float screen_height) {
  const glm::ivec2 min = SnapToPixel(rect.Min()), max = SnapToPixel(rect.Max());
  return {min.x, TruncateToInt(screen_height) - max.y, max.x - min.x, max.y - min.y};
}

bool Same(const SDL_Vertex& a, const SDL_Vertex& b) { return std::memcmp(&a, &b, sizeof(a)) == 0; }

/// Whether an edge runs along one axis of the screen and, for at least a texel, along the same axis of the texture.
bool RunsStraight(const SDL_Vertex& from, const SDL_Vertex& to, const Texture* texture) {
  const Vector2 step(to.position.x - from.position.x, to.position.y - from.position.y);
  if (step.x != 0 && step.y != 0) return false;
  if (!texture) return true;
  const Vector2 texels =
      Vector2(to.tex_coord.x - from.tex_coord.x, to.tex_coord.y - from.tex_coord.y) * texture->Size();
  const int along = step.x != 0 ? 0 : 1;
  return std::abs(texels[along]) >= 1 && texels[1 - along] == 0;
}

bool StartsWithQuad(std::span<const SDL_Vertex> vertices) {
  return vertices.size() >= 6 && Same(vertices[2], vertices[3]) && Same(vertices[0], vertices[5]);
}

bool CanCopy(std::span<const SDL_Vertex> quad, const Texture* texture) {
  return RunsStraight(quad[0], quad[1], texture) && RunsStraight(quad[1], quad[2], texture) &&
         RunsStraight(quad[2], quad[4], texture);
}

SDL_Vertex Midpoint(const SDL_Vertex& a, const SDL_Vertex& b) {
  using std::midpoint;
  return {{midpoint(a.position.x, b.position.x), midpoint(a.position.y, b.position.y)},
          {midpoint(a.color.r, b.color.r), midpoint(a.color.g, b.color.g), midpoint(a.color.b, b.color.b),
           midpoint(a.color.a, b.color.a)},
          {midpoint(a.tex_coord.x, b.tex_coord.x), midpoint(a.tex_coord.y, b.tex_coord.y)}};
}

void AddQuartered(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, float max_area,
                  std::vector<SDL_Vertex>& pieces) {
  const Vector2 ab(b.position.x - a.position.x, b.position.y - a.position.y);
  const Vector2 ac(c.position.x - a.position.x, c.position.y - a.position.y);
  if (std::abs(ab.x * ac.y - ab.y * ac.x) / 2 <= max_area) {
    pieces.insert(pieces.end(), {a, b, c});
    return;
  }
  const SDL_Vertex d = Midpoint(a, b), e = Midpoint(b, c), f = Midpoint(c, a);
  AddQuartered(a, d, f, max_area, pieces);
  AddQuartered(d, b, e, max_area, pieces);
  AddQuartered(f, e, c, max_area, pieces);
  AddQuartered(d, e, f, max_area, pieces);
}

/// SDL's software rasteriser multiplies a triangle's area by its texels in 32 bits, and reads outside the texture when
/// that overflows. So large triangles are cut up, unless they form a quad of one colour, which is copied.
std::vector<SDL_Vertex> CutLargeTriangles(std::span<const SDL_Vertex> vertices, const Texture& texture) {
  const float max_area = kMaxAreaTimesTexels / static_cast<float>(std::max({texture.Width(), texture.Height(), 256}));
  std::vector<SDL_Vertex> pieces;
  pieces.reserve(vertices.size());
  while (!vertices.empty()) {
    const auto same_color = [&](const SDL_Vertex& v) {
      return !std::memcmp(&v.color, &vertices[0].color, sizeof(v.color));
    };
    const bool copied =
        StartsWithQuad(vertices) && CanCopy(vertices, &texture) && std::ranges::all_of(vertices.first(6), same_color);
    if (copied) {
      pieces.insert(pieces.end(), vertices.begin(), vertices.begin() + 6);
    } else {
      AddQuartered(vertices[0], vertices[1], vertices[2], max_area, pieces);
    }
    vertices = vertices.subspan(copied ? 6 : 3);
  }
  return pieces;
}

/// A copy truncates where its source starts, and how far that runs, and would lose a texel to a rounding error.
void GuardTexels(std::span<SDL_Vertex> quad, const Texture& texture) {
  const SDL_Vertex a = quad[0], c = quad[2];
  for (const auto& [axis, texels] : {std::pair(&SDL_FPoint::x, texture.Width()), {&SDL_FPoint::y, texture.Height()}}) {
    const bool mirrored = (c.position.*axis > a.position.*axis) != (c.tex_coord.*axis > a.tex_coord.*axis);
    const float lowest = std::min(a.tex_coord.*axis, c.tex_coord.*axis);
    for (SDL_Vertex& vertex : quad) {
      float& coordinate = vertex.tex_coord.*axis;
      coordinate = Clamp01(coordinate + (mirrored && coordinate == lowest ? -kTexelBias : kTexelBias) / texels);
    }
  }
}

/// SDL's software renderer copies a quad, exactly and smoothly, when it is split from its top left to its bottom right,
/// and otherwise rasterises it, which blurs small text. So each quad is split that way just when a copy would be right.
///
/// SDL takes two triangles in a row for such a quad when they share two vertices, the second is a right triangle along
/// the axes with its long side from top left to bottom right, and the first's first corner off that side is a corner of
/// the second's rectangle. Neighbours that share a short side pass as well: SDL then fills the second's rectangle and
/// drops the first. Unindexed, any equal vertices count as shared, as those of the cells of a grid or of the pieces of
/// a cut triangle are. So only the two triangles of a quad that is copied share indices, those of its diagonal, and
/// every other triangle has indices of its own, which SDL always rasterises.
void SplitQuadsForCopying(std::span<SDL_Vertex> vertices, const Texture* texture, std::vector<int>& indices) {
  indices.resize(vertices.size());
  std::iota(indices.begin(), indices.end(), 0);
  for (std::size_t first = 0; vertices.size() - first >= 6;) {
    const std::span<SDL_Vertex> rest = vertices.subspan(first);
    const bool is_quad = StartsWithQuad(rest);
    if (is_quad) {
      const SDL_Vertex a = rest[0], b = rest[1], c = rest[2], d = rest[4];
      const bool falls = (c.position.x - a.position.x) * (c.position.y - a.position.y) > 0;
      const bool can_copy = CanCopy(rest, texture);
      if (falls != can_copy) std::ranges::copy(std::array{b, c, d, d, a, b}, rest.begin());
      if (can_copy && texture) GuardTexels(rest.first(6), *texture);
      if (can_copy) {
        indices[first + 3] = static_cast<int>(first + 2);
        indices[first + 5] = static_cast<int>(first);
      }
    }
    first += is_quad ? 6 : 3;
  }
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
    for (const Vertex& corner : triangle.corners) batch_.push_back(ToSdl(corner, height));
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
    if (paint.texture) batch_ = CutLargeTriangles(batch_, *paint.texture);
    SplitQuadsForCopying(batch_, paint.texture.get(), indices_);
    SDL_RenderGeometry(renderer_.get(), texture, batch_.data(), static_cast<int>(batch_.size()), indices_.data(),
                       static_cast<int>(indices_.size()));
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
