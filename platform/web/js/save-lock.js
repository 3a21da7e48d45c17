// One tab holds the player's save. Every tab keeps the whole save in memory
// and rewrites it on each change, so two tabs writing would undo each
// other's purchases. The tab that holds the origin's Web Lock is the only one
// that writes; a later tab waits without starting the game, says so and
// offers to take over. Taking over steals the lock: the first tab stops
// writing at once (its store refuses every change), says so, and confirms
// on a broadcast channel before the new tab reads the save, so no write of
// the first tab lands after the new one has read.
//
// Without Web Locks (an old browser) every tab writes, as before.
// The C++ side reaches it as Module.saveLock.
Module.saveLock = (function () {
  const kLock = "puntos.guardado";
  const kTakeOver = "puntos.tomarGuardado";  // sessionStorage: take over on this load
  const locks = navigator.locks;
  const channel = typeof BroadcastChannel === "function" ? new BroadcastChannel(kLock) : null;
  let held = !locks;
  let lost = false;
  let notice = null;

  function Notice(text, button) {
    if (notice) notice.remove();
    notice = document.createElement("div");
    notice.id = "pestana";
    notice.setAttribute("role", "alertdialog");
    notice.setAttribute("aria-labelledby", "pestana-texto");
    notice.style.cssText = "position:fixed;inset:0;display:flex;flex-direction:column;align-items:center;" +
        "justify-content:center;gap:24px;padding:24px;background:rgba(30,36,51,0.96);color:#e8ebf2;" +
        "font:18px 'DejaVu Sans',sans-serif;text-align:center;z-index:10";
    const p = document.createElement("p");
    p.id = "pestana-texto";
    p.textContent = text;
    const b = document.createElement("button");
    b.id = "pestana-tomar";
    b.textContent = button;
    b.style.cssText = "font:bold 18px 'DejaVu Sans',sans-serif;padding:14px 28px;border:0;border-radius:12px;" +
        "background:#f2b134;color:#1e2433;min-width:48px;min-height:48px";
    b.addEventListener("click", TakeOver);
    notice.append(p, b);
    document.body.append(notice);
    b.focus();
  }

  // Reloads and takes the save over on the new load: this tab's memory may
  // be older than what the other tab stored.
  function TakeOver() {
    try {
      sessionStorage.setItem(kTakeOver, "1");
    } catch (e) {
    }
    location.reload();
  }

  // The lock was stolen: no more writes from this tab.
  function Lose() {
    if (lost) return;
    held = false;
    lost = true;
    if (channel) channel.postMessage("soltado");
    Notice("Puntos se abrió en otra pestaña: esta ya no guarda tu progreso", "Jugar aquí");
  }

  // Asks for the lock; `granted` runs once this tab holds it.
  function Request(options, granted) {
    let started = false;
    locks
        .request(kLock, options, (lock) => {
          if (!lock) return null;
          held = true;
          started = true;
          granted();
          return new Promise(() => {});  // held while the tab lives
        })
        .then(() => {
          if (!started) {
            Notice("Puntos está abierto en otra pestaña", "Jugar aquí");
          }
        })
        .catch(() => { if (started) Lose(); });
  }

  return {
    // Whether this tab may write the save now.
    held: () => held,
    // Runs `start` once this tab holds the save (at once without Web Locks).
    acquire: (start) => {
      if (!locks) {
        start();
        return;
      }
      let takeOver = false;
      try {
        takeOver = sessionStorage.getItem(kTakeOver) === "1";
        sessionStorage.removeItem(kTakeOver);
      } catch (e) {
      }
      if (!takeOver) {
        Request({ifAvailable: true}, start);
        return;
      }
      // The tab that held the save confirms it stopped writing; a tab that
      // cannot answer (closed, frozen) is not waited for long.
      Request({steal: true}, () => {
        let done = false;
        const go = () => {
          if (done) return;
          done = true;
          if (channel) channel.onmessage = null;
          start();
        };
        if (channel) channel.onmessage = (e) => { if (e.data === "soltado") go(); };
        setTimeout(go, 1000);
      });
    },
  };
})();
