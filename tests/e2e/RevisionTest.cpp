// The review of a finished match, used through its buttons: opened from the
// end screen, analysed in slices, stepped and dragged along, with the first
// move that lost boxes marked and its best line drawn.
#include "app/escena/VistaRevision.h"
#include "tests/e2e/JuegoE2E.h"

namespace puntos::testing {
namespace {

const Color kRojo = Color::FromRgb(0xD55E00);
const Color kVerde = Color::FromRgb(0x009E73);

class Revision : public JuegoE2E {
 protected:
  SceneObject& Panel() { return *e.paneles.at("revision"); }
  VistaRevision& Vista() { return *Panel().GetComponent<VistaRevision>(); }
  Text& Valor(const std::string& nombre) { return *Descendiente(Panel(), nombre).GetComponent<Text>(); }
  Color ColorLinea(std::int32_t l) {
    return Descendiente(Descendiente(Panel(), "Lineas"), "Linea" + std::to_string(l)).GetComponent<Image>()->color;
  }
};

TEST_F(Revision, AFinishedMatchIsReviewedMoveByMoveWithItsLosingMovesMarked) {
  Abrir();
  Tocar("Principal/Arcade");
  Tocar("Arcade/a4");
  JugarContraComputadora(engine().time());
  ASSERT_TRUE(Visible("Fin/Revisar"));
  const std::vector<JugadaRegistrada> jugadas = tablero().Registro.Jugadas();
  ASSERT_EQ(jugadas.size(), 24u);  // 4 x 4 dots, no preset lines

  Tocar("Fin/Revisar");
  EXPECT_TRUE(Panel().activeInHierarchy());
  EXPECT_FALSE(e.finJuego->activeInHierarchy());
  VistaRevision& v = Vista();
  ASSERT_EQ(v.Jugadas(), 24);
  EXPECT_EQ(v.Cursor(), 0);
  // The analysis runs over frames with its bar showing, then the bar goes.
  EXPECT_TRUE(Descendiente(Panel(), "Progreso").activeSelf());
  for (int k = 0; k < 600 && !v.Analizada(); ++k) Fotograma();
  ASSERT_TRUE(v.Analizada());
  Fotograma();
  EXPECT_FALSE(Descendiente(Panel(), "Progreso").activeSelf());
  EXPECT_EQ(Valor("Jugada").text, "0 / 24");

  // The review's moves are the match's, seat by seat, and end on the score.
  const auto& moves = v.Revision()->Moves();
  for (std::size_t k = 0; k < moves.size(); ++k) EXPECT_EQ(moves[k].seat, jugadas[k].asiento) << k;
  EXPECT_EQ(v.Revision()->FinalMargin(), tablero().PuntosJugador()[0] - tablero().PuntosJugador()[1]);
  EXPECT_EQ(moves.back().expectedMargin, v.Revision()->FinalMargin());

  // Forward to the first move that lost boxes: its line in red, the best line's first in green.
  std::size_t perdida = 0;
  while (perdida < moves.size() && moves[perdida].cost == 0) ++perdida;
  ASSERT_LT(perdida, moves.size()) << "nobody lost a box in this match";
  for (std::size_t k = 0; k <= perdida; ++k) Tocar("Revision/Siguiente");
  EXPECT_EQ(v.Cursor(), static_cast<std::int32_t>(perdida + 1));
  EXPECT_EQ(Valor("Jugada").text, std::to_string(perdida + 1) + " / 24");
  EXPECT_EQ(Valor("Costo").text, std::to_string(moves[perdida].cost));
  EXPECT_EQ(ColorLinea(moves[perdida].line), kRojo);
  ASSERT_FALSE(moves[perdida].bestLine.empty());
  EXPECT_NE(moves[perdida].bestLine.front(), moves[perdida].line);
  EXPECT_EQ(ColorLinea(moves[perdida].bestLine.front()), kVerde);
  // One back: that move's line is not drawn yet and nothing is marked lost.
  Tocar("Revision/Anterior");
  EXPECT_EQ(v.Cursor(), static_cast<std::int32_t>(perdida));
  EXPECT_NE(ColorLinea(moves[perdida].line), kRojo);

  // Dragging the slider to its far end shows the end of the match.
  const Rect barra = Descendiente(Panel(), "Deslizador").GetComponent<RectTransform>()->rect();
  engine().input().Press({barra.x + barra.width * 0.5f, barra.y + barra.height / 2});
  Fotograma();
  engine().input().Move({barra.x + barra.width + 40, barra.y + barra.height / 2});
  Fotograma();
  engine().input().Release({barra.x + barra.width + 40, barra.y + barra.height / 2});
  Fotograma();
  EXPECT_EQ(v.Cursor(), 24);
  EXPECT_EQ(Valor("Margen").text,
            (v.Revision()->FinalMargin() > 0 ? "+" : "") + std::to_string(v.Revision()->FinalMargin()));

  // Playing from the end starts over and moves on by itself.
  Tocar("Revision/Reproducir");
  EXPECT_TRUE(v.Reproduciendo());
  Pasar(VistaRevision::kPausaReproduccion * 3 + 0.1);
  EXPECT_EQ(v.Cursor(), 3);
  Tocar("Revision/Reproducir");
  EXPECT_FALSE(v.Reproduciendo());

  Tocar("Revision/Volver");
  EXPECT_FALSE(Panel().activeInHierarchy());
  EXPECT_TRUE(e.finJuego->activeInHierarchy());
}

}  // namespace
}  // namespace puntos::testing
