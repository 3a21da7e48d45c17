// The identity client against a fake transport: the bodies and addresses it
// sends, the checks that send nothing, how each answer and error is shown,
// the session it keeps, resuming, signing out, and the profile view.

#include "Tavix/identidad/FirebaseLoginBackEnd.h"

#include "Tavix/elementos/DevFunctions.h"
#include "Tavix/idioma/idiomaV2.h"

#include <gtest/gtest.h>

#include <functional>
#include <regex>

#include "platform/data/PreferenceStore.h"
#include "platform/data/SecureStore.h"
#include "platform/net/JsonMapper.h"
#include "platform/services/DeviceService.h"
#include "tests/identity/EscenaIdentidad.h"
#include "tests/platform/net/FakeHttpTransport.h"

namespace puntos::testing {
namespace {

// The tests build expected addresses by appending a path and a key to one of these two bases, in
// which the service's own host name stands as the first path segment after the loopback host. A
// change to how the client forms its address has to be matched here.
constexpr const char* kV3 = "http://127.0.0.1:9099/www.googleapis.com";
constexpr const char* kV1 = "http://127.0.0.1:9099/identitytoolkit.googleapis.com";
constexpr const char* kToken = "eyJ.token-secreto.firma";
constexpr const char* kClave = "clave-secreta";

// Email and token are pasted into the JSON without escaping, so pass only values free of quotes
// and backslashes. expiresIn is text in the answer, as the service sends it, and the sign-in test
// expects the number 3600 from it.
std::string RespuestaUsuario(const std::string& email = "ana@example.com", const std::string& token = kToken) {
  return R"({"kind":"identitytoolkit#VerifyPasswordResponse","localId":"uid-1","email":")" + email +
         R"(","displayName":"Ana-Lopez","idToken":")" + token + R"(","refreshToken":"r","expiresIn":"3600"})";
}

// Members are built before the constructor body runs, so the scene has already been created and
// stepped once when the fake client and the memory store are installed. The tests therefore count
// on the identity client looking these services up when it acts, not while it starts.
class FirebaseLoginBackEndTest : public ::testing::Test {
 public:  // the case tables' actions reach the fixture through a reference
  FirebaseLoginBackEndTest() : capture(engine.logger()) {
    // The transport shares `red` with the test: sent requests are recorded there, and Reply or
    // FailTransport uses the same log to answer them.
    engine.SetService(std::make_shared<HttpClient>(engine, std::make_unique<FakeHttpTransport>(red)));
    engine.SetService(std::make_shared<SecureStore>(engine.logger(), "puntos-test", SecureStore::Backend::MemoryOnly));
  }

  HttpClient& http() { return HttpClient::Of(engine); }
  SecureStore& secretos() { return SecureStore::Of(engine); }
  PreferenceStore& prefs() { return engine.preferences(); }
  FirebaseLoginBackEnd& login() { return escena.login; }

  // Only fills the fields; nothing is sent until the test calls IniciarSession, so a case can type
  // values that the length checks refuse.
  void TypeSignIn(const std::string& email, const std::string& clave) {
    escena.login.UsuarioInputField->SetText(email);
    escena.login.PasswordInputField->SetText(clave);
  }
  // The two name fields are optional in a scene and are skipped when absent; the e-mail and
  // password fields must exist.
  void TypeSignUp(const std::string& nombre, const std::string& apellido, const std::string& email,
                  const std::string& clave) {
    if (escena.login.NombreInputField) escena.login.NombreInputField->SetText(nombre);
    if (escena.login.ApellidoInputField) escena.login.ApellidoInputField->SetText(apellido);
    escena.login.UsuarioRegistroInputField->SetText(email);
    escena.login.PasswordRegistroInputField->SetText(clave);
  }
  // Answers the oldest request and runs the frame that delivers it.
  void Answer(long status, const std::string& text, const std::string& statusLine = "") {
    Reply(*red, status, text, statusLine);
    // The reply alone changes nothing in the client. Its effects can be checked only after this
    // step, which is why tests that use Reply or FailTransport directly also step the engine.
    engine.Step();
  }
  // No line of the log holds the password or the token.
  void ExpectNoSecretLogged() {
    // This proves something only when the test really typed kClave or received kToken; a test with
    // other literals would pass without checking anything.
    EXPECT_EQ(capture.Count(kToken), 0);
    EXPECT_EQ(capture.Count(kClave), 0);
  }

  // Declaration order matters here: the capture needs the engine's logger, and the scene needs the
  // engine. The capture also comes before the scene, so lines logged while the scene starts are
  // recorded too.
  Engine engine;
  LogCapture capture;
  std::shared_ptr<FakeHttpTransport::Log> red = std::make_shared<FakeHttpTransport::Log>();
  EscenaIdentidad escena{engine};
};

TEST_F(FirebaseLoginBackEndTest, EachOperationPostsItsBodyToItsAddress) {
  // The bodies are compared as exact text, so key order and even the space after the opening brace
  // in the reset body count. In the Facebook rows the token is percent-encoded within postBody
  // while the & between its two fields stays raw: a&b="c becomes a%26b%3D%22c, which leaves no
  // quote for JSON to escape.
  const struct {
    const char* nombre;
    std::function<void(FirebaseLoginBackEndTest&)> actuar;
    std::string url, body;
  } cases[] = {
      {"sign-in",
       [](auto& t) {
         t.TypeSignIn("ana@example.com", "1234");
         t.login().IniciarSession();
       },
       std::string(kV3) + "/identitytoolkit/v3/relyingparty/verifyPassword?key=demo-puntos-key",
       R"({"email":"ana@example.com","password":"1234","returnSecureToken":true})"},
      {"sign-up",
       [](auto& t) {
         t.TypeSignUp("Ana", "Lopez", "ana@example.com", "1234");
         t.login().Registro();
       },
       std::string(kV3) + "/identitytoolkit/v3/relyingparty/signupNewUser?key=demo-puntos-key",
       R"({"displayName":"Ana-Lopez","email":"ana@example.com","password":"1234","returnSecureToken":true})"},
      {"anonymous", [](auto& t) { t.login().RegistroAnonimo(); },
       std::string(kV1) + "/v1/accounts:signUp?key=demo-puntos-key", R"({"returnSecureToken":true})"},
      {"facebook", [](auto& t) { t.login().IniciarSessionTokenFacebook("EAAtoken", "x@y.z", "fb-1"); },
       std::string(kV1) + "/v1/accounts:signInWithIdp?key=demo-puntos-key",
       R"({"postBody":"access_token=EAAtoken&providerId=facebook.com","requestUri":"http://localhost","returnIdpCredential":true,"returnSecureToken":true})"},
      {"reset", [](auto& t) { t.login().ForgotPasswordReset("ana@example.com"); },
       std::string(kV1) + "/v1/accounts:sendOobCode?key=demo-puntos-key",
       R"({ "requestType":"PASSWORD_RESET","email":"ana@example.com"})"},
      {"verification", [](auto& t) { t.login().EnviaEmailVerifiacion("uid-1"); },
       std::string(kV3) + "/identitytoolkit/v3/relyingparty/getOobConfirmationCode?key=demo-puntos-key",
       R"({"requestType":"VERIFY_EMAIL","idToken":"uid-1"})"},
      // Typed values are escaped; the key is percent-encoded.
      {"escaped",
       [](auto& t) {
         // Each reserved character or non-ASCII byte of the key is encoded: & gives %26, = gives
         // %3D, the space %20, and ñ, two bytes in UTF-8, %C3%B1. An unencoded & would end the key
         // parameter early.
         t.login().WebApiKey = "k&x=1 ñ";
         t.TypeSignIn("a\"b@example.com", "p\\\"w");
         t.login().IniciarSession();
       },
       std::string(kV3) + "/identitytoolkit/v3/relyingparty/verifyPassword?key=k%26x%3D1%20%C3%B1",
       R"({"email":"a\"b@example.com","password":"p\\\"w","returnSecureToken":true})"},
      {"facebook escaped", [](auto& t) { t.login().IniciarSessionTokenFacebook("a&b=\"c", "", ""); },
       std::string(kV1) + "/v1/accounts:signInWithIdp?key=demo-puntos-key",
       R"({"postBody":"access_token=a%26b%3D%22c&providerId=facebook.com","requestUri":"http://localhost","returnIdpCredential":true,"returnSecureToken":true})"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.nombre);
    // No request in this test is answered, so without clearing the list the count of one below
    // would fail from the second row on.
    red->requests.clear();
    // The escaped row changes the key, and the row after it expects the usual one again.
    login().WebApiKey = "demo-puntos-key";
    c.actuar(*this);
    // A fatal check, because the next line indexes the list. It ends the whole test, so later rows
    // are not run.
    ASSERT_EQ(red->requests.size(), 1u);
    const HttpRequest& r = red->requests[0];
    EXPECT_EQ(r.method, HttpMethod::Post);
    EXPECT_EQ(r.url, c.url);
    EXPECT_EQ(r.body, c.body);
    EXPECT_EQ(HeaderOf(r, "Content-Type"), "application/json");
    // Besides matching the expected text, the body must be valid JSON, which guards against a
    // mistake made both in the table and in the client.
    EXPECT_NO_THROW((void)ParseJson(r.body));
  }
}

TEST_F(FirebaseLoginBackEndTest, ChecksShowTheirMessageAndSendNothing) {
  // The rows sit on both sides of the limits: a sign-in needs 7 characters of e-mail and 4 of
  // password, and a reset needs 5 characters. A reset that is too short is refused silently,
  // without a message or an opened panel.
  const struct {
    const char* nombre;
    std::function<void(FirebaseLoginBackEndTest&)> actuar;
    const char* mensaje;  // null: no message
    bool envia;
  } cases[] = {
      {"6-character e-mail",
       [](auto& t) {
         t.TypeSignIn("a@b.es", "1234");
         t.login().IniciarSession();
       },
       "Email or password very short", false},
      {"3-character password",
       [](auto& t) {
         t.TypeSignIn("ana@b.es", "123");
         t.login().IniciarSession();
       },
       "Email or password very short", false},
      {"7 and 4 characters",
       [](auto& t) {
         t.TypeSignIn("an@b.es", "1234");
         t.login().IniciarSession();
       },
       nullptr, true},
      {"7 characters of two bytes",
       [](auto& t) {
         // Seven characters in eleven bytes, and four in eight: accented input is accepted at the
         // same character counts as the plain row before it.
         t.TypeSignIn("ñañ@ñ.ñ", "ññññ");
         t.login().IniciarSession();
       },
       nullptr, true},
      {"empty name",
       [](auto& t) {
         t.TypeSignUp("", "Lopez", "ana@b.es", "1234");
         t.login().Registro();
       },
       "Falta nombre y apellido", false},
      {"1-character surname",
       [](auto& t) {
         t.TypeSignUp("Ana", "L", "ana@b.es", "1234");
         t.login().Registro();
       },
       "Falta nombre y apellido", false},
      {"short sign-up e-mail",
       [](auto& t) {
         // The surname Lo has two characters and passes the name check, so this row reaches the
         // e-mail check. With the single L of the row before, the message would be the one about
         // the name.
         t.TypeSignUp("Ana", "Lo", "a@b.es", "1234");
         t.login().Registro();
       },
       "Error correo o clave muy corta", false},
      {"short sign-up password",
       [](auto& t) {
         t.TypeSignUp("Ana", "Lo", "ana@b.es", "123");
         t.login().Registro();
       },
       "Error correo o clave muy corta", false},
      {"reset of 4 characters",
       [](auto& t) {
         t.escena.login.ResetPasswordInputField->SetText("a@b.");
         t.login().OnClickForgotPasswordReset();
       },
       nullptr, false},
      {"reset of 5 characters",
       [](auto& t) {
         t.escena.login.ResetPasswordInputField->SetText("a@b.c");
         t.login().OnClickForgotPasswordReset();
       },
       nullptr, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.nombre);
    red->requests.clear();
    // The label keeps its text between rows, so a message left by an earlier row would be taken
    // for one shown by this row.
    escena.login.ErrorText->text.clear();
    // The panel's counter only grows, so the row compares it with its value before the action.
    const int abierto = escena.error.abierto;
    c.actuar(*this);
    EXPECT_EQ(red->requests.size(), c.envia ? 1u : 0u);
    EXPECT_EQ(escena.errorMostrado(), c.mensaje ? c.mensaje : "");
    EXPECT_EQ(escena.error.abierto, abierto + (c.mensaje ? 1 : 0));
  }
  // The list is cleared before each row, so the last entry is the reset of five characters; this
  // checks that the button sends the text of its field.
  EXPECT_EQ(red->requests.back().body, R"({ "requestType":"PASSWORD_RESET","email":"a@b.c"})");
}

// No secure store is installed because no request is answered here: only the outgoing bodies
// matter.
TEST(FirebaseLoginBackEndSinCamposTest, SignUpWithoutNameFieldsSendsUsuarioAndANumberOfFiveDigitsOrMore) {
  Engine engine;
  auto red = std::make_shared<FakeHttpTransport::Log>();
  engine.SetService(std::make_shared<HttpClient>(engine, std::make_unique<FakeHttpTransport>(red)));
  // With false, the two name pointers stay unset, and Registro has to make up a display name
  // instead of refusing the sign-up for a missing one.
  EscenaIdentidad escena(engine, /*conCamposDeNombre=*/false);
  escena.login.UsuarioRegistroInputField->SetText("ana@example.com");
  escena.login.PasswordRegistroInputField->SetText("1234");
  // The number varies from call to call, so one sign-up would say little about its range; twenty
  // give a sample.
  for (int i = 0; i < 20; ++i) escena.login.Registro();
  ASSERT_EQ(red->requests.size(), 20u);
  for (const auto& r : red->requests) {
    const std::string nombre = ParseJson(r.body).at("displayName").get<std::string>();
    EXPECT_TRUE(std::regex_match(nombre, std::regex("Usuario-[0-9]{5,7}"))) << nombre;
    // The prefix "Usuario-" is 8 characters long, so substr(8) leaves the digits: Usuario-12345
    // gives 12345. The pattern alone would accept 9999999, which this bound excludes.
    EXPECT_LT(std::stoi(nombre.substr(8)), 9999999);
  }
}

// Each failing answer, per operation: what the error panel shows and logs.
TEST_F(FirebaseLoginBackEndTest, FailedAnswersShowTheirMessageAndLeaveTheUser) {
  enum Op { SignIn, SignUp, Facebook };
  // A refusal is shown as the translated sentence of its kind (this engine
  // has no language loaded, so the lookup shows the sentence's id); the
  // transport's and the service's own words go to the log only.
  const struct {
    // Only 200 is read as success: 201 and 302 show their bare code. A 200 must also hold a JSON
    // object, so the cut-off text, 11 bytes long and reported at byte 12, and the valid array [1]
    // both end as a server error. WEAK_PASSWORD is recognised although an explanation follows it
    // in the same message.
    Op op;
    long status;  // 0: transport failure, `text` its message
    std::string text, statusLine, mostrado, registro;
    bool sinRed = false;
  } cases[] = {
      {SignIn, 201, "{}", "HTTP/1.1 201 Created", "StatusCode: 201", "Response StatusCode: 201"},
      {SignIn, 302, "", "HTTP/1.1 302 Found", "StatusCode: 302", "Response StatusCode: 302"},
      {SignIn, 400, R"({"error":{"message":"INVALID_PASSWORD"}})", "HTTP/1.1 400 Bad Request",
       "[ES]errorClaveIncorrecta", "error Message: HTTP/1.1 400 Bad Request"},
      {SignIn, 400, R"({"error":{"message":"INVALID_LOGIN_CREDENTIALS"}})", "HTTP/1.1 400 Bad Request",
       "[ES]errorClaveIncorrecta", "INVALID_LOGIN_CREDENTIALS"},
      {SignIn, 400, R"({"error":{"message":"EMAIL_NOT_FOUND"}})", "HTTP/1.1 400 Bad Request",
       "[ES]errorCuentaDesconocida", "EMAIL_NOT_FOUND"},
      {SignIn, 400, R"({"error":{"message":"TOO_MANY_ATTEMPTS_TRY_LATER"}})", "HTTP/1.1 400 Bad Request",
       "[ES]errorDemasiadosIntentos", "TOO_MANY_ATTEMPTS_TRY_LATER"},
      {SignIn, 0, "Couldn't connect to server", "", "[ES]errorServicioInaccesible",
       "error Message: Couldn't connect to server"},
      {SignIn, 0, "Could not resolve host", "", "[ES]errorSinRed", "error Message: Could not resolve host", true},
      {SignIn, 200, "{\"idToken\":", "HTTP/1.1 200 OK", "[ES]errorServidor",
       "error Message: malformed JSON at byte 12"},
      {SignIn, 200, "[1]", "HTTP/1.1 200 OK", "[ES]errorServidor", "Response StatusCode: 200"},
      {SignUp, 400, R"({"error":{"code":400,"message":"EMAIL_EXISTS"}})", "HTTP/1.1 400 Bad Request",
       "[ES]errorCuentaExiste", "error Message: HTTP/1.1 400 Bad Request"},
      {SignUp, 400, R"({"error":{"message":"WEAK_PASSWORD : Password should be at least 6 characters"}})",
       "HTTP/1.1 400 Bad Request", "[ES]errorClaveDebil", "WEAK_PASSWORD"},
      {SignUp, 0, "Connection timed out", "", "[ES]errorServicioInaccesible", "error Message: Connection timed out"},
      {SignUp, 200, "no", "HTTP/1.1 200 OK", "[ES]errorServidor", "error Message: malformed JSON"},
      {Facebook, 501, R"({"error":{"message":"NOT_IMPLEMENTED"}})", "HTTP/1.1 501 Not Implemented", "[ES]errorServidor",
       "error Message: HTTP/1.1 501 Not Implemented"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mostrado + " " + c.registro);
    // Rows share log texts such as the 400 status line, so the capture is emptied to make the
    // later search prove that this row wrote its own.
    capture.Clear();
    red->requests.clear();
    // Set for every row, so that the one row without a network does not affect those after it. A
    // sign-in is still sent while the network is unreachable; the flag only changes which sentence
    // the failure shows.
    engine.Service<DeviceService>().SetNetworkReachable(!c.sinRed);
    switch (c.op) {
      case SignIn:
        TypeSignIn("ana@example.com", kClave);
        login().IniciarSession();
        break;
      case SignUp:
        TypeSignUp("Ana", "Lopez", "ana@example.com", kClave);
        login().Registro();
        break;
      case Facebook: login().IniciarSessionTokenFacebook("EAA", "", ""); break;
    }
    ASSERT_EQ(red->requests.size(), 1u);
    // Read after the request has gone out, so the increase of one can come only from the answer
    // and not from a check made before sending.
    const int abierto = escena.error.abierto;
    if (c.status == 0) FailTransport(*red, c.text);
    else Reply(*red, c.status, c.text, c.statusLine);
    engine.Step();
    EXPECT_EQ(escena.errorMostrado(), c.mostrado);
    // Two rows in succession expect the same sentence and the label is not cleared between them,
    // so this count is what shows that the second refusal was displayed as well.
    EXPECT_EQ(escena.error.abierto, abierto + 1);
    EXPECT_TRUE(capture.Contains(c.registro));
    EXPECT_FALSE(login().user.has_value());
    EXPECT_EQ(escena.inicio.cerrado, 0);
    EXPECT_TRUE(escena.ganchos.tokens.empty());
    // The e-mail and password were typed before sending. Finding both stores empty shows that
    // credentials are kept only once the service has accepted them.
    EXPECT_EQ(prefs().GetString("UserEmail"), "");
    EXPECT_EQ(secretos().Get("Password"), "");
    ExpectNoSecretLogged();
  }
}

TEST_F(FirebaseLoginBackEndTest, SignInKeepsTheSessionAndPublishesTheTokenAsAuthorization) {
  TypeSignIn("ana@example.com", kClave);
  login().IniciarSession();
  Answer(200, RespuestaUsuario());

  ASSERT_TRUE(login().user);
  EXPECT_EQ(login().user->idToken, kToken);
  // The answer carries "3600" in quotes, so this also covers the conversion from text to number.
  EXPECT_EQ(login().user->expiresIn, 3600);
  EXPECT_EQ(login().Token, kToken);
  EXPECT_EQ(escena.inicio.cerrado, 1);
  // The hook component shares the login's object and receives the token by message, exactly once
  // per sign-in.
  EXPECT_EQ(escena.ganchos.tokens, std::vector<std::string>{kToken});
  EXPECT_EQ(prefs().GetString("UserEmail"), "ana@example.com");
  EXPECT_EQ(secretos().Get("Password"), kClave);
  // The password and the token must never reach the preference store; the e-mail alone is kept
  // there.
  EXPECT_FALSE(prefs().HasKey("Password"));
  EXPECT_FALSE(prefs().HasKey("idToken"));
  EXPECT_EQ(escena.vista.DisplayName->text, "Ana-Lopez");
  EXPECT_EQ(escena.vista.Email->text, "ana@example.com");
  EXPECT_TRUE(escena.vista.LoginOut->owner().activeSelf());
  EXPECT_FALSE(escena.vista.LoginIn->owner().activeSelf());
  EXPECT_TRUE(capture.Contains("Response StatusCode: 200"));

  // The next request of anyone, the game server's included, carries it raw.
  http().Get("http://127.0.0.1:8080/VerJuego/10");
  // The whole header value is compared, so a scheme word such as Bearer before the token would
  // fail here.
  EXPECT_EQ(HeaderOf(red->requests.back(), "Authorization"), kToken);
  ExpectNoSecretLogged();
}

TEST_F(FirebaseLoginBackEndTest, EachSuccessfulAnswerStoresItsPartOfTheSession) {
  const std::string respuesta =
      R"({"kind":"k","localId":"uid-9","email":"fb@example.com","displayName":"Fb User","idToken":")" +
      std::string(kToken) + R"(","expiresIn":"3600"})";
  const struct {
    const char* nombre;
    std::function<void(FirebaseLoginBackEndTest&)> actuar;
    std::string texto;
    std::string userEmail, password, localId, displayName, idToken, token;
    std::vector<std::string> registros;
  } cases[] = {
      {"sign-up",
       [](auto& t) {
         t.TypeSignUp("Ana", "Lopez", "ana@example.com", kClave);
         t.login().Registro();
       },
       respuesta,
       "ana@example.com",
       kClave,
       "",
       "",
       "",
       kToken,
       {"uid-9"}},
      {"facebook",
       [](auto& t) { t.login().IniciarSessionTokenFacebook("EAA", "", ""); },
       respuesta,
       "fb@example.com",
       "",
       "uid-9",
       "Fb User",
       kToken,
       kToken,
       {}},
      {"anonymous", [](auto& t) { t.login().RegistroAnonimo(); }, respuesta, "", "", "uid-9", "", "", kToken, {}},
      {"reset",
       [](auto& t) { t.login().ForgotPasswordReset("ana@example.com"); },
       R"({"kind":"identitytoolkit#GetOobConfirmationCodeResponse","email":"ana@example.com"})",
       "",
       "",
       "",
       "",
       "",
       "",
       {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.nombre);
    // The operations store different parts, so leftovers of an earlier row, such as the sign-up
    // password, would make a later row fail.
    prefs().DeleteAll();
    secretos().Remove("Password");
    secretos().Remove("idToken");
    escena.ganchos.registros.clear();
    // A stale header is planted so that each answer has to act on it: the first three replace it
    // with the new token, and the reset answer, which has no token, must leave it empty or gone.
    http().SetDefaultHeader("Authorization", "antiguo");
    c.actuar(*this);
    Answer(200, c.texto);
    EXPECT_EQ(prefs().GetString("UserEmail"), c.userEmail);
    EXPECT_EQ(secretos().Get("Password"), c.password);
    EXPECT_EQ(prefs().GetString("localId"), c.localId);
    EXPECT_EQ(prefs().GetString("displayName"), c.displayName);
    EXPECT_EQ(secretos().Get("idToken"), c.idToken);
    EXPECT_FALSE(prefs().HasKey("idToken"));
    // Token still holds the value from the row before, so in the reset row this shows that it was
    // emptied.
    EXPECT_EQ(login().Token, c.token);
    EXPECT_EQ(http().DefaultHeader("Authorization").value_or(""), c.token);
    EXPECT_EQ(escena.ganchos.registros, c.registros);
    // The sign-out button is visible exactly when the answer brought a token, so the view follows
    // the reset answer back to signed out.
    EXPECT_EQ(escena.vista.LoginOut->owner().activeSelf(), !c.token.empty());
  }
  ExpectNoSecretLogged();
}

TEST_F(FirebaseLoginBackEndTest, ResumingFillsTheFieldsAndSignsInOnlyWhenNeeded) {
  // No network: the no-network panel, in the player's language, and nothing sent.
  IdiomaEstado& idioma = idiomaV2::Estado(engine);
  // The language is chosen before the texts are loaded, and the text has an entry in both
  // languages, so the message below proves that the player's one was used.
  idioma.setIdiomaActual("EN");
  idioma.cargar(R"(<r><ES><texto id="sinInternet">Sin internet.</texto></ES>
                   <EN><texto id="sinInternet">No internet.</texto></EN></r>)");
  engine.Service<DeviceService>().SetNetworkReachable(false);
  // The network is checked before anything else is tried: the panel opens and no request is
  // recorded.
  login().verificarSesionAnterior();
  EXPECT_EQ(escena.errorMostrado(), "No internet.");
  EXPECT_TRUE(escena.sinInternet.isOpen);
  EXPECT_TRUE(red->requests.empty());
  engine.Service<DeviceService>().SetNetworkReachable(true);

  // Nothing stored: empty fields, nothing sent.
  TypeSignIn("viejo@example.com", "vieja");
  // Resuming overwrites the fields even when nothing is stored, so the old text typed above must
  // be gone.
  login().verificarSesionAnterior();
  EXPECT_EQ(login().UsuarioInputField->text(), "");
  EXPECT_EQ(login().PasswordInputField->text(), "");
  EXPECT_TRUE(red->requests.empty());

  // Stored: the fields are filled and the sign-in goes out.
  prefs().SetString("UserEmail", "ana@example.com");
  // These are the same keys, in the same two stores, that a successful sign-in fills, so this
  // stands for a session left by an earlier run.
  secretos().Set("Password", kClave);
  login().verificarSesionAnterior();
  EXPECT_EQ(login().UsuarioInputField->text(), "ana@example.com");
  EXPECT_EQ(login().PasswordInputField->text(), kClave);
  ASSERT_EQ(red->requests.size(), 1u);
  EXPECT_NE(red->requests[0].url.find("verifyPassword"), std::string::npos);
  Answer(200, RespuestaUsuario());

  // Signed in: only the token is published again.
  login().verificarSesionAnterior();
  // Answered requests stay in the list, so a size of one means that no second sign-in was sent.
  EXPECT_EQ(red->requests.size(), 1u);
  // The first entry comes from the sign-in's answer and the second from resuming with the user
  // still held.
  EXPECT_EQ(escena.ganchos.tokens, (std::vector<std::string>{kToken, kToken}));

  // After CerrarSesion the stored credentials are gone.
  login().CerrarSesion();
  // With no user held, resuming has to rely on the stored credentials, so the empty fields below
  // show that those were removed.
  login().user.reset();
  login().verificarSesionAnterior();
  EXPECT_EQ(login().UsuarioInputField->text(), "");
  EXPECT_EQ(login().PasswordInputField->text(), "");
  EXPECT_EQ(red->requests.size(), 1u);
  ExpectNoSecretLogged();
}

// The developer wipe, pressed on its button after a sign-in and a Facebook
// sign-in: nothing of the session is left, neither in the preference store
// nor among the secrets, so resuming sends nothing.
TEST_F(FirebaseLoginBackEndTest, TheDeveloperWipeRemovesTheStoredSessionWithItsSecrets) {
  // Both kinds of sign-in are needed to fill the secrets: the password comes from this one, and
  // the Facebook one stores the idToken.
  TypeSignIn("ana@example.com", kClave);
  login().IniciarSession();
  Answer(200, RespuestaUsuario());
  login().IniciarSessionTokenFacebook("EAAtoken", "", "");
  Answer(200, RespuestaUsuario());
  // Without these two checks, the empty values after the wipe could just mean that nothing had
  // been stored.
  ASSERT_EQ(secretos().Get("Password"), kClave);
  ASSERT_EQ(secretos().Get("idToken"), kToken);
  // A value unrelated to the session, to show that the wipe clears the whole preference store and
  // not only the session's keys.
  prefs().SetInt("monedas", 150);

  SceneObject& dev = engine.scene().CreateObject("Dev");
  dev.AddComponent<DevFunctions>();
  // The message is sent by name, as the button does it, and takes effect at once: the stores are
  // checked without stepping the engine.
  dev.SendMessage("OnClickClearAll");
  EXPECT_EQ(prefs().GetString("UserEmail"), "");
  EXPECT_EQ(prefs().GetString("localId"), "");
  EXPECT_FALSE(prefs().HasKey("monedas"));
  EXPECT_EQ(secretos().Get("Password"), "");
  EXPECT_EQ(secretos().Get("idToken"), "");
  EXPECT_EQ(capture.Count("device data wiped"), 1);

  // While a signed-in user is held, resuming just publishes its token and ignores the stores, so
  // the user is dropped to make the wiped stores decide.
  login().user.reset();
  const std::size_t enviadas = red->requests.size();
  login().verificarSesionAnterior();
  EXPECT_EQ(login().PasswordInputField->text(), "");
  EXPECT_EQ(red->requests.size(), enviadas);
  ExpectNoSecretLogged();
}

TEST_F(FirebaseLoginBackEndTest, SigningOutEmptiesTheUserAndTellsTheBackends) {
  TypeSignIn("ana@example.com", kClave);
  login().IniciarSession();
  Answer(200, RespuestaUsuario());
  // Planted by hand so that the check after signing out has a value to see removed.
  prefs().SetString("localId", "uid-1");

  login().OnClickCerrarSessionBackEnd();
  // Signing out keeps the user object but empties it. Code that wants to know whether someone is
  // signed in must ask haIniciadoSesion, since has_value stays true.
  ASSERT_TRUE(login().user);
  EXPECT_FALSE(login().user->haIniciadoSesion());
  EXPECT_EQ(prefs().GetString("UserEmail"), "");
  EXPECT_EQ(prefs().GetString("localId"), "");
  // The notice of signing out uses the same label as the errors, so text in that label does not
  // always mean a failure.
  EXPECT_EQ(escena.errorMostrado(), "CERRAR SESSION");
  EXPECT_EQ(escena.ganchos.cierres, 1);
  EXPECT_FALSE(escena.vista.LoginOut->owner().activeSelf());
  EXPECT_TRUE(escena.vista.LoginIn->owner().activeSelf());
  EXPECT_EQ(escena.vista.Email->text, "");
  // The header must be absent, not merely blank, or later requests would still carry an
  // Authorization line.
  EXPECT_FALSE(http().DefaultHeader("Authorization"));
  EXPECT_EQ(login().Token, "");
  // Only CerrarSesion forgets the password.
  EXPECT_EQ(secretos().Get("Password"), kClave);
}

TEST_F(FirebaseLoginBackEndTest, AnAnswerAfterTheComponentIsGoneIsDropped) {
  TypeSignIn("ana@example.com", kClave);
  login().IniciarSession();
  // The request is still waiting when its component is destroyed, and the step lets the removal
  // finish before the answer arrives. From here on the login and the hooks must not be touched;
  // the panel checked below is on another object and stays valid.
  engine.scene().Destroy(escena.raiz);
  engine.Step();
  Answer(200, RespuestaUsuario());
  EXPECT_EQ(prefs().GetString("UserEmail"), "");
  EXPECT_FALSE(http().DefaultHeader("Authorization"));
  EXPECT_EQ(escena.inicio.cerrado, 0);
}

TEST_F(FirebaseLoginBackEndTest, DeveloperCredentialsFillTheSignInFields) {
  login().credencialesPruebaEmail = "dev@example.com";
  login().credencialesPruebaPassword = "dev-clave";
  // Copies the two developer fields into the sign-in fields, where they look like typed input.
  login().OnClickSetCredenciales();
  EXPECT_EQ(login().UsuarioInputField->text(), "dev@example.com");
  EXPECT_EQ(login().PasswordInputField->text(), "dev-clave");
}

TEST_F(FirebaseLoginBackEndTest, ErrorPanelIsFoundOnItsObjectWhenTheComponentStarts) {
  // The scene hands over only the panel's object; the interface on it is looked up during the
  // first step. The cast matters because the panel has two base classes, so the pointer to its
  // interface part may differ from the pointer to the whole object.
  EXPECT_EQ(login().LoginErrorMenu(), static_cast<IMenuControlador*>(&escena.error));
}

TEST_F(FirebaseLoginBackEndTest, TheProfileViewOffersSignInUntilAUserWithATokenIsShown) {
  // The view starts signed out without being given a user, as soon as the scene's first step has
  // run.
  EXPECT_TRUE(escena.vista.LoginIn->owner().activeSelf());
  EXPECT_FALSE(escena.vista.LoginOut->owner().activeSelf());
  FirebaseWebAuthUserTavix u;
  u.displayName = "Ana";
  u.email = "ana@example.com";
  // The token alone decides: a user with a name and an e-mail but no token keeps the sign-in
  // button, and the name label stays empty.
  escena.vista.setFirebaseWebAuthUserTavix(u);  // no token: signed out
  EXPECT_TRUE(escena.vista.LoginIn->owner().activeSelf());
  EXPECT_EQ(escena.vista.DisplayName->text, "");
  u.idToken = "t";
  escena.vista.setFirebaseWebAuthUserTavix(u);
  EXPECT_FALSE(escena.vista.LoginIn->owner().activeSelf());
  EXPECT_TRUE(escena.vista.LoginOut->owner().activeSelf());
  EXPECT_EQ(escena.vista.DisplayName->text, "Ana");
  EXPECT_EQ(escena.vista.Email->text, "ana@example.com");
}

}  // namespace
}  // namespace puntos::testing
