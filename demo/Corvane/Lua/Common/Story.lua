-- What the cutscene and the timeline scene share: the hilltop, the speech bubble, the taps and the way home.

local Screens = require("Common.Screens")
local Ui = require("Common.Ui")

local Position = Corvane.AnimatedDialogue.BubbleData.DialogueBubblePosition
local BUBBLE_X = {[Position.BottomLeft] = -180, [Position.BottomRight] = 180}

local PANEL = "UI/Prefabs/Story/StoryPanel.prefab"
local HILLTOP = "Story/Hilltop.prefab"

local Story = {}

local function Direct(panel, controller)
  local box = Ui.Find(panel, "Bubble")
  controller.onShowBubble = function(bubble)
    box:SetActive(true)
    box.Transform.AnchoredPosition = {x = BUBBLE_X[bubble.Position] or 0, y = box.Transform.AnchoredPosition.y}
    Ui.Text(box, "Speaker"):SetTextKey("story_" .. bubble.Speaker)
    Ui.Text(box, "Speech"):SetTextKey(bubble.SpeechKey)
  end
  controller.onHideCurrentBubble = function() box:SetActive(false) end
  Ui.OnClick(Ui.Find(panel, "TapArea"), function() controller:Continue() end)
  Ui.OnClick(Ui.Find(panel, "SkipButton"), function() controller:SkipAll() end)
end

-- A screen that tells one story. Stage(panel, Take) sets it up and returns its controller, of either kind. What it
-- takes with Take(template, parent) is discarded when the screen closes.
function Story.Screen(assets, Stage)
  local screen = {panel = PANEL, assets = {PANEL, HILLTOP, unpack(assets)}, hidesBackdrop = true}
  local taken, controller

  local function Take(template, parent)
    local instance = ZephonEngine.LoadManager.Instance:GetGameObject(template, parent and parent.Transform)
    table.insert(taken, 1, instance)
    return instance
  end

  function screen.Open(panel)
    taken = {}
    Take(HILLTOP)
    controller = Stage(panel, Take)
    Direct(panel, controller)
  end

  function screen.Update()
    if controller.Finished then Screens.Open("Home") end
  end

  function screen.Close()
    for _, instance in ipairs(taken) do Ui.Discard(instance) end
  end

  return screen
end

return Story
