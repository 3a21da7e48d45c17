#pragma once
// A board scene for the board's tests, on the manual clock with the log captured:
// - a camera showing world -10..10 on both axes of a 960 x 960 screen;
// - "PlantillaPunto", a switched-off cell template: a Punto whose holders "Lado",
//   "Arriba" and "Completo" hold one look per skin ("Lado_0", ..., "Lado_5000"),
//   each look a Sprite with an ItemSpawnV2 and an effect recorder below it; the
//   line holders also hold the touch zones ("ZonaLado", "ZonaArriba": a
//   BoxCollider2D and a SensorRaya), so a zone is as long as its bar;
// - "Juego": the Tablero and a fake owner (ITablero) that writes every message it
//   gets into the journal, with its child "eje" under which the cells go.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "board/ITablero.h"
#include "board/ItemSpawnV2.h"
#include "board/Punto.h"
#include "board/SensorRaya.h"
#include "board/Tablero.h"
#include "platform/engine/Collider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"
#include "platform/render/TextMesh.h"
#include "tests/platform/engine/EngineFixture.h"

namespace puntos::testing {

inline const std::vector<std::string> kSkins{"0", "1", "2", "3", "5000"};

inline std::string Texto(Vec2 v) {
  return std::to_string(static_cast<int>(v.x)) + "," + std::to_string(static_cast<int>(v.y));
}

// Writes "<cell> <look>.activarEfecto <id>" / ".desActivarEfecto" into the journal.
class EfectoGrabado : public ComponentOf<EfectoGrabado> {
 public:
  explicit EfectoGrabado(Journal* journal) : journal_(journal) {
    receive("activarEfecto", &EfectoGrabado::activarEfecto);
    receive("desActivarEfecto", &EfectoGrabado::desActivarEfecto);
  }
  void activarEfecto(int id) { Note("activarEfecto " + std::to_string(id)); }
  void desActivarEfecto() { Note("desActivarEfecto"); }

 private:
  void Note(const std::string& what) {
    const Punto* punto = owner().GetComponentInParent<Punto>();
    const std::string celda = punto ? Texto(punto->Ubicacion) + " " : "";
    journal_->push_back(celda + owner().parent()->name() + "." + what);
  }
  Journal* journal_;
};

// The board's owner: records the end reports with their time, and every message
// the board's object gets.
class JuegoFalso : public ComponentOf<JuegoFalso>, public ITablero {
 public:
  struct Final {
    std::string ganador;
    double tiempo;
  };

  explicit JuegoFalso(Journal* journal) : journal_(journal) {
    receive("MaxFPS", &JuegoFalso::MaxFPS);
    receive("CambioTurno", &JuegoFalso::CambioTurno);
    receive("ActualizarInterfazJuego", &JuegoFalso::ActualizarInterfazJuego);
    receive("ToqueLado", &JuegoFalso::ToqueLado);
    receive("ToqueArriba", &JuegoFalso::ToqueArriba);
  }
  void FinJuego(const std::string& Ganador) override { finales.push_back({Ganador, engine().time()}); }
  void MaxFPS() { journal_->push_back("MaxFPS"); }
  void CambioTurno() { journal_->push_back("CambioTurno"); }
  void ActualizarInterfazJuego() { journal_->push_back("ActualizarInterfazJuego"); }
  void ToqueLado(Vec2 v) { journal_->push_back("ToqueLado " + Texto(v)); }
  void ToqueArriba(Vec2 v) { journal_->push_back("ToqueArriba " + Texto(v)); }

  std::vector<Final> finales;

 private:
  Journal* journal_;
};

class EscenaTablero : public EngineTest {
 protected:
  static constexpr float kMedioAlto = 10;  // the camera shows -10..10

  EscenaTablero() {
    engine.SetScreenSize({960, 960});
    SceneObject& cam = scene().CreateObject("camara");
    cam.SetTag("MainCamera");
    cam.transform().localPosition = {0, 0, -10};
    camara = &cam.AddComponent<Camera>();
    camara->orthographicSize = kMedioAlto;

    plantilla = &CrearPlantilla(scene());
    plantilla->SetActive(false);

    juegoObjeto = &scene().CreateObject("Juego");
    tablero = &juegoObjeto->AddComponent<Tablero>();
    juego = &juegoObjeto->AddComponent<JuegoFalso>(&journal);
    eje = &scene().CreateObject("eje", juegoObjeto);
    tablero->puntoGameObjet = plantilla;
    tablero->eje = eje;
    tablero->VisualJugadorSeleccionada = {"0", "1", "2", "3"};
  }

  // A cell with the looks of kSkins and the two touch zones.
  SceneObject& CrearPlantilla(Scene& s) {
    SceneObject& celda = s.CreateObject("PlantillaPunto");
    Punto& punto = celda.AddComponent<Punto>();
    auto holder = [&](const std::string& nombre, std::vector<Ref<SceneObject>>& visuales) -> SceneObject& {
      SceneObject& h = s.CreateObject(nombre, &celda);
      for (const std::string& id : kSkins) {
        SceneObject& look = s.CreateObject(nombre + "_" + id, &h);
        look.AddComponent<Sprite>("barra", Color::FromRgb(0x808080), 1);
        look.AddComponent<ItemSpawnV2>(id);
        s.CreateObject("Efecto", &look).AddComponent<EfectoGrabado>(&journal);
        visuales.emplace_back(look);
      }
      return h;
    };
    punto.Lado = holder("Lado", punto.VisualLado);
    punto.Arriba = holder("Arriba", punto.VisualArriba);
    punto.Completo = holder("Completo", punto.VisualCompleto);
    auto zona = [&](SceneObject& h, const std::string& nombre, Vec2 tamano, SensorRaya::Modo modo) {
      SceneObject& z = s.CreateObject(nombre, &h);
      z.AddComponent<BoxCollider2D>().size = tamano;
      z.AddComponent<SensorRaya>(modo);
    };
    zona(*punto.Lado, "ZonaLado", {1, 0.5f}, SensorRaya::Modo::Lado);
    zona(*punto.Arriba, "ZonaArriba", {0.5f, 1}, SensorRaya::Modo::Arriba);
    punto.textMesh = s.CreateObject("Texto", &celda).AddComponent<TextMesh>();
    return celda;
  }

  // Builds the idle board of n x n dots (the board's Start), then, when asked,
  // starts a match with that many seats.
  void Construir(int n, int asientos = 2, bool empezar = true) {
    tablero->x = tablero->y = n;
    tablero->FijarLimiteJugadores(asientos);
    engine.Step();
    if (empezar) tablero->ReiniciarTablero();
    engine.Step();
    journal.clear();
  }

  Punto& Celda(int i, int j) { return *tablero->Puntos.at(i).at(j).Get(); }

  // Lines drawn directly, as the computer does.
  void Lado(int i, int j) { tablero->ToqueLado({float(i), float(j)}); }
  void Arriba(int i, int j) { tablero->ToqueArriba({float(i), float(j)}); }

  // A press on a line's touch zone, a little way along the bar from its dot, and one frame.
  void Tocar(int i, int j, Raya raya) {
    const float s = tablero->TamanioX / float(tablero->x - 1);
    const float a = 0.25f + (s - 0.5f) / 4;
    const Vec2 punto{s * i - tablero->desplazamiento, s * j - tablero->desplazamiento};
    const Vec2 mundo = raya == Raya::LADO ? Vec2{punto.x + a, punto.y} : Vec2{punto.x, punto.y + a};
    engine.input().Tap(camara->WorldToScreen(mundo, engine.screenSize()), 1);
    engine.Step();
  }

  // The skin ids of the looks switched on in a list.
  static std::vector<std::string> Encendidos(const std::vector<Ref<SceneObject>>& visuales) {
    std::vector<std::string> ids;
    for (const auto& v : visuales)
      if (v->activeSelf()) ids.push_back(v->GetComponent<ItemSpawnV2>()->Id);
    return ids;
  }

  // The journal without the effect lines.
  Journal Mensajes() const {
    Journal out;
    for (const auto& e : journal)
      if (e.find("Efecto") == std::string::npos) out.push_back(e);
    return out;
  }

  Camera* camara = nullptr;
  SceneObject* plantilla = nullptr;
  SceneObject* juegoObjeto = nullptr;
  SceneObject* eje = nullptr;
  Tablero* tablero = nullptr;
  JuegoFalso* juego = nullptr;
};

}  // namespace puntos::testing
