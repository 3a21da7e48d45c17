/*
 * Keeps each puzzle's tries and first solve as one text, read afresh by every call, with no state
 * held in between. Empezar has to come before Resolver, which stamps the solve with the current
 * count. Begin, fail, begin again and solve stores "1,0", "2,0" and then "2,2": solved, but
 * without stars.
 */
#include "game/ProgresoProblemas.h"

#include <charconv>
#include <chrono>

#include "board/Problemas.h"
#include "platform/data/PreferenceStore.h"
#include "platform/services/Calendar.h"

namespace puntos {

namespace {

// A decimal count of at least 0 taking the whole text, else nothing.
bool LeerCuenta(std::string_view texto, std::int32_t& valor) {
  // from_chars stops at the first character that is no digit, so the end is compared to refuse
  // "3x". It also fails on an empty text or a value too large, and accepts a minus sign, hence the
  // test for 0 or more.
  const auto [fin, error] = std::from_chars(texto.data(), texto.data() + texto.size(), valor);
  return error == std::errc() && fin == texto.data() + texto.size() && valor >= 0;
}

bool Guardar(PreferenceStore& store, std::string_view version, std::size_t numero,
             const ProgresoProblemas::Registro& r) {
  return store.SetString(ProgresoProblemas::Clave(version, numero),
                         std::to_string(r.intentos) + "," + std::to_string(r.resueltoEn));
}

}  // namespace

std::string ProgresoProblemas::Clave(std::string_view versionJuego, std::size_t numero) {
  return std::string(versionJuego) + "Problema" + std::to_string(numero);
}

ProgresoProblemas::Registro ProgresoProblemas::Leer(const PreferenceStore& store, std::string_view versionJuego,
                                                    std::size_t numero) {
  const std::string texto = store.GetString(Clave(versionJuego, numero), "");
  const std::size_t coma = texto.find(',');
  Registro r;
  if (coma == std::string::npos) return r;
  const std::string_view t = texto;
  // A solve cannot be later than the tries begun, so "1,2" is refused. Failure returns a fresh
  // record because r may already hold one parsed half.
  if (!LeerCuenta(t.substr(0, coma), r.intentos) || !LeerCuenta(t.substr(coma + 1), r.resueltoEn) ||
      r.resueltoEn > r.intentos)
    return {};
  return r;
}

ProgresoProblemas::Registro ProgresoProblemas::Empezar(PreferenceStore& store, std::string_view versionJuego,
                                                       std::size_t numero) {
  Registro r = Leer(store, versionJuego, numero);
  // The count stays at its maximum, since going past it would be signed overflow.
  if (r.intentos < INT32_MAX) ++r.intentos;
  Guardar(store, versionJuego, numero, r);
  return r;
}

ProgresoProblemas::Registro ProgresoProblemas::Resolver(PreferenceStore& store, std::string_view versionJuego,
                                                        std::size_t numero) {
  Registro r = Leer(store, versionJuego, numero);
  if (r.Resuelto()) return r;
  // A solve always ends a try; a record lost since it began counts it as the first.
  if (r.intentos == 0) r.intentos = 1;
  r.resueltoEn = r.intentos;
  Guardar(store, versionJuego, numero, r);
  return r;
}

std::int32_t ProgresoProblemas::ConEstrellas(const PreferenceStore& store, std::string_view versionJuego) {
  std::int32_t n = 0;
  // Puzzle numbers run from 1, unlike the index DelDia returns.
  for (std::size_t k = 1; k <= Problemas::Todos().size(); ++k) n += Leer(store, versionJuego, k).ConEstrellas();
  return n;
}

std::size_t ProgresoProblemas::DelDia(const Calendar& calendario) {
  // The local date becomes a whole number of days since 1970-01-01, so the choice changes at local
  // midnight.
  const std::chrono::sys_days dia{calendario.LocalDate()};
  return Problemas::DelDia(dia.time_since_epoch().count());
}

}  // namespace puntos
