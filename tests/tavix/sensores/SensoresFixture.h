#pragma once
// A scene for the sensor tests: an engine on a manual clock (no camera, so
// screen pixels are world units), and a receiver that writes down every
// message it gets.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Collider2D.h"
#include "platform/engine/Engine.h"

namespace puntos::testing {

using Registro = std::vector<std::string>;

class Oyente : public ComponentOf<Oyente> {
 public:
  Oyente(Registro* r, std::string n) : registro(r), nombre(std::move(n)) {
    receive("StartPosition", &Oyente::MStartPosition);
    receive("OnClickRight", &Oyente::MOnClickRight);
    receive("OnClickLeft", &Oyente::MOnClickLeft);
    receive("OnClickDown", &Oyente::MOnClickDown);
    receive("OnClickUp", &Oyente::MOnClickUp);
    receive("Abrir", &Oyente::MAbrir);
    receive("Entra", &Oyente::MEntra);
    receive("Sale", &Oyente::MSale);
    receive("Hola", &Oyente::MHola);
    receive("OnClickZoom", &Oyente::Zoom);
    receive("OnDrawUpdateDelta", &Oyente::Delta);
    receive("AbrirCon", &Oyente::Texto);
    receive("tomarDanio", &Oyente::Danio);
  }
  void MStartPosition() { registro->push_back(nombre + ":StartPosition"); }
  void MOnClickRight() { registro->push_back(nombre + ":OnClickRight"); }
  void MOnClickLeft() { registro->push_back(nombre + ":OnClickLeft"); }
  void MOnClickDown() { registro->push_back(nombre + ":OnClickDown"); }
  void MOnClickUp() { registro->push_back(nombre + ":OnClickUp"); }
  void MAbrir() { registro->push_back(nombre + ":Abrir"); }
  void MEntra() { registro->push_back(nombre + ":Entra"); }
  void MSale() { registro->push_back(nombre + ":Sale"); }
  void MHola() { registro->push_back(nombre + ":Hola"); }
  void Zoom(float v) { zoom.push_back(v); }
  void Delta(Vec2 v) { deltas.push_back(v); }
  void Texto(const std::string& t) { registro->push_back(nombre + ":AbrirCon(" + t + ")"); }
  void Danio(int d) { danio.push_back(d); }

  Registro* registro;
  std::string nombre;
  std::vector<float> zoom;
  std::vector<Vec2> deltas;
  std::vector<int> danio;
};

// A box collider of `size` centred at `at` on a new object.
inline SceneObject& ObjetoConCaja(Scene& s, std::string nombre, Vec2 at, Vec2 size, SceneObject* padre = nullptr) {
  SceneObject& o = s.CreateObject(std::move(nombre), padre);
  o.transform().localPosition = {at.x, at.y, 0};
  o.AddComponent<BoxCollider2D>().size = size;
  return o;
}

}  // namespace puntos::testing
