// The web page around quorl: the reading view (reading-view.js, input-line.js) or the classic
// 80 by 25 screen drawn from the cells, the keys passed in, the tones, the opening of games,
// and the saved games and the printer copy kept in the browser's storage.
"use strict";

(() => {
  const COLUMNS = 80;
  const ROWS = 25;
  const STORE = "/quorl";  // the browser's storage (IndexedDB) behind the file system
  const GAME_EXTENSIONS = ["DA1", "DA2", "DA3", "DA4", "DA5", "D$$", "TTL", "INS"];
  const KEPT_EXTENSIONS = ["$AV", "PRN"];  // what the game writes: saved games, printer copy
  // The PC's scan codes of the keys that arrive as 27 and then the code, by the browser's
  // names of the keys: the program's own table, read when the first game starts.
  const SCAN_CODES = {};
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
  // A released game's page (quorl-build --release) brings its one game, and the program for
  // a page opened from disk, in window.quorlRelease; it offers no other games unless asked.
  const release = window.quorlRelease || null;
  const fromBase64 = (text) => Uint8Array.from(atob(text), (c) => c.charCodeAt(0));
  const classicGame = params.has("classic");

  // Which view shows the game: ?screen=reading or ?screen=classic, else the reader's last
  // choice, else the reading view.
  const VIEWS = ["reading", "classic"];
  let view = VIEWS.includes(params.get("screen")) ? params.get("screen")
      : VIEWS.includes(localStorage.getItem("quorl-screen")) ? localStorage.getItem("quorl-screen")
      : "reading";
  const reading = () => view === "reading";
  // Others of the page (a panel, a module) hear of what happens: "stream" (the events the
  // game wrote), "status", "game" (a game started), "line" (a line entered in the field).
  const events = new EventTarget();
  const announce = (type, detail) => events.dispatchEvent(new CustomEvent(type, {detail}));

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

  function draw(cells, row, column, shape, text, stream) {
    const at = performance.now();
    if (drawTimes.first === null) drawTimes.first = at;
    drawTimes.last = at;
    liveScreen = {cells, row, column, shape};
    if (!reading()) {
      if (scrolledBack > 0) drawView();
      else drawLive();
    }
    if (stream) {
      const written = QuorlReadingStream.parse(stream);
      readingView.feed(written);
      announce("stream", written);
      if (reading()) keepInView();
    }
    if (text.trim() !== "") speak(text);
    for (const listener of extras.waiting) listener();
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

  // What the bottom row says while the view stands rows back, as on the terminal's screen.
  function scrollbackNotice(rows) {
    return ` Looking back ${rows} ${rows === 1 ? "line" : "lines"}: ` +
        "Shift+PgDn goes forward, any other key returns";
  }

  // The text window as it stood scrolledBack rows ago: the kept rows, then the live ones; the
  // bottom row, in the status line's colours, says so.
  function drawView() {
    const cells = new Uint8Array(liveScreen.cells);
    const first = scrollback.length - scrolledBack;
    for (let r = TEXT_TOP; r < ROWS - 1; ++r) {
      const line = first + r - TEXT_TOP;
      const from = line < scrollback.length ? scrollback[line]
          : liveScreen.cells.subarray((TEXT_TOP + line - scrollback.length) * ROW_BYTES,
                                 (TEXT_TOP + line - scrollback.length + 1) * ROW_BYTES);
      cells.set(from, r * ROW_BYTES);
    }
    const notice = scrollbackNotice(scrolledBack);
    for (let c = 0; c < COLUMNS; ++c) {
      const at = ((ROWS - 1) * COLUMNS + c) * 3;
      cells[at] = c < notice.length ? notice.charCodeAt(c) : 32;
      cells[at + 1] = cells[c * 3 + 1];
      cells[at + 2] = cells[c * 3 + 2];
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
    // The reading view shows no paging pause, and a Continue control for the others.
    if (reading()) text = text.replace(/^ *-- Hit <RETURN> to continue -- *$/gm, "");
    // A picture drawn in characters is heard as its words, not as dozens of "full block".
    text = text.replace(/[\u2500-\u259f]+/g, " ").replace(/[ \u00a0]+\n/g, "\n").trim();
    if (!text) return;
    const p = document.createElement("p");
    p.textContent = text;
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
    // Ahead of the keys typed ahead: the answer the page gives a pause for the person.
    pushFirst(code) {
      if (this.waiting) this.push(code);
      else this.codes.unshift(code);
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

  // The Ctrl keys of the line editor that a browser lets a page have (Ctrl-N and Ctrl-W are
  // the browser's own).
  const CTRL_KEYS = {p: 16, u: 21, d: 4};

  function codeOfKey(event) {
    if (event.ctrlKey && !event.altKey && !event.metaKey && !event.shiftKey &&
        event.key.toLowerCase() in CTRL_KEYS)
      return CTRL_KEYS[event.key.toLowerCase()];
    if (event.ctrlKey || event.altKey || event.metaKey) return null;
    if (event.key in SCAN_CODES) return SCAN_CODES[event.key] | EXTENDED;
    if (event.key in PLAIN_KEYS) return PLAIN_KEYS[event.key];
    if ([...event.key].length === 1) return byteOfChar.get(event.key) ?? null;
    return null;
  }

  // person: a key the person pressed (sound may start only then), not one the page answers
  // a pause with.
  function typeKey(code) {
    startAudio();
    // Any key of the game's brings the view back to the live screen, and is typed there.
    if (scrolledBack > 0) toLive();
    if (run && run.playing) run.host.keys.push(code);
  }

  // ---- Extras ----------------------------------------------------------------------------

  // What the page's extras (web/map-panel.js, web/word-suggestions.js) see of it: the game's
  // answers to their questions, the line being typed, the words of the last reply, and a way
  // to type. None of it with ?classic.
  const PROMPT = "What Now? ";
  const WORD_CHAR = /[-0-9A-Z_a-z]/;
  const extras = {
    waiting: [],  // called whenever the game is about to wait, the screen drawn
    page: {
      classic: params.has("classic"),
      // Gives the keys back to the game's view.
      focus: () => focusGame(),
      // The form of the reading view's input field, or null on the classic screen.
      fieldForm: () => (reading() ? $("command-form") : null),
      // The game's answer (JSON) to quorl_map or quorl_words, or null when no game is there.
      ask(what) {
        const module = run && run.playing ? run.module : null;
        if (!module || !module.quorlGame || !module["_quorl_" + what]) return null;
        const at = module["_quorl_" + what](module.quorlGame);
        if (!at) return null;
        const text = module.UTF8ToString(at);
        module._free(at);
        return JSON.parse(text);
      },
      // The line typed so far at "What Now? ", or null when the game waits for something else.
      typedLine() {
        if (reading()) return $("prompt").textContent.startsWith(PROMPT) ? field.value : null;
        if (!liveScreen || scrolledBack > 0) return null;
        const text = rowText(liveScreen.row).slice(0, liveScreen.column);
        return text.startsWith(PROMPT) ? text.slice(PROMPT.length) : null;
      },
      // The word under a pointer event in the game's last reply (the rows after the prompt
      // before the current one), or "".
      wordAt(event) {
        if (reading()) return readingWordAt(event);
        const row = event.target.closest ? event.target.closest(".row") : null;
        const r = rowElements.indexOf(row);
        if (r < 0 || !liveScreen || scrolledBack > 0) return "";
        let first = TEXT_TOP;
        for (let above = liveScreen.row - 1; above >= TEXT_TOP; --above) {
          if (rowText(above).startsWith(PROMPT)) {
            first = above + 1;
            break;
          }
        }
        if (r < first || r >= liveScreen.row) return "";
        const box = row.getBoundingClientRect();
        const column = Math.floor((event.clientX - box.left) / (box.width / COLUMNS));
        const text = rowText(r);
        if (!WORD_CHAR.test(text[column] || "")) return "";
        let start = column, end = column;
        while (start > 0 && WORD_CHAR.test(text[start - 1])) --start;
        while (end < text.length && WORD_CHAR.test(text[end])) ++end;
        return text.slice(start, end);
      },
      // Types the text as keys (the characters the game has keys for).
      type(text) {
        if (reading()) {
          field.value += text;
          field.focus({preventScroll: true});
          for (const listener of extras.typing) listener();
          return;
        }
        for (const ch of text) {
          const code = byteOfChar && byteOfChar.get(ch);
          if (code !== undefined) typeKey(code);
        }
      },
      onWaiting: (listener) => extras.waiting.push(listener),
      // Called as the line in the reading view's field changes, which the game sees only
      // once it is entered.
      onTyping: (listener) => extras.typing.push(listener),
    },
    typing: [],
  };

  // The word under a tap in the reading view's last reply (after the last command), or "".
  function readingWordAt(event) {
    const transcript = $("transcript");
    if (!transcript.contains(event.target) || !document.caretRangeFromPoint) return "";
    const range = document.caretRangeFromPoint(event.clientX, event.clientY);
    const node = range && range.startContainer;
    if (!node || node.nodeType !== Node.TEXT_NODE || !transcript.contains(node)) return "";
    const command = readingView.lastCommand;
    if (command && (command.contains(node) ||
                    !(command.compareDocumentPosition(node) & Node.DOCUMENT_POSITION_FOLLOWING)))
      return "";
    const text = node.textContent;
    let start = range.startOffset, end = range.startOffset;
    while (start > 0 && WORD_CHAR.test(text[start - 1])) --start;
    while (end < text.length && WORD_CHAR.test(text[end])) ++end;
    return text.slice(start, end);
  }

  function rowText(r) {
    let text = "";
    for (let c = 0; c < COLUMNS; ++c) text += glyphs[liveScreen.cells[(r * COLUMNS + c) * 3]];
    return text;
  }

  // Return for a pause that only pages a full window, before any key typed ahead (which is
  // meant for the prompt after it); no sound starts, as the person pressed nothing.
  function answerPageFull() {
    if (run && run.playing) run.host.keys.pushFirst(13);
  }

  function gameHasFocus() {
    const active = document.activeElement;
    return active === screenBox || active === document.body || active === $("touch-input") ||
           active === null;
  }

  // A timed wait of the game's (the title's five seconds) ends early on a key or a tap, but
  // not when the game is played as the original (?classic); that key goes no further.
  let sleeping = null;
  function wake() {
    if (!sleeping || classicGame) return false;
    const done = sleeping;
    sleeping = null;
    done();
    return true;
  }
  document.addEventListener("keydown", (event) => {
    if (["Shift", "Control", "Alt", "Meta"].includes(event.key)) return;
    if (wake()) {
      event.preventDefault();
      event.stopImmediatePropagation();
    }
  }, true);
  document.addEventListener("pointerdown", () => wake(), true);

  document.addEventListener("keydown", (event) => {
    if (reading()) {
      readingKey(event);
      return;
    }
    if (!gameHasFocus() || !run || !run.playing) return;
    // Escape leaves the scrollback, and only that: it would begin a key of the game's.
    if (scrolledBack > 0 && event.key === "Escape") {
      event.preventDefault();
      toLive();
      return;
    }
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
      if (reading() && key === "?") {
        typeKey(63);
        return;
      }
      if (key in SCAN_CODES) typeKey(SCAN_CODES[key] | EXTENDED);
      else typeKey(PLAIN_KEYS[key] ?? byteOfChar.get(key));
    });
  }

  screenBox.addEventListener("click", () => screenBox.focus());

  // ---- The reading view ------------------------------------------------------------------

  const field = $("command");
  const readingView = new QuorlReadingView.ReadingView($("transcript"), $("prompt"), {
    // A pause that only pages a full window does not stop a reader who scrolls.
    pageFull: () => {
      if (reading()) answerPageFull();
    },
    pause: (button) => {
      button.addEventListener("click", () => continueGame());
      if (reading() && (document.activeElement === field || gameHasFocus())) button.focus();
    },
    status: (status) => showStatus(status),
    title: () => (run ? `The title of ${run.game.name}` : "The title"),
  });

  function continueGame() {
    if (!readingView.waitingToContinue()) return;
    const hadFocus = document.activeElement && document.activeElement.classList.contains("continue");
    typeKey(13);
    if (hadFocus) field.focus();
  }

  let shownRoom = "";
  function showStatus(status) {
    $("status-room").textContent = status.room;
    $("status-score").textContent = status.score ? `Score: ${status.score}` : "";
    $("status-moves").textContent = status.moves ? `Moves: ${status.moves}` : "";
    // A change of room is heard once; the header is read on request.
    if (status.room && status.room !== shownRoom && reading()) speak(status.room);
    shownRoom = status.room;
    announce("status", status);
  }

  // Codes of the game's keys for a line of text: what the PC character set has of it.
  function codesOf(text) {
    const codes = [];
    for (const ch of text) {
      const code = byteOfChar && byteOfChar.get(ch);
      if (code !== undefined) codes.push(code);
    }
    return codes;
  }

  QuorlInputLine.attach($("command-form"), field, {
    line: (text) => {
      if (text === null) {
        continueGame();
        return;
      }
      announce("line", text);
      for (const code of codesOf(text)) typeKey(code);
      typeKey(13);
    },
    functionKey: (key) => typeKey(SCAN_CODES[key] | EXTENDED),
    continueWanted: () => readingView.waitingToContinue(),
    scrollPage: (direction) => window.scrollBy(0, direction * window.innerHeight * 0.8),
  });

  // Keys outside the field: the function keys are the game's; Return answers a pause; a
  // letter typed anywhere goes to the field.
  function readingKey(event) {
    if (!run || !run.playing || event.target === field) return;
    const active = document.activeElement;
    const inControl = active && active !== document.body && active !== $("transcript") &&
                      !active.classList.contains("continue");
    if (/^F([1-9]|10)$/.test(event.key) && !inControl) {
      event.preventDefault();
      typeKey(SCAN_CODES[event.key] | EXTENDED);
      return;
    }
    if (inControl || event.ctrlKey || event.altKey || event.metaKey) return;
    if (event.key === "Enter" && readingView.waitingToContinue()) {
      event.preventDefault();
      continueGame();
      return;
    }
    if ([...event.key].length === 1) field.focus();
  }

  // New text stays in sight: the end of the page (the field and the keys), unless what came
  // after the last line entered is longer than the window, which then shows from that line on.
  function keepInView() {
    const end = document.documentElement.scrollHeight - window.innerHeight;
    let target = end;
    const command = readingView.lastCommand;
    if (command && command.isConnected) {
      const top = command.getBoundingClientRect().top + window.scrollY -
                  $("page-header").offsetHeight - 8;
      target = Math.min(end, top);
    }
    window.scrollTo(0, Math.max(0, target));
  }

  // The field stays in sight above a phone's keyboard, which takes the window's lower part.
  const fieldInSight = () => {
    if (document.activeElement === field) field.scrollIntoView({block: "nearest"});
  };
  field.addEventListener("focus", () => setTimeout(fieldInSight, 300));
  field.addEventListener("input", () => {
    for (const listener of extras.typing) listener();
  });
  if (window.visualViewport) window.visualViewport.addEventListener("resize", fieldInSight);

  function focusGame() {
    if (reading()) field.focus({preventScroll: true});
    else screenBox.focus();
  }

  function showView() {
    document.body.dataset.view = view;
    $("switch-view").textContent = reading() ? "Classic screen" : "Reading view";
    $("switch-view").setAttribute("aria-label",
                                  reading() ? "Show the classic screen" : "Show the reading view");
    if (!reading()) {
      fitScreen();
      // The font is fetched now, for the classic screen only; its fit waits for it, so that
      // nothing shifts.
      document.fonts.load("16px quorl-mono").then(fitScreen, fitScreen);
      if (scrolledBack > 0) drawView(); else drawLive();
    } else {
      if (readingView.pagingPending()) answerPageFull();
      keepInView();
    }
  }

  $("switch-view").addEventListener("click", () => {
    view = reading() ? "classic" : "reading";
    localStorage.setItem("quorl-screen", view);
    showView();
    focusGame();
  });

  // The theme and the text size (themes.js applied the remembered ones at once).
  const choices = window.quorlChoices;
  function showChoices() {
    $("theme").value = choices.theme;
    $("size-shown").textContent = `${Math.round(QuorlThemes.SIZES[choices.size] * 100)} %`;
    $("smaller").disabled = choices.size === 0;
    $("larger").disabled = choices.size === QuorlThemes.SIZES.length - 1;
  }
  function changeChoices(change) {
    change();
    QuorlThemes.apply(document.documentElement, choices);
    QuorlThemes.save(localStorage, choices);
    showChoices();
  }
  $("theme").addEventListener("change", () => changeChoices(() => { choices.theme = $("theme").value; }));
  $("smaller").addEventListener("click", () => changeChoices(() => { choices.size -= 1; }));
  $("larger").addEventListener("click", () => changeChoices(() => { choices.size += 1; }));
  showChoices();

  // The menu on a phone: its button opens and closes it; Escape closes it.
  function openMenu(open) {
    document.body.classList.toggle("menu-open", open);
    $("menu-button").setAttribute("aria-expanded", String(open));
  }
  $("menu-button").addEventListener("click", () => {
    const open = !document.body.classList.contains("menu-open");
    openMenu(open);
    if (open) $("restart").focus();
  });
  $("menu").addEventListener("keydown", (event) => {
    if (event.key === "Escape" && document.body.classList.contains("menu-open")) {
      openMenu(false);
      $("menu-button").focus();
    }
  });

  // The key row shows by itself on a touch screen; the menu's switch shows or hides it anywhere.
  $("show-keys").addEventListener("click", () => {
    const shown = getComputedStyle($("touch-keys")).display === "none";
    document.body.classList.toggle("keys-shown", shown);
    document.body.classList.toggle("keys-hidden", !shown);
    $("show-keys").setAttribute("aria-pressed", String(shown));
    fitScreen();
    focusGame();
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
    focusGame();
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

  // The reader of .zip archives, fetched the first time one is opened.
  let zipReader = null;
  function readZip(buffer) {
    zipReader = zipReader || new Promise((resolve, reject) => {
      const script = document.createElement("script");
      script.src = "zip-reader.js";
      // The reader is the script's global QuorlZip (a const, so not one of window's).
      script.onload = () => resolve(QuorlZip);
      script.onerror = () => {
        zipReader = null;
        reject(new Error("the page's reader of .zip archives could not be fetched"));
      };
      document.head.appendChild(script);
    });
    return zipReader.then((zip) => zip.read(buffer));
  }

  async function filesFromChosen(fileList) {
    const files = [];
    for (const file of fileList) {
      const data = new Uint8Array(await file.arrayBuffer());
      if (extensionOf(file.name) === "ZIP") {
        try {
          files.push(...await readZip(data.buffer));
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
      const files = await readZip(await response.arrayBuffer()).catch((e) => {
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
      sleep: (ms) => {
        if (!current()) return never;
        return new Promise((resolve) => {
          const done = () => {
            if (sleeping === done) sleeping = null;
            clearTimeout(timer);
            resolve();
          };
          const timer = setTimeout(done, ms);
          sleeping = done;
        });
      },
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
    readingView.reset();
    shownRoom = "";
    showStatus({room: "", score: "", moves: ""});
    $("game-over").hidden = true;
    $("game-name").textContent = game.name;
    $("heading-game").textContent = game.name;
    document.title = release ? release.title : `${game.name} - quorl`;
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
      ...(release && release.wasm ? {wasmBinary: fromBase64(release.wasm)} : {}),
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
        if (!Object.keys(SCAN_CODES).length) setScanCodes(config);
      },
    };
    thisRun.module = config;
    announce("game", game);
    await createQuorl(config);
    focusGame();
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

  function setScanCodes(module) {
    for (let i = 0; i < module._quorl_key_count(); ++i)
      SCAN_CODES[module.UTF8ToString(module._quorl_key_name(i))] = module._quorl_key_scan_code(i);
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
    focusGame();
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
    showView();
    if (release && !release.menu) {
      for (const part of document.querySelectorAll("[data-other-games]")) part.hidden = true;
    }
    try {
      await startGame(release
        ? gameFromFiles(Object.entries(release.files)
          .map(([name, data]) => ({name, data: fromBase64(data)})), release.title)
        : await fetchGame(params.get("game") || "demo/DEMO"));
    } catch (e) {
      showMessage(e.message);
    }
  }

  // For the tests and for anyone curious: the screen as the game left it.
  window.quorlPage = {
    store: () => syncing,
    keptFiles: () => keptFiles().map((f) => f.name),
    drawTimes: () => ({...drawTimes}),
    events,
    view: () => view,
    sendLine: (text) => {
      for (const code of codesOf(text)) typeKey(code);
      typeKey(13);
    },
  };

  // The extras wait in the page's template #extras (which a single-file page holds inline)
  // until the game's first prompt, and start when the browser is idle after it: the first
  // prompt does not need them, and comes sooner without them.
  function startExtras() {
    const template = $("extras");
    if (!template) return;
    template.remove();
    const content = document.importNode(template.content, true);
    const loaded = [...content.querySelectorAll("script[src]")].map((script) =>
      new Promise((done) => {
        script.addEventListener("load", done);
        script.addEventListener("error", done);
      }));
    document.head.appendChild(content);
    Promise.all(loaded).then(() => {
      for (const extra of [window.QuorlMapPanel, window.QuorlWordSuggestions])
        if (extra) extra.attach(extras.page);
      // The game already waits at its prompt: the extras see it as it is.
      if (screenBox.dataset.waiting === "1")
        for (const listener of extras.waiting) listener();
      document.body.dataset.extras = "started";
    });
  }

  let extrasAsked = extras.page.classic;  // with ?classic neither starts
  extras.waiting.push(() => {
    if (extrasAsked || extras.page.typedLine() === null) return;
    extrasAsked = true;
    if (window.requestIdleCallback) requestIdleCallback(startExtras, {timeout: 1000});
    else setTimeout(startExtras, 0);
  });
  start();
})();
