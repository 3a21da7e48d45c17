#pragma once
// Punto: the cell view of one dot (i, j) of the board: the dot, the bars of its
// Lado and Arriba lines, the face of its box and, below it, the two touch zones
// (SensorRaya) of those lines. On a board it shows the board's model: the board
// hands every view it builds its cell (MostrarCelda), and the view reads the
// cell's texts from the model and writes the owners it shows into it. A view not
// on a board (the template, previews) keeps a record of its own, PuntoDatosLocal,
// which starts ("no", "no", "no"); so does a view of a board since rebuilt.
//
// Showing an owner switches on the look (a child object labelled with an
// ItemSpawnV2) whose skin id equals the owner text and broadcasts its effect to
// the look's parent and below: "activarEfecto" 5 for a line, "desActivarEfecto"
// then "activarEfecto" 7 for a box; the neutral skin "5000" starts no effect.
// An owner without a look logs "Id no encontrado <id>" and shows the first look.
// Line looks are only ever switched on (a drawn line stays drawn); the box face
// switches the other looks off, so a preview cell can change the skin it shows.
//
// A touch never draws: Toque filters it (missing or drawn line) and asks the
// board with the upward message "ToqueLado" or "ToqueArriba" and Ubicacion. The
// board draws and scores in its model, then has the view show the result
// (Mostrar).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "board/ICeldasTablero.h"
#include "board/PuntoDatos.h"
#include "board/SensorRaya.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/render/TextMesh.h"

namespace puntos {

class Punto final : public ComponentOf<Punto> {
 public:
  // Which of the cell's lines do not exist (last row, last column, corner).
  enum class SensorBloqueado : std::int32_t { No = 0, Arriba = 1, Lado = 2, Ambos = 3 };

  // Effect ids of the looks' effects.
  static constexpr int kEfectoRaya = 5;
  static constexpr int kEfectoCaja = 7;

  Punto();
  // A copy keeps the settings and references (remapped into a template copy)
  // but gets a new record of its own and shows no board.
  Punto(const Punto& other);

  Ref<SceneObject> Lado;                     // holder of the Lado bar
  Ref<SceneObject> Arriba;                   // holder of the Arriba bar
  Ref<SceneObject> Completo;                 // holder of the box face
  std::vector<Ref<SceneObject>> VisualLado;  // one look per skin, each with an ItemSpawnV2
  std::vector<Ref<SceneObject>> VisualArriba;
  std::vector<Ref<SceneObject>> VisualCompleto;
  Ref<TextMesh> textMesh;  // the cell indices, for debugging
  Vec2 Ubicacion;          // the cell's indices (i, j), set by the board
  std::shared_ptr<PuntoDatos> PuntoDatosLocal = std::make_shared<PuntoDatos>();  // off a board only
  float desplazamientoBase = 0.5f;  // size of a dot: bars and face start after it
  float EscalaY = 1;                // vertical spacing of the board
  float EscalaX = 1;                // horizontal spacing of the board
  SensorBloqueado bloqueaSensor = SensorBloqueado::No;

  // Sizes the bars and the face to EscalaX, EscalaY and desplazamientoBase, in
  // the cell's local space: a bar of spacing s is s - b long and centred at
  // b + (s - 1) / 2; the face keeps its z scale.
  void ActualizarBarras();
  // Switches off every look of VisualArriba, VisualLado and VisualCompleto.
  void ocultarVisual();
  // Answers "Toque" of a touch zone: asks the board for the line when it exists
  // and is not drawn.
  void Toque(SensorRaya::Modo _SensorDetectaToque);
  // Record _Id as the owner of the Lado line, the Arriba line or the box, and show it.
  void LadoCompleto(const std::string& _Id);
  void ArribaCompleto(const std::string& _Id);
  void PuntoCompleto(const std::string& _Id);
  // Shows the owner the view's cell already holds for that part, as the three
  // operations above do once they wrote it.
  void Mostrar(ModeloTablero::Parte p);
  // Shows cell (i, j) of `tablero`, the component `componente` (the board), in the
  // board's current generation.
  void MostrarCelda(ICeldasTablero& tablero, Component& componente, std::int32_t i, std::int32_t j);
  // The texts the view shows: its cell on the board, or its own record.
  const std::string& Texto(ModeloTablero::Parte p) const;
  PuntoDatos Datos() const;
  bool EstaLadoActivo() const { return Texto(ModeloTablero::Parte::Lado) != "no"; }
  bool EstaArribaActivo() const { return Texto(ModeloTablero::Parte::Arriba) != "no"; }
  std::string EstaPuntoCompleto() const { return Texto(ModeloTablero::Parte::Caja); }
  // The skin id of every box look, in list order (looks without a label are left out).
  std::vector<std::string> SkinVisualDisponible() const;
  // textMesh reads "x-y".
  void setText(std::int32_t x, std::int32_t y);
  // Does nothing: the cell's own effect broadcast always finds a receiver.
  void activarEfecto() {}

 private:
  // The board while this view shows its current generation, or null.
  ICeldasTablero* Tablero() const;
  void Escribir(ModeloTablero::Parte p, const std::string& texto);
  // Switches on the line looks labelled _Id, with the line effect.
  void MostrarRaya(const std::vector<Ref<SceneObject>>& visuales, const std::string& _Id);
  // Switches on the box looks labelled _Id and off the others, with the box effect.
  void MostrarCaja(const std::string& _Id);
  // Logs the missing look and shows the first one instead.
  void SinVisual(const std::vector<Ref<SceneObject>>& visuales, const std::string& _Id);

  Ref<Component> tablero_;  // the board's component, which implements ICeldasTablero
  ICeldasTablero* celdas_ = nullptr;
  std::uint64_t generacion_ = 0;
  std::int32_t i_ = 0;
  std::int32_t j_ = 0;
};

}  // namespace puntos
