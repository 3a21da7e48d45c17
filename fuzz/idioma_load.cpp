// Loads arbitrary bytes as the translation resource and looks texts up in
// every language, with every case change the labels make. Must never crash,
// leak or hit undefined behaviour, whatever the bytes.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "Tavix/idioma/CambioMayusculas.h"
#include "Tavix/idioma/IdiomaEstado.h"
#include "Tavix/idioma/idiomaV2.h"
#include "platform/engine/Engine.h"

namespace {

constexpr std::string_view kCodigos[] = {"ES", "EN", "AR", "IT", "DE", "FR", "ID", "PT"};
constexpr std::string_view kIds[] = {"victoria", "VICTORIA", "Dificil", "siguiente", "straße", ""};

void Consultar(const puntos::IdiomaEstado& estado, std::string_view codigo, std::string_view id) {
  const std::string texto = estado.textoTraducido(id);
  // Nothing loaded: every id shows as "[code]id".
  if (!estado.xmlDoc() && texto != "[" + std::string(codigo) + "]" + std::string(id)) std::abort();
  (void)puntos::Mayusculas(texto, codigo);
  (void)puntos::TituloPalabras(texto, codigo);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view recurso(reinterpret_cast<const char*>(data), size);
  // An id taken from the input too, so ids with odd bytes are looked up.
  const std::string_view idDelRecurso = recurso.substr(0, 24);

  puntos::IdiomaEstado::Carga carga;
  const auto documento = puntos::IdiomaEstado::Parsear(recurso, carga);
  for (std::string_view codigo : kCodigos) {
    puntos::IdiomaEstado estado;
    estado.setIdiomaActual(std::string(codigo));
    estado.usarDocumento(documento);
    for (std::string_view id : kIds) Consultar(estado, codigo, id);
    Consultar(estado, codigo, idDelRecurso);
  }

  // The component path: one engine for the whole run, its log silenced.
  static puntos::Engine* engine = [] {
    auto* e = new puntos::Engine();
    e->logger().SetSink([](puntos::LogLevel, std::string_view) {});
    return e;
  }();
  static puntos::idiomaV2& idioma = engine->scene().CreateObject("idioma").AddComponent<puntos::idiomaV2>(
      std::string(), std::vector<std::string>(std::begin(kCodigos), std::end(kCodigos)));
  idioma.GameAsset.assign(recurso);
  idioma.onClickCambiarIdioma(std::string(kCodigos[size % std::size(kCodigos)]));
  (void)puntos::idiomaV2::textoTraducido(*engine, "victoria");
  (void)puntos::idiomaV2::textoTraducido(*engine, idDelRecurso);
  return 0;
}
