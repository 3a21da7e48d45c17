#pragma once
// The authored game scene: everything the game shows, built in code, headless.
// The desktop app draws this scene; the end-to-end tests build it on a manual
// clock and play it through pointer presses only.
//
// What ConstruirEscenaJuego makes, in scene order:
//  - "Main Camera": the orthographic camera, fitted every frame so that the
//    board card (the largest board, 15 x 15 dots, spans world -7..7) fills the
//    width with a margin, and the board sits between the scores and the
//    bottom buttons;
//  - "datosAudio" (the kit's clips and mixer groups) and "MusicaFondo";
//  - "Idioma": the language (idiomaV2) with the texts of assets/idiomas.xml;
//  - "Tarjeta": the paper card under the board;
//  - "GestosTablero": on boards of 11 dots a side and more, the area over
//    the card that takes pinches, drags and taps (SensorDraw for the
//    camera's deslizarCamaraConTouch); a tap draws the line under it;
//  - "PlantillaPunto": the switched-off cell template. Its Lado, Arriba and
//    Completo holders carry one look per skin ("0" to "11" and "5000"), each a
//    Sprite ("barra-<skin>" / "cara-<skin>") in the skin's colour with an
//    ItemSpawnV2; each bar holder also carries a faint guide and the line's
//    touch zone, which a copy sizes to half the board's spacing when it
//    starts (the board only scales bars along their length); the holders
//    also carry the line and box sounds, and every box look a burst;
//  - "Juego": the game's main object with, in order, Tablero,
//    JuegoPuntosYRayas, HeuristicaPuntosYRayas, NivelesPuntosYRayasV1,
//    inventarioOfflineV5, ConfiguracionRendimientoV1 (the frame-rate
//    governor), ServicioAnuncios, [the online components, later]; its child
//    "eje" holds the cells;
//  - "Canvas" (reference resolution 1080 x 1920) with the in-match display,
//    the banner and every panel (simple panels, menuV2): the main menu, arcade
//    sizes, challenge sizes, challenge list, multiplayer set-up, store, loot
//    box, settings, end screen, the pause panel and the restart question,
//    loading screen, farewell and the house advert;
//    the switched-off challenge card template sits under the canvas; on top,
//    the switched-off notice that progress is not being saved, with its
//    AvisoProgresoNoGuardado on the canvas;
//  - "Escena": holds the references that ReferenciasEscenaJuego hands out;
//  - "TeclaAtras": the back key (Escape) presses the back button of the
//    panel on top; in a match the pause / menu button; on the main menu the
//    quit button (the farewell panel asks).
//
// Buttons call the controller's operations with their argument fixed here.
// Panel navigation (opening a sub-menu, going back) is the scene's own.

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Tavix/audio/manejadorAudioMixer.h"
#include "Tavix/idioma/idiomaV2.h"
#include "Tavix/inventario/inventarioOfflineV5.h"
#include "board/Tablero.h"
#include "game/HeuristicaPuntosYRayas.h"
#include "game/JuegoPuntosYRayas.h"
#include "game/NivelesPuntosYRayasV1.h"
#include "game/PistaEntrenador.h"
#include "game/ServicioAnuncios.h"
#include "game/UiFinJuego.h"
#include "game/UiJuegoPuntosYRayas.h"
#include "game/menuLootBox.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"

namespace puntos {

class Scene;

struct OpcionesEscena {
  // Prefix of the level progress keys and of the inventory's key.
  std::string versionJuego = "PuntosV1";
  // Folder of idiomas.xml; empty: CarpetaAssets().
  std::filesystem::path carpetaAssets{};
  // Seeds the computer's skin draws, the loot boxes and the opponent's
  // choices; without it they come from the system's entropy.
  std::optional<std::uint64_t> semilla;
};

// Skin ids of the looks, in the template's order: "0" to "11", then "5000".
const std::vector<std::string>& SkinsDelJuego();
// The colour of a skin (UX palette; grey for "5000" and unknown ids).
Color ColorDeSkin(std::string_view skin);

// Builds the whole game scene into `scene`.
void ConstruirEscenaJuego(Scene& scene, const OpcionesEscena& opciones = {});

// What the tests and the app reach in the built scene.
struct EscenaJuego {
  Ref<Camera> camara;
  Ref<SceneObject> gestos;  // the zoom and pan area over large boards
  Ref<SceneObject> juego;
  Ref<Tablero> tablero;
  Ref<JuegoPuntosYRayas> controlador;
  Ref<HeuristicaPuntosYRayas> heuristica;
  Ref<NivelesPuntosYRayasV1> niveles;
  Ref<inventarioOfflineV5> inventario;
  Ref<ServicioAnuncios> anuncios;
  Ref<PistaEntrenador> pista;  // the hint button's component
  Ref<idiomaV2> idioma;
  Ref<SceneObject> plantillaPunto;
  Ref<Canvas> lienzo;

  // Panels (their scene objects).
  Ref<SceneObject> marcador;  // in-match display
  Ref<SceneObject> principal;
  Ref<SceneObject> arcade;
  Ref<SceneObject> desafios;
  Ref<SceneObject> desafiosSeleccionar;
  Ref<SceneObject> multijugador;
  Ref<SceneObject> tienda;
  Ref<SceneObject> lootBox;
  Ref<SceneObject> ajustes;
  Ref<SceneObject> finJuego;
  Ref<SceneObject> pausa;             // the paused match: resume, restart, main menu
  Ref<SceneObject> preguntaReinicio;  // "restart the match?" once boxes are closed
  Ref<SceneObject> preguntaPartida;   // "continue the unfinished match or start anew?"
  Ref<SceneObject> despedida;
  Ref<SceneObject> anuncio;
  Ref<SceneObject> banner;
  Ref<SceneObject> avisoGuardado;  // "progress is not being saved", shown once

  Ref<UiFinJuego> fin;
  Ref<UiJuegoPuntosYRayas> ui;
  Ref<menuLootBox> menuCaja;
  Ref<Text> monedasPrincipal;      // the coin balance of the main menu
  Ref<manejadorAudioMixer> audio;  // the audio settings, on the settings panel

  // Every screen's panels by the name their screen registered them under
  // (app/PantallaJuego.h): "principal", "tienda", "finJuego", ...
  std::map<std::string, Ref<SceneObject>> paneles;

  // Buttons by "<panel>/<name>", e.g. "Principal/Arcade", "Arcade/a4",
  // "Tienda/Skin3", "Multijugador/Jugadores3", "Fin/Reiniciar".
  std::map<std::string, Ref<Button>> botones;

  // The button of that name; throws std::out_of_range when there is none.
  Button& Boton(std::string_view nombre) const;
  // The panel of that name; throws std::out_of_range when there is none.
  SceneObject& Panel(std::string_view nombre) const;
};

// The references of the scene built by ConstruirEscenaJuego (empty when the
// scene holds none).
EscenaJuego ReferenciasEscenaJuego(const Scene& scene);

}  // namespace puntos
