#pragma once
// ContenedorObjetosI: a catalogue of template objects looked up by text id.

#include <string>

namespace puntos {

class SceneObject;

class ContenedorObjetosI {
 public:
  virtual ~ContenedorObjetosI() = default;
  // The template labelled `id`, or null.
  virtual SceneObject* BuscarID(const std::string& id) = 0;
};

}  // namespace puntos
