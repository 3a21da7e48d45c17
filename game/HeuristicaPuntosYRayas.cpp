/*
 * Gives the computer's move for a board and keeps the level it plays at. Start reads the stored
 * level and shows it; the button's message moves to the next level, shows it and stores it. The
 * CalculatJugada overloads end in the one shared analysis, and those the controller can call turn
 * its answer into a JugadaDatos.
 */
#include "game/HeuristicaPuntosYRayas.h"

#include "Tavix/idioma/idiomaV2.h"
#include "board/CompactBoard.h"
#include "game/Mensajes.h"
#include "platform/data/PreferenceStore.h"
#include "platform/engine/Engine.h"

namespace puntos {

HeuristicaPuntosYRayas::HeuristicaPuntosYRayas(std::shared_ptr<RandomSource> azar)
    : analisis_(std::make_shared<AnalisisJugadas>(std::move(azar))) {
  receive(mensajes::kOnClickCambiarDificultad, &HeuristicaPuntosYRayas::OnClickCambiarDificultad);
}

std::string_view HeuristicaPuntosYRayas::Nombre(Dificultad dificultad) {
  switch (dificultad) {
    case Dificultad::Facil: return "Facil";
    case Dificultad::Normal: return "Normal";
    case Dificultad::Dificil: return "Dificil";
  }
  return "Normal";
}

void HeuristicaPuntosYRayas::Start() {
  // The strategies' log lines go to the engine's log.
  analisis_->SetLog([this](std::string_view line) { log().Info(line); });
  const std::string guardada = engine().preferences().GetString(kClaveDificultad, "");
  for (Dificultad d : {Dificultad::Facil, Dificultad::Normal, Dificultad::Dificil}) {
    // A stored text that names no level matches nothing, and the field keeps the value it had.
    if (guardada == Nombre(d)) DificultadSelecionada = d;
  }
  MostrarDificultad();
}

namespace {

JugadaDatos Datos(const Jugada& jugada) {
  JugadaDatos datos;
  datos.x = jugada.x;
  datos.y = jugada.y;
  // The line kind travels as a number, which the controller turns back with RayaDeNumero.
  datos.raya = Numero(jugada.z);
  return datos;
}

}  // namespace

JugadaDatos HeuristicaPuntosYRayas::CalculatJugada(const ModeloTablero& modelo, std::string_view) {
  return Datos(analisis_->CalculatJugada(CompactBoard::FromModelo(modelo), DificultadSelecionada));
}

JugadaDatos HeuristicaPuntosYRayas::CalculatJugada(const MatrizPuntos& _Tablero, std::string_view) {
  return Datos(CalculatJugada(_Tablero, DificultadSelecionada));
}

Jugada HeuristicaPuntosYRayas::CalculatJugada(const MatrizPuntos& _Tablero, Dificultad dificultad) {
  return analisis_->CalculatJugada(_Tablero, dificultad);
}

void HeuristicaPuntosYRayas::OnClickCambiarDificultad() {
  switch (DificultadSelecionada) {
    case Dificultad::Facil: DificultadSelecionada = Dificultad::Normal; break;
    case Dificultad::Normal: DificultadSelecionada = Dificultad::Dificil; break;
    // Covers Dificil and any value outside the three, so the cycle comes back to Facil.
    default: DificultadSelecionada = Dificultad::Facil; break;
  }
  MostrarDificultad();
  // The untranslated name is stored, so Start can match it whatever language the labels show.
  engine().preferences().SetString(kClaveDificultad, Nombre(DificultadSelecionada));
}

void HeuristicaPuntosYRayas::MostrarDificultad() {
  const auto indice = static_cast<std::size_t>(DificultadSelecionada);
  for (auto& icono : IconosDificultad) {
    // With fewer sprites than levels, the icon keeps its old sprite.
    if (icono && indice < SpriteDificultad.size()) icono->sprite = SpriteDificultad[indice];
  }
  const std::string nombre = idiomaV2::textoTraducido(engine(), Nombre(DificultadSelecionada));
  for (auto& texto : TextosDificultad) {
    if (texto) texto->text = nombre;
  }
}

}  // namespace puntos
