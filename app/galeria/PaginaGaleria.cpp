/*
 * Builds a gallery page as rows stacked from the top down, and turns stored values and long texts
 * into lines that fit them. The row builders all go through Fila, which keeps the running height
 * and row count, so the order of calls is the order on the page. Fixed texts are wrapped once,
 * while live rows pair a text or bar with a component that holds a function to read from. Those
 * functions outlive the builder call, so what they capture must last as long as the row.
 */
#include "app/galeria/PaginaGaleria.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "app/galeria/BarraViva.h"
#include "app/galeria/BitacoraGaleria.h"
#include "app/galeria/PiezasGaleriaKit.h"
#include "app/galeria/TextoVivo.h"
#include "platform/data/PreferenceStore.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/StackLayout.h"

namespace puntos {

using namespace galeria;

namespace {

// Characters of DejaVu Sans that fit `ancho` reference pixels at `letra`
// (about 0.55 em each on average).
std::size_t Columnas(float ancho, float letra) { return static_cast<std::size_t>(ancho / (letra * 0.55f)); }

// 1080 - 2 * 43 = 994 pixels; at letter size 44 that gives 994 / 24.2, cut down to 41 columns.
constexpr float kAnchoArea = kAncho - 2 * kMargen;

}  // namespace

// Greedy wrap in one pass, with enLinea counting the columns of the current output line. With 5
// columns, "ab cdef" overflows at 'e': the space becomes a line break, "cd" moves down as 2
// columns, and the result is "ab\ncdef". Zero columns returns the text unwrapped.
std::string EnvolverTexto(std::string_view texto, std::size_t columnas) {
  if (columnas == 0) return std::string(texto);
  std::string out;
  std::size_t enLinea = 0;
  std::size_t ultimoEspacio = std::string::npos;  // in `out`, on the current line
  for (char c : texto) {
    if (c == '\n') {
      out += c;
      enLinea = 0;
      ultimoEspacio = std::string::npos;
      continue;
    }
    // Continuation bytes of UTF-8 take no column.
    const bool columna = (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    if (c == ' ' && enLinea == columnas) {
      // A space where the line is full ends it.
      out += '\n';
      enLinea = 0;
      ultimoEspacio = std::string::npos;
      continue;
    }
    // Only a byte that starts a character can force a break, so a multi-byte character is never
    // split.
    if (columna && enLinea == columnas) {
      if (ultimoEspacio != std::string::npos) {
        out[ultimoEspacio] = '\n';
        enLinea = 0;
        // The characters after the replaced space now open the new line, so they are counted
        // again. They number at most columnas - 1, which leaves room for the pending one.
        for (std::size_t k = ultimoEspacio + 1; k < out.size(); ++k)
          if ((static_cast<unsigned char>(out[k]) & 0xC0) != 0x80) ++enLinea;
      } else {
        out += '\n';
        enLinea = 0;
      }
      ultimoEspacio = std::string::npos;
    }
    // Taken before the append, so it is the index of the space itself.
    if (c == ' ') ultimoEspacio = out.size();
    out += c;
    if (columna) ++enLinea;
  }
  return out;
}

std::string TextoDeRegistro(const PreferenceStore& prefs, const std::string& clave) {
  if (!prefs.HasKey(clave)) return "(nothing stored)";
  // A key holds one kind; reading another kind gives the default.
  constexpr std::string_view kOtroTipo = "\x01";
  // A default that differs from ordinary text tells a stored empty string, which is returned as it
  // is, from a key of another kind. NaN does the same job for floats below, and what remains is
  // read as an integer.
  if (std::string texto = prefs.GetString(clave, kOtroTipo); texto != kOtroTipo) return texto;
  const float real = prefs.GetFloat(clave, std::numeric_limits<float>::quiet_NaN());
  if (!std::isnan(real)) {
    char t[48];
    std::snprintf(t, sizeof t, "%g  (float)", static_cast<double>(real));
    return t;
  }
  return std::to_string(prefs.GetInt(clave, 0)) + "  (int)";
}

PaginaGaleria::PaginaGaleria(Scene& scene, SceneObject& area) : scene_(scene), area_(area) {
  auto& pila = area_.AddComponent<VerticalStack>(kEspacio);
  pila.alignment = LayoutAlign::Start;
}

Engine& PaginaGaleria::engine() const { return scene_.engine(); }

SceneObject& PaginaGaleria::Objeto(const std::string& nombre) { return scene_.CreateObject(nombre); }

SceneObject& PaginaGaleria::Fila(float alto) {
  // The gap goes only between rows: after a first row of 70, the second starts at 94.
  if (filas_ > 0) y_ += kEspacio;
  // Placed by the area's stack; the offsets only hold until its first layout.
  SceneObject& o = Elemento(scene_, "Fila" + std::to_string(++filas_), area_, {0, 0}, {1, 0}, {0, y_}, {0, y_ + alto});
  // Minimum and requested height are equal, so the row does not offer to shrink; Bitacora relaxes
  // this for its own row.
  o.AddComponent<LayoutElement>(-1.f, alto).minHeight = alto;
  y_ += alto;
  return o;
}

Text& PaginaGaleria::Etiqueta(const std::string& texto, float alto, float letra, Color color) {
  const std::string envuelto = EnvolverTexto(texto, Columnas(kAnchoArea, letra));
  // The row grows to the lines the text takes.
  const float lineas = static_cast<float>(1 + std::count(envuelto.begin(), envuelto.end(), '\n'));
  // One line at size 44 needs 57.2, so a row of 70 stays as asked; two lines need 114.4 and raise
  // it.
  return Letras(Fila(std::max(alto, lineas * letra * 1.3f)), envuelto, letra, color, TextAlignment::TopLeft);
}

std::vector<Button*> PaginaGaleria::Botones(const std::vector<Accion>& acciones, float alto) {
  std::vector<Button*> botones;
  SceneObject& fila = Fila(alto);
  const float n = static_cast<float>(acciones.size());
  for (std::size_t k = 0; k < acciones.size(); ++k) {
    const float desde = static_cast<float>(k) / n;
    const float hasta = static_cast<float>(k + 1) / n;
    // Anchors split the row into equal shares, and each inner edge gives up 12 pixels, leaving a
    // gap of 24 between neighbours. The outer edges stay flush with the row.
    SceneObject& celda =
        Elemento(scene_, "Boton" + std::to_string(k + 1), fila, {desde, 0}, {hasta, 1},
                 {k == 0 ? 0.f : kEspacio / 2, 0}, {k + 1 == acciones.size() ? 0.f : -kEspacio / 2, 0});
    botones.push_back(&Boton(celda, acciones[k].first, acciones[k].second));
  }
  return botones;
}

Button& PaginaGaleria::Boton(SceneObject& padre, const std::string& texto, std::function<void()> accion, float letra) {
  auto& fondo = padre.AddComponent<Image>("boton");
  fondo.color = kPapel;
  Button& b = padre.AddComponent<Button>();
  // An empty action leaves a button that has no listener from here.
  if (accion) b.onClick.AddListener(std::move(accion));
  SceneObject& etiqueta = Elemento(scene_, "Etiqueta", padre, {0, 0}, {1, 1}, {12, 0}, {-12, 0});
  Letras(etiqueta, texto, letra, kTinta, TextAlignment::Center, FontStyle::Bold);
  return b;
}

Text& PaginaGaleria::Tarjeta(const std::string& texto, float alto, float letra) {
  SceneObject& fila = Fila(alto);
  fila.AddComponent<Image>("").color = kFondoClaro;
  SceneObject& dentro = Elemento(scene_, "Texto", fila, {0, 0}, {1, 1}, {20, 4}, {-20, -4});
  return Letras(dentro, texto, letra, kAcento, TextAlignment::Center, FontStyle::Bold);
}

Text& PaginaGaleria::Vivo(std::function<std::string()> texto, float alto, float letra) {
  SceneObject& fila = Fila(alto);
  fila.AddComponent<Image>("").color = kFondoClaro;
  SceneObject& dentro = Elemento(scene_, "Texto", fila, {0, 0}, {1, 1}, {20, 8}, {-20, -8});
  Text& t = Letras(dentro, "", letra, kPapel, TextAlignment::Left);
  auto& vivo = dentro.AddComponent<TextoVivo>();
  vivo.texto = t;
  vivo.fuente = std::move(texto);
  // Read once while building, so whatever the function uses must be ready before Vivo is called.
  // It goes through vivo.fuente because the parameter has been moved from.
  t.text = vivo.fuente();
  return t;
}

Text& PaginaGaleria::Registro(const std::string& clave, float alto) {
  Etiqueta("stored under " + clave, 56, kLetraPequena, kGris);
  SceneObject& fila = Fila(alto);
  fila.AddComponent<Image>("").color = kPapel;
  SceneObject& dentro = Elemento(scene_, "Registro", fila, {0, 0}, {1, 1}, {20, 10}, {-20, -10});
  Text& t = Letras(dentro, "", kLetra, kTinta, TextAlignment::TopLeft);
  auto& vivo = dentro.AddComponent<TextoVivo>();
  vivo.texto = t;
  PreferenceStore* prefs = &engine().preferences();
  // The key is copied because the caller's string may be a temporary. The 40 pixels are the card's
  // two side insets, leaving 39 columns.
  vivo.fuente = [prefs, clave, columnas = Columnas(kAnchoArea - 40, kLetra)] {
    return EnvolverTexto(TextoDeRegistro(*prefs, clave), columnas);
  };
  t.text = vivo.fuente();
  return t;
}

Text& PaginaGaleria::Bitacora(float alto, std::size_t lineas) {
  Etiqueta("log", 56, kLetraPequena, kGris);
  // The last row: it gives up height when the page is full.
  SceneObject& fila = Fila(alto);
  // Relies on the LayoutElement that Fila adds. A row of 200 may shrink to 100, while one below
  // 100 keeps its height.
  fila.GetComponent<LayoutElement>()->minHeight = std::min(alto, 100.f);
  fila.AddComponent<Image>("").color = kFondoClaro;
  SceneObject& dentro = Elemento(scene_, "Bitacora", fila, {0, 0}, {1, 1}, {20, 10}, {-20, -10});
  Text& t = Letras(dentro, "", kLetraPequena, kPapel, TextAlignment::TopLeft);
  auto& bitacora = dentro.AddComponentWith<BitacoraGaleria>([lineas](BitacoraGaleria& b) { b.lineas = lineas; });
  auto& vivo = dentro.AddComponent<TextoVivo>();
  vivo.texto = t;
  vivo.fuente = [&bitacora, columnas = Columnas(kAnchoArea - 40, kLetraPequena)] {
    return EnvolverTexto(bitacora.Texto(), columnas);
  };
  return t;
}

Image& PaginaGaleria::Barra(std::function<float()> valor, float alto, Color color) {
  SceneObject& fila = Fila(alto);
  fila.AddComponent<Image>("").color = kFondoClaro;
  SceneObject& dentro = Elemento(scene_, "Relleno", fila, {0, 0}, {1, 1}, {0, 0}, {0, 0});
  Image& relleno = dentro.AddComponent<Image>("");
  relleno.color = color;
  relleno.fillMethod = FillMethod::Horizontal;
  auto& barra = dentro.AddComponent<BarraViva>();
  barra.relleno = relleno;
  // Unlike in Vivo, the function is only stored here, not called.
  barra.fuente = std::move(valor);
  return relleno;
}

}  // namespace puntos
