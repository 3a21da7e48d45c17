#pragma once
// SelectRotatorio: a vertical drum of text labels that the player drags up
// or down to pick a value: an entry of a list, a counter, a day, a month or
// a year. It moves in fixed steps with a click and reports every new value
// by the upward message "nuevoValorRotador" from its owner (or itself).
//
// The drum `_transform` holds the cells: its active text labels in hierarchy
// order are cells k = 0, 1, 2, …, and cell k shows the entry or number at
// index + k - 2. Dragging (BeginDragV2 / DragV2 / EndDragV2, bound to the
// drum's drag events by the scene; they read the pointer themselves) sets a
// direction; a repeating call "mover" every 0.05 s slides the drum that way
// by velocidadDesplazamiento screen pixels until it has travelled a fifth and
// a half of its height, then steps the index by one, snaps the drum back to
// its rest position, plays the click on the same object and reports. A drag
// event moves the value at most one step; a continued drag steps again.
//
// Ranges, so that every value shown can be picked and nothing else:
// - lista: index -1 .. number of entries; the value is the entry at
//   index - 1 (empty at index 0 or below), so every entry is reachable;
// - contadorInfinito: the whole 32-bit range; cells beyond it show valorVacio;
// - contadorEnRango: 0 .. 31, cells "D2" (two digits at least);
// - dias, meses, anios: the value runs strictly between the limits (months
//   1 to 12, years 1901 to 2099, days 1 to the limit below the upper one);
//   limitarDias fits the days to a month of a year (SelectorFecha calls it).
// A value written from outside is read as a number (0 when it is not one)
// and kept within the range.

#include <string>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/engine/Component.h"
#include "platform/ui/RectTransform.h"

namespace puntos {

class SelectRotatorio final : public ComponentOf<SelectRotatorio> {
 public:
  enum class modoSeleccion { lista = 0, contadorInfinito = 1, contadorEnRango = 2, dias = 3, meses = 4, anios = 5 };
  enum class Direccion { nada = 0, sube = 1, baja = 2 };

  // Seconds between two ticks of "mover".
  static constexpr double kPeriodo = 0.05;

  SelectRotatorio();

  Ref<SceneObject> duenio;
  Ref<RectTransform> _transform;
  // Screen position of the pointer when the drag began.
  Vec3 posInicial;
  // Screen position of the drum's top-left corner when the component started.
  Vec3 posicionInicialTransform;
  std::string valorVacio;
  std::vector<std::string> opciones;
  int index = -2;
  int limiteInferior = 0;
  int limiteSuperior = 0;
  bool rotarEnCirculo = false;
  // Screen pixels per tick; screen height / 12 when created, unless set.
  float velocidadDesplazamiento = 0;
  // Number format of the value outside list mode: empty or "D" plain,
  // "D<n>" or n zeros ("00") at least n digits.
  std::string formatoTexto;
  bool movimientoActivo = false;
  Ref<AudioSource> sonido;
  modoSeleccion seleccion = modoSeleccion::lista;
  Direccion direccion = Direccion::nada;

  void reiniciar();
  void actualizarLista();
  // The text of the cell for index `i`.
  std::string opcion(long long i) const;
  std::string Value() const;
  void setValue(const std::string& valor);
  void mover();
  void BeginDragV2();
  void DragV2();
  void EndDragV2();

  // The range the index moves in by dragging and by writing.
  int minimo() const;
  int maximo() const;
  // Days mode: the days of `mes` (1-12) of `anio`; the index is kept within
  // them. Refreshes only when something changed. Other months do nothing.
  void limitarDias(int mes, int anio);
  static int DiasDelMes(int mes, int anio);

  void Awake() override;
  void Start() override;

 private:
  bool TomarReposo();
  Vec2 PosicionPuntero() const;
  float Desplazamiento() const;
  void Desliza(float pixeles);
  void Paso(int delta);
  std::string Formato(int valor) const;

  // The drum's authored anchored position, where a refresh puts it back.
  Vec2 reposo_;
  bool reposoTomado_ = false;
};

}  // namespace puntos
