#pragma once

#include <atomic>
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace host {

class Object;
class TypeInfo;
template <class T>
class Type;
class TypeRegistry;

/// Thrown when an empty `Ref`, or one whose object has been destroyed, is used.
class MissingObjectError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

namespace detail {

/// What an object shares with its handles. It outlives the object for as long as a handle does.
struct Lifeline {
  Object* object;
  const std::int64_t id;
  std::atomic<int> holders{1};
};

void Release(Lifeline* lifeline) noexcept;
[[noreturn]] void ThrowMissing(const std::type_info& type, bool destroyed);

}  // namespace detail

/// The root of everything that has an identity: whatever a `Ref` can watch, a script can hold or content can name.
///
/// An object is owned by the scene (scene objects, components), by the `World` (singletons) or by a `shared_ptr`
/// (assets, tasks, whatever scripts construct). Scripts keep only the last kind alive.
class Object : public std::enable_shared_from_this<Object> {
 public:
  Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  /// Unique in the process, and never used again.
  std::int64_t InstanceId() const { return lifeline_->id; }

  /// True from the moment handles test false. The storage may well outlast that moment.
  bool IsDestroyed() const { return lifeline_->object == nullptr; }

  /// The description of this object's class, or of its nearest registered base. Main thread only.
  const TypeInfo& GetType() const;

 protected:
  /// Makes every handle to this object test false, ahead of the destructor.
  void MarkDestroyed() { lifeline_->object = nullptr; }

 private:
  template <class T>
  friend class Ref;
  friend class World;

  detail::Lifeline* const lifeline_;
  mutable const TypeInfo* type_ = nullptr;
};

/// A handle that does not own: it tests false once its object is destroyed, and throws if it is used then.
///
/// Any thread may copy or drop a handle; only the main thread may test or use it. Two handles are equal, and hash
/// alike, when they were made for the same object, whether or not it still lives.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : lifeline_(object ? static_cast<const Object*>(object)->lifeline_ : nullptr) { Retain(); }
  Ref(T& object) : Ref(&object) {}
  template <std::derived_from<T> U>
  Ref(const std::shared_ptr<U>& object) : Ref(object.get()) {}
  template <class U>
  Ref(const Ref<U>& other) requires(!std::same_as<T, U> && std::derived_from<U, T>) : lifeline_(other.lifeline_) {
    Retain();
  }
  Ref(const Ref& other) : lifeline_(other.lifeline_) { Retain(); }
  Ref(Ref&& other) noexcept : lifeline_(std::exchange(other.lifeline_, nullptr)) {}
  Ref& operator=(Ref other) noexcept {
    std::swap(lifeline_, other.lifeline_);
    return *this;
  }
  ~Ref() {
    if (lifeline_) detail::Release(lifeline_);
  }

  explicit operator bool() const { return lifeline_ && lifeline_->object; }

  /// The object, or null when there is none or it has been destroyed.
  T* Get() const { return lifeline_ ? static_cast<T*>(lifeline_->object) : nullptr; }

  T* operator->() const {
    if (!*this) detail::ThrowMissing(typeid(T), lifeline_ != nullptr);
    return Get();
  }
  T& operator*() const { return *operator->(); }

  /// The instance id of the object that this was made for; 0 for an empty handle.
  std::int64_t Id() const { return lifeline_ ? lifeline_->id : 0; }

  /// The same handle, typed as `U`. The caller vouches that the object is one.
  template <class U>
  Ref<U> StaticCast() const {
    Ref<U> cast;
    cast.lifeline_ = lifeline_;
    cast.Retain();
    return cast;
  }

  template <class U>
  bool operator==(const Ref<U>& other) const {
    return lifeline_ == other.lifeline_;
  }
  bool operator==(const Object* object) const { return (lifeline_ ? lifeline_->object : nullptr) == object; }

 private:
  template <class U>
  friend class Ref;

  void Retain() {
    if (lifeline_) lifeline_->holders.fetch_add(1, std::memory_order_relaxed);
  }

  detail::Lifeline* lifeline_ = nullptr;
};

/// A counted pointer to an object that a `shared_ptr` owns. Throws `std::bad_weak_ptr` for any other.
template <std::derived_from<Object> T>
std::shared_ptr<T> Share(T* object) {
  return std::shared_ptr<T>(object->shared_from_this(), object);
}

/// A handler that runs only while `owner` lives, and keeps a shared owner alive for the length of the call.
/// `handler` is a member function of the owner, or a lambda, which may then capture `this`.
///
///     task->FinishedEvent.Add(host::Guarded(this, &Updater::OnFinished));
///     button->Clicked.Add(host::Guarded(this, [this] { Retry(); }));
template <std::derived_from<Object> T, class Handler>
auto Guarded(T* owner, Handler handler) {
  return [owner = Ref<T>(owner), handler = std::move(handler)](auto&&... args) {
    if (!owner) return;
    const auto keep_alive = owner->weak_from_this().lock();
    if constexpr (std::is_member_function_pointer_v<Handler>) {
      (owner.Get()->*handler)(std::forward<decltype(args)>(args)...);
    } else {
      handler(std::forward<decltype(args)>(args)...);
    }
  };
}

}  // namespace host

template <class T>
struct std::hash<host::Ref<T>> {
  std::size_t operator()(const host::Ref<T>& ref) const noexcept { return static_cast<std::size_t>(ref.Id()); }
};
