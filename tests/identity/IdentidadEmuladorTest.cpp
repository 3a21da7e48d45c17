// The identity client against the real services: the identity emulator on
// 127.0.0.1:9099 and a Secret Service in a private D-Bus session. These run
// under tests/identity/run-with-services (the CTest entry
// identity_with_services); started any other way they skip.

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

#include "Tavix/elementos/DevFunctions.h"
#include "Tavix/identidad/FirebaseLoginBackEnd.h"
#include "platform/data/SecureStore.h"
#include "platform/data/SqlitePreferenceStore.h"
#include "platform/net/HttpClient.h"
#include "platform/net/JsonMapper.h"
#include "tests/identity/EscenaIdentidad.h"

namespace puntos::testing {
namespace {

using namespace std::chrono_literals;

constexpr const char* kEmulador = "http://127.0.0.1:9099";
constexpr const char* kProyecto = "demo-puntos";

// Only the presence of the variable counts, so an empty value also switches the services on. The
// keyring and emulator tests skip when this is false; the in-memory fallback test at the end skips
// when it is true.
bool ConServicios() { return std::getenv("PUNTOS_IDENTITY_SERVICES") != nullptr; }

// An address no other test run has used.
std::string CorreoNuevo(const std::string& nombre) {
  static int n = 0;
  const auto t = std::chrono::system_clock::now().time_since_epoch().count();
  return nombre + "." + std::to_string(getpid()) + "." + std::to_string(t) + "." + std::to_string(++n) + "@example.com";
}

// One run of the game: an engine with the SQLite preference file, the real
// HTTP client and a Secret Service store, and the identity scene.
struct Partida {
  // The preference file and the secret store go into the engine before the scene is built on it,
  // so whatever the scene looks up while it is being set up finds these two.
  explicit Partida(const std::filesystem::path& prefs) {
    engine.SetPreferences(std::make_unique<SqlitePreferenceStore>(engine.logger(), prefs));
    // The application name is the same for every Partida, which is what lets a second run read the
    // secrets the first one stored.
    engine.SetService(std::make_shared<SecureStore>(engine.logger(), "puntos-identity-test"));
    escena = std::make_unique<EscenaIdentidad>(engine);
  }
  ~Partida() { escena.reset(); }

  // Steps frames on real time until `listo` holds (at most 15 s).
  bool Hasta(const std::function<bool()>& listo) {
    // The limit is wall-clock time, while each pass gives the engine 1/60 s (about 16.7 ms) and
    // sleeps only 2 ms. Engine time can therefore run ahead: 15 s allow up to 7500 passes, or 125
    // s of engine time.
    const auto until = std::chrono::steady_clock::now() + 15s;
    while (!listo() && std::chrono::steady_clock::now() < until) {
      engine.Advance(1.0 / 60);
      std::this_thread::sleep_for(2ms);
    }
    // Asked once more after the loop, so a condition met by the very last frame still counts as
    // success.
    return listo();
  }
  // Waits for a message opened after this call, by comparing with the count on entry. Call it
  // right after starting the request and before stepping any frame; a message already open by then
  // is not counted.
  bool HastaMensaje() {
    const int antes = escena->error.abierto;
    return Hasta([&] { return escena->error.abierto > antes; });
  }
  // Returns at once if a session is already open. To wait for a second sign-in, clear `user`
  // first, or the earlier session satisfies the condition.
  bool HastaSesion() {
    return Hasta([&] { return escena->login.user && escena->login.user->haIniciadoSesion(); });
  }
  FirebaseLoginBackEnd& login() { return escena->login; }

  // Declared first because the log capture and the scene are both built on it; members are
  // destroyed in reverse order, so the engine outlives them.
  Engine engine;
  LogCapture capture{engine.logger()};
  std::unique_ptr<EscenaIdentidad> escena;
};

// A POST straight to the emulator, through a client of its own.
std::optional<HttpResponse> Emulador(Engine& engine, HttpMethod metodo, const std::string& ruta,
                                     const std::string& cuerpo = "") {
  HttpClient client(engine);
  HttpRequest req;
  req.method = metodo;
  req.url = std::string(kEmulador) + ruta;
  req.body = cuerpo;
  req.headers = {{"Content-Type", "application/json"}};
  std::optional<HttpResponse> out;
  bool done = false;
  client.Send(req)
      .Then([&](const HttpResponse& r) {
        out = r;
        done = true;
      })
      .Catch([&](const HttpError& e) {
        // A failed request is turned into an ordinary response with its status and text, so
        // callers check only the status. An empty optional then means that nothing came back
        // within 10 s.
        out = HttpResponse{e.status, e.text};
        done = true;
      });
  const auto until = std::chrono::steady_clock::now() + 10s;
  while (!done && std::chrono::steady_clock::now() < until) {
    engine.Step();
    std::this_thread::sleep_for(2ms);
  }
  return out;
}

// The account the emulator holds for `idToken`: its e-mail, or "".
std::string CorreoDelToken(Engine& engine, const std::string& idToken) {
  auto r = Emulador(engine, HttpMethod::Post, "/identitytoolkit.googleapis.com/v1/accounts:lookup?key=k",
                    "{\"idToken\":" + JsonString(idToken) + "}");
  // No answer, a refused token and an account without an e-mail all come out as "", so comparing
  // with a real address fails in each case.
  if (!r || r->status != 200) return "";
  const auto j = ParseJson(r->text);
  return j.contains("users") ? j["users"][0].value("email", "") : "";
}

// Gives each test a directory of its own for the preference file, and skips the test when the
// services are not there.
class IdentidadEmuladorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The skip returns from SetUp before `dir` is set, and the test body does not run.
    if (!ConServicios())
      GTEST_SKIP() << "needs the emulator and a keyring: run through tests/identity/run-with-services";
    dir = std::filesystem::temp_directory_path() / ("puntos-identidad-" + std::to_string(getpid()) + "-" +
                                                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what an earlier process with the same id may have left, so the test starts without
    // preferences.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
  }
  void TearDown() override {
    // TearDown runs after a skipped SetUp too; `dir` is still empty then and there is nothing to
    // remove.
    if (!dir.empty()) std::filesystem::remove_all(dir);
  }
  std::filesystem::path prefs() const { return dir / "preferences.sqlite3"; }

  // Fills in the form and starts the registration without waiting for the answer. The caller
  // follows it with HastaSesion or HastaMensaje, depending on the outcome it expects.
  void SignUp(Partida& p, const std::string& correo, const std::string& clave) {
    p.escena->login.NombreInputField->SetText("Ana");
    p.escena->login.ApellidoInputField->SetText("Lopez");
    p.escena->login.UsuarioRegistroInputField->SetText(correo);
    p.escena->login.PasswordRegistroInputField->SetText(clave);
    p.login().Registro();
  }

  std::filesystem::path dir;
};

TEST_F(IdentidadEmuladorTest, SignUpThenTheSameAddressAgainGivesTheEmailExistsMessage) {
  Partida p(prefs());
  const std::string correo = CorreoNuevo("registro");
  SignUp(p, correo, "clave-1");
  ASSERT_TRUE(p.HastaSesion()) << p.login().ErrorText->text;
  EXPECT_EQ(p.login().user->email, correo);
  EXPECT_EQ(p.login().user->displayName, "Ana-Lopez");
  EXPECT_GT(p.login().user->expiresIn, 0);
  EXPECT_EQ(p.escena->ganchos.registros, std::vector<std::string>{p.login().user->localId});
  EXPECT_EQ(p.engine.preferences().GetString("UserEmail"), correo);
  EXPECT_EQ(SecureStore::Of(p.engine).Get("Password"), "clave-1");
  // The emulator itself is asked whose token this is, so the check does not rest on what the
  // client recorded about the user.
  EXPECT_EQ(CorreoDelToken(p.engine, p.login().Token), correo);
  EXPECT_EQ(HttpClient::Of(p.engine).DefaultHeader("Authorization"), p.login().Token);

  SignUp(p, correo, "clave-2");
  // The first session is still open, so HastaSesion would pass without waiting; the refusal shows
  // only as a new message.
  ASSERT_TRUE(p.HastaMensaje());
  // The sentence of the refusal's kind (no language is loaded here, so its id).
  EXPECT_EQ(p.login().ErrorText->text, "[ES]errorCuentaExiste");
  // A refused sign-up must leave the stored password alone: it is still the first one, not
  // "clave-2".
  EXPECT_EQ(SecureStore::Of(p.engine).Get("Password"), "clave-1");
  EXPECT_EQ(p.capture.Count("clave-1"), 0);
  EXPECT_EQ(p.capture.Count(p.login().Token), 0);
}

TEST_F(IdentidadEmuladorTest, SignInWithTheRightPasswordOnlyAndTheSessionResumesAfterARestart) {
  const std::string correo = CorreoNuevo("sesion");
  std::string uid;
  {
    Partida p(prefs());
    SignUp(p, correo, "clave-buena");
    ASSERT_TRUE(p.HastaSesion());
    // Drops the session left by the sign-up. Otherwise the check for no user after the wrong
    // password would fail, and the later HastaSesion would pass before the sign-in was answered.
    p.login().user.reset();

    p.escena->login.UsuarioInputField->SetText(correo);
    p.escena->login.PasswordInputField->SetText("clave-mala");
    p.login().IniciarSession();
    ASSERT_TRUE(p.HastaMensaje());
    EXPECT_EQ(p.login().ErrorText->text, "[ES]errorClaveIncorrecta");
    EXPECT_FALSE(p.login().user);

    p.escena->login.PasswordInputField->SetText("clave-buena");
    p.login().IniciarSession();
    ASSERT_TRUE(p.HastaSesion());
    EXPECT_EQ(p.escena->inicio.cerrado, 2);  // after the sign-up and after this sign-in
    uid = p.login().user->localId;
    EXPECT_EQ(CorreoDelToken(p.engine, p.login().Token), correo);
    EXPECT_EQ(p.capture.Count("clave-buena"), 0);
  }
  // A new run: new engine, the same preference file, a new store object on
  // the same keyring.
  Partida p(prefs());
  EXPECT_FALSE(p.login().user);
  p.login().verificarSesionAnterior();
  // Both fields are filled before any frame is stepped: the address and the password are restored
  // within the call, and only the sign-in itself needs waiting for.
  EXPECT_EQ(p.escena->login.UsuarioInputField->text(), correo);
  EXPECT_EQ(p.escena->login.PasswordInputField->text(), "clave-buena");
  ASSERT_TRUE(p.HastaSesion()) << p.login().ErrorText->text;
  // The same id as before the restart shows that the old account was resumed and no new one
  // created.
  EXPECT_EQ(p.login().user->localId, uid);
  EXPECT_EQ(CorreoDelToken(p.engine, p.login().Token), correo);
  EXPECT_EQ(p.escena->ganchos.tokens.back(), p.login().Token);
}

// The developer wipe on a signed-in device: the next run finds no session
// to resume, in the preference file or in the keyring.
TEST_F(IdentidadEmuladorTest, AfterTheDeveloperWipeTheNextRunHasNoSessionToResume) {
  const std::string correo = CorreoNuevo("borrado");
  {
    Partida p(prefs());
    SignUp(p, correo, "clave-borrada");
    ASSERT_TRUE(p.HastaSesion());
    // Puts a token in the keyring by hand, so the wipe has one to remove and the check in the next
    // run means something.
    SecureStore::Of(p.engine).Set(FirebaseLoginBackEnd::kSecretoToken, p.login().Token);
    p.engine.scene().CreateObject("Dev").AddComponent<DevFunctions>().OnClickClearAll();
    EXPECT_EQ(p.capture.Count("device data wiped"), 1);
  }
  Partida p(prefs());
  EXPECT_EQ(SecureStore::Of(p.engine).Get(FirebaseLoginBackEnd::kSecretoPassword), "");
  EXPECT_EQ(SecureStore::Of(p.engine).Get(FirebaseLoginBackEnd::kSecretoToken), "");
  p.login().verificarSesionAnterior();
  EXPECT_EQ(p.escena->login.UsuarioInputField->text(), "");
  EXPECT_EQ(p.escena->login.PasswordInputField->text(), "");
  for (int frame = 0; frame < 30; ++frame) p.engine.Advance(1.0 / 60);
  EXPECT_FALSE(p.login().user) << "signed in again from what the wipe left";
}

TEST_F(IdentidadEmuladorTest, PasswordResetSendsTheCodeForThatAddressAndLeavesNoToken) {
  Partida p(prefs());
  const std::string correo = CorreoNuevo("reset");
  SignUp(p, correo, "clave-1");
  ASSERT_TRUE(p.HastaSesion());

  p.escena->login.ResetPasswordInputField->SetText(correo);
  p.login().OnClickForgotPasswordReset();
  // The user object and its e-mail remain after a reset; only the session ends, so that is what to
  // wait for.
  ASSERT_TRUE(p.Hasta([&] { return !p.login().user->haIniciadoSesion(); }));
  EXPECT_EQ(p.login().user->email, correo);
  EXPECT_EQ(p.login().Token, "");
  EXPECT_FALSE(HttpClient::Of(p.engine).DefaultHeader("Authorization"));
  EXPECT_EQ(p.engine.preferences().GetString("localId"), "");

  auto codes = Emulador(p.engine, HttpMethod::Get, std::string("/emulator/v1/projects/") + kProyecto + "/oobCodes");
  ASSERT_TRUE(codes && codes->status == 200);
  int resets = 0;
  const auto lista = ParseJson(codes->text);
  // The list covers the whole project, codes for other tests' addresses included, so an entry
  // counts only if both the address and the request type match.
  for (const auto& c : lista["oobCodes"])
    if (c.value("email", "") == correo && c.value("requestType", "") == "PASSWORD_RESET") ++resets;
  EXPECT_EQ(resets, 1) << codes->text.substr(0, 400);
}

TEST_F(IdentidadEmuladorTest, AnonymousSignUpAndSignOut) {
  Partida p(prefs());
  p.login().RegistroAnonimo();
  ASSERT_TRUE(p.HastaSesion());
  const std::string uid = p.login().user->localId;
  EXPECT_FALSE(uid.empty());
  EXPECT_EQ(p.engine.preferences().GetString("localId"), uid);

  p.login().OnClickCerrarSessionBackEnd();
  // Signing out takes effect within the call; no frame is stepped before these checks.
  EXPECT_FALSE(p.login().user->haIniciadoSesion());
  EXPECT_EQ(p.engine.preferences().GetString("localId"), "");
  EXPECT_EQ(p.login().ErrorText->text, "CERRAR SESSION");
  EXPECT_EQ(p.escena->ganchos.cierres, 1);
  EXPECT_FALSE(HttpClient::Of(p.engine).DefaultHeader("Authorization"));

  // The emulator refuses Facebook credentials.
  p.login().IniciarSessionTokenFacebook("EAAtoken", "", "");
  ASSERT_TRUE(p.HastaMensaje());
  EXPECT_EQ(p.login().ErrorText->text, "[ES]errorServidor");
}

class SecureStoreKeyringTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!ConServicios()) GTEST_SKIP() << "needs a keyring: run through tests/identity/run-with-services";
  }
  Engine engine;
  LogCapture capture{engine.logger()};
};

TEST_F(SecureStoreKeyringTest, SecretsLiveInTheKeyringPerApplicationAndKey) {
  {
    // This store is destroyed before the next one is made, so the values read below must come from
    // the keyring and not from the object's memory.
    SecureStore a(engine.logger(), "puntos-keyring-test");
    // The quotes and the non-ASCII letter check that a secret comes back unchanged.
    ASSERT_TRUE(a.Set("Password", "s3cr3t \"ñ\""));
    ASSERT_TRUE(a.Set("idToken", "tok"));
    EXPECT_TRUE(a.persistent());
  }
  SecureStore b(engine.logger(), "puntos-keyring-test");
  SecureStore otra(engine.logger(), "otro-juego");
  EXPECT_EQ(b.Get("Password"), "s3cr3t \"ñ\"");
  EXPECT_EQ(b.Get("idToken"), "tok");
  EXPECT_EQ(otra.Get("Password"), "");
  // Setting an empty secret succeeds, and a fresh store then reads "", the same answer as for a
  // key that was never set.
  EXPECT_TRUE(b.Set("Password", ""));
  EXPECT_EQ(SecureStore(engine.logger(), "puntos-keyring-test").Get("Password"), "");
  EXPECT_TRUE(b.Remove("idToken"));
  EXPECT_EQ(b.Get("idToken"), "");
  EXPECT_TRUE(b.persistent());
  EXPECT_TRUE(capture.Lines().empty());
}

// Runs without services, as its own process: no session bus answers.
TEST(SecureStoreSinServicioTest, WithoutASecretServiceSecretsStayInMemoryForTheRunWithOneLogLine) {
  if (ConServicios()) GTEST_SKIP() << "a Secret Service is running";
  // Has to come before the store is created, so that its connection goes to a socket that does not
  // exist. The change holds for the whole process, hence the separate one.
  setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/puntos-bus", 1);
  Engine engine;
  LogCapture capture(engine.logger());
  SecureStore store(engine.logger(), "puntos-fallback-test");
  // Set reports success even when the secret is only in memory; persistent() is what tells the two
  // cases apart.
  EXPECT_TRUE(store.Set("Password", "clave-en-memoria"));
  EXPECT_FALSE(store.persistent());
  EXPECT_EQ(store.Get("Password"), "clave-en-memoria");
  EXPECT_TRUE(store.Set("idToken", "tok"));
  EXPECT_EQ(store.Get("idToken"), "tok");
  // Secrets held in memory belong to one store object: a second store with the same application
  // name does not see them.
  EXPECT_EQ(SecureStore(engine.logger(), "puntos-fallback-test", SecureStore::Backend::MemoryOnly).Get("Password"), "");
  // Two writes, several reads and the second store add up to a single line, so the notice is not
  // repeated per operation.
  ASSERT_EQ(capture.Lines().size(), 1u);
  EXPECT_EQ(capture.Count("kept in memory for this run only"), 1);
  EXPECT_EQ(capture.Count("clave-en-memoria"), 0);
}

}  // namespace
}  // namespace puntos::testing
