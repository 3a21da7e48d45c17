#include "app/arte/Dibujos.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "app/arte/Retratos.h"
#include "board/ColoresSkin.h"

namespace puntos::arte {

namespace {

constexpr float kPi = 3.14159265f;

enum class Motivo {
  Liso,
  Rayas,
  Puntos,
  Cuadros,
  Ondas,
  Cruces,
  Anillos,
  Zigzag,
  Rayado,
  Triangulos,
  Rombos,
  Ladrillos
};

struct Skin {
  const char* id;
  std::uint32_t rgb;
  Motivo motivo;
  float contraste = 0.5f;  // how far the pattern's tone goes from the colour
};

// Okabe–Ito first, then brown, mint, purple and olive (the game scene's
// colours for those skins); each with its own pattern so that no two skins
// rely on colour alone. The purple's tone is kept close so that in greyscale
// it reads darker than the sky blue.
constexpr Skin kSkins[] = {
    {"0", *RgbDeSkin("0"), Motivo::Rayas},          {"1", *RgbDeSkin("1"), Motivo::Puntos},
    {"2", *RgbDeSkin("2"), Motivo::Cuadros},        {"3", *RgbDeSkin("3"), Motivo::Ondas},
    {"4", *RgbDeSkin("4"), Motivo::Cruces},         {"5", *RgbDeSkin("5"), Motivo::Zigzag},
    {"6", *RgbDeSkin("6"), Motivo::Anillos},        {"7", *RgbDeSkin("7"), Motivo::Liso},
    {"8", *RgbDeSkin("8"), Motivo::Ladrillos},      {"9", *RgbDeSkin("9"), Motivo::Triangulos},
    {"10", *RgbDeSkin("10"), Motivo::Rombos, 0.3f}, {"11", *RgbDeSkin("11"), Motivo::Rayado},
    {"5000", *RgbDeSkin("5000"), Motivo::Liso},
};

const Color kTinta = Color::FromRgb(0x2B2F3A);
const Color kPapel = Color::FromRgb(0xF4F1EA);
const Color kBlanco{1, 1, 1, 1};

bool EsNeutro(const Skin& s) { return std::string_view(s.id) == "5000"; }

// The pattern's tone: darker on light colours, lighter on dark ones.
Color Tono(const Skin& s) {
  const Color base = Color::FromRgb(s.rgb);
  return Luma(base) > 0.4f ? Oscuro(base, 1 - 0.96f * s.contraste) : Mezcla(base, kBlanco, s.contraste);
}
// The edge: darker, or on near-black a little lighter so that it still shows.
Color Borde(Color base) { return Luma(base) > 0.2f ? Oscuro(base, 0.62f) : Mezcla(base, kBlanco, 0.22f); }

// Cell-local coordinates centred on the cell, for `n` cells per unit.
Vec2 Celda(Vec2 p, float n) { return {Fract(p.x * n) - 0.5f, Fract(p.y * n) - 0.5f}; }

// A square wave's coverage: 1 on the middle half of each period of `periodo`.
float Onda(float t, float periodo, float px) {
  return Cobertura((std::abs(Fract(t / periodo) - 0.5f) - 0.25f) * periodo, px);
}

float Triangulo(Vec2 q, float s) {  // pointing up, centred on q's origin
  return SdPoligono(q, {{0, -0.9f * s}, {s, 0.8f * s}, {-s, 0.8f * s}});
}

// Coverage of the pattern's tone on a box face, p in 0..1 across the face.
// Cells are fractions of the face, so the pattern scales with the box.
float MotivoCara(Motivo m, Vec2 p, float px) {
  switch (m) {
    case Motivo::Liso: return 0;
    case Motivo::Rayas: {  // four horizontal bands
      const float n = 4;
      return Cobertura((std::abs(Fract(p.y * n) - 0.5f) - 0.23f) / n, px);
    }
    case Motivo::Puntos: {  // 3 x 3 big dots
      const float n = 3;
      return Cobertura(SdCirculo(Celda(p, n), 0.27f) / n, px);
    }
    case Motivo::Cuadros: {  // a 4 x 4 checkerboard
      const float ax = Onda(p.x, 0.5f, px), ay = Onda(p.y, 0.5f, px);
      return ax * (1 - ay) + ay * (1 - ax);
    }
    case Motivo::Ondas: {  // three wavy bands
      const float n = 3, amp = 0.22f, k = 2 * kPi * 1.5f;
      const float t = p.y * n + amp * std::sin(k * p.x);
      const float grad = std::hypot(n, amp * k * std::cos(k * p.x));
      return Cobertura((std::abs(Fract(t) - 0.5f) - 0.2f) / grad, px);
    }
    case Motivo::Cruces: {  // 3 x 3 plus signs
      const float n = 3;
      const Vec2 q = Celda(p, n);
      const float d = std::min(SdCaja(q, {0.34f, 0.085f}, 0.03f), SdCaja(q, {0.085f, 0.34f}, 0.03f));
      return Cobertura(d / n, px);
    }
    case Motivo::Anillos: {  // 3 x 3 rings
      const float n = 3;
      return Cobertura(Banda(SdCirculo(Celda(p, n), 0.27f), 0.085f) / n, px);
    }
    case Motivo::Zigzag: {  // four zigzag bands
      const float n = 4, amp = 0.5f;
      const float tri = std::abs(Fract(p.x * n) - 0.5f) * 2;
      const float t = p.y * n + amp * tri;
      return Cobertura((std::abs(Fract(t) - 0.5f) - 0.19f) / (n * std::sqrt(1 + 4 * amp * amp)), px);
    }
    case Motivo::Rayado: {  // diagonal hatch
      const float n = 4.5f;
      return Cobertura((std::abs(Fract((p.x - p.y) * n) - 0.5f) - 0.2f) / (n * std::sqrt(2.f)), px);
    }
    case Motivo::Triangulos: {  // three rows of triangles, pointing up and down in turn
      const float fila = 1 / 3.f, base = fila * 1.15f;
      const float fx = Fract(p.x / base + (static_cast<int>(std::floor(p.y / fila)) % 2 ? 0.5f : 0.f));
      const float fy = Fract(p.y / fila);
      return Cobertura((fy - 2 * std::abs(fx - 0.5f)) / std::hypot(2 / base, 1 / fila), px);
    }
    case Motivo::Rombos: {  // argyle: a checkerboard turned an eighth, three diamonds across
      const float r = std::sqrt(2.f);
      const float au = Onda(p.x + p.y, 2 / 3.f, px * r), av = Onda(p.x - p.y, 2 / 3.f, px * r);
      const float rombos = au * (1 - av) + av * (1 - au);
      // Thin lines through the diamonds' middles along both diagonals, in the other tone.
      const float lu = Cobertura((std::abs(Fract((p.x + p.y) * 3) - 0.5f) - 0.05f) / (3 * r), px);
      const float lv = Cobertura((std::abs(Fract((p.x - p.y) * 3) - 0.5f) - 0.05f) / (3 * r), px);
      const float lineas = std::max(lu, lv);
      return rombos + lineas - 2 * rombos * lineas;
    }
    case Motivo::Ladrillos: {  // four courses of bricks, the joints in the tone
      const float n = 4;
      const float fila = std::floor(p.y * n);
      const float fy = Fract(p.y * n);
      const float dh = std::min(fy, 1 - fy) / n;
      const float bx = p.x * 2 + (static_cast<int>(fila) % 2 ? 0.5f : 0.f);
      const float fx = Fract(bx);
      const float dv = std::min(fx, 1 - fx) / 2;
      return Cobertura(std::min(dh, dv) - 0.022f, px);
    }
  }
  return 0;
}

// Coverage of the pattern's tone inside a bar, p.x along it and p.y across,
// both in thicknesses: one motif per thickness along the bar.
float MotivoBarra(Motivo m, Vec2 p, float px) {
  const Vec2 q{Fract(p.x) - 0.5f, p.y - 0.5f};
  switch (m) {
    case Motivo::Liso: return 0;
    case Motivo::Rayas: return Cobertura(std::abs(q.x) - 0.2f, px);
    case Motivo::Puntos: return Cobertura(SdCirculo(q, 0.18f), px);
    case Motivo::Cuadros: {
      const float ax = Onda(p.x, 1, px), ay = Onda(p.y + 0.25f, 1, px);
      return ax * (1 - ay) + ay * (1 - ax);
    }
    case Motivo::Ondas: {
      const float k = 2 * kPi, amp = 0.16f;
      const float grad = std::hypot(1.f, amp * k * std::cos(k * p.x));
      return Cobertura((std::abs(q.y - amp * std::sin(k * p.x)) - 0.08f) / grad, px);
    }
    case Motivo::Cruces:
      return Cobertura(std::min(SdCaja(q, {0.22f, 0.07f}, 0.02f), SdCaja(q, {0.07f, 0.22f}, 0.02f)), px);
    case Motivo::Anillos: return Cobertura(Banda(SdCirculo(q, 0.17f), 0.055f), px);
    case Motivo::Zigzag: {
      const float amp = 0.32f;
      const float tri = std::abs(Fract(p.x) - 0.5f) * 2;
      return Cobertura((std::abs(q.y + amp * (tri - 0.5f)) - 0.07f) / std::sqrt(1 + 4 * amp * amp), px);
    }
    case Motivo::Rayado:
      return Cobertura((std::abs(Fract((p.x - p.y) * 1.5f) - 0.5f) - 0.16f) / (1.5f * std::sqrt(2.f)), px);
    case Motivo::Triangulos: return Cobertura(Triangulo(q, 0.2f), px);
    case Motivo::Rombos: return Cobertura((std::abs(q.x) * 0.6f + std::abs(q.y) - 0.3f) / 1.17f, px);  // a chain
    case Motivo::Ladrillos: {
      const float dh = std::abs(q.y);
      const float bx = p.x + (q.y < 0 ? 0.f : 0.5f);
      const float fx = Fract(bx);
      return Cobertura(std::min(dh, std::min(fx, 1 - fx)) - 0.045f, px);
    }
  }
  return 0;
}

Pintor Cara(const Skin& s) {
  const Color base = Color::FromRgb(s.rgb), tono = Tono(s), borde = Borde(base);
  const bool neutro = EsNeutro(s);
  return [=](Lienzo& l, Vec2 p, float px) {
    const float d = SdCaja(p - Vec2{0.5f, 0.5f}, {0.5f, 0.5f}, 0.1f);
    if (d > px) return;
    Color c = base;
    if (!neutro) c = Mezcla(c, tono, MotivoCara(s.motivo, p, px));
    // A thin edge all round, darker on the quiet grey too so that boxes stay apart.
    c = Mezcla(c, neutro ? Oscuro(base, 0.88f) : borde, Cobertura(-(d + 0.045f), px));
    l.Pinta(c, Cobertura(d, px));
  };
}

constexpr float kLargoBarra = 8;  // a bar texture is eight thicknesses long

// A bar's edge: light colours (yellow, mint, olive) would fade into the
// paper in greyscale, so their edge is much darker than a face's.
Color BordeBarra(Color base) { return Luma(base) > 0.55f ? Oscuro(base, 0.4f) : Borde(base); }

// A light bar's motif in a stronger tone than the face's: on the thin bars
// of large boards only the motif's share of dark and light tells two light
// seats (orange, sky blue, yellow, mint) apart in greyscale.
Color TonoBarra(const Skin& s) {
  if (Luma(Color::FromRgb(s.rgb)) <= 0.55f) return Tono(s);
  Skin fuerte = s;
  fuerte.contraste = std::min(0.85f, s.contraste * 1.3f);
  return Tono(fuerte);
}

Pintor Barra(const Skin& s) {
  const Color base = Color::FromRgb(s.rgb), tono = TonoBarra(s), borde = BordeBarra(base);
  const bool neutro = EsNeutro(s);
  return [=](Lienzo& l, Vec2 p, float px) {
    const float d = SdSegmento(p, {0.5f, 0.5f}, {kLargoBarra - 0.5f, 0.5f}) - 0.5f;
    if (d > px) return;
    Color c = base;
    if (!neutro) {
      // Solid bars carry a light line along the middle instead of a motif.
      if (s.motivo == Motivo::Liso)
        c = Mezcla(c, Mezcla(base, kBlanco, 0.35f), Cobertura(std::abs(p.y - 0.5f) - 0.09f, px));
      else c = Mezcla(c, tono, MotivoBarra(s.motivo, p, px));
    }
    c = Mezcla(c, neutro ? Oscuro(base, 0.8f) : borde, Cobertura(-(d + 0.15f), px));
    l.Pinta(c, Cobertura(d, px));
  };
}

// The mark of a seat's last line, laid over the bar and a little larger: a
// thin ring round it (white: the scene tints it), and a soft glow that fades
// out from the bar's middle.
Pintor ContornoLinea() {
  return [](Lienzo& l, Vec2 p, float px) {
    const float d = SdSegmento(p, {0.5f, 0.5f}, {kLargoBarra - 0.5f, 0.5f}) - 0.5f;
    l.Pinta(kBlanco, Cobertura(Banda(d + 0.1f, 0.1f), px));
  };
}
Pintor BrilloLinea() {
  return [](Lienzo& l, Vec2 p, float px) {
    const float d = SdSegmento(p, {0.5f, 0.5f}, {kLargoBarra - 0.5f, 0.5f});
    const float t = std::clamp(1 - d / 0.5f, 0.f, 1.f);
    l.Pinta(kBlanco, t * t * Cobertura(d - 0.5f, px));
  };
}

// A round dot of ink, a touch lighter towards its top left.
void Punto(Lienzo& l, Vec2 p, float px) {
  const Vec2 c = p - Vec2{0.5f, 0.5f};
  const float d = SdCirculo(c, 0.5f);
  const float luz = std::clamp(1 - (c - Vec2{-0.16f, -0.16f}).Length() / 0.3f, 0.f, 1.f);
  l.Pinta(Mezcla(kTinta, Mezcla(kTinta, kBlanco, 0.18f), luz), Cobertura(d, px));
}

// Nine-piece art spans 2.25 units: a one-unit corner, a quarter unit of
// middle, another corner.
constexpr float kNueve = 2.25f;
float SdNueve(Vec2 p, float encoge = 0) {
  return SdCaja(p - Vec2{kNueve / 2, kNueve / 2}, {kNueve / 2 - encoge, kNueve / 2 - encoge}, 1 - encoge);
}

// Button: white-based body with a light line at the top and a darker lip
// along the rounded bottom.
void Boton(Lienzo& l, Vec2 p, float px) {
  const float d = SdNueve(p);
  if (d > px) return;
  float g = 0.92f;
  const float labio = 1 - Cobertura(SdNueve(p + Vec2{0, 0.3f}), px);  // below the shape lifted up
  g = g + (0.7f - g) * labio;
  const float brillo = (1 - Cobertura(SdNueve(p - Vec2{0, 0.1f}), px)) * (p.y < 1 ? 1.f : 0.f);
  g = g + (1 - g) * brillo;
  l.Pinta(Gris(g), Cobertura(d, px));
}

void BotonRedondo(Lienzo& l, Vec2 p, float px) {
  const Vec2 c = p - Vec2{0.5f, 0.5f};
  const float d = SdCirculo(c, 0.5f);
  if (d > px) return;
  float g = 0.92f;
  const float labio = 1 - Cobertura(SdCirculo(c + Vec2{0, 0.07f}, 0.5f), px);
  g = g + (0.7f - g) * labio;
  const float brillo = (1 - Cobertura(SdCirculo(c - Vec2{0, 0.03f}, 0.5f), px)) * (c.y < 0 ? 1.f : 0.f);
  g = g + (1 - g) * brillo;
  l.Pinta(Gris(g), Cobertura(d, px));
}

// Panel: quieter than a button, with a fine edge.
void Panel(Lienzo& l, Vec2 p, float px) {
  const float d = SdNueve(p);
  if (d > px) return;
  float g = 0.95f;
  const float sombra = 1 - Cobertura(SdNueve(p + Vec2{0, 0.14f}), px);
  g = g + (0.8f - g) * sombra;
  const float brillo = (1 - Cobertura(SdNueve(p - Vec2{0, 0.07f}), px)) * (p.y < 1 ? 1.f : 0.f);
  g = g + (1 - g) * brillo;
  g = g + (0.84f - g) * Cobertura(-(d + 0.05f), px);
  l.Pinta(Gris(g), Cobertura(d, px));
}

// The board card: paper with a faintly darker rim.
void Tablero(Lienzo& l, Vec2 p, float px) {
  const float d = SdNueve(p, 0);
  if (d > px) return;
  const Color c = Mezcla(kPapel, Oscuro(kPapel, 0.93f), Cobertura(-(d + 0.06f), px));
  l.Pinta(c, Cobertura(d, px));
}

// The board's shadow: a rounded box whose edge lies half a unit in from the
// texture's edge, blurred half a unit each way.
void Sombra(Lienzo& l, Vec2 p, float) {
  const float d = SdNueve(p, 0.5f);
  const float t = std::clamp((d + 0.5f) / 1.f, 0.f, 1.f);
  l.Pinta(Gris(0, 0.32f), 1 - t * t * (3 - 2 * t));
}

// Star with two shades per point, like a cut gem.
Pintor Estrella(bool llena) {
  return [llena](Lienzo& l, Vec2 p, float px) {
    const Vec2 c = p - Vec2{0.5f, 0.53f};
    const float d = SdEstrella(c, 0.5f, 0.21f);
    if (d > px) return;
    if (!llena) {
      l.Pinta(Gris(1, 0.16f), Cobertura(d, px));
      l.Pinta(kBlanco, Cobertura(Banda(d + 0.035f, 0.035f), px));
      return;
    }
    // Which half of which point: angles from the top, in tenths of a turn.
    const float a = std::atan2(c.x, -c.y) / (2 * kPi) + 1;
    const bool clara = static_cast<int>(std::floor(a * 10)) % 2 == 0;
    Color col = Gris(clara ? 1.f : 0.82f);
    col = Mezcla(col, Gris(0.72f), Cobertura(-(d + 0.03f), px));
    l.Pinta(col, Cobertura(d, px));
  };
}

void Candado(Lienzo& l, Vec2 p, float px) {
  const Vec2 c = p - Vec2{0.5f, 0.5f};
  // The shackle: the upper half of a ring with straight legs into the body.
  const Vec2 s = c - Vec2{0, -0.12f};
  float arco = s.y < 0 ? Banda(SdCirculo(s, 0.2f), 0.065f) : Banda(std::abs(s.x) - 0.2f, 0.065f);
  if (s.y > 0.2f) arco = 1;
  l.Pinta(Gris(0.85f), Cobertura(arco, px));
  const Vec2 b = c - Vec2{0, 0.2f};
  const float cuerpo = SdCaja(b, {0.32f, 0.25f}, 0.07f);
  float g = 1 - 0.14f * std::clamp((b.y + 0.25f) / 0.5f, 0.f, 1.f);
  const float ojo = std::min(SdCirculo(b - Vec2{0, -0.04f}, 0.07f), SdCaja(b - Vec2{0, 0.06f}, {0.03f, 0.09f}, 0.02f));
  l.Pinta(Mezcla(Gris(g), Gris(0.25f), Cobertura(ojo, px)), Cobertura(cuerpo, px));
}

void Moneda(Lienzo& l, Vec2 p, float px) {
  const Vec2 c = p - Vec2{0.5f, 0.5f};
  const float d = SdCirculo(c, 0.49f);
  if (d > px) return;
  Color col = Gris(1 - 0.12f * std::clamp(c.y + 0.5f, 0.f, 1.f));
  col = Mezcla(col, Gris(0.74f), Cobertura(-(d + 0.075f), px));  // the rim
  col = Mezcla(col, Gris(0.8f), Cobertura(Banda(SdCirculo(c, 0.33f), 0.018f), px));
  col = Mezcla(col, Gris(0.78f), Cobertura(SdEstrella(c - Vec2{0, 0.015f}, 0.2f, 0.085f), px));
  l.Pinta(col, Cobertura(d, px));
}

// A white tick with a dark outline, legible over any face.
void Check(Lienzo& l, Vec2 p, float px) {
  const Vec2 a{0.2f, 0.52f}, b{0.42f, 0.74f}, e{0.82f, 0.28f};
  const float d = std::min(SdSegmento(p, a, b), SdSegmento(p, b, e)) - 0.085f;
  l.Pinta(Gris(0, 0.7f), Cobertura(d - 0.06f, px));
  l.Pinta(kBlanco, Cobertura(d, px));
}

// Loot box: a chest with a round lid, two straps and a lock plate; open, the
// lid stands tipped back showing its darker underside, and light comes out.
Pintor Cofre(bool abierto) {
  return [abierto](Lienzo& l, Vec2 p, float px) {
    const auto correas = [&](Color col, float ensancha) {
      const float d = std::abs(std::abs(p.x - 0.5f) - 0.23f * ensancha) - 0.045f * ensancha;
      return Mezcla(col, Oscuro(col, 0.66f), Cobertura(d, px));
    };
    if (abierto) {
      // The lid's underside, wider at the top as it leans back.
      const std::vector<Vec2> tapa{{0.12f, 0.5f}, {0.88f, 0.5f}, {0.95f, 0.16f}, {0.05f, 0.16f}};
      const float dt = SdPoligono(p, tapa) - 0.015f;
      const float ensancha = 1 + (0.5f - p.y) * 0.4f;
      Color col = correas(Gris(0.62f), ensancha);
      col = Mezcla(col, Gris(0.9f), Cobertura(Banda(p.y - 0.19f, 0.035f), px));  // the lid's rim
      l.Pinta(col, Cobertura(dt, px));
      // Light rising from the opening, over the lid.
      const Vec2 o = p - Vec2{0.5f, 0.56f};
      if (o.y < 0) {
        const float ang = std::atan2(o.x, -o.y);
        const float rayo = Cobertura((std::abs(Fract(ang * 6 / kPi + 0.5f) - 0.5f) - 0.2f) * 0.25f, px) *
                           Cobertura(std::abs(ang) - 1.25f, px);
        const float cerca = std::clamp(1 - o.Length() / 0.55f, 0.f, 1.f);
        l.Pinta(Gris(1, 0.75f * cerca), rayo);
        l.Pinta(Gris(1, 0.5f * cerca * cerca), 1);
      }
    } else {
      const float tapa = std::max(SdCaja(p - Vec2{0.5f, 0.42f}, {0.4f, 0.2f}, 0.16f), p.y - 0.52f);
      Color col = correas(Gris(1), 1);
      col = Mezcla(col, Gris(0.45f), Cobertura(Banda(p.y - 0.5f, 0.014f), px));  // the seam
      l.Pinta(col, Cobertura(tapa, px));
    }
    const Vec2 b = p - Vec2{0.5f, 0.71f};
    const float cuerpo = SdCaja(b, {0.4f, 0.19f}, 0.04f);
    Color col = correas(Gris(0.9f), 1);
    col = Mezcla(col, Gris(0.72f), Cobertura(-(cuerpo + 0.05f), px) * (b.y > 0 ? 1.f : 0.f));
    if (abierto) col = Mezcla(col, Gris(0.22f), Cobertura(SdCaja(b - Vec2{0, -0.17f}, {0.36f, 0.04f}, 0.02f), px));
    const float placa = SdCaja(p - Vec2{0.5f, abierto ? 0.62f : 0.53f}, {0.075f, 0.09f}, 0.025f);
    col = Mezcla(col, Gris(0.5f), Cobertura(placa, px));
    if (!abierto) col = Mezcla(col, Gris(0.15f), Cobertura(SdCirculo(p - Vec2{0.5f, 0.54f}, 0.025f), px));
    l.Pinta(col, Cobertura(cuerpo, px));
  };
}

// Difficulty: three rising bars, as many lit as the level.
Pintor Dificultad(int nivel) {
  return [nivel](Lienzo& l, Vec2 p, float px) {
    for (int i = 0; i < 3; ++i) {
      const float alto = 0.28f + 0.2f * i;
      const Vec2 centro{0.22f + 0.28f * i, 0.86f - alto / 2};
      const float d = SdCaja(p - centro, {0.1f, alto / 2}, 0.04f);
      l.Pinta(Gris(1, i < nivel ? 1.f : 0.3f), Cobertura(d, px));
    }
  };
}

void Ajustes(Lienzo& l, Vec2 p, float px) {
  const Vec2 c = p - Vec2{0.5f, 0.5f};
  const float r = c.Length(), a = std::atan2(c.y, c.x);
  // Eight teeth: a rounded square wave around the rim.
  const float diente = std::clamp((std::abs(Fract(a * 8 / (2 * kPi)) - 0.5f) - 0.22f) * 6, -0.5f, 0.5f) + 0.5f;
  const float d = std::max(r - (0.33f + 0.12f * diente), 0.13f - r);
  l.Pinta(kBlanco, Cobertura(d, px));
}

void Idioma(Lienzo& l, Vec2 p, float px) {
  const Vec2 c = p - Vec2{0.5f, 0.5f};
  const float w = 0.035f;
  float d = Banda(SdCirculo(c, 0.42f), w);
  if (c.Length() < 0.42f) {
    d = std::min(d, Banda(c.y, w * 0.8f));
    d = std::min(d, Banda(c.x, w * 0.8f));
    d = std::min(d, Banda(std::abs(c.y) - 0.22f, w * 0.8f));
    const Vec2 e{c.x / 0.2f, c.y / 0.42f};
    d = std::min(d, Banda((e.Length() - 1) * 0.2f, w * 0.8f));
  }
  l.Pinta(kBlanco, Cobertura(d, px));
}

void Salir(Lienzo& l, Vec2 p, float px) {
  const Vec2 c = p - Vec2{0.5f, 0.53f};
  const float ang = std::atan2(c.x, -c.y);  // 0 at the top
  float d = Banda(SdCirculo(c, 0.32f), 0.06f);
  d = std::max(d, (0.62f - std::abs(ang)) * 0.32f);  // open at the top
  d = std::min(d, SdSegmento(c, {0, -0.42f}, {0, -0.08f}) - 0.06f);
  l.Pinta(kBlanco, Cobertura(d, px));
}

void Pausa(Lienzo& l, Vec2 p, float px) {
  const float d = std::min(SdCaja(p - Vec2{0.34f, 0.5f}, {0.1f, 0.32f}, 0.05f),
                           SdCaja(p - Vec2{0.66f, 0.5f}, {0.1f, 0.32f}, 0.05f));
  l.Pinta(kBlanco, Cobertura(d, px));
}

void Reiniciar(Lienzo& l, Vec2 p, float px) {
  const Vec2 c = p - Vec2{0.5f, 0.52f};
  const float ang = std::atan2(c.x, -c.y);  // 0 at the top, clockwise positive
  // An arc from the top round clockwise, open over its last sixth, ending in an arrowhead.
  float d = Banda(SdCirculo(c, 0.3f), 0.06f);
  if (ang < 0 && ang > -1.0f) d = std::max(d, std::min(-ang, ang + 1.0f) * 0.3f);
  const float s = 0.17f;
  const std::vector<Vec2> punta{{-0.02f, -0.3f - s}, {-0.02f, -0.3f + s}, {-0.02f - 1.3f * s, -0.3f}};
  d = std::min(d, SdPoligono(c, punta));
  l.Pinta(kBlanco, Cobertura(d, px));
}

float EsquinaBoton(float corto) { return std::min(corto / 2, corto * 0.22f + 3); }
float EsquinaPanel(float corto) { return std::min(corto / 2, corto * 0.05f + 12); }
float EsquinaTablero(float corto) { return std::min(corto / 2, corto * 0.035f + 4); }

Dibujo Icono(Pintor pintor) {
  Dibujo d;
  d.base = 32;
  d.niveles = 4;  // 32 to 256 texels
  d.pintor = std::move(pintor);
  return d;
}

Dibujo Nueve(Pintor pintor, float (*esquina)(float)) {
  Dibujo d;
  d.forma = Forma::Nueve;
  d.unidades = kNueve;
  d.base = 18;  // corners of 8 to 128 texels
  d.niveles = 5;
  d.esquina = esquina;
  d.pintor = std::move(pintor);
  return d;
}

struct Catalogo {
  std::map<std::string, Dibujo, std::less<>> dibujos;
  std::vector<std::string> ids;
  Dibujo sombra;

  Catalogo() {
    for (const Skin& s : kSkins) {
      Dibujo cara;
      cara.base = 24;  // 24 to 384 texels: crisp on a 3 x 3 board at 1080 wide
      cara.niveles = 5;
      cara.propio = Color::FromRgb(s.rgb);
      cara.pintor = Cara(s);
      Agrega(std::string("cara-") + s.id, std::move(cara));
      Dibujo barra;
      barra.forma = Forma::Barra;
      barra.aspecto = kLargoBarra;
      barra.base = 8;  // 8 to 64 texels thick
      barra.niveles = 4;
      barra.propio = Color::FromRgb(s.rgb);
      barra.pintor = Barra(s);
      Agrega(std::string("barra-") + s.id, std::move(barra));
    }
    for (const auto& [id, pintor] : {std::pair{"contorno-linea", ContornoLinea()}, {"brillo-linea", BrilloLinea()}}) {
      Dibujo marca;
      marca.forma = Forma::Barra;
      marca.aspecto = kLargoBarra;
      marca.base = 16;
      marca.niveles = 4;
      marca.pintor = pintor;
      Agrega(id, std::move(marca));
    }
    Dibujo punto = Icono(Punto);
    punto.base = 16;
    punto.niveles = 4;
    punto.propio = kTinta;
    Agrega("punto", std::move(punto));
    Dibujo tablero = Nueve(Tablero, EsquinaTablero);
    tablero.propio = kPapel;
    tablero.sombra = true;
    Agrega("tablero", std::move(tablero));
    sombra = Nueve(Sombra, EsquinaTablero);
    Agrega("estrella", Icono(Estrella(true)));
    Agrega("estrella-vacia", Icono(Estrella(false)));
    Agrega("candado", Icono(Candado));
    Agrega("moneda", Icono(Moneda));
    Agrega("check", Icono(Check));
    Agrega("boton", Nueve(Boton, EsquinaBoton));
    Agrega("boton-redondo", Icono(BotonRedondo));
    Agrega("panel", Nueve(Panel, EsquinaPanel));
    Agrega("cofre", Icono(Cofre(false)));
    Agrega("cofre-abierto", Icono(Cofre(true)));
    Agrega("icono-facil", Icono(Dificultad(1)));
    Agrega("icono-normal", Icono(Dificultad(2)));
    Agrega("icono-dificil", Icono(Dificultad(3)));
    Agrega("icono-ajustes", Icono(Ajustes));
    Agrega("icono-idioma", Icono(Idioma));
    Agrega("icono-salir", Icono(Salir));
    Agrega("icono-pausa", Icono(Pausa));
    Agrega("icono-reiniciar", Icono(Reiniciar));
    for (Retrato& r : Retratos()) Agrega(std::move(r.id), Icono(std::move(r.pintor)));
  }
  void Agrega(std::string id, Dibujo d) {
    ids.push_back(id);
    dibujos.emplace(std::move(id), std::move(d));
  }
};

const Catalogo& ElCatalogo() {
  static const Catalogo catalogo;
  return catalogo;
}

}  // namespace

const Dibujo* BuscaDibujo(std::string_view id) {
  const auto& d = ElCatalogo().dibujos;
  const auto it = d.find(id);
  return it == d.end() ? nullptr : &it->second;
}

const Dibujo& DibujoSombra() { return ElCatalogo().sombra; }

int AltoDeNivel(const Dibujo& d, int nivel) { return d.base << nivel; }
int AnchoDeNivel(const Dibujo& d, int nivel) {
  return static_cast<int>(std::lround(d.aspecto * AltoDeNivel(d, nivel)));
}

std::optional<Lamina> PintaNivel(std::string_view id, int nivel, bool transpuesta) {
  const Dibujo* d = id == "tablero:sombra" ? &DibujoSombra() : BuscaDibujo(id);
  if (!d) return std::nullopt;
  Lamina l;
  l.ancho = AnchoDeNivel(*d, nivel);
  l.alto = AltoDeNivel(*d, nivel);
  if (transpuesta) std::swap(l.ancho, l.alto);
  l.argb = Rasteriza(l.ancho, l.alto, d->unidades, d->pintor, transpuesta);
  return l;
}

const std::vector<std::string>& IdsDeDibujos() { return ElCatalogo().ids; }

const std::vector<std::string>& SkinsDeDibujos() {
  static const std::vector<std::string> skins = [] {
    std::vector<std::string> v;
    for (const Skin& s : kSkins) v.emplace_back(s.id);
    return v;
  }();
  return skins;
}

Color ColorDeSkinArte(std::string_view skin) {
  for (const Skin& s : kSkins)
    if (skin == s.id) return Color::FromRgb(s.rgb);
  return Color::FromRgb(0x9AA0A6);
}

}  // namespace puntos::arte
