#pragma once
// Shared pieces of the story tests: a dialogue panel as a scene authors it
// (the line label, the portrait with two characters, two choice buttons with
// translated captions), a translation resource, a game object that records
// the messages it gets, and helpers that press the buttons.

#include <string>
#include <vector>

#include "Tavix/historia/botonOpcionDialogo.h"
#include "Tavix/historia/controladorDeDialogo.h"
#include "Tavix/historia/controladorImagenPersonaje.h"
#include "Tavix/historia/historiaXML.h"
#include "Tavix/historia/personajeIcono.h"
#include "Tavix/idioma/idiomaV2.h"
#include "Tavix/idioma/textoIdiomaV2.h"
#include "tests/tavix/idioma/LocaleEnv.h"
#include "tests/tavix/ui/PanelFixture.h"

namespace puntos::testing {

// Records the messages the story sends to the game.
class JuegoGrabador : public ComponentOf<JuegoGrabador> {
 public:
  JuegoGrabador() {
    receive("premio", &JuegoGrabador::Premio);
    receive("actualizarNodoDeHistoria", &JuegoGrabador::Nodo);
  }
  void Premio() { mensajes.push_back("premio"); }
  void Nodo() { mensajes.push_back("actualizarNodoDeHistoria"); }
  std::vector<std::string> mensajes;
};

inline constexpr const char* kTraducciones = R"(<idiomas>
  <ES>
    <texto id="tavo">Tavo</texto><texto id="lia">Lía</texto>
    <texto id="l1">Hola.</texto><texto id="l2">¿Qué tal?</texto><texto id="l3">Vamos.</texto>
    <texto id="l4">Otra vez.</texto><texto id="l5">Fin.</texto>
    <texto id="siguiente">Siguiente</texto><texto id="cerrar">Cerrar</texto>
    <texto id="o_dos">A dos</texto><texto id="o_tres">A tres</texto><texto id="o_cuatro">A cuatro</texto>
    <texto id="o_otra_vez">Otra</texto><texto id="o_volver">Volver</texto>
  </ES>
</idiomas>)";

// Node 1: three lines, three choices (to 2 without action, to 3 with the
// action "premio", to 4 with "nada"), inside another element. Node 2: one
// line, a choice staying in it and one back to 1. Node 3: one line and no
// choice. Node 4: no line, one choice back to 1.
inline constexpr const char* kHistoria = R"(<historia>
  <capitulo>
    <nodo id="1">
      <texto personaje="tavo" expresion="feliz">l1</texto>
      <texto personaje="nombrejugador" expresion="normal">l2</texto>
      <texto personaje="lia" expresion="molesto">l3</texto>
      <opcion nodo="2" accion="">o_dos</opcion>
      <opcion nodo="3" accion="premio">o_tres</opcion>
      <opcion nodo="4" accion="nada">o_cuatro</opcion>
    </nodo>
  </capitulo>
  <nodo id="2">
    <texto personaje="lia" expresion="triste">l4</texto>
    <opcion nodo="2" accion="nada">o_otra_vez</opcion>
    <opcion nodo="1" accion="nada">o_volver</opcion>
  </nodo>
  <nodo id="3"><texto personaje="tavo" expresion="raro">l5</texto></nodo>
  <nodo id="4"><opcion nodo="1" accion="nada">o_volver</opcion></nodo>
</historia>)";

class HistoriaDialogoTest : public PanelTest {
 protected:
  explicit HistoriaDialogoTest(std::string historiaTexto = kHistoria, std::string traducciones = kTraducciones,
                               std::vector<std::string> idiomas = {"ES"})
      : idioma(scene().CreateObject("idioma").AddComponent<idiomaV2>(std::move(traducciones), std::move(idiomas))),
        historia(scene().CreateObject("historia").AddComponent<historiaXML>(std::move(historiaTexto))) {
    SceneObject& retrato = Box("retrato", panel, {20, 20, 120, 120});
    imagen = retrato.GetComponent<Image>();
    imagen->sprite = "sin-retrato";
    controladorImagenPersonaje& c = retrato.AddComponent<controladorImagenPersonaje>();
    for (const char* nombre : {"tavo", "lia", "nombrejugador"}) {
      personajeIcono& p = scene().CreateObject(std::string("icono-") + nombre).AddComponent<personajeIcono>();
      p.nombre = nombre;
      p.expresionNormal = std::string(nombre) + "-normal";
      p.expresionFeliz = std::string(nombre) + "-feliz";
      p.expresionTriste = std::string(nombre) + "-triste";
      p.expresionMolesto = std::string(nombre) + "-molesto";
      c.personajes.emplace_back(&p);
    }
    dialogo.historia = &historia;
    dialogo.dialogo = &linea;
    dialogo.juego = &juegoObjeto;
    dialogo.NombreJugador = "Ana";
    engine.Step();
  }

  // Shows the panel (it starts hidden) and lets a frame pass.
  void Mostrar() {
    dialogo.mostrarDialogo();
    engine.Step();
  }
  // Whether button i is shown, and its caption.
  bool Visible(int i) { return botones[i]->owner().activeSelf(); }
  std::string Rotulo(int i) { return captions[i]->text; }
  // What the buttons offer: the captions of the shown ones.
  std::vector<std::string> Ofrece() {
    std::vector<std::string> out;
    for (int i = 0; i < 2; ++i)
      if (Visible(i)) out.push_back(Rotulo(i));
    return out;
  }
  // A tap on button i, as a player makes it.
  void Pulsar(int i) {
    ASSERT_TRUE(Visible(i)) << "button " << i << " is hidden";
    Tap(Centre(*botones[i]->owner().GetComponent<Button>()));
  }

  LocaleEnv env{nullptr, nullptr, nullptr};
  idiomaV2& idioma;
  historiaXML& historia;
  SceneObject& juegoObjeto = scene().CreateObject("juego");
  JuegoGrabador& juego = juegoObjeto.AddComponent<JuegoGrabador>();

  SceneObject& panel = Element("panel", canvas, {});
  Respuestas& respuestas = panel.AddComponent<Respuestas>(true);
  controladorDeDialogo& dialogo = panel.AddComponent<controladorDeDialogo>();
  Text& linea = Element("linea", panel, At({160, 20, 360, 200})).AddComponent<Text>();
  Image* imagen = nullptr;

  botonOpcionDialogo* MakeOpcion(const std::string& name, Rect r, Text*& caption) {
    SceneObject& o = Box(name, panel, r);
    o.AddComponent<Button>();
    SceneObject& c = Element(name + "_texto", o, {});
    caption = &c.AddComponent<Text>();
    c.AddComponent<textoIdiomaV2>();
    return &o.AddComponent<botonOpcionDialogo>();
  }
  Text* captions[2] = {nullptr, nullptr};
  botonOpcionDialogo* botones[2] = {MakeOpcion("opcion0", {40, 600, 200, 80}, captions[0]),
                                    MakeOpcion("opcion1", {300, 600, 200, 80}, captions[1])};
};

}  // namespace puntos::testing
