-- A scene on a timeline, which idles on its dialogue clip until the player has read it.

local Story = require("Common.Story")
local Ui = require("Common.Ui")

local SCENE = "Story/NightWatch.prefab"
local WARDEN, SCOUT, FIRE = "Story/Warden.prefab", "Story/Scout.prefab", "Story/Fire.prefab"

return Story.Screen({SCENE, WARDEN, SCOUT, FIRE}, function(panel, Take)
  local scene = Take(SCENE)
  local player = scene:GetComponent(Host.TimelinePlayer)
  Take(FIRE, Ui.Find(scene, "FireSpot"))
  player:Bind("Warden", Take(WARDEN, scene))
  player:Bind("Scout", Take(SCOUT, Ui.Find(scene, "ScoutSpot")))
  player:Bind("Veil", Ui.Find(panel, "Veil"))
  Ui.Find(panel, "Cover"):SetActive(false)
  return scene:GetComponent(Corvane.Timeline.DialogueController)
end)
