#include "app/ConstructorJuego.h"
#include "app/escena/ColumnasAsientos.h"
#include "app/escena/IndicadorTurno.h"

namespace puntos {

void ConstructorJuego::Marcador() {
  SceneObject& o = Relleno("Marcador", *lienzo_);
  auto& marco = o.AddComponent<MarginBox>();
  marco.maxWidth = kAncho;
  marco.reservedBottom = kFranjaBanner;
  UiJuegoPuntosYRayas& ui = o.AddComponent<UiJuegoPuntosYRayas>();
  JuegoPuntosYRayas& c = *e_.controlador;
  const float columna = (kAncho - 2 * kMargen) / 4;
  auto& columnas = o.AddComponent<ColumnasAsientos>();
  columnas.tablero = e_.tablero;
  columnas.ancho = columna;
  const std::array<Ref<Text>*, 4> puntos{&ui.PuntosJugador1Text, &ui.PuntosJugador2Text, &ui.PuntosJugador3Text,
                                         &ui.PuntosJugador4Text};
  for (std::size_t k = 0; k < puntos.size(); ++k) {
    const float x = kMargen + static_cast<float>(k) * columna;
    SceneObject& asiento = Caja("Asiento" + std::to_string(k + 1), o, x, 50, columna, 250);
    columnas.columnas.emplace_back(asiento.GetComponent<RectTransform>());
    SceneObject& vista = Elemento("VistaPreviaJugador" + std::to_string(k + 1), asiento, {0.5f, 0}, {0.5f, 0},
                                  {-60, 0}, {60, 120});
    c.VistaPreviaJugador.emplace_back(CeldaVista(vista));
    SceneObject& etiqueta = Elemento("Puntos", asiento, {0, 0}, {1, 0}, {0, 130}, {0, 240});
    *puntos[k] = TextoEn(etiqueta, "", 84, kPapel, TextAlignment::Center, FontStyle::Bold);
  }
  SceneObject& turno = Caja("JugadorActual", o, 380, 310, 90, 90);
  c.JugadorActual = CeldaVista(turno);
  SceneObject& combo = Caja("Combo", o, 490, 310, 260, 90);
  ui.ComboText = TextoEn(combo, "x00", 64, kAcento, TextAlignment::Left, FontStyle::Bold);
  auto& indicador = o.AddComponent<IndicadorTurno>();
  indicador.tablero = e_.tablero;
  indicador.controlador = e_.controlador;

  // The hint: a button at the end of the combo row, and its sentence over the
  // scores while it shows.
  Boton("Marcador/Pista", Caja("Pista", o, kAncho - kMargen - 260, 310, 260, 90), "pista", false, kColorPista,
        kPapel, kLetraPequena + 4);
  SceneObject& aviso = Caja("AvisoPista", o, kMargen, 40, kAncho - 2 * kMargen, 250);
  Imagen(aviso, "boton", kPizarraClara);
  Text& frase = TextoEn(Elemento("Frase", aviso, {0, 0}, {1, 1}, {30, 20}, {-30, -20}), "", kLetraBoton - 8, kPapel,
                        TextAlignment::Center, FontStyle::Bold);
  frase.wrap = true;
  frase.minFontSize = kLetraPequena;
  if (PistaEntrenador* pista = e_.pista.Get()) {
    pista->Boton = o.FindChild("Pista");
    pista->TextoPista = frase;
    pista->AvisoPista = aviso;
  }

  Boton("Marcador/Menu", Caja("Menu", o, kMargen + 40, 1600, 440, 140), "menu", false, kPapel, kTinta);
  Boton("Marcador/Reiniciar", Caja("Reiniciar", o, kAncho - kMargen - 480, 1600, 440, 140), "reiniciar", false,
        kAcento, kTinta);
  e_.marcador = o;
  e_.ui = ui;
  c.JuegoMenu = ui;
}

void ConstructorJuego::EnlazarMarcador() {
  const Ref<JuegoPuntosYRayas> c = e_.controlador;
  const Ref<Tablero> t = e_.tablero;
  const EscenaJuego& e = e_;

  // In-match display.
  Al("Marcador/Menu", [t, p = e.principal] {
    if (t) t->OnClickGamePlayPause();
    Mostrar(p);
  });
  Al("Marcador/Reiniciar", [c] {
    if (c) c->OnClickReiniciarJuego();
  });
  Al("Marcador/Pista", [p = e.pista] {
    if (p) p->OnClickPista();
  });
}

}  // namespace puntos
