/*
 * Checks a list of meshes, combines them into a new one and maps its bone indices back onto the
 * skeleton of the first.
 */
#include "presentation/animation/appearance/mesh_utility.h"

#include "host/base/log.h"

namespace Corvane {

std::shared_ptr<host::Mesh> MeshUtility::MergeMeshes(std::span<const std::shared_ptr<host::Mesh>> meshes, int count) {
  if (meshes.empty() || count == 0) {
    host::Log::Error("No mesh to merge");
    return nullptr;
  }
  if (count > std::ssize(meshes)) {
    host::Log::Error("Cannot merge {} meshes out of {}", count, meshes.size());
    return nullptr;
  }
  // A negative count skips this and keeps the whole list.
  if (count > 0) meshes = meshes.first(count);
  if (const auto missing = std::ranges::find(meshes, nullptr); missing != meshes.end()) {
    host::Log::Error("Mesh {} to merge is missing", missing - meshes.begin());
    return nullptr;
  }

  std::shared_ptr<host::Mesh> merged = host::Mesh::Combine(meshes);
  merged->bind_poses = meshes.front()->bind_poses;
  // The bones of later parts are folded back into the first skeleton's range: with 30 bones, index
  // 65 becomes 5. A mesh without bind poses is left alone, as the remainder by zero is undefined.
  if (const int bone_count = static_cast<int>(merged->bind_poses.size())) {
    for (host::BoneWeights& weights : merged->bone_weights) {
      for (host::BoneWeights::Influence& influence : weights.influences) influence.bone %= bone_count;
    }
  }
  return merged;
}

}  // namespace Corvane
