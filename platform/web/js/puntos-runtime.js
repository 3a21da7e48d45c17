// The browser side of the game's backend (platform/web): the canvas and its
// 2D context at the device pixel ratio, pointer and touch input as engine
// pointers, the mouse wheel, the back gesture and Escape as the back key,
// textures of the game's art, text with the browser's text layout, Web Audio,
// and fetch.
// The C++ side reaches it as Module.puntos.
Module.puntos = (function () {
  const canvas = document.getElementById("juego");
  const ctx = canvas.getContext("2d", {alpha: false});
  // [kind, pointer, x, y]: 0 press, 1 move, 2 release, 3 key down, 4 key up;
  // [5, notches, x, y]: the wheel turned.
  const events = [];
  const pointers = new Map();  // browser pointer id -> engine pointer (mouse 0, fingers 1..)
  const textures = [null];
  const fonts = ["DejaVu Sans", "DejaVu Sans"];
  const weights = ["normal", "bold"];
  let dirty = true;

  function Resize() {
    const dpr = window.devicePixelRatio || 1;
    const w = Math.max(1, Math.round(canvas.clientWidth * dpr));
    const h = Math.max(1, Math.round(canvas.clientHeight * dpr));
    if (canvas.width !== w || canvas.height !== h) {
      canvas.width = w;
      canvas.height = h;
      dirty = true;
    }
  }
  window.addEventListener("resize", Resize);
  Resize();

  function Position(e) {
    const r = canvas.getBoundingClientRect();
    return [(e.clientX - r.left) * canvas.width / r.width, (e.clientY - r.top) * canvas.height / r.height];
  }
  function EnginePointer(e, pressing) {
    if (e.pointerType === "mouse") return 0;
    if (pointers.has(e.pointerId)) return pointers.get(e.pointerId);
    if (!pressing) return -1;
    const taken = new Set(pointers.values());
    let id = 1;
    while (taken.has(id)) ++id;
    pointers.set(e.pointerId, id);
    return id;
  }
  let audio = null;
  const waiting = new Map();  // looping voices asked for before the first tap
  function WakeAudio() {
    // Browsers start sound only from a user's gesture: the first tap.
    if (!audio) {
      try {
        audio = {context: new AudioContext(), buffers: new Map(), voices: new Map()};
      } catch (e) {
        audio = {context: null};
      }
      waiting.forEach((a, voice) => Module.puntos.audioStart(voice, a[0], a[1], a[2], a[3], a[4], a[5]));
      waiting.clear();
    }
    if (audio.context && audio.context.state === "suspended") audio.context.resume();
  }
  canvas.addEventListener("pointerdown", (e) => {
    WakeAudio();
    const id = EnginePointer(e, true);
    canvas.setPointerCapture(e.pointerId);
    events.push([0, id, ...Position(e)]);
    e.preventDefault();
  });
  canvas.addEventListener("pointermove", (e) => {
    const id = EnginePointer(e, false);
    if (id >= 0) events.push([1, id, ...Position(e)]);
  });
  const up = (e) => {
    const id = EnginePointer(e, false);
    if (id < 0) return;
    events.push([2, id, ...Position(e)]);
    if (e.pointerType !== "mouse") pointers.delete(e.pointerId);
  };
  canvas.addEventListener("pointerup", up);
  canvas.addEventListener("pointercancel", up);
  canvas.addEventListener("contextmenu", (e) => e.preventDefault());
  // The mouse wheel in notches, positive away from the player as on the
  // desktop: browsers report a turn in pixels, lines or pages, down positive
  // (about 100 pixels or 3 lines a notch; a touchpad gives parts of one).
  // A wheel whose direction is inverted from the device's counts as the
  // device turned.
  const kPerNotch = [100, 3, 1];
  canvas.addEventListener("wheel", (e) => {
    e.preventDefault();
    if (!e.deltaY) return;
    let notches = -e.deltaY / (kPerNotch[e.deltaMode] || kPerNotch[0]);
    if (e.webkitDirectionInvertedFromDevice) notches = -notches;
    events.push([5, notches, ...Position(e)]);
  }, {passive: false});
  // The engine's keys in WebBackend's order; Shift is held for Shift-Tab.
  const keys = {Escape: 0, Enter: 1, Backspace: 2, Delete: 3, ArrowLeft: 4, ArrowRight: 5, ArrowUp: 6, ArrowDown: 7, Tab: 8, " ": 9,
                Shift: 10};
  let typed = "";  // text typed since the last frame
  // Keys pressed on a control of the page (the accessible mirror's buttons,
  // a notice's button) are that control's: only Escape still reaches the game.
  const onControl = (e) => e.key !== "Escape" && e.target instanceof Element && e.target !== canvas &&
                           !!e.target.closest("button, input, a, [tabindex]");
  window.addEventListener("keydown", (e) => {
    if (onControl(e)) return;
    if (e.key in keys) {
      events.push([3, keys[e.key], 0, 0]);
      e.preventDefault();
    }
    if (e.key.length >= 1 && [...e.key].length === 1 && !e.ctrlKey && !e.metaKey && !e.altKey) {
      typed += e.key;
      e.preventDefault();
    }
  });
  window.addEventListener("keyup", (e) => {
    if (onControl(e)) return;
    if (e.key in keys) events.push([4, keys[e.key], 0, 0]);
  });
  // The phone's back gesture walks back one history entry: keep one entry of
  // ours on top and turn each step back into the back key.
  history.pushState({puntos: true}, "");
  window.addEventListener("popstate", () => {
    events.push([3, 0, 0, 0], [4, 0, 0, 0]);
    history.pushState({puntos: true}, "");
  });
  // The frame on the canvas is kept and repainted in parts; when the browser
  // may have dropped its pixels, the next frame paints whole.
  document.addEventListener("visibilitychange", () => { dirty = true; });
  canvas.addEventListener("contextrestored", () => { dirty = true; });

  function Colour(r, g, b, a) {
    return "rgba(" + Math.round(r * 255) + "," + Math.round(g * 255) + "," + Math.round(b * 255) + "," + a + ")";
  }
  function Font(style, px) { return weights[style] + " " + px + "px \"" + fonts[style] + "\""; }
  const metrics = new Map();
  function FontMetrics(style, px) {
    const key = style * 100000 + px;
    let m = metrics.get(key);
    if (!m) {
      ctx.font = Font(style, px);
      const t = ctx.measureText("Hg");
      m = {ascent: Math.ceil(t.fontBoundingBoxAscent), descent: Math.ceil(t.fontBoundingBoxDescent)};
      metrics.set(key, m);
    }
    return m;
  }

  return {
    canvas: canvas,
    ctx: ctx,
    size: () => [canvas.width, canvas.height],
    takeDirty: () => { const d = dirty; dirty = false; return d; },
    events: events,
    takeTyped: () => { const t = typed; typed = ""; return t; },
    hidden: () => document.hidden,
    memoryBytes: () => wasmMemory.buffer.byteLength,
    frames: 0,  // frames painted whole
    regions: 0,  // dirty regions repainted

    // What the game's probe answers (JSON), for the page's tests: "boton"
    // with a button's name, or "estado".
    probe: (what, name) => {
      let answer;
      if (what === "boton") {
        const length = lengthBytesUTF8(name) + 1;
        const arg = _malloc(length);
        stringToUTF8(name, arg, length);
        answer = Module["_puntos_sonda_boton"](arg);
        _free(arg);
      } else {
        answer = Module["_puntos_sonda_estado"]();
      }
      const text = UTF8ToString(answer);
      _free(answer);
      return JSON.parse(text);
    },

    // Text.
    measure: (text, style, px, rtl) => {
      ctx.font = Font(style, px);
      ctx.direction = rtl ? "rtl" : "ltr";
      return Math.ceil(ctx.measureText(text).width);
    },
    lineSkip: (style, px) => { const m = FontMetrics(style, px); return m.ascent + m.descent; },
    text: (text, style, px, rtl, x, y, r, g, b, a) => {
      const m = FontMetrics(style, px);
      ctx.font = Font(style, px);
      ctx.direction = rtl ? "rtl" : "ltr";
      ctx.textAlign = rtl ? "right" : "left";
      ctx.fillStyle = Colour(r, g, b, a);
      const w = rtl ? Math.ceil(ctx.measureText(text).width) : 0;
      ctx.fillText(text, x + w, y + m.ascent);
    },

    // Frames and shapes.
    begin: (r, g, b) => {
      ctx.setTransform(1, 0, 0, 1, 0, 0);
      ctx.globalAlpha = 1;
      ctx.fillStyle = Colour(r, g, b, 1);
      ctx.fillRect(0, 0, canvas.width, canvas.height);
      Module.puntos.frames++;
    },
    // One dirty region of the frame on the canvas: clipped to it and cleared
    // to the background until endRegion; the rest keeps its pixels.
    beginRegion: (x, y, w, h, r, g, b) => {
      ctx.setTransform(1, 0, 0, 1, 0, 0);
      ctx.globalAlpha = 1;
      ctx.save();
      ctx.beginPath();
      ctx.rect(x, y, w, h);
      ctx.clip();
      ctx.fillStyle = Colour(r, g, b, 1);
      ctx.fillRect(x, y, w, h);
      Module.puntos.regions++;
    },
    endRegion: () => ctx.restore(),
    // For the page's tests: the canvas after a frame repainted in parts, then
    // compared with the same frame painted whole. Each check adds
    // [pixels that differ, the first of them as [x, y] or null]. A few levels
    // are let pass: the browser filters a stretched image a shade differently
    // when only part of it is drawn.
    snapshot: () => { Module.puntos.kept = ctx.getImageData(0, 0, canvas.width, canvas.height).data; },
    compareSnapshot: () => {
      const a = Module.puntos.kept, b = ctx.getImageData(0, 0, canvas.width, canvas.height).data;
      let differing = 0, first = null;
      for (let i = 0; i < a.length; i += 4) {
        if (Math.abs(a[i] - b[i]) > 8 || Math.abs(a[i + 1] - b[i + 1]) > 8 || Math.abs(a[i + 2] - b[i + 2]) > 8) {
          if (!first) first = [(i / 4) % canvas.width, Math.floor(i / 4 / canvas.width)];
          ++differing;
        }
      }
      Module.puntos.kept = null;
      (Module.puntos.repaintChecks = Module.puntos.repaintChecks || []).push([differing, first]);
    },
    clip: (x, y, w, h) => {
      ctx.save();
      ctx.beginPath();
      ctx.rect(x, y, w, h);
      ctx.clip();
    },
    unclip: () => ctx.restore(),
    quad: (x, y, w, h, angle, r, g, b, a) => {
      ctx.save();
      ctx.translate(x + w / 2, y + h / 2);
      ctx.rotate(angle * Math.PI / 180);
      ctx.fillStyle = Colour(r, g, b, a);
      ctx.fillRect(-w / 2, -h / 2, w, h);
      ctx.restore();
    },
    ellipse: (x, y, w, h, r, g, b, a) => {
      ctx.fillStyle = Colour(r, g, b, a);
      ctx.beginPath();
      ctx.ellipse(x + w / 2, y + h / 2, w / 2, h / 2, 0, 0, 2 * Math.PI);
      ctx.fill();
    },
    line: (xs, ys, width, c0, c1) => {
      if (xs.length < 2) return;
      const gradient = ctx.createLinearGradient(xs[0], ys[0], xs[xs.length - 1], ys[ys.length - 1]);
      gradient.addColorStop(0, Colour(c0[0], c0[1], c0[2], c0[3]));
      gradient.addColorStop(1, Colour(c1[0], c1[1], c1[2], c1[3]));
      ctx.strokeStyle = gradient;
      ctx.lineWidth = width;
      ctx.lineJoin = "round";
      ctx.lineCap = "butt";
      ctx.beginPath();
      ctx.moveTo(xs[0], ys[0]);
      for (let i = 1; i < xs.length; ++i) ctx.lineTo(xs[i], ys[i]);
      ctx.stroke();
    },

    // Textures: straight-alpha RGBA pixels, kept on a canvas of their own.
    texture: (w, h, pixels) => {
      const c = document.createElement("canvas");
      c.width = w;
      c.height = h;
      c.getContext("2d").putImageData(new ImageData(new Uint8ClampedArray(pixels), w, h), 0, 0);
      textures.push(c);
      return textures.length - 1;
    },
    freeTexture: (t) => { textures[t] = null; },
    // Texture cells su x sv (texels) laid at dx x dy (pixels from x, y),
    // turned `angle` degrees clockwise about the rectangle's centre.
    grid: (t, su, sv, dx, dy, x, y, w, h, angle, alpha) => {
      const tex = textures[t];
      if (!tex) return;
      ctx.save();
      ctx.globalAlpha = alpha;
      if (angle !== 0) {
        ctx.translate(x + w / 2, y + h / 2);
        ctx.rotate(angle * Math.PI / 180);
        ctx.translate(-(x + w / 2), -(y + h / 2));
      }
      for (let j = 0; j + 1 < sv.length; ++j) {
        for (let i = 0; i + 1 < su.length; ++i) {
          const sw = su[i + 1] - su[i], sh = sv[j + 1] - sv[j];
          let x0 = x + dx[i], x1 = x + dx[i + 1], y0 = y + dy[j], y1 = y + dy[j + 1];
          if (angle === 0) {
            x0 = Math.round(x0); x1 = Math.round(x1); y0 = Math.round(y0); y1 = Math.round(y1);
          }
          if (sw <= 0 || sh <= 0 || x1 <= x0 || y1 <= y0) continue;
          ctx.drawImage(tex, su[i], sv[j], sw, sh, x0, y0, x1 - x0, y1 - y0);
        }
      }
      ctx.restore();
    },

    // Sound: clips become AudioBuffers once; each voice is a source and a gain.
    audioStart: (voice, clip, samples, rate, channels, loop, gain) => {
      if (!audio) {
        if (loop) waiting.set(voice, [clip, samples.slice(), rate, channels, loop, gain]);
        return;
      }
      if (!audio.context) return;
      const context = audio.context;
      let buffer = audio.buffers.get(clip);
      if (!buffer) {
        const frames = Math.floor(samples.length / channels);
        buffer = context.createBuffer(channels, Math.max(1, frames), rate);
        for (let c = 0; c < channels; ++c) {
          const data = buffer.getChannelData(c);
          for (let f = 0; f < frames; ++f) data[f] = samples[f * channels + c];
        }
        audio.buffers.set(clip, buffer);
      }
      const source = context.createBufferSource();
      source.buffer = buffer;
      source.loop = !!loop;
      const level = context.createGain();
      level.gain.value = gain;
      source.connect(level).connect(context.destination);
      source.onended = () => audio.voices.delete(voice);
      source.start();
      audio.voices.set(voice, {source: source, level: level});
    },
    audioReady: () => !!(audio && audio.context),
    audioForget: (clip) => { if (audio && audio.buffers) audio.buffers.delete(clip); },
    audioStop: (voice) => {
      waiting.delete(voice);
      if (!audio || !audio.voices) return;
      const v = audio.voices.get(voice);
      if (v) { v.source.stop(); audio.voices.delete(voice); }
    },
    audioGain: (voice, gain) => {
      if (waiting.has(voice)) waiting.get(voice)[5] = gain;
      if (!audio || !audio.voices) return;
      const v = audio.voices.get(voice);
      if (v) v.level.gain.value = gain;
    },
  };
})();
