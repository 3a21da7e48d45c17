#include "app/ConstructorJuego.h"

namespace puntos {

void ConstructorJuego::Despedida() {
  SceneObject& p = Panel("DespedidaMenu");
  Titulo(p, "despedida", 420);
  Traducido(Elemento("Pregunta", p, {0, 0}, {1, 0}, {kMargen, 620}, {-kMargen, 760}), "confirmarSalir", kLetraBoton,
            kGris);
  BotonGrande("Despedida", p, "Salir", "salir", 900, kAcento);
  BotonGrande("Despedida", p, "Calificar", "calificarYSalir", 1070);
  BotonGrande("Despedida", p, "Cancelar", "cancelar", 1240, kPizarraClara, kPapel);
  e_.despedida = p;
  e_.controlador->DespedidaMenu = p;
}

void ConstructorJuego::EnlazarDespedida() {
  const Ref<JuegoPuntosYRayas> c = e_.controlador;
  const EscenaJuego& e = e_;

  // Farewell.
  Al("Despedida/Salir", [c] {
    if (c) c->OnClickCerrarJuegoQuit();
  });
  Al("Despedida/Calificar", [c] {
    if (c) c->OnClickCerrarJuegoYCalificar();
  });
  Al("Despedida/Cancelar", [p = e.despedida] { Ocultar(p); });
}

}  // namespace puntos
