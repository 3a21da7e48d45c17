/*
 * Reads the how-to-play story's text from the assets and builds the card on which a story is
 * played. The builder works from the outside in: a container that can be hidden, the card, then
 * the portrait, line and choice buttons. The controller comes last because it takes the addresses
 * of the story, line and portrait made or passed in before it. Reading and building are separate,
 * so the caller turns the text into the `historiaXML` it passes in.
 */
#include "app/galeria/PanelHistoria.h"

#include <fstream>
#include <sstream>

#include "Tavix/historia/botonOpcionDialogo.h"
#include "Tavix/historia/controladorImagenPersonaje.h"
#include "Tavix/historia/personajeIcono.h"
#include "Tavix/idioma/RecursoIdiomas.h"
#include "Tavix/idioma/idiomaV2.h"
#include "Tavix/idioma/textoIdiomaV2.h"
#include "Tavix/ui/menuContenido.h"
#include "app/galeria/PaginaGaleria.h"
#include "app/piezas/Piezas.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace puntos {

namespace {

using piezas::Elemento;

// In reference pixels. kBorde is both the card's margin and the gap between its pieces, so the
// sums below must change together.
constexpr float kBorde = 30;
constexpr float kRetrato = 240;
constexpr float kAltoBoton = 130;

}  // namespace

// An empty file also gives an empty text, but without the warning, so a caller cannot tell the two
// cases apart by the result.
std::string LeerHistoriaTutorial(Logger& log) {
  const std::filesystem::path ruta = CarpetaAssets() / "historias" / "tutorial.xml";
  std::ifstream in(ruta, std::ios::binary);
  if (!in) {
    log.Warning("No se pudo leer la historia " + ruta.string());
    return {};
  }
  std::ostringstream texto;
  texto << in.rdbuf();
  return texto.str();
}

controladorDeDialogo& ConstruirPanelHistoria(Scene& s, SceneObject& padre, historiaXML& historia,
                                             const MarcoPanelHistoria& marco) {
  using namespace galeria;
  // What shows and hides: the veil, if any, with the card on it.
  SceneObject& contenido = Elemento(s, "Contenido", padre, {0, 0}, {1, 1}, {0, 0}, {0, 0});
  // The veil sits on the container rather than on `padre`, so it goes away together with the card.
  if (marco.velo) contenido.AddComponent<Image>("").color = Color{0, 0, 0, 0.6f};
  SceneObject& tarjeta =
      Elemento(s, "Tarjeta", contenido, marco.anclaMin, marco.anclaMax, marco.desdeMin, marco.desdeMax);
  tarjeta.AddComponent<Image>("panel").color = kFondoClaro;

  // Right to left, the card is mirrored: the portrait on the right and the
  // first choice on the right.
  const bool rtl = idiomaV2::idiomaActual(s.engine()) == "AR";
  // The direction is read once, here: a later change of language does not move the pieces of a
  // card already built.
  SceneObject& retrato =
      rtl ? Elemento(s, "Retrato", tarjeta, {1, 0}, {1, 0}, {-(kBorde + kRetrato), kBorde},
                     {-kBorde, kBorde + kRetrato})
          : Elemento(s, "Retrato", tarjeta, {0, 0}, {0, 0}, {kBorde, kBorde}, {kBorde + kRetrato, kBorde + kRetrato});
  Image& imagen = retrato.AddComponent<Image>("retrato-tavo-normal");
  imagen.preserveAspect = true;
  imagen.raycastTarget = false;
  auto& personaje = retrato.AddComponent<controladorImagenPersonaje>();
  const std::pair<const char*, const char*> personajes[] = {{"Tavo", "tavo"}, {"Lia", "lia"}};
  for (const auto& [nombre, arte] : personajes) {
    // The characters hang from `padre`, outside the container, so hiding the card leaves them
    // active.
    auto& p = s.CreateObject(std::string("Personaje") + nombre, &padre).AddComponent<personajeIcono>();
    p.nombre = nombre;
    // For Lia, for instance, the happy picture becomes "retrato-lia-feliz"; each new character
    // needs all four pictures under such names.
    const std::string base = std::string("retrato-") + arte + "-";
    p.expresionNormal = base + "normal";
    p.expresionFeliz = base + "feliz";
    p.expresionTriste = base + "triste";
    p.expresionMolesto = base + "molesto";
    personaje.personajes.emplace_back(&p);
  }
  auto& jugador = s.CreateObject("PersonajeJugador", &padre).AddComponent<personajeIcono>();
  jugador.nombre = "nombrejugador";
  // The player has a single picture, so every expression points to it and none is left unset.
  jugador.expresionNormal = jugador.expresionFeliz = jugador.expresionTriste = jugador.expresionMolesto =
      "retrato-jugador";
  personaje.personajes.emplace_back(&jugador);

  // The line beside the portrait, centred so that it reads in either direction.
  const float antes = rtl ? kBorde : 2 * kBorde + kRetrato, despues = rtl ? 2 * kBorde + kRetrato : kBorde;
  // Left to right, the line starts at 2 * 30 + 240 = 300, a gap of 30 after the portrait's edge at
  // 270. It ends 190 above the card's bottom, 30 above the buttons, whose top is at 160.
  SceneObject& lineaObj =
      Elemento(s, "Linea", tarjeta, {0, 0}, {1, 1}, {antes, kBorde}, {-despues, -(2 * kBorde + kAltoBoton)});
  Text& linea = piezas::Rotulo(
      lineaObj, "", {.tamano = 50, .color = kPapel, .alineacion = TextAlignment::Top, .minimo = 44, .envolver = true});

  for (int i = 0; i < 2; ++i) {
    // Choice 0 goes left, or right when mirrored: with rtl, (0 == 0) != true is false. Each button
    // gives up half a border on its inner side, 15 + 15, leaving 30 between them.
    const bool izquierda = (i == 0) != rtl;
    const float desde = izquierda ? 0.f : 0.5f, hasta = izquierda ? 0.5f : 1.f;
    SceneObject& b = Elemento(s, "Opcion" + std::to_string(i), tarjeta, {desde, 1}, {hasta, 1},
                              {izquierda ? kBorde : kBorde / 2, -(kBorde + kAltoBoton)},
                              {izquierda ? -kBorde / 2 : -kBorde, -kBorde});
    b.AddComponent<Image>("boton").color = i == 0 ? kAcento : kPapel;
    b.AddComponent<Button>();
    SceneObject& rotulo = Elemento(s, "Rotulo", b, {0, 0}, {1, 1}, {12, 0}, {-12, 0});
    piezas::Rotulo(rotulo, "", {.tamano = kLetra, .color = kTinta, .estilo = FontStyle::Bold, .minimo = 36});
    rotulo.AddComponent<textoIdiomaV2>();
    b.AddComponent<botonOpcionDialogo>();
  }

  padre.AddComponent<menuContenido>().contenido = &contenido;
  // The controller shares the caller's story by address, not a copy.
  return padre.AddComponentWith<controladorDeDialogo>([&](controladorDeDialogo& d) {
    d.historia = &historia;
    d.dialogo = &linea;
    d.personaje = &personaje;
    // Sky blue and yellow both read on the dark card (the default blue does not).
    d.colorJugador = "#56B4E9";
    d.buscarJuegoAutomatico = true;
  });
}

}  // namespace puntos
