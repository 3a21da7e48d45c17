#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "board/Mensajes.h"
#include "board/Punto.h"
#include "board/Tablero.h"
#include "platform/engine/Engine.h"

namespace puntos {

// A box just closed fills visibly: its face grows from the box's centre to
// its full size in kCrecer seconds (easing out), so the player sees which box
// was won. Goes on the board's object and, like the last-line marks, learns
// of closed boxes from the board's "CambioTurno"; boxes that appear without
// a turn (a challenge's preset boxes, a board redrawn) show at once, and a
// rebuilt board forgets every box.
class CrecerCajas final : public ComponentOf<CrecerCajas> {
 public:
  static constexpr double kCrecer = 0.15;

  Ref<Tablero> tablero;
  // Cuts the growth (reduced motion): boxes show full at once.
  bool sinAnimacion = false;

  CrecerCajas() { receive(mensajes::kCambioTurno, &CrecerCajas::CambioTurno); }

  void CambioTurno() {
    Tablero* t = tablero.Get();
    if (!t || Reconocer(*t)) return;
    for (int i = 0; i < t->x; ++i) {
      for (int j = 0; j < t->y; ++j) {
        Punto* p = t->CeldaSiHay(i, j);
        std::uint8_t& antes = cerradas_[Indice(*t, i, j)];
        if (!p || antes || p->EstaPuntoCompleto() == "no") continue;
        antes = 1;
        if (sinAnimacion) continue;
        for (const Ref<SceneObject>& look : p->VisualCompleto)
          if (look && look->activeSelf()) crecen_.push_back({look, look->transform().localScale, engine().time()});
      }
    }
    Update();
  }

  void Update() override {
    if (Tablero* t = tablero.Get()) Reconocer(*t);
    const double ahora = engine().time();
    for (auto it = crecen_.begin(); it != crecen_.end();) {
      SceneObject* look = it->look.Get();
      const double parte = std::clamp((ahora - it->desde) / kCrecer, 0.0, 1.0);
      if (look) {
        const float f = static_cast<float>(1 - (1 - parte) * (1 - parte));
        const float k = std::max(f, 0.1f);
        look->transform().localScale = parte >= 1 ? it->escala : Vec3{it->escala.x * k, it->escala.y * k, it->escala.z};
      }
      it = !look || parte >= 1 ? crecen_.erase(it) : it + 1;
    }
  }

  // Whether a box is still growing (for tests and the screenshot check).
  bool Creciendo() const { return !crecen_.empty(); }

 private:
  struct Crece {
    Ref<SceneObject> look;
    Vec3 escala;
    double desde = 0;
  };

  static std::size_t Indice(const Tablero& t, int i, int j) {
    return static_cast<std::size_t>(i) * static_cast<std::size_t>(t.y) + static_cast<std::size_t>(j);
  }

  // Whether the board's grid is new since last seen; a new one takes its
  // boxes as they are, and growths still running end at their full size.
  bool Reconocer(const Tablero& t) {
    const Punto* primera = t.CeldaSiHay(0, 0);
    if (primera == celdaCero_ && t.x == x_ && t.y == y_) return false;
    celdaCero_ = primera;
    x_ = t.x;
    y_ = t.y;
    for (const Crece& c : crecen_)
      if (SceneObject* look = c.look.Get()) look->transform().localScale = c.escala;
    crecen_.clear();
    cerradas_.assign(static_cast<std::size_t>(std::max(t.x, 0) * std::max(t.y, 0)), 0);
    for (int i = 0; i < t.x; ++i)
      for (int j = 0; j < t.y; ++j)
        if (const Punto* p = t.CeldaSiHay(i, j)) cerradas_[Indice(t, i, j)] = p->EstaPuntoCompleto() != "no";
    return true;
  }

  const Punto* celdaCero_ = nullptr;
  int x_ = -1, y_ = -1;
  std::vector<std::uint8_t> cerradas_;
  std::vector<Crece> crecen_;
};

}  // namespace puntos
