// Skin buttons of the store: the store's broadcasts, the lock and equipped
// marks, and where a press goes (owner marked by tieneDuenio, or upward).

#include "game/botonComprarItemV1.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/tieneDuenio.h"
#include "tests/platform/engine/EngineFixture.h"

namespace puntos::testing {
namespace {

// Records the ids that reach it, so a test can tell which object received a press.
class Equipador : public ComponentOf<Equipador> {
 public:
  Equipador() { receive("equiparStore", &Equipador::equiparStore); }
  void equiparStore(const std::string& id) { pedidos.push_back(id); }
  std::vector<std::string> pedidos;
};

// The buttons hang from Tienda, which hangs from Juego with its Equipador, so a message sent
// upward from a button ends there. The constructor does not step the engine, which lets a test add
// an owner marker before the buttons start.
class BotonSkinTest : public EngineTest {
 protected:
  BotonSkinTest() {
    juego = &scene().CreateObject("Juego");
    equipador = &juego->AddComponent<Equipador>();
    tienda = &scene().CreateObject("Tienda", juego);
    for (const char* id : {"0", "1", "2"}) botones.push_back(&Boton(id, true, true));
  }
  botonComprarItemV1& Boton(const std::string& id, bool candado, bool marca) {
    SceneObject& o = scene().CreateObject("Skin" + id, tienda);
    o.AddComponent<Button>();
    auto& b = o.AddComponent<botonComprarItemV1>();
    b.setItem(id);
    b.v_iconoItem = scene().CreateObject("Icono", &o).AddComponent<Image>();
    // The lock and equipped images are optional, so a test can build a button without them.
    if (candado) b.v_iconoBloqueo = scene().CreateObject("Candado", &o).AddComponent<Image>();
    if (marca) b.v_iconoEquipado = scene().CreateObject("Equipado", &o).AddComponent<Image>();
    return b;
  }
  // The store refresh, as the controller broadcasts it.
  void Refrescar(const std::vector<std::string>& propias, const std::string& equipada) {
    // Locking has to come first: sent after the unlocking, it would lock the owned skins again.
    for (const char* id : {"0", "1", "2"}) tienda->BroadcastMessage("bloquear", std::string(id));
    for (const auto& id : propias) tienda->BroadcastMessage("DesbloquearId", id);
    tienda->BroadcastMessage("EquiparId", equipada);
  }
  // Needs an engine step beforehand, because the button finds its v_botonClick when it starts.
  static void Pulsar(botonComprarItemV1& b) { b.v_botonClick->onClick.Invoke(); }

  SceneObject* juego = nullptr;
  SceneObject* tienda = nullptr;
  Equipador* equipador = nullptr;
  std::vector<botonComprarItemV1*> botones;
};

TEST_F(BotonSkinTest, ElRefrescoBloqueaLoAjenoYMarcaLaEquipada) {
  engine.Step();
  Refrescar({"0", "2"}, "2");
  // Skins 0 and 2 are owned and 2 is equipped, so only 1 is locked. An alpha of 1 shows an image
  // and 0 hides it.
  const bool bloqueado[] = {false, true, false};
  const float alfaCandado[] = {0, 1, 0};
  const float alfaMarca[] = {0, 0, 1};
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(botones[k]->v_bloqueado, bloqueado[k]) << k;
    EXPECT_EQ(botones[k]->v_iconoBloqueo->color.a, alfaCandado[k]) << k;
    EXPECT_EQ(botones[k]->v_iconoEquipado->color.a, alfaMarca[k]) << k;
  }
  Refrescar({"0", "1", "2"}, "0");  // a new skin won, another equipped
  EXPECT_FALSE(botones[1]->v_bloqueado);
  EXPECT_EQ(botones[0]->v_iconoEquipado->color.a, 1);
  // The equip broadcast reaches every button, so the mark leaves skin 2 as it appears on skin 0.
  EXPECT_EQ(botones[2]->v_iconoEquipado->color.a, 0);
}

TEST_F(BotonSkinTest, LaPulsacionVaHaciaArribaSinDuenio) {
  engine.Step();
  Refrescar({"1"}, "1");
  Pulsar(*botones[1]);
  Pulsar(*botones[0]);  // locked: sends nothing
  EXPECT_EQ(equipador->pedidos, (std::vector<std::string>{"1"}));
}

TEST_F(BotonSkinTest, ConDuenioLaPulsacionVaAlDuenio) {
  // This object lies outside the Juego branch, so a message sent upward from the button could not
  // reach it.
  SceneObject& otro = scene().CreateObject("OtroDuenio");
  auto& otroEquipador = otro.AddComponent<Equipador>();
  botones[2]->owner().AddComponent<tieneDuenio>().v_duenio = otro;
  engine.Step();  // the button finds its owner marker and its button
  EXPECT_TRUE(botones[2]->duenio);
  // Unlocks skin 2 first, since a locked button sends nothing.
  Refrescar({"2"}, "2");
  Pulsar(*botones[2]);
  EXPECT_EQ(otroEquipador.pedidos, (std::vector<std::string>{"2"}));
  // The owner receives the press instead of the parents, not in addition to them.
  EXPECT_TRUE(equipador->pedidos.empty());
}

TEST_F(BotonSkinTest, UnaMarcaSinDuenioEnviaHaciaArriba) {
  botones[0]->owner().AddComponent<tieneDuenio>();  // v_duenio not set
  engine.Step();
  Refrescar({"0"}, "0");
  Pulsar(*botones[0]);
  EXPECT_EQ(equipador->pedidos, (std::vector<std::string>{"0"}));
}

TEST_F(BotonSkinTest, SinImagenesLasLlamadasSeIgnoran) {
  auto& b = Boton("9", false, false);
  engine.Step();
  b.bloquear();
  EXPECT_FALSE(b.v_bloqueado);  // without a lock image nothing changes
  b.equipar();
  // With no lock image the button was never locked, so the press still goes out.
  Pulsar(b);
  EXPECT_EQ(equipador->pedidos, (std::vector<std::string>{"9"}));
}

TEST_F(BotonSkinTest, SetIconoCambiaElSprite) {
  // Works without an engine step, because the fixture has already set the icon image.
  botones[0]->setIcono("skin0");
  EXPECT_EQ(botones[0]->v_iconoItem->sprite, "skin0");
}

}  // namespace
}  // namespace puntos::testing
