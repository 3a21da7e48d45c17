#pragma once
// The screens the game can start on (--open NAME), each built into a fresh
// scene: the authored game scene, then a script of the taps a player makes
// to reach the screen (see Guion.h). A name may carry an argument after a
// colon ("arcade:6"); the part before the colon picks the screen, the rest
// goes to its builder.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace puntos {

class Engine;
class Scene;

struct OpcionesPantalla {
  std::string idioma;                    // a language code to force ("AR"), empty: the stored one
  std::optional<int> tamanoTexto;        // the text size setting to force (100, 125, 150)
  std::optional<int> demo;               // matches the computer plays as seat 0 too (0: for ever)
  std::filesystem::path carpetaAssets;   // empty: the installed assets
  std::optional<std::uint64_t> semilla;  // the scene's draws; screens that need one fix their own
  // Run on the scene after the screen is built, before anything in it starts
  // (the page points the online clients at its services here).
  std::function<void(Scene&)> despues;
};

struct ScreenEntry {
  std::string name;
  std::string help;  // one line for --help
  // The reason the argument is wrong, or empty.
  std::function<std::string(std::string_view argument)> check;
  std::function<void(Scene&, std::string_view argument, const OpcionesPantalla&)> build;
  std::string sample = {};  // the argument the layout check opens it with (empty: none)
};

// Every screen, the first being the one the game starts on ("menu"), the
// others by name. Each registers itself in its own file (app/PantallaJuego.h,
// app/Aperturas.h).
const std::vector<ScreenEntry>& Screens();

// Registers the screen `open` names (the first screen when empty) with the
// engine and loads it. Returns false, with the reason in `error`, for an
// unknown name, a wrong argument or an unknown language.
bool OpenScreen(Engine& engine, std::string_view open, std::string& error, const OpcionesPantalla& opciones = {});

// Whether the screen `open` names is the plain main menu (the player's own
// progress is kept only there; scripted screens start from a first start).
bool IsPlainMenu(std::string_view open);

}  // namespace puntos
