#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "app/EscenaJuego.h"
#include "board/ItemSpawnV2.h"
#include "board/Mensajes.h"
#include "board/Punto.h"
#include "board/Tablero.h"
#include "platform/engine/Engine.h"
#include "platform/render/Sprite.h"

namespace puntos {

// What a player needs to follow the match on a large board: the last line
// each seat drew stays marked until that seat's next line (a glow in the
// seat's colour that fades into a thin ink outline), and a line just drawn
// grows from its first dot to the second.
//
// Goes on the board's object: the board's "CambioTurno" after every accepted
// line tells it a line was drawn, and by whom (the seat in turn when the line
// closed a box, else the seat before it). Lines that appear without a turn
// (a challenge's preset lines, a board redrawn from the server) are neither
// marked nor grown. A rebuilt board clears the marks.
class MarcaUltimaLinea final : public ComponentOf<MarcaUltimaLinea> {
 public:
  // One mark per seat, each with a "Brillo" and a "Contorno" child sprite.
  struct Marca {
    Ref<SceneObject> raiz;
    Ref<Sprite> brillo;
    Ref<Sprite> contorno;
  };

  Ref<Tablero> tablero;
  std::vector<Marca> marcas;
  // Reduced motion: a new line shows whole at once.
  bool sinAnimacion = false;

  static constexpr double kCrecer = 0.12;  // seconds a new line takes to reach its second dot
  static constexpr double kBrillo = 0.6;   // seconds the glow takes to fade into the outline

  MarcaUltimaLinea() { receive(mensajes::kCambioTurno, &MarcaUltimaLinea::CambioTurno); }

  // Which line of which cell each seat drew last; i < 0: none yet.
  struct Linea {
    int i = -1, j = -1;
    bool arriba = false;
    bool operator==(const Linea&) const = default;
  };
  const Linea& UltimaDe(int asiento) const { return ultimas_.at(static_cast<std::size_t>(asiento)); }

  void CambioTurno() {
    Tablero* t = tablero.Get();
    if (!t) return;
    if (Reconocer(*t)) return;  // a new board: its lines are a baseline, not moves
    const int n = std::max(t->LimiteJugadores(), 1);
    const int asiento = t->ContCombo() > 0 ? t->Turno() : (t->Turno() - 1 + n) % n;
    for (int i = 0; i < t->x; ++i) {
      for (int j = 0; j < t->y; ++j) {
        const Punto* p = t->CeldaSiHay(i, j);
        if (!p) continue;
        for (const bool arriba : {false, true}) {
          const bool dibujada = arriba ? p->EstaArribaActivo() : p->EstaLadoActivo();
          std::uint8_t& antes = dibujadas_[Indice(*t, i, j, arriba)];
          if (!dibujada || antes) continue;
          antes = 1;
          Marcar(*t, asiento, {i, j, arriba});
          if (!sinAnimacion) crecen_.push_back({{i, j, arriba}, engine().time()});
        }
      }
    }
  }

  void Update() override {
    Tablero* t = tablero.Get();
    if (!t) return;
    Reconocer(*t);
    const double ahora = engine().time();
    // Lines growing from their first dot.
    for (auto it = crecen_.begin(); it != crecen_.end();) {
      const float parte = static_cast<float>(std::clamp((ahora - it->desde) / kCrecer, 0.0, 1.0));
      Crecer(*t, it->linea, parte);
      it = parte >= 1 ? crecen_.erase(it) : it + 1;
    }
    // Glows fading into the outline.
    for (std::size_t k = 0; k < marcas.size() && k < desde_.size(); ++k) {
      Sprite* b = marcas[k].brillo.Get();
      if (!b) continue;
      const float parte = static_cast<float>(std::clamp((ahora - desde_[k]) / kBrillo, 0.0, 1.0));
      const float alfa = 0.85f * (1 - parte);
      if (b->color.a != alfa) b->color.a = alfa;
      if (parte >= 1 && b->owner().activeSelf()) b->owner().SetActive(false);
    }
  }

  // Places a mark's root at line `l` and sizes its glow and outline around the
  // line's bar; false when the board has no such line.
  static bool Ajustar(const Tablero& t, const Linea& l, SceneObject& raiz, const Ref<Sprite>& brillo,
                      const Ref<Sprite>& contorno) {
    SceneObject* barra = Barra(t, l);
    if (!barra) return false;
    // The bar's length and thickness in the world: the holder is scaled along
    // the line only, the look across it.
    const Vec2 escala = barra->transform().lossyScale();
    float grosor = 0.2f;
    const auto& looks = l.arriba ? t.CeldaSiHay(l.i, l.j)->VisualArriba : t.CeldaSiHay(l.i, l.j)->VisualLado;
    for (const Ref<SceneObject>& look : looks)
      if (look && look->activeSelf())
        grosor = l.arriba ? look->transform().localScale.x : look->transform().localScale.y;
    const float largo = l.arriba ? escala.y : escala.x;
    const Vec3 centro = barra->transform().position();
    raiz.transform().SetPosition({centro.x, centro.y, 0});
    const auto medir = [&](const Ref<Sprite>& s, float ancho) {
      if (!s) return;
      const Vec2 tam{largo + ancho - grosor, ancho};
      s->owner().transform().localScale = l.arriba ? Vec3{tam.y, tam.x, 1} : Vec3{tam.x, tam.y, 1};
    };
    medir(contorno, grosor * 2.6f);
    medir(brillo, grosor * 4);
    return true;
  }

 private:
  struct Creciendo {
    Linea linea;
    double desde = 0;
  };

  static std::size_t Indice(const Tablero& t, int i, int j, bool arriba) {
    return (static_cast<std::size_t>(i) * static_cast<std::size_t>(t.y) + static_cast<std::size_t>(j)) * 2 +
           (arriba ? 1 : 0);
  }

  // Whether the board's grid is new since last seen; a new one takes its
  // drawn lines as they are and clears the marks.
  bool Reconocer(const Tablero& t) {
    const Punto* primera = t.CeldaSiHay(0, 0);
    if (primera == celdaCero_ && t.x == x_ && t.y == y_) return false;
    celdaCero_ = primera;
    x_ = t.x;
    y_ = t.y;
    dibujadas_.assign(static_cast<std::size_t>(std::max(t.x, 0) * std::max(t.y, 0) * 2), 0);
    for (int i = 0; i < t.x; ++i)
      for (int j = 0; j < t.y; ++j)
        if (const Punto* p = t.CeldaSiHay(i, j)) {
          dibujadas_[Indice(t, i, j, false)] = p->EstaLadoActivo();
          dibujadas_[Indice(t, i, j, true)] = p->EstaArribaActivo();
        }
    crecen_.clear();
    ultimas_.assign(4, Linea{});
    desde_.assign(4, -1e9);
    for (const Marca& m : marcas)
      if (m.raiz) m.raiz->SetActive(false);
    return true;
  }

  // The holder and the look of a drawn line.
  static SceneObject* Barra(const Tablero& t, const Linea& l) {
    const Punto* p = t.CeldaSiHay(l.i, l.j);
    return p ? (l.arriba ? p->Arriba : p->Lado).Get() : nullptr;
  }

  void Marcar(const Tablero& t, int asiento, const Linea& l) {
    if (asiento < 0 || asiento >= static_cast<int>(ultimas_.size())) return;
    ultimas_[static_cast<std::size_t>(asiento)] = l;
    desde_[static_cast<std::size_t>(asiento)] = engine().time();
    if (static_cast<std::size_t>(asiento) >= marcas.size()) return;
    const Marca& m = marcas[static_cast<std::size_t>(asiento)];
    SceneObject* raiz = m.raiz.Get();
    if (!raiz || !Ajustar(t, l, *raiz, m.brillo, m.contorno)) return;
    const std::string& skin = t.VisualJugadorSeleccionada.size() > static_cast<std::size_t>(asiento)
                                  ? t.VisualJugadorSeleccionada[static_cast<std::size_t>(asiento)]
                                  : std::string();
    if (Sprite* b = m.brillo.Get()) {
      const Color c = ColorDeSkin(skin);
      b->color = {c.r, c.g, c.b, 0.85f};
      b->owner().SetActive(true);
    }
    raiz->SetActive(true);
  }

  // Shows `parte` (0 to 1) of a line's look, from its first dot on.
  static void Crecer(const Tablero& t, const Linea& l, float parte) {
    const Punto* p = t.CeldaSiHay(l.i, l.j);
    if (!p) return;
    const float largo = std::max(parte, 0.05f);
    for (const Ref<SceneObject>& look : l.arriba ? p->VisualArriba : p->VisualLado) {
      if (!look || !look->activeSelf()) continue;
      Transform& tr = look->transform();
      if (l.arriba) {
        tr.localScale.y = largo;
        tr.localPosition.y = -0.5f + largo / 2;
      } else {
        tr.localScale.x = largo;
        tr.localPosition.x = -0.5f + largo / 2;
      }
    }
  }

  const Punto* celdaCero_ = nullptr;
  int x_ = -1, y_ = -1;
  std::vector<std::uint8_t> dibujadas_;
  std::vector<Creciendo> crecen_;
  std::vector<Linea> ultimas_ = std::vector<Linea>(4);
  std::vector<double> desde_ = std::vector<double>(4, -1e9);
};

}  // namespace puntos
