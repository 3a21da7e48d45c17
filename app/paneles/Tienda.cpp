#include "app/ConstructorJuego.h"
#include "app/escena/SaldoMonedas.h"

namespace puntos {

void ConstructorJuego::Tienda() {
  SceneObject& p = Panel("TiendaMenu");
  Titulo(p, "tienda");
  Subtitulo(p, "aspectos");
  SceneObject& saldo = Elemento("Monedas", p, {1, 0}, {1, 0}, {-300, kMargen}, {-kMargen, kMargen + 70});
  Imagen(Caja("Moneda", saldo, 0, 5, 60, 60), "moneda", kOro);
  auto& saldoComp = p.AddComponent<SaldoMonedas>();
  saldoComp.inventario = e_.inventario;
  saldoComp.etiqueta = TextoEn(Elemento("Cifra", saldo, {0, 0}, {1, 1}, {70, 0}, {0, 0}), "0", 56, kOro,
                               TextAlignment::Right, FontStyle::Bold);
  const std::vector<std::string>& skins = SkinsDelJuego();
  for (std::size_t k = 0; k < skins.size(); ++k) {
    const std::string& id = skins[k];
    SceneObject& b =
        Caja("Skin" + id, p, 80 + static_cast<float>(k % 4) * 240, 380 + static_cast<float>(k / 4) * 240, 200, 200);
    Imagen(b, "boton", kPizarraClara, true);
    Button& widget = Pulsador(b);
    auto& skin = b.AddComponent<botonComprarItemV1>();
    skin.v_id = id;
    skin.v_botonClick = widget;
    b.AddComponent<tieneDuenio>().v_duenio = e_.juego;
    SceneObject& icono = Elemento("Icono", b, {0, 0}, {1, 1}, {24, 24}, {-24, -24});
    skin.v_iconoItem = Imagen(icono, "cara-" + id, ColorDeSkin(id));
    SceneObject& candado = Elemento("Candado", b, {0.5f, 0.5f}, {0.5f, 0.5f}, {-45, -45}, {45, 45});
    skin.v_iconoBloqueo = Imagen(candado, "candado", kPapel);
    SceneObject& marca = Elemento("Equipado", b, {1, 0}, {1, 0}, {-70, 10}, {-10, 70});
    Image& check = Imagen(marca, "check", kAcento);
    check.color.a = 0;
    skin.v_iconoEquipado = check;
    e_.botones["Tienda/Skin" + id] = widget;
  }
  BotonGrande("Tienda", p, "LootBox", "cajaPremios", 1400, kAcento);
  Volver("Tienda", p);
  e_.tienda = p;
  e_.controlador->TiendaMenu = p;
}

void ConstructorJuego::EnlazarTienda() {
  const Ref<JuegoPuntosYRayas> c = e_.controlador;
  const EscenaJuego& e = e_;

  // Store: the skin buttons send "equiparStore" to the game object themselves.
  Al("Tienda/LootBox", [c] {
    if (c) c->OnClickMostrarLootBoxMenu();
  });
  Al("Tienda/Volver", [p = e.tienda] { Ocultar(p); });
}

}  // namespace puntos
