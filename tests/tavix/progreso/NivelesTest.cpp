// Character levels: the curve, announced level-ups one per second, silent
// level-ups within the call, the cap, and the mends for a flat curve and for
// calls made while a level-up waits.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Tavix/progreso/personajeConNiveles.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Logger.h"

namespace puntos {
namespace {

TEST(CurvaNiveles, ThresholdsOfBase100) {
  const std::vector<int> esperados = {0, 102, 208, 320, 446, 602, 826, 1209, 1962, 3590, 7316};
  for (int n = 0; n < static_cast<int>(esperados.size()); ++n)
    EXPECT_EQ(static_cast<int>(personajeConNiveles::calcularExperienciaEnBaseANivel(n, 100)), esperados[n]) << n;
  // Far levels stop growing at the float range instead of looping on.
  EXPECT_TRUE(std::isinf(personajeConNiveles::calcularExperienciaEnBaseANivel(2000000000, 100)));
}

class Niveles : public ::testing::Test {
 protected:
  personajeConNiveles& Personaje(float base = 100, int maximo = 10) {
    SceneObject& o = engine.scene().CreateObject("Heroe");
    struct Oyente final : ComponentOf<Oyente> {
      std::vector<std::string>* oidos = nullptr;
      Oyente() {
        receive("nuevoNivel", &Oyente::Nuevo);
        receive("experienciaMaxima", &Oyente::Maxima);
        receive("actualizarInterfaz", &Oyente::Interfaz);
      }
      void Nuevo() { oidos->push_back("nuevoNivel"); }
      void Maxima() { oidos->push_back("experienciaMaxima"); }
      void Interfaz() { ++*interfaz; }
      int* interfaz = nullptr;
    };
    o.AddComponentWith<Oyente>([this](Oyente& x) {
      x.oidos = &oidos;
      x.interfaz = &interfaz;
    });
    auto& p = o.AddComponentWith<personajeConNiveles>([&](personajeConNiveles& c) {
      c.v_experienciaBase = base;
      c.v_nivelMaximo = maximo;
    });
    engine.Step();
    oidos.clear();
    interfaz = 0;
    return p;
  }

  Engine engine;
  LogCapture log{engine.logger()};
  std::vector<std::string> oidos;
  int interfaz = 0;
};

TEST_F(Niveles, AnnouncedLevelUpsComeOnePerSecond) {
  personajeConNiveles& p = Personaje();
  EXPECT_EQ(p.v_experienciaRequeridaParaProximoNivel, 102);
  p.agregarExperiencia(250);
  EXPECT_EQ(p.v_nivelActual, 1);
  EXPECT_GE(p.v_progresoNivelActual, 1);  // kept until the next examination
  EXPECT_EQ(oidos, std::vector<std::string>{"nuevoNivel"});
  engine.Advance(1.02);
  EXPECT_EQ(p.v_nivelActual, 2);
  EXPECT_EQ(oidos.size(), 2u);
  engine.Advance(1.02);
  EXPECT_EQ(p.v_nivelActual, 2);
  EXPECT_FLOAT_EQ(p.v_progresoNivelActual, (250.f - 208) / (320 - 208));
  EXPECT_EQ(oidos.size(), 2u);
}

// Before: a call made while a level-up waited levelled up at once and set up
// one more delayed call, so levels came faster than one per second.
TEST_F(Niveles, CallsWhileALevelUpWaitsDoNotHurryIt) {
  personajeConNiveles& p = Personaje();
  p.agregarExperiencia(250);
  p.agregarExperiencia(10);
  p.agregarExperiencia(10);
  EXPECT_EQ(p.v_nivelActual, 1);
  EXPECT_EQ(oidos.size(), 1u);
  engine.Advance(0.5);
  EXPECT_EQ(p.v_nivelActual, 1);
  engine.Advance(0.52);
  EXPECT_EQ(p.v_nivelActual, 2);
  engine.Advance(3);
  EXPECT_EQ(p.v_nivelActual, 2);
  EXPECT_EQ(oidos.size(), 2u);
  EXPECT_FLOAT_EQ(p.v_progresoNivelActual, (270.f - 208) / (320 - 208));
  EXPECT_FALSE(p.IsInvoking("calcularPregreso"));
}

TEST_F(Niveles, SilentExperienceLevelsUpWithinTheCallWithoutCap) {
  personajeConNiveles& p = Personaje();
  p.setExperiencia(1000);
  EXPECT_EQ(p.v_nivelActual, 6);
  EXPECT_TRUE(oidos.empty());
  EXPECT_EQ(interfaz, 7);  // one per level-up and one at the end
  EXPECT_TRUE(log.Contains("Heroe: experiencia Actual 0"));
  EXPECT_TRUE(log.Contains("Heroe: nivel actual6"));
  p.setExperiencia(100000);  // past the highest level, as intended
  EXPECT_GT(p.v_nivelActual, 10);
}

TEST_F(Niveles, TheCapStopsAtTheHighestLevelWithoutAnnouncingIt) {
  personajeConNiveles& p = Personaje(100, 3);
  p.agregarExperiencia(5000);
  EXPECT_FLOAT_EQ(p.v_experienciaActual, personajeConNiveles::calcularExperienciaEnBaseANivel(3, 100));
  EXPECT_EQ(oidos.front(), "experienciaMaxima");
  engine.Advance(5);
  EXPECT_EQ(p.v_nivelActual, 3);
  // Levels 1 and 2 were announced; reaching 3 was not.
  EXPECT_EQ(oidos, (std::vector<std::string>{"experienciaMaxima", "nuevoNivel", "nuevoNivel"}));
}

TEST_F(Niveles, ResetGoesBackToLevelZero) {
  personajeConNiveles& p = Personaje();
  p.setExperiencia(1000);
  p.reiniciar();
  EXPECT_EQ(p.v_nivelActual, 0);
  EXPECT_EQ(p.v_experienciaActual, 0);
  EXPECT_EQ(p.v_progresoNivelActual, 0);
  EXPECT_FALSE(p.modoSilencioso);
  EXPECT_TRUE(log.Contains("personajesConNiveles reiniciar"));
}

// Before: a base of 0 made every threshold 0, the progress 0/0, and silent
// mode level up for ever (a stack overflow).
TEST_F(Niveles, AFlatCurveGivesNoProgressAndNoLevel) {
  for (const float base : {0.f, -50.f}) {
    SCOPED_TRACE(base);
    log.Clear();
    personajeConNiveles& p = Personaje(base);
    p.setExperiencia(500);
    EXPECT_EQ(p.v_nivelActual, 0);
    EXPECT_EQ(p.v_progresoNivelActual, 0);
    p.agregarExperiencia(10);
    engine.Advance(2);
    EXPECT_EQ(p.v_nivelActual, 0);
    EXPECT_TRUE(oidos.empty() || oidos == std::vector<std::string>{"experienciaMaxima"});
    EXPECT_EQ(log.Count("does not grow"), 1);
  }
}

}  // namespace
}  // namespace puntos
