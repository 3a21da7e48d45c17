#pragma once
// idiomaV2: the game's language. Picks the current language code, loads that
// language's texts from the translation resource and answers lookups by id.
//
// Where the state lives: the current code and the loaded entries (an
// IdiomaEstado) are shared by every idiomaV2, every label and every other
// caller of textoTraducido, and outlive the component and scene changes.
// "The whole run of the program" is, in our engine, the life of one Engine,
// so the state is that engine's service (Engine::Service), not a static: two
// engines in one process never see each other's language, and nothing needs
// resetting between tests.
//
// When created (Awake) the component runs detectarIdioma and cargaManual, so
// pass GameAsset and TraduccionDisponible to the constructor. Everything runs
// on the main thread.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Tavix/idioma/IdiomaEstado.h"
#include "platform/engine/Component.h"

namespace puntos {

class Engine;

class idiomaV2 final : public ComponentOf<idiomaV2> {
 public:
  // Preference key of the player's choice.
  static constexpr std::string_view kClave = "idiomaV2";

  idiomaV2() = default;
  idiomaV2(std::string gameAsset, std::vector<std::string> traduccionDisponible,
           std::string nombreRecurso = "idiomas.xml")
      : GameAsset(std::move(gameAsset)),
        TraduccionDisponible(std::move(traduccionDisponible)),
        NombreRecurso(std::move(nombreRecurso)) {}

  // The translation resource as text.
  std::string GameAsset;
  // The codes the resource holds, in order.
  std::vector<std::string> TraduccionDisponible;
  // The resource's file, named in the log lines about it.
  std::string NombreRecurso = "idiomas.xml";
  // The parsed resource; null when it was not well formed.
  std::shared_ptr<const pugi::xml_document> xmlDoc;

  // The language state of `engine`.
  static IdiomaEstado& Estado(Engine& engine);
  // The text of `textoId` in the current language of `engine`, or
  // "[" + code + "]" + textoId when that language has no such text.
  static std::string textoTraducido(Engine& engine, std::string_view textoId);
  // The current language code of `engine` ("ES" until chosen).
  static const std::string& idiomaActual(Engine& engine) { return Estado(engine).idiomaActual(); }

  // The stored choice if there is one, else the device's language when it is
  // among TraduccionDisponible; otherwise the code stays. Stores nothing.
  void detectarIdioma();
  // Parses GameAsset and loads the entries of the current code. A resource
  // that is not well formed loads nothing and is logged in one line; so is a
  // language block that lacks texts (shown in the default language) and a
  // missing default block.
  void cargaManual();
  // "ES" becomes "EN", any other code "ES"; stores it. Does not reload.
  void onClickCambiarIdioma();
  // Switches to `idiomaISO` if it is one of TraduccionDisponible (exactly),
  // stores it and reloads; otherwise does nothing.
  void onClickCambiarIdioma(const std::string& idiomaISO);

  void Awake() override;
};

}  // namespace puntos
