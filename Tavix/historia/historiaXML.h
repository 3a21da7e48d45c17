#pragma once
// historiaXML: a branching story read from its XML resource.
//
// The resource: every element named "nodo", at any depth and in document
// order, is a node; its attribute "id" is the node id. Its direct children
// "texto" (attributes "personaje" and "expresion", the text the translation id
// of the line) and "opcion" (attributes "nodo" and "accion", the text the
// translation id of the label) are its lines and choices, in order; other
// children are skipped. The root's name is not checked. Ids of lines and
// labels are trimmed of surrounding white space, so a story can be indented.
//
// Missing attributes: a node without "id", a line without "personaje" and a
// choice without "nodo" are skipped, each with one log line; a missing
// "expresion" is empty (the normal portrait) and a missing "accion" is no
// action. A resource that is not well-formed XML loads no node.
//
// Loading replaces the nodes: loading the same story twice leaves one copy.
// When created (Awake) the component loads GameAsset, so set it before.

#include <string>
#include <string_view>
#include <vector>

#include "Tavix/historia/nodoXML.h"
#include "platform/engine/Component.h"

namespace puntos {

class historiaXML final : public ComponentOf<historiaXML> {
 public:
  historiaXML() = default;
  explicit historiaXML(std::string gameAsset) : GameAsset(std::move(gameAsset)) {}

  // The story resource as text.
  std::string GameAsset;
  std::vector<nodoXML> listaDeNodos;

  // Parses GameAsset and puts its nodes in listaDeNodos. `nombre` names the
  // story's root for the log only.
  void loadHistoria(const std::string& nombre);
  void loadManual() { loadHistoria("historia"); }
  // Logs each node: "Nodo: " id, one "Texto: " line per line, one "Opcion: "
  // line per choice, then "------------------".
  void ImprimirHistoria();

  // The first node with this id, or null.
  const nodoXML* Buscar(std::string_view id) const;

  // What reading a resource gave: its nodes and one line per problem found.
  struct Lectura {
    bool bienFormado = true;
    std::vector<nodoXML> nodos;
    std::vector<std::string> avisos;
  };
  static Lectura Leer(std::string_view recurso);

  void Awake() override { loadManual(); }
};

}  // namespace puntos
