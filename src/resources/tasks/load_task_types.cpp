/*
 * Describes the load requests and tasks to the type registry, under the names by which scripts can
 * reach them. Each Describe lists the members of one class, and RegisterLoadTaskTypes adds the
 * types with their bases.
 */
#include "resources/tasks/load_task_types.h"

#include "host/base/type.h"
#include "host/script/script_handles.h"
#include "resources/tasks/load_bundle_task.h"

namespace ZephonEngine {

void LoadTemplateData::Describe(host::Type<LoadTemplateData>& type) {
  type.Constructor<>();
  type.Constructor<std::vector<std::string>, EngineEventHandler, EngineEventHandler, LoadPriority, int>();
  type.Field("assetNames", &LoadTemplateData::assetNames);
  type.Field("onFinish", &LoadTemplateData::onFinish);
  type.Field("onProgress", &LoadTemplateData::onProgress);
  type.Field("priority", &LoadTemplateData::priority);
  // The scheduler copies priority and uniqueId when a task is scheduled, so a later write to
  // either does not move that task.
  type.Field("uniqueId", &LoadTemplateData::uniqueId);
}

void LoadTask::Describe(host::Type<LoadTask>& type) { type.Property("ErrorList", &LoadTask::ErrorList); }

void LoadAssetTask::Describe(host::Type<LoadAssetTask>& type) {
  // A fraction: 3 of 4 assets read 0.75, and a total of 0 reads 1.
  type.Property("Process", &LoadAssetTask::Process);
  type.Property("CurAssetCount", &LoadAssetTask::CurAssetCount);
  type.Property("TotalRequestAssetCount", &LoadAssetTask::TotalRequestAssetCount);
  // Name and asset are set before ProcessEvent is raised, so a handler reads the item just
  // delivered.
  type.Property("CurLoadAssetName", &LoadAssetTask::CurLoadAssetName);
  type.Property("CurLoadAsset", &LoadAssetTask::CurLoadAsset);
}

void LoadBundleTask::Describe(host::Type<LoadBundleTask>& type) {
  // Names and numbers only: the bundle proxies themselves are not exposed.
  type.Property("Process", &LoadBundleTask::Process);
  type.Property("CurBundleCount", &LoadBundleTask::CurBundleCount);
  type.Property("TotalRequestBundleCount", &LoadBundleTask::TotalRequestBundleCount);
  type.Property("CurLoadBundleName", &LoadBundleTask::CurLoadBundleName);
}

void RegisterLoadTaskTypes(host::TypeRegistry& types) {
  types.AddEnum<LoadPriority>("ZephonEngine.LoadPriority", {{"Default", LoadPriority::Default},
                                                            {"High", LoadPriority::High},
                                                            {"Permanent", LoadPriority::Permanent},
                                                            {"Invalid", LoadPriority::Invalid}});
  types.Add<LoadTemplateData, host::Object>("ZephonEngine.LoadTemplateData");
  types.Add<LoadTask, host::Object>("ZephonEngine.LoadTask");
  // LoadTask is added before the two types that name it as their base.
  types.Add<LoadAssetTask, LoadTask>("ZephonEngine.LoadAssetTask");
  types.Add<LoadBundleTask, LoadTask>("ZephonEngine.LoadBundleTask");
}

}  // namespace ZephonEngine
