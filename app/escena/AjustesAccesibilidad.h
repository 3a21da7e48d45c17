#pragma once

#include <algorithm>
#include <array>
#include <map>
#include <string_view>

#include "app/PiezasEscena.h"
#include "app/escena/CeremoniaCaja.h"
#include "app/escena/CrecerCajas.h"
#include "app/escena/EstrellasEnSecuencia.h"
#include "app/escena/MarcaUltimaLinea.h"
#include "app/escena/TableroAnimado.h"
#include "platform/data/PreferenceStore.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

namespace puntos {

// The player's reading and motion settings, kept in the preference store:
// the text size ("tamanoTexto": 100, 125 or 150, per cent of each label's
// size, as far as its place has room) and reduced motion
// ("movimientoReducido": 1 cuts the growing boxes and lines, the loot box's
// shake, the main menu's playing board and the end screen's growing stars). Applied when the scene starts and on every
// change; marks the chosen size's button.
class AjustesAccesibilidad final : public ComponentOf<AjustesAccesibilidad> {
 public:
  static constexpr std::string_view kClaveTexto = "tamanoTexto";
  static constexpr std::string_view kClaveMovimiento = "movimientoReducido";
  static constexpr std::array<int, 3> kTamanos{100, 125, 150};

  Ref<Canvas> lienzo;
  std::map<int, Ref<Image>> fondos;  // the size buttons, by per cent

  // The stored size; 100 when none is stored or it is not one of kTamanos.
  int Tamano() const {
    const int t = engine().preferences().GetInt(kClaveTexto, 100);
    return std::find(kTamanos.begin(), kTamanos.end(), t) != kTamanos.end() ? t : 100;
  }
  bool MovimientoReducido() const { return engine().preferences().GetInt(kClaveMovimiento, 0) == 1; }

  void setTamano(int porCiento) {
    if (std::find(kTamanos.begin(), kTamanos.end(), porCiento) == kTamanos.end()) return;
    engine().preferences().SetInt(kClaveTexto, porCiento);
    Aplicar();
  }
  void setMovimientoReducido(bool reducido) {
    engine().preferences().SetInt(kClaveMovimiento, reducido ? 1 : 0);
    Aplicar();
  }

  void Start() override { Aplicar(); }

  void Aplicar() {
    const int tamano = Tamano();
    if (Canvas* c = lienzo.Get()) c->textScale = static_cast<float>(tamano) / 100.f;
    for (const auto& [porCiento, fondo] : fondos)
      if (Image* img = fondo.Get()) img->color = porCiento == tamano ? estilo::kAcento : estilo::kPapel;
    const bool reducido = MovimientoReducido();
    if (auto* cajas = scene().FindComponent<CrecerCajas>(true)) cajas->sinAnimacion = reducido;
    if (auto* lineas = scene().FindComponent<MarcaUltimaLinea>(true)) lineas->sinAnimacion = reducido;
    if (auto* ceremonia = scene().FindComponent<CeremoniaCaja>(true)) ceremonia->sinAnimacion = reducido;
    if (auto* menu = scene().FindComponent<TableroAnimado>(true)) menu->sinAnimacion = reducido;
    if (auto* estrellas = scene().FindComponent<EstrellasEnSecuencia>(true)) estrellas->sinAnimacion = reducido;
  }
};

}  // namespace puntos
