// When the progress cannot be saved: a store that can only be read still
// shows the stored progress, and the player is told once, on screen and in
// their language, that progress is not being saved; the same when the disk
// fills up while playing.
#include <signal.h>
#include <sys/resource.h>

#include "game/AvisoProgresoNoGuardado.h"
#include "platform/ui/Text.h"
#include "tests/e2e/JuegoE2E.h"

namespace puntos::testing {
namespace {

class Guardado : public JuegoE2E {
 protected:
  const Text& TextoAviso() { return *Descendiente(*e.avisoGuardado, "Texto").GetComponent<Text>(); }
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

}  // namespace
}  // namespace puntos::testing
