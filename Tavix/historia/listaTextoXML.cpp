/*
 * Converts a list of dialogue and choice lines to XML and back, in memory or through a file. Load
 * and Save only add file access around Leer and Escribir. EscribirEntrada and LeerEntradas mirror
 * each other, so a change to an element or attribute name has to be made in both directions.
 */
#include "Tavix/historia/listaTextoXML.h"

#include <fstream>
#include <sstream>

#include <pugixml.hpp>

namespace puntos {

namespace {

// The node handle is passed by value but refers to the caller's document, so the entry is appended
// there.
void EscribirEntrada(pugi::xml_node lista, const char* nombre, const TextoXML& t) {
  pugi::xml_node e = lista.append_child(nombre);
  e.append_attribute("id") = t.id.c_str();
  e.append_attribute("personaje") = t.personaje.c_str();
  e.append_attribute("expresion") = t.expresion.c_str();
  e.append_child("dialogo").text() = t.dialogo.c_str();
}

std::vector<TextoXML> LeerEntradas(const pugi::xml_node& lista, const char* nombre) {
  std::vector<TextoXML> out;
  for (pugi::xml_node e : lista.children(nombre)) {
    // pugixml gives empty strings for missing attributes and children, so an incomplete entry is
    // kept with empty fields. The order is that of TextoXML's fields.
    out.push_back({e.attribute("id").value(), e.attribute("personaje").value(), e.attribute("expresion").value(),
                   e.child("dialogo").text().get()});
  }
  return out;
}

}  // namespace

std::optional<listaTextoXML> listaTextoXML::Leer(std::string_view xml) {
  pugi::xml_document doc;
  if (!doc.load_buffer(xml.data(), xml.size())) return std::nullopt;
  const pugi::xml_node raiz = doc.document_element();
  // A document without a root element gives an empty name and is refused here as well.
  if (std::string_view(raiz.name()) != "lista_texto") return std::nullopt;
  listaTextoXML lista;
  lista.textos = LeerEntradas(raiz.child("textos"), "texto");
  lista.opcion = LeerEntradas(raiz.child("opciones"), "opcion");
  return lista;
}

std::optional<listaTextoXML> listaTextoXML::Load(const std::filesystem::path& path) {
  // Binary mode hands the bytes to the parser without newline translation.
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream texto;
  texto << in.rdbuf();
  return Leer(texto.str());
}

std::string listaTextoXML::Escribir() const {
  pugi::xml_document doc;
  pugi::xml_node decl = doc.append_child(pugi::node_declaration);
  decl.append_attribute("version") = "1.0";
  decl.append_attribute("encoding") = "utf-8";
  pugi::xml_node raiz = doc.append_child("lista_texto");
  pugi::xml_node lTextos = raiz.append_child("textos");
  for (const TextoXML& t : textos) EscribirEntrada(lTextos, "texto", t);
  pugi::xml_node lOpciones = raiz.append_child("opciones");
  for (const TextoXML& t : opcion) EscribirEntrada(lOpciones, "opcion", t);
  std::ostringstream out;
  doc.save(out, "  ");
  return out.str();
}

bool listaTextoXML::Save(const std::filesystem::path& path) const {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  out << Escribir();
  // Flushing before the test brings errors from buffered writing into the result.
  return static_cast<bool>(out.flush());
}

}  // namespace puntos
