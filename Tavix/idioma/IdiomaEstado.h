#pragma once
// The language state that every translated label reads: the current language
// code and the entries of that language from the loaded translation resource.
// A plain value with no engine in it; idiomaV2 keeps one per engine.
//
// The resource: any XML document; every element, at any depth, whose name is
// exactly the language code is a language element, searched in document
// order; its direct children named "texto" are the entries, with the text id
// in the attribute "id" and the translated text as all the text inside the
// entry, joined. Entries without "id" are skipped. Ids match when both are
// upper-cased with the culture-independent rules; the first match wins.
//
// A text the current language lacks is taken from the default language
// (kIdiomaPorDefecto), text by text, so a half-translated or damaged block
// still shows words; only an id neither holds gives the missing-text form
// "[" + code + "]" + id. A resource that is not well-formed XML loads as
// empty: every lookup gives the missing-text form, as does a lookup before
// any load.

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <pugixml.hpp>

namespace puntos {

class IdiomaEstado {
 public:
  // The language whose texts stand in for missing ones.
  static constexpr std::string_view kIdiomaPorDefecto = "ES";

  // How a load went; `error` says why a resource was refused.
  struct Carga {
    bool bienFormado = true;
    std::string error;
  };

  // What the loaded document lacks for the current language: ids the
  // default language holds and the current one does not (shown in the
  // default language), and whether either block is missing altogether.
  struct Huecos {
    std::vector<std::string> sinTraducir;
    bool sinIdioma = false;
    bool sinPorDefecto = false;
  };

  // The current language code; "ES" until something changes it.
  const std::string& idiomaActual() const { return idiomaActual_; }
  // Changes the code only: the loaded entries stay until the next load.
  void setIdiomaActual(std::string codigo) { idiomaActual_ = std::move(codigo); }

  // Parses `recurso` and keeps the elements named idiomaActual() as the
  // entries to search.
  Carga cargar(std::string_view recurso);
  // Keeps the elements named idiomaActual() of an already parsed document.
  void usarDocumento(std::shared_ptr<const pugi::xml_document> documento);
  // What the last load lacks (nothing when no document is loaded).
  const Huecos& huecos() const { return huecos_; }

  // The text of `textoId` in the current language, else in the default
  // language, else "[code]id".
  std::string textoTraducido(std::string_view textoId) const;
  // Whether the current language itself holds `textoId`.
  bool tieneTexto(std::string_view textoId) const;

  // The parsed resource (null when nothing loaded or it was refused) and the
  // language elements found in it, in document order.
  const std::shared_ptr<const pugi::xml_document>& xmlDoc() const { return xmlDoc_; }
  const std::vector<pugi::xml_node>& listaPalabrasEnXML() const { return listaPalabrasEnXML_; }

  // Parses a resource; null (with `carga` saying why) when it is not
  // well-formed XML with one root element.
  static std::shared_ptr<const pugi::xml_document> Parsear(std::string_view recurso, Carga& carga);

 private:
  std::string idiomaActual_ = "ES";
  std::shared_ptr<const pugi::xml_document> xmlDoc_;
  std::vector<pugi::xml_node> listaPalabrasEnXML_;
  // Upper-cased id → text of its first entry, built once per load so that a
  // label refreshed every frame costs one hash lookup.
  std::unordered_map<std::string, std::string> indice_;
  // The same for the default language, when the current one is another.
  std::unordered_map<std::string, std::string> respaldo_;
  Huecos huecos_;
};

}  // namespace puntos
