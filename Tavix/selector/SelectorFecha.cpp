/*
 * Ties three drums into one date: a value message from a drum fits the day drum to the month and
 * year indices, and the label is then rewritten from the same three indices.
 */
#include "Tavix/selector/SelectorFecha.h"
#include "Tavix/Mensajes.h"

#include <cstdio>

namespace puntos {

SelectorFecha::SelectorFecha() { receive(mensajes::kNuevoValorRotador, &SelectorFecha::nuevoValorRotador); }

void SelectorFecha::Awake() {
  for (const Ref<SelectRotatorio>& s : {dia, mes, anio}) {
    if (SelectRotatorio* r = s.Get()) r->duenio = &owner();
  }
}

void SelectorFecha::Start() {
  Awake();
  nuevoValorRotador();
}

std::string SelectorFecha::Value() const {
  const SelectRotatorio *d = dia.Get(), *m = mes.Get(), *a = anio.Get();
  if (!d || !m || !a) return {};
  // A day count of 0 is refused like a day outside the month: with 28 days, day 29 gives an empty
  // text.
  const int dias = SelectRotatorio::DiasDelMes(m->index, a->index);
  if (dias == 0 || d->index < 1 || d->index > dias || a->index < 1 || a->index > 9999) return {};
  char texto[48];
  std::snprintf(texto, sizeof texto, "%04d-%02d-%02d", a->index, m->index, d->index);
  return texto;
}

void SelectorFecha::nuevoValorRotador() {
  SelectRotatorio* d = dia.Get();
  const SelectRotatorio *m = mes.Get(), *a = anio.Get();
  if (d && m && a) d->limitarDias(m->index, a->index);
  if (Text* t = etiqueta.Get()) t->text = Value();
}

}  // namespace puntos
