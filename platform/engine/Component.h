#pragma once
// A component: behaviour owned by exactly one scene object.
//
// Lifecycle, in this order:
//  - Awake()      once, as soon as the component exists (AddComponent, or a
//                 template copy once the whole copy is made and remapped);
//  - OnEnable()   right after Awake when the component is enabled and its
//                 object active in the hierarchy, and again each time it
//                 becomes so (SetEnabled(true), the object or an ancestor
//                 activated, the object moved under an active parent);
//  - Start()      once, at the start of the first frame in which its object is
//                 active in the hierarchy and the component is enabled, so
//                 after the first OnEnable;
//  - FixedUpdate() every physics step while active and enabled (see Physics2D);
//  - Update()     every frame while active and enabled;
//  - LateUpdate() every frame while active and enabled, after the frame's
//                 updates, timers and posted tasks, just before drawing; also
//                 in the frame an object became active, before its Start, so
//                 that what settles the picture (layout) sees every change
//                 the frame made;
//  - OnDisable()  when it stops being enabled and active (the reverse of each
//                 OnEnable), and once just before OnDestroy if it was;
//  - OnDestroy()  once, when the destruction of the component or its object
//                 takes effect (end of frame) or the scene is torn down.
// Trigger callbacks (OnTriggerEnter2D / Stay / Exit) come from the physics
// step when a trigger collider of this object and another collider begin,
// go on and stop overlapping.
// Pointer callbacks come from the pointer input when the pointer acts on this
// object's collider or UI widget.
//
// By-name receivers are declared with receive() in the constructor; messages
// reach a component whether or not it is enabled, but only while its object is
// active in the hierarchy. Invoke / InvokeRepeating call receivers by name
// through the engine's scheduler.
//
// Every concrete component derives from ComponentOf<Self>, which gives it the
// copy used by template copies. Copies are made with the copy constructor, so
// hold references to other objects in Ref<> members: they are remapped.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/engine/Message.h"
#include "platform/engine/PointerEvent.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace puntos {

class Engine;
class Logger;
class Scene;
class SceneObject;
class Transform;
class Collider2D;

// The per-frame steps a component type takes part in (a bit set): the scene
// walks only the components whose type overrides the hook.
enum class FrameStep : std::uint8_t { Update = 1, LateUpdate = 2, FixedUpdate = 4 };
inline constexpr std::uint8_t kEveryFrameStep = 1 | 2 | 4;

namespace detail {
// One address per concrete component type (the program is linked statically,
// so each exists once).
template <class T>
inline constexpr char kComponentType = 0;
}  // namespace detail

class Component : public Tracked {
 public:
  virtual ~Component() = default;

  // The concrete type's key (detail::kComponentType<Self>): lets a lookup of
  // a final type compare one address instead of a dynamic_cast.
  virtual const void* ExactType() const noexcept { return nullptr; }
  // The FrameStep bits of the hooks this type overrides (ComponentOf works
  // them out from the type; every step for a type it cannot see into).
  virtual std::uint8_t FrameSteps() const noexcept { return kEveryFrameStep; }

  SceneObject& owner() const { return *owner_; }
  Transform& transform() const;
  Scene& scene() const;
  Engine& engine() const;
  Logger& log() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Destroy() was called on it or its object.
  bool destroyed() const;
  // Enabled, and its object active in the hierarchy and not being destroyed.
  bool IsActiveAndEnabled() const;

  // The component's own receivers.
  const ReceiverTable& receivers() const { return receivers_; }

  // Lifecycle hooks.
  virtual void Awake() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void FixedUpdate() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  // Trigger hooks; `other` is the collider of the other object.
  virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
  virtual void OnTriggerStay2D(Collider2D& /*other*/) {}
  virtual void OnTriggerExit2D(Collider2D& /*other*/) {}

  // Pointer hooks; see PointerInput for when each comes.
  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}
  virtual void OnPointerClick(const PointerEvent&) {}
  virtual void OnPointerEnter(const PointerEvent&) {}
  virtual void OnPointerStay(const PointerEvent&) {}
  virtual void OnPointerExit(const PointerEvent&) {}
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}
  // Whether pointer events on a UI element below this object stop here.
  // Widgets (buttons, toggles, ...) say yes; plain graphics pass them upward.
  virtual bool HandlesPointer() const { return false; }

  // Calls the receiver `name` after `delay` seconds of engine time.
  void Invoke(std::string_view name, double delay);
  // Calls the receiver `name` after `first` seconds, then every `period`.
  void InvokeRepeating(std::string_view name, double first, double period);
  // Cancels the pending calls of this component to `name`, or all of them.
  void CancelInvoke(std::string_view name);
  void CancelInvoke();
  bool IsInvoking(std::string_view name) const;
  bool IsInvoking() const;

  // Starts a timed routine owned by this component; it runs at once up to its
  // first wait.
  RoutineId StartRoutine(Routine routine);
  void StopRoutine(RoutineId id);
  void StopAllRoutines();

  // Messages to this component's object (see SceneObject).
  void SendMessage(std::string_view name, SendOptions options = SendOptions::RequireReceiver);
  template <class A>
  void SendMessage(std::string_view name, A&& arg, SendOptions options = SendOptions::RequireReceiver);

  // The name used in log lines: the class name.
  std::string TypeName() const;

  // A copy of this component for a template copy, not yet owned by an object.
  virtual std::unique_ptr<Component> Clone() const = 0;

 protected:
  Component() = default;
  // The copy keeps the settings and receivers; owner and lifecycle are fresh.
  Component(const Component& other) : Tracked(other), enabled_(other.enabled_), receivers_(other.receivers_) {}
  Component& operator=(const Component&) = delete;

  // Declares a by-name receiver: receive("ToqueLado", &Tablero::ToqueLado).
  template <class C, class... P>
  void receive(std::string_view name, void (C::*method)(P...)) {
    static_assert(sizeof...(P) <= 1, "a receiver takes at most one argument");
    receivers_.Add(std::string(name), method);
  }

 private:
  friend class SceneObject;
  friend class Scene;
  friend class Engine;

  SceneObject* owner_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool destroyed_ = false;
  bool live_ = false;  // OnEnable ran and its OnDisable has not yet
  ReceiverTable receivers_;

  // Runs OnEnable or OnDisable when IsActiveAndEnabled() no longer matches
  // what the component was last told.
  void SyncLive();
  // OnDisable before destruction, when the component was live.
  void EndLive();
};

// Base of every concrete component: supplies Clone() through the copy
// constructor. `Base` lets a component derive from another component.
template <class Self, class Base = Component>
class ComponentOf : public Base {
 public:
  std::unique_ptr<Component> Clone() const override { return std::make_unique<Self>(static_cast<const Self&>(*this)); }
  const void* ExactType() const noexcept override { return &detail::kComponentType<Self>; }
  std::uint8_t FrameSteps() const noexcept override {
    constexpr std::uint8_t steps = StepsOfSelf();
    return steps;
  }

 protected:
  using Base::Base;

 private:
  // A hook Self (or a base of it) overrides has a type other than
  // Component's; one this class cannot name (private) counts as taken.
  static constexpr std::uint8_t StepsOfSelf() {
    std::uint8_t steps = 0;
    if constexpr (!requires { &Self::Update; }) {
      steps |= static_cast<std::uint8_t>(FrameStep::Update);
    } else if constexpr (!std::is_same_v<decltype(&Self::Update), void (Component::*)()>) {
      steps |= static_cast<std::uint8_t>(FrameStep::Update);
    }
    if constexpr (!requires { &Self::LateUpdate; }) {
      steps |= static_cast<std::uint8_t>(FrameStep::LateUpdate);
    } else if constexpr (!std::is_same_v<decltype(&Self::LateUpdate), void (Component::*)()>) {
      steps |= static_cast<std::uint8_t>(FrameStep::LateUpdate);
    }
    if constexpr (!requires { &Self::FixedUpdate; }) {
      steps |= static_cast<std::uint8_t>(FrameStep::FixedUpdate);
    } else if constexpr (!std::is_same_v<decltype(&Self::FixedUpdate), void (Component::*)()>) {
      steps |= static_cast<std::uint8_t>(FrameStep::FixedUpdate);
    }
    return steps;
  }
};

}  // namespace puntos

// Components use their object all the time; one include gives both.
#include "platform/engine/SceneObject.h"
