-- The home screen: the client's services, the language menu, and the way to the other screens.

local GameServer = require("Common.GameServer")
local Screens = require("Common.Screens")
local Texts = require("Common.Texts")
local Ui = require("Common.Ui")
local json = require("cjson")

local NEWS_CARD = "UI/Prefabs/News/NewsCard.prefab"

local Home = {panel = "UI/Prefabs/Home/HomePanel.prefab"}
Home.assets = {Home.panel, NEWS_CARD}

local news

-- The answer may come after the player has left.
local function Reply(label, key, ...)
  if not Host.IsAlive(label) then return end
  label.Owner:SetActive(true)
  label:SetTextKey(key, ...)
  print(label.Name .. ": " .. label.Text)
end

local function BindServices(panel)
  local pingReply, loginReply = Ui.Text(panel, "PingReply"), Ui.Text(panel, "LoginReply")
  Ui.OnClick(Ui.Find(panel, "PingButton"), function()
    GameServer.Ask("hello, moor", function(answer)
      if answer then Reply(pingReply, "home_ping_reply", answer) else Reply(pingReply, "home_ping_failed") end
    end)
  end)
  Ui.OnClick(Ui.Find(panel, "LoginButton"), function()
    SocialManager.Login(SocialKit.LoginType.AUTO, NuvoSDK.GetDeviceId(), function(result)
      local account = json.decode(result)
      NuvoSDK.QuorraLoginWithUserId(account.userId)
      Reply(loginReply, "home_login_reply", account.userId)
    end)
  end)
  Ui.OnClick(Ui.Find(panel, "RestartButton"), function() Ui.Confirm("home_restart_question", SocialManager.RestartGame) end)
end

local function BindLanguages(panel)
  for _, language in ipairs(Texts.languages) do
    Ui.OnClick(Ui.Find(panel, "Language_" .. language), function()
      Texts.Switch(language, function() Ui.PopUp("home_language_changed") end)
    end)
  end
end

local function ListScreens(panel)
  local pattern = Ui.Find(panel, "Entry")
  for _, name in ipairs(Screens.listed) do
    local entry = pattern:Instantiate(pattern.Transform.Parent)
    entry.Name = name .. "Button"
    entry:SetActive(true)
    Ui.Text(entry, "Label"):SetTextKey("screen_" .. name)
    Ui.OnClick(entry, function() Screens.Open(name) end)
  end
end

function Home.Open(panel)
  news = Ui.Take(NEWS_CARD, "NewsSlot")
  Ui.Text(panel, "Edition"):SetTextKeyWithMultiValue("home_edition",
    {client = ZephonEngine.EngineConfig.GameVersion, edition = require("Edition")})
  BindServices(panel)
  BindLanguages(panel)
  ListScreens(panel)
end

function Home.Close()
  Ui.Discard(news)
end

return Home
