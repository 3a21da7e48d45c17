/*
 * Parses a translation resource and indexes the current language's entries by upper-cased id, so
 * lookups never walk the XML. A load replaces the document, the language elements and the index
 * together. The language code must be set before loading, because it selects the elements that are
 * kept.
 */
#include "Tavix/idioma/IdiomaEstado.h"

#include "Tavix/idioma/CambioMayusculas.h"

namespace puntos {

namespace {

// The next node after `n` in document order below `raiz`, without recursion
// (a hostile resource may nest deeply).
pugi::xml_node Siguiente(pugi::xml_node n, pugi::xml_node raiz) {
  if (n.first_child()) return n.first_child();
  // Climbs until a node has a next sibling. Stopping at raiz before trying its siblings keeps the
  // walk inside the subtree.
  while (n && n != raiz) {
    if (n.next_sibling()) return n.next_sibling();
    n = n.parent();
  }
  return {};
}

// All text inside `entrada` (text and CDATA at any depth), joined.
std::string TextoDe(pugi::xml_node entrada) {
  std::string out;
  for (pugi::xml_node n = Siguiente(entrada, entrada); n; n = Siguiente(n, entrada)) {
    if (n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata) out += n.value();
  }
  return out;
}

}  // namespace

std::shared_ptr<const pugi::xml_document> IdiomaEstado::Parsear(std::string_view recurso, Carga& carga) {
  auto documento = std::make_shared<pugi::xml_document>();
  // parse_ws_pcdata keeps whitespace-only text, which pugixml drops by default; without it
  // "<b>a</b> <b>c</b>" inside an entry would join as "ac".
  const pugi::xml_parse_result result = documento->load_buffer(
      recurso.data(), recurso.size(), pugi::parse_default | pugi::parse_ws_pcdata, pugi::encoding_auto);
  carga = {};
  if (!result) {
    carga.bienFormado = false;
    carga.error = std::string(result.description()) + " at offset " + std::to_string(result.offset);
    return nullptr;
  }
  // pugixml accepts several top-level elements; XML allows only one.
  int raices = 0;
  for (pugi::xml_node n : documento->children()) {
    if (n.type() == pugi::node_element) ++raices;
  }
  if (raices != 1) {
    carga.bienFormado = false;
    carga.error = "the document has " + std::to_string(raices) + " root elements";
    return nullptr;
  }
  return documento;
}

IdiomaEstado::Carga IdiomaEstado::cargar(std::string_view recurso) {
  Carga carga;
  usarDocumento(Parsear(recurso, carga));
  return carga;
}

void IdiomaEstado::usarDocumento(std::shared_ptr<const pugi::xml_document> documento) {
  // The listed nodes are handles into this document, so it must be held as long as they are. A
  // null document still clears the list and index, leaving nothing from an earlier load.
  xmlDoc_ = std::move(documento);
  listaPalabrasEnXML_.clear();
  indice_.clear();
  if (!xmlDoc_) return;
  const pugi::xml_node raiz = *xmlDoc_;
  for (pugi::xml_node n = Siguiente(raiz, raiz); n; n = Siguiente(n, raiz)) {
    if (n.type() == pugi::node_element && idiomaActual_ == n.name()) listaPalabrasEnXML_.push_back(n);
  }
  for (const pugi::xml_node& idioma : listaPalabrasEnXML_) {
    for (pugi::xml_node entrada : idioma.children("texto")) {
      const pugi::xml_attribute id = entrada.attribute("id");
      if (!id) continue;
      // An existing key is left alone: "hola" and a later "HOLA" share one key, and the first text
      // stays.
      indice_.try_emplace(MayusculasInvariantes(id.value()), TextoDe(entrada));
    }
  }
}

std::string IdiomaEstado::textoTraducido(std::string_view textoId) const {
  if (!indice_.empty()) {
    const auto it = indice_.find(MayusculasInvariantes(textoId));
    if (it != indice_.end()) return it->second;
  }
  // The code shown is the current one, even if it changed since the load: id "menu" under "ES"
  // gives "[ES]menu".
  std::string faltante = "[" + idiomaActual_ + "]";
  faltante += textoId;
  return faltante;
}

}  // namespace puntos
