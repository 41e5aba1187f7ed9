// The web page around quorl: draws the 80 by 25 cells, passes keys in, plays the tones,
// opens games, and keeps saved games and the printer copy in the browser's storage.
"use strict";

(() => {
  const COLUMNS = 80;
  const ROWS = 25;
  const STORE = "/quorl";  // the browser's storage (IndexedDB) behind the file system
  const GAME_EXTENSIONS = ["DA1", "DA2", "DA3", "DA4", "DA5", "D$$", "TTL", "INS"];
  const KEPT_EXTENSIONS = ["$AV", "PRN"];  // what the game writes: saved games, printer copy
  // The PC's scan codes of the keys that arrive as 27 and then the code.
  const SCAN_CODES = {
    F1: 59, F2: 60, F3: 61, F4: 62, F5: 63, F6: 64, F7: 65, F8: 66, F9: 67, F10: 68,
    Home: 71, ArrowUp: 72, PageUp: 73, ArrowLeft: 75, ArrowRight: 77, End: 79,
    ArrowDown: 80, PageDown: 81, Insert: 82, Delete: 83,
  };
  const PLAIN_KEYS = {Enter: 13, Backspace: 8, Escape: 27};
  const EXTENDED = 0x100;
  // The block characters are painted as the cells' backgrounds, edge to edge: a font's glyphs
  // leave hairlines between cells at most sizes.
  const BLOCKS = {219: "block-full", 220: "block-lower", 221: "block-left", 222: "block-right",
                  223: "block-upper"};

  const $ = (id) => document.getElementById(id);
  const screenBox = $("screen");
  const cursor = $("cursor");
  const live = $("live");
  const params = new URLSearchParams(location.search);

  let glyphs = null;         // the character of each byte
  let byteOfChar = null;     // and back, for typed keys
  let run = null;            // the game being played: {game, module, host}
  let muted = localStorage.getItem("quorl-muted") === "1";
  let audio = null;
  const drawTimes = {first: null, last: null};  // for the benchmark: when the screen changed
  const rowElements = [];
  const rowKeys = [];

  // ---- The screen ------------------------------------------------------------------------

  for (let r = 0; r < ROWS; ++r) {
    const row = document.createElement("div");
    row.className = "row";
    // A screen reader gets the game's words from the live region, not cell by cell.
    row.setAttribute("aria-hidden", "true");
    screenBox.insertBefore(row, cursor);
    rowElements.push(row);
    rowKeys.push("");
  }

  function drawRow(r, cells) {
    let key = "";
    for (let c = 0; c < COLUMNS * 3; ++c) key += String.fromCharCode(cells[r * COLUMNS * 3 + c]);
    if (key === rowKeys[r]) return;
    rowKeys[r] = key;
    const row = rowElements[r];
    row.textContent = "";
    // One span for each run of cells in the same colours (and of the same block character).
    let c = 0;
    while (c < COLUMNS) {
      const at = (r * COLUMNS + c) * 3;
      const fg = cells[at + 1], bg = cells[at + 2], block = BLOCKS[cells[at]] || "";
      let text = "";
      while (c < COLUMNS) {
        const here = (r * COLUMNS + c) * 3;
        if (cells[here + 1] !== fg || cells[here + 2] !== bg) break;
        if ((BLOCKS[cells[here]] || "") !== block) break;
        text += glyphs[cells[here]];
        ++c;
      }
      const span = document.createElement("span");
      span.className = block ? `f${fg} b${bg} ${block}` : `f${fg} b${bg}`;
      span.textContent = text;
      row.appendChild(span);
    }
  }

  function draw(cells, row, column, shape, text) {
    const at = performance.now();
    if (drawTimes.first === null) drawTimes.first = at;
    drawTimes.last = at;
    liveScreen = {cells, row, column, shape};
    if (scrolledBack > 0) drawView();
    else drawLive();
    if (text.trim() !== "") speak(text);
  }

  // ---- The scrollback --------------------------------------------------------------------

  // The rows that left the text window (the last thousand), and how many rows back the view
  // stands; the status line stays as it is.
  const SCROLLBACK_ROWS = 1000;
  const ROW_BYTES = COLUMNS * 3;
  const TEXT_TOP = 1;
  let scrollback = [];
  let scrolledBack = 0;
  let liveScreen = null;

  function drawLive() {
    if (!liveScreen) return;
    for (let r = 0; r < ROWS; ++r) drawRow(r, liveScreen.cells);
    cursor.style.setProperty("--row", liveScreen.row);
    cursor.style.setProperty("--column", liveScreen.column);
    cursor.dataset.shape = ["hidden", "block", "normal"][liveScreen.shape] || "normal";
  }

  // The text window as it stood scrolledBack rows ago: the kept rows, then the live ones.
  function drawView() {
    const cells = new Uint8Array(liveScreen.cells);
    const first = scrollback.length - scrolledBack;
    for (let r = TEXT_TOP; r < ROWS; ++r) {
      const line = first + r - TEXT_TOP;
      const from = line < scrollback.length ? scrollback[line]
          : liveScreen.cells.subarray((TEXT_TOP + line - scrollback.length) * ROW_BYTES,
                                 (TEXT_TOP + line - scrollback.length + 1) * ROW_BYTES);
      cells.set(from, r * ROW_BYTES);
    }
    for (let r = 0; r < ROWS; ++r) drawRow(r, cells);
    cursor.dataset.shape = "hidden";
    screenBox.dataset.scrolledBack = String(scrolledBack);
  }

  function keepScrolledOff(bytes) {
    for (let at = 0; at + ROW_BYTES <= bytes.length; at += ROW_BYTES)
      scrollback.push(bytes.slice(at, at + ROW_BYTES));
    if (scrollback.length > SCROLLBACK_ROWS)
      scrollback = scrollback.slice(scrollback.length - SCROLLBACK_ROWS);
  }

  function scrollBy(rows) {
    if (!liveScreen) return;
    const back = Math.max(0, Math.min(scrolledBack + rows, scrollback.length));
    if (back === scrolledBack) return;
    scrolledBack = back;
    if (back === 0) toLive();
    else drawView();
  }

  function toLive() {
    scrolledBack = 0;
    screenBox.dataset.scrolledBack = "0";
    drawLive();
  }

  // What the game says, for a screen reader: one paragraph for each stretch of output.
  function speak(text) {
    const p = document.createElement("p");
    p.textContent = text.replace(/[ \u00a0]+\n/g, "\n").trim();
    live.appendChild(p);
    while (live.childNodes.length > 20) live.removeChild(live.firstChild);
  }

  // The font's box characters reach from its descender to its ascender: 1.164 of its size.
  const BOX_HEIGHT = 1.164;

  // The largest whole-pixel font size at which the 80 by 25 cells fit beside the menu.
  function fitScreen() {
    const box = $("screen-area");
    const probe = document.createElement("span");
    probe.textContent = "0".repeat(COLUMNS);
    probe.style.cssText = "position:absolute;visibility:hidden;font-size:100px;white-space:pre";
    screenBox.appendChild(probe);
    const widthPer100 = probe.getBoundingClientRect().width;
    probe.remove();
    const byWidth = (box.clientWidth - 8) / widthPer100 * 100;
    const byHeight = (window.innerHeight - $("touch-keys").offsetHeight - 16) / (ROWS * BOX_HEIGHT);
    const size = Math.max(6, Math.floor(Math.min(byWidth, byHeight)));
    screenBox.style.fontSize = `${size}px`;
    screenBox.style.setProperty("--line", `${Math.floor(size * BOX_HEIGHT)}px`);
  }

  // ---- Keys ------------------------------------------------------------------------------

  class KeyQueue {
    constructor() {
      this.codes = [];
      this.waiting = null;
    }
    push(code) {
      if (this.waiting) {
        const resolve = this.waiting;
        this.waiting = null;
        resolve(code);
      } else {
        this.codes.push(code);
      }
    }
    take() {
      return this.codes.length ? this.codes.shift() : -1;
    }
    wait(timeout) {
      if (this.codes.length) return Promise.resolve(this.codes.shift());
      return new Promise((resolve) => {
        this.waiting = resolve;
        if (timeout >= 0) {
          setTimeout(() => {
            if (this.waiting === resolve) {
              this.waiting = null;
              resolve(-1);
            }
          }, timeout);
        }
      });
    }
  }

  function codeOfKey(event) {
    if (event.ctrlKey || event.altKey || event.metaKey) return null;
    if (event.key in SCAN_CODES) return SCAN_CODES[event.key] | EXTENDED;
    if (event.key in PLAIN_KEYS) return PLAIN_KEYS[event.key];
    if ([...event.key].length === 1) return byteOfChar.get(event.key) ?? null;
    return null;
  }

  function typeKey(code) {
    startAudio();
    // Any key of the game's brings the view back to the live screen, and is typed there.
    if (scrolledBack > 0) toLive();
    if (run && run.playing) run.host.keys.push(code);
  }

  function gameHasFocus() {
    const active = document.activeElement;
    return active === screenBox || active === document.body || active === $("touch-input") ||
           active === null;
  }

  document.addEventListener("keydown", (event) => {
    if (!gameHasFocus() || !run || !run.playing) return;
    // Shift with Page Up or Page Down looks back over what left the screen: no key of the
    // game's own (it has none with Shift).
    if (event.shiftKey && (event.key === "PageUp" || event.key === "PageDown")) {
      event.preventDefault();
      scrollBy((event.key === "PageUp" ? 1 : -1) * (ROWS - 2));
      return;
    }
    const code = codeOfKey(event);
    if (code === null) return;
    // The keys are the game's: no help page on F1, no reload on F5, no scrolling on arrows.
    event.preventDefault();
    typeKey(code);
  });

  // The mouse wheel over the screen looks back too.
  screenBox.addEventListener("wheel", (event) => {
    if (!run || event.deltaY === 0) return;
    event.preventDefault();
    scrollBy(event.deltaY < 0 ? 3 : -3);
  }, {passive: false});

  // A phone's on-screen keyboard types into a hidden field.
  $("touch-input").addEventListener("input", (event) => {
    for (const ch of event.target.value) {
      const code = byteOfChar.get(ch);
      if (code !== undefined) typeKey(code);
    }
    event.target.value = "";
  });

  for (const button of document.querySelectorAll("#touch-keys button[data-key]")) {
    // The key row never takes the focus from the game.
    button.addEventListener("pointerdown", (event) => event.preventDefault());
    button.addEventListener("click", () => {
      const key = button.dataset.key;
      if (key === "keyboard") {
        $("touch-input").focus();
        return;
      }
      if (key in SCAN_CODES) typeKey(SCAN_CODES[key] | EXTENDED);
      else typeKey(PLAIN_KEYS[key] ?? byteOfChar.get(key));
    });
  }

  screenBox.addEventListener("click", () => screenBox.focus());

  // The key row shows by itself on a touch screen; the menu's switch shows or hides it anywhere.
  $("show-keys").addEventListener("click", () => {
    const shown = getComputedStyle($("touch-keys")).display === "none";
    document.body.classList.toggle("keys-shown", shown);
    document.body.classList.toggle("keys-hidden", !shown);
    $("show-keys").setAttribute("aria-pressed", String(shown));
    fitScreen();
    screenBox.focus();
  });

  // ---- Sound -----------------------------------------------------------------------------

  // Browsers let a page make sound only after the person has pressed something.
  function startAudio() {
    if (audio || muted || !window.AudioContext) return;
    audio = {context: new AudioContext(), oscillator: null};
  }

  function tone(hertz) {
    silence();
    const record = $("sound").dataset;
    if (muted) {
      record.muted = "1";
      return;
    }
    if (!audio || hertz < 20 || hertz > 20000) return;
    const gain = audio.context.createGain();
    gain.gain.value = 0.08;
    gain.connect(audio.context.destination);
    const oscillator = audio.context.createOscillator();
    oscillator.type = "square";
    oscillator.frequency.value = hertz;
    oscillator.connect(gain);
    oscillator.start();
    audio.oscillator = oscillator;
    record.played = String(hertz);
  }

  function silence() {
    if (audio && audio.oscillator) {
      audio.oscillator.stop();
      audio.oscillator = null;
    }
  }

  function showMute() {
    $("mute").setAttribute("aria-pressed", String(muted));
    $("mute").textContent = muted ? "Sound: off" : "Sound: on";
  }
  $("mute").addEventListener("click", () => {
    muted = !muted;
    localStorage.setItem("quorl-muted", muted ? "1" : "0");
    if (muted) silence();
    showMute();
    screenBox.focus();
  });
  showMute();

  // ---- Messages --------------------------------------------------------------------------

  function showMessage(text) {
    const box = $("message");
    box.textContent = text;
    box.hidden = !text;
  }

  // ---- Games and their files -------------------------------------------------------------

  function extensionOf(name) {
    const dot = name.lastIndexOf(".");
    return dot < 0 ? "" : name.slice(dot + 1).toUpperCase();
  }
  function baseOf(name) {
    const dot = name.lastIndexOf(".");
    return (dot < 0 ? name : name.slice(0, dot)).toUpperCase();
  }

  // A short fingerprint of the game, so that two games of one name keep their saves apart.
  function fingerprint(bytes) {
    let hash = 0x811c9dc5;
    for (const b of bytes) hash = Math.imul(hash ^ b, 0x01000193) >>> 0;
    return hash.toString(16).padStart(8, "0");
  }

  // The game in a list of files [{name, data}]: its base name, its files, and the saved games
  // that came with it. Throws with a message for the page when no game is there.
  function gameFromFiles(files, origin) {
    const gameFiles = files.filter((f) => GAME_EXTENSIONS.includes(extensionOf(f.name)));
    if (gameFiles.length === 0) {
      throw new Error(`No game in ${origin}: a game is the files NAME.DA1 to NAME.DA5 and ` +
                      "NAME.D$$, with NAME.TTL and NAME.INS if it has them (or a .zip of them).");
    }
    const header = gameFiles.find((f) => extensionOf(f.name) === "DA1") || gameFiles[0];
    const name = baseOf(header.name);
    const own = gameFiles.filter((f) => baseOf(f.name) === name);
    const saves = files.filter((f) => extensionOf(f.name) === "$AV");
    const headerData = own.find((f) => extensionOf(f.name) === "DA1");
    const id = `${name}-${fingerprint(headerData ? headerData.data : new Uint8Array())}`;
    return {name, id, files: own, saves};
  }

  async function filesFromChosen(fileList) {
    const files = [];
    for (const file of fileList) {
      const data = new Uint8Array(await file.arrayBuffer());
      if (extensionOf(file.name) === "ZIP") {
        try {
          files.push(...await QuorlZip.read(data.buffer));
        } catch (e) {
          throw new Error(`${file.name}: ${e.message}`);
        }
      } else {
        files.push({name: file.name, data});
      }
    }
    return files;
  }

  async function openChosen(fileList) {
    const names = fileList.map((f) => f.name);
    const origin = names.length > 3 ? `${names.slice(0, 3).join(", ")}, ...` : names.join(", ");
    try {
      const files = await filesFromChosen(fileList);
      const game = gameFromFiles(files, origin);
      showMessage("");
      await startGame(game);
    } catch (e) {
      showMessage(e.message);
    }
  }

  // A game on this site: ?game=path/NAME (its files NAME.DA1 ...) or ?game=path/file.zip.
  async function fetchGame(address) {
    const url = new URL(address, location.href);
    if (url.origin !== location.origin)
      throw new Error(`The game ${address} is on another site; ` +
                      "the page opens games of its own site only.");
    if (url.pathname.toLowerCase().endsWith(".zip")) {
      const response = await fetch(url);
      if (!response.ok)
        throw new Error(`The game ${address} cannot be fetched (${response.status}).`);
      const files = await QuorlZip.read(await response.arrayBuffer()).catch((e) => {
        throw new Error(`${address}: ${e.message}`);
      });
      return gameFromFiles(files, address);
    }
    const base = url.pathname.split("/").pop();
    const folder = url.pathname.slice(0, url.pathname.length - base.length);
    const fetchOne = async (extension) => {
      // Files copied from old disks come in either case.
      const names = [`${base}.${extension}`, `${base}.${extension.toLowerCase()}`,
                     `${base}.${extension}`.toLowerCase()];
      for (const name of new Set(names)) {
        const response = await fetch(folder + encodeURIComponent(name));
        if (response.ok) return {name, data: new Uint8Array(await response.arrayBuffer())};
      }
      return null;
    };
    const files = (await Promise.all(GAME_EXTENSIONS.map(fetchOne))).filter((f) => f);
    if (files.length === 0) throw new Error(`No game files found at ${address}.`);
    return gameFromFiles(files, address);
  }

  function gameFolder(game) {
    return `${STORE}/${game.id}`;
  }

  function syncStore(module, populate) {
    return new Promise((resolve) => module.FS.syncfs(populate, (error) => {
      if (error) console.warn("quorl: the browser's storage:", error);
      resolve();
    }));
  }

  // Puts the game's files in its folder of the storage, in place of any older copy.
  function placeGame(FS, game) {
    const folder = gameFolder(game);
    try { FS.mkdir(folder); } catch (e) { /* already there */ }
    for (const name of FS.readdir(folder)) {
      if (GAME_EXTENSIONS.includes(extensionOf(name))) FS.unlink(`${folder}/${name}`);
    }
    for (const file of game.files) FS.writeFile(`${folder}/${file.name}`, file.data);
    for (const save of game.saves) FS.writeFile(`${folder}/${save.name.toUpperCase()}`, save.data);
  }

  function keptFiles() {
    if (!run) return [];
    const folder = gameFolder(run.game);
    try {
      return run.module.FS.readdir(folder)
        .filter((name) => KEPT_EXTENSIONS.includes(extensionOf(name)))
        .sort()
        .map((name) => ({name, path: `${folder}/${name}`}));
    } catch (e) {
      return [];
    }
  }

  function showKeptFiles() {
    const list = $("kept-files");
    list.textContent = "";
    const files = keptFiles();
    $("no-kept-files").hidden = files.length > 0;
    for (const file of files) {
      const item = document.createElement("li");
      const link = document.createElement("a");
      link.href = "#";
      link.textContent = file.name;
      link.title = `Download ${file.name}`;
      link.addEventListener("click", (event) => {
        event.preventDefault();
        const data = run.module.FS.readFile(file.path);
        const a = document.createElement("a");
        a.href = URL.createObjectURL(new Blob([data], {type: "application/octet-stream"}));
        a.download = file.name;
        a.click();
        setTimeout(() => URL.revokeObjectURL(a.href), 1000);
      });
      item.appendChild(link);
      list.appendChild(item);
    }
  }

  // Writes to the storage run one after another; the list shows the result of the last.
  let syncing = Promise.resolve();
  let lastSync = 0;
  function saveStore() {
    if (!run) return syncing;
    const module = run.module;
    lastSync = performance.now();
    syncing = syncing.then(() => syncStore(module, false)).then(() => {
      $("store").dataset.synced = String(++saveStore.count);
      showKeptFiles();
    });
    return syncing;
  }
  saveStore.count = 0;

  function makeHost(thisRun) {
    const keys = new KeyQueue();
    // A game left for another one stays where it is, waiting for ever, and draws no more.
    const current = () => run === thisRun && thisRun.playing;
    const never = new Promise(() => {});
    return {
      keys,
      draw: (...args) => {
        if (current()) draw(...args);
      },
      scrolledOff: (bytes) => {
        if (current()) keepScrolledOff(bytes);
      },
      takeKey: () => (current() ? keys.take() : -1),
      waitKey: (timeout) => {
        if (!current()) return never;
        // The printer copy grows as the game plays: keep it while the player types.
        if (performance.now() - lastSync > 2000) saveStore();
        screenBox.dataset.waiting = "1";
        return keys.wait(timeout).then((code) => {
          screenBox.dataset.waiting = "0";
          return code;
        });
      },
      sleep: (ms) => (current() ? new Promise((resolve) => setTimeout(resolve, ms)) : never),
      tone: (hertz) => {
        if (current()) tone(hertz);
      },
      silence,
      filesChanged: () => saveStore(),
      gameOver: (message) => {
        if (!current()) return;
        thisRun.playing = false;
        silence();
        cursor.dataset.shape = "hidden";
        if (message) showMessage(message.replaceAll(`${gameFolder(thisRun.game)}/`, ""));
        $("game-over").hidden = false;
        $("play-again").focus();
        saveStore();
      },
    };
  }

  // afresh: start at the beginning, not where the game in progress was kept.
  async function startGame(game, afresh = false) {
    if (run) {
      run.playing = false;
      await saveStore();
    }
    silence();
    showMessage("");
    scrollback = [];
    scrolledBack = 0;
    liveScreen = null;
    $("game-over").hidden = true;
    $("game-name").textContent = game.name;
    document.title = `${game.name} - quorl`;
    const args = [];
    if (params.has("no-delay")) args.push("--no-delay");
    if (params.has("mono")) args.push("--mono");
    if (params.has("seed")) args.push("--seed", params.get("seed"));
    if (params.has("classic")) args.push("--classic");
    else args.push(...QuorlAutosave.startArgs(afresh));
    args.push(`${gameFolder(game)}/${game.name}`);
    const thisRun = {game, module: null, host: null, playing: true};
    // How many games this page has started: a test sees a new one begin.
    screenBox.dataset.runs = String(Number(screenBox.dataset.runs || 0) + 1);
    thisRun.host = makeHost(thisRun);
    run = thisRun;
    const config = {
      arguments: args,
      quorlHost: thisRun.host,
      print: (line) => console.log(line),
      printErr: (line) => console.warn(line),
      preRun: [(M) => {
        M.FS.mkdir(STORE);
        M.FS.mount(M.FS.filesystems.IDBFS, {}, STORE);
        M.addRunDependency("quorl-store");
        syncStore(M, true).then(() => {
          placeGame(M.FS, game);
          M.removeRunDependency("quorl-store");
        });
      }],
      // Before the game's first screen: the glyphs it is drawn with.
      onRuntimeInitialized: () => {
        thisRun.module = config;
        if (!glyphs) setGlyphs(config);
      },
    };
    thisRun.module = config;
    await createQuorl(config);
    screenBox.focus();
    if (game.saves.length) saveStore(); else showKeptFiles();
  }

  function setGlyphs(module) {
    glyphs = [];
    byteOfChar = new Map();
    for (let b = 0; b < 256; ++b) {
      const ch = String.fromCodePoint(module._quorl_glyph(b));
      glyphs.push(ch);
      // Typed keys: the printable characters only; control bytes come from their own keys.
      if (b >= 32 && !byteOfChar.has(ch)) byteOfChar.set(ch, b);
    }
    glyphs[0] = " ";
  }

  // ---- The menu --------------------------------------------------------------------------

  $("open-files").addEventListener("change", (event) => {
    if (event.target.files.length) openChosen([...event.target.files]);
    event.target.value = "";
  });

  $("upload-save").addEventListener("change", async (event) => {
    const file = event.target.files[0];
    event.target.value = "";
    if (!file || !run) return;
    if (extensionOf(file.name) !== "$AV") {
      showMessage(`${file.name} is not a saved game: saved games are NAME.$AV files.`);
      return;
    }
    run.module.FS.writeFile(`${gameFolder(run.game)}/${file.name.toUpperCase()}`,
                            new Uint8Array(await file.arrayBuffer()));
    showMessage("");
    await saveStore();
    screenBox.focus();
  });

  $("restart").addEventListener("click", () => {
    if (run) QuorlAutosave.confirmRestart(() => startGame(run.game, true));
  });
  $("play-again").addEventListener("click", () => {
    if (run) startGame(run.game, true);
  });
  QuorlAutosave.attach(() => run && run.module && run.module.FS ? {
    FS: run.module.FS, folder: gameFolder(run.game), name: run.game.name, message: showMessage,
  } : null);

  const dropZone = $("screen-area");
  dropZone.addEventListener("dragover", (event) => {
    event.preventDefault();
    dropZone.classList.add("dropping");
  });
  dropZone.addEventListener("dragleave", () => dropZone.classList.remove("dropping"));
  dropZone.addEventListener("drop", (event) => {
    event.preventDefault();
    dropZone.classList.remove("dropping");
    if (event.dataTransfer.files.length) openChosen([...event.dataTransfer.files]);
  });

  window.addEventListener("resize", fitScreen);
  window.addEventListener("pagehide", () => saveStore());

  // ---- Start -----------------------------------------------------------------------------

  async function start() {
    fitScreen();
    document.fonts.ready.then(fitScreen);
    try {
      await startGame(await fetchGame(params.get("game") || "demo/DEMO"));
    } catch (e) {
      showMessage(e.message);
    }
  }

  // For the tests and for anyone curious: the screen as the game left it.
  window.quorlPage = {
    store: () => syncing,
    keptFiles: () => keptFiles().map((f) => f.name),
    drawTimes: () => ({...drawTimes}),
  };

  start();
})();
