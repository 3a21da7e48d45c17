#include "app/ConstructorJuego.h"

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
  for (std::size_t k = 0; k < refs.size(); ++k) {
    SceneObject& hueco = Caja("Hueco" + std::to_string(k + 1), estrellas, static_cast<float>(k) * 230, 10, 200, 180);
    Imagen(hueco, "estrella-vacia", kOro);
    SceneObject& estrella = Relleno("Estrella" + std::to_string(k + 1), hueco);
    Imagen(estrella, "estrella", kOro);
    estrella.SetActive(false);
    *refs[k] = estrella;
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
  float y = 660;
  for (const Fila& f : filas) {
    Traducido(Caja(std::string(f.nombre) + "Pie", p, 120, y, 480, 90), f.id, kLetraPequena + 8, kGris,
              TextAlignment::Left);
    *f.valor =
        TextoEn(Caja(f.nombre, p, 620, y, 340, 90), "", kLetraBoton, kPapel, TextAlignment::Right, FontStyle::Bold);
    y += 100;
  }
  // The hints used, in matches against the computer: a sixth row in the same style.
  SceneObject& fila = Caja("FilaPistas", p, 120, y, 840, 90);
  Traducido(Caja("PistasPie", fila, 0, 0, 480, 90), "pistasUsadas", kLetraPequena + 8, kGris, TextAlignment::Left);
  fin.PistasText =
      TextoEn(Caja("Pistas", fila, 500, 0, 340, 90), "", kLetraBoton, kPapel, TextAlignment::Right, FontStyle::Bold);
  fin.PistasFila = fila;
  y += 100;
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
