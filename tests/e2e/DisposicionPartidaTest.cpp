// The in-match display as the window changes shape: upright, the scores on
// top, the board below them and the buttons at the bottom; wide, the board on
// the left and a side column with the scores above the buttons. Turning the
// window and turning it back gives the same screen again.
#include <map>
#include <string>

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

}  // namespace
}  // namespace puntos::testing
