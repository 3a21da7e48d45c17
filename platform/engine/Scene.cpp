/*
 * Owns a tree of scene objects and runs their lifecycle: creation and template copying, start, the
 * per-frame steps, and destruction put off to the end of the frame. Destroy marks and queues;
 * ApplyDestruction later runs OnDestroy and frees. Changes to the tree raise structure_ and
 * changes to component lists raise componentVersion_, and AllObjects and StepList rebuild their
 * cached lists when the version they stored differs. Start calls hang on startPending_, which has
 * to be set again when a component may have become ready. Roots kept across loads must leave
 * through TakeKept before Clear, and join the next scene through Adopt.
 */
#include "platform/engine/Scene.h"

#include <algorithm>
#include <atomic>

#include "platform/engine/Engine.h"

namespace puntos {

Scene::Scene(Engine& engine) : engine_(engine) {
  static std::atomic<std::uint64_t> made{0};
  // The first scene gets 1, so a cache can hold 0 for "no scene yet". The counter is atomic, so
  // scenes made on different threads still get different numbers.
  serial_ = ++made;
}

Scene::~Scene() { Clear(); }

SceneObject& Scene::CreateObject(std::string name, SceneObject* parent) {
  auto object = std::make_unique<SceneObject>(*this, std::move(name));
  // Taken before the unique_ptr is moved into its list; the object itself stays at the same
  // address.
  SceneObject& ref = *object;
  StructureChanged();
  object->parent_ = parent;
  if (parent) {
    parent->children_.push_back(std::move(object));
  } else {
    roots_.push_back(std::move(object));
  }
  return ref;
}

std::unique_ptr<SceneObject> Scene::Copy(const SceneObject& from, detail::CopyContext& ctx) {
  auto copy = std::make_unique<SceneObject>(*this, from.name_);
  // Mapped before the components and children are copied, so that by the time RemapAll runs the
  // map holds the whole subtree.
  ctx.MapObject(&from, copy.get());
  copy->tag_ = from.tag_;
  copy->active_ = from.active_;
  copy->transform_.localPosition = from.transform_.localPosition;
  copy->transform_.localRotation = from.transform_.localRotation;
  copy->transform_.localScale = from.transform_.localScale;
  for (const auto& c : from.components_) {
    // A component or child already marked for destruction is left out, so a copy does not bring it
    // back.
    if (c->destroyed_) continue;
    std::unique_ptr<Component> clone = c->Clone();
    clone->owner_ = copy.get();
    ctx.MapComponent(c.get(), clone.get());
    copy->components_.push_back(std::move(clone));
  }
  for (const auto& child : from.children_) {
    if (child->destroying_) continue;
    auto childCopy = Copy(*child, ctx);
    childCopy->parent_ = copy.get();
    copy->children_.push_back(std::move(childCopy));
  }
  return copy;
}

SceneObject& Scene::Instantiate(const SceneObject& templ, SceneObject* parent) {
  std::unique_ptr<SceneObject> copy;
  {
    // Refs register with the context while it is current, so it has to be open for the whole of
    // Copy. Remapping waits until the copy is complete because a Ref in a parent may point at a
    // child that is copied later. The block closes the context before Awake runs, so Refs copied
    // there are not tracked.
    detail::CopyContext ctx;
    copy = Copy(templ, ctx);
    ctx.RemapAll();
  }
  SceneObject& ref = *copy;
  MarkStartPending();
  StructureChanged();
  copy->parent_ = parent;
  if (parent) {
    parent->children_.push_back(std::move(copy));
  } else {
    roots_.push_back(std::move(copy));
  }
  std::vector<SceneObject*> objects;
  // Inactive objects are included, so their components get Awake too. The copy is already in the
  // tree here, and an Awake can look at its parent.
  ref.CollectSubtree(objects, true);
  for (SceneObject* o : objects) {
    // By index, with the size read each time: an Awake may add a component to this object, which
    // can reallocate the vector.
    for (std::size_t i = 0; i < o->components_.size(); ++i) {
      Component& c = *o->components_[i];
      if (c.awoken_) continue;
      // Set before the call, so an Awake that throws is logged and not run again.
      c.awoken_ = true;
      try {
        c.Awake();
      } catch (const std::exception& e) {
        engine_.logger().Error("Exception in " + c.TypeName() + ".Awake on '" + o->name_ + "': " + e.what());
      }
    }
  }
  ref.SyncLiveBelow();
  return ref;
}

void Scene::Destroy(SceneObject& object) {
  if (object.destroying_) return;
  std::vector<SceneObject*> below;
  object.CollectSubtree(below, true);
  // The whole subtree is marked but only its top is queued, since Free goes down through the
  // children. A later Destroy of anything below returns at once.
  for (SceneObject* o : below) o->destroying_ = true;
  StructureChanged();
  doomedObjects_.emplace_back(object);
}

void Scene::Destroy(Component& component) {
  if (component.destroyed_) return;
  component.destroyed_ = true;
  doomedComponents_.emplace_back(component);
}

void Scene::Destroy(SceneObject& object, double seconds) {
  if (seconds <= 0) return Destroy(object);
  // The Ref reads as empty if the object is gone before its time, and ApplyDestruction then drops
  // the entry.
  timed_.push_back({Ref<SceneObject>(object), {}, engine_.time() + seconds});
}

void Scene::Destroy(Component& component, double seconds) {
  if (seconds <= 0) return Destroy(component);
  timed_.push_back({{}, Ref<Component>(component), engine_.time() + seconds});
}

void Scene::DontDestroyOnLoad(SceneObject& object) {
  SceneObject* root = &object;
  while (root->parent_) root = root->parent_;
  if (root != &object) {
    engine_.logger().Info("DontDestroyOnLoad: '" + object.name_ + "' is not a root; keeping its root '" + root->name_ +
                          "'");
  }
  if (!keptAcrossLoads(*root)) kept_.emplace_back(*root);
}

bool Scene::keptAcrossLoads(const SceneObject& object) const {
  return std::any_of(kept_.begin(), kept_.end(), [&](const Ref<SceneObject>& r) { return r.Get() == &object; });
}

std::vector<std::unique_ptr<SceneObject>> Scene::TakeKept() {
  std::vector<std::unique_ptr<SceneObject>> out;
  for (auto& ref : kept_) {
    SceneObject* o = ref.Get();
    // TakeRoot needs an object that is in roots_, so one that has gained a parent is skipped here.
    if (!o || o->destroying_ || o->parent_) continue;  // destroyed or moved under another object since
    out.push_back(TakeRoot(*o));
  }
  kept_.clear();
  return out;
}

void Scene::Adopt(std::vector<std::unique_ptr<SceneObject>> roots) {
  for (auto& root : roots) {
    std::vector<SceneObject*> objects;
    root->CollectSubtree(objects, true);
    // Every object below must point at this scene, not just the root, as the old scene may be
    // freed next.
    for (SceneObject* o : objects) o->scene_ = this;
    // Listed again, so an adopted root also survives the scene change after this one.
    kept_.emplace_back(*root);
    roots_.push_back(std::move(root));
  }
  StructureChanged();
  MarkStartPending();
}

std::unique_ptr<SceneObject> Scene::TakeRoot(SceneObject& object) {
  auto it = std::find_if(roots_.begin(), roots_.end(), [&](const auto& r) { return r.get() == &object; });
  std::unique_ptr<SceneObject> out = std::move(*it);
  roots_.erase(it);
  StructureChanged();
  return out;
}

// Runs the teardown but releases no memory; the caller does that by erasing the owning pointer.
// Scheduled calls and routines are cancelled before OnDestroy. Each token ends only after its
// component's OnDestroy, so Refs to the component and its object still work inside it, while Refs
// to the children already read as empty.
void Scene::Free(SceneObject& object) {
  // Children first, each component in order.
  for (std::size_t i = object.children_.size(); i-- > 0;) Free(*object.children_[i]);
  for (auto& c : object.components_) {
    engine_.scheduler().CancelAll(*c);
    engine_.scheduler().StopAll(*c);
    c->EndLive();
    c->destroyed_ = true;
    try {
      c->OnDestroy();
    } catch (const std::exception& e) {
      engine_.logger().Error("Exception in " + c->TypeName() + ".OnDestroy: " + e.what());
    }
    c->Expire();
  }
  object.Expire();
}

void Scene::ApplyDestruction() {
  if (!timed_.empty()) {
    const double now = engine_.time();
    // Entries not yet due stay in front, in order. With Destroy(o, 2) called at time 10, due is
    // 12: at 11.98 the entry stays, at 12 it is ripe and is destroyed by the loop below in this
    // same call.
    auto due = std::stable_partition(timed_.begin(), timed_.end(), [&](const Timed& t) { return t.due > now; });
    std::vector<Timed> ripe(std::make_move_iterator(due), std::make_move_iterator(timed_.end()));
    timed_.erase(due, timed_.end());
    for (Timed& t : ripe) {
      if (SceneObject* o = t.object.Get()) Destroy(*o);
      if (Component* c = t.component.Get()) Destroy(*c);
    }
  }
  // OnDestroy may destroy more; go on until nothing is left to do.
  while (!doomedObjects_.empty() || !doomedComponents_.empty()) {
    // The queue is moved aside because an OnDestroy may add to it; new entries are taken on the
    // next pass. Components go before objects, so one queued by itself is erased from its owner
    // before Free could call its OnDestroy a second time.
    auto components = std::move(doomedComponents_);
    doomedComponents_.clear();
    for (auto& ref : components) {
      Component* c = ref.Get();
      if (!c) continue;
      engine_.scheduler().CancelAll(*c);
      engine_.scheduler().StopAll(*c);
      c->EndLive();
      try {
        c->OnDestroy();
      } catch (const std::exception& e) {
        engine_.logger().Error("Exception in " + c->TypeName() + ".OnDestroy: " + e.what());
      }
      auto& list = c->owner_->components_;
      std::erase_if(list, [&](const auto& p) { return p.get() == c; });
      ComponentsChanged();
    }
    auto objects = std::move(doomedObjects_);
    doomedObjects_.clear();
    for (auto& ref : objects) {
      SceneObject* o = ref.Get();
      if (!o) continue;  // freed with an ancestor
      Free(*o);
      // Still readable after Free, which ends the token but leaves the object in its list until
      // the erase below.
      auto& list = o->parent_ ? o->parent_->children_ : roots_;
      std::erase_if(list, [&](const auto& p) { return p.get() == o; });
      StructureChanged();
    }
  }
}

void Scene::Clear() {
  timed_.clear();
  // Destroy only marks and queues, so roots_ does not change under this loop.
  for (auto& root : roots_) Destroy(*root);
  ApplyDestruction();
  roots_.clear();
  StructureChanged();
}

std::vector<SceneObject*> Scene::AllObjects(bool includeInactive) const {
  std::vector<SceneObject*>& out = allObjects_[includeInactive ? 1 : 0];
  std::uint64_t& at = allObjectsAt_[includeInactive ? 1 : 0];
  // structure_ starts at 1 and the stored versions at 0, so the first call always builds the list.
  // The return is a copy, which lets a caller change the tree while walking it.
  if (at != structure_) {
    out.clear();
    for (const auto& root : roots_) {
      if (includeInactive || root->active_) root->CollectSubtree(out, includeInactive);
    }
    at = structure_;
  }
  return out;
}

SceneObject* Scene::Find(std::string_view name) const {
  if (name.find('/') != std::string_view::npos) {
    std::size_t start = name.front() == '/' ? 1 : 0;
    SceneObject* at = nullptr;
    // For "a/b" (size 3) the parts are [0,1) and [2,3); start then becomes 4 and the loop ends. A
    // leading slash is skipped.
    while (start <= name.size()) {
      const std::size_t end = std::min(name.find('/', start), name.size());
      const std::string_view part = name.substr(start, end - start);
      if (!at) {
        for (const auto& r : roots_) {
          // The first root with this name is taken, active or not, and no other is tried if the
          // rest of the path fails. Activity is checked on the final object only.
          if (r->name_ == part && !r->destroying_) {
            at = r.get();
            break;
          }
        }
      } else {
        at = at->FindChild(part);
      }
      if (!at) return nullptr;
      start = end + 1;
    }
    return at && at->activeInHierarchy() ? at : nullptr;
  }
  for (SceneObject* o : AllObjects(false)) {
    if (o->name_ == name) return o;
  }
  return nullptr;
}

SceneObject* Scene::FindWithTag(std::string_view tag) const {
  for (SceneObject* o : AllObjects(false)) {
    if (o->tag_ == tag) return o;
  }
  return nullptr;
}

std::vector<SceneObject*> Scene::FindAllWithTag(std::string_view tag) const {
  std::vector<SceneObject*> out;
  for (SceneObject* o : AllObjects(false)) {
    if (o->tag_ == tag) out.push_back(o);
  }
  return out;
}

void Scene::StartPending() {
  if (!startPending_) return;
  // Cleared before any Start runs, so a mark made by one of them lasts until the next call.
  startPending_ = false;
  // Components added by a Start wait for the next frame (they mark again).
  std::vector<Ref<Component>> pending;
  for (SceneObject* o : AllObjects(false)) {
    for (auto& c : o->components_) {
      if (!c->started_ && c->enabled_ && !c->destroyed_) pending.emplace_back(*c);
    }
  }
  for (auto& ref : pending) {
    Component* c = ref.Get();
    // Asked again because an earlier Start in this loop may have disabled, deactivated or
    // destroyed this component.
    if (!c || c->started_ || !c->IsActiveAndEnabled()) continue;
    c->started_ = true;
    try {
      c->Start();
    } catch (const std::exception& e) {
      engine_.logger().Error("Exception in " + c->TypeName() + ".Start on '" + c->owner().name() + "': " + e.what());
    }
  }
}

void Scene::FixedUpdateAll() { RunStep(&Component::FixedUpdate, FrameStep::FixedUpdate, "FixedUpdate", true); }

void Scene::UpdateAll() { RunStep(&Component::Update, FrameStep::Update, "Update", true); }

// Also before Start: an object activated this frame is laid out before it is
// first drawn.
void Scene::LateUpdateAll() { RunStep(&Component::LateUpdate, FrameStep::LateUpdate, "LateUpdate", false); }

const std::vector<Component*>& Scene::StepList(FrameStep which) {
  const auto bit = static_cast<std::uint8_t>(which);
  // Bits 1 and 2 use slots 0 and 1; the remaining step uses slot 2.
  StepCache& cache = steps_[bit == 1 ? 0 : bit == 2 ? 1 : 2];
  if (cache.structure != structure_ || cache.components != componentVersion_) {
    cache.list.clear();
    for (SceneObject* o : AllObjects(false)) {
      for (auto& c : o->components_) {
        // Enabled and started states are not part of the cache, since changing them need not raise
        // either version; RunStep tests them on each run.
        if (c->FrameSteps() & bit) cache.list.push_back(c.get());
      }
    }
    cache.structure = structure_;
    cache.components = componentVersion_;
  }
  return cache.list;
}

void Scene::RunStep(void (Component::*step)(), FrameStep which, std::string_view name, bool startedOnly) {
  // Taken before the first call: what a step adds or starts waits for the
  // next frame, and a rebuilt list leaves this one as it was.
  std::vector<Component*> active;
  for (Component* c : StepList(which)) {
    if ((c->started_ || !startedOnly) && c->enabled_ && !c->destroyed_) active.push_back(c);
  }
  // Nothing is freed before the end of the frame, so the pointers stay valid.
  for (Component* c : active) {
    // An earlier component in this step may have switched this one off since the list was taken.
    if (!c->IsActiveAndEnabled()) continue;
    try {
      (c->*step)();
    } catch (const std::exception& e) {
      engine_.logger().Error("Exception in " + c->TypeName() + "." + std::string(name) + " on '" + c->owner().name() +
                             "': " + e.what());
    }
  }
}

}  // namespace puntos
