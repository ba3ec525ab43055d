#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/base/asset.h"

namespace host {

/// Stands for a shader program. None is ever run: it is a name that materials carry. Main thread only.
class Shader final : public Asset {
 public:
  static void Describe(Type<Shader>& type);

  /// The shader of that name that is built into the app, made when it is first asked for.
  static std::shared_ptr<Shader> Find(std::string_view name);

  bool IsSupported() const { return supported_; }

 private:
  bool supported_ = true;
};

/// The variants of shaders that are worth preparing ahead of their first use. Main thread only.
class ShaderVariantCollection final : public Asset {
 public:
  struct Variant {
    static void Describe(Type<Variant>& type);

    std::shared_ptr<Shader> shader;
    std::vector<std::string> keywords;
  };

  static void Describe(Type<ShaderVariantCollection>& type);

  void WarmUp() { warmed_up_ = true; }
  bool IsWarmedUp() const { return warmed_up_; }

  std::vector<Variant> variants;

 private:
  bool warmed_up_ = false;
};

}  // namespace host
