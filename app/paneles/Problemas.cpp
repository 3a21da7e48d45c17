/*
 * Adds a puzzle list and a puzzle board to the game, with an entry in the main menu. Construir
 * builds both panels and hands their widgets to one ControlProblemas component; Enlazar then ties
 * the buttons and the board's callbacks to it, so it must run second. A tap on a card leads
 * through AbrirProblema to the board, which reports back when a try starts, changes or ends.
 * Progress is kept in the preference store by game version and a puzzle number from 1, while
 * indexes here count from 0.
 */
#include "board/Problemas.h"
#include "app/PantallaJuego.h"
#include "app/escena/TableroProblema.h"
#include "game/ProgresoProblemas.h"
#include "platform/data/PreferenceStore.h"
#include "platform/services/Calendar.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/StackLayout.h"

namespace puntos::pantallas::problemas {
namespace {

using namespace aperturas;

// "{0}" and "{1}" of a translated sentence.
std::string Frase(Engine& engine, const std::string& id, const std::string& a, const std::string& b = "") {
  // Only the first occurrence of each marker is replaced, and a marker the sentence lacks is
  // skipped. With b left out, a "{1}" becomes empty text. For example, "Puzzle {0}" with a = "7"
  // gives "Puzzle 7".
  std::string s = idiomaV2::textoTraducido(engine, id);
  for (const auto& [marca, por] : {std::pair<std::string, std::string>{"{0}", a}, {"{1}", b}})
    if (const std::size_t k = s.find(marca); k != std::string::npos) s.replace(k, marca.size(), por);
  return s;
}

// One card of the list: its number, and a star lit for a first-try solve
// (dark for a later one, an outline while unsolved); today's puzzle stands
// out in the accent colour.
struct Tarjeta {
  Ref<Image> fondo;
  Ref<Image> estrella;
};

// What the two panels share while the game runs: the cards, the open
// puzzle and its labels. It lives on the list's panel.
class ControlProblemas final : public ComponentOf<ControlProblemas> {
 public:
  Ref<SceneObject> lista, problema;
  // Index k holds the card of puzzle k + 1; RefrescarLista relies on that order.
  std::vector<Tarjeta> tarjetas;
  Ref<TableroProblema> tablero;
  Ref<Text> titulo, meta, marcador, resultado;
  Ref<SceneObject> reintentar;
  // Passed with each progress read and write, so a record is found again only under the same
  // version.
  std::string version;
  // Counted from 0; one is added for the store and for the label.
  std::size_t actual = 0;

  // The cards as the store has them, today's marked.
  void RefrescarLista();
  // Opens puzzle k (from 0) for a new try.
  void AbrirProblema(std::size_t k);
  void RefrescarMarcador();
  void Terminar(bool resuelto);
  // Counted from 0 like actual: it is compared with card indexes and passed to AbrirProblema. The
  // calendar is asked at each call, so the answer can change while the game stays open.
  std::size_t DelDia() { return ProgresoProblemas::DelDia(engine().Service<Calendar>()); }
};

// Reads each record from the store again, so it has to run before the list is shown for a new
// result to appear.
void ControlProblemas::RefrescarLista() {
  const PreferenceStore& prefs = engine().preferences();
  const std::size_t hoy = DelDia();
  for (std::size_t k = 0; k < tarjetas.size(); ++k) {
    const ProgresoProblemas::Registro r = ProgresoProblemas::Leer(prefs, version, k + 1);
    const Tarjeta& t = tarjetas[k];
    if (Image* f = t.fondo.Get()) f->color = k == hoy ? kAcento : kPapel;
    if (Image* e = t.estrella.Get()) {
      // The shape tells solved from unsolved and the colour tells how well. ConEstrellas is asked
      // before Resuelto, since a first-try solve must come out gold and not in the plain solved
      // colour.
      e->sprite = r.Resuelto() ? "estrella" : "estrella-vacia";
      e->color = r.ConEstrellas() ? kOro : r.Resuelto() ? kTinta : kGris;
    }
  }
}

// Whose turn it is gets added only while the board's state is Jugando, so a finished puzzle shows
// the two box counts alone.
void ControlProblemas::RefrescarMarcador() {
  TableroProblema* t = tablero.Get();
  Text* m = marcador.Get();
  if (!t || !m) return;
  m->text = Frase(engine(), "marcadorProblema", std::to_string(t->CajasJugador()), std::to_string(t->CajasRival())) +
            (t->estado() == TableroProblema::Estado::Jugando
                 ? " · " + idiomaV2::textoTraducido(engine(), t->TurnoJugador() ? "tuTurno" : "turnoRival")
                 : "");
}

// Serves a fresh pick and a retry alike: it clears the last outcome, hides the retry button, swaps
// the panels and loads the puzzle last. An index past the end returns before anything changes:
// with thirty puzzles, 29 opens the last one and 30 does nothing.
void ControlProblemas::AbrirProblema(std::size_t k) {
  const auto& todos = Problemas::Todos();
  if (k >= todos.size()) return;
  // Set before Cargar, because the board's callbacks use it to choose the record they write.
  actual = k;
  if (Text* t = titulo.Get()) t->text = Frase(engine(), "problemaNumero", std::to_string(k + 1));
  if (Text* t = meta.Get()) t->text = Frase(engine(), "tomaAlMenos", std::to_string(todos[k].cajas));
  if (Text* t = resultado.Get()) t->text = "";
  if (SceneObject* r = reintentar.Get()) r->SetActive(false);
  PiezasEscena::Ocultar(lista);
  PiezasEscena::Mostrar(problema);
  if (TableroProblema* t = tablero.Get()) t->Cargar(todos[k]);
}

// Called through the board's alTerminar. Only a solve is written to the store here; a failure just
// tells the player how many boxes were needed. Both bring the retry button back.
void ControlProblemas::Terminar(bool resuelto) {
  PreferenceStore& prefs = engine().preferences();
  const std::size_t numero = actual + 1;
  std::string texto;
  if (resuelto) {
    // Read before Resolver touches the record, so this is the count the try ended with. A count of
    // 1 picks the first-try sentence, 2 the plain one.
    const bool primera = ProgresoProblemas::Leer(prefs, version, numero).intentos <= 1;
    ProgresoProblemas::Resolver(prefs, version, numero);
    texto = idiomaV2::textoTraducido(engine(), primera ? "resueltoConEstrellas" : "problemaResuelto");
  } else {
    texto = Frase(engine(), "problemaFallado", std::to_string(Problemas::Todos()[actual].cajas));
  }
  if (Text* r = resultado.Get()) r->text = texto;
  if (SceneObject* r = reintentar.Get()) r->SetActive(true);
}

class PantallaDeProblemas final : public PantallaJuego {
 public:
  using PantallaJuego::PantallaJuego;
  void Construir() override;
  void Enlazar() override;

 private:
  Ref<ControlProblemas> control_;
};

// Needs e_.principal, which the main menu's Construir sets, because the entry button is added to
// that panel.
void PantallaDeProblemas::Construir() {
  // The main menu's entry, right under the challenges.
  SceneObject& menu = *e_.principal;
  SceneObject* contenido = menu.FindChild("Contenido");
  // Without the button stack the entry goes straight onto the menu panel: it loses its place in
  // the order but still exists for Enlazar to wire.
  SceneObject* botones = contenido ? contenido->FindChild("Botones") : nullptr;
  BotonApilado("Principal", botones ? *botones : menu, "Problemas", "problemas", kPapel, kTinta, 840, kAltoBotonMenu);
  if (botones) {
    SceneObject* entrada = botones->FindChild("Problemas");
    SceneObject* desafios = botones->FindChild("Desafios");
    // With the challenges button at index 1, the entry moves to 2 and the buttons from there on
    // shift down by one.
    if (entrada && desafios) entrada->SetSiblingIndex(desafios->siblingIndex() + 1);
  }

  // The list: today's puzzle first, then the thirty cards, five to a row.
  SceneObject& p = Panel("ProblemasMenu");
  SceneObject& columna = Contenido(p);
  TituloApilado(columna, "problemas");
  SubtituloApilado(columna, "elegirProblema");
  BotonApilado("Problemas", columna, "DelDia", "problemaDelDia", kAcento, kTinta);
  SceneObject& zona = Ancha("Rejilla", columna, -1);
  zona.GetComponent<LayoutElement>()->flexibleHeight = 1;
  auto& grid = zona.AddComponent<GridLayout>();
  // Five cells of 180 and four gaps of 22 make a row 988 wide; changing one of these numbers means
  // checking that sum against the column.
  grid.columns = 5;
  grid.cellSize = {180, 150};
  grid.spacing = {22, 22};
  auto& control = p.AddComponent<ControlProblemas>();
  control.version = opciones_.versionJuego;
  control_ = control;
  const std::size_t n = Problemas::Todos().size();
  for (std::size_t k = 0; k < n; ++k) {
    const std::string numero = std::to_string(k + 1);
    SceneObject& c = Relleno("Problema" + numero, zona);
    Tarjeta t;
    t.fondo = Imagen(c, "boton", kPapel, true);
    // The key carries the number from 1, and Enlazar and the script build the same text to reach
    // this button.
    e_.botones["Problemas/" + numero] = Pulsador(c);
    TextoEn(Elemento("Numero", c, {0, 0}, {1, 0.6f}, {0, 10}, {0, 0}), numero, kLetraBoton, kTinta,
            TextAlignment::Center, FontStyle::Bold);
    t.estrella =
        Imagen(Elemento("Estrella", c, {0.5f, 0.6f}, {0.5f, 0.6f}, {-28, -4}, {28, 52}), "estrella-vacia", kGris);
    control.tarjetas.push_back(t);
  }
  VolverApilado("Problemas", columna);
  control.lista = p;
  Registrar("problemas", p, "Problemas/Volver");

  // One puzzle: what it asks, the board, the score, the outcome and a retry.
  SceneObject& q = Panel("ProblemaMenu");
  SceneObject& pila = Contenido(q, 20);
  control.titulo =
      TextoEn(Ancha("Titulo", pila, 130), "", kLetraTitulo, kPapel, TextAlignment::Center, FontStyle::Bold);
  Text& meta = TextoEn(Ancha("Meta", pila, 120), "", kLetraBoton - 8, kOro, TextAlignment::Center, FontStyle::Bold);
  meta.wrap = true;
  control.meta = meta;
  SceneObject& fila = Ancha("FilaTablero", pila, 900);
  // Centred in its row: offsets of -450 and 450 from the middle give a width of 900, equal to the
  // height, so the board's area is square.
  SceneObject& tablero = Elemento("Tablero", fila, {0.5f, 0}, {0.5f, 0}, {-450, 0}, {450, 900});
  auto& t = tablero.AddComponent<TableroProblema>();
  t.skinJugador = "0";
  t.skinRival = "2";
  control.tablero = t;
  control.marcador =
      TextoEn(Ancha("Marcador", pila, 70), "", kLetraPequena + 4, kPapel, TextAlignment::Center, FontStyle::Regular);
  Text& resultado =
      TextoEn(Ancha("Resultado", pila, 130), "", kLetraPequena + 4, kPapel, TextAlignment::Center, FontStyle::Bold);
  resultado.wrap = true;
  control.resultado = resultado;
  Hueco(pila);
  Button& otra = BotonApilado("Problema", pila, "Reintentar", "reintentar", kAcento, kTinta);
  // The owning object is kept, not the Button, because the whole piece is switched on and off.
  control.reintentar = otra.owner();
  VolverApilado("Problema", pila);
  control.problema = q;
  Registrar("problema", q, "Problema/Volver");
}

// Relies on Construir having set control_, since the cards are counted through it. The callbacks
// copy the Ref and test it when they run, not when they are wired.
void PantallaDeProblemas::Enlazar() {
  const Ref<ControlProblemas> c = control_;
  Al("Principal/Problemas", [c] {
    if (!c) return;
    c->RefrescarLista();
    Mostrar(c->lista);
  });
  Al("Problemas/Volver", [c] {
    if (c) Ocultar(c->lista);
  });
  // A puzzle is another match: an unfinished one is asked about first.
  const Ref<JuegoPuntosYRayas> juego = e_.controlador;
  // The index comes as a function and is asked for only when the puzzle really opens. PedirPartida
  // may hold abrirlo until the player has answered, so both lambdas capture by value. With no game
  // controller the puzzle opens at once.
  const auto abrir = [c, juego](std::function<std::size_t()> cual) {
    if (!c) return;
    const auto abrirlo = [c, cual] {
      if (c) c->AbrirProblema(cual());
    };
    if (JuegoPuntosYRayas* j = juego.Get()) j->PedirPartida(abrirlo);
    else abrirlo();
  };
  Al("Problemas/DelDia", [c, abrir] { abrir([c] { return c ? c->DelDia() : 0; }); });
  for (std::size_t k = 0; k < c->tarjetas.size(); ++k)
    Al("Problemas/" + std::to_string(k + 1), [abrir, k] { abrir([k] { return k; }); });
  // Goes directly to AbrirProblema, without the question that abrir puts first.
  Al("Problema/Reintentar", [c] {
    if (c) c->AbrirProblema(c->actual);
  });
  Al("Problema/Volver", [c] {
    if (!c) return;
    Ocultar(c->problema);
    // Refreshed before it is shown, so a puzzle just solved already has its star.
    c->RefrescarLista();
    Mostrar(c->lista);
  });
  TableroProblema* t = c->tablero.Get();
  if (!t) return;
  // A try is recorded when the board says it starts, not when the panel opens.
  t->alEmpezar = [c] {
    if (c) ProgresoProblemas::Empezar(c->engine().preferences(), c->version, c->actual + 1);
  };
  t->alCambiar = [c] {
    if (c) c->RefrescarMarcador();
  };
  t->alTerminar = [c](bool resuelto) {
    if (c) c->Terminar(resuelto);
  };
}

// A player part of the way through: the first puzzles solved, one on the
// first try, one later, one tried and not solved.
void ProgresoEjemplo(PreferenceStore& prefs, const std::string& version) {
  prefs.SetString(ProgresoProblemas::Clave(version, 1), "1,1");
  prefs.SetString(ProgresoProblemas::Clave(version, 2), "1,1");
  prefs.SetString(ProgresoProblemas::Clave(version, 3), "3,2");
  prefs.SetString(ProgresoProblemas::Clave(version, 4), "2,0");
}

[[maybe_unused]] const bool registrada = RegistrarPantalla<PantallaDeProblemas>(
    450, {{"problemas", "the puzzle list, the first ones solved (stars), today's marked", SinArgumento,
           [](Scene& s, std::string_view, const OpcionesPantalla& o) {
             // Must come before the script's first tap, since that tap reads the records. They
             // show up only if the panel was built with this same version.
             ProgresoEjemplo(s.engine().preferences(), OpcionesEscena().versionJuego);
             ConstruirConGuion(s, o, {Tocar("Principal/Problemas"), Esperar(0.3)});
           }},
          {"problema", "problema[:N]  puzzle N (1 to 30), or today's, on its board, the player to move",
           [](std::string_view a) {
             // An empty argument skips the range check, because it stands for today's puzzle.
             return a.empty() ? "" : Rango(a, 1, static_cast<int>(Problemas::Todos().size()), "the puzzle number");
           },
           [](Scene& s, std::string_view a, const OpcionesPantalla& o) {
             // An argument of "7" gives "Problemas/7", the key of the seventh card.
             const std::string carta = a.empty() ? "Problemas/DelDia" : "Problemas/" + std::string(a);
             ConstruirConGuion(s, o, {Tocar("Principal/Problemas"), Tocar(carta), Esperar(0.3)});
           },
           "1"}});

}  // namespace
}  // namespace puntos::pantallas::problemas
