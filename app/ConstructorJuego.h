#pragma once
// The builder of the authored game scene: the world, the cell template, the
// game object and every panel, each panel in a file of its own under
// app/paneles/ with the bindings of its buttons. Used by ConstruirEscenaJuego
// only.

#include "app/EscenaJuego.h"
#include "app/PiezasEscena.h"

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <stdexcept>

#include "Tavix/audio/SonidosTavix.h"
#include "Tavix/audio/botonConSonidoV1.h"
#include "Tavix/audio/efectoSonidoV1.h"
#include "Tavix/audio/manejadorAudioMixer.h"
#include "Tavix/audio/musicaFondoV1.h"
#include "Tavix/efectos/efectoParticulas.h"
#include "Tavix/historia/controladorDeDialogo.h"
#include "Tavix/idioma/RecursoIdiomas.h"
#include "Tavix/idioma/textoIdiomaV2.h"
#include "Tavix/rendimiento/ConfiguracionRendimientoV1.h"
#include "Tavix/ui/menuV2.h"
#include "app/arte/Dibujos.h"
#include "board/AdaptadorPuntoDemontajeAPunto.h"
#include "board/ItemSpawnV2.h"
#include "board/Punto.h"
#include "board/SensorRaya.h"
#include "game/BotonNivelBloqueadoConEstrellas.h"
#include "game/EstrellaBotonNivel.h"
#include "game/Final3EstrellasAnimatorController.h"
#include "game/botonComprarItemV1.h"
#include "game/tieneDuenio.h"
#include "platform/audio/AudioService.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Collider2D.h"
#include "platform/engine/Engine.h"
#include "platform/render/Sprite.h"
#include "platform/render/TextMesh.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/MarginBox.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ReservedArea.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace puntos {

// The look and feel shared with the other builders: app/PiezasEscena.h.
using namespace estilo;

inline const std::string kVersionPorDefecto = "PuntosV1";

// The scene's references, made before the building blocks that fill them.
struct EscenaEnConstruccion {
  EscenaJuego escena_;
};

class ConstructorJuego : private EscenaEnConstruccion, private PiezasEscena {
 public:
  ConstructorJuego(Scene& scene, const OpcionesEscena& opciones) : PiezasEscena(scene, escena_), opciones_(opciones) {}

  void Construir();

 private:
  // A cell view in the UI that only shows a box face (turn indicator, seat
  // previews, loot-box reward): one Image look per skin.
  Punto& CeldaVista(SceneObject& o);

  // A level card: caption, lock and three stars (all on or all off) over
  // three empty outlines; sized by the grid it is placed in.
  SceneObject& TarjetaNivel(const std::string& nombre, SceneObject& padre);

  void Mundo();
  void PlantillaCelda();
  void ObjetoJuego();
  void Lienzo();
  void Marcador();
  void Principal();
  void Arcade();
  void Desafios();
  void Multijugador();
  void Tienda();
  void LootBox();
  void Ajustes();
  void FinJuego();
  // The pause panel and the restart question (app/paneles/Pausa.cpp).
  void Pausa();
  void Carga();
  void Despedida();
  void Anuncios();
  // The notice that progress is not being saved, on top of everything.
  void AvisoGuardado();
  // The how-to-play story and its entry on the main menu (app/paneles/Tutorial.cpp).
  void Tutorial();
  // Binds every button to its operation, once every panel exists: each
  // panel's file binds its own.
  void Enlazar();
  void EnlazarMarcador();
  void EnlazarPrincipal();
  void EnlazarArcade();
  void EnlazarDesafios();
  void EnlazarMultijugador();
  void EnlazarTienda();
  void EnlazarLootBox();
  void EnlazarAjustes();
  void EnlazarFinJuego();
  void EnlazarPausa();
  void EnlazarCarga();
  void EnlazarDespedida();
  void EnlazarTutorial();

  const OpcionesEscena& opciones_;
  std::vector<Ref<Text>> textosDificultad_;
  std::vector<Ref<Image>> iconosDificultad_;
  Ref<controladorDeDialogo> dialogo_;
  Ref<SceneObject> tutorial_;  // active while the how-to-play story shows
};

// Every translated label, also in closed panels, and the difficulty names
// in the new language.
void RefrescarTextos(Scene& scene, const Ref<HeuristicaPuntosYRayas>& heuristica);

}  // namespace puntos
