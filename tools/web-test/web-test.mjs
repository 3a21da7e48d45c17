// The game in a real browser: Debian's Chromium headless with a phone's
// viewport (390 x 844, touch, device scale 3), played by touches on the
// canvas at the places the game's probe names.
//
//   node web-test.mjs PAGE_DIR OUT_DIR [case ...]
//
// Cases: arcade (the main menu into a 4 x 4 arcade match played to the end
// screen), guardado (coins and an owned skin survive a reload), teclado (typed
// text reaches a text entry; Escape goes back), zoom (a two-finger pinch
// zooms a 13 x 13 board, a tap then draws the line under it, a double tap
// resets the view), rueda (a mouse wheel zooms the board in a desktop
// browser), repintado (frames repainted where they changed show what a whole
// paint would), sinRed (a reload with no network starts from the service
// worker's copy), pestanas (a second tab waits for the save, takes it over,
// and the first no longer writes), actualizacion (a second deploy on a
// static host reaches a returning player whole, after the update notice),
// pagina (the page's language, icons, quiet console, storage persistence and
// quitting in a browser), carga (the loading bar from the first paint on a
// slow network), axe (no accessibility violation on the menu, a match and
// the settings), lighthouse (the mobile audit's accessibility, best practices,
// SEO and largest contentful paint), espejo (a match played through the
// accessible mirror alone, the arrows moving its focus over the lines as on
// the desktop),
// online (run by
// tests/web/run-online.sh: signs in on the identity emulator from the page's
// panel and sends a move to puntos-server; not in the default list). Prints "ok CASE" or "FAIL CASE: why" per case
// and exits non-zero when one failed. Screenshots go to OUT_DIR.
import path from 'node:path';
import {spawn, execFileSync} from 'node:child_process';
import {mkdir, mkdtemp, cp, rm, readFile, readdir, appendFile, utimes} from 'node:fs/promises';
import {tmpdir} from 'node:os';
import {fileURLToPath} from 'node:url';
import {AxePuppeteer} from '@axe-core/puppeteer';
import lighthouse from 'lighthouse';
import {Servir, Navegador, Juego, Esperar, TELEFONO} from './pagina.mjs';

const [pagina, salida, ...pedidos] = process.argv.slice(2);
if (!pagina || !salida) {
  console.error('usage: node web-test.mjs PAGE_DIR OUT_DIR [arcade|guardado|pestanas|actualizacion|pagina|carga|axe|lighthouse|espejo|teclado|zoom|rueda|repintado|sinRed|online ...]');
  process.exit(2);
}
await mkdir(salida, {recursive: true});

function Afirmar(condicion, que) {
  if (!condicion) throw new Error(que);
}

// Plays the match on screen to its end: on the player's turn, taps a free
// line (the first the probe lists); the computer answers on its own.
async function JugarHastaElFin(juego, ms = 180000) {
  const fin = Date.now() + ms;
  let toques = 0;
  while (Date.now() < fin) {
    const e = await juego.Estado();
    if (e.paneles.includes('finJuego')) return toques;
    if (e.paneles.includes('marcador') && e.turno === 0 && e.libres && e.libres.length > 0) {
      const [x, y] = e.libres[0];
      await juego.TocarEn(x, y);
      ++toques;
      await Esperar(250);
    } else {
      await Esperar(150);
    }
  }
  throw new Error(`the match did not end within ${ms / 1000} s`);
}

const casos = {
  // The main menu, Arcade, 4 x 4; the match played by taps to the end screen.
  async arcade(juego) {
    await juego.Hasta((e) => e.paneles.includes('principal'), 10000, 'the main menu');
    await juego.Foto(path.join(salida, 'menu-telefono.png'));
    await juego.Tocar('Principal/Arcade');
    const jugadas = [];
    const anotar = (r) => { if (r.url().includes('/Jugada')) jugadas.push(r.url()); };
    juego.pagina.on('request', anotar);
    await juego.Tocar('Arcade/a4');
    const e = await juego.Hasta((s) => s.lado === 4 && s.libres && s.libres.length > 0, 15000, 'a 4 x 4 board');
    Afirmar(e.libres.length === 24, `a fresh 4 x 4 board has 24 free lines, the probe sees ${e.libres.length}`);
    const toques = await JugarHastaElFin(juego);
    Afirmar(toques > 0, 'the player drew no line');
    await Esperar(1500);
    await juego.Foto(path.join(salida, 'fin-telefono.png'));
    const fin = await juego.Estado();
    Afirmar(fin.paneles.includes('finJuego') && !fin.paneles.includes('principal'), `not the end screen: ${fin.paneles}`);
    juego.pagina.off('request', anotar);
    Afirmar(jugadas.length === 0, `an offline match sent ${jugadas.length} moves to the game server: ${jugadas[0]}`);
    // What a player sees: the end screen's buttons answer taps.
    await juego.Tocar('Fin/Menu');
    await juego.Hasta((s) => s.paneles.includes('principal'), 10000, 'the main menu after the match');
  },

  // Coins spent on a loot box and the skin it gives are there after a reload.
  async guardado(juego) {
    const despues = await ComprarCaja(juego);
    await juego.Recargar();
    const otra = await juego.Hasta((e) => e.paneles.includes('principal'), 10000, 'the main menu after the reload');
    // Every start of the game adds its 150 coins to what was kept.
    Afirmar(otra.monedas === despues.monedas + 150,
            `coins after the reload: ${otra.monedas}, before it ${despues.monedas} (a start adds 150)`);
    Afirmar(JSON.stringify(otra.skins) === JSON.stringify(despues.skins),
            `skins after the reload: ${otra.skins}, before it ${despues.skins}`);
  },
};

// From the main menu, buys and opens a loot box (50 coins, a skin not owned
// yet); answers the state after it, back on the main menu. `ms`: how long the
// menu's button may stay covered (the notice that progress is not saved).
async function ComprarCaja(juego, ms = 10000) {
  await juego.pagina.bringToFront();  // a tab in the background has no frames
  const antes = await juego.Hasta((e) => e.paneles.includes('principal'), 10000, 'the main menu');
  await juego.Tocar('Principal/LootBox', ms);
  await juego.Tocar('LootBox/Comprar');
  await juego.Tocar('LootBox/Abrir');
  await juego.Tocar('LootBox/Reclamar');
  const despues = await juego.Hasta((e) => e.skins.length > antes.skins.length, 10000, 'a skin from the box');
  Afirmar(despues.monedas === antes.monedas - 50, `the box costs 50 coins: ${antes.monedas} -> ${despues.monedas}`);
  await juego.Tocar('LootBox/Cerrar');
  await juego.Hasta((e) => !e.paneles.includes('lootBox'), 10000, 'the main menu after the box');
  return despues;
}

// Two tabs of one player: the first holds the save; a second one says so and
// does not start the game until the player takes over there. It then starts
// from what the first stored (a purchase included), and the first says it no
// longer saves: what it does afterwards never reaches the save, so it cannot
// undo the second tab's purchase.
casos.pestanas = async (juego) => {
  const inicio = new URL('index.html', juego.pagina.url()).href;
  await juego.Ir(inicio);
  const navegador = juego.pagina.browser();
  const segunda = new Juego(await navegador.newPage());
  await segunda.pagina.setViewport(TELEFONO);
  await segunda.pagina.goto(inicio);
  const aviso = (j) => j.pagina.$eval('#pestana-texto', (p) => p.textContent);
  await segunda.pagina.waitForSelector('#pestana-tomar', {timeout: 20000});
  Afirmar((await aviso(segunda)) === 'Puntos está abierto en otra pestaña', `second tab: "${await aviso(segunda)}"`);
  await Esperar(1000);
  Afirmar(!(await segunda.pagina.evaluate(() => Module.puntos.firstFrameMs > 0)), 'the second tab started the game');
  await segunda.Foto(path.join(salida, 'pestana-segunda.png'));

  const comprado = await ComprarCaja(juego);
  await segunda.pagina.bringToFront();
  await segunda.pagina.click('#pestana-tomar');
  await segunda.pagina.waitForNavigation();
  await segunda.EsperarPrimerCuadro();
  const tomado = await segunda.Hasta((e) => e.paneles.includes('principal'), 10000, 'the main menu in the second tab');
  Afirmar(tomado.monedas === comprado.monedas + 150 && JSON.stringify(tomado.skins) === JSON.stringify(comprado.skins),
          `the second tab starts from ${tomado.monedas} coins, skins ${tomado.skins}; ` +
          `the first stored ${comprado.monedas} (a start adds 150), skins ${comprado.skins}`);
  await juego.pagina.bringToFront();
  await juego.pagina.waitForSelector('#pestana-tomar', {timeout: 5000});
  Afirmar((await aviso(juego)).includes('ya no guarda'), `the first tab after the take-over: "${await aviso(juego)}"`);
  await juego.Foto(path.join(salida, 'pestana-primera.png'));

  // The second tab buys; the first, its notice out of the way, buys too from
  // its older memory and keeps playing: none of it is stored.
  const segundaCompra = await ComprarCaja(segunda);
  await juego.pagina.evaluate(() => document.getElementById('pestana').remove());
  await ComprarCaja(juego, 15000);
  await Esperar(1500);
  await segunda.pagina.close();
  const tercera = await Juego.Abrir(navegador, inicio);
  try {
    const e = await tercera.Hasta((s) => s.paneles.includes('principal'), 10000, 'the main menu in a third tab');
    Afirmar(e.monedas === segundaCompra.monedas + 150 &&
                JSON.stringify(e.skins) === JSON.stringify(segundaCompra.skins),
            `a third tab finds ${e.monedas} coins, skins ${e.skins}; the second tab stored ` +
                `${segundaCompra.monedas}, skins ${segundaCompra.skins}`);
  } finally {
    await tercera.pagina.close();
  }
  // The first tab, reloaded with no other tab open, holds the save again.
  await juego.pagina.bringToFront();
  await juego.Recargar();
  await juego.Hasta((s) => s.paneles.includes('principal'), 10000, 'the main menu in the first tab again');
};

// The build's hashed files a page of `carpeta` names (its worker's list).
async function ArchivosDeLaVersion(carpeta) {
  const sw = await readFile(path.join(carpeta, 'sw.js'), 'utf8');
  return JSON.parse(sw.match(/const FILES = (\[.*\]);/)[1]).filter((f) => /\.[0-9a-f]{16}\./.test(f));
}

// The hashed files a tab has loaded.
const Cargados = (juego) => juego.pagina.evaluate(() => [...new Set(performance.getEntriesByType('resource')
    .map((r) => new URL(r.name).pathname.slice(1)).filter((f) => /\.[0-9a-f]{16}\./.test(f)))]);

// Python's static server on a free loopback port: it sends Last-Modified and
// no Cache-Control, so the browser's HTTP cache keeps old files by heuristics.
async function ServidorEstatico(carpeta) {
  const python = spawn('python3', ['-u', '-m', 'http.server', '0', '--bind', '127.0.0.1', '--directory', carpeta],
                       {stdio: ['ignore', 'pipe', 'ignore']});
  const puerto = await new Promise((ok, mal) => {
    let texto = '';
    python.stdout.on('data', (d) => {
      texto += d;
      const m = texto.match(/port (\d+)/);
      if (m) ok(Number(m[1]));
    });
    python.on('exit', () => mal(new Error('python3 -m http.server did not start')));
  });
  return {url: `http://127.0.0.1:${puerto}/`, parar: () => python.kill()};
}

// A returning player gets a new build from a plain static host: the page
// installed from a first deploy (files a month old, so the HTTP cache may
// keep them for days), then a second deploy over it. On the next visit the
// tab still runs the first build whole while the second one's worker waits
// and "Nueva versión — recargar" shows; pressing it runs the second build,
// every file of it.
casos.actualizacion = async (juego) => {
  const raiz = fileURLToPath(new URL('../..', import.meta.url));
  const sitio = await mkdtemp(path.join(tmpdir(), 'puntos-sitio-'));
  const salida2 = await mkdtemp(path.join(tmpdir(), 'puntos-salida-'));
  const perfil = await juego.pagina.browser().createBrowserContext();
  let servidor = null;
  try {
    await cp(pagina, sitio, {recursive: true});
    const mes = new Date(Date.now() - 30 * 24 * 3600 * 1000);
    for (const f of await readdir(sitio, {recursive: true})) await utimes(path.join(sitio, f), mes, mes);
    servidor = await ServidorEstatico(sitio);
    const primera = await ArchivosDeLaVersion(sitio);
    const tab = await Juego.Abrir(perfil, servidor.url + 'index.html');
    await tab.pagina.waitForFunction(() => navigator.serviceWorker.controller !== null, {timeout: 30000});
    await tab.Recargar();  // now from the worker's copy, as a returning player
    Afirmar(JSON.stringify((await Cargados(tab)).sort()) === JSON.stringify([...primera].sort()),
            `the first visit loaded ${await Cargados(tab)}, not ${primera}`);

    // The second deploy: the same build with another script, laid out over the first.
    await cp(path.join(pagina, '..', 'salida'), salida2, {recursive: true});
    await appendFile(path.join(salida2, 'puntos.js'), '\n// the second deploy\n');
    execFileSync('cmake', [`-DSALIDA=${salida2}`, `-DPLANTILLAS=${path.join(raiz, 'app/web/page')}`,
                           `-DPAGINA=${sitio}`, '-P', path.join(raiz, 'app/web/Huellas.cmake')]);
    const segunda = await ArchivosDeLaVersion(sitio);
    Afirmar(segunda.some((f) => !primera.includes(f)), 'the second deploy has no new file');

    await tab.Recargar();
    await tab.pagina.waitForSelector('#version', {visible: true, timeout: 30000});
    const aviso = await tab.pagina.$eval('#version', (b) => b.textContent);
    Afirmar(aviso === 'Nueva versión — recargar', `the update notice says "${aviso}"`);
    const mientras = await Cargados(tab);
    Afirmar(mientras.every((f) => primera.includes(f)),
            `while the new worker waits the tab runs the first build, but loaded ${mientras}`);
    await tab.Hasta((e) => e.paneles.includes('principal'), 10000, 'the main menu of the first build');
    await tab.Foto(path.join(salida, 'version-nueva.png'));

    await Promise.all([tab.pagina.waitForNavigation({timeout: 30000}), tab.pagina.click('#version')]);
    await tab.EsperarPrimerCuadro();
    await tab.Hasta((e) => e.paneles.includes('principal'), 10000, 'the main menu of the second build');
    const despues = await Cargados(tab);
    Afirmar(JSON.stringify(despues.sort()) === JSON.stringify([...segunda].sort()),
            `after the update the tab loaded ${despues}, the second build is ${segunda}`);
    Afirmar(!(await tab.pagina.$('#version')), 'the update notice stays after the update');
  } finally {
    await perfil.close();
    if (servidor) servidor.parar();
    await rm(sitio, {recursive: true, force: true});
    await rm(salida2, {recursive: true, force: true});
  }
};

// What the page is as a web page: its <html lang> follows the game's
// language, its icons (PNG 192 and 512, maskable, apple-touch) are there, the
// console gets no informational lines, storage persistence is asked for once
// something is stored, and quitting (a tab cannot close itself) puts the
// main menu back with no rate-and-quit on the way.
casos.pagina = async (juego) => {
  const perfil = await juego.pagina.browser().createBrowserContext();
  try {
    const tab = new Juego(await perfil.newPage());
    tab.pagina.on('console', (m) => tab.consola.push(m.text()));
    await tab.pagina.evaluateOnNewDocument(() => {
      window.pedidosPersistir = 0;
      if (navigator.storage) navigator.storage.persist = () => { ++window.pedidosPersistir; return Promise.resolve(true); };
    });
    await tab.pagina.setViewport(TELEFONO);
    const inicio = new URL('index.html', juego.pagina.url()).href;
    await tab.Ir(inicio + '?lang=DE');
    await tab.Hasta((e) => e.paneles.includes('principal'), 10000, 'the main menu');
    Afirmar((await tab.pagina.evaluate(() => document.documentElement.lang)) === 'de', 'the page\'s lang is not "de"');
    await tab.Ir(inicio + '?lang=AR');
    await tab.Hasta((e) => e.paneles.includes('principal'), 10000, 'the main menu in Arabic');
    const [lang, dir] = await tab.pagina.evaluate(() => [document.documentElement.lang, document.documentElement.dir]);
    Afirmar(lang === 'ar' && dir === 'rtl', `the Arabic page says lang="${lang}" dir="${dir}"`);
    Afirmar((await tab.pagina.evaluate(() => window.pedidosPersistir)) >= 1, 'storage persistence was not asked for');
    const info = tab.consola.filter((l) => l.startsWith('[info]'));
    Afirmar(info.length === 0, `${info.length} informational lines on the console, the first "${info[0]}"`);

    const iconos = await tab.pagina.evaluate(async () => {
      const manifiesto = await (await fetch(document.querySelector('link[rel=manifest]').href)).json();
      const toque = document.querySelector('link[rel=apple-touch-icon]');
      const todos = [...manifiesto.icons, {src: toque ? toque.getAttribute('href') : 'ninguno', sizes: '180x180'}];
      return Promise.all(todos.map(async (i) => {
        const r = await fetch(i.src);
        const img = await createImageBitmap(await r.blob()).catch(() => null);
        return {src: i.src, sizes: i.sizes, purpose: i.purpose || 'any', ok: r.ok,
                lado: img ? img.width + 'x' + img.height : null};
      }));
    });
    for (const [lado, proposito] of [['192x192', 'any'], ['512x512', 'any'], ['512x512', 'maskable'], ['180x180', 'any']]) {
      const i = iconos.find((c) => c.sizes === lado && c.purpose === proposito);
      Afirmar(i && i.ok && i.lado === lado, `no ${proposito} icon of ${lado}: ${JSON.stringify(iconos)}`);
    }

    await tab.Tocar('Principal/Salir');
    const calificar = await tab.pagina.evaluate(() => Module.puntos.probe('boton', 'Despedida/Calificar'));
    Afirmar(calificar.x === undefined, 'rate-and-quit shows in a browser');
    await tab.Tocar('Despedida/Salir');
    const cuadros = await tab.pagina.evaluate(() => Module.puntos.frameWork.length);
    await tab.Hasta((e) => e.paneles.includes('principal'), 10000, 'the main menu after quitting');
    await tab.Tocar('Principal/Arcade');
    await tab.Hasta((e) => e.paneles.includes('arcade'), 10000, 'the arcade list: the game still answers');
    Afirmar((await tab.pagina.evaluate(() => Module.puntos.frameWork.length)) > cuadros, 'the frames stopped');
  } finally {
    await perfil.close();
  }
};

// The first visit on a slow network: the page paints its loading screen at
// once and its bar fills as the game's files arrive, never going back, until
// the game's first frame replaces it; the faces are the cut WOFF2 ones.
casos.carga = async (juego) => {
  const perfil = await juego.pagina.browser().createBrowserContext();
  try {
    const pagina = await perfil.newPage();
    await pagina.setViewport(TELEFONO);
    await pagina.evaluateOnNewDocument(() => {
      window.registroCarga = [];
      const anotar = () => {
        const barra = document.getElementById('barra');
        if (barra) window.registroCarga.push(Number(barra.getAttribute('aria-valuenow')));
        if (!(window.Module && Module.puntos && Module.puntos.firstFrameMs > 0)) requestAnimationFrame(anotar);
      };
      requestAnimationFrame(anotar);
    });
    const cdp = await pagina.createCDPSession();
    await cdp.send('Network.emulateNetworkConditions',
                   {offline: false, latency: 100, downloadThroughput: 4e6 / 8, uploadThroughput: 1e6 / 8});
    const fuentes = [];
    pagina.on('response', (r) => { if (r.url().includes('/fonts/')) fuentes.push(r.url()); });
    const juegoLento = new Juego(pagina);
    await juegoLento.Ir(new URL('index.html', juego.pagina.url()).href);
    const [registro, fcp, cuadro, queda] = await pagina.evaluate(() => [
      window.registroCarga, (performance.getEntriesByName('first-contentful-paint')[0] || {}).startTime,
      Module.puntos.firstFrameMs, !!document.getElementById('carga')]);
    Afirmar(fcp > 0 && fcp < cuadro / 2, `the first paint (${fcp} ms) comes long before the first frame (${cuadro} ms)`);
    Afirmar(registro.length > 0 && registro[0] < 50, `the bar starts at ${registro[0]}`);
    const distintos = [...new Set(registro)];
    Afirmar(distintos.length >= 4, `the bar took only the values ${distintos}`);
    Afirmar(registro.every((v, i) => i === 0 || v >= registro[i - 1]), `the bar went back: ${distintos}`);
    Afirmar(Math.max(...registro) >= 90, `the bar reached only ${Math.max(...registro)} %`);
    Afirmar(!queda, 'the loading screen stays over the game');
    Afirmar(fuentes.length === 2 && fuentes.every((f) => f.endsWith('.woff2')), `the faces loaded: ${fuentes}`);
  } finally {
    await perfil.close();
  }
};

// axe-core finds no accessibility violation on the main menu, in a match and
// on the settings.
casos.axe = async (juego) => {
  const sinFallos = async (donde) => {
    const informe = await new AxePuppeteer(juego.pagina).analyze();
    const fallos = informe.violations.map((v) => `${v.id} (${v.nodes.map((n) => n.target).join(' ')})`);
    Afirmar(fallos.length === 0, `axe on ${donde}: ${fallos.join('; ')}`);
  };
  await juego.Ir(new URL('index.html', juego.pagina.url()).href);
  await juego.Hasta((e) => e.paneles.includes('principal'), 10000, 'the main menu');
  await sinFallos('the main menu');
  await juego.Tocar('Principal/Arcade');
  await juego.Tocar('Arcade/a4');
  await juego.Hasta((s) => s.lado === 4 && s.libres && s.libres.length > 0, 15000, 'a 4 x 4 board');
  await sinFallos('a match');
  await juego.Tocar('Marcador/Menu');
  await juego.Tocar('Pausa/Menu');
  await juego.Hasta((s) => s.paneles.includes('principal'), 10000, 'the main menu after the match');
  await juego.Tocar('Principal/Ajustes');
  await juego.Hasta((s) => s.paneles.includes('ajustes'), 10000, 'the settings');
  await sinFallos('the settings');
  await juego.Ir(new URL('index.html', juego.pagina.url()).href);
};

// Lighthouse's mobile audit (a phone on a slow 4G network, 4x CPU, simulated)
// of a first visit, in a browser of its own (Lighthouse clears the origin's
// storage): accessibility and best practices 1.0, SEO at least 0.9, and the
// largest contentful paint (the loading screen's name) within 2.5 s, which
// it misses when the game's downloads start before that screen paints. The
// performance score is printed, not required: this shared machine makes its
// simulated CPU times, and so the blocking time, vary by half.
casos.lighthouse = async (juego) => {
  const {navegador, cerrar} = await Navegador();
  try {
    const puerto = Number(new URL(navegador.wsEndpoint()).port);
    // Lighthouse reports a crashed tab outside the promise it returns; it is
    // turned into this case's failure rather than the whole run's end.
    let caida = null;
    const alCaer = (e) => { caida = e; };
    process.on('unhandledRejection', alCaer);
    let lhr;
    try {
      ({lhr} = await lighthouse(new URL('index.html', juego.pagina.url()).href,
                                {port: puerto, output: 'json', logLevel: 'error'}));
    } finally {
      await Esperar(100);
      process.off('unhandledRejection', alCaer);
    }
    Afirmar(!caida, `Lighthouse failed: ${caida && caida.message}`);
    const puntos = Object.fromEntries(Object.entries(lhr.categories).map(([k, c]) => [k, c.score]));
    console.log(`lighthouse: ${JSON.stringify(puntos)}`);
    const bajos = (umbral, cats) => cats.filter((c) => !(puntos[c] >= umbral));
    const fallos = [...bajos(1, ['accessibility', 'best-practices']), ...bajos(0.9, ['seo'])];
    const lcp = lhr.audits['largest-contentful-paint'].numericValue;
    console.log(`lighthouse: largest contentful paint ${Math.round(lcp)} ms, total blocking time ` +
                `${Math.round(lhr.audits['total-blocking-time'].numericValue)} ms`);
    if (!(lcp <= 2500)) fallos.push(`largest contentful paint ${lcp} ms`);
    const motivos = Object.values(lhr.audits)
                        .filter((a) => a.score !== null && a.score < 1 && a.scoreDisplayMode === 'binary')
                        .map((a) => a.id);
    Afirmar(fallos.length === 0, `Lighthouse scores ${JSON.stringify(puntos)}; failed audits: ${motivos}`);
  } finally {
    await cerrar();
  }
};

// A match played through the accessible mirror alone, as a screen reader's
// user would: the mirror's buttons focused and pressed with the keyboard
// (Enter), never a touch or a click on the canvas; the live region tells the
// match's start, each line with the scores and the turn, and the end.
casos.espejo = async (juego) => {
  await juego.Ir(new URL('index.html', juego.pagina.url()).href);
  await juego.Hasta((e) => e.paneles.includes('principal'), 10000, 'the main menu');
  await juego.pagina.evaluate(() => {
    window.toquesLienzo = 0;
    document.getElementById('juego').addEventListener('pointerdown', () => ++window.toquesLienzo);
    Module.puntos.anuncios = [];
  });
  const pulsar = async (selector, ms = 10000) => {
    await juego.pagina.waitForSelector(`#espejo ${selector}`, {timeout: ms});
    await juego.pagina.focus(`#espejo ${selector}`);
    await juego.pagina.keyboard.press('Enter');
  };
  await pulsar('[data-boton="Principal/Arcade"]');
  await pulsar('[data-boton="Arcade/a4"]');
  const anuncios = () => juego.pagina.evaluate(() => Module.puntos.anuncios);
  // The arrows move the focus over the lines as the desktop's highlight moves:
  // right and left in reading order along a row of the board, up and down to
  // the nearest line that way; none that way leaves the focus where it is.
  await juego.pagina.waitForSelector('#espejo [data-linea="0,0,0"][aria-disabled="false"]', {timeout: 10000});
  const enfocada = () => juego.pagina.evaluate(() => document.activeElement.dataset.linea);
  for (const [desde, tecla, hasta] of [['0,0,0', 'ArrowRight', '1,0,0'], ['1,0,0', 'ArrowLeft', '0,0,0'],
                                       ['0,0,0', 'ArrowUp', '0,0,1'], ['0,0,1', 'ArrowDown', '0,0,0'],
                                       ['0,0,0', 'ArrowLeft', '0,0,0'], ['2,0,0', 'ArrowRight', '0,0,1']]) {
    await juego.pagina.focus(`#espejo [data-linea="${desde}"]`);
    await juego.pagina.keyboard.press(tecla);
    const ahora = await enfocada();
    Afirmar(ahora === hasta, `${tecla} from line ${desde} focused line ${ahora}, not ${hasta}`);
  }
  Afirmar((await anuncios()).every((a) => !/dibuj/.test(a)), 'an arrow drew a line');
  const fin = Date.now() + 180000;
  let lineas = 0;
  for (;;) {
    const dichos = await anuncios();
    if (dichos.some((a) => a.startsWith('Fin de la partida'))) break;
    Afirmar(Date.now() < fin, `the match did not end; the live region said ${JSON.stringify(dichos.slice(-3))}`);
    const linea = await juego.pagina.$('#espejo [data-linea][aria-disabled="false"]');
    if (linea && dichos.length && dichos[dichos.length - 1].endsWith('tu turno')) {
      await linea.focus();
      await juego.pagina.keyboard.press('Enter');
      ++lineas;
      await Esperar(400);
    } else {
      await Esperar(150);
    }
  }
  const dichos = await anuncios();
  const e = await juego.Estado();
  Afirmar(e.paneles.includes('finJuego'), `the end screen is not up: ${e.paneles}`);
  Afirmar(dichos[0] === 'Partida de 4 x 4 puntos; tu turno', `the match's start was told as "${dichos[0]}"; ${JSON.stringify(dichos.slice(0, 4))}`);
  const mias = dichos.filter((a) => /^Tú dibujaste (una línea|\d+ líneas); tú \d+, CPU \d+; (tu turno|turno de CPU)$/.test(a));
  const suyas = dichos.filter((a) => /^La CPU dibujó (una línea|\d+ líneas); tú \d+, CPU \d+; (tu turno|turno de CPU)$/.test(a));
  Afirmar(lineas > 0 && mias.length > 0 && suyas.length > 0,
          `${lineas} lines pressed; told: ${JSON.stringify(dichos.slice(0, 6))}`);
  const final = dichos.find((a) => a.startsWith('Fin de la partida'));
  Afirmar(/^Fin de la partida; tú \d+, CPU \d+; (ganaste|perdiste|empate)$/.test(final), `the end was told as "${final}"`);
  Afirmar((await juego.pagina.evaluate(() => window.toquesLienzo)) === 0, 'the canvas was touched');
  await pulsar('[data-boton="Fin/Menu"]');
  await juego.Hasta((s) => s.paneles.includes('principal') && !s.paneles.includes('finJuego'), 10000,
                    'the main menu after the match');
};

// The lines in `ahora` that are not in `antes` (drawn lines as [i, j, side]).
const Nuevas = (antes, ahora) => ahora.filter((l) => !antes.some((a) => a.join() === l.join()));

// Of the free lines the probe lists, the one nearest to (x, y).
function LibreCerca(e, x, y) {
  let mejor = null;
  for (const l of e.libres) {
    if (!mejor || Math.hypot(l[0] - x, l[1] - y) < Math.hypot(mejor[0] - x, mejor[1] - y)) mejor = l;
  }
  return mejor;
}

// The player's turn, the computer's answer in: turn 0 and no line drawn for a
// while.
async function EsperarTurno(juego) {
  let e = await juego.Hasta((s) => s.turno === 0 && s.libres.length > 0, 15000, 'the player\'s turn');
  for (;;) {
    await Esperar(700);
    const otra = await juego.Estado();
    if (otra.turno === 0 && otra.dibujadas.length === e.dibujadas.length) return otra;
    e = otra;
  }
}

// A large board zooms by a two-finger pinch on the canvas (real touch events);
// in the zoomed view a tap draws exactly the line under the finger, and a
// double tap puts the fitted view back.
casos.zoom = async (juego) => {
  await juego.Ir(new URL('index.html', juego.pagina.url()).href);
  await juego.Hasta((e) => e.paneles.includes('principal'), 10000, 'the main menu');
  await juego.Tocar('Principal/Arcade');
  await juego.Tocar('Arcade/a13');
  let e = await juego.Hasta((s) => s.lado === 13 && s.libres && s.libres.length === 312, 15000, 'a 13 x 13 board');
  Afirmar(e.zoom === 1, `a new board shows the fitted view, zoom ${e.zoom}`);
  e = await EsperarTurno(juego);
  const r = await juego.Ratio();
  // The middle of the board, in the page's pixels.
  const cx = e.libres.reduce((t, l) => t + l[0], 0) / e.libres.length / r;
  const cy = e.libres.reduce((t, l) => t + l[1], 0) / e.libres.length / r;
  const objetivo = [7, 5, 0];
  const antes = e.libres.find((l) => l.slice(2).join() === objetivo.join());
  Afirmar(antes, `line ${objetivo} is not free on a new board`);

  // Two fingers 40 pixels apart, spread to 100: 2.5 times larger.
  const cdp = await juego.pagina.createCDPSession();
  const dedos = (d) => [{x: cx - d / 2, y: cy, id: 1}, {x: cx + d / 2, y: cy, id: 2}];
  await cdp.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: dedos(40).slice(0, 1)});
  await Esperar(50);
  await cdp.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: dedos(40)});
  await Esperar(50);
  for (let i = 1; i <= 6; ++i) {
    await cdp.send('Input.dispatchTouchEvent', {type: 'touchMove', touchPoints: dedos(40 + 60 * i / 6)});
    await Esperar(40);
  }
  await cdp.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
  await cdp.detach();
  await Esperar(500);
  e = await juego.Estado();
  Afirmar(Math.abs(e.zoom - 2.5) < 0.05, `a pinch from 40 to 100 pixels zooms 2.5 times, the camera's zoom is ${e.zoom}`);
  Afirmar(e.dibujadas.length === 0, `fingers that pinch draw no line: ${JSON.stringify(e.dibujadas)}`);
  Afirmar(e.libres.length < 312, 'zoomed in, part of the board is out of the view');
  await juego.Foto(path.join(salida, 'zoom-13-telefono.png'));

  // The line's bar has moved under the zoom; a tap where it shows now draws
  // that line and no other (a zoomed tap waits a moment for a second one).
  const ahora = e.libres.find((l) => l.slice(2).join() === objetivo.join());
  Afirmar(ahora, `line ${objetivo} is not in the zoomed view`);
  Afirmar(Math.hypot(ahora[0] - antes[0], ahora[1] - antes[1]) > 100, 'the zoom did not move the line on the screen');
  await juego.TocarEn(ahora[0], ahora[1]);
  const fin = Date.now() + 3000;
  let nuevas = [];
  while (nuevas.length === 0 && Date.now() < fin) {
    await Esperar(25);
    nuevas = Nuevas(e.dibujadas, (await juego.Estado()).dibujadas);
  }
  Afirmar(JSON.stringify(nuevas) === JSON.stringify([objetivo]),
          `the tap on line ${objetivo} drew ${JSON.stringify(nuevas)}`);

  // A double tap on a free line: the fitted view again, no line drawn.
  e = await EsperarTurno(juego);
  Afirmar(e.zoom > 2, `the view stays zoomed while playing, zoom ${e.zoom}`);
  const otra = LibreCerca(e, cx * r, cy * r);
  await juego.TocarEn(otra[0], otra[1]);
  await Esperar(60);
  await juego.TocarEn(otra[0] + 4, otra[1] + 3);
  await Esperar(800);
  const despues = await juego.Estado();
  Afirmar(despues.zoom === 1, `a double tap puts the fitted view back, zoom ${despues.zoom}`);
  Afirmar(despues.dibujadas.length === e.dibujadas.length,
          `a double tap draws no line: ${JSON.stringify(Nuevas(e.dibujadas, despues.dibujadas))}`);
  Afirmar(despues.libres.length + despues.dibujadas.length === 312, 'back in the fitted view, the whole board shows');
  await juego.Foto(path.join(salida, 'zoom-13-reiniciado-telefono.png'));
  // Out of the match through the pause panel, as a player leaves it.
  await juego.Tocar('Marcador/Menu');
  await juego.Tocar('Pausa/Menu');
  await juego.Hasta((s) => s.paneles.includes('principal'), 10000, 'the main menu after the match');
};

// A mouse wheel zooms a large board in a desktop browser, a notch 1.2 times
// about the mouse, whether the browser tells the turn in pixels, lines or
// pages; a turn towards the player zooms back out.
casos.rueda = async (juego) => {
  // A profile of its own: the phone's tab holds this profile's save.
  const perfil = await juego.pagina.browser().createBrowserContext();
  const escritorio = await Juego.Abrir(perfil, new URL('index.html', juego.pagina.url()).href,
                                       {width: 1280, height: 720, deviceScaleFactor: 1});
  try {
    // Clicks through the menu, the mouse as a desktop player uses it.
    for (const boton of ['Principal/Arcade', 'Arcade/a13']) {
      const fin = Date.now() + 10000;
      let p = {};
      while (p.x === undefined && Date.now() < fin) {
        await Esperar(100);
        p = await escritorio.pagina.evaluate((n) => Module.puntos.probe('boton', n), boton);
      }
      Afirmar(p.x !== undefined, `the button ${boton} is not on screen`);
      await escritorio.pagina.mouse.click(p.x, p.y);
    }
    let e = await escritorio.Hasta((s) => s.lado === 13 && s.libres && s.libres.length === 312, 20000, 'a 13 x 13 board');
    Afirmar(e.zoom === 1, `a new board shows the fitted view, zoom ${e.zoom}`);
    const cx = e.libres.reduce((t, l) => t + l[0], 0) / e.libres.length;
    const cy = e.libres.reduce((t, l) => t + l[1], 0) / e.libres.length;
    await escritorio.pagina.mouse.move(cx, cy);
    // What a browser reports for one notch: DOM_DELTA_PIXEL, _LINE, _PAGE; down positive.
    const girar = (deltaY, deltaMode) => escritorio.pagina.evaluate((x, y, dy, modo) => {
      document.getElementById('juego').dispatchEvent(
          new WheelEvent('wheel', {clientX: x, clientY: y, deltaY: dy, deltaMode: modo, bubbles: true, cancelable: true}));
    }, cx, cy, deltaY, deltaMode);
    const pasos = [
      ['a real wheel notch away from the player', () => escritorio.pagina.mouse.wheel({deltaY: -100}), 1.2],
      ['three lines up', () => girar(-3, 1), 1.44],
      ['a page up', () => girar(-1, 2), 1.728],
      ['a real wheel notch towards the player', () => escritorio.pagina.mouse.wheel({deltaY: 100}), 1.44],
    ];
    for (const [que, girarLa, zoom] of pasos) {
      await girarLa();
      e = await escritorio.Hasta((s) => Math.abs(s.zoom - zoom) < 0.01, 3000, `zoom ${zoom} after ${que}`);
    }
    Afirmar(e.dibujadas.length === 0, `the wheel draws no line: ${JSON.stringify(e.dibujadas)}`);
    Afirmar(e.libres.length < 312, 'zoomed in, part of the board is out of the view');
    await escritorio.Foto(path.join(salida, 'rueda-13-escritorio.png'));
  } finally {
    await perfil.close();
  }
};

// A frame repainted only where it changed shows what painting it whole
// would: the computer plays both seats of 13 x 13 while the page compares
// each frame repainted in parts with the same frame painted whole.
casos.repintado = async (juego) => {
  const demo = await Juego.Abrir(juego.pagina.browser(), new URL('index.html?demo=0', juego.pagina.url()).href);
  try {
    await demo.Hasta((s) => s.lado === 13 && s.dibujadas && s.dibujadas.length >= 4, 20000, 'a 13 x 13 match under way');
    await demo.pagina.evaluate(() => { Module.puntos.repaintChecks = []; Module.puntos.checkRepaint = true; });
    await demo.pagina.waitForFunction(() => Module.puntos.repaintChecks.length >= 60, {timeout: 60000});
    const comprobados = await demo.pagina.evaluate(() => {
      Module.puntos.checkRepaint = false;
      return Module.puntos.repaintChecks;
    });
    const malos = comprobados.filter((c) => c[0] > 0);
    Afirmar(malos.length === 0, `${malos.length} of ${comprobados.length} frames repainted in parts differ from ` +
                                `a whole paint, the first at pixels ${JSON.stringify(malos[0])}`);
  } finally {
    await demo.pagina.close();
  }
};

// Tab and Shift-Tab move the focus ring over the menu's buttons; text typed
// on a keyboard reaches a text entry (the sign-in's e-mail).
casos.teclado = async (juego) => {
  await juego.Hasta((e) => e.paneles.includes('principal'), 10000, 'the main menu');
  const Foco = async () => (await juego.Estado()).foco;
  // Each key given time to reach a frame before the focus is read.
  await juego.pagina.keyboard.press('Tab');
  const primero = await juego.Hasta((e) => e.foco, 5000, 'a focused button after Tab').then((e) => e.foco);
  await juego.pagina.keyboard.press('Tab');
  await Esperar(300);
  const segundo = await Foco();
  Afirmar(segundo && segundo !== primero, `Tab stays on "${primero}"`);
  // Shift held over a few frames, as a hand does (the game reads it each frame).
  await juego.pagina.keyboard.down('Shift');
  await Esperar(150);
  await juego.pagina.keyboard.press('Tab');
  await Esperar(150);
  await juego.pagina.keyboard.up('Shift');
  await Esperar(300);
  const atras = await Foco();
  Afirmar(atras === primero, `Shift-Tab from "${segundo}" goes to "${atras}", not back to "${primero}"`);
  await juego.Tocar('Principal/Online');
  await juego.Tocar('Correo');
  await juego.pagina.keyboard.type('ana@example.com');
  await Esperar(300);
  const campo = await juego.pagina.evaluate(() => Module.puntos.probe('boton', 'Correo'));
  Afirmar(campo.texto === 'ana@example.com', `the e-mail entry holds "${campo.texto}"`);
  await juego.pagina.keyboard.press('Escape');
  await Esperar(300);
  await juego.pagina.keyboard.press('Escape');
  await juego.Hasta((e) => e.paneles.includes('principal'), 10000, 'the main menu after the back key');
};

// Once opened, the page starts with no network: the service worker has every file.
casos.sinRed = async (juego) => {
  await juego.pagina.evaluate(() => navigator.serviceWorker.ready.then(() => true));
  await juego.pagina.setOfflineMode(true);
  try {
    await juego.Recargar();
    await juego.Hasta((e) => e.paneles.includes('principal'), 10000, 'the main menu without a network');
  } finally {
    await juego.pagina.setOfflineMode(false);
  }
};

// Online from the page, against the services tests/online/run-with-services
// starts (their addresses in PUNTOS_IDENTITY_BASE and PUNTOS_ONLINE_SERVER;
// the server allows this page's origin): an account made on the identity
// emulator, signed in through the page's own panel, then the online match's
// first line, which reaches the server with the player's token.
casos.online = async (juego) => {
  const identidad = process.env.PUNTOS_IDENTITY_BASE;
  const servidor = process.env.PUNTOS_ONLINE_SERVER;
  Afirmar(identidad && servidor, 'needs PUNTOS_IDENTITY_BASE and PUNTOS_ONLINE_SERVER: run tests/web/run-online.sh');
  const correo = `web.${process.pid}.${Date.now()}@example.com`;
  const alta = await fetch(`${identidad}/identitytoolkit.googleapis.com/v1/accounts:signUp?key=demo-puntos-key`, {
    method: 'POST', headers: {'Content-Type': 'application/json'},
    body: JSON.stringify({email: correo, password: 'clave-secreta', returnSecureToken: true}),
  });
  Afirmar(alta.ok, `the emulator refused the account: ${alta.status} ${await alta.text()}`);

  const respuestas = [];
  const fallidas = [];
  juego.pagina.on('response', (r) => respuestas.push(r));
  juego.pagina.on('requestfailed', (r) => fallidas.push(`${r.url()}: ${r.failure()?.errorText}`));
  const origen = new URL(juego.pagina.url()).origin;
  // An address off this machine in a link is refused: the player's password and
  // token never leave for it.
  const antes = juego.consola.length;
  await juego.Ir(new URL('index.html?identity=http%3A%2F%2F127.0.0.1.example.com%3A9099', juego.pagina.url()).href);
  await juego.Hasta((e) => e.paneles.includes('principal'), 10000, 'the main menu');
  Afirmar(juego.consola.slice(antes).some((l) => l.includes('identity= must be an http address on this machine')),
          'a non-local identity address was not refused');
  const consulta = `?server=${encodeURIComponent(servidor)}&identity=${encodeURIComponent(identidad)}`;
  await juego.Ir(new URL('index.html' + consulta, juego.pagina.url()).href);
  await juego.Hasta((e) => e.paneles.includes('principal'), 10000, 'the main menu');

  // Signed out, Online opens the sign-in panel; typed e-mail and password.
  await juego.Tocar('Principal/Online');
  for (const [campo, texto] of [['Correo', correo], ['Contrasena', 'clave-secreta']]) {
    await juego.Tocar(campo);
    await juego.pagina.keyboard.type(texto);
    await Esperar(300);
    const escrito = await juego.pagina.evaluate((n) => Module.puntos.probe('boton', n), campo);
    Afirmar(escrito.texto === texto, `the ${campo} entry holds "${escrito.texto}"`);
  }
  await juego.Tocar('InicioSesion/Entrar');
  // The profile opens once the identity service has answered; with no match
  // to leave, its play button opens the online board without a question.
  await juego.Tocar('Perfil/Jugar', 20000);
  const ingreso = respuestas.find((r) => r.url().includes('verifyPassword') && r.request().method() === 'POST');
  Afirmar(ingreso && ingreso.status() === 200, `the sign-in answer: ${ingreso ? ingreso.status() : 'none'}; ${fallidas}`);
  const token = (await ingreso.json()).idToken;
  const guardado = await juego.pagina.evaluate(() => JSON.stringify(sessionStorage) + JSON.stringify(localStorage));
  Afirmar(!guardado.includes('clave-secreta'), 'the password is in the browser\'s storage');

  // The online board; the first free line goes to the server.
  const e = await juego.Hasta((s) => s.libres && s.libres.length > 0, 15000, 'the online board');
  await juego.Foto(path.join(salida, 'online-telefono.png'));
  await juego.TocarEn(e.libres[0][0], e.libres[0][1]);
  const fin = Date.now() + 15000;
  let jugada;
  while (!jugada && Date.now() < fin) {
    jugada = respuestas.find((r) => r.url() === `${servidor}/Jugada` && r.request().method() === 'POST');
    if (!jugada) await Esperar(100);
  }
  Afirmar(jugada, `no answer from the server to the move; failed requests: ${fallidas}`);
  Afirmar(jugada.request().headers()['authorization'] === token, 'the move went without the signed-in token');
  Afirmar(jugada.headers()['access-control-allow-origin'] === origen,
          `the server's answer does not allow ${origen}: ${JSON.stringify(jugada.headers())}`);
  // The token was verified: a refusal past it speaks of the board, not the sign-in.
  Afirmar(jugada.status() !== 401, `the server did not accept the token: ${await jugada.text()}`);
};

const nombres = pedidos.length > 0 ? pedidos : Object.keys(casos).filter((n) => n !== 'online');
const {url, parar} = await Servir(pagina, Number(process.env.PUNTOS_WEB_PORT || 0));
let fallos = 0;
const {navegador, cerrar} = await Navegador();
try {
  // One tab, one profile: the cases run on in order, as one player would.
  let juego = null;
  for (const nombre of nombres) {
    const caso = casos[nombre];
    if (!caso) {
      console.log(`FAIL ${nombre}: no such case`);
      ++fallos;
      continue;
    }
    try {
      if (!juego) juego = await Juego.Abrir(navegador, url + 'index.html');
      await juego.pagina.bringToFront();  // a case may have left another tab in front
      await caso(juego);
      console.log(`ok ${nombre}`);
    } catch (e) {
      ++fallos;
      console.log(`FAIL ${nombre}: ${e.message}`);
      if (juego) {
        await juego.Foto(path.join(salida, `fallo-${nombre}.png`)).catch(() => {});
        for (const linea of juego.consola.slice(-15)) console.log(`  console: ${linea}`);
      }
    }
  }
} finally {
  await cerrar();
  await parar();
}
process.exit(fallos > 0 ? 1 : 0);
