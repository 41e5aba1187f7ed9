// The page's words at hand: while the player types at the prompt, a row of the game's words
// that begin as the word typed does (the words a Tab completes to in the terminal: only what
// the player may know), just above the phone's keyboard; and a tap on a word of the game's
// last reply puts that word in the input line.
"use strict";

window.QuorlWordSuggestions = (() => {
  const MOST = 12;  // suggestions shown at once

  let page = null;
  let row = null;
  let words = null;  // the game's words, asked again at each new prompt

  function update() {
    home();
    const line = page.typedLine();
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

  // Where the row goes: at the top of the page's input line where it has one (the reading
  // view's, which stays in sight above the keyboard), else at the bottom of the window.
  function home() {
    const form = page.fieldForm ? page.fieldForm() : null;
    if (form) {
      if (row.parentNode !== form) form.insertBefore(row, form.firstChild);
    } else if (row.parentNode !== document.body) {
      document.body.appendChild(row);
    }
    row.classList.toggle("in-flow", Boolean(form));
  }

  function hide() {
    row.hidden = true;
    row.textContent = "";
    row.dataset.shown = "";
  }

  // Just above the on-screen keyboard, which covers the bottom of the page where it opens.
  function place() {
    if (row.classList.contains("in-flow")) return;
    const view = window.visualViewport;
    const covered = view ? Math.max(0, window.innerHeight - view.height - view.offsetTop) : 0;
    row.style.bottom = `${covered}px`;
  }

  function tapped(event) {
    // A tap, not a click of the mouse, which only gives the screen the keys.
    if (event.pointerType === "mouse") return;
    const line = page.typedLine();
    if (line === null || line.startsWith("/")) return;
    const word = page.wordAt(event);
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
      if (page.onTyping) page.onTyping(update);
      // The page says which words a tap may take (those of the last reply, in either view).
      document.addEventListener("pointerup", tapped);
      if (window.visualViewport) window.visualViewport.addEventListener("resize", place);
    },
  };
})();
