/*
 * Checks that an Item built from six arguments stores them as given, and that each shorter
 * constructor equals the six-argument one with its omitted fields written out.
 */
#include "Tavix/inventario/Item.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace puntos {
namespace {

TEST(Item, ConstructorsFillTheOmittedFields) {
  MapaOrdenado<std::int32_t> requerimientos;
  requerimientos.Agregar("nivel", 3);
  requerimientos.Agregar("madera", 10);

  const Item completo(7, "espada", "espadaDesc", 100, 5, requerimientos);
  EXPECT_EQ(completo.v_id, 7);
  EXPECT_EQ(completo.v_nombreID, "espada");
  EXPECT_EQ(completo.v_descripcionID, "espadaDesc");
  EXPECT_EQ(completo.v_costoMoneda1, 100);
  EXPECT_EQ(completo.v_costoMoneda2, 5);
  // Requirements keep their order of addition.
  EXPECT_EQ(completo.v_requerimientos.entradas(),
            (std::vector<std::pair<std::string, std::int32_t>>{{"nivel", 3}, {"madera", 10}}));

  const MapaOrdenado<std::int32_t> ninguno;
  EXPECT_EQ(Item(7, "espada", "espadaDesc", 100, 5), Item(7, "espada", "espadaDesc", 100, 5, ninguno));
  EXPECT_EQ(Item(7, "espada", "espadaDesc", 100), Item(7, "espada", "espadaDesc", 100, 0, ninguno));
  // In this form the number follows the name directly: 100 becomes v_costoMoneda1, the description
  // is left empty and v_costoMoneda2 is 0.
  EXPECT_EQ(Item(7, "espada", 100), Item(7, "espada", "", 100, 0, ninguno));
}

}  // namespace
}  // namespace puntos
