/*
 * Turns the translation XML into two hash tables, one for the current language and one for the
 * default language, and answers lookups from them. Parsear checks the text and returns a shared
 * document; usarDocumento walks it and rebuilds the tables and the gap report together, so they
 * describe the same load. The language code must be set before loading, because it decides which
 * elements are indexed. Lookups read the tables, not the XML.
 */
#include "Tavix/idioma/IdiomaEstado.h"

#include <algorithm>

#include "Tavix/idioma/CambioMayusculas.h"

namespace puntos {

namespace {

// The next node after `n` in document order below `raiz`, without recursion
// (a hostile resource may nest deeply).
pugi::xml_node Siguiente(pugi::xml_node n, pugi::xml_node raiz) {
  // Goes down first; without children it climbs until a node has a following sibling. Stopping at
  // `raiz` keeps the walk inside its subtree: in <a><b/></a><c/> walked from a, the step after b
  // is null, not c.
  if (n.first_child()) return n.first_child();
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
  // parse_ws_pcdata keeps text made only of whitespace, which the default flags drop, so an entry
  // holding one space translates to that space. load_buffer parses its own copy, so `recurso` need
  // not outlive the call.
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

namespace {

// Upper-cased id → text of its first entry among the elements named `codigo`,
// and those elements, in document order.
std::unordered_map<std::string, std::string> Indice(pugi::xml_node raiz, std::string_view codigo,
                                                    std::vector<pugi::xml_node>* elementos) {
  std::unordered_map<std::string, std::string> indice;
  for (pugi::xml_node n = Siguiente(raiz, raiz); n; n = Siguiente(n, raiz)) {
    if (n.type() != pugi::node_element || codigo != n.name()) continue;
    if (elementos) elementos->push_back(n);
    for (pugi::xml_node entrada : n.children("texto")) {
      const pugi::xml_attribute id = entrada.attribute("id");
      if (!id) continue;
      // An existing key is left alone: with "hola" and later "HOLA", the first text stays. An
      // entry with an id but no text is stored as an empty string, so it counts as translated and
      // hides the default language's text.
      indice.try_emplace(MayusculasInvariantes(id.value()), TextoDe(entrada));
    }
  }
  return indice;
}

bool TieneElemento(pugi::xml_node raiz, std::string_view codigo) {
  for (pugi::xml_node n = Siguiente(raiz, raiz); n; n = Siguiente(n, raiz))
    if (n.type() == pugi::node_element && codigo == n.name()) return true;
  return false;
}

}  // namespace

void IdiomaEstado::usarDocumento(std::shared_ptr<const pugi::xml_document> documento) {
  xmlDoc_ = std::move(documento);
  // The listed nodes are handles into the document and own nothing; xmlDoc_ keeps them valid, so
  // list and document change together. Clearing before the null check makes a refused resource
  // drop the previous texts too.
  listaPalabrasEnXML_.clear();
  indice_.clear();
  respaldo_.clear();
  huecos_ = {};
  if (!xmlDoc_) return;
  const pugi::xml_node raiz = *xmlDoc_;
  indice_ = Indice(raiz, idiomaActual_, &listaPalabrasEnXML_);
  huecos_.sinIdioma = listaPalabrasEnXML_.empty();
  if (idiomaActual_ == kIdiomaPorDefecto) {
    huecos_.sinPorDefecto = huecos_.sinIdioma;
    return;
  }
  huecos_.sinPorDefecto = !TieneElemento(raiz, kIdiomaPorDefecto);
  respaldo_ = Indice(raiz, kIdiomaPorDefecto, nullptr);
  for (const auto& [id, texto] : respaldo_)
    if (!indice_.contains(id)) huecos_.sinTraducir.push_back(id);
  // Hash map order is unspecified; sorting keeps the report, and the id quoted from its front, the
  // same for the same resource.
  std::sort(huecos_.sinTraducir.begin(), huecos_.sinTraducir.end());
}

std::string IdiomaEstado::textoTraducido(std::string_view textoId) const {
  if (!indice_.empty() || !respaldo_.empty()) {
    const std::string clave = MayusculasInvariantes(textoId);
    if (const auto it = indice_.find(clave); it != indice_.end()) return it->second;
    if (const auto it = respaldo_.find(clave); it != respaldo_.end()) return it->second;
  }
  // The id keeps the caller's spelling, not the upper-cased key: "menu" under "EN" gives
  // "[EN]menu".
  std::string faltante = "[" + idiomaActual_ + "]";
  faltante += textoId;
  return faltante;
}

bool IdiomaEstado::tieneTexto(std::string_view textoId) const {
  return indice_.contains(MayusculasInvariantes(textoId));
}

}  // namespace puntos
