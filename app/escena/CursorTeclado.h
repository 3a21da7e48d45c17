#pragma once

#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/LineaTablero.h"
#include "app/escena/CursorLinea.h"
#include "app/escena/FocoBotones.h"
#include "app/escena/MarcaUltimaLinea.h"
#include "board/Punto.h"
#include "board/SensorRaya.h"
#include "board/Tablero.h"
#include "platform/engine/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"
#include "platform/ui/UiRaycaster.h"

namespace puntos {

// Play without a mouse: the arrow keys move a highlighted line over the board
// (the free line next to it in the arrow's direction) and Enter or Space draws
// it, as a tap on that line would: the board refuses it where it refuses a tap
// (not this device's turn, a paused match), and a key does nothing while a UI
// element covers the highlighted line, as it would stop the tap.
//
// The highlight is drawn like the last-move mark, a glow in the colour of the
// seat in turn around an ink outline, but its glow breathes, paler than a
// drawn line, instead of fading.
// It shows from the first key on a board; when its line gets drawn it moves to
// the nearest free line. A rebuilt board hides it again.
class CursorTeclado final : public ComponentOf<CursorTeclado> {
 public:
  Ref<Tablero> tablero;
  Ref<Camera> camara;
  MarcaUltimaLinea::Marca marca;  // the highlight's root, glow and outline
  Ref<FocoBotones> foco;          // while it holds a button, Enter and Space are the button's

  // The highlighted line; none while hidden.
  const std::optional<LineaTablero>& Actual() const { return actual_; }

  void Update() override {
    Tablero* t = tablero.Get();
    if (!t || !LineaTablero::Lista(*t)) return Ocultar();
    const Punto* primera = t->Puntos[0][0].Get();
    if (primera != celdaCero_ || t->x != x_ || t->y != y_) {
      celdaCero_ = primera;
      x_ = t->x;
      y_ = t->y;
      Ocultar();
    }
    const std::vector<LineaTablero> libres = LineaTablero::Libres(*t);
    // The highlighted line was drawn (by this key, a tap, another seat): the nearest free one.
    if (actual_ && actual_->Dibujada(*t)) actual_ = CursorLinea::MasCercana(libres, *actual_);

    const PointerInput& in = engine().input();
    bool mover = false;
    CursorLinea::Direccion dir = CursorLinea::Direccion::Derecha;
    for (const auto& [tecla, d] :
         {std::pair{Key::Left, CursorLinea::Direccion::Izquierda},
          std::pair{Key::Right, CursorLinea::Direccion::Derecha}, std::pair{Key::Up, CursorLinea::Direccion::Arriba},
          std::pair{Key::Down, CursorLinea::Direccion::Abajo}})
      if (!mover && in.GetKeyDown(tecla)) mover = true, dir = d;
    FocoBotones* f = foco.Get();
    const bool dibujar = (in.GetKeyDown(Key::Return) || in.GetKeyDown(Key::Space)) && !(f && f->Enfocado());
    if ((mover || dibujar) && !t->GamePlayPause && !libres.empty()) {
      // The first key shows the highlight near the middle of the board.
      const LineaTablero sobre =
          actual_ ? *actual_ : *CursorLinea::MasCercana(libres, {(t->x - 1) / 2, (t->y - 1) / 2, Raya::LADO});
      if (Libre(*t, sobre)) {
        if (!actual_) {
          actual_ = sobre;
        } else if (mover) {
          if (auto siguiente = CursorLinea::Siguiente(libres, *actual_, dir)) actual_ = siguiente;
        } else if (Punto* p = t->Puntos[actual_->i][actual_->j].Get()) {
          p->Toque(SensorRaya::ModoDe(actual_->raya));
        }
      }
    }
    Mostrar(*t);
  }

 private:
  // Whether a key may act on line `l`: no UI element over it, as a tap there would find.
  bool Libre(const Tablero& t, const LineaTablero& l) {
    const Camera* c = camara.Get();
    return c && UiRaycaster::HitAt(engine(), l.EnPantalla(t, *c, engine().screenSize())) == nullptr;
  }

  void Mostrar(const Tablero& t) {
    SceneObject* raiz = marca.raiz.Get();
    if (!raiz) return;
    if (!actual_ || !MarcaUltimaLinea::Ajustar(t, {actual_->i, actual_->j, actual_->raya == Raya::ARRIBA}, *raiz,
                                               marca.brillo, marca.contorno)) {
      if (raiz->activeSelf()) raiz->SetActive(false);
      return;
    }
    if (Sprite* b = marca.brillo.Get()) {
      const std::size_t turno = static_cast<std::size_t>(std::max(t.Turno(), 0));
      const Color c =
          ColorDeSkin(turno < t.VisualJugadorSeleccionada.size() ? t.VisualJugadorSeleccionada[turno] : std::string());
      const float alfa = 0.4f + 0.15f * static_cast<float>(std::sin(engine().time() * 4));
      b->color = {c.r, c.g, c.b, alfa};
    }
    if (!raiz->activeSelf()) raiz->SetActive(true);
  }

  void Ocultar() {
    actual_.reset();
    if (SceneObject* raiz = marca.raiz.Get(); raiz && raiz->activeSelf()) raiz->SetActive(false);
  }

  std::optional<LineaTablero> actual_;
  const Punto* celdaCero_ = nullptr;
  int x_ = -1, y_ = -1;
};

}  // namespace puntos
