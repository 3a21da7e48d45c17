// Gallery page of the energy pool: spend units and watch the countdown, move
// the device's clock to see the catch-up at load (and a clock set back
// granting nothing), and the stored record.
#include <chrono>
#include <memory>

#include "Tavix/Mensajes.h"
#include "Tavix/progreso/TextoDuracion.h"
#include "Tavix/progreso/juegoConEnergia.h"
#include "app/galeria/Galeria.h"
#include "app/galeria/PaginaGaleria.h"
#include "platform/engine/Engine.h"
#include "platform/services/Calendar.h"

// Each page keeps its helpers in a namespace of its own: the pages are compiled
// together in batches.
namespace puntos::galeria::pagina_energia {
namespace {

// The calendar's clock (the system's in the game, a test's manual one) moved
// by an offset the page sets, as a player changing the device's clock (or
// coming back hours later) would.
class RelojDesplazado final : public WallClock {
 public:
  UtcTime Now() const override { return base->Now() + desplazamiento; }
  std::chrono::seconds UtcOffset(UtcTime t) const override { return base->UtcOffset(t); }
  const Culture& culture() const override { return base->culture(); }

  std::unique_ptr<WallClock> base;  // the clock it moves, set as it goes in
  std::chrono::milliseconds desplazamiento{0};
};

void Construir(PaginaGaleria& p) {
  // The moved clock stays in the engine's calendar across the page's
  // restarts, which rebuild the page as a new start of the game would.
  Calendar& calendario = p.engine().Service<Calendar>();
  auto* desplazado = dynamic_cast<RelojDesplazado*>(&calendario.clock());
  if (!desplazado) {
    auto reloj = std::make_unique<RelojDesplazado>();
    desplazado = reloj.get();
    desplazado->base = calendario.SetClock(std::move(reloj));
  }
  Engine* engine = &p.engine();
  const auto reiniciar = [engine, desplazado](std::chrono::milliseconds paso, juegoConEnergia& e) {
    e.guardar();
    desplazado->desplazamiento = paso.count() == 0 ? paso : desplazado->desplazamiento + paso;
    engine->LoadScene(EscenaPaginaGaleria("energia"));
  };

  auto& e = p.Objeto("Energia").AddComponentWith<juegoConEnergia>([](juegoConEnergia& c) {
    c.idVersionJuego = "Galeria";
    c.idEnergia = "vidas";
    c.limiteDeEnergia = 5;
    c.tiempoRecargaEnSegundos = 20;
  });
  p.Etiqueta("Five units, one back every 20 s, also while the game is closed.");
  p.Botones({{"consume", [&e] { e.consumirEnergia(); }}, {"setEnergia(+1)", [&e] { e.setEnergia(1); }}});
  p.Botones({{"restart 3 h later", [&e, reiniciar] { reiniciar(std::chrono::hours{3}, e); }},
             {"clock back 3 h", [&e, reiniciar] { reiniciar(-std::chrono::hours{3}, e); }},
             {"real clock", [&e, reiniciar] { reiniciar(std::chrono::milliseconds{0}, e); }}});
  p.Vivo([&e] {
    return "units " + std::to_string(e.getEnergiaActual()) + " of " + std::to_string(e.tope()) +
           (e.IsInvoking(mensajes::kCalcularEnergia) ? ", recharging" : ", full");
  });
  p.Barra(
      [&e] { return e.tope() > 0 ? static_cast<float>(e.getEnergiaActual()) / static_cast<float>(e.tope()) : 0.f; });
  // The pool writes its countdown here itself.
  e.textoEspera = p.Tarjeta("00:00:00", 90, 64);
  p.Vivo([&calendario, desplazado] {
    const auto h = std::chrono::duration_cast<std::chrono::hours>(desplazado->desplazamiento).count();
    return "clock " + Calendar::FormatUtc(calendario.Now()) + (h ? " (" + std::to_string(h) + " h moved)" : "");
  });
  p.Vivo([&e] { return "next recharge " + Calendar::FormatUtc(e.recarga); });
  p.Registro(e.clave(), 90);
  p.Bitacora(200, 2);
}

[[maybe_unused]] const bool registrada =
    RegistrarPaginaGaleria({"energia", "juegoConEnergia", "Energy that recharges over time", Construir});

}  // namespace
}  // namespace puntos::galeria::pagina_energia
