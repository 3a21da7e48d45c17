// Serves the built page on 127.0.0.1 until stopped: node servir.mjs PAGE_DIR [PORT]
import {Servir} from './pagina.mjs';

const [carpeta, puerto = '8080'] = process.argv.slice(2);
const {url} = await Servir(carpeta, Number(puerto));
console.log(`Puntos in the browser: ${url}  (Ctrl-C stops it)`);
