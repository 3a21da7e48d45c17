#include "app/ConstructorJuego.h"
#include "app/escena/EstrellasEnSecuencia.h"
#include "app/escena/EtiquetasAsientos.h"
#include "app/escena/MarcadorFinal.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/StackLayout.h"

namespace puntos {

void ConstructorJuego::FinJuego() {
  SceneObject& p = Panel("FinJuegoMenu");
  UiFinJuego& fin = p.AddComponent<UiFinJuego>();
  SceneObject& titulo = Elemento("Titulo", p, {0, 0}, {1, 0}, {kMargen, 120}, {-kMargen, 360});
  fin.VictoriaDerrotaText = TextoEn(titulo, "", 110, kPapel, TextAlignment::Center, FontStyle::Bold);

  SceneObject& estrellas = Centrada("Estrellas", p, 400, 660, 200);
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
    SceneObject& hueco = Caja("Hueco" + std::to_string(k + 1), estrellas, static_cast<float>(k) * 230, 10, 200, 180);
    Imagen(hueco, "estrella-vacia", kOro);
    SceneObject& estrella = Relleno("Estrella" + std::to_string(k + 1), hueco);
    Imagen(estrella, "estrella", kOro);
    estrella.SetActive(false);
    *refs[k] = estrella;
    secuencia.estrellas.emplace_back(estrella);
  }

  // The final score of every seat: face, name and boxes, a tile each.
  SceneObject& marcador = Centrada("Marcador", p, 610, 960, 130);
  marcador.AddComponent<HorizontalStack>(20.f);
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

  // The two-column table: caption, value.
  struct Fila {
    const char* id;
    const char* nombre;
    Ref<Text>* valor;
  };
  const Fila filas[] = {{"tiempo", "Tiempo", &fin.TiempoText},
                        {"mejor", "MejorCombo", &fin.MejorComboText},
                        {"efectividad", "Efectividad", &fin.EfectividadText},
                        {"puntuacion", "Puntos", &fin.PuntosText},
                        {"monedasGanadas", "Dinero", &fin.DineroText}};
  float y = 760;
  for (const Fila& f : filas) {
    Traducido(Caja(std::string(f.nombre) + "Pie", p, 120, y, 480, 80), f.id, kLetraPequena + 8, kGris,
              TextAlignment::Left);
    *f.valor =
        TextoEn(Caja(f.nombre, p, 620, y, 340, 80), "", kLetraBoton, kPapel, TextAlignment::Right, FontStyle::Bold);
    y += 84;
  }
  // The hints used, in matches against the computer: a sixth row in the same style.
  SceneObject& fila = Caja("FilaPistas", p, 120, y, 840, 80);
  Traducido(Caja("PistasPie", fila, 0, 0, 480, 80), "pistasUsadas", kLetraPequena + 8, kGris, TextAlignment::Left);
  fin.PistasText =
      TextoEn(Caja("Pistas", fila, 500, 0, 340, 80), "", kLetraBoton, kPapel, TextAlignment::Right, FontStyle::Bold);
  fin.PistasFila = fila;
  y += 84;
  fin.NivelText =
      TextoEn(Centrada("Nivel", p, y, 840, 80), "", kLetraPequena, kGris, TextAlignment::Center, FontStyle::Regular);

  fin.SiguienteDesafio = BotonGrande("Fin", p, "Siguiente", "siguienteDesafio", 1300, kAcento);
  BotonGrande("Fin", p, "Reiniciar", "reiniciar", 1470);
  BotonGrande("Fin", p, "Menu", "menu", 1640, kPizarraClara, kPapel);
  e_.finJuego = p;
  e_.fin = fin;
  e_.controlador->FinJuegoMenu = fin;
}

void ConstructorJuego::EnlazarFinJuego() {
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

}  // namespace puntos
