-- The battle screen: a mage casts abilities at three golems. The script picks the clip and the targets; the clip's
-- events and the mage's effect configuration do the rest.

local BattleGrid = require("Common.BattleGrid")
local Screens = require("Common.Screens")
local Ui = require("Common.Ui")

local FIELD = "Battle/Field.prefab"
local MAGE = "Battle/Units/Mage.prefab"
local GOLEM = "Battle/Units/Golem.prefab"
local SCOUT = "Battle/Units/Scout.prefab"
local MAGE_EFFECTS = "Battle/Config/Mage.asset"

-- Each has a clip and a button of its name.
local ABILITIES = {"Firebolt", "Volley"}
local TARGET_COUNTS = {Firebolt = 1, Volley = 3}

local Battle = {panel = "UI/Prefabs/Battle/BattlePanel.prefab", hidesBackdrop = true}
Battle.assets = {Battle.panel, FIELD, MAGE, GOLEM, SCOUT, MAGE_EFFECTS}
for _, ability in ipairs(ABILITIES) do
  table.insert(Battle.assets, "Animations/Character/Abilities/" .. ability .. ".anim")
end

local world, field, mage, scout, golems, hits, casting

local function Loader() return ZephonEngine.LoadManager.Instance end

local function AddMage(spot)
  mage = Loader():GetGameObject(MAGE, spot)
  -- A unit takes its effect components only while it is inactive.
  mage:SetActive(false)
  Corvane.ZylUtil.Link(mage, Loader():GetZylConfig(MAGE_EFFECTS))
  mage:SetActive(true)
  mage:GetComponent(Corvane.CombatUnitAnimatorHelper):Init({}, ABILITIES)
  Corvane.AnimationEventUtil.AddStringEventListener(mage, function(event)
    if event == "AbilityEnded" then casting = false end
  end)
end

local function AddGolem(spot, hitCount)
  local golem = Loader():GetGameObject(GOLEM, spot)
  Corvane.ZylUtil.AddSpawnCB(golem, "Hit", function(effect)
    golem:GetComponent(Host.Animator):SetTrigger("Hit")
    spot:Find("Scorch"):GetComponent(RealTimeDecalMaker).Emit = true
    Ui.Find(field, "BattleCamera", CameraShake):Shake()
    hits = hits + 1
    hitCount.Owner:SetActive(true)
    hitCount:SetTextKey("battle_hits", tostring(hits))
    print("Battle: hit " .. hits .. " shows " .. effect.Name)
  end)
  table.insert(golems, golem)
end

-- An arc to each of the first golems, and their cells on the grid.
local function ShowTargets(count)
  local arcs, targets = field.Transform:Find("Arcs"), {}
  for index, golem in ipairs(golems) do
    arcs:GetChild(index - 1).Owner:SetActive(index <= count)
    if index <= count then targets[index] = golem.Transform end
  end
  BattleGrid.Mark(field, targets)
end

-- The projectiles fly to these golems, and the mage's handlers of "Hit" act on them.
local function Aim(count)
  local anchors, victims = mage:GetComponent(Corvane.ExternalAnchorsProvider), {}
  anchors:Clear()
  for index = 1, count do
    anchors:AddTarget(golems[index].Transform)
    victims[index] = golems[index]:GetComponent(Zyl.ZylGameObject)
  end
  mage:GetComponent(Zyl.ZylGameObject):SpecifyEventTargets("Hit", victims)
end

local function Cast(ability)
  if casting then return end
  casting = true
  Aim(TARGET_COUNTS[ability])
  ShowTargets(TARGET_COUNTS[ability])
  local clips = mage:GetComponent(Corvane.CombatUnitAnimatorHelper)
  clips:AddExtraClipOverride("Ability", ability)
  clips:ApplyOverrides()
  mage:GetComponent(Host.Animator):SetTrigger("Ability")
end

-- The pines show in the high tier only.
local function BindQualitySwitch(panel)
  local quality, Level = QualityController.Instance, QualityController.QualityLevel
  local function ShowTier()
    local tier = quality.Quality == Level.Low and "low" or "high"
    Ui.Text(panel, "QualityLabel"):SetTextKey("battle_quality_" .. tier)
  end
  ShowTier()
  Ui.OnClick(Ui.Find(panel, "QualityButton"), function()
    quality:SetQuality(quality.Quality == Level.Low and Level.High or Level.Low)
    ShowTier()
  end)
end

function Battle.Open(panel)
  world = Host.SceneObject.New("BattleWorld")
  field = Loader():GetGameObject(FIELD, world.Transform)
  golems, hits, casting = {}, 0, false

  AddMage(field.Transform:Find("CasterSpot"))
  local spots = field.Transform:Find("TargetSpots")
  for index = 0, spots.ChildCount - 1 do AddGolem(spots:GetChild(index), Ui.Text(panel, "HitCount")) end
  scout = Loader():GetGameObject(SCOUT, world.Transform)
  BattleGrid.Init(field)
  ShowTargets(1)
  BindQualitySwitch(panel)

  for _, ability in ipairs(ABILITIES) do
    Ui.OnClick(Ui.Find(panel, ability .. "Button"), function() Cast(ability) end)
  end
  Ui.OnClick(Ui.Find(panel, "BackButton"), function() Screens.Open("Home") end)
end

-- The mage takes its banks with it, and so the pools and every effect that still shows.
function Battle.Close()
  mage:GetComponent(Corvane.ExternalAnchorsProvider):Clear()
  Corvane.AnimationEventUtil.RemoveStringEventListener(mage)
  Ui.Discard(mage)
  for _, golem in ipairs(golems) do
    Corvane.ZylUtil.RemoveSpawnCB(golem)
    Ui.Discard(golem)
  end
  Ui.Discard(scout)
  Ui.Discard(field)
  world:Destroy()
end

return Battle
