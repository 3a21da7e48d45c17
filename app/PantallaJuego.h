#pragma once
// A screen of the game scene is one file under app/paneles/ that registers
// everything about itself when the program starts, the way a gallery page
// does (app/galeria/Galeria.h):
//
//   namespace puntos::pantallas::tienda {
//   namespace {
//   class PantallaTienda final : public PantallaJuego {
//    public:
//     using PantallaJuego::PantallaJuego;
//     void Construir() override {           // its panels, on the canvas
//       SceneObject& p = Panel("TiendaMenu");
//       ...
//       Registrar("tienda", p, "Tienda/Volver");  // the probe's name, the back key's button
//     }
//     void Enlazar() override { Al("Tienda/Volver", ...); }  // once every screen is built
//   };
//   [[maybe_unused]] const bool registrada = RegistrarPantalla<PantallaTienda>(
//       600, {{"tienda", "the skin store", SinArgumento, DesdeMenu({Tocar("Principal/Tienda")})}});
//   }  // namespace
//   }  // namespace puntos::pantallas::tienda
//
// The number is the screen's layer: screens are built in rising layers, so a
// later one is drawn on top and takes the touch first. The list after it
// holds the screen's `--open` entries (name, help line, argument check, the
// builder with its scripted taps, the layout check's sample), which --help,
// OpenScreen, the layout check and the README's check read (app/Aperturas.h
// has the scripts' pieces). A panel given to Registrar is in
// EscenaJuego::paneles under its name, which the web probe reports while the
// panel shows, and the back key presses its back button while it is the top
// one. The scene's library is linked whole, so such a file needs no other
// change anywhere.
#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <typeinfo>
#include <utility>
#include <vector>

#include "app/Aperturas.h"
#include "app/EscenaJuego.h"
#include "app/PiezasEscena.h"
#include "app/Screens.h"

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

// What the screens' builders share while the scene is built.
struct ObraEscena {
  explicit ObraEscena(const OpcionesEscena& o) : opciones(o) {}
  const OpcionesEscena& opciones;
  // The canvas the panels go on.
  SceneObject* lienzo = nullptr;
  // The labels and icons that show the opponent's difficulty, on every screen that has one.
  std::vector<Ref<Text>> textosDificultad;
  std::vector<Ref<Image>> iconosDificultad;
  // The registered panels with their back buttons, in the order they were built.
  std::vector<std::pair<Ref<SceneObject>, std::string>> atras;
};

// The builder of one screen of the game scene.
class PantallaJuego : protected PiezasEscena {
 public:
  PantallaJuego(Scene& scene, EscenaJuego& escena, ObraEscena& obra);
  virtual ~PantallaJuego() = default;
  PantallaJuego(const PantallaJuego&) = delete;
  PantallaJuego& operator=(const PantallaJuego&) = delete;

  // Builds the screen's objects; the screens of lower layers exist already.
  virtual void Construir() = 0;
  // Binds its buttons, once every screen is built.
  virtual void Enlazar() {}

 protected:
  // Names `panel` in EscenaJuego::paneles and gives the back key the button
  // it presses while the panel is the top one ("": the back key does
  // nothing there; nullopt: the back key passes it by).
  void Registrar(const std::string& nombre, SceneObject& panel, std::optional<std::string> atras);

  // A cell view in the UI that only shows a box face (turn indicator, seat
  // previews, loot-box reward): one Image look per skin.
  Punto& CeldaVista(SceneObject& o);
  // A level card: caption, lock and three stars (all on or all off) over
  // three empty outlines; sized by the grid it is placed in.
  SceneObject& TarjetaNivel(const std::string& nombre, SceneObject& padre);

  const OpcionesEscena& opciones_;
  ObraEscena& obra_;
};

struct RegistroPantalla {
  std::string nombre;  // for the messages of a faulty registration
  int capa = 0;
  std::function<std::unique_ptr<PantallaJuego>(Scene&, EscenaJuego&, ObraEscena&)> crear;
};

// Adds a screen and its --open entries; false (logged to stderr at
// start-up) for a repeated --open name. Called from static initialisers,
// so it only touches its own tables.
bool RegistrarPantalla(RegistroPantalla registro, std::vector<ScreenEntry> aperturas);
template <class T>
bool RegistrarPantalla(int capa, std::vector<ScreenEntry> aperturas = {}) {
  return RegistrarPantalla({typeid(T).name(), capa,
                            [](Scene& s, EscenaJuego& e, ObraEscena& o) -> std::unique_ptr<PantallaJuego> {
                              return std::make_unique<T>(s, e, o);
                            }},
                           std::move(aperturas));
}
// Every translated label, also in closed panels, and the difficulty names
// in the new language (app/ConstructorJuego.cpp).
void RefrescarTextos(Scene& scene, const Ref<HeuristicaPuntosYRayas>& heuristica);

// Every registered screen, by layer.
std::vector<const RegistroPantalla*> PantallasRegistradas();

}  // namespace puntos
