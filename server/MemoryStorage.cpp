/*
 * Keeps rooms, boards, games, kept answers and waiting entries in ordered maps and answers storage
 * calls from them. The public methods take mutex_ once and then work through private helpers that
 * expect it held; the mutex is not recursive, so a helper or a callback that locked again would
 * hang. A write with a Registro looks for a kept answer first, then changes the maps, builds the
 * answer and keeps it, all under that one lock, so a resend cannot slip in between.
 */
#include "server/MemoryStorage.h"

#include <set>

#include "server/Utc.h"

namespace puntos::server {

void MemoryStorage::Sembrar(const std::vector<Sala>& salas, const std::vector<TableroOnline>& tableros) {
  std::lock_guard lock(mutex_);
  // Rooms are overwritten, so seeding again brings in new rules, while try_emplace leaves a board
  // that already exists as it is. Seeded boards get no entry in creados_, which keeps
  // LiberarTableros away from them.
  for (const Sala& s : salas) salas_[s.id] = s;
  for (const TableroOnline& t : tableros) tableros_.try_emplace(t.id, t);
}

std::vector<Sala> MemoryStorage::Salas() {
  std::lock_guard lock(mutex_);
  std::vector<Sala> out;
  for (const auto& [id, s] : salas_) out.push_back(s);
  return out;
}

std::optional<Sala> MemoryStorage::SalaPorId(std::int64_t id) {
  std::lock_guard lock(mutex_);
  auto it = salas_.find(id);
  if (it == salas_.end()) return std::nullopt;
  return it->second;
}

// Expects mutex_ held. A board whose room is not in salas_ keeps plazoJugada 0, which means no
// limit.
TableroEstado MemoryStorage::EstadoDe(const TableroOnline& t) const {
  TableroEstado e{t, std::nullopt};
  if (auto sala = salas_.find(t.sala_id); sala != salas_.end()) e.plazoJugada = sala->second.regla_max_tiempo_jugada;
  // Ids grow, so walking the map backwards meets the board's latest game first: with games 3 and 8
  // on the board, 8 is taken. A board without games costs a walk over the whole map.
  for (auto it = juegos_.rbegin(); it != juegos_.rend(); ++it) {
    if (it->second.tablero_id == t.id) {
      e.juego = it->second;
      break;
    }
  }
  return e;
}

std::vector<TableroEstado> MemoryStorage::TablerosDeSala(std::int64_t salaId) {
  std::lock_guard lock(mutex_);
  std::vector<TableroEstado> out;
  for (const auto& [id, t] : tableros_) {
    if (t.sala_id == salaId) out.push_back(EstadoDe(t));
  }
  return out;
}

std::optional<TableroEstado> MemoryStorage::Tablero(std::int64_t id) {
  std::lock_guard lock(mutex_);
  auto it = tableros_.find(id);
  if (it == tableros_.end()) return std::nullopt;
  return EstadoDe(it->second);
}

Storage::CreacionTablero MemoryStorage::CrearTablero(const TableroOnline& nuevo, int maximo, int maximoDelJugador) {
  std::lock_guard lock(mutex_);
  return CrearSinBloqueo(nuevo, maximo, maximoDelJugador);
}

// Expects mutex_ held. The room's limit is tested before the player's, so a full room is reported
// as full even to a player who is also at their own limit.
Storage::CreacionTablero MemoryStorage::CrearSinBloqueo(const TableroOnline& nuevo, int maximo, int maximoDelJugador) {
  int usados = 0, suyos = 0;
  for (const auto& [id, t] : tableros_) {
    usados += t.sala_id == nuevo.sala_id;
    // An empty idJugador counts no boards as its own, and a maximoDelJugador of 0 turns the
    // player's limit off below.
    suyos += t.sala_id == nuevo.sala_id && !nuevo.idJugador.empty() && t.idJugador == nuevo.idJugador;
  }
  if (usados >= maximo) return {std::nullopt, usados};
  if (maximoDelJugador > 0 && suyos >= maximoDelJugador) return {std::nullopt, usados, true};
  TableroOnline t = nuevo;
  // One above the highest id present: boards 1, 2 and 5 give 6. If the highest board was freed its
  // id comes back, so its games must have gone with it or the new board would inherit them.
  t.id = tableros_.empty() ? 1 : tableros_.rbegin()->first + 1;
  tableros_[t.id] = t;
  creados_[t.id] = Utc(std::chrono::system_clock::now());
  return {t.id, usados + 1};
}

Storage::Decision MemoryStorage::ActualizarJuego(std::int64_t tableroId, const Decidir& decidir) {
  std::lock_guard lock(mutex_);
  return ActualizarSinBloqueo(tableroId, decidir);
}

// Expects mutex_ held, also while decidir runs, so decidir must not call the storage. It gets a
// copy of the state; a refusal therefore leaves the maps untouched.
Storage::Decision MemoryStorage::ActualizarSinBloqueo(std::int64_t tableroId, const Decidir& decidir) {
  auto it = tableros_.find(tableroId);
  if (it == tableros_.end()) return Rechazo{404, "no board with that id"};
  TableroEstado e = EstadoDe(it->second);
  if (auto sala = salas_.find(it->second.sala_id); sala != salas_.end())
    e.plazoJugada = sala->second.regla_max_tiempo_jugada;
  Decision d = decidir(e);
  if (Juego* juego = std::get_if<Juego>(&d)) {
    // Id 0 marks a new game and draws the next number; another id overwrites the stored game under
    // it.
    if (juego->id == 0) juego->id = siguienteJuego_++;
    juegos_[juego->id] = *juego;
  }
  return d;
}

// Times are compared as strings, which gives time order only while antesDe, ultimaActividad and
// the text from Utc share one format. A time equal to antesDe counts as recent and keeps the
// board.
int MemoryStorage::LiberarTableros(const std::string& antesDe) {
  std::lock_guard lock(mutex_);
  std::set<std::int64_t> activos;  // boards with a move since antesDe
  for (const auto& [id, j] : juegos_) {
    if (j.ultimaActividad >= antesDe) activos.insert(j.tablero_id);
  }
  int libres = 0;
  for (auto it = tableros_.begin(); it != tableros_.end();) {
    const auto creado = creados_.find(it->first);
    if (it->second.idJugador.empty() || creado == creados_.end() || creado->second >= antesDe ||
        activos.contains(it->first)) {
      ++it;
      continue;
    }
    // The games go first, while the iterator still points at the board whose id the predicate
    // reads.
    std::erase_if(juegos_, [&](const auto& j) { return j.second.tablero_id == it->first; });
    creados_.erase(creado);
    it = tableros_.erase(it);
    ++libres;
  }
  return libres;
}

Storage::ConteoJuegos MemoryStorage::ContarJuegos(std::int64_t salaId) {
  std::lock_guard lock(mutex_);
  return ContarSinBloqueo(salaId);
}

// Counts a board as active by its latest game alone, so activos cannot exceed tableros.
Storage::ConteoJuegos MemoryStorage::ContarSinBloqueo(std::int64_t salaId) const {
  ConteoJuegos c;
  for (const auto& [id, t] : tableros_) {
    if (t.sala_id != salaId) continue;
    ++c.tableros;
    const TableroEstado e = EstadoDe(t);
    c.activos += e.juego && e.juego->estado == kJugando;
  }
  return c;
}

// Expects mutex_ held. Expiry is tested before the fingerprint, so once its time is up an id may
// be used again by a different request.
std::optional<Respuesta> MemoryStorage::Guardada(const Registro& registro) {
  auto it = guardadas_.find(registro.id);
  if (it == guardadas_.end()) return std::nullopt;
  if (it->second.caduca <= std::chrono::steady_clock::now()) {
    guardadas_.erase(it);
    return std::nullopt;
  }
  if (it->second.huella != registro.huella) return OtraHuella();
  return it->second.respuesta;
}

void MemoryStorage::Guardar(const Registro& registro, const Respuesta& respuesta) {
  guardadas_[registro.id] = {registro.huella, respuesta, std::chrono::steady_clock::now() + registro.plazo};
}

std::optional<Respuesta> MemoryStorage::ActualizarJuego(std::int64_t tableroId, const Decidir& decidir,
                                                        const Registro& registro, bool contarSala,
                                                        const ResponderJuego& responder) {
  std::lock_guard lock(mutex_);
  if (std::optional<Respuesta> kept = Guardada(registro)) return kept;
  const Decision d = ActualizarSinBloqueo(tableroId, decidir);
  ConteoJuegos conteo;
  if (contarSala) {
    // Counted after the update, so a game that this very call started or ended is already
    // reflected.
    if (auto t = tableros_.find(tableroId); t != tableros_.end()) conteo = ContarSinBloqueo(t->second.sala_id);
  }
  std::optional<Respuesta> r = responder(d, conteo);
  // Without an answer from responder nothing is kept, and a resend under the same id runs decidir
  // again.
  if (r) Guardar(registro, *r);
  return r;
}

Respuesta MemoryStorage::CrearTablero(const TableroOnline& nuevo, int maximo, int maximoDelJugador,
                                      const Registro& registro, const ResponderTablero& responder) {
  std::lock_guard lock(mutex_);
  if (std::optional<Respuesta> kept = Guardada(registro)) return *kept;
  Respuesta r = responder(CrearSinBloqueo(nuevo, maximo, maximoDelJugador));
  // Refusals are kept too: a resend gets the same refusal even if a board has been freed since.
  Guardar(registro, r);
  return r;
}

Emparejamiento MemoryStorage::Esperar(const PeticionEspera& peticion) {
  // The primitives on the maps, under the one lock held for the whole decision.
  class Ops final : public OperacionesEspera {
   public:
    explicit Ops(MemoryStorage& m) : m_(m) {}
    std::optional<Espera> Propia(const std::string& uid) override {
      auto it = m_.esperas_.find(uid);
      if (it == m_.esperas_.end()) return std::nullopt;
      return it->second;
    }
    std::optional<Espera> Candidata(int tamanio, const std::string& uid, std::int64_t vistoDesde) override {
      const Espera* mejor = nullptr;
      for (const auto& [id, e] : m_.esperas_) {
        if (id == uid || !e.codigo.empty() || e.tableroId != 0 || e.tamanio != tamanio || e.visto < vistoDesde)
          continue;
        // The strict comparison keeps the first of equals in uid order: with a at 20, b at 10 and
        // c at 10, b is chosen.
        if (!mejor || e.creada < mejor->creada) mejor = &e;
      }
      if (!mejor) return std::nullopt;
      return *mejor;
    }
    std::optional<Espera> PorCodigo(const std::string& codigo) override {
      for (const auto& [id, e] : m_.esperas_) {
        // Queue entries have an empty code, so without this test an empty codigo would match one
        // of them.
        if (!codigo.empty() && e.codigo == codigo) return e;
      }
      return std::nullopt;
    }
    void Guardar(const Espera& e) override { m_.esperas_[e.uid] = e; }
    void Borrar(const std::string& uid) override { m_.esperas_.erase(uid); }
    void Limpiar(std::int64_t antesDe) override {
      std::erase_if(m_.esperas_, [&](const auto& e) { return e.second.visto < antesDe; });
    }
    // The per-player limit is passed as 0, so only the room's limit can refuse. The board's id is
    // known only once it exists, hence the copy of the game that gets it.
    std::optional<std::int64_t> CrearPartida(const TableroOnline& tablero, int maximo, const Juego& juego) override {
      const CreacionTablero c = m_.CrearSinBloqueo(tablero, maximo, 0);
      if (!c.id) return std::nullopt;
      m_.ActualizarSinBloqueo(*c.id, [&](const TableroEstado&) -> Decision {
        Juego j = juego;
        j.tablero_id = *c.id;
        return j;
      });
      return c.id;
    }

   private:
    MemoryStorage& m_;
  };
  std::lock_guard lock(mutex_);
  Ops ops(*this);
  return ColaEspera::Resolver(ops, peticion);
}

}  // namespace puntos::server
