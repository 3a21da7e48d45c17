// The settings mark the language in use, also after it is changed from the
// main menu's language button.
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

}  // namespace
}  // namespace puntos::testing
