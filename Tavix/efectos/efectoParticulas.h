#pragma once
// efectoParticulas: starts and stops the particle system of its object on
// request, by number (v_id; -1 answers every impulse) or by mode.
//
// The particle system is taken when the component is created and, if still
// missing, when it starts; every operation does nothing while there is none.
// (Taking it at creation matters for looks that are switched on and told to
// play in the same moment, before they ever had a frame.)
//
// Messages, each with and without a number where the operation has both
// forms: "activarEfecto", "desactivarEfecto", "sensorImpulso",
// "sensorImpulsoID" with a number and "activarEfectoEnModo" with a modo. The
// stop is spelt "desactivarEfecto"; the sound effects' "desActivarEfecto" does
// not reach it.
//
// With tomarColorDelVisual, each start takes the colour of the look it
// belongs to (the Sprite on its object or the nearest ancestor with one) as
// the particles' colour, keeping the system's alpha: a closed box bursts in
// the colour of the seat that closed it.

#include "platform/engine/Component.h"
#include "platform/render/ParticleSystem.h"

namespace puntos {

class efectoParticulas final : public ComponentOf<efectoParticulas> {
 public:
  enum class modo : int { activar = 0, desactivar = 1, pingpong = 2 };

  efectoParticulas();

  Ref<ParticleSystem> v_particulas;
  bool sePuedeInterrumpir = false;
  int v_id = -1;
  modo v_modo = modo::activar;
  bool tomarColorDelVisual = false;

  // Starts the particles if they are not playing.
  void activarEfecto();
  // Stops the particles if they are playing.
  void desactivarEfecto();
  // For v_id only: starts them, or restarts playing ones when interruptible.
  void activarEfecto(int _id);
  // For v_id only: stops them unless they play and are not interruptible.
  void desactivarEfecto(int _id);
  void sensorImpulso() { sensorImpulsoID(-1); }
  // When v_id is -1 or _id: does what v_modo says.
  void sensorImpulsoID(int _id);
  void activarEfectoEnModo(modo _modo);

  // The short burst of a closed box on a look: a particle system and an
  // effect answering `id` in the look's colour.
  static efectoParticulas& AgregarEstallido(SceneObject& visual, int id = 7);

  void Awake() override;
  void Start() override;

 private:
  void Iniciar(ParticleSystem& p);
  void activarEfectoPorId(int _id) { activarEfecto(_id); }
  void desactivarEfectoPorId(int _id) { desactivarEfecto(_id); }
};

}  // namespace puntos
