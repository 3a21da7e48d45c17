#pragma once
// Handles to scene objects and components that know when their target is
// gone, and that template copies remap.
//
// `Ref<T>` points at a SceneObject or a Component. It reads as empty once the
// target has been destroyed (at the end of the frame of its Destroy), so a
// component never follows a dangling pointer. When a template copy is made
// (Scene::Instantiate), every Ref copied along with the components of the
// subtree is remapped: a Ref that pointed inside the copied subtree points at
// the matching object or component of the copy; any other Ref is kept. This is
// why components hold references to other objects through Ref and never
// through raw pointers: the remapping needs no code in the component.

#include <memory>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>

namespace puntos {

class SceneObject;
class Component;

// Base of SceneObject and Component: a liveness token that Refs watch.
class Tracked {
 public:
  Tracked() : alive_(std::make_shared<char>(0)) {}
  // A copy is a new thing with a token of its own.
  Tracked(const Tracked&) : Tracked() {}
  Tracked& operator=(const Tracked&) { return *this; }
  std::weak_ptr<void> Token() const { return alive_; }

 protected:
  // Ends the token: every Ref to this reads as empty from now on.
  void Expire() { alive_.reset(); }

 private:
  std::shared_ptr<char> alive_;
};

namespace detail {

class RefBase;

// Old-to-new maps of one template copy, and the Refs copied during it.
class CopyContext {
 public:
  CopyContext();
  ~CopyContext();
  CopyContext(const CopyContext&) = delete;
  CopyContext& operator=(const CopyContext&) = delete;

  // The copy in progress on this thread, or null.
  static CopyContext* Current();

  void MapObject(const SceneObject* from, SceneObject* to) { objects_[from] = to; }
  void MapComponent(const Component* from, Component* to) { components_[from] = to; }
  SceneObject* Find(const SceneObject* from) const;
  Component* Find(const Component* from) const;

  void Track(RefBase* ref) { refs_.insert(ref); }
  void Untrack(RefBase* ref) { refs_.erase(ref); }
  // Points every tracked Ref into the copy, then stops tracking.
  void RemapAll();

 private:
  CopyContext* previous_;
  std::unordered_map<const SceneObject*, SceneObject*> objects_;
  std::unordered_map<const Component*, Component*> components_;
  std::unordered_set<RefBase*> refs_;
};

class RefBase {
 public:
  virtual void Remap(const CopyContext& ctx) = 0;

 protected:
  RefBase() = default;
  ~RefBase() = default;
  void TrackIfCopying() {
    if (auto* ctx = CopyContext::Current()) ctx->Track(this);
  }
  void UntrackIfCopying() {
    if (auto* ctx = CopyContext::Current()) ctx->Untrack(this);
  }
};

}  // namespace detail

template <class T>
class Ref final : detail::RefBase {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) { Reset(target); }
  Ref(T& target) { Reset(&target); }
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) {
    Reset(other.Get());
  }
  Ref(const Ref& other) : target_(other.target_), token_(other.token_) { TrackIfCopying(); }
  Ref& operator=(const Ref& other) {
    target_ = other.target_;
    token_ = other.token_;
    TrackIfCopying();
    return *this;
  }
  ~Ref() { UntrackIfCopying(); }

  // The target, or null when it was never set or has been destroyed.
  T* Get() const { return token_.expired() ? nullptr : target_; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

  void Reset(T* target = nullptr) {
    static_assert(std::is_base_of_v<Tracked, T>, "Ref points at a SceneObject or a Component");
    target_ = target;
    token_ = target ? target->Token() : std::weak_ptr<void>{};
  }

  void Remap(const detail::CopyContext& ctx) override {
    T* current = Get();
    if (!current) return;
    if constexpr (std::is_base_of_v<SceneObject, T>) {
      if (SceneObject* mapped = ctx.Find(static_cast<const SceneObject*>(current))) Reset(static_cast<T*>(mapped));
    } else {
      if (Component* mapped = ctx.Find(static_cast<const Component*>(current))) Reset(dynamic_cast<T*>(mapped));
    }
  }

 private:
  T* target_ = nullptr;
  std::weak_ptr<void> token_;
};

}  // namespace puntos
