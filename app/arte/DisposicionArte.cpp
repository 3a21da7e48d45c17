#include "app/arte/DisposicionArte.h"

#include <algorithm>
#include <cmath>

namespace puntos::arte {

namespace {

// The smallest level whose height covers `pixeles` on screen, or the largest.
int NivelPara(const Dibujo& d, float pixeles) {
  for (int i = 0; i < d.niveles; ++i)
    if (AltoDeNivel(d, i) >= pixeles * 0.98f) return i;
  return d.niveles - 1;
}

bool Parecido(Color a, Color b) {
  constexpr float k = 1.5f / 255;
  return std::abs(a.r - b.r) <= k && std::abs(a.g - b.g) <= k && std::abs(a.b - b.b) <= k;
}

// A rectangle with the same centre and its sides swapped.
Rect Girado(const Rect& r) {
  const Vec2 c = r.center();
  return {c.x - r.height / 2, c.y - r.width / 2, r.height, r.width};
}

// Nine cells of a square texture of `lado` texels whose corners are `esquina`
// texels, over `rect` with corners of `borde` pixels.
PiezaArte PiezaNueve(std::string_view textura, int nivel, int lado, int esquina, float borde, const Rect& rect,
                     float angle, Color tint) {
  PiezaArte p;
  p.textura = textura;
  p.nivel = nivel;
  p.forma = Forma::Nueve;
  p.esquina = borde;
  p.su = p.sv = {0, esquina, lado - esquina, lado};
  p.dx = {0, borde, rect.width - borde, rect.width};
  p.dy = {0, borde, rect.height - borde, rect.height};
  p.rect = rect;
  p.angle = angle;
  p.tint = tint;
  return p;
}

PiezaArte PiezaBarra(const Dibujo& d, std::string_view id, const Rect& rect, float angle, Color tint) {
  // The bar runs along the rectangle's longer side. Quarter turns are taken
  // out by swapping the footprint, so that board lines are drawn unturned
  // from a horizontal or a vertical texture.
  Rect r = rect;
  float a = std::fmod(angle, 360.f);
  if (a < 0) a += 360;
  const auto cerca = [&](float v) { return std::abs(a - v) < 0.01f; };
  if (cerca(90) || cerca(270)) {
    r = Girado(r);
    a = 0;
  } else if (cerca(0) || cerca(180) || cerca(360)) {
    a = 0;
  }
  bool vertical = r.height > r.width;
  if (vertical && a != 0) {  // turned freely: lay it horizontal and turn a quarter more
    r = Girado(r);
    a += 90;
    vertical = false;
  }
  const float grueso = vertical ? r.width : r.height, largo = vertical ? r.height : r.width;
  PiezaArte p;
  p.textura = id;
  p.forma = Forma::Barra;
  p.nivel = NivelPara(d, grueso);
  p.transpuesta = vertical;
  const int tg = AltoDeNivel(d, p.nivel), tl = AnchoDeNivel(d, p.nivel);
  const float tapa = std::min(grueso, largo) / 2;  // the round ends
  const std::vector<int> a0{0, tg};
  const std::vector<int> along{0, tg / 2, tl - tg / 2, tl};
  const std::vector<float> d0{0, grueso};
  const std::vector<float> dl{0, tapa, largo - tapa, largo};
  p.su = vertical ? a0 : along;
  p.sv = vertical ? along : a0;
  p.dx = vertical ? d0 : dl;
  p.dy = vertical ? dl : d0;
  p.rect = r;
  p.angle = a;
  p.tint = tint;
  return p;
}

}  // namespace

std::vector<PiezaArte> DisponerArte(const Dibujo& d, std::string_view id, const Rect& rect, float angle, Color tint) {
  if (rect.width <= 0 || rect.height <= 0) return {};
  if (d.propio && Parecido(tint, *d.propio)) tint = {1, 1, 1, tint.a};
  std::vector<PiezaArte> piezas;
  switch (d.forma) {
    case Forma::Estirada: {
      PiezaArte p;
      p.textura = id;
      p.nivel = NivelPara(d, std::max(rect.height, rect.width / d.aspecto));
      p.forma = Forma::Estirada;
      p.su = {0, AnchoDeNivel(d, p.nivel)};
      p.sv = {0, AltoDeNivel(d, p.nivel)};
      p.dx = {0, rect.width};
      p.dy = {0, rect.height};
      p.rect = rect;
      p.angle = angle;
      p.tint = tint;
      piezas.push_back(std::move(p));
      break;
    }
    case Forma::Barra: piezas.push_back(PiezaBarra(d, id, rect, angle, tint)); break;
    case Forma::Nueve: {
      const float esquina = d.esquina(std::min(rect.width, rect.height));
      if (d.sombra) {
        // The shadow reaches one corner beyond the card and sits a little low.
        const Dibujo& s = DibujoSombra();
        const float e = esquina;
        const Rect sr{rect.x - e, rect.y - e + 0.35f * e, rect.width + 2 * e, rect.height + 2 * e};
        const int nivel = NivelPara(s, 2 * e * s.unidades);
        const int lado = AltoDeNivel(s, nivel);
        PiezaArte sombra = PiezaNueve("tablero:sombra", nivel, lado, static_cast<int>(std::lround(lado / s.unidades)),
                                      2 * e, sr, angle, {1, 1, 1, tint.a});
        sombra.opcional = true;
        piezas.push_back(std::move(sombra));
      }
      const int nivel = NivelPara(d, esquina * d.unidades);
      const int lado = AltoDeNivel(d, nivel);
      piezas.push_back(
          PiezaNueve(id, nivel, lado, static_cast<int>(std::lround(lado / d.unidades)), esquina, rect, angle, tint));
      break;
    }
  }
  return piezas;
}

}  // namespace puntos::arte
