-- Shows one screen at a time. A screen is a module Screens/NAME.lua that returns a table with:
--
--   assets          what must be pooled before it opens
--   panel           the UI template among them that is put on the screen layer (optional)
--   hidesBackdrop   true for a screen with a world of its own
--   Open(panel), Update(dt), Close()    the last two are optional
--
-- Its texts are the module Texts/NAME.lua.

local Ui = require("Common.Ui")

local Screens = {}

-- Those that the home screen lists, in order. Each has the text "screen_NAME".
Screens.listed = {
  "Camp",
  "Battle",
  "Cutscene",
  "Timeline",
}

local current, panel, backdrop, loading

local function ShowBackdrop(show)
  if not backdrop then
    backdrop = {Host.SceneObject.Find("UI/Prefabs/PreLoading/Plane.prefab")}
    for piece = 1, 8 do
      table.insert(backdrop, Host.SceneObject.Find("UI/Prefabs/PreLoading/GameLauncherGo_" .. piece .. ".prefab"))
    end
  end
  for _, object in ipairs(backdrop) do object:SetActive(show) end
end

local function CloseCurrent()
  if not current then return end
  if current.Close then current.Close() end
  if panel then Ui.Discard(panel) end
  current, panel = nil, nil
end

function Screens.Open(name)
  if loading then return end
  loading = true
  local screen = require("Screens." .. name)
  Ui.Load(screen.assets, function()
    loading = false
    CloseCurrent()
    ShowBackdrop(not screen.hidesBackdrop)
    current, panel = screen, screen.panel and Ui.Take(screen.panel, "ScreenLayer")
    screen.Open(panel)
    print("Screen: " .. name)
  end)
end

function Screens.Update(dt)
  if current and current.Update then current.Update(dt) end
end

return Screens
