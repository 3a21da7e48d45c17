// The child process of the progress crash test (built as its own program, not
// linked into crash_tests). Usage: driver <store path> <action>, where action
// is one of
//   inicio    start the game;
//   partida   start, then win challenge level 1 with three stars on Facil;
//   comprar   start, then buy a loot box;
//   abrir     start, then open a loot box;
//   equipar   start, then equip the first owned skin that is not equipped;
//   lineas:K  start, then draw the first K lines of a two-seat 3 x 3 local
//             match (all 12 end it), in a fixed order: the Lado lines, then
//             the Arriba lines.
// The game scene is the real one, on a SQLite store at the path, played by
// calling the operations its buttons call. It prints "hecho" and exits 0 when
// the action is done; the kill shim may end it at any disk sync before that.

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "app/EscenaJuego.h"
#include "platform/data/SqlitePreferenceStore.h"
#include "platform/engine/Engine.h"

using namespace puntos;

int main(int argc, char** argv) {
  if (argc != 3) return 64;
  const std::string accion = argv[2];
  Engine engine;
  engine.logger().SetSink([](LogLevel, std::string_view) {});
  engine.SetScreenSize({540, 960});
  engine.SetPreferences(std::make_unique<SqlitePreferenceStore>(engine.logger(), argv[1]));
  OpcionesEscena opciones;
  opciones.carpetaAssets = std::filesystem::path(PUNTOS_SOURCE_DIR) / "assets";
  opciones.semilla = 1;
  ConstruirEscenaJuego(engine.scene(), opciones);
  EscenaJuego e = ReferenciasEscenaJuego(engine.scene());
  if (!e.controlador) return 65;
  engine.Advance(0.1, 60);

  JuegoPuntosYRayas& juego = *e.controlador;
  if (accion == "partida") {
    juego.OnClickCargarDesafios("6x6");
    juego.OnClickCargarNivel("1");
    e.heuristica->DificultadSelecionada = Dificultad::Facil;
    e.tablero->Efectividad = 0.8f;
    juego.FinJuego("0");
  } else if (accion == "comprar") {
    juego.OnClickComprarLootBox();
  } else if (accion == "abrir") {
    juego.OnClickDesbloquearNuevoBox();
  } else if (accion == "equipar") {
    const std::string puesto = e.inventario->getItemEquipado("SkinJugador");
    std::string otro;
    for (const std::string& id : SkinsDelJuego()) {
      if (otro.empty() && id != puesto && e.inventario->siTieneElItem(id)) otro = id;
    }
    if (otro.empty()) return 66;
    juego.equiparStore(otro);
  } else if (accion.starts_with("lineas:")) {
    const int k = std::stoi(accion.substr(7));
    juego.OnClickCambiarLimiteJugadores(2);
    juego.OnClickCrearTableroCuadradoMultijugador(3);
    Tablero& t = *e.tablero;
    int n = 0;
    for (int i = 0; i < 2; ++i)
      for (int j = 0; j < 3; ++j)
        if (n++ < k) t.ToqueLado({static_cast<float>(i), static_cast<float>(j)});
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 2; ++j)
        if (n++ < k) t.ToqueArriba({static_cast<float>(i), static_cast<float>(j)});
  } else if (accion != "inicio") {
    return 64;
  }
  std::puts("hecho");
  return 0;
}
