/*
 * Keeps a handle's count and persist marks, where each mark brings one count. Of the calls that
 * lower the count, only Release closes the handle by itself.
 */
#include "resources/caches/counted_proxy.h"

#include "host/base/log.h"

namespace ZephonEngine {

CountedProxy::CountedProxy(std::string name, std::string_view kind) : m_Name(std::move(name)), m_Kind(kind) {
  if (m_Name.empty()) throw std::invalid_argument(fmt::format("the handle of an {} needs a name", kind));
}

void CountedProxy::Release(int n) {
  DecRefCount(n);
  if (m_RefCount <= 0) Close();
}

void CountedProxy::SetPersist() {
  ++m_PersistCount;
  IncRefCount();
}

void CountedProxy::UnsetPersist() {
  DecRefCount();
  if (Persist()) --m_PersistCount;
}

// With 5 counts and 3 marks, 2 counts and no mark remain.
void CountedProxy::UnsetAllPersist() { DecRefCount(std::exchange(m_PersistCount, 0)); }

void CountedProxy::Close() {
  if (Persist()) return host::SharedLog::Error("Close a Persist {}: {}", m_Kind, m_Name);
  m_Failed = false;
  m_RefCount = 0;
  Unload();
}

}  // namespace ZephonEngine
