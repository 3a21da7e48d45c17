#pragma once

#include <string>
#include <utility>

#include "Tavix/idioma/idiomaV2.h"
#include "game/EscaleraDesafios.h"
#include "game/JuegoPuntosYRayas.h"
#include "platform/ui/Text.h"

namespace puntos {

// In a challenge match, shows which level is played and its place in the
// ladder ("Level 7 of 46 · 8x8"): the ladder is the challenge lists of the
// board sizes from the smallest up, each in its list's order. The row is
// switched off in the other modes, and the display's header gives its
// height back.
class NivelEnEscalera final : public ComponentOf<NivelEnEscalera> {
 public:
  Ref<JuegoPuntosYRayas> controlador;
  Ref<Text> texto;
  Ref<SceneObject> fila;  // the row holding the text

  void Update() override {
    const JuegoPuntosYRayas* c = controlador.Get();
    if (!c) return;
    std::string frase;
    if (c->ModoJuegoActual == JuegoPuntosYRayas::ModoJuego::desafio) frase = Frase(*c);
    if (Text* t = texto.Get(); t && t->text != frase) t->text = frase;
    const bool mostrar = !frase.empty();
    if (SceneObject* f = fila.Get(); f && f->activeSelf() != mostrar) f->SetActive(mostrar);
  }

  // The place of level `id` in the ladder, counted from 1, and the ladder's
  // length; {0, n} for an id outside it. `tamano` gets the level's size label.
  static std::pair<int, int> Lugar(const JuegoPuntosYRayas& c, const std::string& id, std::string* tamano = nullptr) {
    return LugarEnEscalera(c.ReglasDesafios, id, tamano);
  }

 private:
  std::string Frase(const JuegoPuntosYRayas& c) {
    std::string tamano;
    const auto [lugar, n] = Lugar(c, c.NivelActual, &tamano);
    if (lugar == 0) return "";
    std::string frase = idiomaV2::textoTraducido(engine(), "nivelDeEscalera");
    Reemplazar(frase, "{0}", std::to_string(lugar));
    Reemplazar(frase, "{1}", std::to_string(n));
    return frase + " · " + tamano;
  }
  static void Reemplazar(std::string& s, const std::string& que, const std::string& por) {
    if (const std::size_t k = s.find(que); k != std::string::npos) s.replace(k, que.size(), por);
  }
};

}  // namespace puntos
