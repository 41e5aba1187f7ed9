// The page's words at hand: while the player types at the prompt, a row of the game's words
// that begin as the word typed does (the words a Tab completes to in the terminal: only what
// the player may know), just above the phone's keyboard; and a tap on a word of the game's
// last reply puts that word in the input line.
"use strict";

window.QuorlWordSuggestions = (() => {
  const PROMPT = "What Now? ";
  const MOST = 12;  // suggestions shown at once
  const WORD_CHAR = /[-0-9A-Z_a-z]/;

  let page = null;
  let row = null;
  let words = null;  // the game's words, asked again at each new prompt

  // The line typed so far at the main prompt, or null when the game waits for something else.
  function typedLine() {
    const cursor = page.cursor();
    if (!cursor) return null;
    const text = page.screenRow(cursor.row).slice(0, cursor.column);
    return text.startsWith(PROMPT) ? text.slice(PROMPT.length) : null;
  }

  function update() {
    const line = typedLine();
    if (line === null || line.startsWith("/")) return hide();
    if (line.trim() === "" || !words) words = page.ask("words") || [];
    const prefix = line.slice(line.lastIndexOf(" ") + 1).toUpperCase();
    if (!prefix) return hide();
    const found = words.filter((w) => w.length > prefix.length && w.startsWith(prefix));
    if (!found.length) return hide();
    // The same words stay the same buttons, under the finger that is about to tap one.
    const key = `${prefix}:${found.slice(0, MOST).join(" ")}`;
    if (!row.hidden && row.dataset.shown === key) return;
    row.dataset.shown = key;
    row.textContent = "";
    for (const word of found.slice(0, MOST)) {
      const b = document.createElement("button");
      b.type = "button";
      b.textContent = word.toLowerCase();
      b.setAttribute("aria-label", `Type ${word.toLowerCase()}`);
      b.addEventListener("pointerdown", (event) => event.preventDefault());
      b.addEventListener("click", () => {
        hide();
        page.type(`${word.slice(prefix.length).toLowerCase()} `);
      });
      row.appendChild(b);
    }
    row.hidden = false;
    place();
  }

  function hide() {
    row.hidden = true;
    row.textContent = "";
    row.dataset.shown = "";
  }

  // Just above the on-screen keyboard, which covers the bottom of the page where it opens.
  function place() {
    const view = window.visualViewport;
    const covered = view ? Math.max(0, window.innerHeight - view.height - view.offsetTop) : 0;
    row.style.bottom = `${covered}px`;
  }

  // The rows of the game's last reply: after the prompt before the current one, up to it.
  function replyRows(cursorRow) {
    let first = 1;
    for (let r = cursorRow - 1; r >= 1; --r) {
      if (page.screenRow(r).startsWith(PROMPT)) {
        first = r + 1;
        break;
      }
    }
    return [first, cursorRow - 1];
  }

  // The word of the screen under a tap, or "" when there is none in the last reply.
  function wordAt(event) {
    const rows = [...page.screenBox.querySelectorAll(".row")];
    const rowElement = event.target.closest && event.target.closest(".row");
    const r = rows.indexOf(rowElement);
    const cursor = page.cursor();
    if (r < 0 || !cursor) return "";
    const [first, last] = replyRows(cursor.row);
    if (r < first || r > last) return "";
    const box = rowElement.getBoundingClientRect();
    const column = Math.floor((event.clientX - box.left) / (box.width / 80));
    const text = page.screenRow(r);
    if (!WORD_CHAR.test(text[column] || "")) return "";
    let start = column, end = column;
    while (start > 0 && WORD_CHAR.test(text[start - 1])) --start;
    while (end < text.length && WORD_CHAR.test(text[end])) ++end;
    return text.slice(start, end);
  }

  function tapped(event) {
    // A tap, not a click of the mouse, which only gives the screen the keys.
    if (event.pointerType === "mouse") return;
    const line = typedLine();
    if (line === null || line.startsWith("/")) return;
    const word = wordAt(event);
    if (!word) return;
    const before = line === "" || line.endsWith(" ") ? "" : " ";
    page.type(`${before}${word.toLowerCase()} `);
  }

  return {
    attach(thePage) {
      page = thePage;
      row = document.createElement("div");
      row.id = "word-suggestions";
      row.setAttribute("role", "toolbar");
      row.setAttribute("aria-label", "Suggested words");
      row.hidden = true;
      document.body.appendChild(row);
      page.onWaiting(update);
      page.screenBox.addEventListener("pointerup", tapped);
      if (window.visualViewport) window.visualViewport.addEventListener("resize", place);
    },
  };
})();
