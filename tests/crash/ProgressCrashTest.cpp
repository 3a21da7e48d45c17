// Kills the game right after each of its disk syncs in turn (a preloaded shim
// counts fsync and fdatasync and sends SIGKILL after the Nth), swept over N
// for a first start, a won match, buying, opening a box and equipping, until
// the action completes without being killed. After every kill the stored
// progress must be exactly the state before the action, after the start that
// precedes it, or after the action: never a mix (stars without their coins, a
// skin equipped but not owned, a level record missing, coins gone without
// the credit). Then the next start must bring it to what a start brings that
// state to. The driver is the real game scene on a SQLite store
// (ProgressCrashDriver.cpp); the shim is kill_after_sync.c.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/data/SqlitePreferenceStore.h"
#include "platform/engine/Logger.h"

#ifndef PUNTOS_PROGRESS_CRASH_DRIVER
#error "PUNTOS_PROGRESS_CRASH_DRIVER must name the driver program"
#endif
#ifndef PUNTOS_KILL_AFTER_SYNC_SHIM
#error "PUNTOS_KILL_AFTER_SYNC_SHIM must name the preloaded shim"
#endif

extern char** environ;

namespace puntos {
namespace {

namespace fs = std::filesystem;

constexpr const char* kVersion = "PuntosV1";

// The progress keys of the game and what they hold, as text; a key absent
// from the map was not stored.
using Progreso = std::map<std::string, std::string>;

std::vector<std::string> ClavesDeTexto() {
  std::vector<std::string> claves{std::string("inventarioOfflineV5") + kVersion};
  for (int n = 1; n <= 46; ++n) claves.push_back(std::string(kVersion) + "Nivel" + std::to_string(n));
  for (int n = 4; n <= 15; ++n) claves.push_back(std::string(kVersion) + "Nivela" + std::to_string(n));
  return claves;
}

const std::vector<std::string> kClavesDeEntero = {std::string(kVersion) + "PuedeDesbloquearNuevoBox",
                                                  std::string(kVersion) + "InicioCompleto"};

fs::path Almacen(const fs::path& carpeta) { return carpeta / "prefs.sqlite3"; }

void Copiar(const fs::path& desde, const fs::path& hacia) {
  fs::remove_all(hacia);
  fs::create_directories(hacia);
  if (fs::exists(desde)) fs::copy(desde, hacia, fs::copy_options::recursive);
}

// What the next start of the game reads from the store in `carpeta` (read
// from a copy, so the folder stays as the kill left it).
Progreso Leer(const fs::path& carpeta) {
  const fs::path copia = carpeta.parent_path() / (carpeta.filename().string() + "-lectura");
  Copiar(carpeta, copia);
  Logger logger;
  logger.SetSink([](LogLevel, std::string_view) {});
  SqlitePreferenceStore store(logger, Almacen(copia));
  Progreso progreso;
  for (const std::string& clave : ClavesDeTexto()) {
    if (store.HasKey(clave)) progreso[clave] = store.GetString(clave, "<not a text>");
  }
  for (const std::string& clave : kClavesDeEntero) {
    if (store.HasKey(clave)) progreso[clave] = std::to_string(store.GetInt(clave, -999999));
  }
  fs::remove_all(copia);
  return progreso;
}

std::string Texto(const Progreso& p) {
  std::string out;
  for (const auto& [clave, valor] : p) out += "\n    " + clave + " = " + valor;
  return out.empty() ? "\n    (nothing)" : out;
}

struct Fin {
  bool matado = false;  // ended by SIGKILL
  int codigo = -1;      // exit code otherwise
};

// Runs the driver on the store in `carpeta`, killed after its Nth sync when
// `matarTras` is set.
Fin Correr(const fs::path& carpeta, const std::string& accion, std::optional<long> matarTras = std::nullopt) {
  std::vector<std::string> entorno;
  for (char** v = environ; *v; ++v) {
    const std::string par = *v;
    if (par.starts_with("LD_PRELOAD=") || par.starts_with("PUNTOS_KILL_AFTER_SYNC=") ||
        par.starts_with("XDG_DATA_HOME="))
      continue;
    entorno.push_back(par);
  }
  // Anything the game keeps besides its preferences stays in the test folder.
  entorno.push_back("XDG_DATA_HOME=" + (carpeta / "datos").string());
  if (matarTras) {
    entorno.push_back(std::string("LD_PRELOAD=") + PUNTOS_KILL_AFTER_SYNC_SHIM);
    entorno.push_back("PUNTOS_KILL_AFTER_SYNC=" + std::to_string(*matarTras));
  }
  std::vector<char*> envp;
  for (std::string& par : entorno) envp.push_back(par.data());
  envp.push_back(nullptr);
  std::string programa = PUNTOS_PROGRESS_CRASH_DRIVER;
  std::string almacen = Almacen(carpeta).string();
  std::string queHacer = accion;
  char* argv[] = {programa.data(), almacen.data(), queHacer.data(), nullptr};

  posix_spawn_file_actions_t acciones;
  posix_spawn_file_actions_init(&acciones);
  posix_spawn_file_actions_addopen(&acciones, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int rc = posix_spawn(&pid, programa.c_str(), &acciones, nullptr, argv, envp.data());
  posix_spawn_file_actions_destroy(&acciones);
  if (rc != 0) {
    ADD_FAILURE() << "posix_spawn failed: " << std::strerror(rc);
    return {};
  }
  int estado = 0;
  if (waitpid(pid, &estado, 0) != pid) {
    ADD_FAILURE() << "waitpid failed";
    return {};
  }
  if (WIFSIGNALED(estado)) return {WTERMSIG(estado) == SIGKILL, -WTERMSIG(estado)};
  return {false, WEXITSTATUS(estado)};
}

class ProgressCrashTest : public ::testing::Test {
 protected:
  ProgressCrashTest() {
    std::string patron = (fs::path(::testing::TempDir()) / "puntos-crash-XXXXXX").string();
    if (!mkdtemp(patron.data())) ADD_FAILURE() << "mkdtemp failed";
    raiz_ = patron;
  }
  ~ProgressCrashTest() override {
    std::error_code ignorado;
    fs::remove_all(raiz_, ignorado);
  }

  // A folder with the store after running `acciones` in turn, unkilled.
  fs::path Preparar(const std::string& nombre, const fs::path& desde, const std::vector<std::string>& acciones) {
    const fs::path carpeta = raiz_ / nombre;
    Copiar(desde, carpeta);
    for (const std::string& a : acciones) {
      const Fin fin = Correr(carpeta, a);
      EXPECT_FALSE(fin.matado);
      EXPECT_EQ(fin.codigo, 0) << a;
    }
    return carpeta;
  }

  // Sweeps the kill point over every sync of `accion` run on the store left
  // by `preparacion`.
  void Barrer(const std::string& accion, const std::vector<std::string>& preparacion) {
    const fs::path antes = Preparar("antes", raiz_ / "vacio", preparacion);
    const fs::path iniciado = Preparar("iniciado", antes, {"inicio"});
    const fs::path despues = Preparar("despues", antes, {accion});
    const std::vector<std::pair<const char*, fs::path>> estados = {
        {"before", antes}, {"after the start", iniciado}, {"after", despues}};
    std::vector<Progreso> validos, siguientes;
    for (const auto& [nombre, carpeta] : estados) {
      validos.push_back(Leer(carpeta));
      siguientes.push_back(Leer(Preparar(std::string("siguiente-") + nombre, carpeta, {"inicio"})));
    }
    ASSERT_NE(validos[0], validos[2]) << "the action changed no progress";

    std::map<std::string, int> vistos;
    long n = 1;
    for (;; ++n) {
      ASSERT_LT(n, 500) << "the action never completed";
      const fs::path carpeta = raiz_ / ("corrida-" + std::to_string(n));
      Copiar(antes, carpeta);
      const Fin fin = Correr(carpeta, accion, n);
      if (!fin.matado) {
        ASSERT_EQ(fin.codigo, 0) << "kill point " << n;
        break;
      }
      const Progreso visto = Leer(carpeta);
      std::size_t cual = validos.size();
      for (std::size_t k = 0; k < validos.size(); ++k) {
        if (visto == validos[k]) cual = k;
      }
      ASSERT_LT(cual, validos.size()) << accion << ", killed after sync " << n << ": a mixed state" << Texto(visto)
                                      << "\n  before:" << Texto(validos[0]) << "\n  after:" << Texto(validos[2]);
      ++vistos[estados[cual].first];
      const fs::path siguiente = Preparar("siguiente-" + std::to_string(n), carpeta, {"inicio"});
      EXPECT_EQ(Leer(siguiente), siguientes[cual]) << accion << ", killed after sync " << n << ", then started again";
      fs::remove_all(carpeta);
      fs::remove_all(siguiente);
    }
    std::string resumen = accion + ": " + std::to_string(n - 1) + " kill points;";
    for (const auto& [nombre, veces] : vistos) resumen += " " + nombre + " " + std::to_string(veces) + ",";
    resumen.pop_back();
    std::printf("[ sweep    ] %s\n", resumen.c_str());
    RecordProperty("sweep", resumen);
    EXPECT_GT(n - 1, 0) << "no sync was seen: the shim is not in effect";
  }

  fs::path raiz_;
};

// The unfinished match under a kill at every sync while its lines are drawn:
// the store holds none or the record of some line, never a damaged one, and
// never an older one than a kill at an earlier sync left.
TEST_F(ProgressCrashTest, AMatchInProgressIsTheLastSavedOrNone) {
  constexpr int kLineas = 12;  // every line of a 3 x 3 board; the last ends the match
  const std::string clave = "PartidaEnCurso";
  const auto Partida = [&](const fs::path& carpeta) -> std::optional<std::string> {
    const fs::path copia = carpeta.parent_path() / (carpeta.filename().string() + "-lectura");
    Copiar(carpeta, copia);
    Logger logger;
    logger.SetSink([](LogLevel, std::string_view) {});
    std::optional<std::string> valor;
    {
      SqlitePreferenceStore store(logger, Almacen(copia));
      if (store.HasKey(clave)) valor = store.GetString(clave, "<not a text>");
    }
    fs::remove_all(copia);
    return valor;
  };
  const fs::path antes = Preparar("antes", raiz_ / "vacio", {"inicio"});
  // The record after each line: after line k, registros[k].
  std::vector<std::optional<std::string>> registros;
  for (int k = 0; k <= kLineas; ++k) {
    registros.push_back(Partida(Preparar("lineas-" + std::to_string(k), antes, {"lineas:" + std::to_string(k)})));
  }
  ASSERT_FALSE(registros[0]);
  ASSERT_FALSE(registros[kLineas]);  // a finished match keeps nothing
  for (int k = 1; k < kLineas; ++k) ASSERT_TRUE(registros[static_cast<std::size_t>(k)]) << "line " << k;

  const std::string accion = "lineas:" + std::to_string(kLineas);
  int ultimo = 0;  // the furthest line seen so far; kLineas once past the end
  int intermedios = 0;
  for (long n = 1;; ++n) {
    ASSERT_LT(n, 500) << "the match never ended";
    const fs::path carpeta = raiz_ / ("corrida-" + std::to_string(n));
    Copiar(antes, carpeta);
    const Fin fin = Correr(carpeta, accion, n);
    if (!fin.matado) {
      ASSERT_EQ(fin.codigo, 0) << "kill point " << n;
      break;
    }
    const std::optional<std::string> visto = Partida(carpeta);
    int cual = -1;
    if (!visto) {
      cual = ultimo == 0 ? 0 : kLineas;
    } else {
      for (int k = 1; k < kLineas; ++k) {
        if (registros[static_cast<std::size_t>(k)] == visto) cual = k;
      }
    }
    ASSERT_GE(cual, 0) << "killed after sync " << n << ": a record no line wrote: " << *visto;
    ASSERT_GE(cual, ultimo) << "killed after sync " << n << ": the record of line " << cual << " after line " << ultimo;
    if (cual > 0 && cual < kLineas) ++intermedios;
    ultimo = cual;
    fs::remove_all(carpeta);
  }
  EXPECT_GT(intermedios, 0) << "no kill fell while the match was kept";
}

TEST_F(ProgressCrashTest, FirstStart) { Barrer("inicio", {}); }
TEST_F(ProgressCrashTest, WonMatch) { Barrer("partida", {"inicio"}); }
TEST_F(ProgressCrashTest, BuyingABox) { Barrer("comprar", {"inicio"}); }
TEST_F(ProgressCrashTest, OpeningABox) { Barrer("abrir", {"inicio", "comprar"}); }
TEST_F(ProgressCrashTest, EquippingASkin) { Barrer("equipar", {"inicio", "comprar", "abrir"}); }

}  // namespace
}  // namespace puntos
