-- What every screen needs of the UI.

local Ui = {}

local CONFIRM_PANEL = "UI/Prefabs/Common/CommonConfirmPanel.prefab"
local POP_UP_PANEL = "UI/Prefabs/Common/PopUpPanel.prefab"

local function Loader() return ZephonEngine.LoadManager.Instance end

function Ui.Load(assets, onLoaded)
  Loader():AddPoolTemplateLua(assets, onLoaded, nil, ZephonEngine.LoadPriority.Default, 0)
end

-- An instance of a pooled template, under the object of that name.
function Ui.Take(template, parentName)
  return Loader():GetGameObject(template, Host.SceneObject.Find(parentName).Transform)
end

-- Destroys an instance with its listeners; the last one takes its template out of the pool.
function Ui.Discard(instance)
  Loader():ReleaseGameObject(instance, true)
end

-- The object of that name below root, or one of its components.
function Ui.Find(root, name, class)
  local transform = assert(root.Transform:FindDescendant(name), name)
  return class and transform:GetComponent(class) or transform.Owner
end

function Ui.Text(root, name)
  return Ui.Find(root, name, LocalizationText)
end

function Ui.OnClick(object, action)
  ZephonEngine.UIEventListener.AddButtonClick(object, function() action() end, true)
end

function Ui.Confirm(key, onConfirmed)
  Ui.Load({CONFIRM_PANEL}, function()
    local panel = Ui.Take(CONFIRM_PANEL, "PopUpLayer")
    Ui.Text(panel, "Message"):SetTextKey(key)
    Ui.OnClick(Ui.Find(panel, "CancelButton"), function() Ui.Discard(panel) end)
    Ui.OnClick(Ui.Find(panel, "ConfirmButton"), function()
      Ui.Discard(panel)
      onConfirmed()
    end)
  end)
end

-- A line across the screen, for two seconds.
function Ui.PopUp(key, ...)
  local arguments = {...}
  Ui.Load({POP_UP_PANEL}, function()
    local panel = Ui.Take(POP_UP_PANEL, "PopUpLayer")
    Ui.Text(panel, "Message"):SetTextKeyByLuaTable(key, arguments)
    Host.StartRoutine(function()
      Host.WaitSeconds(2)
      Loader():ReleaseGameObject(panel, false)
    end)
  end)
end

return Ui
