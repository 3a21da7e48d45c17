#pragma once
// The authored game scene on a manual-clock engine (540 x 960), played only
// through pointer presses and the passing of time, as a player would:
// buttons are tapped at the centre of their rectangle, lines at the middle of
// their bar converted to the screen by the main camera. Every tap first asks
// the engine's raycasters what is under the point, so a button hidden behind
// another panel, or a line under a UI element, fails the test instead of being
// pressed by a shortcut.
//
// Sounds go to a recording output. The preference store is a SQLite file in a fresh folder per test, so a
// "second start" (Reabrir) is a new engine reading the same file, as the app
// does.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/EscenaJuego.h"
#include "app/LineaTablero.h"
#include "board/ItemSpawnV2.h"
#include "board/Punto.h"
#include "board/SensorRaya.h"
#include "game/BotonNivelBloqueadoConEstrellas.h"
#include "platform/audio/AudioService.h"
#include "platform/audio/RecordingAudioOutput.h"
#include "platform/data/SqlitePreferenceStore.h"
#include "platform/engine/Collider2D.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Logger.h"
#include "platform/services/Analytics.h"
#include "platform/services/DeviceService.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiRaycaster.h"

namespace puntos::testing {

inline constexpr const char* kVersion = "PuntosV1";

// One line of the board: a cell and which of its two lines.
using Linea = LineaTablero;

class JuegoE2E : public ::testing::Test {
 protected:
  JuegoE2E() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    carpeta_ = std::filesystem::temp_directory_path() / ("puntos-e2e-" + std::string(info->test_suite_name()) + "-" +
                                                         info->name() + "-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(carpeta_);
  }
  ~JuegoE2E() override {
    Cerrar();
    std::error_code ec;
    std::filesystem::remove_all(carpeta_, ec);
  }

  // Starts the game: a new engine on the test's preference file, the scene
  // built, and a few frames so that everything has started.
  void Abrir(std::uint64_t semilla = 1) {
    Cerrar();
    engine_ = std::make_unique<Engine>();
    captura_ = std::make_unique<LogCapture>(engine_->logger());
    engine_->SetScreenSize({540, 960});
    engine_->Service<DeviceService>().SetPlatform(plataforma_);
    auto salida = std::make_unique<RecordingAudioOutput>();
    sonido_ = salida.get();
    engine_->Service<AudioService>().SetOutput(std::move(salida));
    engine_->SetPreferences(
        std::make_unique<SqlitePreferenceStore>(engine_->logger(), carpeta_ / "prefs.sqlite", accesoAlmacen_));
    // The device's language would follow the environment; the player has chosen Spanish.
    if (!engine_->preferences().HasKey("idiomaV2")) engine_->preferences().SetString("idiomaV2", "ES");
    OpcionesEscena opciones;
    opciones.carpetaAssets = std::filesystem::path(PUNTOS_SOURCE_DIR) / "assets";
    opciones.semilla = semilla;
    ConstruirEscenaJuego(engine_->scene(), opciones);
    e = ReferenciasEscenaJuego(engine_->scene());
    if (!e.controlador) throw std::logic_error("the scene has no references");
    Pasar(0.1);
  }
  // Quits the game (the engine and its scene go; the preference file stays).
  void Cerrar() {
    // A message that reaches nobody (a misspelt name, or an argument no receiver
    // takes), a receiver handed an argument of another type, and a delayed call
    // that finds no receiver fail the test that sent them.
    if (captura_) {
      for (const std::string& linea : captura_->Lines()) {
        for (const char* fallo : {"has no receiver", "has the wrong argument type"}) {
          if (linea.find(fallo) != std::string::npos) ADD_FAILURE() << linea;
        }
      }
    }
    e = {};
    sonido_ = nullptr;
    captura_.reset();
    engine_.reset();
  }
  // A second start of the game on the same device.
  void Reabrir(std::uint64_t semilla = 2) { Abrir(semilla); }
  // The folder of the preference file.
  const std::filesystem::path& Carpeta() const { return carpeta_; }

  Engine& engine() { return *engine_; }
  PreferenceStore& prefs() { return engine_->preferences(); }
  LogCapture& log() { return *captura_; }
  // What the game asked the audio output to play.
  RecordingAudioOutput& sonido() { return *sonido_; }
  Tablero& tablero() { return *e.tablero; }

  void Pasar(double segundos) { engine_->Advance(segundos, 60); }
  void Fotograma() { engine_->Advance(1.0 / 60, 60); }

  // ------------------------------------------------------------ buttons

  // Taps the button registered under `nombre` and runs one frame.
  void Tocar(const std::string& nombre) { TocarObjeto(e.Boton(nombre).owner(), nombre); }

  // Taps the centre of a UI object's rectangle, which must be what the
  // pointer reaches there, and runs one frame.
  void TocarObjeto(SceneObject& objeto, const std::string& que = "") {
    const std::string nombre = que.empty() ? objeto.name() : que;
    if (!objeto.activeInHierarchy()) throw std::runtime_error("not on screen: " + nombre);
    const auto* rt = objeto.GetComponent<RectTransform>();
    if (!rt) throw std::runtime_error("no rectangle: " + nombre);
    const Vec2 punto = rt->rect().center();
    Vec2 mundo;
    SceneObject* arriba = UiRaycaster().Raycast(*engine_, punto, mundo);
    if (arriba != &objeto) {
      throw std::runtime_error("tapping " + nombre + " reaches " + (arriba ? arriba->name() : std::string("nothing")));
    }
    engine_->input().Tap(punto, 1);
    Fotograma();
  }

  // The first object named `nombre` below `raiz` (depth first); throws when there is none.
  static SceneObject& Descendiente(SceneObject& raiz, const std::string& nombre) {
    for (std::size_t k = 0; k < raiz.childCount(); ++k) {
      SceneObject& hijo = raiz.child(k);
      if (hijo.destroying()) continue;
      if (hijo.name() == nombre) return hijo;
      try {
        return Descendiente(hijo, nombre);
      } catch (const std::runtime_error&) {
      }
    }
    throw std::runtime_error("no " + nombre + " below " + raiz.name());
  }

  // Whether the button is on screen and would take the tap.
  bool Visible(const std::string& nombre) {
    SceneObject& o = e.Boton(nombre).owner();
    if (!o.activeInHierarchy()) return false;
    Vec2 mundo;
    return UiRaycaster().Raycast(*engine_, o.GetComponent<RectTransform>()->rect().center(), mundo) == &o;
  }

  // Another match was asked for while one is unfinished: the question shows,
  // and the player starts anew.
  void EmpezarNueva() {
    ASSERT_TRUE(Visible("PreguntaPartida/Nueva")) << "no question before the unfinished match is left";
    Tocar("PreguntaPartida/Nueva");
  }

  // The challenge cards shown in the challenge list, in order.
  std::vector<BotonNivelBloqueadoConEstrellas*> TarjetasDesafio() {
    std::vector<BotonNivelBloqueadoConEstrellas*> out;
    SceneObject& lista = *e.desafiosSeleccionar;
    for (std::size_t k = 0; k < lista.childCount(); ++k) {
      SceneObject& hijo = lista.child(k);
      if (hijo.destroying() || !hijo.activeInHierarchy()) continue;
      if (auto* b = hijo.GetComponent<BotonNivelBloqueadoConEstrellas>()) out.push_back(b);
    }
    return out;
  }
  static bool Bloqueada(const BotonNivelBloqueadoConEstrellas& b) { return b.BloqueadoImagen->owner().activeSelf(); }
  static int EstrellasVisibles(const BotonNivelBloqueadoConEstrellas& b) {
    int n = 0;
    for (const auto& s : b.EstrellaImagen) n += s->owner().activeSelf() ? 1 : 0;
    return n;
  }

  // ------------------------------------------------------------ the board

  int Lado() const { return e.tablero->x; }
  Punto& Celda(int i, int j) const { return *e.tablero->Puntos.at(i).at(j).Get(); }
  bool Dibujada(const Linea& l) const { return l.Dibujada(*e.tablero); }

  std::vector<Linea> LineasLibres() const { return LineaTablero::Libres(*e.tablero); }
  int LineasDibujadas() const {
    const int n = Lado();
    return 2 * n * (n - 1) - static_cast<int>(LineasLibres().size());
  }

  // Drawn sides of box (i, j).
  int Lados(int i, int j) const { return LadosDibujados(*e.tablero, i, j); }

  // A plain player: closes a box when it can, else draws a line that hands
  // no box over, else the first free line.
  Linea ElegirLinea() const {
    const std::vector<Linea> libres = LineasLibres();
    if (libres.empty()) throw std::logic_error("no free line");
    for (const Linea& l : libres)
      for (const Caja& c : l.Cajas(*e.tablero))
        if (Lados(c.i, c.j) == 3) return l;
    for (const Linea& l : libres) {
      bool segura = true;
      for (const Caja& c : l.Cajas(*e.tablero)) segura = segura && Lados(c.i, c.j) < 2;
      if (segura) return l;
    }
    return libres.front();
  }

  // The middle of a line's bar on the screen.
  Vec2 PuntoDeLinea(const Linea& l) const { return l.EnPantalla(*e.tablero, *e.camara, engine_->screenSize()); }

  // Taps a line's touch zone (which must be what the pointer reaches there)
  // and runs one frame.
  void TocarLinea(const Linea& l) {
    const Vec2 punto = PuntoDeLinea(l);
    if (SceneObject* ui = UiRaycaster::HitAt(*engine_, punto))
      throw std::runtime_error("a line under the UI element " + ui->name());
    if (!l.Alcanza(*engine_, punto))
      throw std::runtime_error("the tap for line " + std::to_string(l.i) + "," + std::to_string(l.j) +
                               " does not reach its zone");
    engine_->input().Tap(punto, 1);
    Fotograma();
  }

  // Whether a press at `punto` reaches the touch zone of line `l` (and no UI).
  bool Alcanza(Vec2 punto, const Linea& l) { return l.Alcanza(*engine_, punto); }

  // What the player saw of a match against the computer.
  struct Partida {
    int toques = 0;             // lines the player drew
    int mejorRacha = 0;         // the player's longest run of boxes
    double inicio = 0;          // engine time at the start of the match
    double fin = 0;             // engine time when the end screen came up
    int rachasComputadora = 0;  // boxes after which the computer played on
  };

  // Plays seat 0 by touch (the computer plays seat 1) until the end screen
  // shows; checks the computer's delays on the way.
  Partida JugarContraComputadora(double inicio, double limite = 900) {
    Partida p;
    p.inicio = inicio;
    int racha = 0;
    while (!e.finJuego->activeInHierarchy()) {
      if (engine_->time() - inicio > limite) throw std::runtime_error("the match does not end");
      Tablero& t = tablero();
      if (t.Turno() == 0 && !t.TurnoBloqueado && !t.GamePlayPause) {
        const int antes = t.PuntosJugador()[0];
        TocarLinea(ElegirLinea());
        ++p.toques;
        const int cerradas = t.PuntosJugador()[0] - antes;
        racha = cerradas > 0 ? racha + cerradas : 0;
        p.mejorRacha = std::max(p.mejorRacha, racha);
        if (t.Turno() == 1 && !t.TurnoBloqueado) ComprobarRespuesta(0.35);
      } else {
        if (t.Turno() != 0) racha = 0;
        const int antes = LineasDibujadas();
        Fotograma();
        // The computer closed a box with the line it just drew: it plays again 0.8 s later.
        if (t.Turno() == 1 && t.ContCombo() > 0 && !t.TurnoBloqueado && LineasDibujadas() == antes + 1) {
          ComprobarRespuesta(0.8);
          ++p.rachasComputadora;
        }
      }
    }
    p.fin = engine_->time();
    return p;
  }

  // The computer answers `espera` seconds after the turn passed to it, not before.
  void ComprobarRespuesta(double espera) {
    const int antes = LineasDibujadas();
    Pasar(espera - 0.05);
    EXPECT_EQ(LineasDibujadas(), antes) << "the computer answered early";
    Pasar(0.1);
    EXPECT_EQ(LineasDibujadas(), antes + 1) << "the computer did not answer after " << espera << " s";
  }

  // ------------------------------------------------------------ screens

  // The skin shown by a preview cell: its box look switched on.
  static std::string SkinMostrado(const Punto& p) {
    for (const auto& v : p.VisualCompleto)
      if (v->activeSelf()) return v->GetComponent<ItemSpawnV2>()->Id;
    return "";
  }
  // The skin ids of the looks switched on in a list of looks.
  static std::vector<std::string> Encendidos(const std::vector<Ref<SceneObject>>& looks) {
    std::vector<std::string> ids;
    for (const auto& v : looks)
      if (v->activeSelf()) ids.push_back(v->GetComponent<ItemSpawnV2>()->Id);
    return ids;
  }
  static int EstrellasFin(const UiFinJuego& fin) {
    return fin.Estrella1->activeSelf() + fin.Estrella2->activeSelf() + fin.Estrella3->activeSelf();
  }
  static std::string Reloj(double segundos) {
    const long s = static_cast<long>(std::floor(segundos));
    char texto[32];
    std::snprintf(texto, sizeof texto, "%02ld:%02ld:%02ld", s / 3600, (s / 60) % 60, s % 60);
    return texto;
  }
  static std::string Porcentaje(double parte) {
    char texto[16];
    std::snprintf(texto, sizeof texto, "%02ld%%", std::lround(parte * 99.8));
    return texto;
  }
  static int EstrellasDe(double parte) { return parte > 0.7 ? 3 : parte > 0.6 ? 2 : parte > 0.5 ? 1 : 0; }

  std::string Registro(const std::string& id) { return prefs().GetString(std::string(kVersion) + "Nivel" + id, ""); }
  std::vector<AnalyticsEvent> Eventos(const std::string& nombre) {
    std::vector<AnalyticsEvent> out;
    for (const auto& ev : *engine_->Service<Analytics>().remembered())
      if (ev.name == nombre) out.push_back(ev);
    return out;
  }

  EscenaJuego e;
  // How the next start opens the preference file.
  SqlitePreferenceStore::Access accesoAlmacen_ = SqlitePreferenceStore::Access::ReadWrite;
  // The device the next Abrir builds the scene on.
  DevicePlatform plataforma_ = DevicePlatform::Linux;

 private:
  std::filesystem::path carpeta_;
  std::unique_ptr<Engine> engine_;
  std::unique_ptr<LogCapture> captura_;
  RecordingAudioOutput* sonido_ = nullptr;
};

}  // namespace puntos::testing
