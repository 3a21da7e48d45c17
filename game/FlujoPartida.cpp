#include "game/FlujoPartida.h"

#include <charconv>
#include <stdexcept>
#include <utility>

namespace puntos {

std::int32_t FlujoPartida::LeerEntero(std::string_view texto, const char* que) {
  std::int32_t valor = 0;
  const char* fin = texto.data() + texto.size();
  const auto [ptr, ec] = std::from_chars(texto.data(), fin, valor);
  if (texto.empty() || ec != std::errc() || ptr != fin) {
    throw std::invalid_argument(std::string(que) + " no es un numero entero: " + std::string(texto));
  }
  return valor;
}

void FlujoPartida::ComprobarLado(std::int32_t lado) {
  if (lado < 2) throw std::invalid_argument("un tablero necesita al menos 2 x 2 puntos: " + std::to_string(lado));
}

FlujoPartida::Nivel FlujoPartida::LeerNivel(const std::string& id) {
  if (!id.starts_with('a')) return {false, 0, id};
  // Every leading "a" is the prefix: "aa6" is the 6 x 6 board too.
  const std::size_t desde = std::min(id.find_first_not_of('a'), id.size());
  const std::int32_t lado = LeerEntero(std::string_view(id).substr(desde), "tamanio");
  ComprobarLado(lado);
  return {true, lado, id};
}

FlujoPartida::Reinicio FlujoPartida::AlReiniciar(ModoJuego modo, const std::string& nivelActual) {
  return ContraComputadora(modo) && !nivelActual.empty() ? Reinicio::MismoNivel : Reinicio::MismoTablero;
}

std::vector<FlujoPartida::Trazo> FlujoPartida::PorDibujar(const ModeloTablero& actual,
                                                          const PartidaGuardada& guardada) {
  if (actual.x() != guardada.X || actual.y() != guardada.Y) {
    throw std::invalid_argument("the rebuilt board is not the saved match's size");
  }
  ModeloTablero guardado(guardada.X, guardada.Y);
  guardado.CargarCadenaMinima(guardada.Tablero);
  std::vector<Trazo> trazos;
  using Parte = ModeloTablero::Parte;
  for (std::int32_t i = 0; i < guardada.X; ++i) {
    for (std::int32_t j = 0; j < guardada.Y; ++j) {
      for (const Parte parte : {Parte::Lado, Parte::Arriba, Parte::Caja}) {
        const std::string& duenio = guardado.Texto(i, j, parte);
        // A preset line (or a box it closed) is on the rebuilt board already.
        if (duenio == ModeloTablero::kSinDuenio || actual.Texto(i, j, parte) != ModeloTablero::kSinDuenio) continue;
        trazos.push_back({i, j, parte, duenio});
      }
    }
  }
  return trazos;
}

FlujoPartida::Pedido FlujoPartida::Pedir(const SinTerminar& partida, Apertura abrir) {
  if (!partida.Hay()) {
    pendiente_ = nullptr;
    abrir();
    return Pedido::Abierta;
  }
  pendiente_ = std::move(abrir);
  return Pedido::Pregunta;
}

void FlujoPartida::Seguir(SinTerminar& partida) {
  if (!pendiente_) return;
  pendiente_ = nullptr;
  partida.Reanudar();
}

void FlujoPartida::EmpezarNueva(SinTerminar& partida) {
  if (!pendiente_) return;
  // Taken first: the start may ask for another one.
  const Apertura abrir = std::exchange(pendiente_, nullptr);
  partida.Descartar();
  abrir();
}

}  // namespace puntos
