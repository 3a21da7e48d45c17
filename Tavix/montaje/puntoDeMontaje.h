#pragma once
// puntoDeMontaje: a mounting point of a kind (id) that accepts a fixed list of
// object ids, copies the template of an accepted id from its catalogue
// (datos) and shows the copy, on itself or on an external transform.
//
// Kinds and their ids: 0 accepts 1001-1007, 8 accepts 1601-1604, 9 accepts
// 1501-1504; any other kind accepts nothing (its list is just -1). With
// usarObjetosValidosManual the authored objetosValidos are kept instead.
//
// After every mount it sends "montajeCompletado" to its own object. An
// accepted id whose template the catalogue lacks, or a point without a
// catalogue, mounts nothing, keeps what it showed and logs one line.
// Templates may be kept switched off in the scene; the copy is switched on.
//
// Receives "montar" with an int (the block mounter broadcasts it) and
// "desmontar".

#include <cstdint>
#include <string>
#include <vector>

#include "Tavix/montaje/contenedorDeObjetos.h"
#include "platform/engine/Component.h"

namespace puntos {

class puntoDeMontaje final : public ComponentOf<puntoDeMontaje> {
 public:
  puntoDeMontaje();

  std::int32_t id = 1;
  bool usarPuntoDeMontajeExterno = false;
  std::string nombrePuntoMontajeExterno;
  Ref<SceneObject> puntoDeMontajeExterno;  // its transform is the one used
  bool usarObjetosValidosManual = false;
  std::vector<std::int32_t> objetosValidos;
  Ref<SceneObject> objetoEquipable;  // the copy now mounted
  Ref<contenedorDeObjetos> datos;
  bool v_DestruirAlMontar = true;

  // Mounts a copy of the template `idObjMontable` when this point accepts it.
  void montar(std::int32_t idObjMontable);
  void desmontar();
  void setNuevoPuntoDeMontaje(SceneObject* t) { puntoDeMontajeExterno = t; }
  void montajeCompletado() {}

  static std::vector<std::int32_t> listaObjetosValidos(std::int32_t id);

  void Awake() override;

 private:
  void montarPorMensaje(int idObjMontable) { montar(static_cast<std::int32_t>(idObjMontable)); }
};

}  // namespace puntos
