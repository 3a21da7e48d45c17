// The page's figures, one run each, in headless Chromium (phone viewport):
// transferred size (raw and gzip), time to the first painted frame, the
// median work per frame of a 13 x 13 match the computer plays for both seats
// at 60 fps (and at 4x CPU its median, 95th percentile and share of frames
// over 20 ms), and the tab's memory; plus the screenshots of the main menu, a
// 6 x 6 match and the end screen at the phone viewport and at 1280 x 720.
//
//   node medir.mjs PAGE_DIR OUT_DIR
import path from 'node:path';
import {readFile, mkdir} from 'node:fs/promises';
import {gzipSync, brotliCompressSync, constants} from 'node:zlib';
import {Servir, Navegador, Juego, Esperar, TELEFONO} from './pagina.mjs';

const [pagina, salida] = process.argv.slice(2);
await mkdir(salida, {recursive: true});
const kb = (n) => (n / 1024).toFixed(0) + ' KB';

let totalRaw = 0, totalGz = 0, totalBr = 0;
// Every file the worker caches (the build's hashed names), and the worker.
const sw = await readFile(path.join(pagina, 'sw.js'), 'utf8');
const archivos = JSON.parse(sw.match(/const FILES = (\[[\s\S]*?\]);/)[1]).filter((f) => f !== './');
for (const f of [...archivos, 'sw.js']) {
  const datos = await readFile(path.join(pagina, f));
  // WOFF2 and PNG are compressed already: a host sends them as they are.
  const yaComprimido = /\.(woff2|png)$/.test(f);
  const gz = yaComprimido ? datos.length : gzipSync(datos, {level: 9}).length;
  const br = yaComprimido ? datos.length
                          : brotliCompressSync(datos, {params: {[constants.BROTLI_PARAM_QUALITY]: 11}}).length;
  totalRaw += datos.length;
  totalGz += gz;
  totalBr += br;
  console.log(`size ${f}: ${kb(datos.length)}, gzip ${kb(gz)}, brotli ${kb(br)}`);
}
console.log(`size total (every file the worker caches): ${kb(totalRaw)}, gzip ${kb(totalGz)}, brotli ${kb(totalBr)}`);

const {url, parar} = await Servir(pagina);
const {navegador, cerrar} = await Navegador();
const mediana = (v) => { const s = [...v].sort((a, b) => a - b); return s.length ? s[Math.floor(s.length / 2)] : NaN; };
// A first visit on a fresh profile: the bytes the page transferred (gzip)
// until its first frame, its first contentful paint and first frame (ms after
// navigation start), at `cpu` times CPU throttling, on a mid-range phone's
// network (1.6 Mbit/s, 150 ms round trips) when `lenta`.
async function PrimeraVisita(cpu, lenta) {
  const perfil = await navegador.createBrowserContext();
  const pagina = await perfil.newPage();
  await pagina.setViewport(TELEFONO);
  const cdp = await pagina.createCDPSession();
  await cdp.send('Network.enable');
  // Everything over the (emulated) network: a worker that takes the page over
  // while it loads would fetch past the throttling and the count.
  await cdp.send('Network.setBypassServiceWorker', {bypass: true});
  let bytes = 0;
  cdp.on('Network.loadingFinished', (e) => { bytes += e.encodedDataLength; });
  if (lenta) {
    await cdp.send('Network.emulateNetworkConditions',
                   {offline: false, latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 0.75e6 / 8});
  }
  if (cpu > 1) await cdp.send('Emulation.setCPUThrottlingRate', {rate: cpu});
  await pagina.goto(url + 'index.html');
  await pagina.waitForFunction(() => window.Module && Module.puntos && Module.puntos.firstFrameMs > 0, {timeout: 180000});
  const [fcp, cuadro] = await pagina.evaluate(() => [
    (performance.getEntriesByName('first-contentful-paint')[0] || {}).startTime, Module.puntos.firstFrameMs]);
  await perfil.close();
  console.log(`first visit, ${cpu}x CPU${lenta ? ', 1.6 Mbit/s and 150 ms RTT' : ''}: ${kb(bytes)} transferred, ` +
              `first contentful paint ${fcp.toFixed(0)} ms, first frame ${cuadro.toFixed(0)} ms`);
}

try {
  // The first frame on a fresh profile (nothing cached).
  const juego = await Juego.Abrir(navegador, url + 'index.html');
  console.log(`first frame: ${(await juego.pagina.evaluate(() => Module.puntos.firstFrameMs)).toFixed(0)} ms after navigation start`);
  await juego.pagina.close();
  await PrimeraVisita(1, false);
  await PrimeraVisita(4, false);
  await PrimeraVisita(4, true);

  // 13 x 13, the computer on both seats, after a 3 s warm-up.
  const demo = await Juego.Abrir(navegador, url + 'index.html?demo=0');
  await Esperar(3000);
  await demo.pagina.evaluate(() => {
    Module.puntos.frameWork = [];
    Module.puntos.medida = {enteros: Module.puntos.frames, regiones: Module.puntos.regions};
  });
  await demo.pagina.waitForFunction(() => Module.puntos.frameWork.length >= 1200, {timeout: 120000});
  const [cuadros, enteros, regiones] = await demo.pagina.evaluate(() => [
    Module.puntos.frameWork.slice(0, 1200), Module.puntos.frames - Module.puntos.medida.enteros,
    Module.puntos.regions - Module.puntos.medida.regiones]);
  const pintados = cuadros.filter((c) => c[1]).map((c) => c[0]);
  console.log(`13 x 13 at 60 fps, 1200 frames: median work ${mediana(cuadros.map((c) => c[0])).toFixed(2)} ms, ` +
              `median over the ${pintados.length} painted frames ${mediana(pintados).toFixed(2)} ms; ` +
              `${enteros} painted whole, ${regiones} dirty regions repainted`);
  const metricas = await demo.pagina.metrics();
  const wasm = await demo.pagina.evaluate(() => Module.puntos.memoryBytes());
  console.log(`memory: wasm heap ${kb(wasm)}, JS heap used ${kb(metricas.JSHeapUsedSize)}`);
  await demo.pagina.close();

  // The same match on a mid-range phone's CPU (4x throttling): the engine's
  // step per frame, its median, 95th percentile and the share over 20 ms.
  const lenta = await Juego.Abrir(navegador, url + 'index.html?demo=0');
  const cdp = await lenta.pagina.createCDPSession();
  await cdp.send('Emulation.setCPUThrottlingRate', {rate: 4});
  await Esperar(3000);
  await lenta.pagina.evaluate(() => { Module.puntos.frameWork = []; });
  await lenta.pagina.waitForFunction(() => Module.puntos.frameWork.length >= 1200, {timeout: 300000});
  const lentos = (await lenta.pagina.evaluate(() => Module.puntos.frameWork.slice(0, 1200))).map((c) => c[0]);
  const orden = [...lentos].sort((a, b) => a - b);
  const sobre20 = lentos.filter((ms) => ms > 20).length;
  console.log(`13 x 13 at 4x CPU, 1200 frames: median work ${mediana(lentos).toFixed(2)} ms, ` +
              `95th percentile ${orden[Math.floor(orden.length * 0.95)].toFixed(2)} ms, ` +
              `${(100 * sobre20 / lentos.length).toFixed(1)} % over 20 ms`);
  await lenta.pagina.close();

  // Screenshots: what a player sees, on a phone and on a laptop.
  const vistas = {telefono: TELEFONO, escritorio: {width: 1280, height: 720, deviceScaleFactor: 1}};
  const pantallas = [['menu', '', 2000], ['arcade-6', '?open=arcade:6', 20000], ['fin', '?open=fin', 20000]];
  for (const [nombreVista, vista] of Object.entries(vistas)) {
    for (const [nombre, consulta, ms] of pantallas) {
      const j = await Juego.Abrir(navegador, url + 'index.html' + consulta, vista);
      await Esperar(ms);
      await j.Foto(path.join(salida, `${nombre}-${nombreVista}.png`));
      await j.pagina.close();
    }
  }
} finally {
  await cerrar();
  await parar();
}
