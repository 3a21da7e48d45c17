/*
 * Parses the story XML into plain node records and answers lookups by id. Leer walks the whole
 * document and passes each "nodo" element to LeerNodo, collecting problems as text instead of
 * logging them, which lets it stay static. loadHistoria then logs those and installs the nodes.
 */
#include "Tavix/historia/historiaXML.h"

#include <pugixml.hpp>

#include "platform/engine/Engine.h"

namespace puntos {

namespace {

std::string_view Recortar(std::string_view s) {
  constexpr std::string_view kBlancos = " \t\r\n";
  const auto inicio = s.find_first_not_of(kBlancos);
  if (inicio == std::string_view::npos) return {};
  // The last non-blank exists because a first one was found. For "  hola " the ends are 2 and 5,
  // giving a length of 4.
  return s.substr(inicio, s.find_last_not_of(kBlancos) - inicio + 1);
}

// Returns an owned string, because the parsed document is destroyed when Leer returns.
std::string Contenido(const pugi::xml_node& n) { return std::string(Recortar(n.text().get())); }

nodoXML LeerNodo(const pugi::xml_node& e, std::vector<std::string>& avisos) {
  nodoXML nodo;
  nodo.id = e.attribute("id").value();
  // Direct children only: a "nodo" nested in this one keeps its own lines, and the walk in Leer
  // adds it as a separate node after this one.
  for (pugi::xml_node hijo = e.first_child(); hijo; hijo = hijo.next_sibling()) {
    if (hijo.type() != pugi::node_element) continue;
    const std::string_view nombre = hijo.name();
    if (nombre == "texto") {
      const pugi::xml_attribute personaje = hijo.attribute("personaje");
      // Tests presence, not content: personaje="" is accepted.
      if (!personaje) {
        avisos.push_back("Texto sin personaje en el nodo " + nodo.id);
        continue;
      }
      // The values follow the field order of TextoXML; reordering that struct would silently mix
      // them up, since all are strings.
      nodo.textos.push_back({"", personaje.value(), hijo.attribute("expresion").value(), Contenido(hijo)});
    } else if (nombre == "opcion") {
      const pugi::xml_attribute destino = hijo.attribute("nodo");
      if (!destino) {
        avisos.push_back("Opcion sin nodo en el nodo " + nodo.id);
        continue;
      }
      nodo.opciones.push_back({destino.value(), hijo.attribute("accion").value(), Contenido(hijo)});
    }
  }
  return nodo;
}

}  // namespace

historiaXML::Lectura historiaXML::Leer(std::string_view recurso) {
  Lectura lectura;
  pugi::xml_document doc;
  const pugi::xml_parse_result r = doc.load_buffer(recurso.data(), recurso.size());
  if (!r) {
    lectura.bienFormado = false;
    lectura.avisos.push_back(std::string("Historia mal formada: ") + r.description());
    return lectura;
  }
  // Document order without recursion, so deep nesting cannot exhaust the stack.
  pugi::xml_node n = doc.first_child();
  while (n) {
    if (n.type() == pugi::node_element && std::string_view(n.name()) == "nodo") {
      if (n.attribute("id")) {
        lectura.nodos.push_back(LeerNodo(n, lectura.avisos));
      } else {
        lectura.avisos.push_back("Nodo sin id");
      }
    }
    // Go down first, otherwise climb until an ancestor has a next sibling. After the last element
    // the climb passes the document node, whose parent is null, and the loop ends.
    if (n.first_child()) {
      n = n.first_child();
      continue;
    }
    while (n && !n.next_sibling()) n = n.parent();
    if (n) n = n.next_sibling();
  }
  return lectura;
}

void historiaXML::loadHistoria(const std::string& nombre) {
  Lectura lectura = Leer(GameAsset);
  for (const std::string& aviso : lectura.avisos) log().Warning(aviso + " (" + nombre + ")");
  // Replaces the old list, also with an empty one after malformed XML. Pointers obtained from
  // Buscar before this are no longer valid.
  listaDeNodos = std::move(lectura.nodos);
}

void historiaXML::ImprimirHistoria() {
  for (const nodoXML& nodo : listaDeNodos) {
    log().Info("Nodo: " + nodo.id);
    for (const TextoXML& t : nodo.textos) log().Info("Texto: " + t.dialogo);
    for (const opcionXML& o : nodo.opciones) log().Info("Opcion: " + o.textoOpcion);
    log().Info("------------------");
  }
}

const nodoXML* historiaXML::Buscar(std::string_view id) const {
  for (const nodoXML& nodo : listaDeNodos) {
    if (nodo.id == id) return &nodo;
  }
  return nullptr;
}

}  // namespace puntos
