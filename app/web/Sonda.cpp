#include "app/web/Sonda.h"

#include <emscripten.h>

#include <cstdlib>
#include <cstring>
#include <nlohmann/json.hpp>
#include <string>

#include "Tavix/escena/deslizarCamaraConTouch.h"
#include "app/EscenaJuego.h"
#include "app/escena/FocoBotones.h"
#include "board/Punto.h"
#include "board/PuntoDatos.h"
#include "board/Tablero.h"
#include "platform/engine/Engine.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRaycaster.h"

namespace puntos {

namespace {

Engine* sondeado = nullptr;

char* Copia(const nlohmann::json& j) {
  const std::string texto = j.dump();
  char* out = static_cast<char*>(std::malloc(texto.size() + 1));
  std::memcpy(out, texto.c_str(), texto.size() + 1);
  return out;
}

bool Activo(const Ref<SceneObject>& o) { return o && o->activeInHierarchy(); }

}  // namespace

void UsarSondaEn(Engine& engine) { sondeado = &engine; }

}  // namespace puntos

using namespace puntos;

extern "C" {

// {"x": .., "y": ..} in canvas pixels (and "texto", a text entry's or a
// label's text, once it shows), or {} when the button or object is not
// where a tap reaches it.
EMSCRIPTEN_KEEPALIVE char* puntos_sonda_boton(const char* nombre) {
  nlohmann::json out = nlohmann::json::object();
  if (!sondeado) return Copia(out);
  const EscenaJuego e = ReferenciasEscenaJuego(sondeado->scene());
  // A registered button, or else the first object on screen of that name.
  const auto it = e.botones.find(nombre);
  SceneObject* encontrado = it != e.botones.end() && it->second ? &it->second->owner() : sondeado->scene().Find(nombre);
  if (!encontrado) return Copia(out);
  SceneObject& o = *encontrado;
  const auto* rt = o.GetComponent<RectTransform>();
  if (!o.activeInHierarchy() || !rt) return Copia(out);
  if (const auto* campo = o.GetComponent<InputField>()) out["texto"] = campo->text();
  else if (const auto* etiqueta = o.GetComponent<Text>()) out["texto"] = etiqueta->text;
  const Vec2 punto = rt->rect().center();
  Vec2 mundo;
  if (UiRaycaster().Raycast(*sondeado, punto, mundo) != &o) return Copia(out);
  out["x"] = punto.x;
  out["y"] = punto.y;
  return Copia(out);
}

// The panels showing, coins, owned skins and, in a match, the board: its
// free lines as [x, y, i, j, side] (the middle of each bar on the canvas, when
// it shows through the camera's window and no UI covers it; side 0 the line
// to the right of dot (i, j), 1 the one above it), its drawn lines as
// [i, j, side], and the camera's zoom (1: the fitted view); and the board's
// lines and boxes as its minimum board string, once its cells are built.
EMSCRIPTEN_KEEPALIVE char* puntos_sonda_estado() {
  nlohmann::json out = nlohmann::json::object();
  if (!sondeado) return Copia(out);
  const EscenaJuego e = ReferenciasEscenaJuego(sondeado->scene());
  nlohmann::json paneles = nlohmann::json::array();
  // Every panel a screen registered (app/PantallaJuego.h), by its name.
  for (const auto& [nombre, panel] : e.paneles)
    if (Activo(panel)) paneles.push_back(nombre);
  out["paneles"] = paneles;
  // The button the keyboard's focus ring is on, by its name.
  if (auto* foco = sondeado->scene().FindComponent<FocoBotones>(true)) {
    if (const Button* b = foco->Enfocado()) {
      for (const auto& [nombre, boton] : e.botones)
        if (boton.Get() == b) out["foco"] = nombre;
    }
  }
  if (e.inventario) {
    out["monedas"] = e.inventario->getDinero();
    nlohmann::json skins = nlohmann::json::array();
    for (const std::string& id : SkinsDelJuego())
      if (e.inventario->getCantidadItem(id) > 0) skins.push_back(id);
    out["skins"] = skins;
  }
  out["pantalla"] = {sondeado->screenSize().x, sondeado->screenSize().y};
  // The board as the minimum board string (what an online game's server keeps),
  // once its cells are built, whether or not the scoreboard shows.
  if (e.tablero && !e.tablero->Puntos.empty()) out["tablero"] = e.tablero->Modelo().CadenaMinima();
  if (e.tablero && e.camara && Activo(e.marcador)) {
    const Tablero& t = *e.tablero;
    const int n = t.x;
    out["lado"] = n;
    out["turno"] = t.Turno();
    if (const auto* d = e.camara->owner().GetComponent<deslizarCamaraConTouch>()) out["zoom"] = d->zoom();
    const Rect ventana = e.camara->clipRect;
    nlohmann::json libres = nlohmann::json::array();
    nlohmann::json dibujadas = nlohmann::json::array();
    const float s = n > 1 ? t.TamanioX / static_cast<float>(n - 1) : 0;
    for (int i = 0; i < n && static_cast<std::size_t>(i) < t.Puntos.size(); ++i) {
      for (int j = 0; j < n && static_cast<std::size_t>(j) < t.Puntos[i].size(); ++j) {
        const Punto* p = t.Puntos[i][j].Get();
        if (!p) continue;
        for (int lado = 0; lado < 2; ++lado) {
          if (lado == 0 ? i >= n - 1 : j >= n - 1) continue;
          if (lado == 0 ? p->EstaLadoActivo() : p->EstaArribaActivo()) {
            dibujadas.push_back({i, j, lado});
            continue;
          }
          Vec2 mundo{s * static_cast<float>(i) - t.desplazamiento, s * static_cast<float>(j) - t.desplazamiento};
          if (lado == 0) mundo.x += s / 2;
          else mundo.y += s / 2;
          const Vec2 punto = e.camara->WorldToScreen(mundo, sondeado->screenSize());
          if (ventana.width > 0 && !ventana.Contains(punto)) continue;
          if (UiRaycaster::HitAt(*sondeado, punto)) continue;
          libres.push_back({punto.x, punto.y, i, j, lado});
        }
      }
    }
    out["libres"] = libres;
    out["dibujadas"] = dibujadas;
  }
  return Copia(out);
}
}
