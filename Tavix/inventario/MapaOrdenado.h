#pragma once
// MapaOrdenado: a map from text keys to values that keeps its entries in the
// order in which their keys were first added, the order the inventory record
// is written in. Keys compare as exact, case-sensitive byte strings. Entries
// are never removed one by one; Vaciar empties the whole map.
//
// Lookups go through an index, so a map of many entries (a huge record) still
// loads in O(n log n).

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace puntos {

template <class V>
class MapaOrdenado {
 public:
  using Entrada = std::pair<std::string, V>;

  // The value under `clave`, or null.
  const V* Buscar(std::string_view clave) const {
    const auto it = indice_.find(clave);
    return it == indice_.end() ? nullptr : &entradas_[it->second].second;
  }
  V* Buscar(std::string_view clave) {
    const auto it = indice_.find(clave);
    return it == indice_.end() ? nullptr : &entradas_[it->second].second;
  }
  bool Contiene(std::string_view clave) const { return indice_.find(clave) != indice_.end(); }

  // Adds the entry at the end; false, and nothing changes, when the key is
  // already there.
  bool Agregar(std::string clave, V valor) {
    const auto [it, nueva] = indice_.try_emplace(clave, entradas_.size());
    if (!nueva) return false;
    entradas_.emplace_back(std::move(clave), std::move(valor));
    return true;
  }

  void Vaciar() {
    entradas_.clear();
    indice_.clear();
  }

  std::size_t size() const { return entradas_.size(); }
  bool empty() const { return entradas_.empty(); }
  // The entries in order of first addition.
  const std::vector<Entrada>& entradas() const { return entradas_; }
  auto begin() const { return entradas_.begin(); }
  auto end() const { return entradas_.end(); }

  // Same entries in the same order.
  friend bool operator==(const MapaOrdenado& a, const MapaOrdenado& b) { return a.entradas_ == b.entradas_; }

 private:
  std::vector<Entrada> entradas_;
  std::map<std::string, std::size_t, std::less<>> indice_;
};

}  // namespace puntos
