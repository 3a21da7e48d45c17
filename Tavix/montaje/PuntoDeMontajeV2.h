#pragma once
// PuntoDeMontajeV2: shows one copy of a template of its container, looked up
// by text id. Each mount removes the copy shown before; an id the container
// lacks leaves the point empty. The copy is a child of the point and keeps
// the template's local scale; templates may be kept switched off in the scene,
// the copy is switched on.

#include <cstdint>
#include <string>

#include "Tavix/montaje/ContenedorObjetosV2.h"
#include "platform/engine/Component.h"
#include "platform/montaje/IPuntoDeMontaje.h"

namespace puntos {

class PuntoDeMontajeV2 final : public ComponentOf<PuntoDeMontajeV2>, public IPuntoDeMontaje {
 public:
  Ref<ContenedorObjetosV2> contenedor;
  Ref<SceneObject> objeto;  // the copy now shown
  // The same container seen through its interface, set on every mount.
  ContenedorObjetosI* contenedorObjetosCompatible = nullptr;

  void montar(const std::string& id) override;
  void montar(std::int32_t id) override;
  void desmontar() override;
};

}  // namespace puntos
