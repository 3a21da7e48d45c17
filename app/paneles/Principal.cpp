#include "app/ConstructorJuego.h"
#include "app/escena/SaldoMonedas.h"

namespace puntos {

void ConstructorJuego::Principal() {
  SceneObject& p = Panel("PrincipalMenu");
  p.GetComponent<menuV2>()->isOpen = true;
  SceneObject& titulo = Elemento("Titulo", p, {0, 0}, {1, 0}, {kMargen, 170}, {-kMargen, 340});
  TextoEn(titulo, "Puntos", 150, kPapel, TextAlignment::Center, FontStyle::Bold);

  // The coin balance, top right.
  SceneObject& saldo = Elemento("Monedas", p, {1, 0}, {1, 0}, {-380, kMargen}, {-kMargen, kMargen + 90});
  SceneObject& moneda = Caja("Moneda", saldo, 0, 10, 70, 70);
  Imagen(moneda, "moneda", kOro);
  SceneObject& cifra = Elemento("Cifra", saldo, {0, 0}, {1, 1}, {85, 0}, {0, 0});
  Text& monedas = TextoEn(cifra, "0", 64, kOro, TextAlignment::Right, FontStyle::Bold);
  auto& saldoComp = p.AddComponent<SaldoMonedas>();
  saldoComp.inventario = e_.inventario;
  saldoComp.etiqueta = monedas;
  e_.monedasPrincipal = monedas;

  BotonGrande("Principal", p, "Arcade", "arcade", 470, kAcento);
  BotonGrande("Principal", p, "Desafios", "desafio", 640);
  BotonGrande("Principal", p, "Multijugador", "Multijugador", 810);
  // The online button goes here (between multiplayer and the store) once
  // online play exists.
  BotonGrande("Principal", p, "Tienda", "tienda", 980);
  BotonGrande("Principal", p, "LootBox", "cajaPremios", 1150);

  // A row of round icon buttons with a small caption under each.
  const float lado = 190, hueco = (kAncho - 2 * kMargen - 4 * lado) / 3;
  auto icono = [&](int k, const std::string& nombre, const std::string& sprite, const std::string& id) -> SceneObject& {
    const float x = kMargen + static_cast<float>(k) * (lado + hueco);
    SceneObject& b = Caja(nombre, p, x, 1420, lado, lado);
    Imagen(b, "boton-redondo", kPizarraClara, true);
    e_.botones["Principal/" + nombre] = Pulsador(b);
    SceneObject& img = Elemento("Icono", b, {0, 0}, {1, 1}, {40, 40}, {-40, -40});
    Imagen(img, sprite, kPapel);
    SceneObject& pie = Caja("Pie", p, x - 30, 1620, lado + 60, 70);
    if (!id.empty()) Traducido(pie, id, kLetraPequena, kPapel);
    return b;
  };
  SceneObject& dificultad = icono(0, "Dificultad", "icono-facil", "");
  iconosDificultad_.emplace_back(dificultad.FindChild("Icono")->GetComponent<Image>());
  SceneObject* pieDificultad = p.FindChild("Pie");
  textosDificultad_.emplace_back(TextoEn(*pieDificultad, "", kLetraPequena, kPapel, TextAlignment::Center,
                                         FontStyle::Regular));
  icono(1, "Idioma", "icono-idioma", "nombreIdioma");
  icono(2, "Ajustes", "icono-ajustes", "ajustes");
  icono(3, "Salir", "icono-salir", "salir");
  e_.principal = p;
  e_.controlador->PrincipalMenu = p;
}

void ConstructorJuego::EnlazarPrincipal() {
  const Ref<JuegoPuntosYRayas> c = e_.controlador;
  const Ref<HeuristicaPuntosYRayas> h = e_.heuristica;
  const Ref<idiomaV2> idioma = e_.idioma;
  const EscenaJuego& e = e_;
  Scene* escena = &s_;

// Main menu.
  Al("Principal/Arcade", [c, p = e.arcade] {
    Mostrar(p);
    if (c) c->OnClickCargarArcadeTodos();
  });
  Al("Principal/Desafios", [p = e.desafios] { Mostrar(p); });
  Al("Principal/Multijugador", [p = e.multijugador] { Mostrar(p); });
  // The store is refreshed once open: its buttons answer broadcasts only then.
  Al("Principal/Tienda", [c, p = e.tienda] {
    Mostrar(p);
    if (c) c->ActualizarStore();
  });
  Al("Principal/LootBox", [c] {
    if (c) c->OnClickMostrarLootBoxMenu();
  });
  Al("Principal/Dificultad", [h] {
    if (h) h->OnClickCambiarDificultad();
  });
  // The language button steps through the languages in the resource's order.
  Al("Principal/Idioma", [idioma, h, escena] {
    idiomaV2* i = idioma.Get();
    if (!i || i->TraduccionDisponible.empty()) return;
    const auto& codigos = i->TraduccionDisponible;
    const auto actual = std::find(codigos.begin(), codigos.end(), idiomaV2::idiomaActual(i->engine()));
    const std::size_t siguiente = actual == codigos.end() ? 0 : (actual - codigos.begin() + 1) % codigos.size();
    i->onClickCambiarIdioma(codigos[siguiente]);
    RefrescarTextos(*escena, h);
  });
  Al("Principal/Ajustes", [p = e.ajustes] { Mostrar(p); });
  Al("Principal/Salir", [c] {
    if (c) c->OnClickBotonSalir();
  });
}

}  // namespace puntos
