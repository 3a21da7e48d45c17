#pragma once
// ContenedorObjetosV2: a catalogue of template objects labelled with text ids
// (ItemSpawnV2), set when the scene is authored. Each look-up logs what it
// looks for and every id it passes.

#include <string>
#include <vector>

#include "Tavix/montaje/ContenedorObjetosI.h"
#include "platform/engine/Component.h"
#include "platform/montaje/ItemSpawnV2.h"

namespace puntos {

class ContenedorObjetosV2 final : public ComponentOf<ContenedorObjetosV2>, public ContenedorObjetosI {
 public:
  std::vector<Ref<ItemSpawnV2>> Objetos;

  // The object of the first entry whose Id is exactly `id`, or null.
  SceneObject* BuscarID(const std::string& id) override;
};

}  // namespace puntos
