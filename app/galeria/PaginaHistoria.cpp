// Gallery page of the story dialogue: the game's how-to-play story on the
// dialogue panel, played by its choice buttons, with the messages it sends
// to the game shown in the log.
#include <memory>

#include "Tavix/Mensajes.h"
#include "Tavix/historia/controladorDeDialogo.h"
#include "Tavix/historia/historiaXML.h"
#include "Tavix/idioma/RecursoIdiomas.h"
#include "Tavix/idioma/idiomaV2.h"
#include "app/Mensajes.h"
#include "app/galeria/Galeria.h"
#include "app/galeria/PaginaGaleria.h"
#include "app/galeria/PanelHistoria.h"
#include "platform/engine/Engine.h"

// Each page keeps its helpers in a namespace of its own: the pages are compiled
// together in batches.
namespace puntos::galeria::pagina_historia {
namespace {

// Stands in for the game: logs the messages the story sends it.
class JuegoDeGaleria final : public ComponentOf<JuegoDeGaleria> {
 public:
  JuegoDeGaleria() {
    receive(mensajes::kJugarTutorial, &JuegoDeGaleria::jugarTutorial);
    receive(mensajes::kActualizarNodoDeHistoria, &JuegoDeGaleria::actualizarNodoDeHistoria);
  }
  void jugarTutorial() { log().Info("jugarTutorial: the game opens a 4 x 4 arcade match"); }
  void actualizarNodoDeHistoria() { log().Info("actualizarNodoDeHistoria"); }
};

void Construir(PaginaGaleria& p) {
  Engine& e = p.engine();
  SceneObject& idioma = p.Objeto("Idioma");
  idioma.AddComponent<idiomaV2>(LeerRecursoIdiomas(CarpetaAssets(), e.logger()).value_or(""), IdiomasDelJuego());
  auto& historia = p.Objeto("Historia").AddComponent<historiaXML>(LeerHistoriaTutorial(e.logger()));
  SceneObject& juego = p.Objeto("Juego");
  juego.SetTag("Juego");
  juego.AddComponent<JuegoDeGaleria>();

  p.Etiqueta(
      "The how-to-play story: Tavo and Lía teach the game. Follow a branch with the panel's buttons; the row below "
      "calls mostrarDialogo, textoAnterior and ocultarDialogo.");
  // The row of calls comes before the panel it calls, so it reaches it through a handle.
  auto panel = std::make_shared<Ref<controladorDeDialogo>>();
  const auto llamar = [panel](void (controladorDeDialogo::*op)()) {
    return [panel, op] {
      if (controladorDeDialogo* d = panel->Get()) (d->*op)();
    };
  };
  p.Botones({{"show", llamar(&controladorDeDialogo::mostrarDialogo)},
             {"previous", llamar(&controladorDeDialogo::textoAnterior)},
             {"hide", llamar(&controladorDeDialogo::ocultarDialogo)}});
  controladorDeDialogo& dialogo = ConstruirPanelHistoria(p.scene(), p.Fila(640), historia);
  dialogo.NombreJugador = "Ana";
  *panel = &dialogo;
  // Shown from the start, as the main menu shows it to a new player.
  dialogo.Invoke(mensajes::kMostrarDialogo, 0.1);
  p.Vivo([&dialogo] {
    return "node " + dialogo.getNodoActual() + ", line " + std::to_string(dialogo.TextoActual + 1) + " of " +
           std::to_string(dialogo.nodoXMLAcual ? dialogo.nodoXMLAcual->textos.size() : 0) +
           (dialogo.dialogoVisible ? "" : " (hidden)");
  });
  p.Bitacora(200, 3);
}

[[maybe_unused]] const bool registrada =
    RegistrarPaginaGaleria({"historia", "Story dialogue", "Lines, portraits, choices", Construir});

}  // namespace
}  // namespace puntos::galeria::pagina_historia
