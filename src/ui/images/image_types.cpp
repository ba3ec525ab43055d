/*
 * Enters the image components in the type registry, each under a fixed name and with its base
 * class, along with the mirror image's enum.
 */
#include "ui/images/image_types.h"

#include "host/base/type.h"
#include "host/base/type_registry.h"
#include "ui/images/atlas_image.h"
#include "ui/images/circle_image.h"
#include "ui/images/mesh_mask.h"
#include "ui/images/mirror_image.h"

void RegisterImageTypes(host::TypeRegistry& types) {
  types.Add<AtlasImage, host::Image>("AtlasImage");
  // Registered as a modifier, since it reshapes the mesh of a graphic beside it and is no image
  // itself.
  types.Add<CircleImage, host::MeshModifier>("CircleImage");
  types.Add<MirrorImage, host::Image>("MirrorImage");
  types.AddEnum<MirrorImage::MirrorType>("MirrorImage.MirrorType", {{"Horizontal", MirrorImage::MirrorType::Horizontal},
                                                                    {"Vertical", MirrorImage::MirrorType::Vertical},
                                                                    {"Quarter", MirrorImage::MirrorType::Quarter}});
  types.Add<MeshMask, host::Component>("MeshMask");
  types.Add<MaskedMesh, host::MeshModifier>("MaskedMesh");
  // This and the next build on MaskedMesh, which is added just before them.
  types.Add<MeshImage, MaskedMesh>("MeshImage");
  types.Add<MeshRawImage, MaskedMesh>("MeshRawImage");
  types.Add<MeshButton, host::UIComponent>("MeshButton");
}
