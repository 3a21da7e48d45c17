#pragma once
// IMenuRespuesta: the hooks a panel announces on its own scene object, as the
// by-name messages "show" and "hide", after it has opened or closed, so that
// other components on the panel can react.

namespace puntos {

class IMenuRespuesta {
 public:
  virtual ~IMenuRespuesta() = default;
  // The panel has opened.
  virtual void show() = 0;
  // The panel has closed.
  virtual void hide() = 0;
};

}  // namespace puntos
