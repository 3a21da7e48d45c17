#pragma once
// The pieces of the screens' --open entries (app/PantallaJuego.h): argument
// checks, the game scene built with a script of the taps a player makes
// (app/Guion.h), and the scripts most screens start with.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/Guion.h"
#include "app/Screens.h"

namespace puntos {

class Scene;

// Adds an --open entry; false (logged to stderr at start-up) for one without
// a name, a check or a builder, or with a name already taken. Called from
// static initialisers (the screens' files, app/PantallaJuego.h), so it only
// touches its own table.
bool RegistrarApertura(ScreenEntry apertura);
// Every registered --open entry, in registration order.
const std::vector<ScreenEntry>& AperturasRegistradas();

namespace aperturas {

using guion::Esperar;
using guion::Hasta;
using guion::Jugar;
using guion::Tocar;

// The player's lines come at a human pace, so that the computer's answers
// and the line animations show between them.
inline constexpr double kRitmo = 0.3;

// `texto` as a whole decimal number, or nothing.
std::optional<int> Entero(std::string_view texto);
// Empty when `arg` is a whole number from `desde` to `hasta`; else the
// reason, naming the argument as `que`.
std::string Rango(std::string_view arg, int desde, int hasta, std::string_view que);
// The check of a screen that takes no argument.
std::string SinArgumento(std::string_view arg);

// The game scene, then the script in an object of its own (it starts last);
// `semilla` fixes the scene's draws unless the options do.
void ConstruirConGuion(Scene& scene, const OpcionesPantalla& o, std::vector<Guion::Paso> pasos,
                       std::optional<std::uint64_t> semilla = std::nullopt);

// The builder of a screen reached by `pasos` from the main menu; it waits a
// little after them, so that the panel is open and laid out.
std::function<void(Scene&, std::string_view, const OpcionesPantalla&)> DesdeMenu(std::vector<Guion::Paso> pasos);

// Plays until `parte` of the lines are drawn and some boxes are closed (or
// the match ends).
std::function<bool(Guion&)> HastaParte(double parte);

// After the last line, the computer's answer and the boxes' bursts.
Guion::Paso Reposo();

// An arcade match of n x n dots in progress (or, with --demo, played by the
// computer for both seats).
std::vector<Guion::Paso> PartidaArcade(int n, const OpcionesPantalla& o);

}  // namespace aperturas
}  // namespace puntos
