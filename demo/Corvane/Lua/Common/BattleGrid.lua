-- Marks cells of the battle field. Only the projector's shader would draw them, so what it is handed goes to the log.

local Ui = require("Common.Ui")

-- One cell to the unit, over the whole ground.
local COLUMNS, ROWS = 14, 9
local CORNER = {x = -7, z = -4}
local TARGET_TILE = {column = 1, row = 0}

local BattleGrid = {}

function BattleGrid.Init(field)
  Ui.Find(field, "Grid", GridProxy):InitWithMapSize(COLUMNS, ROWS)
end

local function Report(field)
  local marked = 0
  for _, record in ipairs(Ui.Find(field, "Grid", Host.Projector).Material:GetVectorArray("_MapData")) do
    if record.z > 0 and record.w >= 0 then marked = marked + 1 end
  end
  print("Battle: cells marked on the grid: " .. marked)
end

-- Colours and frames the cells on which these transforms stand, in place of those marked before.
function BattleGrid.Mark(field, transforms)
  local grid = Ui.Find(field, "Grid", GridProxy)
  grid.DrawFrameGrids:Clear()
  for _, transform in ipairs(transforms) do
    local x, y = math.ceil(transform.Position.x - CORNER.x), math.ceil(transform.Position.z - CORNER.z)
    grid:SetGridColor(x, y, TARGET_TILE.column, TARGET_TILE.row, 0.6)
    grid.DrawFrameGrids:Add(x)
    grid.DrawFrameGrids:Add(y)
  end
  grid:DrawFrame()
  grid:Apply()
  Report(field)
end

return BattleGrid
