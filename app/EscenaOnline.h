#pragma once
// Online play in the authored game scene: a screen of its own
// (app/PantallaJuego.h), built over every other one:
//  - on "Juego": ControladorOnlinePuntosYCajas (the game server's client, at
//    its default address) and JuegoOnlinePuntosYCajas (the online match
//    flow), which find the board and the game controller there;
//  - "Identidad": FirebaseLoginBackEnd with FirebaseWebAuthUserTavixView and
//    a component that resumes the previous session when the game starts
//    (verificarSesionAnterior) and opens the profile after a sign-in asked
//    for by the player;
//  - panels on the canvas, in the look of the other panels: sign-in (e-mail,
//    password; sign in, sign up, anonymous, forgot password), sign-up,
//    password reset, profile (display name, e-mail; play online, sign out),
//    the sign-in error (message and OK), no network, and the yes/no dialog
//    that accepts an online match, each registered by name with its back
//    button ("inicioSesion", "registro", "recuperar", "perfil",
//    "errorSesion", "sinInternet", "dialogoOnline", "buscarRival");
//  - "Principal/Online" in the main menu, between multiplayer and the store:
//    signed out it opens the sign-in panel; signed in it opens the online
//    match, asking the accept dialog first only while a match is unfinished
//    (it would be left);
//  - the rival search panel, from the profile's "Buscar rival": quick match,
//    an invite code to hand a friend, a friend's code to type in, and what
//    the search is doing (BuscarRivalOnline on "Juego");
//  - on the end screen of an online game, the rematch: ask for one, or
//    accept or decline the rival's;
//  - "Marcador/VerJuego" in the scoreboard's turn row, shown only during an
//    online match: asks the server for the game's state (OnClickVerJuego),
//    which brings the other player's lines; beside it the time the seat in
//    turn has left.
//
// Buttons are registered in EscenaJuego::botones: "Principal/Online",
// "InicioSesion/Entrar", "InicioSesion/Registro", "InicioSesion/Anonimo",
// "InicioSesion/Olvide", "InicioSesion/Volver", "Registro/Crear",
// "Registro/Volver", "Recuperar/Enviar", "Recuperar/Volver",
// "ErrorSesion/Aceptar", "SinInternet/Aceptar", "Perfil/Jugar",
// "Perfil/IniciarSesion", "Perfil/CerrarSesion", "Perfil/Volver",
// "DialogoOnline/Si", "DialogoOnline/No", "Marcador/VerJuego",
// "Perfil/BuscarRival", "BuscarRival/Rapida", "BuscarRival/Invitar",
// "BuscarRival/Unirse", "BuscarRival/Cancelar", "BuscarRival/Volver",
// "Fin/Revancha", "Fin/AceptarRevancha", "Fin/RechazarRevancha".

#include "Tavix/identidad/FirebaseLoginBackEnd.h"
#include "Tavix/identidad/FirebaseWebAuthUserTavixView.h"
#include "Tavix/ui/Dialogo.h"
#include "app/EscenaJuego.h"
#include "game/online/BuscarRivalOnline.h"
#include "game/online/ControladorOnlinePuntosYCajas.h"
#include "game/online/JuegoOnlinePuntosYCajas.h"
#include "platform/ui/InputField.h"

namespace puntos {

// What the tests and the app reach of online play in the scene.
struct EscenaOnline {
  Ref<ControladorOnlinePuntosYCajas> servidor;
  Ref<JuegoOnlinePuntosYCajas> juegoOnline;
  Ref<BuscarRivalOnline> buscar;
  Ref<Dialogo> dialogo;
  // The identity client, held as a component: its field Token hides the
  // engine's token that a Ref<FirebaseLoginBackEnd> would need.
  Ref<Component> identidad;
  FirebaseLoginBackEnd* login() const { return static_cast<FirebaseLoginBackEnd*>(identidad.Get()); }
  Ref<FirebaseWebAuthUserTavixView> vista;

  Ref<SceneObject> inicioSesion;
  Ref<SceneObject> registro;
  Ref<SceneObject> recuperar;
  Ref<SceneObject> perfil;
  Ref<SceneObject> errorSesion;
  Ref<SceneObject> sinInternet;   // shown while its content child is active
  Ref<SceneObject> dialogoPanel;  // shown while its content child is active
  Ref<SceneObject> buscarPanel;   // the rival search: quick match, invite, a friend's code

  Ref<InputField> correo;
  Ref<InputField> contrasena;
  Ref<Text> error;
  Ref<InputField> codigoAmigo;
  Ref<Text> estadoBuscar;
};

// Takes a friend's invite code as soon as the player is signed in (at once
// when they are): the page's ?partida=CODE link.
void UnirseAlIniciarSesion(const Scene& scene, const std::string& codigo);

// The online references of the built scene (empty when it holds none).
EscenaOnline ReferenciasEscenaOnline(const Scene& scene);

}  // namespace puntos
