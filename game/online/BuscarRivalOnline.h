#pragma once
// BuscarRivalOnline: finding a rival for an online match, a component on the
// board's scene object next to the game-server client and the online match
// flow, which it finds there when it starts. Three ways, each for a signed-in
// player (an anonymous account counts):
//  - OnClickPartidaRapida: joins the server's quick-match queue for boards of
//    Tamanio dots; gives up after kPlazoRapida seconds with nobody found;
//  - OnClickInvitar: gets an invite code, shown in TextoCodigo, for a friend
//    to type in;
//  - OnClickUnirse: takes the code typed in CampoCodigo (UnirseCon a code
//    given otherwise, as the page's link does).
// While waiting it asks the server every kCadaCuanto seconds (the server
// forgets a silent player); OnClickCancelar leaves. Once paired, the online
// match flow opens the match's board (its TableroOnlineId) and AlEmparejar
// runs. What the search is doing, and why it stopped, is shown in TextoEstado
// in the player's language. Main thread only.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "game/online/ControladorOnlinePuntosYCajas.h"
#include "game/online/JuegoOnlinePuntosYCajas.h"
#include "platform/engine/Component.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

namespace puntos {

class BuscarRivalOnline final : public ComponentOf<BuscarRivalOnline> {
 public:
  static constexpr double kCadaCuanto = 2;    // seconds between the waiting player's polls
  static constexpr double kPlazoRapida = 90;  // seconds a quick match waits for a rival
  // The translation ids of what TextoEstado shows.
  static constexpr std::string_view kBuscando = "buscandoRival";
  static constexpr std::string_view kEsperandoAmigo = "esperandoAmigo";
  static constexpr std::string_view kNadie = "nadieDisponible";
  static constexpr std::string_view kCodigoNoValido = "codigoNoValido";
  static constexpr std::string_view kCodigoNoExiste = "codigoNoExiste";
  static constexpr std::string_view kCodigoCaducado = "codigoCaducado";
  static constexpr std::string_view kCodigoUsado = "codigoUsado";
  static constexpr std::string_view kCodigoPropio = "codigoPropio";
  static constexpr std::string_view kServidorLleno = "servidorLleno";
  static constexpr std::string_view kErrorRed = "errorRed";
  static constexpr std::string_view kErrorDesconocido = "errorDesconocido";

  enum class Modo { Nada, Rapida, Invitacion, Uniendo };

  Ref<ControladorOnlinePuntosYCajas> Servidor;                     // found on the own object at start
  Ref<JuegoOnlinePuntosYCajas> JuegoOnline;                        // found on the own object at start
  Ref<Text> TextoEstado;                                           // set when the scene is authored
  Ref<Text> TextoCodigo;                                           // the invite's code; set when authored
  Ref<InputField> CampoCodigo;                                     // the friend's code; set when authored
  std::int32_t Tamanio = JuegoOnlinePuntosYCajas::kTamanioOnline;  // dots a side asked for
  std::function<void()> AlEmparejar;                               // after the match opened (closes the panels)

  BuscarRivalOnline();
  void Start() override;
  // Polls while waiting; gives a quick match up after kPlazoRapida.
  void Update() override;

  void OnClickPartidaRapida();
  void OnClickInvitar();
  void OnClickUnirse();
  void UnirseCon(const std::string& codigo);
  void OnClickCancelar();

  Modo modo() const { return modo_; }
  // The translation id TextoEstado shows ("" for nothing).
  const std::string& estado() const { return estado_; }
  const std::string& codigo() const { return codigo_; }

  // A typed code as the server takes it: upper case, spaces and dashes left out.
  static std::string LimpiarCodigo(std::string_view tecleado);

 private:
  void Empezar(Modo modo);
  void Respuesta(Modo modo, long status, const RivalResponseJson& r);
  void Mostrar(std::string_view id);
  void MostrarCodigo(const std::string& codigo);
  std::string Skin() const;

  Modo modo_ = Modo::Nada;
  std::string estado_;
  std::string codigo_;
  double desde_ = 0;         // engine time the wait began
  double proxima_ = 0;       // engine time of the next poll
  bool pendiente_ = false;   // a request is out
  std::uint32_t turno_ = 0;  // bumped by every start and cancel: older answers are stale
};

}  // namespace puntos
