-- The entry of the sample game. The client calls these globals by name.

local Screens = require("Common.Screens")
local Texts = require("Common.Texts")
local GameServer = require("Common.GameServer")

function Main()
  print("Main: edition " .. require("Edition"))
  local sounds = SoundManager.Instance
  sounds:CloseTheMusic(sounds.IsCloseTheMusic)
  ZephonEngine.LoadManager.Instance:LoadAndWarmupSVC()

  Texts.Install()
  Screens.Open("Home")
end

function Update(dt)
  Screens.Update(dt)
end

function OnLevelWasLoaded(_, path)
  print("Scene loaded: " .. path)
end

function OnApplicationPause(paused)
  print(paused and "Paused" or "Resumed")
end

function OnApplicationQuit()
  GameServer.Disconnect()
end

function ExceptionTrackBack(message)
  print("Script error: " .. message)
end
