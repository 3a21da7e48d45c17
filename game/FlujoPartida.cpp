/*
 * Holds the order of steps in which a match is opened, restarted, saved and restored, and leaves
 * the steps themselves to a Mesa. The openers share AbrirTablero; CargarNivel picks between an
 * arcade opener and a challenge, and the next challenge and most restarts against the computer go
 * through it. Foto and Restaurar are the two halves of keeping a match. The only state is the held
 * start, which Pedir sets and the player's answer clears.
 */
#include "game/FlujoPartida.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>
#include <utility>

#include "game/Mensajes.h"

namespace puntos {

std::int32_t FlujoPartida::LeerEntero(std::string_view texto, const char* que) {
  std::int32_t valor = 0;
  const char* fin = texto.data() + texto.size();
  const auto [ptr, ec] = std::from_chars(texto.data(), fin, valor);
  // The end position matters as much as the error code: for "7x" from_chars succeeds with 7 and
  // stops before the "x".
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
  // An id made of "a" alone leaves an empty text here, which LeerEntero rejects.
  const std::int32_t lado = LeerEntero(std::string_view(id).substr(desde), "tamanio");
  ComprobarLado(lado);
  return {true, lado, id};
}

namespace {

// The opener steps every mode shares.
void AbrirTablero(FlujoPartida::Mesa& mesa, std::int32_t lado, std::initializer_list<FlujoPartida::Menu> menus) {
  // The side is fixed before ReiniciarTablero, which builds at the current size.
  mesa.FijarLado(lado);
  mesa.InicializarJuego();
  mesa.BorrarPartidaGuardada();
  mesa.ReiniciarTablero();
  mesa.OcultarFin();
  for (const FlujoPartida::Menu menu : menus) mesa.OcultarMenu(menu);
  mesa.OcultarMenu(FlujoPartida::Menu::PreguntaPartida);
  // A match may begin with the computer's turn (it closed the last box of the
  // previous one); no turn change comes then, so relay it here.
  if (FlujoPartida::ContraComputadora(mesa.Modo())) mesa.RelevarComputadora();
}

}  // namespace

void FlujoPartida::AbrirArcade(Mesa& mesa, std::int32_t lado) {
  ComprobarLado(lado);
  mesa.FijarAsientos(2);
  mesa.Modo() = ModoJuego::arcade;
  // Restart and the progress record follow the board actually open.
  mesa.Nivel() = "a" + std::to_string(lado);
  AbrirTablero(mesa, lado, {Menu::Principal, Menu::Arcade});
}

void FlujoPartida::AbrirMultijugador(Mesa& mesa, std::int32_t lado) {
  ComprobarLado(lado);
  // The level id of an earlier match stays in place; AlReiniciar ignores it in this mode.
  mesa.Modo() = ModoJuego::Multijugador;
  AbrirTablero(mesa, lado, {Menu::Principal, Menu::MultijugadorLocal});
  mesa.Analitica("NivelArcade", {{"Tablero", mesa.TextoTablero()}});
}

void FlujoPartida::AbrirOnline(Mesa& mesa, std::int32_t lado) {
  ComprobarLado(lado);
  mesa.FijarAsientos(2);
  mesa.Modo() = ModoJuego::Online;
  AbrirTablero(mesa, lado, {Menu::Principal});
}

void FlujoPartida::CargarNivel(Mesa& mesa, std::string id) {
  if (const Nivel nivel = LeerNivel(id); nivel.arcade) {
    AbrirArcade(mesa, nivel.lado);
    // Replaces the id AbrirArcade has just built with the one asked for: "aa6" stays "aa6" instead
    // of becoming "a6".
    mesa.Nivel() = id;
  } else if (mesa.CargarDesafio(id)) {
    mesa.BorrarPartidaGuardada();
    mesa.InicializarJuego();
    mesa.OcultarFin();
    for (const Menu menu : {Menu::Principal, Menu::DesafiosSeleccionar, Menu::Desafios, Menu::PreguntaPartida})
      mesa.OcultarMenu(menu);
    mesa.Nivel() = id;
    mesa.VerificarTablero();
    if (ContraComputadora(mesa.Modo())) mesa.RelevarComputadora();
  }
  mesa.Analitica("NivelDesafio", {{"NivelId", id}, {"Tablero", mesa.TextoTablero()}});
}

void FlujoPartida::SiguienteDesafio(Mesa& mesa) {
  const std::optional<std::int32_t> proximo = mesa.Proximo();
  if (!proximo) return;
  CargarNivel(mesa, std::to_string(*proximo));
  mesa.MostrarCarga();
  mesa.Enviar(mensajes::kShowInterstitial);
}

void FlujoPartida::Reiniciar(Mesa& mesa) {
  mesa.ReanudarTablero();
  mesa.InicializarJuego();
  mesa.Anotar("reiniciar");
  if (AlReiniciar(mesa.Modo(), mesa.Nivel()) == Reinicio::MismoNivel) {
    mesa.Anotar(mesa.Modo() == ModoJuego::desafio ? "desafio" : "arcade");
    // CargarNivel takes its id by value, so writing Nivel() on the way does not alter the text it
    // still has to read.
    CargarNivel(mesa, mesa.Nivel());
  } else {
    mesa.Anotar("multijugador");
    mesa.ReiniciarTablero();
  }
  mesa.VerificarTablero();
  mesa.OcultarFin();
  mesa.MostrarCarga();
  // No banner: it would stay over the whole of the new match.
  mesa.Enviar(mensajes::kShowInterstitial);
}

std::optional<PartidaGuardada> FlujoPartida::Foto(ModoJuego modo, const std::string& nivel, const ModeloTablero& modelo,
                                                  const std::vector<std::string>& skins, std::int32_t mejorCombo) {
  if (modelo.Terminado()) return std::nullopt;
  PartidaGuardada p;
  p.Modo = static_cast<std::int32_t>(modo);
  p.Nivel = nivel;
  p.X = modelo.x();
  p.Y = modelo.y();
  p.Turno = modelo.Turno();
  p.LimiteJugadores = modelo.Asientos();
  // The skin list may be longer than the match has seats: with four skins and two seats, the first
  // two are kept.
  const std::size_t asientos = std::min(skins.size(), static_cast<std::size_t>(modelo.Asientos()));
  p.Asientos.assign(skins.begin(), skins.begin() + static_cast<std::ptrdiff_t>(asientos));
  p.Puntos = modelo.Marcador();
  p.ContCombo = modelo.Combo();
  p.MejorCombo = mejorCombo;
  p.Tablero = modelo.CadenaMinima();
  return p;
}

void FlujoPartida::Restaurar(Mesa& mesa, const PartidaGuardada& p) {
  mesa.Modo() = static_cast<ModoJuego>(p.Modo);
  mesa.Nivel() = p.Nivel;
  mesa.FijarAsientos(p.LimiteJugadores);
  mesa.FijarSkins(p.Asientos);
  // CargarDesafio builds the board as it answers, so it is asked only in challenge mode, and the
  // sizes are compared after it.
  const bool nivelCargado = mesa.Modo() == ModoJuego::desafio && mesa.CargarDesafio(p.Nivel) &&
                            mesa.Modelo().x() == p.X && mesa.Modelo().y() == p.Y;
  if (!nivelCargado) mesa.ReiniciarTablero(p.X, p.Y);
  // Both the fresh board and the level's preset lines are merged with the
  // stored board, which holds every drawn line and owned box.
  for (const Trazo& trazo : PorDibujar(mesa.Modelo(), p)) mesa.Dibujar(trazo);
  // The scores, turn and runs come from the record; they are not worked out from the boxes just
  // drawn.
  mesa.FijarMarcador(p);
  mesa.JugarTablero();
  mesa.MostrarVistasPrevias();
  mesa.OcultarFin();
  for (const Menu menu : {Menu::Principal, Menu::Arcade, Menu::Desafios, Menu::DesafiosSeleccionar,
                          Menu::MultijugadorLocal, Menu::PreguntaPartida})
    mesa.OcultarMenu(menu);
  mesa.ActualizarInterfazJuego();
  mesa.ActualizaIndicadorTurno();
  if (ContraComputadora(mesa.Modo())) mesa.RelevarComputadora();
  mesa.Anotar("continuing the saved match " + p.Nivel);
}

FlujoPartida::Reinicio FlujoPartida::AlReiniciar(ModoJuego modo, const std::string& nivelActual) {
  // Arcade with "a7" restarts the level; a local match with "a7" left over from before restarts
  // the board it has.
  return ContraComputadora(modo) && !nivelActual.empty() ? Reinicio::MismoNivel : Reinicio::MismoTablero;
}

std::vector<FlujoPartida::Trazo> FlujoPartida::PorDibujar(const ModeloTablero& actual,
                                                          const PartidaGuardada& guardada) {
  // The loops below index both boards with the saved size, so a different size is refused before
  // any cell is read.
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
    // This start opens now, so one held earlier is forgotten; a late answer to the old question
    // then finds nothing to open.
    pendiente_ = nullptr;
    abrir();
    return Pedido::Abierta;
  }
  pendiente_ = std::move(abrir);
  return Pedido::Pregunta;
}

void FlujoPartida::Seguir(SinTerminar& partida) {
  if (!pendiente_) return;
  // Cleared before the match comes back, so Preguntando is already false while Reanudar runs.
  pendiente_ = nullptr;
  partida.Reanudar();
}

void FlujoPartida::EmpezarNueva(SinTerminar& partida) {
  if (!pendiente_) return;
  // Taken first: the start may ask for another one.
  const Apertura abrir = std::exchange(pendiente_, nullptr);
  // The old match goes before the new one opens; in the other order the drop would hit the match
  // just started.
  partida.Descartar();
  abrir();
}

}  // namespace puntos
