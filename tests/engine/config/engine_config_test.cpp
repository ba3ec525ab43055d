/*
 * Sets engine switches from Lua and reads them back in C++, which shows that both sides share one
 * EngineConfig, whose version text scripts may read but not assign.
 */
#include "engine/config/engine_config.h"

#include "support/world_test.h"

namespace ZephonEngine {
namespace {

using EngineConfigTest = test::WorldTest;

TEST_F(EngineConfigTest, ScriptsReadTheTextsAndSetTheSwitches) {
  Lua(R"(local config = ZephonEngine.EngineConfig
         assert(config.GameVersion == "1.11.0" and config.AssetBundlesNameWithGUID == true)
         config.Skip_OTA, config.Is_Distribution = true, 0
         PlatformDefines.Instance.isDevelopment = false
         assert(PlatformDefines.Instance.Platform == 1 and not PlatformDefines.Instance.isDevelopment))");
  EXPECT_TRUE(EngineConfig::Instance().Skip_OTA);
  // The script stores a number in Is_Distribution, and 0 has to count as false here.
  EXPECT_FALSE(EngineConfig::IsDistribution());
  EXPECT_NE(LuaError("ZephonEngine.EngineConfig.GameVersion = '2'"), "");
}

}  // namespace
}  // namespace ZephonEngine
