-- The connection to the game server. A message is a string with its 16-bit length in front.

local GameServer = {}

local socket

local function ReadMessages(received, onMessage)
  local length
  while true do
    if not length and received:currentSize() >= 2 then length = struct.unpack(">I2", received:get(2)) end
    if not length or received:currentSize() < length then
      coroutine.yield()
    else
      onMessage(received:get(length))
      length = nil
    end
  end
end

function GameServer.Disconnect()
  if socket then socket:Dispose() end
  socket = nil
end

-- Sends one message to the first server of the list, and calls back with its answer, or with nil.
function GameServer.Ask(message, onAnswer)
  local function Finish(answer)
    GameServer.Disconnect()
    onAnswer(answer)
  end

  GameServer.Disconnect()
  local host, port = ServerListUtil.AllServers:Get(0).ServerIP:match("^(.*):(%d+)$")
  local received = ZephonEngine.DataBuffer.New(256)
  local read = coroutine.wrap(ReadMessages)
  read(received, Finish)

  socket = ZephonEngine.SocketInstance.New()
  socket.ConnectFailedCB = Finish
  socket.DisconnectedCB = Finish
  socket.ConnectedCB = function()
    local bytes = ZephonEngine.ByteArray.New():AppendString(message)
    socket:Send(bytes:GetBytes():sub(1, bytes:GetCurrentSize()))
  end
  socket.ReceiveDataCB = function(chunk)
    received:put(chunk)
    read()
  end
  socket:ConnectDomain(host, tonumber(port))
end

return GameServer
