/*
 * Keeps a tree of owned objects consistent while user hooks run in the middle of its operations.
 * Parent links answer the upward questions (active state, ancestry), while the owning child lists
 * give sibling order and the downward walks. Changes to the active flag or the parent first note
 * the old effective state, then change the tree, stop routines if activity was lost, and finally
 * sync the components. Messages funnel through Send, which picks the objects, into Deliver, which
 * calls the matching receivers on one object.
 */
#include "platform/engine/SceneObject.h"

#include <algorithm>

#include "platform/engine/Engine.h"

namespace puntos {

SceneObject::SceneObject(Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)) {}

SceneObject::~SceneObject() = default;

Engine& SceneObject::engine() const { return scene_->engine(); }

bool SceneObject::activeInHierarchy() const {
  for (const SceneObject* o = this; o; o = o->parent_) {
    if (!o->active_) return false;
  }
  return true;
}

void SceneObject::SetActive(bool active) {
  if (active_ == active) return;
  // Must be read before the flag changes. Under an inactive ancestor it is false, so switching
  // this object off then has no routines to stop.
  const bool wasActive = activeInHierarchy();
  active_ = active;
  scene_->StructureChanged();
  if (active) scene_->MarkStartPending();
  // Routines stop before SyncLiveBelow, so the hooks it triggers run with them already stopped.
  if (wasActive && !active) StopRoutinesBelow();
  SyncLiveBelow();
}

void SceneObject::SyncLiveBelow() {
  std::vector<SceneObject*> objects;
  // Inactive objects are included because those that have just gone inactive need syncing too.
  CollectSubtree(objects, true);
  for (SceneObject* o : objects) {
    // By index: a hook may add components.
    for (std::size_t i = 0; i < o->components_.size(); ++i) o->components_[i]->SyncLive();
  }
}

void SceneObject::StopRoutinesBelow() {
  std::vector<SceneObject*> objects;
  CollectSubtree(objects, true);
  for (SceneObject* o : objects) {
    for (auto& c : o->components_) engine().scheduler().StopAll(*c);
  }
}

SceneObject* SceneObject::FindChild(std::string_view name) const {
  for (const auto& c : children_) {
    if (c->name_ == name && !c->destroying_) return c.get();
  }
  return nullptr;
}

bool SceneObject::IsAncestorOf(const SceneObject& other) const {
  for (const SceneObject* o = &other; o; o = o->parent_) {
    if (o == this) return true;
  }
  return false;
}

std::size_t SceneObject::siblingIndex() const {
  const auto& list = parent_ ? parent_->children_ : scene_->roots_;
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (list[i].get() == this) return i;
  }
  return 0;
}

void SceneObject::SetSiblingIndex(std::size_t index) {
  auto& list = parent_ ? parent_->children_ : scene_->roots_;
  const std::size_t from = siblingIndex();
  // The object is itself in the list, so size() - 1 cannot wrap.
  const std::size_t to = std::min(index, list.size() - 1);
  if (from == to) return;
  std::unique_ptr<SceneObject> self = std::move(list[from]);
  list.erase(list.begin() + static_cast<std::ptrdiff_t>(from));
  // `to` is the final position, counted after the removal: in A B C D, moving A to 2 leaves B C D,
  // then gives B C A D.
  list.insert(list.begin() + static_cast<std::ptrdiff_t>(to), std::move(self));
  scene_->StructureChanged();
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorld) {
  if (parent == parent_) return;
  // IsAncestorOf also counts the object itself, so this refuses both self-parenting and a cycle,
  // which would make the upward loops endless.
  if (parent && IsAncestorOf(*parent)) {
    engine().logger().Warning("SetParent: '" + name_ + "' cannot move below itself");
    return;
  }
  // Read while parent_ still names the old parent, since the world position is composed through
  // it.
  const Vec3 world = transform_.position();
  std::unique_ptr<SceneObject> self;
  if (parent_) {
    auto& list = parent_->children_;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& c) { return c.get() == this; });
    self = std::move(*it);
    list.erase(it);
  } else {
    self = scene_->TakeRoot(*this);
  }
  // The object has left its old list, but parent_ is unchanged, so this still gives the state
  // before the move.
  const bool wasActive = activeInHierarchy();
  parent_ = parent;
  scene_->StructureChanged();
  if (parent) {
    parent->children_.push_back(std::move(self));
  } else {
    scene_->roots_.push_back(std::move(self));
  }
  // Only the position is restored; local rotation and scale stay as they were, so their world
  // values can change under the new parent.
  if (keepWorld) transform_.SetPosition(world);
  scene_->MarkStartPending();
  if (wasActive && !activeInHierarchy()) StopRoutinesBelow();
  SyncLiveBelow();
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
  component->owner_ = this;
  scene_->MarkStartPending();
  scene_->ComponentsChanged();
  // The reference outlives the move below because the component stays at the same heap address.
  Component& c = *component;
  components_.push_back(std::move(component));
  // Set before the call, so it holds during Awake and also when Awake throws; such a component
  // stays attached and is still synced.
  c.awoken_ = true;
  try {
    c.Awake();
  } catch (const std::exception& e) {
    engine().logger().Error("Exception in " + c.TypeName() + ".Awake on '" + name_ + "': " + e.what());
  }
  c.SyncLive();
}

void SceneObject::CollectSubtree(std::vector<SceneObject*>& out, bool includeInactive) const {
  if (destroying_) return;
  // Only this object's ancestors need a look; below it each child's own flag
  // decides (walking up from every node made a frame cost depth x objects).
  if (!includeInactive && !activeInHierarchy()) return;
  CollectBelow(out, includeInactive);
}

void SceneObject::CollectBelow(std::vector<SceneObject*>& out, bool includeInactive) const {
  out.push_back(const_cast<SceneObject*>(this));
  for (const auto& c : children_) {
    // Skipping a child prunes its whole branch: with includeInactive false, an active grandchild
    // under an inactive child is left out.
    if (!c->destroying_ && (includeInactive || c->active_)) c->CollectBelow(out, includeInactive);
  }
}

bool SceneObject::Deliver(std::string_view name, const MessageArg* arg) {
  bool found = false;
  // By index: a receiver may add components; those do not get this message.
  const std::size_t count = components_.size();
  // The second bound covers a list that shrinks while receivers run.
  for (std::size_t i = 0; i < count && i < components_.size(); ++i) {
    Component& c = *components_[i];
    if (c.destroyed_) continue;
    // A null pointer and an empty argument are treated alike, as no argument.
    const bool hasArg = arg && arg->has_value();
    const ReceiverTable::Entry* entry = c.receivers().Find(name, hasArg ? &arg->type() : nullptr);
    if (!entry) continue;
    // Set before the type check, so a receiver with the wrong argument type gives that warning but
    // not the "no receiver" one.
    found = true;
    // A receiver declared without an argument accepts the message either way, and the argument is
    // dropped; otherwise the types must match exactly, so an int does not reach a float receiver.
    if (entry->arg != typeid(void) && (!hasArg || std::type_index(arg->type()) != entry->arg)) {
      engine().logger().Warning("Message " + std::string(name) + " to " + c.TypeName() + " on '" + name_ +
                                "' has the wrong argument type");
      continue;
    }
    try {
      entry->call(c, entry->arg == typeid(void) ? nullptr : arg);
    } catch (const std::exception& e) {
      engine().logger().Error("Exception in " + c.TypeName() + "." + std::string(name) + " on '" + name_ +
                              "': " + e.what());
    } catch (...) {
      engine().logger().Error("Exception in " + c.TypeName() + "." + std::string(name) + " on '" + name_ + "'");
    }
  }
  return found;
}

void SceneObject::Send(Direction direction, std::string_view name, const MessageArg* arg, SendOptions options) {
  bool found = false;
  switch (direction) {
    case Direction::Self:
      if (!destroying_ && activeInHierarchy()) found = Deliver(name, arg);
      break;
    case Direction::Upwards: {
      std::vector<SceneObject*> chain;
      for (SceneObject* o = this; o; o = o->parent_) chain.push_back(o);
      for (SceneObject* o : chain) {
        // Checked again for each object, because an earlier receiver may have deactivated or
        // destroyed it. An inactive starting object is skipped, yet its active ancestors still
        // receive.
        if (!o->destroying_ && o->activeInHierarchy()) found |= o->Deliver(name, arg);
      }
      break;
    }
    case Direction::Broadcast: {
      std::vector<SceneObject*> objects;
      CollectSubtree(objects, false);
      for (SceneObject* o : objects) {
        if (!o->destroying_ && o->activeInHierarchy()) found |= o->Deliver(name, arg);
      }
      break;
    }
  }
  if (!found && options == SendOptions::RequireReceiver) {
    engine().logger().Warning("Message " + std::string(name) + " to '" + name_ + "' has no receiver");
  }
}

void SceneObject::SendMessage(std::string_view name, SendOptions options) {
  Send(Direction::Self, name, nullptr, options);
}

void SceneObject::SendMessageUpwards(std::string_view name, SendOptions options) {
  Send(Direction::Upwards, name, nullptr, options);
}

void SceneObject::BroadcastMessage(std::string_view name, SendOptions options) {
  Send(Direction::Broadcast, name, nullptr, options);
}

}  // namespace puntos
