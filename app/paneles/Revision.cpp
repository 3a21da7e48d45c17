/*
 * Builds the panel that reviews a finished match and connects it to the end screen. Construir lays
 * out the board, progress bar, graph, slider, figures and controls, and hands them to a
 * VistaRevision component on the same panel. Enlazar turns buttons and slider into calls on that
 * component, which holds the position in the match. The end screen's button opens the review and
 * the back button returns there. A script at the end plays a match and steps through its review.
 */
#include "Tavix/idioma/textoIdiomaV2.h"
#include "app/PantallaJuego.h"
#include "app/escena/SoloConRevision.h"
#include "app/escena/VistaRevision.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/StackLayout.h"

namespace puntos::pantallas::revision {
namespace {

using namespace aperturas;

// Construir fills both Refs and Enlazar copies them into its callbacks, so Enlazar has to run
// after it.
class PantallaDeRevision final : public PantallaJuego {
 public:
  using PantallaJuego::PantallaJuego;
  void Construir() override;
  void Enlazar() override;

 private:
  Ref<SceneObject> panel_;
  Ref<VistaRevision> vista_;
};

void PantallaDeRevision::Construir() {
  SceneObject& p = Panel("RevisionMenu");
  // Placed on the panel itself, because Vista looks for the component on the object registered as
  // "revision".
  VistaRevision& vista = p.AddComponent<VistaRevision>();
  // One column: title, the board, the analysis' progress, the margin's graph
  // with the slider along the match under it, the move's figures, the
  // controls and the way back.
  SceneObject& c = Contenido(p, 12);
  TituloApilado(c, "revision", kLetraTitulo * 0.8f);

  // The legends of the graph's and the board's colours, a row each.
  const auto leyenda = [&](const std::string& nombre, std::initializer_list<std::pair<std::string, Color>> claves) {
    SceneObject& fila = Hilera(nombre, c, 20);
    fila.AddComponent<LayoutElement>(-1.f, 50.f).flexibleWidth = 1;
    for (const auto& [id, color] : claves) {
      // The id serves as both object name and translation key. Zero width plus an equal flexible
      // share lets two entries split what the gap of 20 leaves, half each.
      SceneObject& o = Pieza(id, fila, 0, -1);
      o.GetComponent<LayoutElement>()->flexibleWidth = 1;
      Traducido(o, id, kLetraPequena, color, TextAlignment::Center, FontStyle::Bold);
    }
  };
  SceneObject& tablero = Pieza("Tablero", c, 680, 680);
  Imagen(tablero, "panel", kPapel);
  vista.areaTablero = Relleno("Lineas", tablero);
  leyenda("LeyendaTablero", {{"mejorLinea", Color::FromRgb(0x009E73)}, {"perdida", Color::FromRgb(0xD55E00)}});

  SceneObject& progreso = Pieza("Progreso", c, 840, 24);
  Imagen(progreso, "panel", kPizarraClara);
  Image& relleno = Imagen(Relleno("Relleno", progreso), "", kAcento);
  relleno.fillMethod = FillMethod::Horizontal;
  // Starts empty, so only the track is seen until the view raises the amount.
  relleno.SetFillAmount(0);
  vista.barraProgreso = progreso;
  vista.rellenoProgreso = relleno;

  SceneObject& grafico = Ancha("Grafico", c, 180);
  Imagen(grafico, "panel", kPizarraClara);
  // Inside the card's rounded corners, with a strip below for the marks of the moves that lost boxes.
  vista.areaGrafico = Elemento("Barras", grafico, {0, 0}, {1, 1}, {16, 12}, {-16, -26});

  SceneObject& barra = Ancha("Deslizador", c, 60);
  Imagen(barra, "", Color{0, 0, 0, 0}, true);  // the slider's whole row takes the touch
  Scrollbar& deslizador = barra.AddComponent<Scrollbar>();
  deslizador.style = ScrollbarStyle::Slider;
  deslizador.accentColor = kAcento;
  vista.deslizador = deslizador;

  leyenda("LeyendaGrafico", {{"exacto", kAcento}, {"estimado", kGris}});

  // The figures of the move shown: a caption taking what the value leaves, then the value.
  const auto fila = [&](const std::string& nombre, const std::string& id,
                        Ref<textoIdiomaV2>* caption = nullptr) -> Text& {
    SceneObject& f = Hilera("Fila" + nombre, c, 20);
    f.AddComponent<LayoutElement>(840.f, 60.f);
    SceneObject& pie = Pieza(nombre + "Pie", f, 0, -1);
    // The row is 840 wide; the value takes 260 and the gap 20, which leaves 560 for the caption.
    pie.GetComponent<LayoutElement>()->flexibleWidth = 1;
    Traducido(pie, id, kLetraPequena + 4, kGris, TextAlignment::Left);
    // Only the margin row passes a pointer here, which gives the view a handle on that caption's
    // translated text as well as on its value.
    if (caption) *caption = pie.GetComponent<textoIdiomaV2>();
    return TextoEn(Pieza(nombre, f, 260, -1), "-", kLetraBoton * 0.8f, kPapel, TextAlignment::Right, FontStyle::Bold);
  };
  vista.numeroJugada = fila("Jugada", "jugada");
  vista.costo = fila("Costo", "cajasPerdidas");
  vista.margen = fila("Margen", "margenEstimado", &vista.pieMargen);

  SceneObject& controles = Hilera("Controles", c, 20);
  controles.AddComponent<LayoutElement>(840.f, 120.f);
  SceneObject& anterior = Pieza("Anterior", controles, 170, -1);
  Boton("Revision/Anterior", anterior, "<", true, kPapel, kTinta);
  vista.flechaAnterior = anterior.GetComponentInChildren<Text>(true);
  SceneObject& reproducir = Pieza("Reproducir", controles, 0, -1);
  // Takes what the arrows leave: 840 less two of 170 and two gaps of 20 is 460.
  reproducir.GetComponent<LayoutElement>()->flexibleWidth = 1;
  Boton("Revision/Reproducir", reproducir, "reproducir", false, kAcento, kTinta);
  // This label is a translated one, so its textoIdiomaV2 is kept; the arrows are literal
  // characters and their plain Text is enough.
  vista.textoReproducir = reproducir.GetComponentInChildren<textoIdiomaV2>(true);
  SceneObject& siguiente = Pieza("Siguiente", controles, 170, -1);
  Boton("Revision/Siguiente", siguiente, ">", true, kPapel, kTinta);
  vista.flechaSiguiente = siguiente.GetComponentInChildren<Text>(true);

  Hueco(c);
  VolverApilado("Revision", c);
  panel_ = p;
  vista_ = vista;
  Registrar("revision", p, "Revision/Volver");
}

// The end panel, board and controller are copied into the callbacks here, so they must already be
// set in e_ when this runs.
void PantallaDeRevision::Enlazar() {
  const Ref<VistaRevision> v = vista_;
  const EscenaJuego& e = e_;
  Al("Fin/Revisar", [v, p = panel_, fin = e.finJuego, t = e.tablero, c = e.controlador] {
    // Both checks come before any panel changes: if the match can't be reviewed or Abrir refuses
    // it, the end screen simply stays.
    if (!v || !t || !SoloConRevision::Revisable(t.Get(), c.Get())) return;
    if (!v->Abrir(*t)) return;
    Ocultar(fin);
    Mostrar(p);
  });
  Al("Revision/Anterior", [v] {
    if (v) v->Anterior();
  });
  Al("Revision/Siguiente", [v] {
    if (v) v->Siguiente();
  });
  Al("Revision/Reproducir", [v] {
    if (v) v->Reproducir();
  });
  if (v && v->deslizador) {
    v->deslizador->onValueChanged.AddListener([v](float valor) {
      // Turns the slider's fraction into the nearest cursor position by adding a half and cutting
      // off the decimals. In a match of 24 moves, 0 gives 0, 0.49 gives 12 (11.76 + 0.5) and 1
      // gives 24. Position 0 comes before the first move, so there is one position more than there
      // are moves.
      if (v) v->Ir(static_cast<std::int32_t>(valor * static_cast<float>(v->Jugadas()) + 0.5f));
    });
  }
  Al("Revision/Volver", [p = panel_, fin = e.finJuego] {
    Ocultar(p);
    Mostrar(fin);
  });
}

// The script's match: the seed of the end screen's, on which the plain
// player wins every box against the Facil computer, whose losing lines are
// the ones marked.
constexpr std::uint64_t kSemillaRevision = 1;

// Gives null if the panel isn't registered, its Ref is empty or it has no such component; the
// script's steps test for that.
VistaRevision* Vista(const EscenaJuego& e) {
  const auto it = e.paneles.find("revision");
  return it == e.paneles.end() || !it->second ? nullptr : it->second->GetComponent<VistaRevision>();
}

[[maybe_unused]] const bool registrada = RegistrarPantalla<PantallaDeRevision>(
    910,
    {{"revision", "the review of a finished arcade 4 x 4, at the first move that lost boxes", SinArgumento,
      [](Scene& s, std::string_view, const OpcionesPantalla& o) {
        // The order matters: the match must end before the review can open, and the analysis must
        // finish before the costs of the moves are read.
        ConstruirConGuion(
            s, o,
            {Tocar("Principal/Arcade"), Tocar("Arcade/a4"), Jugar({0}, kRitmo, [](Guion&) { return false; }),
             Hasta([](const EscenaJuego& e) { return e.finJuego->activeInHierarchy(); }, 20, "the end screen"),
             Esperar(1), Tocar("Fin/Revisar"),
             Hasta(
                 [](const EscenaJuego& e) {
                   const VistaRevision* v = Vista(e);
                   return v && v->Analizada();
                 },
                 20, "the review's analysis"),
             // Forward to the first move that lost something (or to the end).
             [](Guion& g) {
               // Runs again until it returns true, moving one position forward each time. A
               // missing view ends the step at once.
               VistaRevision* v = Vista(g.escena());
               if (!v) return true;
               const std::int32_t k = v->Cursor();
               // The cursor counts the moves already shown, so the latest is at k - 1, and k > 0
               // keeps the index from going below zero. With costs 0, 0, 2 it stops at k = 3; if
               // nothing was lost it stops at the end.
               if (k >= v->Jugadas() || (k > 0 && v->Revision()->Moves()[static_cast<std::size_t>(k - 1)].cost > 0))
                 return true;
               v->Siguiente();
               return false;
             },
             Esperar(1)},
            kSemillaRevision);
      }}});

}  // namespace
}  // namespace puntos::pantallas::revision
