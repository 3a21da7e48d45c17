#include "app/ConstructorJuego.h"
#include "app/escena/RejillaNiveles.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/LayoutElement.h"

namespace puntos {

void ConstructorJuego::Desafios() {
  SceneObject& p = Panel("DesafiosMenu");
  SceneObject& contenido = Contenido(p);
  TituloApilado(contenido, "desafio");
  SubtituloApilado(contenido, "tamanoTablero");
  // The board sizes, two to a row.
  SceneObject& tamanos = Ancha("Tamanos", contenido, -1);
  auto& gridTamanos = tamanos.AddComponent<GridLayout>();
  gridTamanos.columns = 2;
  gridTamanos.cellSize = {410, 150};
  gridTamanos.spacing = {40, 40};
  for (int n = 6; n <= 13; ++n) {
    const std::string etiqueta = std::to_string(n) + "x" + std::to_string(n);
    Boton("Desafios/" + etiqueta, Relleno(etiqueta, tamanos), etiqueta, true, kPapel, kTinta);
  }
  Hueco(contenido);
  VolverApilado("Desafios", contenido);
  e_.desafios = p;
  e_.controlador->DesafiosMenu = p;

  // The level list: the controller puts the cards straight under the panel;
  // they show in the cells of the empty grid between subtitle and back button.
  SceneObject& lista = Panel("DesafiosSeleccionarMenu");
  SceneObject& columna = Contenido(lista);
  TituloApilado(columna, "desafio");
  SubtituloApilado(columna, "elegirDesafio");
  SceneObject& zona = Ancha("Rejilla", columna, -1);
  zona.GetComponent<LayoutElement>()->flexibleHeight = 1;
  auto& grid = zona.AddComponent<GridLayout>();
  grid.columns = 3;
  grid.cellSize = {260, 220};
  grid.spacing = {40, 40};
  lista.AddComponent<RejillaNiveles>().rejilla = grid;
  VolverApilado("DesafiosSeleccionar", columna);
  e_.desafiosSeleccionar = lista;
  e_.controlador->DesafiosSeleccionarMenu = lista;

  // The card template of the challenge list, switched off outside every panel.
  SceneObject& plantilla = TarjetaNivel("BotonNivel", *lienzo_);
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
