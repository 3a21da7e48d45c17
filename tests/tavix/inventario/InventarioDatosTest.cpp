#include "Tavix/inventario/InventarioDatos.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace puntos {
namespace {

using namespace std::string_literals;

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

std::vector<std::pair<std::string, std::int32_t>> Items(const InventarioDatos& d) {
  return d.itemInventario().entradas();
}
std::vector<std::pair<std::string, std::string>> Equipados(const InventarioDatos& d) {
  return d.itemEquipados().entradas();
}

// Records the writer makes, built through the operations, both ways: the value
// writes exactly the text, and the text reads back as exactly the value.
TEST(InventarioDatos, RecordFormatBothWays) {
  struct Case {
    std::string record;
    std::function<void(InventarioDatos&)> build;
  };
  const std::vector<Case> cases = {
      {"0;0;;", [](InventarioDatos&) {}},
      {"150;0;1-1|;SkinJugador-1|",
       [](InventarioDatos& d) {
         d.agregarDinero(150);
         d.agregarItem("1");
         d.equiparItem("SkinJugador", "1");
       }},
      // Map order is the order of first addition, not sorted; counts of 0,
      // negative balances and the "vacio" mark are written as they are.
      {"-20;7;9-2|10-0|2-1|;SkinJugador-vacio|Mano-9|",
       [](InventarioDatos& d) {
         d.agregarDinero(30);
         d.agregarDinero(-50);
         d.agregarDineroEspecial(7);
         d.agregarItem("9");
         d.agregarItem("10", 0);
         d.agregarItem("2");
         d.agregarItem("9");
         d.equiparItem("SkinJugador", "vacio");
         d.equiparItem("Mano", "9");
       }},
      {"2147483647;-2147483648;a-2147483647|;",
       [](InventarioDatos& d) {
         d.agregarDinero(kMax);
         d.agregarDineroEspecial(kMin);
         d.agregarItem("a", kMax);
       }},
      // Empty ids, blanks, UTF-8 and NUL bytes hold no separator and are kept byte for byte.
      {"1;0;-3|a b-1|ñ\0x-2|;-| S -é|"s,
       [](InventarioDatos& d) {
         d.agregarDinero(1);
         d.agregarItem("", 3);
         d.agregarItem("a b");
         d.agregarItem("ñ\0x"s, 2);
         d.equiparItem("", "");
         d.equiparItem(" S ", "é");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.record);
    InventarioDatos built;
    c.build(built);
    EXPECT_EQ(built.toStringDatos(), c.record);

    InventarioDatos read;
    EXPECT_TRUE(read.fromStringDatos(c.record).completa());
    EXPECT_EQ(read, built);
    EXPECT_EQ(read.toStringDatos(), c.record);
  }
}

TEST(InventarioDatos, ItemCounts) {
  InventarioDatos d;
  EXPECT_EQ(d.getCantidadItem("1"), -1);
  EXPECT_FALSE(d.siTieneElItem("1"));

  d.agregarItem("1");
  d.agregarItem("1");
  EXPECT_EQ(d.getCantidadItem("1"), 2);
  // An existing entry keeps its count whatever count is given.
  EXPECT_TRUE(d.agregarItem("1", 5));
  EXPECT_EQ(d.getCantidadItem("1"), 2);

  EXPECT_TRUE(d.agregarItem("2", 5));
  EXPECT_EQ(d.getCantidadItem("2"), 5);
  d.agregarItem("2");
  EXPECT_EQ(d.getCantidadItem("2"), 6);

  // An explicit 0 is an entry: owned, with no units.
  d.agregarItem("cero", 0);
  EXPECT_TRUE(d.siTieneElItem("cero"));
  EXPECT_EQ(d.getCantidadItem("cero"), 0);

  // Ids are exact and case-sensitive.
  EXPECT_FALSE(d.siTieneElItem("Cero"));
  EXPECT_EQ(d.getCantidadItem("1 "), -1);
  EXPECT_EQ(Items(d), (std::vector<std::pair<std::string, std::int32_t>>{{"1", 2}, {"2", 6}, {"cero", 0}}));
}

TEST(InventarioDatos, EquippedPlaces) {
  InventarioDatos d;
  EXPECT_EQ(d.getItemEquipado("SkinJugador"), "lugarSinRegistro");

  // The item need not be owned.
  EXPECT_EQ(d.equiparItem("SkinJugador", "1"), "agregadoEnNuevoLugar");
  EXPECT_EQ(d.getCantidadItem("1"), -1);
  EXPECT_EQ(d.getItemEquipado("SkinJugador"), "1");
  EXPECT_EQ(d.equiparItem("SkinJugador", "7"), "remplazado");
  EXPECT_EQ(d.equiparItem("SkinJugador", "vacio"), "remplazado");
  EXPECT_EQ(d.getItemEquipado("SkinJugador"), "vacio");
  EXPECT_EQ(d.equiparItem("SkinJugador", "3"), "equipadoEnVacio");
  EXPECT_EQ(d.getItemEquipado("SkinJugador"), "3");
  // "vacio" as the first item of a place is a new entry too.
  EXPECT_EQ(d.equiparItem("Mano", "vacio"), "agregadoEnNuevoLugar");
  EXPECT_EQ(d.equiparItem("mano", "1"), "agregadoEnNuevoLugar");
  EXPECT_EQ(Equipados(d),
            (std::vector<std::pair<std::string, std::string>>{{"SkinJugador", "3"}, {"Mano", "vacio"}, {"mano", "1"}}));
}

TEST(InventarioDatos, BalancesHaveNoLowerBoundAndSaturate) {
  struct Case {
    std::int32_t start, add, expected;
  };
  for (const Case& c : std::vector<Case>{{30, -50, -20},
                                         {0, 150, 150},
                                         {kMax, 1, kMax},
                                         {kMax - 1, kMax, kMax},
                                         {kMin, -1, kMin},
                                         {-5, kMin, kMin},
                                         {kMin, kMax, -1}}) {
    SCOPED_TRACE(std::to_string(c.start) + " + " + std::to_string(c.add));
    InventarioDatos d;
    d.agregarDinero(c.start);
    d.agregarDinero(c.add);
    EXPECT_EQ(d.getDinero(), c.expected);
    EXPECT_EQ(d.getDineroEspecial(), 0);
    d.agregarDineroEspecial(c.start);
    d.agregarDineroEspecial(c.add);
    EXPECT_EQ(d.getDineroEspecial(), c.expected);
    EXPECT_EQ(d.getDinero(), c.expected);
  }
  InventarioDatos d;
  d.agregarItem("a", kMax);
  d.agregarItem("a");
  EXPECT_EQ(d.getCantidadItem("a"), kMax);
}

// What the record cannot hold is refused: the value stays exactly as it was,
// so what is in memory is always what a reload gives.
TEST(InventarioDatos, RefusesIdsWithSeparatorsAndNegativeCounts) {
  InventarioDatos before;
  before.agregarDinero(5);
  before.agregarItem("1");
  before.equiparItem("SkinJugador", "1");

  for (const std::string bad : {"a;b", "a|b", "a-b", ";", "|", "-", "1-"}) {
    SCOPED_TRACE(bad);
    InventarioDatos d = before;
    EXPECT_FALSE(d.agregarItem(bad));
    EXPECT_FALSE(d.agregarItem(bad, 1));
    EXPECT_EQ(d.equiparItem(bad, "1"), "idNoValido");
    EXPECT_EQ(d.equiparItem("SkinJugador", bad), "idNoValido");
    EXPECT_EQ(d.equiparItem("Mano", bad), "idNoValido");
    EXPECT_EQ(d, before);
  }
  InventarioDatos d = before;
  EXPECT_FALSE(d.agregarItem("2", -1));
  EXPECT_FALSE(d.agregarItem("1", -1));
  EXPECT_EQ(d, before);
}

// Damaged records: each field is read on its own, so damage in one never
// changes another; the value read is always one the writer can write and
// read back. Every case starts from a value that the read must replace.
TEST(InventarioDatos, DamagedRecordsLoadWhatTheyCan) {
  struct Case {
    std::string record;
    std::string loaded;  // the value read, as written back
    InventarioDatos::Lectura lectura;
  };
  using L = InventarioDatos::Lectura;
  const auto faltan = [](int n, bool especial = true) {
    L l;
    l.camposFaltantes = n;
    l.dineroEspecialLeido = especial;
    return l;
  };
  const auto descartadas = [](int n) {
    L l;
    l.entradasDescartadas = n;
    return l;
  };
  const auto sinDinero = [](bool dinero, bool especial) {
    L l;
    l.dineroLeido = dinero;
    l.dineroEspecialLeido = especial;
    return l;
  };
  L recortadas;
  recortadas.entradasRecortadas = 2;
  L sobrante1;
  sobrante1.camposSobrantes = 1;
  L sobrante2;
  sobrante2.camposSobrantes = 2;
  L vacio = faltan(3, false);
  vacio.dineroLeido = false;

  const std::vector<Case> cases = {
      // Missing fields read as empty.
      {"", "0;0;;", vacio},
      {"150", "150;0;;", faltan(3, false)},
      {"150;7", "150;7;;", faltan(2)},
      {"150;7;a-1|", "150;7;a-1|;", faltan(1)},
      {"150;7;a-1", "150;7;a-1|;", faltan(1)},
      // A balance that is not an int32 is 0; the rest is still read.
      {"abc;7;1-1|;SkinJugador-1|", "0;7;1-1|;SkinJugador-1|", sinDinero(false, true)},
      {"150;x;1-1|;SkinJugador-1|", "150;0;1-1|;SkinJugador-1|", sinDinero(true, false)},
      {"99999999999;0;1-1|;", "0;0;1-1|;", sinDinero(false, true)},
      {"2147483648;-2147483649;;", "0;0;;", sinDinero(false, false)},
      {"1.5;1e3;;", "0;0;;", sinDinero(false, false)},
      {"--1;+;;", "0;0;;", sinDinero(false, false)},
      {"12abc;-;;", "0;0;;", sinDinero(false, false)},
      {" 150\t;+7;;", "150;7;;", L{}},
      {"-2147483648;0042;;", "-2147483648;42;;", L{}},
      // A broken item entry is skipped; the coins and the other entries stay.
      {"150;0;1-x|2-3|;", "150;0;2-3|;", descartadas(1)},
      {"150;0;1|2-3|;", "150;0;2-3|;", descartadas(1)},
      {"150;0;1-|2-3|;", "150;0;2-3|;", descartadas(1)},
      {"150;0;-|;", "150;0;;", descartadas(1)},
      {"150;0;1-99999999999|2-1|;", "150;0;2-1|;", descartadas(1)},
      {"150;0;1-1 5|2-+4|;", "150;0;2-4|;", descartadas(1)},
      // A place entry needs its "-"; an empty item id is an entry.
      {"150;0;;S|T-|U-1|", "150;0;;T-|U-1|", descartadas(1)},
      // Parts after the second are left out, the entry still loads.
      {"150;0;1-1-5|;S-1-x|", "150;0;1-1|;S-1|", recortadas},
      // Empty pieces are skipped.
      {"150;0;||1-1|||;|S-1||", "150;0;1-1|;S-1|", L{}},
      // Fields after the fourth are ignored.
      {"150;0;1-1|;S-1|;", "150;0;1-1|;S-1|", sobrante1},
      {"150;0;1-1|;S-1|;9;9-9|", "150;0;1-1|;S-1|", sobrante2},
      // A repeated id keeps its first entry.
      {"150;0;1-1|1-5|;S-1|S-2|", "150;0;1-1|;S-1|", descartadas(2)},
      // Stray separators shift the fields; still no crash, each field read alone.
      {";150;0;1-1|;S-1|", "0;150;;1-1|",
       [] {
         L l;
         l.dineroLeido = false;
         l.camposSobrantes = 1;
         l.entradasDescartadas = 1;
         return l;
       }()},
      {"garbage", "0;0;;", vacio},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.record);
    InventarioDatos d;
    d.agregarDinero(999);
    d.agregarDineroEspecial(999);
    d.agregarItem("viejo");
    d.equiparItem("viejo", "viejo");

    const InventarioDatos::Lectura l = d.fromStringDatos(c.record);
    EXPECT_EQ(d.toStringDatos(), c.loaded);
    EXPECT_EQ(l.dineroLeido, c.lectura.dineroLeido);
    EXPECT_EQ(l.dineroEspecialLeido, c.lectura.dineroEspecialLeido);
    EXPECT_EQ(l.camposFaltantes, c.lectura.camposFaltantes);
    EXPECT_EQ(l.camposSobrantes, c.lectura.camposSobrantes);
    EXPECT_EQ(l.entradasDescartadas, c.lectura.entradasDescartadas);
    EXPECT_EQ(l.entradasRecortadas, c.lectura.entradasRecortadas);

    // What was loaded is written and read back exactly.
    InventarioDatos again;
    EXPECT_TRUE(again.fromStringDatos(d.toStringDatos()).completa());
    EXPECT_EQ(again, d);
  }
}

TEST(InventarioDatos, HugeRecordLoadsItsReadableEntries) {
  constexpr int kEntries = 200000;
  std::string record = "150;3;";
  for (int k = 0; k < kEntries; ++k) {
    record += "i" + std::to_string(k) + (k % 10 == 0 ? "-x|" : "-" + std::to_string(k) + "|");
  }
  record += ";SkinJugador-i1|";
  InventarioDatos d;
  const InventarioDatos::Lectura l = d.fromStringDatos(record);
  EXPECT_EQ(d.getDinero(), 150);
  EXPECT_EQ(d.getDineroEspecial(), 3);
  EXPECT_EQ(l.entradasDescartadas, kEntries / 10);
  EXPECT_EQ(d.itemInventario().size(), static_cast<std::size_t>(kEntries - kEntries / 10));
  EXPECT_EQ(d.getCantidadItem("i0"), -1);
  EXPECT_EQ(d.getCantidadItem("i199999"), 199999);
  EXPECT_EQ(d.getItemEquipado("SkinJugador"), "i1");
}

}  // namespace
}  // namespace puntos
