#include "Tavix/sensores/sensorEnviaMensaje.h"
#include "Tavix/sensores/sensorMuertePorCaida.h"
#include "platform/physics/RigidBody2D.h"
#include "tests/tavix/sensores/SensoresFixture.h"

namespace puntos::testing {
namespace {

// A trigger box at the origin with a sensorEnviaMensaje (wait 2 s, minimum
// gap 5 s) and a player that the test moves in and out; one frame is one
// physics step.
class SensorEnviaMensajeTest : public ::testing::Test {
 protected:
  static constexpr int kFps = 50;
  SensorEnviaMensajeTest() : capture(engine.logger()) {
    SceneObject& zona = ObjetoConCaja(engine.scene(), "zona", {0, 0}, {2, 2});
    zona.GetComponent<BoxCollider2D>()->isTrigger = true;
    zona.AddComponent<Oyente>(&registro, "zona");
    sensor = &zona.AddComponentWith<sensorEnviaMensaje>([](sensorEnviaMensaje& s) {
      s.mensajeEnter = "Entra";
      s.mensajeExit = "Sale";
      s.v_espera = 2;
      s.v_frecuenciaMinima = 5;
    });
    jugador = &engine.scene().CreateObject("jugador");
    jugador->SetTag("Player");
    jugador->AddComponent<CircleCollider2D>();
    Fuera();
    engine.Step();
  }
  void Dentro() { jugador->transform().localPosition = {0, 0, 0}; }
  void Fuera() { jugador->transform().localPosition = {10, 0, 0}; }
  // Runs frames until the engine time reaches `t`.
  void Hasta(double t) {
    while (engine.time() < t - 1e-6) engine.Advance(1.0 / kFps, kFps);
  }
  // The time at which each message arrived.
  std::vector<std::pair<std::string, double>> Correr(double hasta) {
    std::vector<std::pair<std::string, double>> out;
    while (engine.time() < hasta - 1e-6) {
      engine.Advance(1.0 / kFps, kFps);
      for (auto& m : std::exchange(registro, {})) out.emplace_back(m, engine.time());
    }
    return out;
  }

  Engine engine;
  LogCapture capture;
  Registro registro;
  sensorEnviaMensaje* sensor = nullptr;
  SceneObject* jugador = nullptr;
};

TEST_F(SensorEnviaMensajeTest, AnEntrySendsAfterItsWaitAndTooEarlyEventsAreDropped) {
  Hasta(10);
  Dentro();
  auto llegadas = Correr(12.5);
  ASSERT_EQ(llegadas.size(), 1u);
  EXPECT_EQ(llegadas[0].first, "zona:Entra");
  EXPECT_GT(llegadas[0].second, 12.0);
  EXPECT_LE(llegadas[0].second, 12.05);  // the first frame after the wait
  EXPECT_EQ(capture.Count("OnTriggerEnter: jugador"), 1);

  Fuera();  // 12.5: inside the 5 s window, dropped
  Hasta(13);
  Dentro();  // 13: ignored
  Hasta(13.5);
  EXPECT_EQ(capture.Count("OnTriggerEnter: jugador"), 2);  // logged all the same
  EXPECT_TRUE(Correr(14).empty());
}

TEST_F(SensorEnviaMensajeTest, ADroppedExitIsDeliveredOnceTheWindowHasPassedIfStillOut) {
  Hasta(10);
  Dentro();
  Hasta(14);
  registro.clear();
  Fuera();  // 14: dropped for now
  auto llegadas = Correr(18);
  ASSERT_EQ(llegadas.size(), 1u);
  EXPECT_EQ(llegadas[0].first, "zona:Sale");
  // Accepted when the window ends (just after 15.02), sent 2 s later.
  EXPECT_GT(llegadas[0].second, 17.0);
  EXPECT_LT(llegadas[0].second, 17.2);
}

TEST_F(SensorEnviaMensajeTest, ADroppedExitIsForgottenWhenThePlayerComesBackInTime) {
  Hasta(10);
  Dentro();
  Hasta(13);
  Fuera();  // dropped
  Hasta(14);
  Dentro();  // back inside before the window ends: no exit is owed
  registro.clear();
  EXPECT_TRUE(Correr(20).empty());
}

TEST_F(SensorEnviaMensajeTest, OtherTagsNeitherLogNorWait) {
  jugador->SetTag("Enemigo");
  Dentro();
  EXPECT_TRUE(Correr(4).empty());
  EXPECT_FALSE(capture.Contains("OnTriggerEnter"));
  EXPECT_FALSE(sensor->v_estaEsperandoEnter);
}

TEST_F(SensorEnviaMensajeTest, EmptyMessagesSendNothingAndTheDefaultsFindTheirReceiver) {
  sensor->mensajeEnter = "";
  sensor->mensajeExit = "nada";
  Dentro();
  Correr(3);
  Fuera();
  Correr(14);
  EXPECT_TRUE(registro.empty());
  EXPECT_FALSE(capture.Contains("no receiver"));
}

TEST(SensorMuertePorCaidaTest, WhateverFallsInGetsTheKillingDamageOnce) {
  Engine engine;
  SceneObject& suelo = ObjetoConCaja(engine.scene(), "suelo", {0, -5}, {20, 1});
  suelo.GetComponent<BoxCollider2D>()->isTrigger = true;
  suelo.AddComponent<sensorMuertePorCaida>();
  Registro registro;
  SceneObject& bola = engine.scene().CreateObject("bola");
  bola.SetTag("Cualquiera");
  bola.AddComponent<CircleCollider2D>().radius = 0.5f;
  bola.AddComponent<RigidBody2D>();
  auto& oyente = bola.AddComponent<Oyente>(&registro, "bola");
  SceneObject& piedra = engine.scene().CreateObject("piedra");  // no receiver: left alone quietly
  piedra.AddComponent<CircleCollider2D>();
  piedra.AddComponent<RigidBody2D>();
  LogCapture capture(engine.logger());
  engine.Advance(0.5);
  EXPECT_TRUE(oyente.danio.empty());
  engine.Advance(1.5);  // it has fallen 4 units after about 0.9 s
  EXPECT_EQ(oyente.danio, std::vector<int>{sensorMuertePorCaida::kDanio});
  EXPECT_TRUE(capture.Lines().empty());
}

}  // namespace
}  // namespace puntos::testing
