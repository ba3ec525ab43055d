/*
 * Enters the list components and their enums in the type registry, under the names given here.
 * Each component is added together with the base type it is registered under.
 */
#include "ui/lists/list_types.h"

#include "host/base/type.h"
#include "host/base/type_registry.h"
#include "ui/lists/carousel_image.h"
#include "ui/lists/scroll_rect_center.h"
#include "ui/lists/ui_wrap_content.h"
#include "ui/lists/ui_wrap_content_extension.h"
#include "ui/lists/ui_wrap_content_item.h"

void RegisterListTypes(host::TypeRegistry& types) {
  types.Add<UIWrapContent, host::Component>("UIWrapContent");
  types.AddEnum<UIWrapContent::Arrangement>(
      "UIWrapContent.Arrangement",
      {{"Horizontal", UIWrapContent::Arrangement::Horizontal}, {"Vertical", UIWrapContent::Arrangement::Vertical}});
  types.Add<UIWrapContentItem, host::UIComponent>("UIWrapContentItem");
  // Its base is another type of this list, which is entered further up.
  types.Add<UIWrapContentExtension, UIWrapContent>("UIWrapContentExtension");
  types.Add<ScrollRectExtension, host::ScrollView>("ScrollRectExtension");
  types.Add<ScrollRectCenter, host::ScrollView>("ScrollRectCenter");
  types.Add<ScrollRectCenterProxy, host::Component>("ScrollRectCenterProxy");
  types.Add<CarouselImage, host::UIComponent>("CarouselImage");
  types.AddEnum<CarouselImage::AxisType>("CarouselImage.AxisType", {{"Horizontal", CarouselImage::AxisType::Horizontal},
                                                                    {"Vertical", CarouselImage::AxisType::Vertical}});
  // The values behind these names are -1 and 1, and the carousel adds them to its index when it
  // advances by itself. Renumbering them would therefore change the movement, even if the names
  // stayed the same.
  types.AddEnum<CarouselImage::LoopDirType>(
      "CarouselImage.LoopDirType",
      {{"RightOrUp", CarouselImage::LoopDirType::RightOrUp}, {"LeftOrDown", CarouselImage::LoopDirType::LeftOrDown}});
}
