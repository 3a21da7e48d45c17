// Gallery page of the skills record: unlock and upgrade skills, load a
// damaged record, and watch the stored text change.
#include "Tavix/progreso/habilidadesOfflineV5.h"
#include "app/galeria/Galeria.h"
#include "app/galeria/PaginaGaleria.h"
#include "platform/data/PreferenceStore.h"
#include "platform/engine/Engine.h"

// Each page keeps its helpers in a namespace of its own: the pages are compiled
// together in batches.
namespace puntos::galeria::pagina_habilidades {
namespace {

std::string Mapa(const MapaOrdenado<std::int32_t>& mapa) {
  std::string t;
  for (const auto& [id, nivel] : mapa) t += (t.empty() ? "" : ", ") + id + " " + std::to_string(nivel);
  return t.empty() ? "none" : t;
}

void Construir(PaginaGaleria& p) {
  auto& h = p.Objeto("Habilidades").AddComponent<habilidadesOfflineV5>("Galeria", true);
  PreferenceStore* prefs = &p.engine().preferences();
  p.Etiqueta("Skills unlocked on this device, with their levels; every change is stored at once.");
  p.Botones({{"unlock fuego", [&h] { h.desbloquearHabilidad("fuego"); }},
             {"upgrade fuego +1", [&h] { h.mejorarHabilidad("fuego", 1); }}});
  p.Botones({{"upgrade hielo +5", [&h] { h.mejorarHabilidad("hielo", 5); }},
             {"unlock \"a-b\"", [&h] { h.desbloquearHabilidad("a-b"); }}});
  p.Botones({{"load a bad record",
              [&h, prefs] {
                prefs->SetString(h.clave(), "fuego-3|rayo|hielo-x|viento-2|;fuego-3|");
                h.cargar();
              }},
             {"forget record", [&h, prefs] {
                prefs->DeleteKey(h.clave());
                h.fromStringDatos(";");
              }}});
  p.Vivo([&h] { return "unlocked: " + Mapa(h.datos().desbloqueadas()); });
  p.Vivo([&h] { return "equipped: " + Mapa(h.datos().equipadas()); });
  p.Vivo([&h] {
    return "level of fuego " + std::to_string(h.getNivelHabilidad("fuego")) + ", of hielo " +
           std::to_string(h.getNivelHabilidad("hielo"));
  });
  p.Registro(h.clave(), 130);
  p.Bitacora(260, 2);
}

[[maybe_unused]] const bool registrada =
    RegistrarPaginaGaleria({"habilidades", "habilidadesOfflineV5", "Skills unlocked and upgraded", Construir});

}  // namespace
}  // namespace puntos::galeria::pagina_habilidades
