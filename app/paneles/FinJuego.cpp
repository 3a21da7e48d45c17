#include "app/PantallaJuego.h"
#include "app/escena/EstrellasEnSecuencia.h"
#include "app/escena/EtiquetasAsientos.h"
#include "app/escena/MarcadorFinal.h"
#include "app/escena/SoloConRevision.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/StackLayout.h"

namespace puntos::pantallas::finjuego {
namespace {

using namespace aperturas;

class PantallaDeFinJuego final : public PantallaJuego {
 public:
  using PantallaJuego::PantallaJuego;
  void Construir() override;
  void Enlazar() override;
};

void PantallaDeFinJuego::Construir() {
  SceneObject& p = Panel("FinJuegoMenu");
  UiFinJuego& fin = p.AddComponent<UiFinJuego>();
  // One column: title, stars, the seats' scores, the table, the level, and
  // the buttons at the bottom (the next challenge's only in challenges).
  SceneObject& c = Contenido(p, 16);
  Text& titulo = TextoEn(Ancha("Titulo", c, 200), "", 110, kPapel, TextAlignment::Center, FontStyle::Bold);
  titulo.wrap = true;
  fin.VictoriaDerrotaText = titulo;

  // A row, so that right to left the first star fills at the right.
  SceneObject& estrellas = Hilera("Estrellas", c, 30);
  estrellas.AddComponent<LayoutElement>(660.f, 190.f);
  auto& filaEstrellas = *estrellas.GetComponent<HorizontalStack>();
  filaEstrellas.stretchCross = false;
  filaEstrellas.crossAlignment = LayoutAlign::Center;
  Animator& animador = estrellas.AddComponent<Animator>();
  animador.AddState("Quieto");
  animador.AddState(UiFinJuego::kEstadoEstrellas);
  estrellas.AddComponent<Final3EstrellasAnimatorController>();
  fin.AnimacionEstrellas = animador;
  std::array<Ref<SceneObject>*, 3> refs{&fin.Estrella1, &fin.Estrella2, &fin.Estrella3};
  auto& secuencia = estrellas.AddComponent<EstrellasEnSecuencia>();
  secuencia.animador = animador;
  secuencia.estado = UiFinJuego::kEstadoEstrellas;
  for (std::size_t k = 0; k < refs.size(); ++k) {
    SceneObject& hueco = Pieza("Hueco" + std::to_string(k + 1), estrellas, 200, 180);
    Imagen(hueco, "estrella-vacia", kOro);
    SceneObject& estrella = Relleno("Estrella" + std::to_string(k + 1), hueco);
    Imagen(estrella, "estrella", kOro);
    estrella.SetActive(false);
    *refs[k] = estrella;
    secuencia.estrellas.emplace_back(estrella);
  }

  // The final score of every seat: face, name and boxes, a tile each.
  SceneObject& marcador = Hilera("Marcador", c, 20);
  marcador.AddComponent<LayoutElement>(960.f, 130.f);
  auto& final = p.AddComponent<MarcadorFinal>();
  final.tablero = e_.tablero;
  final.nombrar = false;  // the seats' names, as on the match's tiles
  auto& nombres = p.AddComponent<EtiquetasAsientos>();
  nombres.tablero = e_.tablero;
  nombres.controlador = e_.controlador;
  for (int k = 0; k < 4; ++k) {
    SceneObject& ficha = Pila("Asiento" + std::to_string(k + 1), marcador, 6);
    ficha.AddComponent<LayoutElement>().flexibleWidth = 1;
    Imagen(ficha, "panel", kPizarraClara);
    ficha.GetComponent<VerticalStack>()->padding = Padding::Sides(10, 6);
    MarcadorFinal::Ficha f;
    f.raiz = ficha;
    Text& nombre = TextoEn(Pieza("Nombre", ficha, -1, 54), "", 48, kGris, TextAlignment::Center, FontStyle::Regular);
    nombre.minFontSize = kLetraPequena;
    f.nombre = nombre;
    nombres.nombres.emplace_back(nombre);
    SceneObject& fila = Hilera("Fila", ficha, 12);
    fila.AddComponent<LayoutElement>().flexibleHeight = 1;
    fila.GetComponent<HorizontalStack>()->alignment = LayoutAlign::Center;
    fila.GetComponent<HorizontalStack>()->stretchCross = false;
    f.cara = Imagen(Pieza("Cara", fila, 52, 52), "cara-0", Color{1, 1, 1, 1});
    f.puntos = TextoEn(Pieza("Puntos", fila, 90, 60), "", 60, kPapel, TextAlignment::Center, FontStyle::Bold);
    final.fichas.push_back(f);
  }

  // The two-column table, centred in the column: each row a caption taking
  // what the value leaves, then the value; right to left the rows mirror,
  // the caption on the right.
  SceneObject& tabla = Pila("Tabla", c, 4);
  tabla.AddComponent<LayoutElement>(840.f, -1.f);
  const auto fila = [&](const std::string& nombre, const std::string& id, Ref<Text>& valor) -> SceneObject& {
    SceneObject& f = Hilera("Fila" + nombre, tabla, 20);
    f.AddComponent<LayoutElement>(-1.f, 76.f);
    SceneObject& pie = Pieza(nombre + "Pie", f, 0, -1);
    pie.GetComponent<LayoutElement>()->flexibleWidth = 1;
    Traducido(pie, id, kLetraPequena + 8, kGris, TextAlignment::Left);
    valor = TextoEn(Pieza(nombre, f, 340, -1), "", kLetraBoton, kPapel, TextAlignment::Right, FontStyle::Bold);
    return f;
  };
  fila("Tiempo", "tiempo", fin.TiempoText);
  fila("MejorCombo", "mejor", fin.MejorComboText);
  fila("Efectividad", "efectividad", fin.EfectividadText);
  fila("Puntos", "puntuacion", fin.PuntosText);
  fila("Dinero", "monedasGanadas", fin.DineroText);
  // The hints used, in matches against the computer: a sixth row in the same style.
  fin.PistasFila = fila("Pistas", "pistasUsadas", fin.PistasText);
  fin.NivelText =
      TextoEn(Pieza("Nivel", c, 840, 70), "", kLetraPequena, kGris, TextAlignment::Center, FontStyle::Regular);

  Hueco(c);
  fin.SiguienteDesafio = BotonApilado("Fin", c, "Siguiente", "siguienteDesafio", kAcento);
  BotonApilado("Fin", c, "Reiniciar", "reiniciar");
  // The review of the match, where it can be reviewed (app/paneles/Revision.cpp).
  auto& revisable = p.AddComponent<SoloConRevision>();
  revisable.tablero = e_.tablero;
  revisable.controlador = e_.controlador;
  revisable.objeto = BotonApilado("Fin", c, "Revisar", "revisar", kPizarraClara, kPapel).owner();
  BotonApilado("Fin", c, "Menu", "menu", kPizarraClara, kPapel);
  e_.finJuego = p;
  Registrar("finJuego", p, "Fin/Menu");
  e_.fin = fin;
  e_.controlador->FinJuegoMenu = fin;
}

void PantallaDeFinJuego::Enlazar() {
  const Ref<JuegoPuntosYRayas> c = e_.controlador;
  const EscenaJuego& e = e_;

  // End screen.
  Al("Fin/Siguiente", [c] {
    if (c) c->OnClickContinuarSiguienteDesafio();
  });
  Al("Fin/Reiniciar", [c] {
    if (c) c->OnClickReiniciarJuego();
  });
  Al("Fin/Menu", [fin = e.finJuego, p = e.principal] {
    Ocultar(fin);
    Mostrar(p);
  });
}

// The seed of the end screen's match: with it the plain player wins every
// box of an arcade 4 x 4 against the Facil computer (three stars). Should the
// computer's play change, the end-to-end test of the screens says so; pick a
// seed that wins everything again.
constexpr std::uint64_t kSemillaFin = 1;

[[maybe_unused]] const bool registrada = RegistrarPantalla<PantallaDeFinJuego>(
    900, {{"fin",
           "fin[:4]  the end screen of an arcade 4 x 4 won with every box (three stars), or of a local match of four "
           "seats on 4 x 4",
           [](std::string_view a) { return a.empty() || a == "4" ? std::string() : "takes no argument or 4"; },
           [](Scene& s, std::string_view a, const OpcionesPantalla& o) {
             const auto alFinal =
                 Hasta([](const EscenaJuego& e) { return e.finJuego->activeInHierarchy(); }, 20, "the end screen");
             if (a == "4") {
               ConstruirConGuion(
                   s, o,
                   {Tocar("Principal/Multijugador"), Tocar("Multijugador/Jugadores4"), Tocar("Multijugador/Tamano4"),
                    Jugar({-1}, kRitmo, [](Guion&) { return false; }), alFinal, Esperar(3)});
               return;
             }
             ConstruirConGuion(s, o,
                               {Tocar("Principal/Arcade"), Tocar("Arcade/a4"),
                                Jugar({0}, kRitmo, [](Guion&) { return false; }), alFinal, Esperar(3)},
                               kSemillaFin);
           }}});

}  // namespace
}  // namespace puntos::pantallas::finjuego
