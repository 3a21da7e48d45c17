// What the browser tests share: a static server for the built page on
// 127.0.0.1 (a free port), Debian's Chromium headless with a phone's
// viewport, and touches on the game's canvas at the places the game's probe
// names.
import {createServer} from 'node:http';
import {readFile, mkdtemp, rm} from 'node:fs/promises';
import {gzipSync} from 'node:zlib';
import {tmpdir} from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

const TIPOS = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream', '.ttf': 'font/ttf', '.woff2': 'font/woff2', '.svg': 'image/svg+xml',
  '.png': 'image/png',
  '.webmanifest': 'application/manifest+json',
};

// Serves `carpeta` on 127.0.0.1 (`puerto` 0: a free one), gzip-compressed
// when the browser takes it, as a web host would; answers with its address
// and a stop function.
export async function Servir(carpeta, puerto = 0) {
  const raiz = path.resolve(carpeta);
  const comprimidos = new Map();  // path:size -> gzip
  const servidor = createServer(async (req, res) => {
    const ruta = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    const archivo = path.join(raiz, ruta === '/' ? 'index.html' : ruta);
    if (!archivo.startsWith(raiz + path.sep)) { res.writeHead(403).end(); return; }
    try {
      let datos = await readFile(archivo);
      const cabeceras = {'Content-Type': TIPOS[path.extname(archivo)] || 'application/octet-stream',
                         'Cache-Control': 'no-cache'};
      if (/\bgzip\b/.test(req.headers['accept-encoding'] || '') && !/\.(png|woff2)$/.test(archivo)) {
        const clave = archivo + ':' + datos.length;
        if (!comprimidos.has(clave)) comprimidos.set(clave, gzipSync(datos));
        datos = comprimidos.get(clave);
        cabeceras['Content-Encoding'] = 'gzip';
      }
      res.writeHead(200, cabeceras);
      res.end(datos);
    } catch {
      res.writeHead(404).end();
    }
  });
  await new Promise((ok) => servidor.listen(puerto, '127.0.0.1', ok));
  return {url: `http://127.0.0.1:${servidor.address().port}/`, parar: () => new Promise((ok) => servidor.close(ok))};
}

export const TELEFONO = {width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true};

// Chromium on a profile of its own (removed by cerrar).
export async function Navegador() {
  const perfil = await mkdtemp(path.join(tmpdir(), 'puntos-chromium-'));
  const navegador = await puppeteer.launch({
    executablePath: process.env.PUNTOS_CHROMIUM || '/usr/bin/chromium',
    headless: true,
    userDataDir: perfil,
    args: ['--no-sandbox', '--disable-gpu', '--disable-dev-shm-usage', '--no-first-run', '--mute-audio',
           '--autoplay-policy=user-gesture-required'],
  });
  return {navegador, cerrar: async () => { await navegador.close(); await rm(perfil, {recursive: true, force: true}); }};
}

export const Esperar = (ms) => new Promise((ok) => setTimeout(ok, ms));

// The game on a tab: loaded, its first frame painted.
export class Juego {
  constructor(pagina) { this.pagina = pagina; this.consola = []; }

  static async Abrir(navegador, url, vista = TELEFONO) {
    const pagina = await navegador.newPage();
    const juego = new Juego(pagina);
    pagina.on('console', (m) => juego.consola.push(m.text()));
    pagina.on('pageerror', (e) => juego.consola.push('pageerror: ' + e.message));
    await pagina.setViewport(vista);
    await juego.Ir(url);
    return juego;
  }

  async Ir(url) {
    await this.pagina.goto(url);
    await this.EsperarPrimerCuadro();
  }
  async Recargar() {
    await this.pagina.reload();
    await this.EsperarPrimerCuadro();
  }
  async EsperarPrimerCuadro() {
    await this.pagina.waitForFunction(() => window.Module && Module.puntos && Module.puntos.firstFrameMs > 0,
                                      {timeout: 60000});
  }

  Estado() { return this.pagina.evaluate(() => Module.puntos.probe('estado')); }
  async Paneles() { return (await this.Estado()).paneles; }
  async Ratio() { return this.pagina.evaluate(() => window.devicePixelRatio); }

  // Waits until `condicion(estado)` holds; throws with the last state after `ms`.
  async Hasta(condicion, ms = 10000, que = 'a state') {
    const fin = Date.now() + ms;
    let estado;
    while (Date.now() < fin) {
      estado = await this.Estado();
      if (condicion(estado)) return estado;
      await Esperar(100);
    }
    throw new Error(`waited ${ms} ms for ${que}; last state ${JSON.stringify(estado).slice(0, 400)}`);
  }

  // A finger's tap at canvas pixel (x, y).
  async TocarEn(x, y) {
    const r = await this.Ratio();
    await this.pagina.touchscreen.tap(x / r, y / r);
  }

  // Taps the button the scene registers under `nombre` ("Principal/Arcade"),
  // once it is on screen where a tap reaches it.
  async Tocar(nombre, ms = 10000) {
    const fin = Date.now() + ms;
    for (;;) {
      const p = await this.pagina.evaluate((n) => Module.puntos.probe('boton', n), nombre);
      if (p.x !== undefined) {
        await this.TocarEn(p.x, p.y);
        await Esperar(150);
        return;
      }
      if (Date.now() > fin) throw new Error(`the button ${nombre} is not on screen`);
      await Esperar(100);
    }
  }

  async Foto(ruta) { await this.pagina.screenshot({path: ruta}); }
}
