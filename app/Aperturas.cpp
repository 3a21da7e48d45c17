/*
 * Keeps the table of --open entries that static initialisers fill, and supplies the parts such
 * entries are made of: argument checks, tap scripts and builders. The argument checks return an
 * empty string for a good argument and the reason for a bad one. The builders end in
 * ConstruirConGuion, which writes the forced settings, builds the scene and adds the script, in
 * that order.
 */
#include "app/Aperturas.h"

#include <charconv>
#include <cstdio>
#include <memory>

#include "app/EscenaJuego.h"
#include "app/escena/AjustesAccesibilidad.h"
#include "platform/data/PreferenceStore.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"

namespace puntos {

namespace {

// Filled by static initialisers, so it is made on first use rather than
// being a namespace-scope object.
std::vector<ScreenEntry>& TablaAperturas() {
  static std::vector<ScreenEntry> tabla;
  return tabla;
}

}  // namespace

bool RegistrarApertura(ScreenEntry apertura) {
  std::vector<ScreenEntry>& tabla = TablaAperturas();
  if (apertura.name.empty() || !apertura.build || !apertura.check) {
    std::fprintf(stderr, "screens: an --open entry without a name, a check or a builder\n");
    return false;
  }
  for (const ScreenEntry& e : tabla) {
    if (e.name == apertura.name) {
      std::fprintf(stderr, "screens: --open %s is registered twice\n", apertura.name.c_str());
      return false;
    }
  }
  // Growing the vector can move its entries, so a pointer or reference to one entry does not
  // survive a later registration.
  tabla.push_back(std::move(apertura));
  return true;
}

const std::vector<ScreenEntry>& AperturasRegistradas() { return TablaAperturas(); }

namespace aperturas {

std::optional<int> Entero(std::string_view texto) {
  int v = 0;
  const auto [p, ec] = std::from_chars(texto.data(), texto.data() + texto.size(), v);
  // Parsing stops at the first character that is no digit, so "13x" yields 13 but leaves p short
  // of the end and is refused. Empty text, a leading plus or space, and a number too large for int
  // set ec.
  if (ec != std::errc() || p != texto.data() + texto.size()) return std::nullopt;
  return v;
}

std::string Rango(std::string_view arg, int desde, int hasta, std::string_view que) {
  const std::optional<int> n = Entero(arg);
  if (n && *n >= desde && *n <= hasta) return "";
  return std::string(que) + " is " + std::to_string(desde) + " to " + std::to_string(hasta) + ", not \"" +
         std::string(arg) + "\"";
}

std::string SinArgumento(std::string_view arg) { return arg.empty() ? "" : "takes no argument"; }

void ConstruirConGuion(Scene& scene, const OpcionesPantalla& o, std::vector<Guion::Paso> pasos,
                       std::optional<std::uint64_t> semilla) {
  OpcionesEscena opciones;
  opciones.carpetaAssets = o.carpetaAssets;
  opciones.semilla = o.semilla ? o.semilla : semilla;
  // Both settings go in before the scene is built, so that whatever reads them during the build
  // finds the forced values. Without the option the stored setting stays.
  if (!o.idioma.empty()) scene.engine().preferences().SetString("idiomaV2", o.idioma);
  if (o.tamanoTexto) scene.engine().preferences().SetInt(AjustesAccesibilidad::kClaveTexto, *o.tamanoTexto);
  ConstruirEscenaJuego(scene, opciones);
  if (!pasos.empty()) scene.CreateObject("Guion").AddComponent<Guion>(std::move(pasos));
}

std::function<void(Scene&, std::string_view, const OpcionesPantalla&)> DesdeMenu(std::vector<Guion::Paso> pasos) {
  pasos.push_back(Esperar(0.3));
  // The steps are held by value and copied at each call, so the builder outlives this function and
  // can run again with the full script.
  return [pasos](Scene& s, std::string_view, const OpcionesPantalla& o) { ConstruirConGuion(s, o, pasos); };
}

std::function<bool(Guion&)> HastaParte(double parte) {
  return [parte](Guion& g) {
    const int total = g.LineasTotales();
    // Drawn lines are the total less the free ones: with parte 0.45 and 40 lines, 17 are too few
    // and 18 enough. A total of 0 answers false before the board is touched.
    if (total <= 0 || static_cast<double>(total - static_cast<int>(g.LineasLibres().size())) < parte * total)
      return false;
    int cajas = 0;
    // Boxes count whoever closed them, summed over four player slots.
    for (int k = 0; k < 4; ++k) cajas += g.escena().tablero->PuntosJugador()[k];
    return cajas >= 2;
  };
}

Guion::Paso Reposo() { return Esperar(1.2); }

std::vector<Guion::Paso> PartidaArcade(int n, const OpcionesPantalla& o) {
  std::vector<Guion::Paso> pasos{Tocar("Principal/Arcade"), Tocar("Arcade/a" + std::to_string(n))};
  if (o.demo) {
    pasos.push_back(guion::Demostracion(*o.demo, kRitmo));
  } else {
    pasos.push_back(Jugar({0}, kRitmo, HastaParte(0.45)));
    pasos.push_back(Reposo());
  }
  return pasos;
}

}  // namespace aperturas
}  // namespace puntos
