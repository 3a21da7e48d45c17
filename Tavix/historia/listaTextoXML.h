#pragma once
// listaTextoXML: a serialized list of dialogue lines and choice lines, kept
// in a file of its own. Nothing in the dialogue panel reads it.
//
// Its XML form:
//   <lista_texto>
//     <textos><texto id=".." personaje=".." expresion=".."><dialogo>..</dialogo></texto>…</textos>
//     <opciones><opcion id=".." personaje=".." expresion=".."><dialogo>..</dialogo></opcion>…</opciones>
//   </lista_texto>
// Reading is lenient as serializers are: a missing attribute, element or
// list reads as empty. A document whose root is not "lista_texto", or that is
// not well-formed, is not a dialogue list.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Tavix/historia/TextoXML.h"

namespace puntos {

struct listaTextoXML {
  std::vector<TextoXML> textos;
  std::vector<TextoXML> opcion;
  friend bool operator==(const listaTextoXML&, const listaTextoXML&) = default;

  // The list in the file at `path`, or none when the file cannot be read or
  // is not a dialogue list.
  static std::optional<listaTextoXML> Load(const std::filesystem::path& path);
  // The same from text.
  static std::optional<listaTextoXML> Leer(std::string_view xml);
  // The XML form above, with a declaration, indented.
  std::string Escribir() const;
  // Writes Escribir() to `path`; false when the file cannot be written.
  bool Save(const std::filesystem::path& path) const;
};

}  // namespace puntos
