// Gallery page of the character levels: add experience and watch the level
// rise one per second, or set it silently, with the messages the component
// sends.
#include <cstdio>
#include <deque>

#include "Tavix/Mensajes.h"
#include "Tavix/progreso/personajeConNiveles.h"
#include "app/galeria/Galeria.h"
#include "app/galeria/PaginaGaleria.h"
#include "app/galeria/TextoVivo.h"
#include "platform/engine/Engine.h"

// Each page keeps its helpers in a namespace of its own: the pages are compiled
// together in batches.
namespace puntos::galeria::pagina_niveles {
namespace {

// Keeps the last messages of the character's object, for the page.
class OyenteNiveles final : public ComponentOf<OyenteNiveles> {
 public:
  OyenteNiveles() {
    receive(mensajes::kNuevoNivel, &OyenteNiveles::nuevoNivel);
    receive(mensajes::kExperienciaMaxima, &OyenteNiveles::experienciaMaxima);
  }
  void nuevoNivel() { Anotar("nuevoNivel"); }
  void experienciaMaxima() { Anotar("experienciaMaxima"); }
  std::string Texto() const {
    std::string t;
    for (const std::string& m : mensajes_) t += (t.empty() ? "" : ", ") + m;
    return t.empty() ? "(no messages yet)" : "messages: " + t;
  }

 private:
  void Anotar(std::string m) {
    char t[24];
    std::snprintf(t, sizeof t, " at %.1f s", engine().time());
    mensajes_.push_back(std::move(m) + t);
    while (mensajes_.size() > 3) mensajes_.pop_front();
  }
  std::deque<std::string> mensajes_;
};

std::string Numero(float v) {
  char t[32];
  std::snprintf(t, sizeof t, "%.0f", static_cast<double>(v));
  return t;
}

void Construir(PaginaGaleria& p) {
  SceneObject& heroe = p.Objeto("Heroe");
  auto& oyente = heroe.AddComponent<OyenteNiveles>();
  auto& n = heroe.AddComponentWith<personajeConNiveles>([](personajeConNiveles& c) {
    c.v_experienciaBase = 100;
    c.v_nivelMaximo = 10;
  });
  p.Etiqueta("Experience on a growing curve of base 100, levels 0 to 10; announced level-ups come one per second.");
  p.Botones({{"+50 XP", [&n] { n.agregarExperiencia(50); }},
             {"+250 XP", [&n] { n.agregarExperiencia(250); }},
             {"+5000 XP", [&n] { n.agregarExperiencia(5000); }}});
  p.Botones(
      {{"setExperiencia 1000 (silent)", [&n] { n.setExperiencia(1000); }}, {"reiniciar", [&n] { n.reiniciar(); }}});
  Text& nivel = p.Tarjeta("", 110, 72);
  auto& vivo = nivel.owner().AddComponent<TextoVivo>();
  vivo.texto = nivel;
  vivo.fuente = [&n] { return "level " + std::to_string(n.v_nivelActual); };
  p.Barra([&n] { return n.v_progresoNivelActual; }, 50);
  p.Vivo([&n] {
    return "XP " + Numero(n.v_experienciaActual) + ": level from " + Numero(n.v_experienciaRequeridaParaNivelActual) +
           ", next " + Numero(n.v_experienciaRequeridaParaProximoNivel);
  });
  p.Vivo([&oyente] { return oyente.Texto(); }, 130, galeria::kLetraPequena);
  p.Bitacora(200, 2);
}

[[maybe_unused]] const bool registrada =
    RegistrarPaginaGaleria({"niveles", "personajeConNiveles", "Experience turned into levels", Construir});

}  // namespace
}  // namespace puntos::galeria::pagina_niveles
