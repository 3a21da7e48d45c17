// Online play from the main menu, played by taps and typing only: the Online
// button while signed out opens the sign-in panel; the e-mail and password
// typed there go to the identity service when the player taps sign in, and
// its answer decides what shows: the profile (then the online match's accept
// dialog) on a 200, the error panel with its message otherwise. The identity
// service is a fake transport behind the engine's HTTP client.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/EscenaOnline.h"
#include "platform/data/SecureStore.h"
#include "platform/net/HttpClient.h"
#include "tests/e2e/JuegoE2E.h"
#include "tests/platform/net/FakeHttpTransport.h"

namespace puntos::testing {
namespace {

constexpr const char* kToken = "eyJ.token-de-ana.firma";
constexpr const char* kUrlInicio =
    "http://127.0.0.1:9099/www.googleapis.com/identitytoolkit/v3/relyingparty/verifyPassword?key=demo-puntos-key";

std::string RespuestaUsuario() {
  return std::string(R"({"kind":"identitytoolkit#VerifyPasswordResponse","localId":"uid-ana",)") +
         R"("email":"ana@example.com","displayName":"Ana-Lopez","idToken":")" + kToken +
         R"(","refreshToken":"r","expiresIn":"3600"})";
}

class OnlineTest : public JuegoE2E {
 protected:
  void SetUp() override {
    Abrir();
    engine().SetService(std::make_shared<HttpClient>(engine(), std::make_unique<FakeHttpTransport>(red)));
    engine().SetService(
        std::make_shared<SecureStore>(engine().logger(), "puntos-e2e", SecureStore::Backend::MemoryOnly));
    o = ReferenciasEscenaOnline(engine().scene());
    ASSERT_TRUE(o.login());
  }

  // Taps a text field and types into it, as a player does.
  void Escribir(InputField& campo, const std::string& texto) {
    TocarObjeto(campo.owner());
    ASSERT_TRUE(campo.isFocused());
    engine().input().Type(texto);
    Fotograma();
  }

  // From the main menu: Online, then the e-mail and password typed, then sign in.
  void IniciarSesion(const std::string& correo, const std::string& clave) {
    Tocar("Principal/Online");
    Escribir(*o.correo, correo);
    Escribir(*o.contrasena, clave);
    Tocar("InicioSesion/Entrar");
  }

  // Answers the oldest request and runs the frames that deliver it.
  void Responder(long estado, const std::string& texto) {
    ASSERT_FALSE(red->pending.empty());
    Reply(*red, estado, texto);
    Fotograma();
    Fotograma();
  }

  static bool Abierto(const Ref<SceneObject>& panel) { return panel && panel->activeInHierarchy(); }
  static bool ContenidoAbierto(const Ref<SceneObject>& panel) {
    SceneObject* c = panel ? panel->FindChild("Contenido") : nullptr;
    return c && c->activeInHierarchy();
  }

  std::shared_ptr<FakeHttpTransport::Log> red = std::make_shared<FakeHttpTransport::Log>();
  EscenaOnline o;
};

TEST_F(OnlineTest, TheSceneHoldsTheOnlineComponentsOnTheGameObject) {
  ASSERT_TRUE(o.servidor);
  ASSERT_TRUE(o.juegoOnline);
  EXPECT_EQ(&o.servidor->owner(), e.juego.Get());
  EXPECT_EQ(&o.juegoOnline->owner(), e.juego.Get());
  EXPECT_EQ(o.servidor->uriBase, ControladorOnlinePuntosYCajas::kUriBasePorDefecto);
  EXPECT_EQ(o.servidor->TableroJuego.Get(), e.tablero.Get());
  EXPECT_EQ(o.juegoOnline->Servidor.Get(), o.servidor.Get());
  EXPECT_EQ(o.juegoOnline->_Tablero.Get(), e.tablero.Get());
  EXPECT_EQ(o.juegoOnline->JuegoOffline.Get(), e.controlador.Get());
  EXPECT_EQ(o.juegoOnline->DialogoServidor.Get(), o.dialogo.Get());
  // Nothing signed in, no panel of the account open, nothing sent at start.
  EXPECT_FALSE(Abierto(o.inicioSesion));
  EXPECT_FALSE(Abierto(o.perfil));
  EXPECT_FALSE(Abierto(o.errorSesion));
  EXPECT_FALSE(ContenidoAbierto(o.sinInternet));
  EXPECT_TRUE(red->requests.empty());
  EXPECT_TRUE(Visible("Principal/Online"));
}

TEST_F(OnlineTest, OnlineWhileSignedOutShowsTheSignInPanel) {
  Tocar("Principal/Online");
  EXPECT_TRUE(Abierto(o.inicioSesion));
  for (const char* b : {"InicioSesion/Entrar", "InicioSesion/Registro", "InicioSesion/Anonimo", "InicioSesion/Olvide",
                        "InicioSesion/Volver"})
    EXPECT_TRUE(Visible(b)) << b;
  EXPECT_TRUE(red->requests.empty());
  Tocar("InicioSesion/Volver");
  EXPECT_FALSE(Abierto(o.inicioSesion));
  EXPECT_TRUE(Visible("Principal/Online"));
}

TEST_F(OnlineTest, SigningInSendsTheTypedValuesAndOnAnAnswerShowsTheProfileThenTheOnlineBoard) {
  IniciarSesion("ana@example.com", "clave-1234");
  EXPECT_EQ(o.correo->text(), "ana@example.com");
  EXPECT_EQ(o.contrasena->text(), "clave-1234");
  EXPECT_NE(o.contrasena->displayText(), "clave-1234");  // shown as bullets
  ASSERT_EQ(red->requests.size(), 1u);
  EXPECT_EQ(red->requests[0].url, kUrlInicio);
  EXPECT_EQ(red->requests[0].body, R"({"email":"ana@example.com","password":"clave-1234","returnSecureToken":true})");

  Responder(200, RespuestaUsuario());
  EXPECT_FALSE(Abierto(o.inicioSesion));
  ASSERT_TRUE(Abierto(o.perfil));
  EXPECT_EQ(o.vista->Email->text, "ana@example.com");
  EXPECT_EQ(o.vista->DisplayName->text, "Ana-Lopez");
  EXPECT_TRUE(Visible("Perfil/CerrarSesion"));
  EXPECT_FALSE(e.Boton("Perfil/IniciarSesion").owner().activeSelf());
  EXPECT_EQ(HttpClient::Of(engine()).DefaultHeader("Authorization").value_or(""), kToken);
  EXPECT_FALSE(Abierto(o.errorSesion));

  // Signed in with no match to leave, play online opens the online board
  // without a question.
  Tocar("Perfil/Jugar");
  Fotograma();
  EXPECT_FALSE(ContenidoAbierto(o.dialogoPanel));
  EXPECT_FALSE(Abierto(o.perfil));
  EXPECT_FALSE(Abierto(e.principal));
  EXPECT_EQ(e.controlador->ModoJuegoActual, JuegoPuntosYRayas::ModoJuego::Online);
  EXPECT_EQ(tablero().x, JuegoOnlinePuntosYCajas::kTamanioOnline);
  EXPECT_EQ(o.servidor->UsuarioLocal.JuegoActivo, JuegoOnlinePuntosYCajas::kJuegoActivo);
}

// The scoreboard's refresh asks the server for the board, and its answer replaces the one shown,
// at the server's size. The button is there only in an online match.
TEST_F(OnlineTest, TheRefreshButtonOfAnOnlineMatchRedrawsTheBoardFromTheServer) {
  // The fallback alone, without the push channel.
  o.juegoOnline->EnVivo = false;
  Tocar("Principal/Arcade");
  Tocar("Arcade/a4");
  Pasar(0.5);
  EXPECT_FALSE(Visible("Marcador/VerJuego")) << "shown in a match against the computer";
  Tocar("Marcador/Menu");
  Tocar("Pausa/Menu");
  Pasar(0.5);

  // The paused match would be left: the online question comes first.
  IniciarSesion("ana@example.com", "clave-1234");
  Responder(200, RespuestaUsuario());
  Tocar("Perfil/Jugar");
  Tocar("DialogoOnline/Si");
  Pasar(0.5);
  ASSERT_EQ(tablero().x, JuegoOnlinePuntosYCajas::kTamanioOnline);
  ASSERT_TRUE(Visible("Marcador/VerJuego"));
  red->requests.clear();

  Tocar("Marcador/VerJuego");
  ASSERT_EQ(red->requests.size(), 1u);
  EXPECT_EQ(red->requests[0].method, HttpMethod::Get);
  EXPECT_EQ(red->requests[0].url, std::string(ControladorOnlinePuntosYCajas::kUriBasePorDefecto) + "/VerJuego/10");
  EXPECT_EQ(HeaderOf(red->requests[0], "Authorization"), kToken);

  // A 4 x 4 board with three lines: the Lado lines of cells (0, 0) and (0, 1)
  // and the Arriba line of cell (1, 0).
  std::string cadena = "1,no,no|6,no,no|";
  for (int k = 2; k < 16; ++k) cadena += k == 4 ? "no,1,no|" : "no,no,no|";
  Responder(200, R"({"id":"10","Tamanio":"4x4","totalJugadas":"3","tablero":")" + cadena + R"("})");
  Pasar(0.5);
  ASSERT_EQ(tablero().x, 4);
  EXPECT_TRUE(Dibujada(Linea{0, 0, Raya::LADO}));
  EXPECT_TRUE(Dibujada(Linea{0, 1, Raya::LADO}));
  EXPECT_TRUE(Dibujada(Linea{1, 0, Raya::ARRIBA}));
  EXPECT_EQ(LineasDibujadas(), 3);
  EXPECT_TRUE(Visible("Marcador/VerJuego"));
  EXPECT_EQ(e.controlador->ModoJuegoActual, JuegoPuntosYRayas::ModoJuego::Online);
}

TEST_F(OnlineTest, OnlineAsksTheMatchDialogOnlyWhenItWouldLeaveAMatch) {
  IniciarSesion("ana@example.com", "clave-1234");
  Responder(200, RespuestaUsuario());
  Tocar("Perfil/Volver");
  // A match against the computer, left paused under the main menu.
  Tocar("Principal/Arcade");
  Tocar("Arcade/a4");
  Tocar("Marcador/Menu");
  Tocar("Pausa/Menu");
  ASSERT_TRUE(Visible("Principal/Online"));
  Tocar("Principal/Online");
  EXPECT_FALSE(Abierto(o.inicioSesion));
  ASSERT_TRUE(ContenidoAbierto(o.dialogoPanel));
  // No keeps the menu and the paused match.
  Tocar("DialogoOnline/No");
  EXPECT_FALSE(ContenidoAbierto(o.dialogoPanel));
  EXPECT_TRUE(Visible("Principal/Online"));
  EXPECT_TRUE(Visible("Principal/Continuar"));
  EXPECT_EQ(e.controlador->ModoJuegoActual, JuegoPuntosYRayas::ModoJuego::arcade);
  EXPECT_EQ(Lado(), 4);
  // Yes leaves it for the online board: nothing of it is kept.
  Tocar("Principal/Online");
  ASSERT_TRUE(ContenidoAbierto(o.dialogoPanel));
  Tocar("DialogoOnline/Si");
  Fotograma();
  EXPECT_EQ(e.controlador->ModoJuegoActual, JuegoPuntosYRayas::ModoJuego::Online);
  EXPECT_EQ(tablero().x, JuegoOnlinePuntosYCajas::kTamanioOnline);
  EXPECT_FALSE(e.controlador->HayPartidaSinTerminar());
}

TEST_F(OnlineTest, ARefusedSignInShowsTheErrorPanelWithItsMessage) {
  IniciarSesion("ana@example.com", "equivocada");
  ASSERT_EQ(red->requests.size(), 1u);
  Responder(400, R"({"error":{"code":400,"message":"INVALID_PASSWORD"}})");
  ASSERT_TRUE(Abierto(o.errorSesion));
  EXPECT_EQ(o.error->text, "La contraseña no es correcta.");
  EXPECT_FALSE(Abierto(o.perfil));
  EXPECT_TRUE(Visible("ErrorSesion/Aceptar"));
  Tocar("ErrorSesion/Aceptar");
  EXPECT_FALSE(Abierto(o.errorSesion));
  // The sign-in panel is still there for another try.
  EXPECT_TRUE(Visible("InicioSesion/Entrar"));
}

TEST_F(OnlineTest, ShortValuesShowTheErrorPanelWithoutARequest) {
  IniciarSesion("a@b.c", "1");
  EXPECT_TRUE(red->requests.empty());
  ASSERT_TRUE(Abierto(o.errorSesion));
  EXPECT_EQ(o.error->text, FirebaseLoginBackEnd::kCorreoOClaveCortos);
}

TEST_F(OnlineTest, SigningOutOffersSignInAgainAndOnlineOpensTheSignInPanel) {
  IniciarSesion("ana@example.com", "clave-1234");
  Responder(200, RespuestaUsuario());
  Tocar("Perfil/CerrarSesion");
  EXPECT_TRUE(Visible("Perfil/IniciarSesion"));
  EXPECT_EQ(o.vista->Email->text, "");
  EXPECT_EQ(HttpClient::Of(engine()).DefaultHeader("Authorization").value_or(""), "");
  Tocar("Perfil/Volver");
  Tocar("Principal/Online");
  EXPECT_TRUE(Abierto(o.inicioSesion));
}

TEST_F(OnlineTest, TheNextStartResumesTheSessionFromTheStoredEmail) {
  IniciarSesion("ana@example.com", "clave-1234");
  Responder(200, RespuestaUsuario());
  EXPECT_EQ(prefs().GetString("UserEmail", ""), "ana@example.com");
  // The password was kept in this run's memory only: the next start fills in
  // the e-mail (verificarSesionAnterior runs when the game starts) and sends
  // nothing without a password.
  Reabrir();
  o = ReferenciasEscenaOnline(engine().scene());
  ASSERT_TRUE(o.correo);
  EXPECT_EQ(o.correo->text(), "ana@example.com");
  EXPECT_FALSE(Abierto(o.inicioSesion));
  EXPECT_TRUE(Visible("Principal/Online"));
}

// Live: once the match is open, the push channel brings the rival's lines with
// nobody tapping anything, in the rival's colour, with the server's scores.
TEST_F(OnlineTest, TheRivalsLinesArriveOverThePushChannelWithoutATap) {
  IniciarSesion("ana@example.com", "clave-1234");
  Responder(200, RespuestaUsuario());
  Tocar("Perfil/Jugar");
  Pasar(0.5);
  ASSERT_EQ(red->pending.size(), 1u);
  EXPECT_EQ(red->requests.back().url,
            std::string(ControladorOnlinePuntosYCajas::kUriBasePorDefecto) + "/Eventos/10?una=1");
  EXPECT_EQ(HeaderOf(red->requests.back(), "Authorization"), kToken);
  // The rival (seat 1, skin "1" like the player's) drew two lines and closed a box.
  std::string cadena = "1,1,1|1,no,no|";
  for (int k = 2; k < 16; ++k) cadena += k == 4 ? "no,1,no|" : "no,no,no|";
  const std::string uid = o.servidor->UsuarioLocal.uid;
  ASSERT_FALSE(uid.empty());
  Responder(200,
            "id: 4\nevent: juego\ndata: {\"id\":\"10\",\"Tamanio\":\"4x4\",\"idJuego\":\"3\",\"estado\":\"jugando\","
            "\"turno\":\"2\",\"idJugador1\":\"rival\",\"idJugador2\":\"\",\"skinJugador1\":\"1\","
            "\"puntosJugador1\":\"1\",\"puntosJugador2\":\"0\",\"cajas\":\"1000000000000000\","
            "\"version\":\"4\",\"tablero\":\"" +
                cadena + "\"}\n\n");
  Pasar(0.5);
  ASSERT_EQ(tablero().x, 4);
  EXPECT_TRUE(Dibujada(Linea{0, 0, Raya::LADO}));
  EXPECT_TRUE(Dibujada(Linea{1, 0, Raya::ARRIBA}));
  EXPECT_EQ(tablero().PuntosJugador()[1], 1);  // the rival's point, shown second
  EXPECT_FALSE(tablero().TurnoBloqueado);      // seat 2 is free: the player's turn
  // The rival's box in another skin than the player's.
  EXPECT_NE(tablero().Puntos[0][0]->EstaPuntoCompleto(), tablero().VisualJugadorSeleccionada[0]);
  // And the channel is asked again for the version after this one.
  ASSERT_EQ(red->pending.size(), 1u);
  EXPECT_EQ(red->requests.back().url,
            std::string(ControladorOnlinePuntosYCajas::kUriBasePorDefecto) + "/Eventos/10?una=1&desde=4");
}

}  // namespace
}  // namespace puntos::testing
