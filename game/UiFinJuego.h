#pragma once
// UiFinJuego: the end-of-match screen. It only shows what the game controller
// hands it: the title, up to three stars (with the animator state
// "EstrellasFinal"), the time, the best run, the score, the share of boxes,
// the level, the coins won, the hints used (matches against the computer only)
// and the next-challenge button.
//
// The controller writes the labels through the set… properties; the static
// formatters give the texts the screen uses for time ("hh:mm:ss") and share
// ("00'%'" of the share times 99.8), and MostrarDatos writes all five number
// labels at once in those formats.
//
// OcultarMenu closes the panel: "hideMenu" to its own object (answered by the
// kit's panel component there).

#include <cstdint>
#include <string>

#include "platform/engine/Component.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace puntos {

class UiFinJuego final : public ComponentOf<UiFinJuego> {
 public:
  // The animator state that plays the stars.
  static constexpr const char* kEstadoEstrellas = "EstrellasFinal";
  // The share of boxes is shown as this many hundredths (as the game always has).
  static constexpr double kFactorEfectividad = 99.8;

  UiFinJuego();

  Ref<Text> VictoriaDerrotaText;  // the title
  Ref<Button> SiguienteDesafio;   // next challenge, bound to the controller
  Ref<Text> TiempoText;
  Ref<Text> MejorComboText;
  Ref<Text> PuntosText;
  Ref<Text> EfectividadText;
  Ref<Text> NivelText;
  Ref<Text> DineroText;
  Ref<Text> PistasText;         // hints used in the match
  Ref<SceneObject> PistasFila;  // caption and value of the hints, hidden where there are none
  Ref<SceneObject> Estrella1;
  Ref<SceneObject> Estrella2;
  Ref<SceneObject> Estrella3;
  std::int32_t EstrellasTotal = 0;  // the stars shown
  Ref<Animator> AnimacionEstrellas;

  // Write-only labels (an absent label is skipped).
  void setTiempo(const std::string& texto);
  void setMejorCombo(const std::string& texto);
  void setPuntos(const std::string& texto);
  void setEfectividad(const std::string& texto);
  void setNivel(const std::string& texto);
  void setDinero(const std::string& texto);
  // The hints used: the row shown with the count; OcultarPistas hides the row.
  void setPistas(std::int32_t usadas);
  void OcultarPistas();
  // The title ("" without a title label).
  std::string getVictoriaDerrota() const;
  void setVictoriaDerrota(const std::string& texto);
  // Shows n stars: EstrellasTotal = n, stars 1..n on (none unless n is 1 to 3),
  // then plays "EstrellasFinal".
  void setEstrellas(std::int32_t n);
  // Replays the star display for EstrellasTotal.
  void EfectoEstrellas();

  // "hideMenu" to its own object, while it is open.
  void OcultarMenu();
  // The next-challenge button's object off / on.
  void OcultarSiguienteDesafio();
  void MostrarSiguienteDesafio();

  // Writes time, best run, score, share and coins in the screen's formats:
  // FormatoTiempo(segundos), mejorCombo, puntos, FormatoEfectividad(efectividad),
  // dinero (numbers in plain decimal).
  void MostrarDatos(double segundos, std::int32_t mejorCombo, std::int32_t puntos, float efectividad,
                    std::int32_t dinero);

  // "hh:mm:ss", two digits each (hours grow past 99 when they must), the
  // fraction of a second dropped; a negative or not-a-number time reads 00:00:00.
  static std::string FormatoTiempo(double segundos);
  // The share times 99.8 rounded to the nearest whole number (halves away from
  // zero), at least two digits, then "%": 1 -> "100%", 0.5 -> "50%", 0 -> "00%".
  // A share that is not a number reads "00%".
  static std::string FormatoEfectividad(double efectividad);

 private:
  void MostrarEstrellas(std::int32_t n);
};

}  // namespace puntos
