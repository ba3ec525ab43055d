/*
 * Applies values authored on an object to the host, or just carries them for others to read. The
 * frame-rate cap is handed over once, in Start, while a sorting order is set whenever
 * SetRendererOrder is called. The rebuild monitor instead reads the host's queue in every Update
 * and changes nothing in it.
 */
#include "ui/common/small_components.h"

#include "host/base/log.h"
#include "host/base/type.h"
#include "host/graphics/renderer.h"
#include "host/gui/canvas.h"
#include "host/gui/rebuild_queue.h"
#include "host/scene/application.h"

namespace {

void LogRebuild(const host::Component* element) {
  // Logging one element may destroy another that is still on the copied list.
  if (!element) return;
  const auto* const canvas = element->Owner().GetComponentInParent<host::Canvas>();
  host::Log::Info("{0}引起{1}网格重建", element->Name(), canvas ? canvas->Name() : "");
}

}  // namespace

void ZephonEngine::FPSDisplay::Describe(host::Type<FPSDisplay>& type) {
  type.Authored("targetFPS", &FPSDisplay::targetFPS);
}

void ZephonEngine::FPSDisplay::Start() { host::Application::SetTargetFrameRate(targetFPS); }

void SortingOrderOffset::Describe(host::Type<SortingOrderOffset>& type) {
  type.AuthoredField("offset", &SortingOrderOffset::offset);
  type.Method("SetRendererOrder", &SortingOrderOffset::SetRendererOrder);
}

void SortingOrderOffset::SetRendererOrder(std::string_view layerName, int baseOrder) {
  const host::Ref<host::Renderer> renderer = Owner().GetComponent<host::Renderer>();
  renderer->SetSortingLayer(host::LayerNamed(layerName).value_or(-1));
  // The sum is made in double, where two ints cannot overflow. A base of 100 with an offset of -5
  // gives 95.
  renderer->SetSortingOrder(host::TruncateToInt(static_cast<double>(baseOrder) + offset));
}

void CanvasRebuildMonitor::Update() {
  // Copied, since whoever listens to the log may change the UI.
  const host::RebuildQueue& queue = host::RebuildQueue::Current();
  std::vector<host::Ref<host::Component>> waiting(queue.PendingLayouts().begin(), queue.PendingLayouts().end());
  // Layouts come first. An element that waits in both queues is logged twice.
  waiting.insert(waiting.end(), queue.PendingGraphics().begin(), queue.PendingGraphics().end());
  for (const auto& element : waiting) LogRebuild(element.Get());
}

void DotInfo::Describe(host::Type<DotInfo>& type) { type.Authored("dotBelong", &DotInfo::dotBelong); }

void TweenAnimationCurve::Describe(host::Type<TweenAnimationCurve>& type) {
  type.AuthoredField("curve", &TweenAnimationCurve::curve);
}
