// How matches are opened, restarted and brought back (FlujoPartida), as
// values: what a level id opens, what a restart plays again, which parts of
// a saved match the rebuilt board still lacks, and the question before an
// unfinished match is left.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "game/FlujoPartida.h"

namespace puntos::testing {
namespace {

using Modo = FlujoPartida::ModoJuego;
using Parte = ModeloTablero::Parte;
using Linea = ModeloTablero::Linea;

TEST(FlujoPartidaTest, ALevelIdOpensAnArcadeBoardOrAChallenge) {
  struct Caso {
    const char* id;
    FlujoPartida::Nivel nivel;
  };
  const Caso casos[] = {
      {"a7", {true, 7, "a7"}},   {"a15", {true, 15, "a15"}},
      {"aa6", {true, 6, "aa6"}},                        // every leading "a" is the prefix
      {"18", {false, 0, "18"}},  {"", {false, 0, ""}},  // the level table decides what an unknown id does
  };
  for (const Caso& c : casos) EXPECT_EQ(FlujoPartida::LeerNivel(c.id), c.nivel) << c.id;
  // An arcade id that names no board stops before anything changes.
  for (const char* malo : {"a", "ax", "a7b", "a 7", "a1", "a-3", "a99999999999"})
    EXPECT_THROW(FlujoPartida::LeerNivel(malo), std::invalid_argument) << malo;
}

TEST(FlujoPartidaTest, ARestartPlaysTheLevelAgainOnlyAgainstTheComputerWithALevelKnown) {
  using R = FlujoPartida::Reinicio;
  EXPECT_EQ(FlujoPartida::AlReiniciar(Modo::arcade, "a6"), R::MismoNivel);
  EXPECT_EQ(FlujoPartida::AlReiniciar(Modo::desafio, "18"), R::MismoNivel);
  // No level id yet: the same board rather than the level table's 3 x 3 miss.
  EXPECT_EQ(FlujoPartida::AlReiniciar(Modo::arcade, ""), R::MismoTablero);
  EXPECT_EQ(FlujoPartida::AlReiniciar(Modo::Multijugador, "a6"), R::MismoTablero);
  EXPECT_EQ(FlujoPartida::AlReiniciar(Modo::Online, "a6"), R::MismoTablero);
}

// A 3 x 3 challenge board with one preset line, played on by both seats.
struct Partida {
  ModeloTablero nivel{3, 3};
  ModeloTablero jugada{3, 3};
  PartidaGuardada guardada;
  Partida() {
    nivel.Preasignar(0, 0, Linea::Lado);
    jugada = nivel;
    jugada.Trazar(0, 0, Linea::Arriba, "1");  // seat 0
    jugada.Trazar(1, 0, Linea::Arriba, "7");  // seat 1
    jugada.Trazar(0, 1, Linea::Lado, "1");    // seat 0 closes box (0, 0)
    guardada.Modo = static_cast<std::int32_t>(Modo::desafio);
    guardada.X = 3;
    guardada.Y = 3;
    guardada.Tablero = jugada.CadenaMinima();
  }
};

TEST(FlujoPartidaTest, ASavedMatchDrawsOnlyWhatTheRebuiltBoardLacks) {
  const Partida p;
  const std::vector<FlujoPartida::Trazo> esperados = {
      {0, 0, Parte::Arriba, "1"}, {0, 0, Parte::Caja, "1"}, {0, 1, Parte::Lado, "1"}, {1, 0, Parte::Arriba, "7"}};
  // Over the level's preset lines: the preset line is not drawn again.
  EXPECT_EQ(FlujoPartida::PorDibujar(p.nivel, p.guardada), esperados);
  // Over a fresh board the preset line is drawn too, with its neutral owner.
  std::vector<FlujoPartida::Trazo> conPreset = esperados;
  conPreset.insert(conPreset.begin(), {0, 0, Parte::Lado, std::string(ModeloTablero::kDuenioNeutral)});
  EXPECT_EQ(FlujoPartida::PorDibujar(ModeloTablero(3, 3), p.guardada), conPreset);
  // Drawn over the fresh board, the result is the saved board, byte for byte.
  ModeloTablero vuelto(3, 3);
  for (const FlujoPartida::Trazo& t : conPreset) vuelto.FijarTexto(t.i, t.j, t.parte, t.duenio);
  EXPECT_EQ(vuelto.CadenaMinima(), p.guardada.Tablero);
  // The saved match already on the board: nothing to draw.
  EXPECT_TRUE(FlujoPartida::PorDibujar(p.jugada, p.guardada).empty());
}

TEST(FlujoPartidaTest, ASavedMatchThatDoesNotFitTheBoardIsRefused) {
  Partida p;
  EXPECT_THROW(FlujoPartida::PorDibujar(ModeloTablero(4, 4), p.guardada), std::invalid_argument);
  p.guardada.Tablero = "no,no,no|1,no,no|";
  EXPECT_THROW(FlujoPartida::PorDibujar(p.nivel, p.guardada), std::out_of_range);
}

// The unfinished match as a record of what the flow did to it.
class PartidaDePrueba final : public FlujoPartida::SinTerminar {
 public:
  bool hay = true;
  std::vector<std::string> hechos;
  bool Hay() const override { return hay; }
  void Reanudar() override {
    hechos.push_back("reanudada");
    hay = false;
  }
  void Descartar() override {
    hechos.push_back("descartada");
    hay = false;
  }
  FlujoPartida::Apertura Abrir(std::string cual) {
    return [this, cual] { hechos.push_back("abierta " + cual); };
  }
};

TEST(FlujoPartidaTest, WithNoMatchUnfinishedAStartOpensAtOnce) {
  FlujoPartida flujo;
  PartidaDePrueba partida;
  partida.hay = false;
  EXPECT_EQ(flujo.Pedir(partida, partida.Abrir("arcade")), FlujoPartida::Pedido::Abierta);
  EXPECT_FALSE(flujo.Preguntando());
  EXPECT_EQ(partida.hechos, std::vector<std::string>{"abierta arcade"});
  // An answer with no question asked does nothing.
  flujo.EmpezarNueva(partida);
  flujo.Seguir(partida);
  EXPECT_EQ(partida.hechos, std::vector<std::string>{"abierta arcade"});
}

TEST(FlujoPartidaTest, KeepingTheUnfinishedMatchBringsItBackAndForgetsTheStart) {
  FlujoPartida flujo;
  PartidaDePrueba partida;
  EXPECT_EQ(flujo.Pedir(partida, partida.Abrir("desafio 18")), FlujoPartida::Pedido::Pregunta);
  EXPECT_TRUE(flujo.Preguntando());
  // Asking drops nothing and opens nothing.
  EXPECT_TRUE(partida.hechos.empty());
  flujo.Seguir(partida);
  EXPECT_FALSE(flujo.Preguntando());
  EXPECT_EQ(partida.hechos, std::vector<std::string>{"reanudada"});
  // The start was forgotten: a late "start anew" opens nothing.
  flujo.EmpezarNueva(partida);
  EXPECT_EQ(partida.hechos, std::vector<std::string>{"reanudada"});
}

TEST(FlujoPartidaTest, StartingAnewDropsTheUnfinishedMatchThenOpensTheLatestStart) {
  FlujoPartida flujo;
  PartidaDePrueba partida;
  flujo.Pedir(partida, partida.Abrir("arcade"));
  // The player backs out of the question and picks another start: the later one holds.
  flujo.Pedir(partida, partida.Abrir("multijugador"));
  EXPECT_TRUE(partida.hechos.empty());
  flujo.EmpezarNueva(partida);
  EXPECT_FALSE(flujo.Preguntando());
  EXPECT_EQ(partida.hechos, (std::vector<std::string>{"descartada", "abierta multijugador"}));
}

// The board and the menus as a record of what the flow asked of them.
class MesaDePrueba final : public FlujoPartida::Mesa {
 public:
  FlujoPartida::ModoJuego modo = FlujoPartida::ModoJuego::arcade;
  std::string nivel;
  std::int32_t lado = 3;
  bool desafioConocido = true;
  std::optional<std::int32_t> proximo = 17;
  ModeloTablero modelo{3, 3};
  std::vector<std::string> hechos;

  FlujoPartida::ModoJuego& Modo() override { return modo; }
  std::string& Nivel() override { return nivel; }
  void FijarAsientos(std::int32_t n) override { Hecho("asientos " + std::to_string(n)); }
  void FijarLado(std::int32_t n) override {
    lado = n;
    Hecho("lado " + std::to_string(n));
  }
  void InicializarJuego() override { Hecho("inicializar"); }
  void BorrarPartidaGuardada() override { Hecho("borrar guardada"); }
  void ReiniciarTablero() override { Hecho("tablero nuevo"); }
  void ReanudarTablero() override { Hecho("reanudar"); }
  bool CargarDesafio(const std::string& id) override {
    Hecho("cargar desafio " + id);
    // The level table builds the level's board, with a preset line, or a 3 x
    // 3 one for an unknown id.
    lado = desafioConocido ? 6 : 3;
    modelo = ModeloTablero(lado, lado);
    if (desafioConocido) modelo.Preasignar(0, 0, Linea::Lado);
    return desafioConocido;
  }
  std::optional<std::int32_t> Proximo() const override { return proximo; }
  void VerificarTablero() override { Hecho("verificar"); }
  void OcultarFin() override { Hecho("ocultar fin"); }
  void OcultarMenu(FlujoPartida::Menu m) override { Hecho("ocultar " + std::to_string(static_cast<int>(m))); }
  void MostrarCarga() override { Hecho("carga"); }
  void RelevarComputadora() override { Hecho("relevar"); }
  void Analitica(std::string nombre, std::map<std::string, std::string> datos) override {
    std::string linea = "analitica " + nombre;
    for (const auto& [k, v] : datos) linea += " " + k + "=" + v;
    Hecho(linea);
  }
  std::string TextoTablero() const override { return std::to_string(lado) + "x" + std::to_string(lado); }
  void Enviar(std::string_view mensaje) override { Hecho("enviar " + std::string(mensaje)); }
  void Anotar(const std::string& linea) override { Hecho("log " + linea); }
  const ModeloTablero& Modelo() const override { return modelo; }
  void FijarSkins(const std::vector<std::string>& skins) override {
    std::string linea = "skins";
    for (const std::string& k : skins) linea += " " + k;
    Hecho(linea);
  }
  void ReiniciarTablero(std::int32_t x, std::int32_t y) override {
    modelo = ModeloTablero(x, y);
    Hecho("tablero nuevo " + std::to_string(x) + "x" + std::to_string(y));
  }
  void Dibujar(const FlujoPartida::Trazo& t) override { modelo.FijarTexto(t.i, t.j, t.parte, t.duenio); }
  void FijarMarcador(const PartidaGuardada& p) override {
    Hecho("marcador turno " + std::to_string(p.Turno) + " combo " + std::to_string(p.ContCombo));
  }
  void JugarTablero() override { Hecho("jugar"); }
  void MostrarVistasPrevias() override { Hecho("vistas"); }
  void ActualizarInterfazJuego() override { Hecho("interfaz"); }
  void ActualizaIndicadorTurno() override { Hecho("indicador"); }

 private:
  void Hecho(std::string h) { hechos.push_back(std::move(h)); }
};

// The menus by their numbers in FlujoPartida::Menu.
const std::string kPrincipal = "ocultar 0", kArcade = "ocultar 1", kDesafios = "ocultar 2", kSeleccionar = "ocultar 3",
                  kLocal = "ocultar 4", kPregunta = "ocultar 5";

TEST(FlujoPartidaTest, EachOpenerSetsItsSeatsModeAndMenusAndOnlyTheComputerIsRelayed) {
  using V = std::vector<std::string>;
  const V comunes = {"lado 7", "inicializar", "borrar guardada", "tablero nuevo", "ocultar fin"};
  const auto con = [&](V antes, V menus, V despues) {
    V v = std::move(antes);
    v.insert(v.end(), comunes.begin(), comunes.end());
    v.insert(v.end(), menus.begin(), menus.end());
    v.push_back(kPregunta);
    v.insert(v.end(), despues.begin(), despues.end());
    return v;
  };
  struct Caso {
    const char* nombre;
    void (*abrir)(FlujoPartida::Mesa&, std::int32_t);
    Modo modo;
    std::string nivel;
    V hechos;
  };
  const Caso casos[] = {
      {"arcade", FlujoPartida::AbrirArcade, Modo::arcade, "a7",
       con({"asientos 2"}, {kPrincipal, kArcade}, {"relevar"})},
      // A local match keeps the seats chosen last and the level it had.
      {"local", FlujoPartida::AbrirMultijugador, Modo::Multijugador, "18",
       con({}, {kPrincipal, kLocal}, {"analitica NivelArcade Tablero=7x7"})},
      {"online", FlujoPartida::AbrirOnline, Modo::Online, "18", con({"asientos 2"}, {kPrincipal}, {})},
  };
  for (const Caso& c : casos) {
    MesaDePrueba mesa;
    mesa.modo = Modo::desafio;
    mesa.nivel = "18";
    c.abrir(mesa, 7);
    EXPECT_EQ(mesa.modo, c.modo) << c.nombre;
    EXPECT_EQ(mesa.nivel, c.nivel) << c.nombre;
    EXPECT_EQ(mesa.hechos, c.hechos) << c.nombre;
    // A side below 2 dots changes nothing.
    MesaDePrueba otra;
    EXPECT_THROW(c.abrir(otra, 1), std::invalid_argument) << c.nombre;
    EXPECT_TRUE(otra.hechos.empty()) << c.nombre;
  }
}

TEST(FlujoPartidaTest, ALevelIdLoadsAnArcadeBoardOrAChallengeAndIsAlwaysReported) {
  MesaDePrueba arcade;
  FlujoPartida::CargarNivel(arcade, "a7");
  EXPECT_EQ(arcade.modo, Modo::arcade);
  EXPECT_EQ(arcade.nivel, "a7");
  EXPECT_EQ(arcade.hechos.back(), "analitica NivelDesafio NivelId=a7 Tablero=7x7");

  // A challenge is played in the mode its list has set.
  MesaDePrueba desafio;
  desafio.modo = Modo::desafio;
  FlujoPartida::CargarNivel(desafio, "18");
  EXPECT_EQ(desafio.nivel, "18");
  EXPECT_EQ(desafio.hechos,
            (std::vector<std::string>{"cargar desafio 18", "borrar guardada", "inicializar", "ocultar fin", kPrincipal,
                                      kSeleccionar, kDesafios, kPregunta, "verificar", "relevar",
                                      "analitica NivelDesafio NivelId=18 Tablero=6x6"}));

  // Unknown to the level table: the level and the menus stay, the report goes.
  MesaDePrueba desconocido;
  desconocido.nivel = "a5";
  desconocido.desafioConocido = false;
  FlujoPartida::CargarNivel(desconocido, "99");
  EXPECT_EQ(desconocido.nivel, "a5");
  EXPECT_EQ(desconocido.hechos,
            (std::vector<std::string>{"cargar desafio 99", "analitica NivelDesafio NivelId=99 Tablero=3x3"}));

  // A bad arcade id stops before anything, the report included.
  MesaDePrueba malo;
  EXPECT_THROW(FlujoPartida::CargarNivel(malo, "ax"), std::invalid_argument);
  EXPECT_TRUE(malo.hechos.empty());
}

TEST(FlujoPartidaTest, ARestartReplaysTheLevelOrRebuildsTheSameBoardUnderTheLoadingScreen) {
  // An interstitial may show; no banner is left over the new match.
  const std::vector<std::string> final = {"verificar", "ocultar fin", "carga", "enviar showInterstitial"};
  MesaDePrueba desafio;
  desafio.modo = Modo::desafio;
  desafio.nivel = "18";
  FlujoPartida::Reiniciar(desafio);
  EXPECT_EQ(desafio.nivel, "18");
  EXPECT_EQ(std::count(desafio.hechos.begin(), desafio.hechos.end(), "cargar desafio 18"), 1);
  EXPECT_TRUE(std::equal(final.rbegin(), final.rend(), desafio.hechos.rbegin()));
  EXPECT_EQ(desafio.hechos.front(), "reanudar");

  MesaDePrueba local;
  local.modo = Modo::Multijugador;
  local.nivel = "a6";
  FlujoPartida::Reiniciar(local);
  std::vector<std::string> esperado = {"reanudar", "inicializar", "log reiniciar", "log multijugador", "tablero nuevo"};
  esperado.insert(esperado.end(), final.begin(), final.end());
  EXPECT_EQ(local.hechos, esperado);
  EXPECT_EQ(local.modo, Modo::Multijugador);
}

TEST(FlujoPartidaTest, TheNextChallengeLoadsTheLevelAfterTheLastOne) {
  MesaDePrueba mesa;
  mesa.modo = Modo::desafio;
  FlujoPartida::SiguienteDesafio(mesa);
  EXPECT_EQ(mesa.nivel, "17");
  EXPECT_EQ(mesa.hechos.front(), "cargar desafio 17");
  EXPECT_EQ(std::vector<std::string>(mesa.hechos.end() - 2, mesa.hechos.end()),
            (std::vector<std::string>{"carga", "enviar showInterstitial"}));
  // Without a level table nothing happens.
  MesaDePrueba sinTabla;
  sinTabla.proximo.reset();
  FlujoPartida::SiguienteDesafio(sinTabla);
  EXPECT_TRUE(sinTabla.hechos.empty());
}

TEST(FlujoPartidaTest, TheRecordOfAMatchHoldsItsSeatsAndIsNotKeptOnceFinished) {
  ModeloTablero m(3, 3, 3);
  m.Trazar(0, 0, Linea::Lado, "1");
  m.Trazar(0, 0, Linea::Arriba, "7");
  const std::vector<std::string> skins = {"1", "7", "9", "3"};
  const std::optional<PartidaGuardada> foto = FlujoPartida::Foto(Modo::Multijugador, "", m, skins, 2);
  ASSERT_TRUE(foto);
  EXPECT_EQ(foto->Modo, static_cast<std::int32_t>(Modo::Multijugador));
  EXPECT_EQ(foto->LimiteJugadores, 3);
  EXPECT_EQ(foto->Asientos, (std::vector<std::string>{"1", "7", "9"}));  // one skin a seat
  EXPECT_EQ(foto->Turno, 2);
  EXPECT_EQ(foto->MejorCombo, 2);
  EXPECT_EQ(foto->Tablero, m.CadenaMinima());
  // The record reads back as written.
  std::string error;
  EXPECT_EQ(PartidaGuardada::Leer(foto->Escribir(), error), foto) << error;

  // Every box owned: a finished match is not kept.
  ModeloTablero fin(2, 2);
  for (const auto& [i, j, l] :
       {std::tuple{0, 0, Linea::Lado}, {0, 0, Linea::Arriba}, {0, 1, Linea::Lado}, std::tuple{1, 0, Linea::Arriba}})
    fin.Trazar(i, j, l, "1");
  ASSERT_TRUE(fin.Terminado());
  EXPECT_FALSE(FlujoPartida::Foto(Modo::arcade, "a2", fin, skins, 1));
}

TEST(FlujoPartidaTest, ASavedChallengeComesBackOnItsLevelAndALocalMatchOnAFreshBoard) {
  // A 6 x 6 challenge with the level's preset line and two of the player's lines.
  ModeloTablero jugada(6, 6);
  jugada.Preasignar(0, 0, Linea::Lado);
  jugada.Trazar(2, 2, Linea::Lado, "1");
  jugada.Trazar(3, 3, Linea::Arriba, "1");
  PartidaGuardada p = *FlujoPartida::Foto(Modo::desafio, "18", jugada, {"1", "7"}, 0);

  MesaDePrueba desafio;
  FlujoPartida::Restaurar(desafio, p);
  EXPECT_EQ(desafio.modo, Modo::desafio);
  EXPECT_EQ(desafio.nivel, "18");
  EXPECT_EQ(desafio.modelo.CadenaMinima(), jugada.CadenaMinima());
  EXPECT_EQ(desafio.hechos, (std::vector<std::string>{
                                "asientos 2", "skins 1 7", "cargar desafio 18", "marcador turno 0 combo 0", "jugar",
                                "vistas", "ocultar fin", kPrincipal, kArcade, kDesafios, kSeleccionar, kLocal,
                                kPregunta, "interfaz", "indicador", "relevar", "log continuing the saved match 18"}));

  // The level table builds the level at another size: a fresh board of the saved size.
  MesaDePrueba otroTamanio;
  ModeloTablero chica(4, 4);
  chica.Trazar(1, 1, Linea::Lado, "1");
  p = *FlujoPartida::Foto(Modo::desafio, "18", chica, {"1", "7"}, 0);
  FlujoPartida::Restaurar(otroTamanio, p);
  EXPECT_EQ(otroTamanio.hechos.at(3), "tablero nuevo 4x4");
  EXPECT_EQ(otroTamanio.modelo.CadenaMinima(), chica.CadenaMinima());

  // A local match: a fresh board, and no move asked of the computer.
  MesaDePrueba local;
  p = *FlujoPartida::Foto(Modo::Multijugador, "", chica, {"1", "7"}, 0);
  FlujoPartida::Restaurar(local, p);
  EXPECT_EQ(local.modo, Modo::Multijugador);
  EXPECT_EQ(local.hechos.at(2), "tablero nuevo 4x4");
  EXPECT_EQ(std::count(local.hechos.begin(), local.hechos.end(), "relevar"), 0);
  EXPECT_EQ(local.modelo.CadenaMinima(), chica.CadenaMinima());
}

}  // namespace
}  // namespace puntos::testing
