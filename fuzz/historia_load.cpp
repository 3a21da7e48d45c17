// Reads arbitrary bytes as a story resource, then walks the dialogue panel
// through every node the story holds, pressing each offered choice. Must
// never crash, leak, hang or hit undefined behaviour, whatever the bytes.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "Tavix/historia/botonOpcionDialogo.h"
#include "Tavix/historia/controladorDeDialogo.h"
#include "Tavix/historia/historiaXML.h"
#include "Tavix/historia/listaTextoXML.h"
#include "Tavix/historia/personaje.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace {

struct Escena {
  puntos::Engine engine;
  puntos::historiaXML* historia = nullptr;
  puntos::controladorDeDialogo* dialogo = nullptr;

  Escena() {
    engine.logger().SetSink([](puntos::LogLevel, std::string_view) {});
    puntos::Scene& s = engine.scene();
    historia = &s.CreateObject("historia").AddComponent<puntos::historiaXML>();
    puntos::SceneObject& panel = s.CreateObject("panel");
    for (const char* nombre : {"opcion0", "opcion1"}) {
      puntos::SceneObject& o = s.CreateObject(nombre, &panel);
      o.AddComponent<puntos::Button>();
      s.CreateObject("texto", &o).AddComponent<puntos::Text>();
      o.AddComponent<puntos::botonOpcionDialogo>();
    }
    dialogo = &panel.AddComponent<puntos::controladorDeDialogo>();
    dialogo->historia = historia;
    dialogo->dialogo = &s.CreateObject("linea", &panel).AddComponent<puntos::Text>();
    dialogo->NombreJugador = "<color=#FF0000>x";
    engine.Step();
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view recurso(reinterpret_cast<const char*>(data), size);
  const puntos::historiaXML::Lectura lectura = puntos::historiaXML::Leer(recurso);
  if (!lectura.bienFormado && !lectura.nodos.empty()) std::abort();

  // The serialized forms read from the same bytes, and written back stably.
  if (auto lista = puntos::listaTextoXML::Leer(recurso)) {
    if (puntos::listaTextoXML::Leer(lista->Escribir()) != lista) std::abort();
  }
  (void)puntos::personaje::Leer(recurso);

  static Escena* escena = new Escena();
  escena->historia->GameAsset.assign(recurso);
  escena->historia->loadManual();
  if (escena->historia->listaDeNodos != lectura.nodos) std::abort();
  puntos::controladorDeDialogo& d = *escena->dialogo;
  d.nodoAcutal = lectura.nodos.empty() ? "1" : lectura.nodos.front().id;
  d.nodoXMLAcual.reset();
  d.mostrarDialogo();
  // A bounded walk: press the first or second shown button in turn.
  for (int paso = 0; paso < 64; ++paso) {
    puntos::botonOpcionDialogo* elegido = nullptr;
    for (std::size_t i = 0; i < d.opcion.size(); ++i) {
      puntos::botonOpcionDialogo* b = d.opcion[(i + paso) % d.opcion.size()].Get();
      if (b && b->owner().activeSelf()) {
        elegido = b;
        break;
      }
    }
    if (!elegido || !d.dialogoVisible) break;
    elegido->click();
    d.textoAnterior();
  }
  d.ocultarDialogo();
  return 0;
}
