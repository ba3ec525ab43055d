#pragma once

#include <memory>

#include "engine/tasks/thread_cross_access_helper.h"
#include "host/io/tcp_client.h"

namespace ZephonEngine {

/// The hook of the scripts' connection. It changes no byte, since the framing is theirs, and moves what is received
/// over to the main thread.
class SocketPackage final : public host::TcpPackage {
 public:
  explicit SocketPackage(std::shared_ptr<HandOffQueue> queue) : m_Queue(std::move(queue)) {}

  void Unpack(std::string bytes, const Continuation& next) override {
    m_Queue->ExecuteOnMainThread(next, std::move(bytes));
  }
  void Pack(std::string bytes, const Continuation& next) override { next(bytes); }

 private:
  const std::shared_ptr<HandOffQueue> m_Queue;
};

}  // namespace ZephonEngine
