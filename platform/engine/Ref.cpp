/*
 * Keeps a per-thread stack of template copies, linked through previous_; the innermost one
 * collects the Refs copied while it is current and redirects them with its old-to-new maps.
 */
#include "platform/engine/Ref.h"

#include <vector>

namespace puntos::detail {

namespace {
thread_local CopyContext* current = nullptr;
}

CopyContext::CopyContext() : previous_(current) { current = this; }
CopyContext::~CopyContext() { current = previous_; }

CopyContext* CopyContext::Current() { return current; }

SceneObject* CopyContext::Find(const SceneObject* from) const {
  // Null means the object was not copied, and Ref::Remap then keeps its target.
  auto it = objects_.find(from);
  return it == objects_.end() ? nullptr : it->second;
}

Component* CopyContext::Find(const Component* from) const {
  auto it = components_.find(from);
  return it == components_.end() ? nullptr : it->second;
}

void CopyContext::RemapAll() {
  // Remapping assigns Refs, which must not register themselves again.
  std::vector<RefBase*> refs(refs_.begin(), refs_.end());
  current = previous_;
  for (RefBase* ref : refs) ref->Remap(*this);
  refs_.clear();
  current = this;
}

}  // namespace puntos::detail
