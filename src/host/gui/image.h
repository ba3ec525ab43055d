#pragma once

#include "host/gui/graphic.h"
#include "host/gui/layout.h"

namespace host {

enum class ImageType { Simple, Sliced, Tiled, Filled };

/// The side from which a filled image grows.
enum class FillOrigin { Left, Right, Bottom, Top };

/// Shows a sprite; without one, a rectangle of its colour. Main thread only.
class Image : public Graphic, public LayoutSource {
 public:
  static void Describe(Type<Image>& type);

  const std::shared_ptr<Sprite>& GetSprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<Sprite> sprite) { ChangeShape(sprite_, std::move(sprite)); }
  /// Shown in place of the sprite for as long as it is set.
  const std::shared_ptr<Sprite>& OverrideSprite() const { return override_sprite_; }
  void SetOverrideSprite(std::shared_ptr<Sprite> sprite) { ChangeShape(override_sprite_, std::move(sprite)); }
  /// The one that is shown; null when there is none.
  const Sprite* ActiveSprite() const { return override_sprite_ ? override_sprite_.get() : sprite_.get(); }

  ImageType GetImageType() const { return image_type_; }
  void SetImageType(ImageType type) { ChangeShape(image_type_, type); }
  bool PreservesAspect() const { return preserve_aspect_; }
  void SetPreservesAspect(bool preserve) { ChangeLook(preserve_aspect_, preserve); }
  /// Whether a sliced image draws its middle.
  bool FillsCenter() const { return fill_center_; }
  void SetFillsCenter(bool fill) { ChangeLook(fill_center_, fill); }
  /// How much of a filled image shows, from 0 to 1.
  float FillAmount() const { return Clamp01(fill_amount_); }
  void SetFillAmount(float amount) { ChangeLook(fill_amount_, Clamp01(amount)); }
  FillOrigin GetFillOrigin() const { return fill_origin_; }
  void SetFillOrigin(FillOrigin origin) { ChangeLook(fill_origin_, origin); }

  /// The active sprite's pixels to one unit of the canvas: 1 for a sprite of the usual density.
  float PixelsPerUnit() const;
  /// Where one unsliced quad of the active sprite goes: its rectangle, less the sprite's padding.
  Rect DrawingRect(bool preserve_aspect) const;

  /// Gives its rectangle the size of the sprite.
  virtual void SetNativeSize();

  LayoutSizes Measure(Axis axis) const override;

 protected:
  void PopulateMesh(UIMesh& mesh) override;
  std::shared_ptr<Texture> MainTexture() const override;

 private:
  void AddSlices(UIMesh& mesh, const Sprite& sprite) const;
  void AddTiles(UIMesh& mesh, const Sprite& sprite) const;
  void AddFilledPart(UIMesh& mesh, const Rect& uv) const;

  std::shared_ptr<Sprite> sprite_;
  std::shared_ptr<Sprite> override_sprite_;
  ImageType image_type_ = ImageType::Simple;
  bool preserve_aspect_ = false;
  bool fill_center_ = true;
  float fill_amount_ = 1;
  FillOrigin fill_origin_ = FillOrigin::Left;
};

/// Shows a part of a texture. Main thread only.
class RawImage : public Graphic {
 public:
  static void Describe(Type<RawImage>& type);

  const std::shared_ptr<Texture>& GetTexture() const { return texture_; }
  void SetTexture(std::shared_ptr<Texture> texture) { ChangeLook(texture_, std::move(texture)); }
  Rect UVRect() const { return uv_rect_; }
  void SetUVRect(Rect uv) { ChangeLook(uv_rect_, uv); }

 protected:
  void PopulateMesh(UIMesh& mesh) override { mesh.AddQuad(LocalRect(), GetColor(), uv_rect_); }
  std::shared_ptr<Texture> MainTexture() const override { return texture_ ? texture_ : Graphic::MainTexture(); }

 private:
  std::shared_ptr<Texture> texture_;
  Rect uv_rect_ = kWholeTexture;
};

}  // namespace host
