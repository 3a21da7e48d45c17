// The in-match display as the window changes shape: upright, the scores on
// top, the board below them and the buttons at the bottom; wide, the board on
// the left and a side column with the scores above the buttons. Turning the
// window and turning it back gives the same screen again. The coach's hint
// has a band of its own under the scores: its sentence covers neither the
// scores nor the board, and the board does not move when it shows. A line's
// touch zone is at least 44 px thick, or the board can be zoomed.
#include <iostream>
#include <map>
#include <string>

#include "Tavix/escena/deslizarCamaraConTouch.h"
#include "app/escena/AjusteCamaraTablero.h"
#include "game/PistaEntrenador.h"
#include "tests/e2e/JuegoE2E.h"

namespace puntos::testing {
namespace {

class DisposicionPartida : public JuegoE2E {
 protected:
  Rect RectDe(SceneObject& o) { return o.GetComponent<RectTransform>()->rect(); }
  Rect Parte(const std::string& nombre) { return RectDe(Descendiente(*e.marcador, nombre)); }

  // What the player sees of the display's arrangement.
  std::map<std::string, Rect> Disposicion() {
    return {{"Cabecera", Parte("Cabecera")},
            {"ZonaTablero", Parte("ZonaTablero")},
            {"Menu", RectDe(e.Boton("Marcador/Menu").owner())},
            {"Reiniciar", RectDe(e.Boton("Marcador/Reiniciar").owner())}};
  }
  void Ventana(Vec2 tamano) {
    engine().SetScreenSize(tamano);
    Pasar(0.2);
  }
  // The board's card on the screen.
  Rect Tarjeta() {
    const Vec2 s = engine().screenSize();
    const Vec2 a = e.camara->WorldToScreen({-7.6f, 7.6f}, s), b = e.camara->WorldToScreen({7.6f, -7.6f}, s);
    return Rect::FromMinMax({std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)});
  }
  static bool Cruzan(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
  }
  static bool Debajo(const Rect& a, const Rect& b) { return a.y >= b.y + b.height; }
  static bool ALaDerecha(const Rect& a, const Rect& b) { return a.x >= b.x + b.width; }
};

TEST_F(DisposicionPartida, TurningTheWindowAndBackRestoresTheLayout) {
  Abrir();
  Tocar("Principal/Arcade");
  Tocar("Arcade/a6");
  Pasar(0.5);
  const std::map<std::string, Rect> vertical = Disposicion();
  const Vec2 linea = PuntoDeLinea({0, 0, Raya::LADO});
  // Upright: scores, board, buttons from top to bottom.
  EXPECT_TRUE(Debajo(vertical.at("ZonaTablero"), vertical.at("Cabecera")));
  EXPECT_TRUE(Debajo(vertical.at("Menu"), vertical.at("ZonaTablero")));
  EXPECT_TRUE(Debajo(vertical.at("Reiniciar"), vertical.at("ZonaTablero")));

  for (const Vec2 ancha : {Vec2{1280, 720}, Vec2{960, 540}}) {
    SCOPED_TRACE(std::to_string(ancha.x));
    Ventana(ancha);
    const std::map<std::string, Rect> apaisada = Disposicion();
    // Wide: the side column right of the board, its buttons under its scores.
    EXPECT_TRUE(ALaDerecha(apaisada.at("Cabecera"), apaisada.at("ZonaTablero")));
    EXPECT_TRUE(Debajo(apaisada.at("Menu"), apaisada.at("Cabecera")));
    EXPECT_TRUE(Debajo(apaisada.at("Reiniciar"), apaisada.at("Cabecera")));

    Ventana({540, 960});
    for (const auto& [nombre, r] : Disposicion()) {
      const Rect& antes = vertical.at(nombre);
      EXPECT_EQ(r, antes) << nombre << " at " << r.x << "," << r.y << " " << r.width << "x" << r.height << ", was at "
                          << antes.x << "," << antes.y << " " << antes.width << "x" << antes.height;
    }
    // The board is where it was, and a tap on a line still draws it.
    const Vec2 otra = PuntoDeLinea({0, 0, Raya::LADO});
    EXPECT_NEAR(otra.x, linea.x, 0.5f);
    EXPECT_NEAR(otra.y, linea.y, 0.5f);
  }
  TocarLinea({0, 0, Raya::LADO});
  EXPECT_TRUE(Dibujada({0, 0, Raya::LADO}));
}

class PistaEnSuFranja : public DisposicionPartida, public ::testing::WithParamInterface<Vec2> {};

TEST_P(PistaEnSuFranja, TheSentenceCoversNeitherTheScoresNorTheBoard) {
  Abrir();
  engine().SetScreenSize(GetParam());
  Tocar("Principal/Arcade");
  Tocar("Arcade/a6");
  Pasar(0.5);
  const Rect tarjeta = Tarjeta();
  SceneObject& aviso = Descendiente(*e.marcador, "AvisoPista");
  EXPECT_FALSE(aviso.activeInHierarchy());

  Tocar("Marcador/Pista");
  Pasar(0.2);
  ASSERT_TRUE(aviso.activeInHierarchy());
  EXPECT_FALSE(e.pista->TextoPista->text.empty());
  const Rect frase = RectDe(aviso);
  for (int k = 1; k <= 2; ++k) {
    const std::string asiento = "Asiento" + std::to_string(k);
    EXPECT_FALSE(Cruzan(frase, Parte(asiento))) << asiento;
  }
  EXPECT_FALSE(Cruzan(frase, Parte("Estado"))) << "the turn, the combo and the hint button";
  EXPECT_FALSE(Cruzan(frase, tarjeta)) << "the board";
  // The board stays where it was while the hint comes and goes.
  EXPECT_EQ(Tarjeta(), tarjeta);
  Pasar(e.pista->DuracionTexto);
  EXPECT_FALSE(aviso.activeInHierarchy());
  EXPECT_EQ(Tarjeta(), tarjeta);
}

INSTANTIATE_TEST_SUITE_P(Ventanas, PistaEnSuFranja, ::testing::Values(Vec2{540, 960}, Vec2{1280, 720}),
                         [](const auto& info) { return info.param.x < info.param.y ? "Vertical" : "Apaisada"; });

TEST_F(DisposicionPartida, ALocalMatchGivesTheHintsBandToTheBoard) {
  Abrir();
  Tocar("Principal/Arcade");
  Tocar("Arcade/a6");
  Pasar(0.5);
  const Rect contraComputadora = Parte("ZonaTablero");
  Reabrir();
  Tocar("Principal/Multijugador");
  Tocar("Multijugador/Jugadores2");
  Tocar("Multijugador/Tamano6");
  Pasar(0.5);
  EXPECT_FALSE(Descendiente(*e.marcador, "FranjaPista").activeSelf());
  EXPECT_GT(Parte("ZonaTablero").height, contraComputadora.height);
}

// Measured on the screen, through the camera: the collider of cell (0, 0)'s
// Lado line, across the line, on every arcade size in both window shapes.
TEST_F(DisposicionPartida, LineTouchZonesAreAtLeast44PixelsOrTheBoardZooms) {
  Abrir();
  for (const Vec2 ventana : {Vec2{540, 960}, Vec2{1280, 720}}) {
    Ventana(ventana);
    std::string medidas;
    for (int n = 4; n <= 15; ++n) {
      SCOPED_TRACE(std::to_string(n) + " dots, " + std::to_string(ventana.x));
      e.controlador->OnClickCrearTableroCuadrado(n);
      Pasar(0.3);
      SceneObject& zona = Descendiente(Celda(0, 0).owner(), "ZonaLado");
      const float alto = zona.GetComponent<BoxCollider2D>()->size.y * zona.transform().lossyScale().y;
      const Vec3 c = zona.transform().position();
      const Vec2 s = engine().screenSize();
      const float px = std::abs(e.camara->WorldToScreen({c.x, c.y + alto / 2}, s).y -
                                e.camara->WorldToScreen({c.x, c.y - alto / 2}, s).y);
      const bool zoom = e.camara->owner().GetComponent<deslizarCamaraConTouch>()->activo;
      EXPECT_TRUE(px >= kToqueMinimo || zoom) << px << " px and no zoom";
      EXPECT_EQ(zoom, n >= kLadoConZoom || px < kToqueMinimo) << px << " px";
      medidas += " " + std::to_string(n) + ":" + std::to_string(static_cast<int>(px)) + (zoom ? "z" : "");
    }
    std::cout << "touch zones at " << ventana.x << "x" << ventana.y << " (dots:px, z = zoom):" << medidas << "\n";
  }
}

}  // namespace
}  // namespace puntos::testing
