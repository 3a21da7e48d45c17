/*
 * Runs the inventory inside an Engine and compares its state in memory with the text record it
 * keeps in the preference store, which reads "coins;special coins;item-count|;place-item|". A
 * display on the same object notes each message together with the stored record and the coins at
 * that moment, which lets the tests prove the order of writing and announcing. The fixture's tests
 * go through changes, refusals, loads, damaged records and missing ids. The last test puts a
 * SQLite store in the engine and plays the same start twice over one file.
 */
#include "Tavix/inventario/inventarioOfflineV5.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Tavix/inventario/objetoInventarioManual.h"
#include "platform/data/PreferenceStore.h"
#include "platform/data/SqlitePreferenceStore.h"
#include "platform/engine/Engine.h"
#include "tests/platform/data/PreferenceTestSupport.h"

namespace puntos {
namespace {

// The key is "inventarioOfflineV5" followed by the inventory's id, here "v1". An inventory created
// with another id writes under another key.
constexpr const char* kClave = "inventarioOfflineV5v1";

// A display on the inventory's object: notes each message with the record
// that is in the store and the coins in memory when it arrives.
class Pantalla : public ComponentOf<Pantalla> {
 public:
  explicit Pantalla(std::vector<std::string>* notas) : notas_(notas) {
    receive("actualizarInterfaz", &Pantalla::actualizarInterfaz);
    receive("inventarioOfflineV5Cargado", &Pantalla::inventarioOfflineV5Cargado);
  }
  void actualizarInterfaz() { Nota("actualizarInterfaz"); }
  void inventarioOfflineV5Cargado() { Nota("inventarioOfflineV5Cargado"); }

 private:
  // The inventory is looked up at each message because the display is added to the object before
  // it. A missing record is noted as "store=-", which keeps it apart from a record that is empty
  // text. The object must carry an inventory, as the result is used without a check.
  void Nota(const std::string& mensaje) {
    const auto* inv = owner().GetComponent<inventarioOfflineV5>();
    notas_->push_back(mensaje + " store=" + engine().preferences().GetString(kClave, "-") +
                      " coins=" + std::to_string(inv->getDinero()));
  }
  std::vector<std::string>* notas_;
};

class InventarioTest : public ::testing::Test {
 protected:
  InventarioTest() : capture(engine.logger()) {}

  // An object with a display and, after it, the inventory.
  inventarioOfflineV5& Crear(std::string id = "v1", bool cargaOnStart = false) {
    // Each call makes a new object, so two calls give two inventories that share one store and one
    // list of notes.
    SceneObject& o = engine.scene().CreateObject("Juego");
    o.AddComponent<Pantalla>(&notas);
    return o.AddComponent<inventarioOfflineV5>(std::move(id), cargaOnStart);
  }
  PreferenceStore& store() { return engine.preferences(); }

  // Declared before the engine so that it outlives it: the displays in the engine's scene keep a
  // plain pointer to this vector.
  std::vector<std::string> notas;
  Engine engine;
  // Must come after the engine, whose logger it takes in the constructor.
  LogCapture capture;
};

// After every change the store holds the new record, written before any
// message; only the balance operations send "actualizarInterfaz".
TEST_F(InventarioTest, EveryChangeIsWrittenThroughBeforeItsMessage) {
  inventarioOfflineV5& inv = Crear();
  struct Paso {
    std::string nombre;
    std::function<void()> hacer;
    std::string record;
    std::vector<std::string> notas;
  };
  // The steps run in order on one inventory, so each record builds on the one before. Adding "1"
  // twice gives "1-2"; adding it with a count of 9 leaves "1-2", because a count is taken just for
  // an item not yet held, as with "7-3". Equipping "7" where "1" was replaces the entry instead of
  // adding a second one. The balance may go below zero: 150 - 200 = -50.
  const std::vector<Paso> pasos = {
      {"agregarDinero", [&] { inv.agregarDinero(150); }, "150;0;;", {"actualizarInterfaz store=150;0;; coins=150"}},
      {"agregarDineroEspecial",
       [&] { inv.agregarDineroEspecial(4); },
       "150;4;;",
       {"actualizarInterfaz store=150;4;; coins=150"}},
      {"agregarItem", [&] { inv.agregarItem("1"); }, "150;4;1-1|;", {}},
      {"agregarItem again", [&] { inv.agregarItem("1"); }, "150;4;1-2|;", {}},
      // Saved even though the count stays.
      {"agregarItem with a count", [&] { inv.agregarItem("1", 9); }, "150;4;1-2|;", {}},
      {"agregarItem new with a count", [&] { inv.agregarItem("7", 3); }, "150;4;1-2|7-3|;", {}},
      {"equiparItem",
       [&] { EXPECT_EQ(inv.equiparItem("SkinJugador", "1"), "agregadoEnNuevoLugar"); },
       "150;4;1-2|7-3|;SkinJugador-1|",
       {}},
      {"equiparItem again",
       [&] { EXPECT_EQ(inv.equiparItem("SkinJugador", "7"), "remplazado"); },
       "150;4;1-2|7-3|;SkinJugador-7|",
       {}},
      {"agregarDinero negative",
       [&] { inv.agregarDinero(-200); },
       "-50;4;1-2|7-3|;SkinJugador-7|",
       {"actualizarInterfaz store=-50;4;1-2|7-3|;SkinJugador-7| coins=-50"}},
      {"agregarDinero by message",
       [&] { inv.owner().SendMessage("agregarDinero", 60); },
       "10;4;1-2|7-3|;SkinJugador-7|",
       {"actualizarInterfaz store=10;4;1-2|7-3|;SkinJugador-7| coins=10"}},
  };
  for (const Paso& p : pasos) {
    SCOPED_TRACE(p.nombre);
    // A stale text, so that a step that writes nothing shows.
    store().SetString(kClave, "stale");
    // Leaves in the list just the messages of this step.
    notas.clear();
    p.hacer();
    EXPECT_EQ(store().GetString(kClave), p.record);
    EXPECT_EQ(inv.toStringDatos(), p.record);
    EXPECT_EQ(notas, p.notas);
  }
  // Neither the display's messages nor the step that calls agregarDinero by name may leave a log
  // line about a missing receiver.
  EXPECT_FALSE(capture.Contains("no receiver"));
}

// The characters ";", "|" and "-" separate the parts of the record, so an id that contains one
// would be read back as something else: "a|b" would end an entry in its middle. Such ids are
// refused, and so is a negative count. equiparItem also answers "idNoValido" to its caller, while
// the refused agregarItem calls are told apart by the log.
TEST_F(InventarioTest, RefusedOperationsWriteNothingAndSayWhy) {
  inventarioOfflineV5& inv = Crear();
  inv.agregarItem("1");
  const std::string record = inv.toStringDatos();
  // Drops earlier lines so that the count of five below covers the three additions and two equips
  // that follow.
  capture.Clear();
  inv.agregarItem("a|b");
  inv.agregarItem("a;b", 2);
  inv.agregarItem("2", -1);
  EXPECT_EQ(inv.equiparItem("Skin-Jugador", "1"), "idNoValido");
  EXPECT_EQ(inv.equiparItem("SkinJugador", "1;2"), "idNoValido");
  EXPECT_EQ(capture.Count("refused"), 5);
  EXPECT_EQ(store().GetString(kClave), record);
  EXPECT_EQ(inv.toStringDatos(), record);
}

TEST_F(InventarioTest, CountLookupIsLogged) {
  inventarioOfflineV5& inv = Crear();
  inv.agregarItem("5", 2);
  EXPECT_EQ(inv.getCantidadItem("5"), 2);
  // -1 means the item is not held. It differs from 0, which is a valid count for an item that is
  // in the record.
  EXPECT_EQ(inv.getCantidadItem("9"), -1);
  EXPECT_TRUE(capture.Contains("getCantidadItem 5"));
  EXPECT_TRUE(capture.Contains("getCantidadItem 9"));
  EXPECT_TRUE(inv.siTieneElItem("5"));
  EXPECT_FALSE(inv.siTieneElItem("9"));
  EXPECT_EQ(inv.getItemEquipado("SkinJugador"), "lugarSinRegistro");
}

TEST_F(InventarioTest, LoadReplacesTheStateThenAnnounces) {
  inventarioOfflineV5& inv = Crear();
  // Puts an old entry in each part of the state, so a load that merged instead of replacing would
  // leave "viejo" behind.
  inv.fromStringDatos("3;0;viejo-1|;viejo-viejo|");
  store().SetString(kClave, "150;2;1-1|4-0|;SkinJugador-1|");
  inv.cargar();
  EXPECT_EQ(inv.getDinero(), 150);
  EXPECT_EQ(inv.getDineroEspecial(), 2);
  // "4-0" is kept as a held item with a count of 0; a dropped entry would give -1 here.
  EXPECT_EQ(inv.getCantidadItem("4"), 0);
  EXPECT_FALSE(inv.siTieneElItem("viejo"));
  EXPECT_EQ(inv.getItemEquipado("SkinJugador"), "1");
  EXPECT_EQ(notas,
            std::vector<std::string>{"inventarioOfflineV5Cargado store=150;2;1-1|4-0|;SkinJugador-1| coins=150"});
}

// A first start finds no record: the state the inventory has stays, and
// loading writes nothing.
TEST_F(InventarioTest, LoadWithoutARecordKeepsTheState) {
  inventarioOfflineV5& inv = Crear();
  // Changes memory alone: the absent key and the single note below show that it neither writes nor
  // sends a message.
  inv.fromStringDatos("5;1;a-2|;P-a|");
  inv.cargar();
  EXPECT_EQ(inv.toStringDatos(), "5;1;a-2|;P-a|");
  EXPECT_FALSE(store().HasKey(kClave));
  EXPECT_EQ(notas, std::vector<std::string>{"inventarioOfflineV5Cargado store=- coins=5"});
}

// A damaged record loads what it can, is reported once, and stays in the store
// until the next change rewrites it.
TEST_F(InventarioTest, DamagedRecordIsReportedAndNotOverwrittenByTheLoad) {
  inventarioOfflineV5& inv = Crear();
  // Three parts cannot be read: the special coins "x" become 0, "1-x" is dropped for its count,
  // and "Mano" is dropped because it has no "-" and no item. The readable neighbours "2-2" and
  // "SkinJugador-2" survive, and the three faults together give one log line.
  const std::string damaged = "150;x;1-x|2-2|;SkinJugador-2|Mano|";
  store().SetString(kClave, damaged);
  inv.cargar();
  EXPECT_EQ(inv.toStringDatos(), "150;0;2-2|;SkinJugador-2|");
  EXPECT_EQ(capture.Count("partly unreadable"), 1);
  EXPECT_EQ(store().GetString(kClave), damaged);
  inv.agregarItem("3");
  EXPECT_EQ(store().GetString(kClave), "150;0;2-2|3-1|;SkinJugador-2|");

  // The change above has replaced the damaged text with a well-formed record, so a second load has
  // nothing to report.
  capture.Clear();
  inv.cargar();
  EXPECT_FALSE(capture.Contains("partly unreadable"));
}

// Without an id nothing reaches the store, every save says so, and the
// messages still go out.
TEST_F(InventarioTest, EmptyIdWorksInMemoryOnly) {
  inventarioOfflineV5& inv = Crear("");
  // This is the key that an empty id would produce if it were simply appended. The record planted
  // here must be neither read by cargar nor overwritten by a save.
  store().SetString("inventarioOfflineV5", "99;0;;");
  inv.agregarDinero(150);
  inv.agregarItem("1");
  inv.equiparItem("SkinJugador", "1");
  EXPECT_FALSE(inv.guardar());
  inv.cargar();
  EXPECT_EQ(inv.toStringDatos(), "150;0;1-1|;SkinJugador-1|");
  EXPECT_EQ(store().GetString("inventarioOfflineV5"), "99;0;;");
  // Five calls, five lines: the three changes, guardar and cargar.
  EXPECT_EQ(capture.Count("se recomienda usar un identificador de inventario para el juego"), 5);
  // Adding coins and loading each announce themselves; adding and equipping an item do not. The
  // display reads the "v1" key, which nothing writes in this test, hence "store=-".
  EXPECT_EQ(notas, (std::vector<std::string>{"actualizarInterfaz store=- coins=150",
                                             "inventarioOfflineV5Cargado store=- coins=150"}));
}

TEST_F(InventarioTest, InventoriesOfOtherGamesAreApart) {
  inventarioOfflineV5& a = Crear("v1");
  inventarioOfflineV5& b = Crear("otro");
  a.agregarDinero(10);
  b.agregarDinero(20);
  EXPECT_EQ(store().GetString("inventarioOfflineV5v1"), "10;0;;");
  EXPECT_EQ(store().GetString("inventarioOfflineV5otro"), "20;0;;");
}

TEST_F(InventarioTest, LoadsWhenItStartsOnlyIfAsked) {
  store().SetString(kClave, "42;0;;");
  // The second inventory has a record as well, so its balance of 0 at the end proves that it did
  // not load, not that there was nothing to load.
  store().SetString("inventarioOfflineV5v2", "43;0;;");
  inventarioOfflineV5& con = Crear("v1", true);
  inventarioOfflineV5& sin = Crear("v2", false);
  // Creating the inventory does not load yet; the record arrives with the first frame.
  EXPECT_EQ(con.getDinero(), 0);
  engine.Advance(1.0 / 60);
  EXPECT_EQ(con.getDinero(), 42);
  EXPECT_EQ(sin.getDinero(), 0);
  EXPECT_EQ(notas, std::vector<std::string>{"inventarioOfflineV5Cargado store=42;0;; coins=42"});
}

// The game controller's start, as the game does it: a component placed before
// the inventory uses it in its own Start, on two runs over one store file.
class Controlador : public ComponentOf<Controlador> {
 public:
  void Start() override {
    auto* inv = owner().GetComponent<inventarioOfflineV5>();
    // Loading has to come first. Otherwise agregarDinero would add to an empty state and save it
    // over the record of the earlier run.
    inv->cargar();
    inv->agregarDinero(150);
    // True on the first run only. On the second the place already holds "1", so the item is not
    // added again and its count stays at 1 instead of growing to 2.
    if (inv->getItemEquipado("SkinJugador") == "lugarSinRegistro") {
      inv->equiparItem("SkinJugador", "1");
      inv->agregarItem("1");
    }
  }
};

TEST(InventarioPersistencia, AReopenedStoreGivesTheSameInventory) {
  testing::TempFolder folder;
  const auto path = folder.Path() / "preferences.sqlite3";
  std::string firstRun;
  // Engine and store are built anew in each pass and destroyed at its end, so the second pass can
  // know just what reached the file.
  for (int run = 0; run < 2; ++run) {
    Engine engine;
    LogCapture capture(engine.logger());
    // Replaced before the first frame, since the controller reads the store in its Start.
    engine.SetPreferences(std::make_unique<SqlitePreferenceStore>(engine.logger(), path));
    SceneObject& o = engine.scene().CreateObject("Juego");
    o.AddComponent<Controlador>();
    o.AddComponent<objetoInventarioManual>("jugador");
    auto& inv = o.AddComponent<inventarioOfflineV5>("v1");
    engine.Advance(1.0 / 60);
    if (run == 0) {
      EXPECT_EQ(inv.toStringDatos(), "150;0;1-1|;SkinJugador-1|");
      inv.agregarItem("5000", 4);
      inv.agregarDineroEspecial(3);
      firstRun = inv.toStringDatos();
    } else {
      // Loaded, then 150 more coins; the skin stays and is not added again.
      InventarioDatos expected;
      // Repeats the second run's start on plain data: the first run ended with 150 coins, and 150
      // more make the 300 checked below.
      expected.fromStringDatos(firstRun);
      expected.agregarDinero(150);
      EXPECT_EQ(inv.datos(), expected);
      EXPECT_EQ(inv.toStringDatos(), "300;3;1-1|5000-4|;SkinJugador-1|");
    }
    EXPECT_EQ(o.GetComponent<objetoInventarioManual>()->v_idInventario, "jugador");
  }
}

}  // namespace
}  // namespace puntos
