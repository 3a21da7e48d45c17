#pragma once
// MemoryStorage: the Storage held in memory, one mutex around everything. For tests
// and the fuzz target; nothing survives the object.

#include <chrono>
#include <map>
#include <mutex>
#include <string>

#include "server/Storage.h"

namespace puntos::server {

class MemoryStorage final : public Storage {
 public:
  void Sembrar(const std::vector<Sala>& salas, const std::vector<TableroOnline>& tableros) override;
  std::vector<Sala> Salas() override;
  std::optional<Sala> SalaPorId(std::int64_t id) override;
  std::vector<TableroEstado> TablerosDeSala(std::int64_t salaId) override;
  std::optional<TableroEstado> Tablero(std::int64_t id) override;
  CreacionTablero CrearTablero(const TableroOnline& nuevo, int maximo, int maximoDelJugador) override;
  Decision ActualizarJuego(std::int64_t tableroId, const Decidir& decidir) override;
  int LiberarTableros(const std::string& antesDe) override;
  ConteoJuegos ContarJuegos(std::int64_t salaId) override;
  std::optional<Respuesta> ActualizarJuego(std::int64_t tableroId, const Decidir& decidir, const Registro& registro,
                                           bool contarSala, const ResponderJuego& responder) override;
  Respuesta CrearTablero(const TableroOnline& nuevo, int maximo, int maximoDelJugador, const Registro& registro,
                         const ResponderTablero& responder) override;
  Emparejamiento Esperar(const PeticionEspera& peticion) override;

 private:
  struct Guardado {
    std::string huella;
    Respuesta respuesta;
    std::chrono::steady_clock::time_point caduca;
  };
  TableroEstado EstadoDe(const TableroOnline& t) const;
  ConteoJuegos ContarSinBloqueo(std::int64_t salaId) const;
  // The kept answer under the registro's id, if any (422 for another fingerprint).
  std::optional<Respuesta> Guardada(const Registro& registro);
  void Guardar(const Registro& registro, const Respuesta& respuesta);
  Decision ActualizarSinBloqueo(std::int64_t tableroId, const Decidir& decidir);
  CreacionTablero CrearSinBloqueo(const TableroOnline& nuevo, int maximo, int maximoDelJugador);

  std::mutex mutex_;
  std::map<std::int64_t, Sala> salas_;
  std::map<std::int64_t, TableroOnline> tableros_;
  std::map<std::int64_t, Juego> juegos_;         // by game id
  std::map<std::int64_t, std::string> creados_;  // when each board players created was made
  std::int64_t siguienteJuego_ = 1;
  std::map<std::string, Guardado> guardadas_;
  std::map<std::string, Espera> esperas_;  // by uid
};

}  // namespace puntos::server
