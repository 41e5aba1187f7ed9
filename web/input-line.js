// The reading view's input field: a real text field the browser edits (so composition on a
// phone's keyboard types each letter once), its line handed to the game whole on Return or
// the keyboard's send key, with Up and Down recalling the lines entered before.
"use strict";

(function (root) {
  // The lines entered, the oldest first, and where Up and Down stand among them; the line
  // being typed is kept while earlier ones are looked at.
  class History {
    constructor(limit = 100) {
      this.limit = limit;
      this.lines = [];
      this.at = 0;
      this.draft = "";
    }
    add(line) {
      if (line.trim() && this.lines[this.lines.length - 1] !== line) {
        this.lines.push(line);
        if (this.lines.length > this.limit) this.lines.shift();
      }
      this.at = this.lines.length;
      this.draft = "";
    }
    // The line to show after Up (-1) or Down (+1) from the field's text now; null when there
    // is nothing further that way.
    move(step, typed) {
      const to = this.at + step;
      if (to < 0 || to > this.lines.length) return null;
      if (this.at === this.lines.length) this.draft = typed;
      this.at = to;
      return to === this.lines.length ? this.draft : this.lines[to];
    }
  }

  // Typed characters that the PC character set lacks, as the nearest it has.
  const NEAREST = {"\u2018": "'", "\u2019": "'", "\u201c": "\"", "\u201d": "\"", "\u2013": "-",
                   "\u2014": "-", "\u2026": "...", "\u00a0": " "};
  function plainText(text) {
    return [...text.normalize("NFC")].map((ch) => NEAREST[ch] ?? ch).join("");
  }

  // form and field: the elements. hooks: line(text) for a line entered; functionKey(key)
  // for F1 to F10 (the game's shortcuts); continueWanted() true when Return answers a pause.
  function attach(form, field, hooks) {
    const history = new History();
    form.addEventListener("submit", (event) => {
      event.preventDefault();
      if (hooks.continueWanted()) {
        hooks.line(null);
        return;
      }
      const text = plainText(field.value);
      history.add(text);
      field.value = "";
      hooks.line(text);
    });
    field.addEventListener("keydown", (event) => {
      // Keys that a composition uses are its own.
      if (event.isComposing || event.keyCode === 229) return;
      if (event.ctrlKey || event.altKey || event.metaKey) return;
      let shown = null;
      if (event.key === "ArrowUp") shown = history.move(-1, field.value);
      else if (event.key === "ArrowDown") shown = history.move(1, field.value);
      else if (event.key === "Escape") shown = "";
      else if (/^F([1-9]|10)$/.test(event.key)) {
        event.preventDefault();
        hooks.functionKey(event.key);
        return;
      } else if (event.key === "PageUp" || event.key === "PageDown") {
        event.preventDefault();
        hooks.scrollPage(event.key === "PageUp" ? -1 : 1);
        return;
      } else {
        return;
      }
      event.preventDefault();
      if (shown === null) return;
      field.value = shown;
      field.setSelectionRange(shown.length, shown.length);
    });
    return {history};
  }

  const api = {History, plainText, attach};
  if (typeof module !== "undefined" && module.exports) module.exports = api;
  else root.QuorlInputLine = api;
})(this);
