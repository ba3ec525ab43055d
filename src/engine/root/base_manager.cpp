/*
 * Links a manager back to its root without owning it, avoiding an ownership cycle.
 */
#include "engine/root/base_manager.h"

#include "engine/root/engine_system.h"

namespace ZephonEngine {

void BaseManager::Init(EngineSystem& system) { m_EngineSystem = system; }

EngineSystem& BaseManager::Engine() const { return *m_EngineSystem; }

}  // namespace ZephonEngine
