#pragma once

#include <cstdio>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/base/maths.h"
#include "support/sandbox.h"

namespace test {

/// The fixture of every test that needs a world. A test that fails prints its log.
class WorldTest : public testing::Test, public Sandbox {
 protected:
  ~WorldTest() override {
    if (!HasFailure()) return;
    for (const std::string& line : Logged()) std::printf("  log: %s\n", line.c_str());
  }
};

/// Matches a vector within a thousandth of the expected one.
template <class Vector>
testing::Matcher<Vector> Near(Vector expected) {
  std::vector<testing::Matcher<float>> channels;
  for (int i = 0; i < Vector::length(); ++i) channels.push_back(testing::FloatNear(expected[i], 1e-3f));
  return testing::ResultOf([](const Vector& v) { return std::vector<float>(&v.x, &v.x + Vector::length()); },
                           testing::ElementsAreArray(channels));
}
inline auto Near(float x, float y) { return Near(host::Vector2(x, y)); }
inline auto Near(float x, float y, float z) { return Near(host::Vector3(x, y, z)); }

}  // namespace test
