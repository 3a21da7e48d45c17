// The energy pool: its record both ways and from the old culture form, the
// consumption and the countdown, the catch-up at load (also across a restart
// three hours later), and the mends of the catch-up: the partial period kept,
// no overflow, no period of zero, no units for a clock set back.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <random>

#include "Tavix/progreso/EnergiaDatos.h"
#include "Tavix/progreso/TextoDuracion.h"
#include "Tavix/progreso/juegoConEnergia.h"
#include "platform/data/PreferenceStore.h"
#include "platform/data/SqlitePreferenceStore.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Logger.h"
#include "platform/ui/Text.h"

namespace puntos {
namespace {

using namespace std::chrono;

UtcTime At(int y, unsigned mo, unsigned d, int h, int mi, int s) {
  return time_point_cast<milliseconds>(sys_days{year{y} / mo / d} + hours{h} + minutes{mi} + seconds{s});
}

const UtcTime kT0 = At(2026, 12, 17, 19, 12, 7);

Culture Aleman() {
  Culture c;
  c.name = "de_DE";
  c.shortDate = "%d.%m.%Y";
  c.longTime = "%H:%M:%S";
  return c;
}

TEST(EnergiaDatos, RecordBothWaysAndTheOldCultureForm) {
  struct Caso {
    std::string texto;
    Culture cultura;
    std::int32_t unidades;
    UtcTime recarga;
    EnergiaDatos::Forma forma;
  };
  const std::vector<Caso> casos = {
      {"2;2026-12-17T19:12:07Z", Culture::UnitedStates(), 2, kT0, EnergiaDatos::Forma::Utc},
      {"2;2026-12-17T19:12:07Z", Aleman(), 2, kT0, EnergiaDatos::Forma::Utc},  // culture-free
      {"2;12/17/2026 7:12:07 PM", Culture::UnitedStates(), 2, kT0, EnergiaDatos::Forma::Cultura},
      {"2;17.12.2026 19:12:07", Aleman(), 2, kT0, EnergiaDatos::Forma::Cultura},
      // A United States text still reads on a device that has another culture since.
      {"2;12/17/2026 7:12:07 PM", Aleman(), 2, kT0, EnergiaDatos::Forma::Cultura},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.texto + " / " + c.cultura.name);
    EnergiaDatos d;
    const EnergiaDatos::Lectura l = d.Leer(c.texto, c.cultura);
    EXPECT_EQ(d.unidades, c.unidades);
    EXPECT_EQ(d.recarga, c.recarga);
    EXPECT_EQ(l.forma, c.forma);
    EXPECT_EQ(d.Escribir(), "2;2026-12-17T19:12:07Z");
  }
}

TEST(EnergiaDatos, BadRecordsGiveZeroUnitsOrTheZeroDate) {
  struct Caso {
    std::string texto;
    std::int32_t unidades;
    bool fecha;  // the moment read (else the zero date)
    bool completa;
  };
  const std::vector<Caso> casos = {
      {"", 0, false, false},
      {"4", 4, false, false},                        // no ";"
      {"x;2026-12-17T19:12:07Z", 0, true, false},    // units not a number
      {"4;ayer", 4, false, false},                   // a broken date
      {"4;2026-02-30T00:00:00Z", 4, false, false},   // no such day
      {"4;2026-12-17T19:12:07Z;9", 4, true, false},  // an extra part
      {"99999999999;2026-12-17T19:12:07Z", 0, true, false},
      {"-3;2026-12-17T19:12:07Z", -3, true, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.texto);
    EnergiaDatos d{7, kT0};
    const EnergiaDatos::Lectura l = d.Leer(c.texto, Culture::UnitedStates());
    EXPECT_EQ(d.unidades, c.unidades);
    EXPECT_EQ(d.recarga, c.fecha ? kT0 : Calendar::kZero);
    EXPECT_EQ(l.completa(), c.completa);
  }
}

TEST(TextoDuracion, HoursMinutesSecondsAndDaysFirst) {
  const struct {
    double s;
    const char* texto;
  } casos[] = {{0, "00:00:00"},     {59.9, "00:00:59"},         {299.5, "00:04:59"}, {93784, "1.02:03:04"},
               {-5.5, "-00:00:05"}, {std::nan(""), "00:00:00"}, {1e300, "00:00:00"}, {86400 * 400.0, "400.00:00:00"}};
  for (const auto& c : casos) EXPECT_EQ(TextoDuracion(c.s), c.texto) << c.s;
}

class Energia : public ::testing::Test {
 protected:
  Energia() {
    carpeta_ = std::filesystem::temp_directory_path() / ("puntos-energia-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(carpeta_);
    Abrir();
  }
  ~Energia() override {
    Cerrar();
    std::filesystem::remove_all(carpeta_);
  }

  // A new engine on the same preference file, its wall clock at `ahora`: a
  // start of the game.
  void Abrir(UtcTime ahora = kT0) {
    Cerrar();
    engine_ = std::make_unique<Engine>();
    log_ = std::make_unique<LogCapture>(engine_->logger());
    engine_->SetPreferences(std::make_unique<SqlitePreferenceStore>(engine_->logger(), carpeta_ / "prefs.sqlite"));
    reloj_ = &engine_->Service<Calendar>().UseManualClock(ahora);
  }
  void Cerrar() {
    log_.reset();
    engine_.reset();
    energia_ = nullptr;
  }

  // The pool on an object, started (one frame).
  juegoConEnergia& Pool(float limite = 5, float periodo = 60, std::string version = "V1") {
    SceneObject& o = engine_->scene().CreateObject("Jugador");
    struct Oyente final : ComponentOf<Oyente> {
      int* avisos = nullptr;
      Oyente() { receive("recargaEnergiaCompleta", &Oyente::Aviso); }
      void Aviso() { ++*avisos; }
    };
    o.AddComponentWith<Oyente>([this](Oyente& x) { x.avisos = &avisos_; });
    SceneObject& etiqueta = engine_->scene().CreateObject("Espera");
    Text& texto = etiqueta.AddComponent<Text>();
    energia_ = &o.AddComponentWith<juegoConEnergia>([&](juegoConEnergia& e) {
      e.idVersionJuego = std::move(version);
      e.idEnergia = "vidas";
      e.limiteDeEnergia = limite;
      e.tiempoRecargaEnSegundos = periodo;
      e.textoEspera = texto;
    });
    engine_->Step();
    return *energia_;
  }
  std::string Guardado() { return engine_->preferences().GetString("juegoEnergiaV1vidas", "(nada)"); }
  void Guardar(const std::string& texto) { engine_->preferences().SetString("juegoEnergiaV1vidas", texto); }
  // Wall time and engine time pass together, as while the game runs.
  void Pasar(double segundos) {
    const int pasos = static_cast<int>(std::lround(segundos * 10));
    for (int k = 0; k < pasos; ++k) {
      reloj_->Advance(milliseconds{100});
      engine_->Advance(0.1, 10);
    }
  }
  std::string Etiqueta() { return energia_->textoEspera->text; }

  std::filesystem::path carpeta_;
  std::unique_ptr<Engine> engine_;
  std::unique_ptr<LogCapture> log_;
  ManualWallClock* reloj_ = nullptr;
  juegoConEnergia* energia_ = nullptr;
  int avisos_ = 0;
};

TEST_F(Energia, ANewPlayerStartsFull) {
  juegoConEnergia& e = Pool(5);
  EXPECT_EQ(e.getEnergiaActual(), 5);
  EXPECT_EQ(avisos_, 2);  // setEnergia(3), then the catch-up
  EXPECT_FALSE(e.IsInvoking("calcularEnergia"));
  EXPECT_TRUE(log_->Contains("set energia 0 nueva 3"));
}

TEST_F(Energia, ConsumingCountsDownAndRechargesOneUnitPerPeriod) {
  juegoConEnergia& e = Pool(5, 60);
  EXPECT_TRUE(e.consumirEnergia());
  EXPECT_EQ(Guardado(), "4;2026-12-17T19:13:07Z");
  Pasar(20);
  EXPECT_TRUE(e.consumirEnergia());  // the moment is set by the first consumption
  EXPECT_EQ(e.recarga, kT0 + seconds{60});
  EXPECT_EQ(Guardado(), "3;2026-12-17T19:13:07Z");
  Pasar(0.1);
  EXPECT_EQ(Etiqueta(), "00:00:40");  // the count of 20 s after the first consumption
  Pasar(40);
  EXPECT_EQ(e.getEnergiaActual(), 4);
  Pasar(60);
  EXPECT_EQ(e.getEnergiaActual(), 5);
  Pasar(3);
  EXPECT_FALSE(e.IsInvoking("calcularEnergia"));  // full: recharging stopped
}

TEST_F(Energia, TheLabelTruncatesToWholeSeconds) {
  juegoConEnergia& e = Pool(5, 60);
  e.consumirEnergia();
  // The first count is one second after the consumption: 59 s left.
  Pasar(0.9);
  reloj_->Advance(milliseconds{100});
  engine_->Advance(0.1, 10);
  EXPECT_NEAR(e.esperaParaRecargaEnSegundos, 59, 0.01);
  EXPECT_EQ(Etiqueta(), "00:00:59");
  reloj_->Advance(-milliseconds{900});  // 59.9 s left
  engine_->Advance(1, 10);
  EXPECT_EQ(Etiqueta(), "00:00:59");
}

TEST_F(Energia, ConsumingWithNoUnitsAnswersFalseAndSavesNothing) {
  juegoConEnergia& e = Pool(1);
  EXPECT_TRUE(e.consumirEnergia());
  const std::string antes = Guardado();
  engine_->preferences().DeleteKey("juegoEnergiaV1vidas");
  EXPECT_FALSE(e.consumirEnergia());
  EXPECT_EQ(e.getEnergiaActual(), 0);
  EXPECT_FALSE(engine_->preferences().HasKey("juegoEnergiaV1vidas"));
  EXPECT_EQ(antes, "0;2026-12-17T19:13:07Z");
}

TEST_F(Energia, TheCatchUpAtLoadAddsTheMomentAndThePeriodsSinceCappedAtTheLimit) {
  Guardar("4;" + Calendar::FormatUtc(kT0 - seconds{130}));
  EXPECT_EQ(Pool(5, 60).getEnergiaActual(), 5);  // 4 + 1 + 2, capped
  Abrir();
  Guardar("0;" + Calendar::FormatUtc(kT0 - seconds{130}));
  EXPECT_EQ(Pool(5, 60).getEnergiaActual(), 3);
  Abrir();
  Guardar("2;ayer");  // a broken date reads as the zero date: full
  EXPECT_EQ(Pool(5, 60).getEnergiaActual(), 5);
}

// Before: the catch-up set the next recharge a whole period from now, so the
// part of the period waited before the restart was lost.
TEST_F(Energia, ARestartThreeHoursLaterCatchesUpAndKeepsThePartialPeriod) {
  juegoConEnergia& e = Pool(5, 2400);  // 40 minutes
  for (int k = 0; k < 5; ++k) ASSERT_TRUE(e.consumirEnergia());
  EXPECT_EQ(Guardado(), "0;2026-12-17T19:52:07Z");
  Cerrar();

  Abrir(kT0 + hours{3});
  juegoConEnergia& despues = Pool(5, 2400);
  // 19:52:07, then every 40 minutes to 22:12:07: 19:52, 20:32, 21:12, 21:52.
  EXPECT_EQ(despues.getEnergiaActual(), 4);
  EXPECT_EQ(despues.recarga, kT0 + seconds{5 * 2400});  // 22:32:07, 20 minutes from now
  EXPECT_TRUE(despues.IsInvoking("calcularEnergia"));
  Pasar(1.5);
  EXPECT_EQ(Etiqueta(), "00:19:59");
  Pasar(20 * 60);
  EXPECT_EQ(despues.getEnergiaActual(), 5);
}

// Before: the whole periods since the zero date (about 6.4e10 s) overflowed
// an int.
TEST_F(Energia, PeriodsSinceTheZeroDateDoNotOverflow) {
  Guardar("0;0001-01-01T00:00:00Z");
  EXPECT_EQ(Pool(1e9f, 1).getEnergiaActual(), 1000000000);
  Abrir();
  Guardar("0;0001-01-01T00:00:00Z");
  EXPECT_EQ(Pool(5, 0.001f).getEnergiaActual(), 5);
}

// Before: a period of zero divided by zero.
TEST_F(Energia, APeriodThatIsNoPositiveNumberIsRefused) {
  for (const float periodo : {0.f, -60.f, std::numeric_limits<float>::quiet_NaN()}) {
    SCOPED_TRACE(periodo);
    Abrir();
    Guardar("1;" + Calendar::FormatUtc(kT0 - hours{5}));
    juegoConEnergia& e = Pool(5, periodo);
    EXPECT_EQ(e.getEnergiaActual(), 1);
    EXPECT_TRUE(e.consumirEnergia());
    EXPECT_FALSE(e.IsInvoking("calcularEnergia"));
    Pasar(3);
    EXPECT_EQ(e.getEnergiaActual(), 0);
    EXPECT_EQ(log_->Count("is refused"), 1);
  }
}

TEST_F(Energia, AClockSetBackGrantsNothing) {
  juegoConEnergia& e = Pool(5, 60);
  e.consumirEnergia();
  e.consumirEnergia();
  Cerrar();
  Abrir(kT0 - hours{3});  // the device's clock was set back
  juegoConEnergia& atras = Pool(5, 60);
  EXPECT_EQ(atras.getEnergiaActual(), 3);
  Pasar(5);
  EXPECT_EQ(atras.getEnergiaActual(), 3);
  // Set right again: the units due by then, no more.
  Cerrar();
  Abrir(kT0 + seconds{61});
  EXPECT_EQ(Pool(5, 60).getEnergiaActual(), 4);
}

TEST_F(Energia, AnOldCultureRecordReadsAndIsRewrittenCultureFree) {
  reloj_ = &engine_->Service<Calendar>().UseManualClock(kT0, Aleman());
  Guardar("2;17.12.2026 19:22:07");
  juegoConEnergia& e = Pool(5, 60);
  EXPECT_EQ(e.getEnergiaActual(), 2);
  EXPECT_EQ(e.recarga, kT0 + minutes{10});
  EXPECT_TRUE(log_->Contains("old culture form"));
  e.consumirEnergia();
  EXPECT_EQ(Guardado(), "1;2026-12-17T19:22:07Z");
  // Read on a device with another culture: the same moment.
  Cerrar();
  Abrir(kT0);
  EXPECT_EQ(Pool(5, 60).recarga, kT0 + minutes{10});
}

TEST_F(Energia, WithoutAnIdNothingIsStored) {
  juegoConEnergia& e = Pool(5, 60, "");
  EXPECT_EQ(e.getEnergiaActual(), 5);
  e.consumirEnergia();
  EXPECT_TRUE(log_->Contains("se recomienda usar un identificador de juego con energia VIDAS para el juego"));
  EXPECT_FALSE(engine_->preferences().HasKey("juegoEnergiavidas"));
}

}  // namespace
}  // namespace puntos
