#include "app/PantallaJuego.h"
#include "app/escena/AjusteCamaraTablero.h"
#include "app/escena/ColumnasAsientos.h"
#include "app/escena/DisposicionPartida.h"
#include "app/escena/EtiquetasAsientos.h"
#include "app/escena/FranjaPista.h"
#include "app/escena/IndicadorTurno.h"
#include "app/escena/NivelEnEscalera.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/StackLayout.h"

namespace puntos::pantallas::marcador {
namespace {

using namespace aperturas;

// The hint's band: room for its sentence in three lines of small print.
constexpr float kAltoFranjaPista = 190;

class PantallaDeMarcador final : public PantallaJuego {
 public:
  using PantallaJuego::PantallaJuego;
  void Construir() override;
  void Enlazar() override;
};

void PantallaDeMarcador::Construir() {
  SceneObject& o = Relleno("Marcador", *lienzo_);
  auto& disposicion = o.AddComponent<DisposicionPartida>();
  auto& reserva = o.AddComponent<FranjaPista>();
  auto& marco = o.AddComponent<MarginBox>();
  marco.maxWidth = kAncho;
  marco.reservedBottom = kFranjaBanner;
  auto& vertical = o.AddComponent<VerticalStack>(20.f);
  vertical.padding = {kMargen, 30, kMargen, 20};
  auto& horizontal = o.AddComponent<HorizontalStack>(kMargen);
  horizontal.padding = {kMargen, 30, kMargen, 20};
  horizontal.SetEnabled(false);
  UiJuegoPuntosYRayas& ui = o.AddComponent<UiJuegoPuntosYRayas>();
  JuegoPuntosYRayas& c = *e_.controlador;

  // The scores of the seats in play, then the turn indicator and the combo.
  // Each seat a tile: its name, its skin and its boxes; the tile of the
  // seat in turn framed in the accent colour.
  // The header is as tall as the rows it shows: a row that comes and goes
  // (a challenge's level, an online match's connection notice) takes room
  // of its own instead of lying over the scores.
  SceneObject& cabecera = Pila("Cabecera", o, 10);
  cabecera.GetComponent<VerticalStack>()->padding.bottom = 10;
  cabecera.AddComponent<LayoutElement>(kAncho - 2 * kMargen, -1.f);
  // In a challenge, the level and its place in the ladder above the tiles.
  SceneObject& nivel = Pieza("Nivel", cabecera, -1, 56);
  auto& escalera = o.AddComponent<NivelEnEscalera>();
  escalera.controlador = e_.controlador;
  escalera.texto = TextoEn(nivel, "", kLetraPequena, kAcento, TextAlignment::Center, FontStyle::Bold);
  escalera.fila = nivel;
  nivel.SetActive(false);
  SceneObject& fila = Hilera("Asientos", cabecera, 8);
  fila.AddComponent<LayoutElement>(-1.f, 310.f);
  fila.GetComponent<HorizontalStack>()->alignment = LayoutAlign::Center;
  fila.GetComponent<HorizontalStack>()->padding = Padding::Sides(0, 8);
  auto& columnas = o.AddComponent<ColumnasAsientos>();
  columnas.tablero = e_.tablero;
  auto& etiquetas = o.AddComponent<EtiquetasAsientos>();
  etiquetas.tablero = e_.tablero;
  etiquetas.controlador = e_.controlador;
  const std::array<Ref<Text>*, 4> puntos{&ui.PuntosJugador1Text, &ui.PuntosJugador2Text, &ui.PuntosJugador3Text,
                                         &ui.PuntosJugador4Text};
  for (std::size_t k = 0; k < puntos.size(); ++k) {
    SceneObject& asiento = Pieza("Asiento" + std::to_string(k + 1), fila, 242, -1);
    columnas.columnas.emplace_back(asiento);
    SceneObject& marca = Elemento("Turno", asiento, {0, 0}, {1, 1}, {-8, -8}, {8, 8});
    Imagen(marca, "boton", kAcento);
    marca.SetActive(false);
    etiquetas.marcas.emplace_back(marca);
    Imagen(Relleno("Fondo", asiento), "boton", kPizarraClara);
    SceneObject& nombre = Elemento("Nombre", asiento, {0, 0}, {1, 0}, {3, 10}, {-3, 66});
    etiquetas.nombres.emplace_back(
        TextoEn(nombre, "", kLetraPequena, kPapel, TextAlignment::Center, FontStyle::Regular));
    SceneObject& vista =
        Elemento("VistaPreviaJugador" + std::to_string(k + 1), asiento, {0.5f, 0}, {0.5f, 0}, {-55, 74}, {55, 184});
    c.VistaPreviaJugador.emplace_back(CeldaVista(vista));
    SceneObject& etiqueta = Elemento("Puntos", asiento, {0, 0}, {1, 0}, {0, 190}, {0, 290});
    *puntos[k] = TextoEn(etiqueta, "", 84, kPapel, TextAlignment::Center, FontStyle::Bold);
  }
  SceneObject& estado = Hilera("Estado", cabecera, 20);
  estado.AddComponent<LayoutElement>(-1.f, 90.f);
  estado.GetComponent<HorizontalStack>()->stretchCross = false;
  c.JugadorActual = CeldaVista(Pieza("JugadorActual", estado, 90, 90));
  ui.ComboText = TextoEn(Pieza("Combo", estado, 200, 90), "x00", 64, kAcento, TextAlignment::Left, FontStyle::Bold);
  auto& indicador = o.AddComponent<IndicadorTurno>();
  indicador.tablero = e_.tablero;
  indicador.controlador = e_.controlador;

  // The hint: a button at the end of the turn and combo row, and its
  // sentence in a band of its own under the scores, clear of the board.
  Boton("Marcador/Pista", Pieza("Pista", estado, 260, 90), "pista", false, kColorPista, kPapel, kLetraPequena + 4);
  SceneObject& franja = Pieza("FranjaPista", o, kAncho - 2 * kMargen, kAltoFranjaPista);
  reserva.controlador = e_.controlador;
  reserva.franja = franja;
  SceneObject& aviso = Relleno("AvisoPista", franja);
  Imagen(aviso, "boton", kPizarraClara);
  Text& frase = TextoEn(Elemento("Frase", aviso, {0, 0}, {1, 1}, {30, 10}, {-30, -10}), "", kLetraBoton - 8, kPapel,
                        TextAlignment::Center, FontStyle::Bold);
  frase.wrap = true;
  frase.minFontSize = kLetraPequena;
  if (PistaEntrenador* pista = e_.pista.Get()) {
    pista->Boton = estado.FindChild("Pista");
    pista->TextoPista = frase;
    pista->AvisoPista = aviso;
  }

  // The board's zone: the camera fits the board card into it.
  SceneObject& zona = Pieza("ZonaTablero", o, 0, 0);
  zona.GetComponent<LayoutElement>()->flexibleWidth = 1;
  zona.GetComponent<LayoutElement>()->flexibleHeight = 1;
  if (auto* ajuste = e_.camara->owner().GetComponent<AjusteCamaraTablero>())
    ajuste->zona = zona.GetComponent<RectTransform>();

  SceneObject& botones = Hilera("Botones", o, 40);
  botones.AddComponent<LayoutElement>(kAncho - 2 * kMargen, 140.f);
  const auto boton = [&](const std::string& nombre, const std::string& id, Color fondo) {
    SceneObject& b = Pieza(nombre, botones, 0, -1);
    b.GetComponent<LayoutElement>()->flexibleWidth = 1;
    Boton("Marcador/" + nombre, b, id, false, fondo, kTinta);
  };
  boton("Menu", "menu", kPapel);
  boton("Reiniciar", "reiniciar", kAcento);

  // The side column of wide windows: scores above, buttons below.
  SceneObject& lateral = Pila("Lateral", o, 20);
  lateral.AddComponent<LayoutElement>(kAncho - 2 * kMargen, -1.f);
  lateral.GetComponent<VerticalStack>()->stretchCross = false;
  lateral.GetComponent<VerticalStack>()->alignment = LayoutAlign::Start;
  Hueco(lateral);
  lateral.SetActive(false);
  disposicion.cabecera = cabecera;
  disposicion.franja = franja;
  disposicion.zona = zona;
  disposicion.botones = botones;
  disposicion.lateral = lateral;

  e_.marcador = o;
  Registrar("marcador", o, "Marcador/Menu");
  e_.ui = ui;
  c.JuegoMenu = ui;
}

void PantallaDeMarcador::Enlazar() {
  const Ref<JuegoPuntosYRayas> c = e_.controlador;
  const Ref<Tablero> t = e_.tablero;
  const EscenaJuego& e = e_;

  // In-match display.
  // The menu button pauses the match under the pause panel; the restart
  // button is bound with the pause panel's (app/paneles/Pausa.cpp).
  Al("Marcador/Menu", [t, p = e.pausa] {
    if (t) t->OnClickGamePlayPause();
    Mostrar(p);
  });
  Al("Marcador/Pista", [p = e.pista] {
    if (p) p->OnClickPista();
  });
}

// An arcade match in progress, then the hint on the player's turn, asked again every
// second so that a picture taken any time later shows one.
std::vector<Guion::Paso> Pista(int n, const OpcionesPantalla& o) {
  std::vector<Guion::Paso> pasos = PartidaArcade(n, o);
  pasos.push_back(
      Hasta([](const EscenaJuego& e) { return e.pista && e.pista->PuedeDarPista(); }, 10, "the player's turn"));
  for (int k = 0; k < 120; ++k) {
    pasos.push_back(Tocar("Marcador/Pista"));
    pasos.push_back(Esperar(1));
  }
  return pasos;
}

[[maybe_unused]] const bool registrada = RegistrarPantalla<PantallaDeMarcador>(
    100, {{"pista", "pista:N  an N x N arcade match in progress with the coach's hint shown (default 6)",
           [](std::string_view a) { return a.empty() ? "" : Rango(a, 4, 15, "the board size"); },
           [](Scene& s, std::string_view a, const OpcionesPantalla& o) {
             ConstruirConGuion(s, o, Pista(a.empty() ? 6 : *Entero(a), o));
           },
           "6"},
          {"reiniciado", "an arcade 6 x 6 match restarted from its button: the new board at once, no banner",
           SinArgumento, [](Scene& s, std::string_view, const OpcionesPantalla& o) {
             // No box closed yet: the restart asks nothing.
             ConstruirConGuion(s, o,
                               {Tocar("Principal/Arcade"), Tocar("Arcade/a6"), Esperar(0.5),
                                Tocar("Marcador/Reiniciar"), Esperar(0.5)});
           }}});

}  // namespace
}  // namespace puntos::pantallas::marcador
