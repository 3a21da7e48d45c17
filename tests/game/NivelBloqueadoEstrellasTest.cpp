// The level progress record: its text form, its key and its star score.

#include "game/NivelBloqueadoEstrellas.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/data/MemoryPreferenceStore.h"

namespace puntos::testing {
namespace {

// A default record is locked with zero stars; the text form joins both fields with a comma, so
// {"no", 5} gives "no,5".
TEST(NivelBloqueadoEstrellas, NuevoEsBloqueadoSinEstrellas) {
  EXPECT_EQ(NivelBloqueadoEstrellas{}.ToStringDatos(), "si,0");
  EXPECT_EQ((NivelBloqueadoEstrellas{"no", 5}).ToStringDatos(), "no,5");
}

TEST(NivelBloqueadoEstrellas, LecturaDelTexto) {
  // The text splits at the first comma and the star field ends at the next one, so "no,4,7" reads
  // 4. Spaces around the number and a leading plus are accepted, and a negative passes unchanged.
  // A field that isn't a whole int, such as "x", "2.5" or the overflowing 99999999999, gives 0
  // while Bloqueado is still kept.
  const struct {
    const char* texto;
    const char* bloqueado;
    int estrellas;
  } casos[] = {
      {"si,0", "si", 0}, {"no,0", "no", 0},           {"no,9", "no", 9},   {"No,2", "No", 2},   {"no,x", "no", 0},
      {"no,", "no", 0},  {"no, 4 ", "no", 4},         {"no,+3", "no", 3},  {"no,-2", "no", -2}, {"no,4,7", "no", 4},
      {",3", "", 3},     {"no,99999999999", "no", 0}, {"no,2.5", "no", 0},
  };
  for (const auto& c : casos) {
    NivelBloqueadoEstrellas d;
    d.FromStringDatos(c.texto);
    EXPECT_EQ(d.Bloqueado, c.bloqueado) << c.texto;
    EXPECT_EQ(d.Estrellas, c.estrellas) << c.texto;
  }
}

// A damaged record without "," reads its whole text as Bloqueado with 0
// stars, and says so.
TEST(NivelBloqueadoEstrellas, TextoSinComaSeLeeConCeroEstrellasYSeAvisa) {
  const struct {
    const char* texto;
    const char* bloqueado;
  } casos[] = {{"", ""}, {"no", "no"}, {"si", "si"}, {"si0", "si0"}};
  for (const auto& c : casos) {
    // Starts from non-default values, so a field the failed read left untouched would show up in
    // the comparison below.
    NivelBloqueadoEstrellas d{"no", 4};
    EXPECT_FALSE(d.FromStringDatos(c.texto)) << c.texto;
    EXPECT_EQ(d, (NivelBloqueadoEstrellas{c.bloqueado, 0})) << c.texto;
  }
  NivelBloqueadoEstrellas d;
  EXPECT_TRUE(d.FromStringDatos("no,2"));
}

TEST(NivelBloqueadoEstrellas, ClaveYAlmacen) {
  MemoryPreferenceStore store;
  // The key is the version, then "Nivel", then the id as plain text, so ids like "a6" work too.
  EXPECT_EQ(NivelBloqueadoEstrellas::Clave("v3", "18"), "v3Nivel18");
  EXPECT_EQ(NivelBloqueadoEstrellas::Clave("v3", "a6"), "v3Nivela6");
  // Never written: locked without stars.
  EXPECT_EQ(NivelBloqueadoEstrellas::LeerTexto(store, "v3", "18"), "si,0");
  EXPECT_EQ(NivelBloqueadoEstrellas::Leer(store, "v3", "18"), NivelBloqueadoEstrellas{});

  ASSERT_TRUE((NivelBloqueadoEstrellas{"no", 5}).Guardar(store, "v3", "18"));
  EXPECT_EQ(store.GetString("v3Nivel18"), "no,5");
  EXPECT_EQ(NivelBloqueadoEstrellas::Leer(store, "v3", "18"), (NivelBloqueadoEstrellas{"no", 5}));
  // Another game version starts fresh.
  EXPECT_EQ(NivelBloqueadoEstrellas::LeerTexto(store, "v4", "18"), "si,0");
}

TEST(NivelBloqueadoEstrellas, EstrellasDeUnPuntaje) {
  // Stars repeat in groups of three from score 1: 1 to 3, 4 to 6 and 7 to 9 each give 1, 2, 3.
  // Score 5 is second in its group and earns 2; zero and the negative score earn none.
  const int estrellas[] = {0, 1, 2, 3, 1, 2, 3, 1, 2, 3};  // scores 0 to 9
  for (int e = 0; e <= 9; ++e) EXPECT_EQ(NivelBloqueadoEstrellas::EstrellasDePuntaje(e), estrellas[e]) << e;
  EXPECT_EQ(NivelBloqueadoEstrellas::EstrellasDePuntaje(-3), 0);
}

}  // namespace
}  // namespace puntos::testing
