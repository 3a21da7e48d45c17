#include "app/EscenaJuego.h"

#include <stdexcept>

#include "app/ConstructorJuego.h"
#include "app/arte/Dibujos.h"
#include "app/escena/ReferenciasEscena.h"

namespace puntos {

// ---------------------------------------------------------------- public

const std::vector<std::string>& SkinsDelJuego() {
  static const std::vector<std::string> skins{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "5000"};
  return skins;
}

// The colour the art paints the skin in (the Okabe-Ito colours, then four
// more), so that a look tinted with it is drawn in the art's own colours.
Color ColorDeSkin(std::string_view skin) { return arte::ColorDeSkinArte(skin); }

void ConstruirEscenaJuego(Scene& scene, const OpcionesEscena& opciones) {
  ConstructorJuego(scene, opciones).Construir();
}

Button& EscenaJuego::Boton(std::string_view nombre) const {
  const auto it = botones.find(std::string(nombre));
  if (it == botones.end() || !it->second) throw std::out_of_range("EscenaJuego: no button " + std::string(nombre));
  return *it->second;
}

SceneObject& EscenaJuego::Panel(std::string_view nombre) const {
  const auto it = paneles.find(std::string(nombre));
  if (it == paneles.end() || !it->second) throw std::out_of_range("EscenaJuego: no panel " + std::string(nombre));
  return *it->second;
}

EscenaJuego ReferenciasEscenaJuego(const Scene& scene) {
  if (const auto* refs = scene.FindComponent<ReferenciasEscena>(true)) return refs->escena;
  return {};
}

}  // namespace puntos
