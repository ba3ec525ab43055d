/*
 * Checks the engine's root object: how it builds its folder URLs from the path it is given, and
 * how long it lives. The first root stays the shared instance when a second one is set up, and
 * stopping the engine clears that instance at once but frees the object only when frames run.
 */
#include "host/base/environment.h"
#include "support/engine_test.h"

namespace ZephonEngine {
namespace {

using EngineSystemTest = test::EngineTest;

TEST_F(EngineSystemTest, DerivesItsRootsFromThePlatformFolder) {
  host::Environment& environment = host::Environment::Current();
  Engine().SetRelativePath("iOS");
  // Passing nullopt must leave both roots ending in /iOS.
  Engine().SetRelativePath(std::nullopt);
  EXPECT_EQ(Engine().StreamAssetsUrl(), environment.PackagedFolder() + "/iOS");
  EXPECT_EQ(Engine().PersisDataUrl(), "file:///" + environment.WritableFolder() + "/iOS");
  EXPECT_TRUE(std::filesystem::is_directory(environment.WritableFolder() + "/iOS"));

  environment.editor = true;
  Engine().SetRelativePath("");
  EXPECT_EQ(Engine().StreamAssetsUrl(), "file:///" + environment.PackagedFolder());
}

TEST_F(EngineSystemTest, TheFirstRootStaysUntilARestartAndThenLastsOutTheFrame) {
  const host::Ref<EngineSystem> first = Engine();
  const auto second = std::make_shared<EngineSystem>();
  second->Init(nullptr, false, nullptr);
  EXPECT_THAT(Errors(), testing::ElementsAre("Repeat Init", "Empty Behaviour"));
  EXPECT_THROW(second->CoroutineTaskManager(), std::logic_error);
  EXPECT_EQ(EngineSystem::Instance(), first.Get());

  test::StopEngine();
  EXPECT_EQ(EngineSystem::Instance(), nullptr);
  EXPECT_TRUE(first);
  RunFrames();
  EXPECT_FALSE(first);
}

}  // namespace
}  // namespace ZephonEngine
