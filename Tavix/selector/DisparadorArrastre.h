#pragma once
// DisparadorArrastre: passes the drag events of the pointer on its UI
// element to listeners, so that a scene can bind them to handlers such as
// those of SelectRotatorio. It takes the pointer events of the element and
// of everything below it that does not take them itself.

#include "platform/engine/Component.h"
#include "platform/ui/Event.h"

namespace puntos {

class DisparadorArrastre final : public ComponentOf<DisparadorArrastre> {
 public:
  Event<> onBeginDrag;
  Event<> onDrag;
  Event<> onEndDrag;

  bool HandlesPointer() const override { return true; }
  void OnBeginDrag(const PointerEvent&) override { onBeginDrag.Invoke(); }
  void OnDrag(const PointerEvent&) override { onDrag.Invoke(); }
  void OnEndDrag(const PointerEvent&) override { onEndDrag.Invoke(); }
};

}  // namespace puntos
