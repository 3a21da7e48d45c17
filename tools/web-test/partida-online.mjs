// A whole online match from the page: the browser's player against the desktop
// build's player (tests/web/RivalOnline.cpp) on the 4 x 4 board "10" of a
// puntos-server whose rooms file seeds it (tests/web/salas-partida.json), both
// signed in on the identity emulator. Run by tests/web/run-online-partida.sh.
//
//   node partida-online.mjs PAGE_DIR OUT_DIR
//
// The browser's player signs up through the page's account form by taps and
// typing, accepts the online match, refreshes with the scoreboard's button to
// see the rival's lines and draws its own by touch until the board is full.
// Then the final board of the page, of the desktop player and of the server
// must agree, each player's boxes must be the server's score for its seat,
// and every request of the page to the server must have carried the player's
// token and been allowed by CORS. Last, a player with no account signs in
// anonymously from a new tab and reaches the board with that token.
//
// Needs PUNTOS_IDENTITY_BASE, PUNTOS_ONLINE_SERVER (tests/online/run-with-services),
// PUNTOS_RIVAL (the rival_online program) and PUNTOS_WEB_PORT (the origin the
// server allows). Prints "ok CASE" or "FAIL CASE: why" and exits non-zero on a failure.
import path from 'node:path';
import {spawn} from 'node:child_process';
import {mkdir} from 'node:fs/promises';
import {Servir, Navegador, Juego, Esperar} from './pagina.mjs';

const [pagina, salida] = process.argv.slice(2);
const identidad = process.env.PUNTOS_IDENTITY_BASE;
const servidor = process.env.PUNTOS_ONLINE_SERVER;
const rivalPrograma = process.env.PUNTOS_RIVAL;
if (!pagina || !salida || !identidad || !servidor || !rivalPrograma) {
  console.error('usage: PUNTOS_IDENTITY_BASE=.. PUNTOS_ONLINE_SERVER=.. PUNTOS_RIVAL=.. node partida-online.mjs PAGE_DIR OUT_DIR' +
                ' (tests/web/run-online-partida.sh sets them)');
  process.exit(2);
}
await mkdir(salida, {recursive: true});
// The shared board "10", or with PUNTOS_BUSQUEDA ("rapida", "invitar") the board the
// server pairs the two players on, found through the rival search.
let TABLERO = '10';
const BUSQUEDA = process.env.PUNTOS_BUSQUEDA || '';
// Dots a side of that board (the rooms file's): 4 unless PUNTOS_PARTIDA_LADO says.
const LADO = Number(process.env.PUNTOS_PARTIDA_LADO || 4);
const CAJAS = (LADO - 1) * (LADO - 1);
const LINEAS = 2 * LADO * (LADO - 1);
// The page's online play pointed at the test's services: the game servers of
// PUNTOS_PAGE_SERVERS when set (comma-separated, the page's on the first, which
// must be PUNTOS_ONLINE_SERVER), else PUNTOS_ONLINE_SERVER alone.
const servidores = process.env.PUNTOS_PAGE_SERVERS || servidor;
// With PUNTOS_KILL_PID, that process (the desktop player's server) gets SIGKILL
// halfway through the match: the desktop player must move on to the page's server.
const matar = Number(process.env.PUNTOS_KILL_PID || 0);
const CONSULTA = `?server=${encodeURIComponent(servidores)}&identity=${encodeURIComponent(identidad)}` +
                 (BUSQUEDA ? `&lado=${LADO}` : '');
const CLAVE = 'clave-secreta';

function Afirmar(condicion, que) {
  if (!condicion) throw new Error(que);
}

// The boxes of a board string that have an owner.
function Cajas(cadena) {
  const entradas = cadena.split('|');
  let n = 0;
  for (let i = 0; i < LADO - 1; ++i)
    for (let j = 0; j < LADO - 1; ++j) n += entradas[i * LADO + j].split(',')[2] !== 'no' ? 1 : 0;
  return n;
}

// A board string with every owner text but "no" as "x": each seat is drawn in
// its own skin, which is not the server's text when both players wear the same.
function Forma(cadena) {
  return cadena.split('|').map((e) => e.split(',').map((p) => (p === 'no' || p === '' ? p : 'x')).join(',')).join('|');
}

// Whether board `a` has every line and box of board `b` (the same size).
function Contiene(a, b) {
  const [ea, eb] = [a.split('|'), b.split('|')];
  return ea.length === eb.length && eb.every((e, k) => {
    const [pa, pb] = [ea[k].split(','), e.split(',')];
    return pb.every((p, i) => p === 'no' || p === '' || (pa[i] !== undefined && pa[i] !== 'no'));
  });
}

// The skins the boxes of each seat are drawn in, by the server's owner seats.
function SkinsPorAsiento(cadena, cajas) {
  const skins = {1: new Set(), 2: new Set()};
  cadena.split('|').forEach((e, k) => {
    const caja = (e.split(',')[2] || 'no');
    if (caja !== 'no' && skins[cajas[k]]) skins[cajas[k]].add(caja);
  });
  return skins;
}

// The game's state on the server, read with a player's token.
async function Estado(token) {
  const r = await fetch(`${servidor}/VerJuego/${TABLERO}`, {headers: {Authorization: token}});
  if (!r.ok) throw new Error(`GET /VerJuego/${TABLERO}: ${r.status} ${await r.text()}`);
  return r.json();
}

// The desktop player: its own account on the emulator, then the program (with
// `busqueda`, through the rival search: see tests/web/RivalOnline.cpp).
async function Rival(busqueda = '') {
  const correo = `escritorio.${process.pid}.${Date.now()}@example.com`;
  const alta = await fetch(`${identidad}/identitytoolkit.googleapis.com/v1/accounts:signUp?key=demo-puntos-key`, {
    method: 'POST', headers: {'Content-Type': 'application/json'},
    body: JSON.stringify({email: correo, password: CLAVE, returnSecureToken: true}),
  });
  Afirmar(alta.ok, `the emulator refused the desktop player's account: ${alta.status}`);
  const env = {...process.env, PUNTOS_RIVAL_BUSQUEDA: busqueda};
  const proceso = spawn(rivalPrograma, [correo, CLAVE, '300'], {stdio: ['ignore', 'pipe', 'pipe'], env});
  let salidaRival = '';
  let errores = '';
  proceso.stdout.on('data', (d) => { salidaRival += d; });
  proceso.stderr.on('data', (d) => { errores += d; });
  const fin = new Promise((ok) => proceso.on('close', (codigo) => ok(codigo)));
  return {
    proceso,
    // Its last JSON line once it has ended.
    async Resultado() {
      const codigo = await fin;
      const linea = salidaRival.trim().split('\n').reverse().find((l) => l.startsWith('{'));
      Afirmar(codigo === 0 && linea, `the desktop player failed (${codigo}): ${errores.trim().split('\n').slice(-5).join(' / ')}`);
      return JSON.parse(linea);
    },
    terminado: () => proceso.exitCode !== null,
    errores: () => errores,
  };
}

// Every answer of the server to the page, and the page's failed requests.
function Escuchar(juego) {
  const registro = {respuestas: [], fallidas: []};
  juego.pagina.on('response', (r) => registro.respuestas.push(r));
  juego.pagina.on('requestfailed', (r) => registro.fallidas.push(`${r.url()}: ${r.failure()?.errorText}`));
  return registro;
}

// The newest answer matching `filtro`, beyond the first `desde` answers.
async function Respuesta(registro, filtro, desde, que, ms = 15000) {
  const fin = Date.now() + ms;
  while (Date.now() < fin) {
    const r = registro.respuestas.slice(desde).find(filtro);
    if (r) return r;
    await Esperar(100);
  }
  throw new Error(`no answer for ${que}; failed requests: ${registro.fallidas}`);
}

// Taps a text entry found by its path in the scene and types into it.
async function Escribir(juego, campo, texto) {
  await juego.Tocar(campo);
  await juego.pagina.keyboard.type(texto);
  await Esperar(200);
  const escrito = await juego.pagina.evaluate((n) => Module.puntos.probe('boton', n), campo);
  Afirmar(escrito.texto === texto, `the ${campo} entry holds "${escrito.texto}"`);
}

// The rival's move reaches the page by itself over the push channel: the page
// must come to show the server's board with no tap on the refresh button.
async function Refrescar(juego, cadena) {
  const fin = Date.now() + 8000;
  while (Date.now() < fin) {
    const e = await juego.Estado();
    if (e.lado === LADO && Forma(e.tablero) === Forma(cadena)) return e;
    await Esperar(50);
  }
  throw new Error(`the page does not show the server's board ${cadena} without a refresh: ${(await juego.Estado()).tablero}`);
}

// The page's answers from the game server at `ruta` beyond the first `desde`, read.
async function Leidas(registro, ruta, desde) {
  const out = [];
  for (const r of registro.respuestas.slice(desde)) {
    if (!r.url().startsWith(`${servidor}${ruta}`) || r.request().method() === 'OPTIONS') continue;
    out.push({status: r.status(), json: await r.json().catch(() => ({}))});
  }
  return out;
}

// The page's player finds its rival through the rival search: it waits in the
// quick-match queue, or makes an invite whose code the desktop player types;
// then the desktop player starts, and the page opens the board they are paired on.
async function Buscar(juego, registro) {
  const desde = registro.respuestas.length;
  await juego.Tocar('Perfil/BuscarRival', 20000);
  let rival;
  if (BUSQUEDA === 'rapida') {
    await juego.Tocar('BuscarRival/Rapida');
    const espera = await Respuesta(registro, (r) => r.url() === `${servidor}/PartidaRapida` && r.request().method() === 'POST', desde, 'the queue');
    Afirmar(espera.status() === 200 && (await espera.json()).resultado === 'esperando',
            `the quick match: ${espera.status()} ${await espera.text()}`);
    rival = await Rival('rapida');
  } else {
    await juego.Tocar('BuscarRival/Invitar');
    const invitacion = await Respuesta(registro, (r) => r.url() === `${servidor}/Invitar` && r.request().method() === 'POST', desde, 'the invite');
    const {codigo} = await invitacion.json();
    Afirmar(/^[ABCDEFGHJKMNPQRSTUVWXYZ2-9]{6}$/.test(codigo || ''), `the invite's code: ${codigo}`);
    const mostrado = async () =>
      (await juego.pagina.evaluate(() => Module.puntos.probe('boton', 'Canvas/BuscarRivalMenu/Contenido/Codigo'))).texto;
    for (const fin = Date.now() + 10000; (await mostrado()) !== codigo; await Esperar(100))
      Afirmar(Date.now() < fin, `the page shows the code "${await mostrado()}", not ${codigo}`);
    // Typed by a friend as a friend may: lower case, with a dash.
    rival = await Rival(`codigo:${codigo.slice(0, 3).toLowerCase()}-${codigo.slice(3).toLowerCase()}`);
  }
  // The page learns of the pairing at its next poll, and opens the match's board.
  const fin = Date.now() + 30000;
  for (;;) {
    const pareja = (await Leidas(registro, '/Espera', desde)).find((l) => l.json.resultado === 'emparejado');
    if (pareja) {
      TABLERO = pareja.json.idTablero;
      break;
    }
    Afirmar(Date.now() < fin, 'the page was not paired within 30 s');
    Afirmar(!rival.terminado(), `the desktop player stopped: ${rival.errores()}`);
    await Esperar(200);
  }
  Afirmar(TABLERO !== '10', 'paired on the shared board');
  return rival;
}

async function Partida(juego) {
  const registro = Escuchar(juego);
  const origen = new URL(juego.pagina.url()).origin;
  await juego.Hasta((e) => e.paneles.includes('principal'), 10000, 'the main menu');
  let rival = BUSQUEDA ? null : await Rival();
  try {
    // Signed out, Online opens the sign-in panel; from it the account form.
    await juego.Tocar('Principal/Online');
    await juego.Tocar('InicioSesion/Registro');
    const correo = `navegador.${process.pid}.${Date.now()}@example.com`;
    for (const [campo, texto] of [['Nombre', 'Ana'], ['Apellido', 'Lopez'], ['Correo', correo], ['Contrasena', CLAVE]])
      await Escribir(juego, `Canvas/RegistroMenu/Contenido/${campo}`, texto);
    const antesAlta = registro.respuestas.length;
    await juego.Tocar('Registro/Crear');
    const alta = await Respuesta(registro, (r) => r.url().includes('signupNewUser') && r.request().method() === 'POST',
                                 antesAlta, 'the sign-up');
    Afirmar(alta.status() === 200, `the sign-up answer: ${alta.status()}`);
    const cuenta = await alta.json();
    const token = cuenta.idToken;
    Afirmar(cuenta.displayName === 'Ana-Lopez', `the account's display name: ${cuenta.displayName}`);
    // The sign-up signs the player in: the profile offers the online match.
    if (BUSQUEDA) {
      rival = await Buscar(juego, registro);
    } else {
      // No match to leave: the online board opens without a question.
      await juego.Tocar('Perfil/Jugar', 20000);
    }
    // The push channel brings the server's state at once: its 4 x 4 board, not the 8 x 8 one the match opens on.
    await juego.Hasta((e) => e.lado === LADO && e.paneles.includes('marcador'), 15000, 'the online board');
    const guardado = await juego.pagina.evaluate(() => JSON.stringify(sessionStorage) + JSON.stringify(localStorage));
    Afirmar(!guardado.includes(CLAVE), 'the password is in the browser\'s storage');

    // The match: on its turn (the server's word; the first move is the
    // browser's), the player refreshes and draws the first free line.
    let jugadas = 0;
    let cajas = 0;
    let primera = true;
    let muerto = false;
    const fin = Date.now() + 240000;
    for (;;) {
      Afirmar(Date.now() < fin, 'the match did not end within 240 s');
      const estado = await Estado(token);
      if (estado.estado === 'terminado') break;
      const mio = primera ? estado.estado === 'libre' || estado.jugadorIdTurno === cuenta.localId
                          : estado.jugadorIdTurno === cuenta.localId;
      if (!mio) {
        Afirmar(!rival.terminado(), `the desktop player stopped: ${rival.errores()}`);
        await Esperar(250);
        continue;
      }
      if (matar && !muerto && jugadas === Math.floor(LINEAS / 4)) {
        // The desktop player has moved and waits for the page: its server dies under it.
        await Esperar(1000);
        process.kill(matar, 'SIGKILL');
        muerto = true;
        console.log(`  killed the desktop player's server after ${jugadas} moves of the page`);
      }
      const e = await Refrescar(juego, estado.tablero);
      if (primera) await juego.Foto(path.join(salida, 'partida-online-inicio.png'));
      primera = false;
      Afirmar(e.libres.length > 0, 'the player\'s turn on a full board');
      const antes = registro.respuestas.length;
      await juego.TocarEn(e.libres[0][0], e.libres[0][1]);
      const jugada = await Respuesta(registro, (r) => r.url() === `${servidor}/Jugada` && r.request().method() === 'POST',
                                     antes, `move ${jugadas + 1}`);
      Afirmar(jugada.status() === 200, `move ${jugadas + 1}: ${jugada.status()} ${await jugada.text()}`);
      const despues = (await jugada.json()).tablero;
      // The rival's answer may come over the push channel before this check: the
      // page shows the move's board, or a later one.
      await juego.Hasta((s) => Contiene(s.tablero, despues), 10000,
                        `the page redrawn from move ${jugadas + 1}'s answer`);
      ++jugadas;
      cajas += Cajas(despues) - Cajas(estado.tablero);
    }

    // The rival's last lines reach the page by themselves too.
    const final = await Estado(token);
    await Refrescar(juego, final.tablero);
    await juego.Foto(path.join(salida, 'partida-online-tablero.png'));
    await Esperar(3000);  // the end report, when the page drew the last box itself
    await juego.Foto(path.join(salida, 'partida-online-fin.png'));
    const pagina = await juego.Estado();
    const escritorio = await rival.Resultado();

    Afirmar(final.tablero.split('|').filter((c) => c).every((c) => c.split(',').length === 3), 'a malformed board');
    Afirmar(Cajas(final.tablero) === CAJAS, `boxes owned at the end: ${Cajas(final.tablero)}`);
    Afirmar(Forma(pagina.tablero) === Forma(final.tablero),
            `the page's final board ${pagina.tablero} is not the server's ${final.tablero}`);
    Afirmar(Forma(escritorio.tablero) === Forma(final.tablero),
            `the desktop player's final board ${escritorio.tablero} is not the server's ${final.tablero}`);
    // Both show the end, the server's scores (each its own first) and each seat's boxes
    // in one skin of its own.
    Afirmar(pagina.paneles.includes('finJuego'), `the page shows no end screen: ${pagina.paneles}`);
    Afirmar(escritorio.fin, 'the desktop player shows no end screen');
    Afirmar(escritorio.puntos[0] === Number(final.puntosJugador2) && escritorio.puntos[1] === Number(final.puntosJugador1),
            `the desktop's scores ${escritorio.puntos} against the server's ${final.puntosJugador1}-${final.puntosJugador2}`);
    for (const [quien, cadena] of [['page', pagina.tablero], ['desktop', escritorio.tablero]]) {
      const skins = SkinsPorAsiento(cadena, final.cajas);
      const [uno, dos] = [[...skins[1]], [...skins[2]]];
      Afirmar(uno.length <= 1 && dos.length <= 1 && (uno.length === 0 || dos.length === 0 || uno[0] !== dos[0]),
              `the ${quien}'s boxes are not one colour a seat: seat 1 ${uno}, seat 2 ${dos}`);
    }
    Afirmar(final.idJugador1 === cuenta.localId && final.idJugador2 === escritorio.uid,
            `the seats: ${final.idJugador1}, ${final.idJugador2}`);
    if (matar) {
      Afirmar(muerto, 'the match ended before the desktop player\'s server was killed');
      Afirmar(escritorio.servidor === servidor,
              `the desktop player ends on ${escritorio.servidor}, not on the server left (${servidor})`);
    }
    Afirmar(Number(final.totalJugadas) === LINEAS && jugadas + escritorio.jugadas === LINEAS,
            `moves: the server counts ${final.totalJugadas}, the page drew ${jugadas}, the desktop ${escritorio.jugadas}`);
    Afirmar(Number(final.puntosJugador1) === cajas && Number(final.puntosJugador2) === escritorio.cajas,
            `scores: the server ${final.puntosJugador1}-${final.puntosJugador2}, ` +
            `boxes closed by the page ${cajas}, by the desktop ${escritorio.cajas}`);
    const esperado = cajas > escritorio.cajas ? 'jugador1' : cajas < escritorio.cajas ? 'jugador2' : 'empate';
    Afirmar(final.resultado === esperado, `the result: ${final.resultado}, expected ${esperado}`);
    console.log(`  ${jugadas} moves and ${cajas} boxes in the browser, ${escritorio.jugadas} and ` +
                `${escritorio.cajas} on the desktop: ${final.resultado}`);

    // Every request of the page to the game server: the player's token, CORS, 200.
    const alServidor = registro.respuestas.filter((r) => r.url().startsWith(servidor + '/') &&
                                                         r.request().method() !== 'OPTIONS');
    Afirmar(alServidor.length >= jugadas * 2, `only ${alServidor.length} requests reached the server`);
    for (const r of alServidor) {
      const que = `${r.request().method()} ${r.url()}`;
      Afirmar(r.request().headers()['authorization'] === token, `${que} went without the player's token`);
      Afirmar(r.headers()['access-control-allow-origin'] === origen, `${que}: the answer does not allow ${origen}`);
      Afirmar(r.status() === 200, `${que}: ${r.status()}`);
    }
    const fallidas = registro.fallidas.filter((f) => f.startsWith(servidor));
    Afirmar(fallidas.length === 0, `requests to the server failed: ${fallidas}`);
  } finally {
    if (rival && !rival.terminado()) rival.proceso.kill('SIGTERM');
  }
}

// A new tab (its own session storage: nobody signed in, the first tab closed)
// signs in anonymously and refreshes the online board with that account's token.
async function Anonimo(juego) {
  const registro = Escuchar(juego);
  await juego.Hasta((e) => e.paneles.includes('principal'), 10000, 'the main menu');
  await juego.Tocar('Principal/Online');
  await juego.Tocar('InicioSesion/Anonimo');
  const alta = await Respuesta(registro, (r) => r.url().includes('accounts:signUp') && r.request().method() === 'POST',
                               0, 'the anonymous sign-up');
  Afirmar(alta.status() === 200, `the anonymous sign-up answer: ${alta.status()}`);
  const cuenta = await alta.json();
  Afirmar(cuenta.idToken && cuenta.localId, 'the anonymous account has no token');
  await juego.Tocar('Perfil/Jugar', 20000);
  const antes = registro.respuestas.length;
  await juego.Tocar('Marcador/VerJuego', 15000);
  const ver = await Respuesta(registro, (r) => r.url() === `${servidor}/VerJuego/${TABLERO}` &&
                               r.request().method() === 'GET', antes, 'the refresh');
  Afirmar(ver.request().headers()['authorization'] === cuenta.idToken,
          `the refresh went without the anonymous token: ${String(ver.request().headers()['authorization']).slice(0, 20)}`);
  Afirmar(ver.status() === 200, `the refresh: ${ver.status()}`);
  await juego.Hasta((e) => e.lado === LADO, 10000, `the server's ${LADO} x ${LADO} board`);
  // The preference store keeps "localId" (keys and texts hex-coded) in the origin's storage.
  const items = await juego.pagina.evaluate(() => Object.values(localStorage));
  const hex = (t) => Buffer.from(t, 'utf8').toString('hex');
  const guardado = items.map((t) => { try { return JSON.parse(t); } catch { return {}; } })
                        .map((j) => j[hex('localId')]).find((v) => v);
  Afirmar(guardado && guardado[1] === hex(cuenta.localId), 'the anonymous account\'s localId is not kept');
}

// Each case on a tab of its own, in one browser profile.
// Through several servers the match alone: the anonymous case is the one-server run's.
// Through the rival search the match alone: the anonymous case plays on the shared board.
const casos = BUSQUEDA ? {[`partida-${BUSQUEDA}`]: Partida} : {partida: Partida, anonimo: Anonimo};
const {url, parar} = await Servir(pagina, Number(process.env.PUNTOS_WEB_PORT || 0));
let fallos = 0;
const {navegador, cerrar} = await Navegador();
try {
  for (const [nombre, caso] of Object.entries(casos)) {
    const juego = await Juego.Abrir(navegador, url + 'index.html' + CONSULTA);
    try {
      await caso(juego);
      console.log(`ok ${nombre}`);
    } catch (e) {
      ++fallos;
      console.log(`FAIL ${nombre}: ${e.message}`);
      await juego.Foto(path.join(salida, `fallo-partida-${nombre}.png`)).catch(() => {});
      const utiles = juego.consola.filter((l) => !l.includes('getCantidadItem'));
      for (const linea of utiles.slice(-15)) console.log(`  console: ${linea}`);
    } finally {
      await juego.pagina.close().catch(() => {});
    }
  }
} finally {
  await cerrar();
  await parar();
}
console.log(`${Object.keys(casos).length - fallos} passed, ${fallos} failed`);
process.exit(fallos > 0 ? 1 : 0);
