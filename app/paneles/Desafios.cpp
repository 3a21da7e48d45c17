/*
 * Lets the player pick a challenge in two panels, first the board size and then the level. A size
 * button hands its label to the controller, which fills the second panel with cards made from the
 * template built here. Construir stores the panels in e_ and must run before Enlazar, which copies
 * them into the back buttons. The openings write level records into the preferences first and then
 * tap their way in, with CartaDesafio finding a level's card by its id.
 */
#include "app/PantallaJuego.h"
#include "app/escena/ExplicaBloqueo.h"
#include "app/escena/RejillaNiveles.h"
#include "game/NivelBloqueadoEstrellas.h"
#include "platform/data/PreferenceStore.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/LayoutElement.h"

namespace puntos::pantallas::desafios {
namespace {

using namespace aperturas;

class PantallaDeDesafios final : public PantallaJuego {
 public:
  using PantallaJuego::PantallaJuego;
  void Construir() override;
  void Enlazar() override;
};

void PantallaDeDesafios::Construir() {
  SceneObject& p = Panel("DesafiosMenu");
  SceneObject& contenido = Contenido(p);
  TituloApilado(contenido, "desafio");
  SubtituloApilado(contenido, "tamanoTablero");
  // The board sizes, two to a row.
  SceneObject& tamanos = Ancha("Tamanos", contenido, -1);
  auto& gridTamanos = tamanos.AddComponent<GridLayout>();
  gridTamanos.columns = 2;
  gridTamanos.cellSize = {410, 150};
  gridTamanos.spacing = {40, 40};
  // Eight sizes, 6x6 to 13x13, in four rows of two. The label is more than a caption: it names the
  // button, Enlazar passes it to the controller, and CartaDesafio expects the same text as a key
  // of ReglasDesafios. The loop in Enlazar has to cover the same sizes.
  for (int n = 6; n <= 13; ++n) {
    const std::string etiqueta = std::to_string(n) + "x" + std::to_string(n);
    Boton("Desafios/" + etiqueta, Relleno(etiqueta, tamanos), etiqueta, true, kPapel, kTinta);
  }
  Hueco(contenido);
  VolverApilado("Desafios", contenido);
  e_.desafios = p;
  Registrar("desafios", p, "Desafios/Volver");
  e_.controlador->DesafiosMenu = p;

  // The level list: the controller puts the cards straight under the panel;
  // they show in the cells of the empty grid between subtitle and back button.
  SceneObject& lista = Panel("DesafiosSeleccionarMenu");
  SceneObject& columna = Contenido(lista);
  TituloApilado(columna, "desafio");
  SubtituloApilado(columna, "elegirDesafio");
  SceneObject& zona = Ancha("Rejilla", columna, -1);
  zona.GetComponent<LayoutElement>()->flexibleHeight = 1;
  auto& grid = zona.AddComponent<GridLayout>();
  grid.columns = 3;
  grid.cellSize = {260, 220};
  grid.spacing = {40, 40};
  lista.AddComponent<RejillaNiveles>().rejilla = grid;
  VolverApilado("DesafiosSeleccionar", columna);
  e_.desafiosSeleccionar = lista;
  Registrar("desafiosSeleccionar", lista, "DesafiosSeleccionar/Volver");
  e_.controlador->DesafiosSeleccionarMenu = lista;

  // The card template of the challenge list, switched off outside every panel.
  SceneObject& plantilla = TarjetaNivel("BotonNivel", *lienzo_);
  plantilla.AddComponent<ExplicaBloqueo>("desafioBloqueadoComo");
  plantilla.SetActive(false);
  e_.controlador->BotonNivelGameObjet = plantilla;
}

void PantallaDeDesafios::Enlazar() {
  const Ref<JuegoPuntosYRayas> c = e_.controlador;
  const EscenaJuego& e = e_;

  // Challenges.
  for (int n = 6; n <= 13; ++n) {
    const std::string etiqueta = std::to_string(n) + "x" + std::to_string(n);
    Al("Desafios/" + etiqueta, [c, etiqueta] {
      if (c) c->OnClickCargarDesafios(etiqueta);
    });
  }
  Al("Desafios/Volver", [p = e.desafios] { Ocultar(p); });
  // Goes back one step, to the sizes and not to the menu, so it needs both panels.
  Al("DesafiosSeleccionar/Volver", [lista = e.desafiosSeleccionar, tamanos = e.desafios] {
    Ocultar(lista);
    Mostrar(tamanos);
  });
}

// Progress of a player who won some of the 6 x 6 levels: three stars on
// Dificil, two on Normal, one on Facil, one open level without stars, the
// rest locked; the other sizes as on a first start.
void ProgresoDesafios(PreferenceStore& prefs, const std::string& version) {
  for (const char* id : {"1", "3", "5", "7", "9", "11", "13", "15"})
    prefs.SetString(NivelBloqueadoEstrellas::Clave(version, id), "no,0");
  // Has to follow the loop: level 1 is written in both places and the later record wins, leaving
  // no,9 instead of no,0.
  prefs.SetString(NivelBloqueadoEstrellas::Clave(version, "1"), "no,9");
  prefs.SetString(NivelBloqueadoEstrellas::Clave(version, "2"), "no,5");
  prefs.SetString(NivelBloqueadoEstrellas::Clave(version, "16"), "no,1");
  // Level 18 gets no record here, which is why the desafio-bloqueado opening taps that card.
  prefs.SetString(NivelBloqueadoEstrellas::Clave(version, "17"), "no,0");
}

// Opens the challenge level `id` from its size's list.
Guion::Paso CartaDesafio(std::string id) {
  // The step runs over several calls and keeps its place here: stage 0 finds the size that lists
  // the level, stage 1 taps that size's button, stage 2 looks for the card and taps it. False asks
  // for another call, true ends the step.
  auto etapa = std::make_shared<int>(0);
  auto tamano = std::make_shared<std::string>();
  return [id = std::move(id), etapa, tamano](Guion& g) {
    const EscenaJuego& e = g.escena();
    if (*etapa == 0) {
      for (const auto& [etiqueta, ids] : e.controlador->ReglasDesafios) {
        std::string_view resto = ids;
        while (!resto.empty()) {
          // Cuts the list at its commas and compares whole entries, so 1 does not match 16. For a
          // list 2,16 the first pass tests 2 and keeps 16; the second finds no comma, tests all of
          // 16 and empties resto, which ends the loop.
          const std::size_t coma = resto.find(',');
          if (resto.substr(0, coma) == id) *tamano = etiqueta;
          resto = coma == std::string_view::npos ? std::string_view() : resto.substr(coma + 1);
        }
      }
      // An id that no size lists would never get a card, so the step logs it and ends instead of
      // waiting. The desafio opening's own check only limits the number to 1 to 1000.
      if (tamano->empty()) {
        g.log().Error("guion: no challenge " + id);
        return true;
      }
      *etapa = 1;
      return false;
    }
    if (*etapa == 1) {
      // The stage moves on only once the tap is reported as done; until then the next call tries
      // again.
      if (g.TocarBoton("Desafios/" + *tamano)) *etapa = 2;
      return false;
    }
    SceneObject& lista = *e.desafiosSeleccionar;
    for (std::size_t k = 0; k < lista.childCount(); ++k) {
      auto* b = lista.child(k).GetComponent<BotonNivelBloqueadoConEstrellas>();
      // The panel's column is a child too but has no such component, so b is null there. A card
      // being destroyed can still be in the list under the same id, and a tap on it would be lost.
      if (b && b->Id == id && !lista.child(k).destroying()) return g.TocarObjeto(lista.child(k));
    }
    return false;
  };
}

[[maybe_unused]] const bool registrada = RegistrarPantalla<PantallaDeDesafios>(
    400, {{"desafios", "the list of the 6 x 6 challenges, some won (stars), some locked", SinArgumento,
           [](Scene& s, std::string_view, const OpcionesPantalla& o) {
             // The records go in before the script starts, so that the list it opens is drawn from
             // them.
             ProgresoDesafios(s.engine().preferences(), OpcionesEscena().versionJuego);
             ConstruirConGuion(s, o, {Tocar("Principal/Desafios"), Tocar("Desafios/6x6"), Esperar(0.3)});
           }},
          {"desafio-bloqueado", "the list of the 6 x 6 challenges after a tap on a locked card: how to open it",
           SinArgumento,
           [](Scene& s, std::string_view, const OpcionesPantalla& o) {
             ProgresoDesafios(s.engine().preferences(), OpcionesEscena().versionJuego);
             ConstruirConGuion(s, o, {Tocar("Principal/Desafios"), CartaDesafio("18"), Esperar(0.3)});
           }},
          {"desafio", "desafio:ID  challenge level ID (opened for the picture), in progress",
           [](std::string_view a) { return Rango(a, 1, 1000, "the level id"); },
           [](Scene& s, std::string_view a, const OpcionesPantalla& o) {
             const std::string version = OpcionesEscena().versionJuego;
             PreferenceStore& prefs = s.engine().preferences();
             const std::string id(a);
             // Opens the level only if it has no record yet; one that is already stored keeps its
             // score.
             if (NivelBloqueadoEstrellas::LeerTexto(prefs, version, id) == NivelBloqueadoEstrellas::kSinRegistro)
               prefs.SetString(NivelBloqueadoEstrellas::Clave(version, id), "no,0");
             ConstruirConGuion(
                 s, o, {Tocar("Principal/Desafios"), CartaDesafio(id), Jugar({0}, kRitmo, HastaParte(0.45)), Reposo()});
           },
           "1"}});

}  // namespace
}  // namespace puntos::pantallas::desafios
