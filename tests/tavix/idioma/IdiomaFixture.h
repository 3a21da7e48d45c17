#pragma once
// Shared pieces of the language tests: a small translation resource and an
// engine with its log captured and no device language.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LocaleEnv.h"
#include "Tavix/idioma/idiomaV2.h"
#include "platform/engine/Engine.h"

namespace puntos::testing {

// A small resource with three languages; EN lacks "derrota".
inline constexpr const char* kRecursoPrueba = R"(<?xml version="1.0" encoding="UTF-8"?>
<idiomas>
  <ES>
    <texto id="victoria">¡Victoria</texto>
    <texto id="derrota">derrota total</texto>
    <texto id="saludo">hola mundo</texto>
  </ES>
  <EN>
    <texto id="victoria">Victory</texto>
    <texto id="saludo">hello world</texto>
  </EN>
  <DE>
    <texto id="victoria">Sieg</texto>
    <texto id="saludo">straße und größe</texto>
  </DE>
</idiomas>
)";

class IdiomaTest : public ::testing::Test {
 protected:
  IdiomaTest() : capture(engine.logger()) {}

  // A new object with an idiomaV2 that offers `codigos` (created, so it has
  // already detected the language and loaded).
  idiomaV2& CrearIdioma(std::string recurso = kRecursoPrueba, std::vector<std::string> codigos = {"ES", "EN", "DE"}) {
    return engine.scene().CreateObject("idioma").AddComponent<idiomaV2>(std::move(recurso), std::move(codigos));
  }
  std::string Texto(std::string_view id) { return idiomaV2::textoTraducido(engine, id); }
  std::string Actual() { return idiomaV2::idiomaActual(engine); }

  // No device language unless a test sets one.
  LocaleEnv env{nullptr, nullptr, nullptr};
  Engine engine;
  LogCapture capture;
};

}  // namespace puntos::testing
