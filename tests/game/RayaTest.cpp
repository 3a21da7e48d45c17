// The board's line kind and its forms at the edges: the number in a move record, the
// name on the game server's wire, the touch zone's mode and the online client's wire
// kind (whose numbers run the other way round).

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string_view>

#include "board/Jugada.h"
#include "board/SensorRaya.h"
#include "game/online/JugadaJson.h"

namespace puntos {
namespace {

TEST(Raya, ConvertsToAndFromEveryEdgeForm) {
  struct Caso {
    Raya raya;
    std::int32_t numero;
    std::string_view nombre;
    SensorRaya::Modo modo;
    JugadaJson::TipoRaya tipo;
    std::int32_t numeroTipo;
  };
  for (const Caso& c : {Caso{Raya::LADO, 0, "LADO", SensorRaya::Modo::Lado, JugadaJson::TipoRaya::LADO, 1},
                        Caso{Raya::ARRIBA, 1, "ARRIBA", SensorRaya::Modo::Arriba, JugadaJson::TipoRaya::ARRIBA, 0}}) {
    SCOPED_TRACE(std::string(c.nombre));
    EXPECT_EQ(Numero(c.raya), c.numero);
    EXPECT_EQ(RayaDeNumero(c.numero), c.raya);
    EXPECT_EQ(Nombre(c.raya), c.nombre);
    EXPECT_EQ(RayaDeNombre(c.nombre), c.raya);
    EXPECT_EQ(SensorRaya::RayaDe(c.modo), c.raya);
    EXPECT_EQ(SensorRaya::ModoDe(c.raya), c.modo);
    EXPECT_EQ(static_cast<std::int32_t>(c.modo), c.numero);
    EXPECT_EQ(JugadaJson::Tipo(c.raya), c.tipo);
    EXPECT_EQ(static_cast<std::int32_t>(JugadaJson::Tipo(c.raya)), c.numeroTipo);
    // The client and the server write and read the same names.
    EXPECT_EQ(JugadaJson::Nombre(JugadaJson::Tipo(c.raya)), c.nombre);
  }
}

TEST(Raya, RefusesFormsThatNameNoLine) {
  for (std::int32_t n : {-1, 2, 5000}) EXPECT_EQ(RayaDeNumero(n), std::nullopt) << n;
  for (std::string_view s : {"", "lado", "Arriba", "LADO ", "0", "ARRIBAS"}) {
    EXPECT_EQ(RayaDeNombre(s), std::nullopt) << '"' << s << '"';
  }
}

}  // namespace
}  // namespace puntos
