-- The camp: the UI components at work. Its widgets come from the markings on its templates.

local Screens = require("Common.Screens")
local Ui = require("Common.Ui")
local json = require("cjson")

local Listener = ZephonEngine.UIEventListener

local Camp = {panel = "UI/Prefabs/Camp/CampPanel.prefab"}
Camp.assets = {Camp.panel, "UI/Prefabs/Camp/RankRow.prefab", "UI/Prefabs/Camp/ChatRow.prefab"}

local PLAYERS, OWN_INDEX = 10000, 7341
local FIRST_NAMES = {"Ash", "Briar", "Cinder", "Dusk", "Elder", "Fen", "Grey"}
local LAST_NAMES = {"warden", "fox", "thorn", "rider", "heron", "blade", "song", "wick", "moth"}
local OWN_ROW, OTHER_ROW = {r = 0.2, g = 0.31, b = 0.52, a = 1}, {r = 0.125, g = 0.165, b = 0.25, a = 1}
local ROOM_AROUND_MESSAGE = 44

local view

local function Widgets(object)
  local widgets = {}
  UIFieldCfgMgr.InitUIFieldCfg(object, widgets)
  return widgets
end

local function Language() return LocalizationSystem.Instance.CurrentLanguage:sub(1, 2) end

local function Number(value) return CultureLocalInfo.Instance:GetLocalFormat(value, Language(), false) end

local function ShowSender(label, name)
  if name then label:SetTextValue(name) else label:SetTextKey("camp_you") end
end

local function BindRanking()
  view.ranking.onInitializeItem = function(item, index)
    local row, own = Widgets(item), index == OWN_INDEX
    row.rankRow.Color = own and OWN_ROW or OTHER_ROW
    row.place:SetTextValue(Number(index + 1))
    ShowSender(row.player, not own and FIRST_NAMES[index % #FIRST_NAMES + 1] .. LAST_NAMES[index % #LAST_NAMES + 1])
    row.score:SetTextValue(Number((PLAYERS - index) * 37))
  end
  view.ranking:Init(PLAYERS)
  Ui.OnClick(view.jumpButton, function() view.ranking:SetUpdateRectItem(OWN_INDEX - 4) end)
end

local function Translate(chat, message, index)
  LiveData.Instance:Translate(message.text, message.language, Language(), function(answer)
    local parsed, result = pcall(json.decode, answer)
    if not (parsed and type(result) == "table" and result.translation) then return Ui.PopUp("camp_translate_failed") end
    message.text, message.language = result.translation.targetText, Language()
    print("Translated: " .. message.text)
    if Host.IsAlive(chat) then chat:RefreshItem(index) end
  end)
end

local function BindChat()
  local messages = {
    {sender = "Fenrider", language = "fr",
     text = "J'arrive avec deux archers et un soigneur. Attendez-moi près du vieux pont avant d'attaquer !"},
    {sender = "Greythorn", language = "de", text = "Wer hält heute Nacht das Nordtor?"},
    {sender = "Ashwarden", language = "en", text = "We do. Bring torches, the mist is thick past the second tower."},
    {sender = "Duskmoth", language = "es", text = "¡Buena suerte a todos!"},
  }
  local chat, input = view.chat, view.chatInput
  chat.onInitializeItem = function(item, index)
    local row, message = Widgets(item), messages[index + 1]
    ShowSender(row.sender, message.sender)
    row.message:SetTextValue(message.text)
    row.transform.Size = {x = chat.cellWidth, y = row.message.PreferredHeight + ROOM_AROUND_MESSAGE}
    row.translateButton:SetActive(message.language ~= Language())
    Ui.OnClick(row.translateButton, function() Translate(chat, message, index) end)
  end
  chat.onRemoveItem = function(item) Listener.RemoveButtonClick(Widgets(item).translateButton) end
  chat:Init(#messages)

  FilterSensitiveWords.Instance:Initialize("toad\nbogwit", "<>#")
  Listener.AddRichInputFieldEndEdit(input.Owner, function()
    if input.Text == "" then return end
    local _, text = FilterSensitiveWords.Instance:IsContainSensitiveWords(input.Text)
    print("Said: " .. text)
    input.Text = ""
    table.insert(messages, {language = Language(), text = text})
    chat:RefreshAll(#messages)
    chat:SetUpdateRectItem(#messages - 1, {})
  end)
end

local function BindStrips()
  view.banners.onChangeIndexForLua = function(index)
    view.bannerPage:SetTextValue(index + 1 .. " / " .. view.banners.CellCount)
  end
  view.squads.onUpdateForCenterIndex = function(number) view.squadName:SetTextKey("camp_squad", tostring(number)) end
  view.squads:InitComponent()
  view.squads:SetItemCenterByIndex(1)
end

local function BindScreenshot()
  local guide, status = view.guide, view.status
  Ui.OnClick(view.tutorialButton, function()
    guide.Owner:SetActive(true)
    guide:SetTarget(view.screenshotButton.Transform)
  end)
  Ui.OnClick(view.screenshotButton, function()
    guide.Owner:SetActive(false)
    status:SetTextValue("")
    CaptureScreenshotHelper.Instance:CaptureScreenshot(view.transform, function(answer)
      print("Screenshot: " .. answer)
      if Host.IsAlive(status) then status:SetTextKey(answer == "Success" and "camp_saved" or "camp_not_saved") end
    end)
  end)
end

function Camp.Open(panel)
  view = Widgets(panel)
  BindRanking()
  BindChat()
  BindStrips()
  BindScreenshot()
  Ui.OnClick(view.backButton, function() Screens.Open("Home") end)
end

function Camp.Close()
  Listener.RemoveRichInputFieldEndEdit(view.chatInput.Owner)
  view.ranking:Clear()
  view.chat:Clear()
  view.banners.Enabled = false
  view.squads:OnDestroy()
  view = nil
end

return Camp
