// When the progress cannot be saved: a store that can only be read still
// shows the stored progress, and the player is told once, on screen and in
// their language, that progress is not being saved; the same when the disk
// fills up while playing, or the store's file is deleted under it. A store
// found unreadable starts afresh and the player is told where the old file
// is; values the game never writes (a negative balance, a skin not owned)
// are read back as sound ones.
#include <signal.h>
#include <sys/resource.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "game/AvisoProgresoNoGuardado.h"
#include "game/JuegoPuntosYRayas.h"
#include "platform/ui/Text.h"
#include "tests/e2e/JuegoE2E.h"
#include "tests/platform/data/PreferenceTestSupport.h"

namespace puntos::testing {
namespace {

using puntos::testing::ReadBytes;
using puntos::testing::WriteBytes;

class Guardado : public JuegoE2E {
 protected:
  const Text& TextoAviso() { return *Descendiente(*e.avisoGuardado, "Texto").GetComponent<Text>(); }
  SceneObject& Franja(const char* nombre) { return Descendiente(*e.avisoGuardado, nombre); }
  const std::string& TextoDe(const char* nombre) { return Franja(nombre).GetComponent<Text>()->text; }
  // Plays to some progress (a bought box), then quits.
  int Progreso() {
    Abrir();
    Tocar("Principal/LootBox");
    Tocar("LootBox/Comprar");
    Tocar("LootBox/Cerrar");
    EXPECT_FALSE(e.avisoGuardado->activeSelf());
    const int monedas = e.inventario->getDinero();
    Cerrar();
    return monedas;
  }
};

TEST_F(Guardado, AReadOnlyStoreShowsTheProgressAndTellsThePlayerOnce) {
  const int monedas = Progreso();
  accesoAlmacen_ = SqlitePreferenceStore::Access::ReadOnly;
  Reabrir();
  // The stored coins and box, plus this start's 150 held in memory.
  EXPECT_EQ(e.monedasPrincipal->text, std::to_string(monedas + 150));
  EXPECT_EQ(e.controlador->PuedeDesbloquearNuevoBox, 1);
  ASSERT_TRUE(e.avisoGuardado->activeInHierarchy());
  EXPECT_EQ(TextoAviso().text, idiomaV2::textoTraducido(engine(), "progresoNoGuardado"));
  EXPECT_EQ(TextoAviso().text, "Tu progreso no se está guardando");
  EXPECT_EQ(log().Count("progress is not being saved"), 1);
  // The menu under it still takes taps.
  EXPECT_TRUE(Visible("Principal/Arcade"));

  Pasar(8.5);
  EXPECT_FALSE(e.avisoGuardado->activeInHierarchy());
  // Further refused changes do not bring it back.
  Tocar("Principal/LootBox");
  Tocar("LootBox/Comprar");
  Pasar(1);
  EXPECT_FALSE(e.avisoGuardado->activeInHierarchy());
  EXPECT_EQ(log().Count("progress is not being saved"), 1);
}

// Lowers the file size limit while it lives, so that the store's files
// cannot grow: writes fail as on a full disk.
class DiscoLleno {
 public:
  explicit DiscoLleno(rlim_t bytes) {
    previo_ = signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &limite_);
    rlimit bajo = limite_;
    bajo.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &bajo);
  }
  ~DiscoLleno() {
    setrlimit(RLIMIT_FSIZE, &limite_);
    signal(SIGXFSZ, previo_);
  }
  DiscoLleno(const DiscoLleno&) = delete;
  DiscoLleno& operator=(const DiscoLleno&) = delete;

 private:
  rlimit limite_{};
  sighandler_t previo_;
};

TEST_F(Guardado, AFullDiskWhilePlayingTellsThePlayerInTheirLanguage) {
  Abrir();
  prefs().SetString("idiomaV2", "DE");
  Reabrir();
  EXPECT_FALSE(e.avisoGuardado->activeSelf());
  // The write-ahead log, where every change goes first, cannot grow.
  const std::filesystem::path wal = Carpeta() / "prefs.sqlite-wal";
  ASSERT_TRUE(std::filesystem::exists(wal));
  {
    DiscoLleno lleno(std::filesystem::file_size(wal));
    Tocar("Principal/LootBox");
    Tocar("LootBox/Comprar");
  }
  Fotograma();
  ASSERT_TRUE(e.avisoGuardado->activeInHierarchy());
  EXPECT_EQ(TextoAviso().text, "Dein Fortschritt wird nicht gespeichert");
  EXPECT_TRUE(log().Contains("could not save"));
}

TEST_F(Guardado, AStoreSetAsideAsUnreadableIsToldOnceWithWhereTheOldFileIs) {
  Progreso();
  const std::filesystem::path archivo = Carpeta() / "prefs.sqlite";
  WriteBytes(archivo, std::string(8192, 'x'));
  Reabrir();
  ASSERT_TRUE(e.avisoGuardado->activeInHierarchy());
  EXPECT_TRUE(Franja("Reinicio").activeSelf());
  EXPECT_FALSE(Franja("Franja").activeSelf()) << "the fresh store saves";
  EXPECT_EQ(TextoDe("TextoReinicio"), idiomaV2::textoTraducido(engine(), "progresoReiniciado"));
  EXPECT_TRUE(TextoDe("TextoReinicio").starts_with("Tus datos guardados estaban dañados")) << TextoDe("TextoReinicio");
  std::string copia = TextoDe("Ruta");
  EXPECT_EQ(copia, Carpeta().string() + "/\n" + copia.substr(copia.find('\n') + 1)) << "folder, then the file's name";
  copia.erase(copia.find('\n'), 1);
  EXPECT_TRUE(copia.starts_with(archivo.string() + ".corrupt-")) << copia;
  EXPECT_EQ(ReadBytes(copia), std::string(8192, 'x'));
  EXPECT_EQ(log().Count("progress starts again"), 1);
  EXPECT_EQ(e.inventario->getDinero(), 150);

  Pasar(8.5);
  EXPECT_FALSE(e.avisoGuardado->activeInHierarchy());
  Reabrir();
  Pasar(1);
  EXPECT_FALSE(e.avisoGuardado->activeInHierarchy()) << "told once, not at every start";
}

TEST_F(Guardado, AStoreDeletedWhilePlayingIsToldAtTheNextChange) {
  Abrir();
  EXPECT_FALSE(e.avisoGuardado->activeSelf());
  for (const char* nombre : {"prefs.sqlite", "prefs.sqlite-wal", "prefs.sqlite-shm"})
    std::filesystem::remove(Carpeta() / nombre);
  Tocar("Principal/LootBox");
  Tocar("LootBox/Comprar");
  Fotograma();
  ASSERT_TRUE(e.avisoGuardado->activeInHierarchy());
  EXPECT_TRUE(Franja("Franja").activeSelf());
  EXPECT_EQ(TextoAviso().text, "Tu progreso no se está guardando");
  EXPECT_TRUE(log().Contains("was deleted"));
}

TEST_F(Guardado, ValuesTheGameNeverWritesAreReadAsSoundOnesWithOneLogLine) {
  const std::string clave = std::string("inventarioOfflineV5") + kVersion;
  struct Caso {
    const char* nombre;
    std::function<void(PreferenceStore&)> guardar;
    int monedas;  // after this start's 150
    const char* registrado;
  };
  const std::vector<Caso> casos = {
      {"negative coins", [&](PreferenceStore& p) { p.SetString(clave, "-350;0;1-1|;SkinJugador-1|"); }, 150,
       "-350 is negative"},
      {"unknown skin", [&](PreferenceStore& p) { p.SetString(clave, "500;0;1-1|;SkinJugador-999|"); }, 650,
       "'999' is unknown"},
      {"skin not owned", [&](PreferenceStore& p) { p.SetString(clave, "500;0;1-1|;SkinJugador-5|"); }, 650,
       "'5' is not owned"},
      {"record not a text", [&](PreferenceStore& p) { p.SetInt(clave, 7); }, 150, "is not a text"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Abrir();
    ASSERT_NE(std::find(e.tablero->VisualJugadorDisponible.begin(), e.tablero->VisualJugadorDisponible.end(), "5"),
              e.tablero->VisualJugadorDisponible.end());
    c.guardar(prefs());
    Reabrir();
    Pasar(1);
    EXPECT_EQ(e.inventario->getDinero(), c.monedas);
    EXPECT_EQ(e.monedasPrincipal->text, std::to_string(c.monedas));
    EXPECT_EQ(e.inventario->getItemEquipado("SkinJugador"), "1");
    EXPECT_EQ(e.tablero->VisualJugadorSeleccionada.at(0), "1");
    EXPECT_EQ(log().Count(c.registrado), 1);
    EXPECT_EQ(log().Count("Id no encontrado"), 0);
    // Stored as read, so the next start has nothing to mend.
    Reabrir();
    EXPECT_FALSE(log().Contains(c.registrado));
    Cerrar();
    std::filesystem::remove_all(Carpeta());
    std::filesystem::create_directories(Carpeta());
  }
}

}  // namespace
}  // namespace puntos::testing
