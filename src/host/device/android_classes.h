#pragma once

#include <string>

#include "host/base/function_ref.h"

namespace host {

class AndroidClass;

inline constexpr const char* kActivityClass = "com.velkor.palemoor.Activity";
/// Gives the data directory, and the block counts of the file system that holds a path.
inline constexpr const char* kStorageClass = "android.os.StatFs";

/// Fills in what stands for the app's own Android classes: the activity, analytics, the social services, and crash
/// reports with push. They grant every request, and answer the scene object "SocialKit" in the next frame.
void DefineAndroidClasses(FunctionRef<AndroidClass&(const std::string& name)> declare);

}  // namespace host
