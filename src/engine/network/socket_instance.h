#pragma once

#include <memory>
#include <string>

#include "host/io/tcp_client.h"
#include "host/script/script_handles.h"

namespace ZephonEngine {

/// The scripts' raw TCP connection to the game server. The script that made it owns it, and the connection closes with
/// it. Misuse throws; trouble on the network only ever shows as a callback. Main thread only.
///
/// Callbacks run in a later pass of the hand-off queue, never inside a call. One pass runs the state callbacks before
/// the chunks, so a last chunk may follow `DisconnectedCB`.
class SocketInstance final : public host::Object {
 public:
  static void Describe(host::Type<SocketInstance>& type);

  /// An IPv4 or IPv6 address.
  void Connect(const std::string& ip, int port) { Tcp().Connect(ip, port); }
  /// Blocks while the name is looked up.
  void ConnectDomain(const std::string& domain, int port) { Tcp().ConnectDomain(domain, port); }
  void Send(std::string bytes) { Tcp().Send(std::move(bytes)); }

  /// Calls no `DisconnectedCB`, but what had already arrived is still delivered. It may connect again.
  void Close();
  /// Closes it for good, and releases the callbacks.
  void Dispose();

  // These need a socket: one exists from a connect until `Close`.
  void SetSendTimeout(int milliseconds) { Tcp().SetSendTimeout(milliseconds); }
  void SetReceiveTimeout(int milliseconds) { Tcp().SetReceiveTimeout(milliseconds); }
  void SetSendBufferSize(int bytes) { Tcp().SetSendBufferSize(bytes); }
  void SetReceiveBufferSize(int bytes) { Tcp().SetReceiveBufferSize(bytes); }

  host::ScriptFunction ConnectingCB;
  host::ScriptFunction ConnectedCB;
  host::ScriptFunction ConnectFailedCB;
  host::ScriptFunction DisconnectedCB;
  /// Takes each received chunk.
  host::ScriptFunction ReceiveDataCB;

 private:
  /// Made on first use, so that a `Close` during the teardown asks for no hand-off queue.
  host::TcpClient& Tcp();
  void CreateTcp();
  void RequireNotDisposed() const;

  std::unique_ptr<host::TcpClient> m_Tcp;
  bool m_Disposed = false;
};

}  // namespace ZephonEngine
