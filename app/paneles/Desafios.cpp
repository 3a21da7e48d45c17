#include "app/ConstructorJuego.h"
#include "app/escena/RejillaNiveles.h"

namespace puntos {

void ConstructorJuego::Desafios() {
  SceneObject& p = Panel("DesafiosMenu");
  Titulo(p, "desafio");
  Subtitulo(p, "tamanoTablero");
  for (int n = 6; n <= 13; ++n) {
    const int k = n - 6;
    const std::string etiqueta = std::to_string(n) + "x" + std::to_string(n);
    SceneObject& b =
        Caja(etiqueta, p, 110 + static_cast<float>(k % 2) * 450, 400 + static_cast<float>(k / 2) * 190, 410, 150);
    Boton("Desafios/" + etiqueta, b, etiqueta, true, kPapel, kTinta);
  }
  Volver("Desafios", p);
  e_.desafios = p;
  e_.controlador->DesafiosMenu = p;

  SceneObject& lista = Panel("DesafiosSeleccionarMenu");
  Titulo(lista, "desafio");
  Subtitulo(lista, "elegirDesafio");
  lista.AddComponent<RejillaNiveles>();
  Volver("DesafiosSeleccionar", lista);
  e_.desafiosSeleccionar = lista;
  e_.controlador->DesafiosSeleccionarMenu = lista;

  // The card template of the challenge list, switched off outside every panel.
  SceneObject& plantilla = TarjetaNivel("BotonNivel", *lienzo_, 110, 420);
  plantilla.SetActive(false);
  e_.controlador->BotonNivelGameObjet = plantilla;
}

void ConstructorJuego::EnlazarDesafios() {
  const Ref<JuegoPuntosYRayas> c = e_.controlador;
  const EscenaJuego& e = e_;

  // Challenges.
  for (int n = 6; n <= 13; ++n) {
    const std::string etiqueta = std::to_string(n) + "x" + std::to_string(n);
    Al("Desafios/" + etiqueta, [c, etiqueta] {
      if (c) c->OnClickCargarDesafios(etiqueta);
    });
  }
  Al("Desafios/Volver", [p = e.desafios] { Ocultar(p); });
  Al("DesafiosSeleccionar/Volver", [lista = e.desafiosSeleccionar, tamanos = e.desafios] {
    Ocultar(lista);
    Mostrar(tamanos);
  });
}

}  // namespace puntos
