#include "ui/images/mirror_image.h"

#include "host/base/type.h"
#include "ui/images/atlas_image.h"

using host::Axis;
using host::Rect;
using host::Vector2;

namespace {

/// A stretch of one axis. The picture is a quad for every column with every row.
struct Band {
  float from, to;
  float uvFrom, uvTo;
  /// Where two such bands cross lies the centre, which may be left open.
  bool central = false;
};
using Bands = std::vector<Band>;

/// How a sliced sprite lies along one axis. Positions run from the rectangle's low edge.
struct Slicing {
  float size;
  /// Where the picture begins and ends, inside its padding.
  float begin, end;
  float lowBorder, highBorder;
  /// At the sprite's low edge, at its two borders, and at its high edge.
  std::array<float, 4> uv;
};

Slicing SliceAlong(Axis axis, const host::Image& image, bool mirrored) {
  const host::Sprite& sprite = *image.ActiveSprite();
  const float size = image.LocalRect().Size()[axis], unit = 1 / image.PixelsPerUnit(), texel = TexelOf(sprite)[axis];
  const float low = sprite.Border().Low()[axis] * unit, high = sprite.Border().High()[axis] * unit;
  const float combined = low + (mirrored ? low : high), fit = combined > size ? size / combined : 1;
  const Rect outer = InsetUV(sprite, 1), inner = sprite.InnerUV();
  return {.size = size,
          .begin = sprite.Padding().Low()[axis] * unit,
          .end = size - sprite.Padding().High()[axis] * unit,
          .lowBorder = low * fit,
          .highBorder = high * fit,
          .uv = {outer.Min()[axis], inner.Min()[axis] + (low == 0 ? texel : 0),
                 inner.Max()[axis] - (high == 0 ? texel : 0), outer.Max()[axis]}};
}

bool FitsTwice(const Slicing& s) {
  return s.lowBorder <= 0 || s.highBorder <= 0 || s.size >= 2 * (s.lowBorder + s.highBorder);
}

Bands Unmirrored(const Slicing& s) {
  Bands bands;
  if (s.lowBorder > 0) bands.push_back({s.begin, s.lowBorder, s.uv[0], s.uv[1]});
  bands.push_back({s.lowBorder, s.size - s.highBorder, s.uv[1], s.uv[2], true});
  if (s.highBorder > 0) bands.push_back({s.size - s.highBorder, s.end, s.uv[2], s.uv[3]});
  return bands;
}

/// The low border at both ends, and between them its inner edge, stretched.
Bands MirroredLowBorder(const Slicing& s) {
  const Band middle{s.lowBorder, s.end - s.lowBorder, s.uv[1], s.uv[1], true};
  if (s.lowBorder <= 0) return {middle};
  return {{s.begin, middle.from, s.uv[0], s.uv[1]}, middle, {middle.to, s.end, s.uv[1], s.uv[0]}};
}

/// The high border on both sides of the middle, and the sprite's body from there to the ends.
Bands MirroredHighBorder(const Slicing& s) {
  const float inner = s.size / 2 - s.highBorder;
  return {{s.begin, inner, s.uv[0], s.uv[2]},
          {inner, s.end / 2, s.uv[2], s.uv[3], true},
          {s.end / 2, s.end - inner, s.uv[3], s.uv[2], true},
          {s.end - inner, s.end, s.uv[2], s.uv[0]}};
}

/// All slices of the sprite up to the middle, and back again.
Bands MirroredWhole(const Slicing& s) {
  const float middle = s.size / 2;
  Bands bands{{s.begin, s.lowBorder, s.uv[0], s.uv[1]}, {s.lowBorder, middle - s.highBorder, s.uv[1], s.uv[2], true}};
  if (s.highBorder > 0) {
    bands.push_back({middle - s.highBorder, middle, s.uv[2], s.uv[3]});
    bands.push_back({middle, middle + s.highBorder, s.uv[3], s.uv[2]});
  }
  bands.push_back({middle + s.highBorder, s.end - s.lowBorder, s.uv[2], s.uv[1], true});
  bands.push_back({s.end - s.lowBorder, s.end, s.uv[1], s.uv[0]});
  return bands;
}

void AddCells(host::UIMesh& mesh, const host::Image& image, Vector2 origin, const Bands& columns, const Bands& rows) {
  for (const Band& row : rows) {
    for (const Band& column : columns) {
      if (row.central && column.central && !image.FillsCenter()) continue;
      mesh.AddQuad(Rect::FromCorners(origin + Vector2(column.from, row.from), origin + Vector2(column.to, row.to)),
                   image.GetColor(), Rect::FromCorners({column.uvFrom, row.uvFrom}, {column.uvTo, row.uvTo}));
    }
  }
}

}  // namespace

void MirrorImage::Describe(host::Type<MirrorImage>& type) {
  type.Authored("_mirrorType", &MirrorImage::_mirrorType);
  type.Property("mirrorType", &MirrorImage::mirrorType, &MirrorImage::SetMirrorType);
}

void MirrorImage::SetNativeSize() {
  if (!GetSprite()) return;
  const Vector2 copies(Mirrors(host::kHorizontal) ? 2 : 1, Mirrors(host::kVertical) ? 2 : 1);
  GetRect().SetAnchorMax(GetRect().AnchorMin());
  GetRect().SetSizeDelta(GetSprite()->Area().Size() * copies / PixelsPerUnit());
  SetAllDirty();
}

void MirrorImage::PopulateMesh(host::UIMesh& mesh) {
  if (!ActiveSprite()) return Image::PopulateMesh(mesh);
  if (GetImageType() == host::ImageType::Sliced) return AddSliced(mesh);
  if (GetImageType() != host::ImageType::Filled) AddSimple(mesh, PreservesAspect());
}

void MirrorImage::AddSimple(host::UIMesh& mesh, bool preserveAspect) const {
  const Rect rect = DrawingRect(preserveAspect), uv = InsetUV(*ActiveSprite(), 1);
  const auto along = [&](Axis axis) -> Bands {
    const float size = rect.Size()[axis], low = uv.Min()[axis], high = uv.Max()[axis];
    if (!Mirrors(axis)) return {{0, size, low, high}};
    return {{0, size / 2, low, high}, {size / 2, size, high, low}};
  };
  AddCells(mesh, *this, rect.Min(), along(host::kHorizontal), along(host::kVertical));
}

void MirrorImage::AddSliced(host::UIMesh& mesh) const {
  const bool mirrorsX = Mirrors(host::kHorizontal), mirrorsY = Mirrors(host::kVertical);
  const Slicing x = SliceAlong(host::kHorizontal, *this, mirrorsX), y = SliceAlong(host::kVertical, *this, mirrorsY);
  if (ActiveSprite()->Border() == host::Edges() || (mirrorsX && !FitsTwice(x)) || (mirrorsY && !FitsTwice(y)))
    return AddSimple(mesh, false);

  const auto add = [&](const Bands& columns, const Bands& rows) {
    AddCells(mesh, *this, LocalRect().Min(), columns, rows);
  };
  if (!mirrorsY) return add(x.lowBorder > 0 ? MirroredWhole(x) : MirroredHighBorder(x), Unmirrored(y));
  if (!mirrorsX) return add(Unmirrored(x), y.lowBorder > 0 ? MirroredLowBorder(y) : MirroredHighBorder(y));
  if (x.lowBorder > 0 || y.lowBorder > 0) return add(MirroredLowBorder(x), MirroredLowBorder(y));
  add(MirroredHighBorder(x), MirroredHighBorder(y));
}
