#pragma once
// The scene: owner of the root scene objects, maker of objects and template
// copies, finder by name and tag, and the place where destruction waits for
// the end of the frame.
//
// Template copies (Instantiate) deep-copy an object with its children and
// components. Every Ref held by a copied component that pointed inside the
// copied subtree points at the copy's matching object or component; Refs to
// anything outside stay as they were. Awake runs on the copy's components once
// the whole copy is made and remapped, parents before children.
//
// Destroy marks the object (and everything below it) at once, so it receives
// no more messages, calls or pointer events; OnDestroy runs and the memory is
// freed at the end of the frame, children first. Destroy(object, seconds)
// does the same at the end of the first frame whose time is at least that
// many seconds later; until then the object lives on as usual.
//
// DontDestroyOnLoad marks a root object (or the root above it) to survive the
// next scene changes: the engine moves it, with everything below it, into the
// new scene before building that scene, and nothing of it sees OnDestroy.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/SceneObject.h"

namespace puntos {

class Engine;

class Scene {
 public:
  explicit Scene(Engine& engine);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  Engine& engine() const { return engine_; }

  // A new empty object, last child of `parent` (or a new root).
  SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);
  // A deep copy of `templ`, last child of `parent` (or a new root).
  SceneObject& Instantiate(const SceneObject& templ, SceneObject* parent = nullptr);

  // Destruction at the end of the frame.
  void Destroy(SceneObject& object);
  void Destroy(Component& component);
  // Destruction after `seconds` of engine time (at once for 0 or less).
  void Destroy(SceneObject& object, double seconds);
  void Destroy(Component& component, double seconds);
  // Keeps the root of `object` alive across scene loads.
  void DontDestroyOnLoad(SceneObject& object);
  bool keptAcrossLoads(const SceneObject& object) const;
  // Runs OnDestroy and frees everything marked so far (end of frame).
  void ApplyDestruction();
  // Destroys every object now (scene change, tear-down).
  void Clear();

  std::size_t rootCount() const { return roots_.size(); }
  SceneObject& root(std::size_t index) const { return *roots_.at(index); }

  // The first object active in the hierarchy with this name; "a/b/c" walks a
  // path from a root object.
  SceneObject* Find(std::string_view name) const;
  // The first / every object active in the hierarchy with this tag.
  SceneObject* FindWithTag(std::string_view tag) const;
  std::vector<SceneObject*> FindAllWithTag(std::string_view tag) const;
  // The first component of this type on an object active in the hierarchy
  // (or on any object).
  template <class T>
  T* FindComponent(bool includeInactive = false) const {
    for (SceneObject* o : AllObjects(includeInactive))
      if (T* t = o->GetComponent<T>()) return t;
    return nullptr;
  }
  // Every object, depth first from the roots in order. Kept between calls
  // until the tree changes (StructureChanged): a frame asks for it often.
  std::vector<SceneObject*> AllObjects(bool includeInactive = true) const;
  // An object was made, moved, reordered, (de)activated or destroyed.
  void StructureChanged() { ++structure_; }
  // A component was added to or removed from an object.
  void ComponentsChanged() { ++componentVersion_; }
  // Versions of the tree and of the objects' components: a cache of either
  // holds while its version stays.
  std::uint64_t structureVersion() const { return structure_; }
  std::uint64_t componentVersion() const { return componentVersion_; }
  // Tells this scene from every other made in the process, since a later
  // scene can take a freed one's address: a cache of a scene's objects
  // checks it with the versions.
  std::uint64_t serial() const { return serial_; }

  // Frame steps, run by the engine.
  void StartPending();
  // Something may have become ready to start (a component added or enabled,
  // an object activated or moved): the next StartPending looks again. Without
  // it, StartPending skips the walk over every object.
  void MarkStartPending() { startPending_ = true; }
  void UpdateAll();
  void LateUpdateAll();
  void FixedUpdateAll();

  // Scene change: the kept roots leave this scene, then join the next one.
  std::vector<std::unique_ptr<SceneObject>> TakeKept();
  void Adopt(std::vector<std::unique_ptr<SceneObject>> roots);

 private:
  friend class SceneObject;

  std::unique_ptr<SceneObject> Copy(const SceneObject& from, detail::CopyContext& ctx);
  std::unique_ptr<SceneObject> TakeRoot(SceneObject& object);
  void Free(SceneObject& object);
  // Calls `step` on every enabled component of an active object (a started
  // one only, with `startedOnly`), in tree order; an exception is logged
  // under `name` and the others go on.
  void RunStep(void (Component::*step)(), FrameStep which, std::string_view name, bool startedOnly);
  // The components of active objects whose type takes part in `which`, in
  // tree order; kept until the tree or an object's components change.
  const std::vector<Component*>& StepList(FrameStep which);

  Engine& engine_;
  std::uint64_t serial_;
  bool startPending_ = true;
  // AllObjects' lists (index: includeInactive) and the tree version they show.
  std::uint64_t structure_ = 1;
  mutable std::vector<SceneObject*> allObjects_[2];
  mutable std::uint64_t allObjectsAt_[2] = {0, 0};
  // StepList's lists (index: the step's bit number) and what they show.
  std::uint64_t componentVersion_ = 1;
  struct StepCache {
    std::vector<Component*> list;
    std::uint64_t structure = 0, components = 0;
  };
  StepCache steps_[3];
  std::vector<std::unique_ptr<SceneObject>> roots_;
  std::vector<Ref<SceneObject>> doomedObjects_;
  std::vector<Ref<Component>> doomedComponents_;
  struct Timed {
    Ref<SceneObject> object;
    Ref<Component> component;
    double due;
  };
  std::vector<Timed> timed_;
  std::vector<Ref<SceneObject>> kept_;
};

}  // namespace puntos
