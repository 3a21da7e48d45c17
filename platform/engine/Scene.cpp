#include "platform/engine/Scene.h"

#include <algorithm>

#include "platform/engine/Engine.h"

namespace puntos {

Scene::~Scene() { Clear(); }

SceneObject& Scene::CreateObject(std::string name, SceneObject* parent) {
  auto object = std::make_unique<SceneObject>(*this, std::move(name));
  SceneObject& ref = *object;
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
  ctx.MapObject(&from, copy.get());
  copy->tag_ = from.tag_;
  copy->active_ = from.active_;
  copy->transform_.localPosition = from.transform_.localPosition;
  copy->transform_.localRotation = from.transform_.localRotation;
  copy->transform_.localScale = from.transform_.localScale;
  for (const auto& c : from.components_) {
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
    detail::CopyContext ctx;
    copy = Copy(templ, ctx);
    ctx.RemapAll();
  }
  SceneObject& ref = *copy;
  MarkStartPending();
  copy->parent_ = parent;
  if (parent) {
    parent->children_.push_back(std::move(copy));
  } else {
    roots_.push_back(std::move(copy));
  }
  std::vector<SceneObject*> objects;
  ref.CollectSubtree(objects, true);
  for (SceneObject* o : objects) {
    for (std::size_t i = 0; i < o->components_.size(); ++i) {
      Component& c = *o->components_[i];
      if (c.awoken_) continue;
      c.awoken_ = true;
      try {
        c.Awake();
      } catch (const std::exception& e) {
        engine_.logger().Error("Exception in " + c.TypeName() + ".Awake on '" + o->name_ + "': " + e.what());
      }
    }
  }
  return ref;
}

void Scene::Destroy(SceneObject& object) {
  if (object.destroying_) return;
  std::vector<SceneObject*> below;
  object.CollectSubtree(below, true);
  for (SceneObject* o : below) o->destroying_ = true;
  doomedObjects_.emplace_back(object);
}

void Scene::Destroy(Component& component) {
  if (component.destroyed_) return;
  component.destroyed_ = true;
  doomedComponents_.emplace_back(component);
}

std::unique_ptr<SceneObject> Scene::TakeRoot(SceneObject& object) {
  auto it = std::find_if(roots_.begin(), roots_.end(), [&](const auto& r) { return r.get() == &object; });
  std::unique_ptr<SceneObject> out = std::move(*it);
  roots_.erase(it);
  return out;
}

void Scene::Free(SceneObject& object) {
  // Children first, each component in order.
  for (std::size_t i = object.children_.size(); i-- > 0;) Free(*object.children_[i]);
  for (auto& c : object.components_) {
    engine_.scheduler().CancelAll(*c);
    engine_.scheduler().StopAll(*c);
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
  // OnDestroy may destroy more; go on until nothing is left to do.
  while (!doomedObjects_.empty() || !doomedComponents_.empty()) {
    auto components = std::move(doomedComponents_);
    doomedComponents_.clear();
    for (auto& ref : components) {
      Component* c = ref.Get();
      if (!c) continue;
      engine_.scheduler().CancelAll(*c);
      engine_.scheduler().StopAll(*c);
      try {
        c->OnDestroy();
      } catch (const std::exception& e) {
        engine_.logger().Error("Exception in " + c->TypeName() + ".OnDestroy: " + e.what());
      }
      auto& list = c->owner_->components_;
      std::erase_if(list, [&](const auto& p) { return p.get() == c; });
    }
    auto objects = std::move(doomedObjects_);
    doomedObjects_.clear();
    for (auto& ref : objects) {
      SceneObject* o = ref.Get();
      if (!o) continue;  // freed with an ancestor
      Free(*o);
      auto& list = o->parent_ ? o->parent_->children_ : roots_;
      std::erase_if(list, [&](const auto& p) { return p.get() == o; });
    }
  }
}

void Scene::Clear() {
  for (auto& root : roots_) Destroy(*root);
  ApplyDestruction();
  roots_.clear();
}

std::vector<SceneObject*> Scene::AllObjects(bool includeInactive) const {
  std::vector<SceneObject*> out;
  for (const auto& root : roots_) {
    if (includeInactive || root->active_) root->CollectSubtree(out, includeInactive);
  }
  return out;
}

SceneObject* Scene::Find(std::string_view name) const {
  if (name.find('/') != std::string_view::npos) {
    std::size_t start = name.front() == '/' ? 1 : 0;
    SceneObject* at = nullptr;
    while (start <= name.size()) {
      const std::size_t end = std::min(name.find('/', start), name.size());
      const std::string_view part = name.substr(start, end - start);
      if (!at) {
        for (const auto& r : roots_) {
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
    if (!c || c->started_ || !c->IsActiveAndEnabled()) continue;
    c->started_ = true;
    try {
      c->Start();
    } catch (const std::exception& e) {
      engine_.logger().Error("Exception in " + c->TypeName() + ".Start on '" + c->owner().name() + "': " + e.what());
    }
  }
}

void Scene::UpdateAll() {
  std::vector<Component*> active;
  for (SceneObject* o : AllObjects(false)) {
    for (auto& c : o->components_) {
      if (c->started_ && c->enabled_ && !c->destroyed_) active.push_back(c.get());
    }
  }
  // Nothing is freed before the end of the frame, so the pointers stay valid.
  for (Component* c : active) {
    if (!c->IsActiveAndEnabled()) continue;
    try {
      c->Update();
    } catch (const std::exception& e) {
      engine_.logger().Error("Exception in " + c->TypeName() + ".Update on '" + c->owner().name() + "': " + e.what());
    }
  }
}

}  // namespace puntos
