#include "app/arte/Retratos.h"

#include <algorithm>
#include <cmath>

namespace puntos::arte {

namespace {

enum class Expresion { Normal, Feliz, Triste, Molesto };

struct Personaje {
  const char* id;
  Color fondo;  // the badge
  Color piel;
  Color pelo;
  bool monos;  // hair in two buns
};

const Color kTintaRetrato = Color::FromRgb(0x2B2F3A);

// Half of a ring around `c` of radius `r`: the lower half (a smile) when
// `abajo`, else the upper half; as a signed distance of a band `grosor` wide.
float MedioAnillo(Vec2 p, Vec2 c, float r, float grosor, bool abajo) {
  const Vec2 q = p - c;
  if ((q.y > 0) == abajo) return Banda(SdCirculo(q, r), grosor);
  // Beyond the half: the distance to the nearer end of the arc.
  const float ex = std::min((q - Vec2{r, 0}).Length(), (q - Vec2{-r, 0}).Length());
  return ex - grosor;
}

Pintor Cara(Personaje pj, Expresion e) {
  return [pj, e](Lienzo& l, Vec2 p, float px) {
    const Vec2 centro{0.5f, 0.5f};
    const float insignia = SdCirculo(p - centro, 0.48f);
    if (insignia > px) return;
    const float dentro = Cobertura(insignia, px);
    // The badge, lighter at the top, with a darker rim.
    Color fondo = Mezcla(pj.fondo, Oscuro(pj.fondo, 0.8f), std::clamp(p.y, 0.f, 1.f));
    fondo = Mezcla(fondo, Oscuro(pj.fondo, 0.6f), Cobertura(-(insignia + 0.03f), px));
    l.Pinta(fondo, dentro);
    // Shoulders, cut by the badge.
    const float hombros = SdCaja(p - Vec2{0.5f, 0.98f}, {0.3f, 0.2f}, 0.16f);
    l.Pinta(Oscuro(pj.fondo, 0.55f), Cobertura(hombros, px) * dentro);
    // Hair behind the face: a cap, and two buns for Lía.
    const Vec2 cabeza{0.5f, 0.5f};
    float pelo = SdCirculo(p - (cabeza - Vec2{0, 0.03f}), 0.31f);
    if (pj.monos)
      pelo = std::min({pelo, SdCirculo(p - Vec2{0.21f, 0.3f}, 0.1f), SdCirculo(p - Vec2{0.79f, 0.3f}, 0.1f)});
    l.Pinta(pj.pelo, Cobertura(pelo, px) * dentro);
    // The face, and the hair's fringe over its top.
    const float cara = SdCirculo(p - cabeza, 0.27f);
    l.Pinta(pj.piel, Cobertura(cara, px));
    const float flequillo = std::max(cara, p.y - (0.39f + 0.03f * std::sin(p.x * 40)));
    l.Pinta(pj.pelo, Cobertura(flequillo, px));
    // Cheeks.
    const Color rubor = Color{0.93f, 0.45f, 0.45f, e == Expresion::Feliz ? 0.55f : 0.25f};
    l.Pinta(
        rubor,
        Cobertura(std::min(SdCirculo(p - Vec2{0.36f, 0.6f}, 0.045f), SdCirculo(p - Vec2{0.64f, 0.6f}, 0.045f)), px));
    // Eyes: dots, or happy arcs.
    float ojos;
    if (e == Expresion::Feliz) {
      ojos = std::min(MedioAnillo(p, {0.4f, 0.52f}, 0.04f, 0.014f, false),
                      MedioAnillo(p, {0.6f, 0.52f}, 0.04f, 0.014f, false));
    } else {
      ojos = std::min(SdCirculo(p - Vec2{0.4f, 0.51f}, 0.032f), SdCirculo(p - Vec2{0.6f, 0.51f}, 0.032f));
    }
    l.Pinta(kTintaRetrato, Cobertura(ojos, px));
    // Brows: raised in the middle when sad, lowered when cross.
    if (e == Expresion::Triste || e == Expresion::Molesto) {
      const float interior = e == Expresion::Triste ? 0.41f : 0.46f;
      const float exterior = e == Expresion::Triste ? 0.45f : 0.4f;
      const float cejas = std::min(SdSegmento(p, {0.33f, exterior}, {0.45f, interior}),
                                   SdSegmento(p, {0.55f, interior}, {0.67f, exterior})) -
                          0.016f;
      l.Pinta(Oscuro(pj.pelo, 0.8f), Cobertura(cejas, px));
    }
    // Mouth.
    float boca;
    switch (e) {
      case Expresion::Feliz: boca = MedioAnillo(p, {0.5f, 0.6f}, 0.1f, 0.018f, true); break;
      case Expresion::Triste: boca = MedioAnillo(p, {0.5f, 0.7f}, 0.07f, 0.016f, false); break;
      case Expresion::Molesto: boca = SdSegmento(p, {0.42f, 0.68f}, {0.58f, 0.665f}) - 0.018f; break;
      default: boca = MedioAnillo(p, {0.5f, 0.6f}, 0.06f, 0.015f, true); break;
    }
    l.Pinta(Oscuro(pj.piel, 0.4f), Cobertura(boca, px));
    // A tear when sad.
    if (e == Expresion::Triste) {
      const Vec2 g = p - Vec2{0.37f, 0.6f};
      const float gota =
          std::min(SdCirculo(g, 0.028f), SdPoligono(g, {{0, -0.07f}, {0.026f, -0.01f}, {-0.026f, -0.01f}}));
      l.Pinta(Color::FromRgb(0x56B4E9), Cobertura(gota, px));
    }
  };
}

// The player: a plain figure, the head and shoulders, on a green badge.
void Jugador(Lienzo& l, Vec2 p, float px) {
  const Color fondo = Color::FromRgb(0x009E73);
  const float insignia = SdCirculo(p - Vec2{0.5f, 0.5f}, 0.48f);
  if (insignia > px) return;
  const float dentro = Cobertura(insignia, px);
  l.Pinta(Mezcla(fondo, Oscuro(fondo, 0.75f), std::clamp(p.y, 0.f, 1.f)), dentro);
  const Color figura = Mezcla(fondo, Color{1, 1, 1, 1}, 0.85f);
  l.Pinta(figura, Cobertura(SdCaja(p - Vec2{0.5f, 0.98f}, {0.3f, 0.22f}, 0.18f), px) * dentro);
  l.Pinta(figura, Cobertura(SdCirculo(p - Vec2{0.5f, 0.42f}, 0.17f), px));
}

}  // namespace

std::vector<Retrato> Retratos() {
  const Personaje personajes[] = {
      {"tavo", Color::FromRgb(0x56B4E9), Color::FromRgb(0xF1C27D), Color::FromRgb(0x3B2A20), false},
      {"lia", Color::FromRgb(0xE69F00), Color::FromRgb(0xE0AC69), Color::FromRgb(0x7A2E1F), true},
  };
  const std::pair<const char*, Expresion> expresiones[] = {{"normal", Expresion::Normal},
                                                           {"feliz", Expresion::Feliz},
                                                           {"triste", Expresion::Triste},
                                                           {"molesto", Expresion::Molesto}};
  std::vector<Retrato> out;
  for (const Personaje& pj : personajes) {
    for (const auto& [nombre, e] : expresiones) {
      out.push_back({std::string("retrato-") + pj.id + "-" + nombre, Cara(pj, e)});
    }
  }
  out.push_back({"retrato-jugador", Jugador});
  return out;
}

}  // namespace puntos::arte
