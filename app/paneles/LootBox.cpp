#include "app/ConstructorJuego.h"

namespace puntos {

void ConstructorJuego::LootBox() {
  SceneObject& p = Panel("LootBoxMenu");
  Titulo(p, "cajaPremios");
  menuLootBox& caja = p.AddComponent<menuLootBox>();

  SceneObject& cuentas = Centrada("Cuentas", p, 290, 900, 80);
  Traducido(Caja("MonedasPie", cuentas, 0, 0, 250, 80), "monedas", kLetraPequena, kGris, TextAlignment::Right);
  caja.CoinsText =
      TextoEn(Caja("Monedas", cuentas, 270, 0, 160, 80), "0", 60, kOro, TextAlignment::Left, FontStyle::Bold);
  Traducido(Caja("CajasPie", cuentas, 450, 0, 280, 80), "cajasGanadas", kLetraPequena, kGris, TextAlignment::Right);
  caja.BoxContText =
      TextoEn(Caja("Cajas", cuentas, 750, 0, 150, 80), "0", 60, kPapel, TextAlignment::Left, FontStyle::Bold);

  SceneObject& cerrada = Centrada("CajaCerrada", p, 420, 420, 420);
  Imagen(cerrada, "cofre", Color::FromRgb(0xB8763A));
  caja.LootBoxClosed = cerrada;

  SceneObject& premio = Centrada("Premio", p, 420, 600, 500);
  Traducido(Elemento("Pie", premio, {0, 0}, {1, 0}, {0, 0}, {0, 80}), "nuevoAspecto", kLetraPequena + 8, kPapel);
  SceneObject& montaje = Centrada("PuntoDeMontaje", premio, 100, 360, 360);
  CeldaVista(montaje);
  montaje.AddComponent<AdaptadorPuntoDemontajeAPunto>();
  caja.Rewar = premio;
  caja.PuntoDeMontajeGO = montaje;

  caja.OpenBoxButton = BotonGrande("LootBox", p, "Abrir", "abrir", 960, kAcento);
  caja.GetRewarButton = BotonGrande("LootBox", p, "Reclamar", "aceptar", 960, kAcento);

  SceneObject& compra = Centrada("PanelCompra", p, 1150, 900, 330);
  Imagen(compra, "panel", kPizarraClara);
  SceneObject& precio = Elemento("Precio", compra, {0, 0}, {1, 0}, {40, 20}, {-40, 100});
  Traducido(Caja("Pie", precio, 0, 0, 400, 80), "precio", kLetraPequena, kGris, TextAlignment::Right);
  TextoEn(Caja("Valor", precio, 420, 0, 300, 80), std::to_string(e_.controlador->CostoBox), 60, kOro,
          TextAlignment::Left, FontStyle::Bold);
  caja.ComprarButton = Boton("LootBox/Comprar", Elemento("Comprar", compra, {0, 0}, {0.5f, 0}, {30, 140}, {-15, 290}),
                             "comprarCaja", false, kPapel, kTinta, kLetraPequena + 4);
  Button& video = Boton("LootBox/Video", Elemento("Video", compra, {0.5f, 0}, {1, 0}, {15, 140}, {-30, 290}),
                        "verVideo", false, kPapel, kTinta, kLetraPequena + 4);
  caja.BuyPanel = compra;
  e_.anuncios->BotonVideo = video;

  SceneObject& cerrar = Centrada("Cerrar", p, 1640, 840, 140);
  Boton("LootBox/Cerrar", cerrar, "cerrar", false, kPizarraClara, kPapel);
  e_.lootBox = p;
  e_.menuCaja = caja;
  e_.controlador->LootBoxMenu = p;
}

void ConstructorJuego::EnlazarLootBox() {
  const Ref<JuegoPuntosYRayas> c = e_.controlador;
  const EscenaJuego& e = e_;

  // Loot box: the video button is the advert service's own.
  Al("LootBox/Abrir", [c] {
    if (c) c->OnClickDesbloquearNuevoBox();
  });
  Al("LootBox/Reclamar", [m = e.menuCaja] {
    if (m) m->OnClickClaimRewar();
  });
  Al("LootBox/Comprar", [c] {
    if (c) c->OnClickComprarLootBox();
  });
  Al("LootBox/Cerrar", [p = e.lootBox] { Ocultar(p); });
}

}  // namespace puntos
