/*
 * Writes a character record as a single XML element and reads it back. The picture list is joined
 * into one attribute with spaces and split again at white space.
 */
#include "Tavix/historia/personaje.h"

#include <sstream>

#include <pugixml.hpp>

namespace puntos {

std::string personaje::Escribir() const {
  pugi::xml_document doc;
  pugi::xml_node e = doc.append_child("personaje");
  e.append_attribute("nombre") = nombre.c_str();
  std::string imagenes;
  for (const std::string& i : imagen_normal) {
    // The space goes before each name after the first, so none trails.
    if (!imagenes.empty()) imagenes += ' ';
    imagenes += i;
  }
  e.append_attribute("imagen_expresion") = imagenes.c_str();
  std::ostringstream out;
  doc.save(out, "  ", pugi::format_default | pugi::format_no_declaration);
  return out.str();
}

std::optional<personaje> personaje::Leer(std::string_view xml) {
  pugi::xml_document doc;
  if (!doc.load_buffer(xml.data(), xml.size())) return std::nullopt;
  const pugi::xml_node e = doc.document_element();
  if (std::string_view(e.name()) != "personaje") return std::nullopt;
  personaje p;
  p.nombre = e.attribute("nombre").value();
  std::istringstream imagenes(e.attribute("imagen_expresion").value());
  // Extraction skips runs of white space, so "a  b" gives two names and an empty or missing
  // attribute gives none.
  for (std::string i; imagenes >> i;) p.imagen_normal.push_back(i);
  return p;
}

}  // namespace puntos
