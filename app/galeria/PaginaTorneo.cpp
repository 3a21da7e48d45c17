// Gallery page of the tournament: its text written and read back (also a
// damaged one), entries holding the text's separators refused, a round of
// the game played, and the league clock counting in the preference store.
#include <algorithm>
#include <random>

#include "Tavix/progreso/torneoTavix.h"
#include "app/galeria/Galeria.h"
#include "app/galeria/PaginaGaleria.h"
#include "platform/data/PreferenceStore.h"
#include "platform/engine/Engine.h"

// Each page keeps its helpers in a namespace of its own: the pages are compiled
// together in batches.
namespace puntos::galeria::pagina_torneo {
namespace {

constexpr const char* kClaveTexto = "galeriaTorneoTexto";

void Construir(PaginaGaleria& p) {
  SceneObject& liga = p.Objeto("Liga");
  auto& t = liga.AddComponent<torneoTavix>();
  liga.AddComponent<participanteTorneo>();
  PreferenceStore* prefs = &p.engine().preferences();
  t.setNombre("Liga1");
  t.nivelMinimo = 5;
  t.agregarPremio("1", "100");
  t.agregarPremio("2", "50");
  t.agregarParticipante("jugador1");
  t.agregarParticipante("jugador2");
  // The game's rounds, drawn for the page; the kit only keeps the numbers.
  auto azar = std::make_shared<std::mt19937>(7);

  p.Etiqueta("Name, minimum level, prizes and players in one text.");
  p.Botones(
      {{"play a round",
        [&t, azar] {
          t.progresoActual += static_cast<int>((*azar)() % 40 + 10);
          t.mejorResultado = std::max(t.mejorResultado, t.progresoActual);
        }},
       {"add player", [&t] { t.agregarParticipante("jugador" + std::to_string(t.participantesTorneo.size() + 1)); }}});
  p.Botones({{"name \"Liga+2\"", [&t] { t.setNombre("Liga+2"); }},
             {"new league clock", [&t] { t.ReiniciarContadorTiempo(); }}});
  p.Botones({{"store text", [&t, prefs] { prefs->SetString(kClaveTexto, t.toString()); }},
             {"read it back", [&t, prefs] { t.fromString(prefs->GetString(kClaveTexto, t.toString())); }},
             {"read bad text", [&t] { t.fromString("Copa+7+1-500*oro*"); }}});
  p.Vivo([&t] { return "time in this league " + t.DuracionTorneoString(); });
  p.Vivo(
      [&t] { return "progress " + std::to_string(t.progresoActual) + ", best " + std::to_string(t.mejorResultado); });
  // The text has no spaces to wrap at: cut it to the card's width.
  p.Vivo([&t] { return EnvolverTexto(t.toString(), 32); }, 130);
  p.Registro(kClaveTexto, 90);
  p.Vivo([prefs] { return "stored league time " + TextoDeRegistro(*prefs, std::string(torneoTavix::kClaveTiempo)); });
  p.Bitacora(150, 2);
}

[[maybe_unused]] const bool registrada =
    RegistrarPaginaGaleria({"torneo", "torneoTavix", "A league with prizes and its clock", Construir});

}  // namespace
}  // namespace puntos::galeria::pagina_torneo
