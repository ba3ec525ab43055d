/*
 * Exposes a TCP connection to scripts and builds its client only when a call needs one. State
 * events go from the client to the plain lane of the hand-off queue, and chunks get there through
 * `SocketPackage`, so both reach the script callbacks on the main thread. `Close` drops the
 * client, and the next connect builds a fresh one with the same callbacks.
 */
#include "engine/network/socket_instance.h"

#include "engine/network/socket_package.h"
#include "host/base/type.h"

namespace ZephonEngine {

// The strings are the names scripts use, so they must stay the same when a C++ member is renamed.
void SocketInstance::Describe(host::Type<SocketInstance>& type) {
  type.Constructor<>();
  type.Method("Connect", &SocketInstance::Connect);
  type.Method("ConnectDomain", &SocketInstance::ConnectDomain);
  type.Method("Send", &SocketInstance::Send);
  type.Method("Close", &SocketInstance::Close);
  type.Method("Dispose", &SocketInstance::Dispose);
  type.Method("SetSendTimeout", &SocketInstance::SetSendTimeout);
  type.Method("SetReceiveTimeout", &SocketInstance::SetReceiveTimeout);
  type.Method("SetSendBufferSize", &SocketInstance::SetSendBufferSize);
  type.Method("SetReceiveBufferSize", &SocketInstance::SetReceiveBufferSize);
  type.Field("ConnectingCB", &SocketInstance::ConnectingCB);
  type.Field("ConnectedCB", &SocketInstance::ConnectedCB);
  type.Field("ConnectFailedCB", &SocketInstance::ConnectFailedCB);
  type.Field("DisconnectedCB", &SocketInstance::DisconnectedCB);
  type.Field("ReceiveDataCB", &SocketInstance::ReceiveDataCB);
}

void SocketInstance::Close() {
  RequireNotDisposed();
  m_Tcp.reset();
}

void SocketInstance::Dispose() {
  // Has to come before the flag is set, because `Close` throws on a disposed socket. A second
  // `Dispose` throws here for the same reason.
  Close();
  m_Disposed = true;
  for (auto* callback : {&ConnectingCB, &ConnectedCB, &ConnectFailedCB, &DisconnectedCB, &ReceiveDataCB}) {
    callback->Reset();
  }
}

host::TcpClient& SocketInstance::Tcp() {
  RequireNotDisposed();
  if (!m_Tcp) CreateTcp();
  return *m_Tcp;
}

void SocketInstance::CreateTcp() {
  // Throws while there is no "GameMain" to hold the helper; `m_Tcp` then stays null, and a later
  // call tries again.
  const std::shared_ptr<HandOffQueue>& queue = ThreadCrossAccessHelper::Instance().Queue();
  // The function called is the one that is set when the action runs, not when it was posted.
  const auto posting = [&](const host::ScriptFunction SocketInstance::*callback) {
    const HandOffQueue::Action call = host::Guarded(this, [this, callback] { (this->*callback).Call(); });
    // Holds its own share of the queue, so an event that fires after a restart still has a queue
    // to post to; that queue is closed by then and drops the action.
    return [queue, call] { queue->ExecuteOnMainThread(call); };
  };
  // `received` is not posted like the other four, because `SocketPackage` has already moved the
  // chunk to the main thread.
  host::TcpClient::Events events{
      .connecting = posting(&SocketInstance::ConnectingCB),
      .connected = posting(&SocketInstance::ConnectedCB),
      .connect_failed = posting(&SocketInstance::ConnectFailedCB),
      .disconnected = posting(&SocketInstance::DisconnectedCB),
      .received = host::Guarded(this, [this](const std::string& chunk) { ReceiveDataCB.Call(chunk); }),
  };
  m_Tcp = std::make_unique<host::TcpClient>(std::make_shared<SocketPackage>(queue), std::move(events));
}

void SocketInstance::RequireNotDisposed() const {
  if (m_Disposed) throw std::logic_error("the socket has been disposed");
}

}  // namespace ZephonEngine
