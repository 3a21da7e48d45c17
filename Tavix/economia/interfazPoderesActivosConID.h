#pragma once
// interfazPoderesActivosConID: the row of icons of the active powers. Adding
// a power shows a copy of its icon template (from an object catalogue, by the
// icon number of the power, or of "defaul") below this object; its progress
// goes to the copy as the broadcast "actualizarPorsionVisibleDeLaImagen";
// removing it destroys the copy.
//
// Each power shows at most once: adding an active one, removing one that is
// not active, or a power whose icon the catalogue lacks changes nothing and
// logs one line.

#include <map>
#include <string>

#include "Tavix/montaje/contenedorDeObjetos.h"
#include "platform/engine/Component.h"

namespace puntos {

class interfazPoderesActivosConID final : public ComponentOf<interfazPoderesActivosConID> {
 public:
  std::map<std::string, int> v_listaIconoPoder;
  std::map<std::string, Ref<SceneObject>> v_listaPoderesActivos;
  Ref<contenedorDeObjetos> v_contenedorIconos;

  void agregarPoderActivo(const std::string& _id);
  void actualizarProgresoPoderActivo(const std::string& _id, float _progreso);
  void eliminarPoderActivo(const std::string& _id);

  void Start() override;
};

}  // namespace puntos
