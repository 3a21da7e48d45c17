#pragma once
// A scene object: a name, a tag, an active flag, a transform, owned children
// in order and owned components in order.
//
// Ownership: a parent owns its children, the scene owns the root objects, an
// object owns its components. Objects are made by the scene (CreateObject,
// Instantiate) and never copied directly.
//
// Messages: SendMessage reaches every component of this object that has a
// receiver of the name, in component order; SendMessageUpwards this object and
// then each ancestor; BroadcastMessage this object and every descendant, depth
// first in child order. Only objects active in the hierarchy and not being
// destroyed receive. The set of objects is taken when the message starts, so
// objects added while it runs do not receive it. A message that finds no
// receiver logs one line unless sent with DontRequireReceiver. A receiver that
// throws is logged as one line and the others still run.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Transform.h"

namespace puntos {

class Scene;

class SceneObject final : public Tracked {
 public:
  SceneObject(Scene& scene, std::string name);
  ~SceneObject();
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }

  bool activeSelf() const { return active_; }
  // Active, and every ancestor active too.
  bool activeInHierarchy() const;
  // Deactivating stops the timed routines of every component below.
  void SetActive(bool active);
  // Destroy() was called; takes effect at the end of the frame.
  bool destroying() const { return destroying_; }

  Scene& scene() const { return *scene_; }
  Engine& engine() const;
  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  SceneObject* parent() const { return parent_; }
  std::size_t childCount() const { return children_.size(); }
  SceneObject& child(std::size_t index) const { return *children_.at(index); }
  // The first direct child of that name, or null.
  SceneObject* FindChild(std::string_view name) const;
  // Moves this object under `parent` (null: scene root), as its last child.
  void SetParent(SceneObject* parent, bool keepWorld = false);
  std::size_t siblingIndex() const;
  // Moves this object to `index` among its siblings (clamped to the last
  // place): its drawing order and its place in a layout group.
  void SetSiblingIndex(std::size_t index);
  // True when `other` is this object or below it.
  bool IsAncestorOf(const SceneObject& other) const;

  // Components.
  template <class T, class... A>
  T& AddComponent(A&&... args);
  // Adds a component and lets `setup` set its fields before its Awake runs,
  // as an authored scene does: AddComponentWith<Punto>([&](Punto& p) {...}).
  template <class T, class F>
  T& AddComponentWith(F&& setup);
  std::size_t componentCount() const { return components_.size(); }
  Component& component(std::size_t index) const { return *components_.at(index); }

  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  // This object first, then its descendants depth first in child order.
  // Without includeInactive only objects active in the hierarchy count.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  // This object, then each ancestor.
  template <class T>
  T* GetComponentInParent() const;

  // Messages.
  void SendMessage(std::string_view name, SendOptions options = SendOptions::RequireReceiver);
  template <class A>
  void SendMessage(std::string_view name, A&& arg, SendOptions options = SendOptions::RequireReceiver);
  void SendMessageUpwards(std::string_view name, SendOptions options = SendOptions::RequireReceiver);
  template <class A>
  void SendMessageUpwards(std::string_view name, A&& arg, SendOptions options = SendOptions::RequireReceiver);
  void BroadcastMessage(std::string_view name, SendOptions options = SendOptions::RequireReceiver);
  template <class A>
  void BroadcastMessage(std::string_view name, A&& arg, SendOptions options = SendOptions::RequireReceiver);

  // Delivers to this object's components only; returns whether any receiver
  // had the name. Used by the three message forms and by the scheduler.
  bool Deliver(std::string_view name, const MessageArg* arg);

 private:
  friend class Scene;
  friend class Transform;

  enum class Direction { Self, Upwards, Broadcast };
  void Send(Direction direction, std::string_view name, const MessageArg* arg, SendOptions options);
  void Attach(std::unique_ptr<Component> component);
  void CollectSubtree(std::vector<SceneObject*>& out, bool includeInactive) const;
  void CollectBelow(std::vector<SceneObject*>& out, bool includeInactive) const;
  void StopRoutinesBelow();
  // OnEnable / OnDisable for every component here and below whose state changed.
  void SyncLiveBelow();

  Scene* scene_;
  std::string name_;
  std::string tag_ = "Untagged";
  bool active_ = true;
  bool destroying_ = false;
  Transform transform_{*this};
  SceneObject* parent_ = nullptr;
  std::vector<std::unique_ptr<SceneObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

template <class T, class... A>
T& SceneObject::AddComponent(A&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "AddComponent takes a component type");
  auto component = std::make_unique<T>(std::forward<A>(args)...);
  T& ref = *component;
  Attach(std::move(component));
  return ref;
}

template <class T, class F>
T& SceneObject::AddComponentWith(F&& setup) {
  static_assert(std::is_base_of_v<Component, T>, "AddComponentWith takes a component type");
  auto component = std::make_unique<T>();
  T& ref = *component;
  setup(ref);
  Attach(std::move(component));
  return ref;
}

// The component as a T, or null. Every final component derives from
// ComponentOf<itself>, so for a final T its type key decides, without the
// cost of a dynamic_cast (a frame asks for components thousands of times).
template <class T>
T* ComponentAs(Component* c) {
  if constexpr (std::is_final_v<T>) {
    return c->ExactType() == &detail::kComponentType<T> ? static_cast<T*>(c) : nullptr;
  } else {
    return dynamic_cast<T*>(c);
  }
}
template <class T>
const T* ComponentAs(const Component* c) {
  return ComponentAs<T>(const_cast<Component*>(c));
}

template <class T>
T* SceneObject::GetComponent() const {
  for (const auto& c : components_) {
    if (c->destroyed_) continue;
    if (auto* t = ComponentAs<T>(c.get())) return t;
  }
  return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponents() const {
  std::vector<T*> out;
  for (const auto& c : components_) {
    if (c->destroyed_) continue;
    if (auto* t = ComponentAs<T>(c.get())) out.push_back(t);
  }
  return out;
}

template <class T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
  std::vector<SceneObject*> objects;
  CollectSubtree(objects, includeInactive);
  for (SceneObject* o : objects) {
    if (T* t = o->GetComponent<T>()) return t;
  }
  return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<SceneObject*> objects;
  CollectSubtree(objects, includeInactive);
  std::vector<T*> out;
  for (SceneObject* o : objects) {
    for (T* t : o->GetComponents<T>()) out.push_back(t);
  }
  return out;
}

template <class T>
T* SceneObject::GetComponentInParent() const {
  for (const SceneObject* o = this; o; o = o->parent_) {
    if (T* t = o->GetComponent<T>()) return t;
  }
  return nullptr;
}

template <class A>
void SceneObject::SendMessage(std::string_view name, A&& arg, SendOptions options) {
  const MessageArg value = MakeMessageArg(std::forward<A>(arg));
  Send(Direction::Self, name, &value, options);
}

template <class A>
void SceneObject::SendMessageUpwards(std::string_view name, A&& arg, SendOptions options) {
  const MessageArg value = MakeMessageArg(std::forward<A>(arg));
  Send(Direction::Upwards, name, &value, options);
}

template <class A>
void SceneObject::BroadcastMessage(std::string_view name, A&& arg, SendOptions options) {
  const MessageArg value = MakeMessageArg(std::forward<A>(arg));
  Send(Direction::Broadcast, name, &value, options);
}

template <class A>
void Component::SendMessage(std::string_view name, A&& arg, SendOptions options) {
  owner_->SendMessage(name, std::forward<A>(arg), options);
}

}  // namespace puntos
