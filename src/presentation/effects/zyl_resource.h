#pragma once

#include <string>

#include "host/base/asset.h"

// The kinds of effect and the events that cause them. Shared, like every asset. Main thread only.
namespace Zyl {

/// When an effect takes a part of its placement from its anchor: never, when it is shown, or every frame.
enum class TransformInheritance { Never, Once, Always };

/// What an effect does when its joint is gone: go back to its pool, or get "OnParentDestroy" and stay where it is.
enum class ParentDestroyBehaviour { Destroy, SendMessage };

class ZylResource {
 public:
  virtual const std::string& Name() const = 0;
  virtual const std::string& Description() const = 0;
  virtual TransformInheritance InheritPosition() const = 0;
  virtual TransformInheritance InheritRotation() const = 0;
  virtual TransformInheritance InheritLocalScale() const = 0;

 protected:
  ~ZylResource() = default;
};

/// One kind of effect; the banks say what it looks like. Kinds are compared by identity, never by name.
class ZylResourceObject final : public host::DataAsset, public ZylResource {
 public:
  static void Describe(host::Type<ZylResourceObject>& type);

  const std::string& Name() const override { return Asset::Name(); }
  const std::string& Description() const override { return _description; }
  TransformInheritance InheritPosition() const override { return _inheritPosition; }
  TransformInheritance InheritRotation() const override { return _inheritRotation; }
  TransformInheritance InheritLocalScale() const override { return _inheritLocalScale; }
  ParentDestroyBehaviour OnParentDestroy() const { return _onParentDestroy; }
  bool EnableLifeTime() const { return _enableLifeTime; }
  float LifeDuration() const { return _lifeDuration; }

 private:
  TransformInheritance _inheritPosition = TransformInheritance::Never;
  TransformInheritance _inheritRotation = TransformInheritance::Never;
  TransformInheritance _inheritLocalScale = TransformInheritance::Never;
  ParentDestroyBehaviour _onParentDestroy = ParentDestroyBehaviour::Destroy;
  bool _enableLifeTime = false;
  float _lifeDuration = 0;
  std::string _description;
};

/// An effect event. Only its name counts: two assets of one name are the same event.
class ZylEventObject final : public host::DataAsset {};

}  // namespace Zyl
