// The settings mark the language in use, also after it is changed from the
// main menu's language button; Arabic reads right to left.
#include "platform/ui/RectTransform.h"
#include "tests/e2e/JuegoE2E.h"

namespace puntos::testing {
namespace {

const Color kMarcado = Color::FromRgb(0xE69F00);

Color Fondo(const EscenaJuego& e, const std::string& codigo) {
  return e.Boton("Ajustes/Idioma" + codigo).owner().GetComponent<Image>()->color;
}

TEST_F(JuegoE2E, SettingsMarkTheLanguageInUseAndOnlyIt) {
  Abrir();
  Tocar("Principal/Ajustes");
  const std::string inicial = idiomaV2::idiomaActual(engine());
  EXPECT_EQ(Fondo(e, inicial), kMarcado);

  Tocar("Ajustes/IdiomaDE");
  ASSERT_EQ(idiomaV2::idiomaActual(engine()), "DE");
  engine().Step();
  for (const char* codigo : {"ES", "EN", "AR", "IT", "DE", "FR", "ID", "PT"})
    EXPECT_EQ(Fondo(e, codigo) == kMarcado, std::string(codigo) == "DE") << codigo;

  // Changed on the main menu, the mark follows.
  Tocar("Ajustes/Volver");
  Tocar("Principal/Idioma");
  const std::string siguiente = idiomaV2::idiomaActual(engine());
  ASSERT_NE(siguiente, "DE");
  Tocar("Principal/Ajustes");
  EXPECT_EQ(Fondo(e, siguiente), kMarcado);
  EXPECT_NE(Fondo(e, "DE"), kMarcado);
}

// Arabic turns every panel right to left the moment it is chosen, menus
// other than the one it was chosen on included, and back again.
TEST_F(JuegoE2E, ArabicMirrorsThePanelsLiveAndBack) {
  Abrir();
  Tocar("Principal/Ajustes");
  const auto x = [&](const std::string& boton) {
    return e.Boton(boton).owner().GetComponent<RectTransform>()->rect().center().x;
  };
  const auto pie = [&] { return Descendiente(*e.ajustes, "DificultadPie").GetComponent<RectTransform>()->rect().x; };
  ASSERT_LT(x("Ajustes/IdiomaES"), x("Ajustes/IdiomaEN"));
  ASSERT_LT(pie(), x("Ajustes/Dificultad"));

  Tocar("Ajustes/IdiomaAR");
  Fotograma();
  EXPECT_GT(x("Ajustes/IdiomaES"), x("Ajustes/IdiomaEN")) << "the grid reads from the right";
  EXPECT_GT(pie(), x("Ajustes/Dificultad")) << "a caption's row too";
  Tocar("Ajustes/Volver");
  Tocar("Principal/Multijugador");
  EXPECT_GT(x("Multijugador/Jugadores2"), x("Multijugador/Jugadores4"));

  Tocar("Multijugador/Volver");
  Tocar("Principal/Ajustes");
  Tocar("Ajustes/IdiomaES");
  Fotograma();
  EXPECT_LT(x("Ajustes/IdiomaES"), x("Ajustes/IdiomaEN"));
  EXPECT_LT(pie(), x("Ajustes/Dificultad"));
}

// The end screen's table of a match is centred in the window, each row a
// caption and its value; in Arabic every row reads from the right (caption
// on the right) and so do the stars.
TEST_F(JuegoE2E, TheEndScreensTableIsCentredAndArabicReadsItFromTheRight) {
  for (const bool arabe : {false, true}) {
    SCOPED_TRACE(arabe ? "AR" : "ES");
    Abrir();
    prefs().SetString("idiomaV2", arabe ? "AR" : "ES");
    Reabrir();
    Tocar("Principal/Arcade");
    Tocar("Arcade/a4");
    JugarContraComputadora(engine().time());
    Pasar(3);
    const auto rect = [&](const std::string& nombre) {
      return Descendiente(*e.finJuego, nombre).GetComponent<RectTransform>()->rect();
    };
    const Rect tabla = rect("Tabla");
    EXPECT_NEAR(tabla.center().x, engine().screenSize().x / 2, 1.f);
    for (const char* fila : {"Tiempo", "MejorCombo", "Efectividad", "Puntos", "Dinero", "Pistas"}) {
      SCOPED_TRACE(fila);
      SceneObject& f = Descendiente(*e.finJuego, "Fila" + std::string(fila));
      const Rect pie = Descendiente(f, std::string(fila) + "Pie").GetComponent<RectTransform>()->rect();
      const Rect valor = Descendiente(f, fila).GetComponent<RectTransform>()->rect();
      EXPECT_NEAR(pie.center().y, valor.center().y, 1.f);
      const Rect izquierda = arabe ? valor : pie;
      const Rect derecha = arabe ? pie : valor;
      EXPECT_NEAR(izquierda.x, tabla.x, 1.f);
      EXPECT_LT(izquierda.x + izquierda.width, derecha.x);
      EXPECT_NEAR(derecha.x + derecha.width, tabla.x + tabla.width, 1.f);
    }
    EXPECT_EQ(rect("Hueco1").x > rect("Hueco3").x, arabe) << "the first star";
  }
}

}  // namespace
}  // namespace puntos::testing
