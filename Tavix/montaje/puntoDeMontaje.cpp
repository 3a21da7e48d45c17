/*
 * Awake fixes the accepted ids and the external target; each mount then filters the id, finds the
 * template, removes the old copy, clones, places and announces. The template is found before the
 * old copy is touched, so a failed look-up loses nothing. A catalogue must be in datos before an
 * accepted id arrives.
 */
#include "Tavix/montaje/puntoDeMontaje.h"

#include <algorithm>

#include "Tavix/Mensajes.h"
#include "platform/engine/Logger.h"
#include "platform/engine/Scene.h"

namespace puntos {

puntoDeMontaje::puntoDeMontaje() {
  receive(mensajes::kMontar, &puntoDeMontaje::montarPorMensaje);
  receive(mensajes::kDesmontar, &puntoDeMontaje::desmontar);
  receive(mensajes::kMontajeCompletado, &puntoDeMontaje::montajeCompletado);
}

std::vector<std::int32_t> puntoDeMontaje::listaObjetosValidos(std::int32_t id) {
  switch (id) {
    case 0: return {1001, 1002, 1003, 1004, 1005, 1006, 1007};
    case 8: return {1601, 1602, 1603, 1604};
    case 9: return {1501, 1502, 1503, 1504};
    default: return {-1};
  }
}

void puntoDeMontaje::Awake() {
  // The list is computed once, so changing id after Awake does not change what the point accepts.
  if (!usarObjetosValidosManual) objetosValidos = listaObjetosValidos(id);
  if (usarPuntoDeMontajeExterno && !puntoDeMontajeExterno)
    puntoDeMontajeExterno = scene().Find(nombrePuntoMontajeExterno);
}

void puntoDeMontaje::montar(std::int32_t idObjMontable) {
  // Refusal is silent because a broadcast brings ids meant for other points: kind 8 ignores 1001
  // and mounts 1602.
  if (std::find(objetosValidos.begin(), objetosValidos.end(), idObjMontable) == objetosValidos.end()) return;
  const contenedorDeObjetos* catalogo = datos.Get();
  SceneObject* plantilla = catalogo ? catalogo->buscarPorID(idObjMontable) : nullptr;
  if (!plantilla) {
    log().Warning("puntoDeMontaje: " + std::string(catalogo ? "sin plantilla para " : "sin datos para ") +
                  std::to_string(idObjMontable));
    return;
  }
  // With v_DestruirAlMontar off, the earlier copy stays in the scene, but objetoEquipable moves on
  // to the new one, so desmontar removes just the latest.
  if (SceneObject* anterior = objetoEquipable.Get(); anterior && v_DestruirAlMontar) scene().Destroy(*anterior);

  SceneObject& copia = scene().Instantiate(*plantilla);
  copia.SetActive(true);
  objetoEquipable = copia;
  Transform& t = copia.transform();
  if (usarPuntoDeMontajeExterno) {
    if (SceneObject* externo = puntoDeMontajeExterno.Get()) {
      t.SetParent(&externo->transform());
      t.localPosition = {};
      t.localRotation = {};
    } else {
      t.localPosition = {0, -100, 0};  // out of view
      t.localRotation = {};
    }
  } else {
    t.SetParent(&transform());
    t.localPosition = {};
    t.localRotation = {};
  }
  // Sent last, so receivers find the copy placed and objetoEquipable already set.
  SendMessage(mensajes::kMontajeCompletado);
}

void puntoDeMontaje::desmontar() {
  if (SceneObject* o = objetoEquipable.Get()) scene().Destroy(*o);
  objetoEquipable = nullptr;
}

}  // namespace puntos
