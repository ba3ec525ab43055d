#pragma once

#include "support/resource_test.h"
#include "support/ui_test.h"

namespace test {

/// Pools a row, and shows "List": an upright recycling list of 200 x 300 with rows of 200 x 100 under "Rows". `list`
/// and `view` are the JSON fields of its two components, beginning with their types. It needs a fresh world.
inline host::SceneObject& ShowRecyclingList(UiScreen& screen, std::string_view list = R"("type": "UIWrapContent")",
                                            std::string_view view = R"("type": "ScrollView")") {
  StartWithContent(AsAssets(
      {{"UI/Row.prefab", R"({"name": "Row", "rect": {"anchor": "TopLeft"}, "components": [{"type": "Image"}]})"}}));
  ZephonEngine::LoadManager& loader = ZephonEngine::LoadManager::Instance();
  loader.AddPoolTemplate({"UI/Row.prefab"}, {}, {}, ZephonEngine::LoadPriority::Default, 0);
  if (!Sandbox::RunUntil([&] { return loader.ContainsGameObject("UI/Row.prefab"); }))
    throw std::runtime_error("the row does not load");
  return screen.Show(fmt::format(R"({{"name": "List", "rect": {{"size": [200, 300]}},
      "components": [{{"type": "Image"}}, {{"type": "RectClip"}}, {{{}, "content": "#Rows", "horizontal": false}},
                     {{{}, "arrangement": "Vertical", "cellHeight": 100, "scrollRect": "#List", "content": "#Rows",
                       "prefabPath": "UI/Row.prefab"}}],
      "children": [{{"name": "Rows", "rect": {{"anchor": "TopLeft", "size": [200, 0]}}}}]}})",
                                 view, list));
}

}  // namespace test
