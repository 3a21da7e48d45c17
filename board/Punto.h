#pragma once
// Punto: the cell view of one dot (i, j) of the board: the dot, the bars of its
// Lado and Arriba lines, the face of its box and, below it, the two touch zones
// (SensorRaya) of those lines. It shows the cell's record: on the board, the
// board's own record of that cell (Tablero hands it over as it builds the
// grid), so both see every text written through either. Every view, template
// copies and previews included, starts with a record of its own ("no", "no",
// "no").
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
// board with the upward message "ToqueLado" or "ToqueArriba" and Ubicacion.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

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
  // but gets a new record of its own.
  Punto(const Punto& other);

  Ref<SceneObject> Lado;                     // holder of the Lado bar
  Ref<SceneObject> Arriba;                   // holder of the Arriba bar
  Ref<SceneObject> Completo;                 // holder of the box face
  std::vector<Ref<SceneObject>> VisualLado;  // one look per skin, each with an ItemSpawnV2
  std::vector<Ref<SceneObject>> VisualArriba;
  std::vector<Ref<SceneObject>> VisualCompleto;
  Ref<TextMesh> textMesh;  // the cell indices, for debugging
  Vec2 Ubicacion;          // the cell's indices (i, j), set by the board
  std::shared_ptr<PuntoDatos> PuntoDatosLocal = std::make_shared<PuntoDatos>();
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
  // The record's questions.
  bool EstaLadoActivo() const { return PuntoDatosLocal->EstaLadoActivo(); }
  bool EstaArribaActivo() const { return PuntoDatosLocal->EstaArribaActivo(); }
  std::string EstaPuntoCompleto() const { return PuntoDatosLocal->EstaPuntoCompleto(); }
  // The skin id of every box look, in list order (looks without a label are left out).
  std::vector<std::string> SkinVisualDisponible() const;
  // textMesh reads "x-y".
  void setText(std::int32_t x, std::int32_t y);
  // Does nothing: the cell's own effect broadcast always finds a receiver.
  void activarEfecto() {}

 private:
  // Switches on the line looks labelled _Id, with the line effect.
  void MostrarRaya(const std::vector<Ref<SceneObject>>& visuales, const std::string& _Id);
  // Logs the missing look and shows the first one instead.
  void SinVisual(const std::vector<Ref<SceneObject>>& visuales, const std::string& _Id);
};

}  // namespace puntos
