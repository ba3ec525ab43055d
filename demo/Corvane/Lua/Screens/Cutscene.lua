-- A cutscene made of steps, with one or more of every kind.

local Story = require("Common.Story")
local Ui = require("Common.Ui")

local ROOT = "Story/Cutscene.prefab"
local SCENARIO = "Story/Beacon.asset"

local function ShowPictures(panel, cutscene)
  local picture = Ui.Find(panel, "Picture", Host.Image)
  cutscene.onSetSprite = function(sprite, fade)
    local color = picture.Color
    color.a = fade and 0 or 1
    picture.Sprite, picture.Color = sprite, color
    picture.Owner:SetActive(true)
  end
  cutscene.onFadeBg = function(...) picture:GetComponent(Corvane.Cutscence.BackgroundFade):Play(...) end
  cutscene.onClearSprite = function() picture.Owner:SetActive(false) end
end

return Story.Screen({ROOT, SCENARIO}, function(panel, Take)
  local cutscene = Take(ROOT):GetComponent(Corvane.Cutscence.CutsceneController)
  cutscene:SetScenarioScript(ZephonEngine.LoadManager.Instance:GetScenarioScript(SCENARIO))
  cutscene.onCutsceneReady = function() Ui.Find(panel, "Cover"):SetActive(false) end
  ShowPictures(panel, cutscene)
  cutscene:Init()
  return cutscene
end)
