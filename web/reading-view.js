// The reading view: the game's text as a transcript that reflows to the window. Lines that
// the game wrapped are joined again, pictures drawn in characters become one preformatted
// block with a text for screen readers, a clear starts a new section, and the game's pauses
// become a Continue control (or none, for a pause that only pages a full window).
"use strict";

(function (root) {
  // A line the game (or the game's author) broke because the next word would not fit: a long
  // line that stops in the middle of a sentence, or whose next word would have made it longer
  // than the paragraph's longest line so far (the screen's width for a paragraph's first
  // line). Short lines, and finished sentences with room to spare, end on purpose.
  const LEAST_WRAPPED = 48;
  const SCREEN_WIDTH = 80;
  // A line with this many blanks before its text is centred.
  const CENTRED_INDENT = 8;
  // The box drawing characters, the shades and the blocks.
  const PICTURE_CHARS = /[\u2500-\u259f]/;
  // The solid and half blocks are painted as backgrounds, edge to edge, as on the classic
  // screen: a font's glyphs leave hairlines between them.
  const BLOCKS = {"\u2588": "block-full", "\u2584": "block-lower", "\u258c": "block-left",
                  "\u2590": "block-right", "\u2580": "block-upper"};

  function firstWordLength(text) {
    const match = /^\S+/.exec(text);
    return match ? match[0].length : 0;
  }

  // Whether the line next continues the paragraph whose last line was previous, and whose
  // longest line was longest characters long.
  function continuesParagraph(previous, next, longest = 0) {
    if (!previous.trim() || !next.trim() || /^\s/.test(next)) return false;
    if (/^\s{8}/.test(previous)) return false;
    const line = previous.trimEnd();
    if (line.length < LEAST_WRAPPED) return false;
    if (!/[.!?:;)"']$/.test(line)) return true;
    const width = longest > 0 ? Math.max(longest, line.length) : SCREEN_WIDTH - 1;
    return line.length + 1 + firstWordLength(next) > width;
  }

  function isPictureLine(text) {
    return PICTURE_CHARS.test(text);
  }

  // What a screen reader hears for a picture: its words, else the fallback.
  function pictureText(lines, fallback) {
    const words = lines.map((l) => l.replace(/[\u2500-\u259f]/g, " ").replace(/\s+/g, " ").trim())
      .filter((l) => /[A-Za-z0-9]/.test(l));
    return words.length ? words.join(". ") : fallback;
  }

  // The columns a picture takes: the blanks before it on every line (the game centred it on its
  // screen) left out, so that it is shown as large as the width lets it, in the middle.
  function pictureMeasure(lines) {
    const drawn = lines.map((l) => [...l.trimEnd()]).filter((l) => l.length);
    if (!drawn.length) return {indent: 0, columns: 1};
    const indent = Math.min(...drawn.map((l) => l.length - [...l.join("").trimStart()].length));
    return {indent, columns: Math.max(...drawn.map((l) => l.length), 1) - indent || 1};
  }

  // The reading view over its elements: log (the transcript), prompt (the line being written,
  // which labels the input field). hooks: pageFull() when a pause only pages a full window,
  // pause(button) when the game pauses on purpose, status({room, score, moves}), title() the
  // game's name for a picture without words.
  class ReadingView {
    constructor(log, prompt, hooks) {
      this.log = log;
      this.prompt = prompt;
      this.hooks = hooks;
      this.reset();
    }

    reset() {
      this.log.textContent = "";
      this.prompt.textContent = "";
      this.fg = 7;
      this.bg = 0;
      this.echo = false;
      this.pause = null;       // null, "purpose" or "page-full"
      this.pauseBlock = null;
      this.picture = null;     // the marked picture being drawn: {pre, lines}
      this.autoPicture = null; // a run of lines of picture characters
      this.current = [];       // the runs of the line being written: {text, fg, bg, echo}
      this.block = null;       // the paragraph that the next line may join
      this.lastLine = null;    // its last line: {element, text}
      this.section = null;
      this.lastCommand = null; // the line of the last command entered
      this.newSection();
    }

    newSection() {
      if (this.section && !this.section.childNodes.length) {
        this.section.className = `page b${this.bg}`;
        return;
      }
      this.endBlock();
      this.section = document.createElement("section");
      this.section.className = `page b${this.bg}`;
      this.log.appendChild(this.section);
    }

    endBlock() {
      this.block = null;
      this.lastLine = null;
      this.autoPicture = null;
    }

    // The events of one batch of the stream, in order.
    feed(events) {
      for (const e of events) {
        switch (e.type) {
          case "text":
            if (!this.pause) this.current.push({text: e.text, fg: this.fg, bg: this.bg, echo: this.echo});
            break;
          case "backspace":
            if (!this.pause) this.backspace();
            break;
          case "line-end":
            if (!this.pause) this.endLine();
            break;
          case "colours":
            this.fg = e.fg;
            this.bg = e.bg;
            break;
          case "echo":
            this.echo = e.on;
            break;
          case "clear":
            this.endLine(true);
            this.newSection();
            break;
          case "status":
            this.hooks.status(QuorlReadingStream.readStatus(e.text));
            break;
          case "picture":
            this.endLine(true);
            if (e.on) {
              this.endBlock();
              this.picture = {pre: this.newPicture(), lines: []};
            } else if (this.picture) {
              this.finishPicture(this.picture, this.hooks.title());
              this.picture = null;
            }
            break;
          case "pause":
            this.endLine(true);
            this.startPause(e.kind);
            break;
          case "pause-end":
            this.endPause();
            break;
        }
      }
      this.showPrompt();
    }

    backspace() {
      for (let i = this.current.length - 1; i >= 0; --i) {
        const run = this.current[i];
        if (!run.text) continue;
        run.text = [...run.text].slice(0, -1).join("");
        return;
      }
    }

    // The line being written, shown as the input field's label.
    showPrompt() {
      this.prompt.textContent = "";
      for (const run of this.current) this.prompt.appendChild(this.span(run));
    }

    span(run) {
      const span = document.createElement("span");
      span.className = run.echo ? `f${run.fg} b${run.bg} echo` : `f${run.fg} b${run.bg}`;
      span.textContent = run.text;
      return span;
    }

    // onlyIfWritten: at a clear, a picture or a pause, a line begun but not ended goes to the
    // transcript as it stands.
    endLine(onlyIfWritten = false) {
      const runs = this.current.filter((r) => r.text);
      this.current = [];
      if (onlyIfWritten && !runs.length) return;
      const text = runs.map((r) => r.text).join("");
      if (this.picture) {
        this.addPictureLine(this.picture, runs, text);
        return;
      }
      if (isPictureLine(text)) {
        if (!this.autoPicture) {
          this.endBlock();
          this.autoPicture = {pre: this.newPicture(), lines: []};
        }
        this.addPictureLine(this.autoPicture, runs, text);
        this.finishPicture(this.autoPicture, "A picture drawn in characters");
        return;
      }
      this.autoPicture = null;
      if (!text.trim()) {
        this.endBlock();
        return;
      }
      const command = runs.some((r) => r.echo);
      const centred = !command && new RegExp(`^ {${CENTRED_INDENT}}`).test(text);
      if (!command && !centred && this.lastLine &&
          continuesParagraph(this.lastLine.text, text, this.lastLine.longest)) {
        this.lastLine.element.appendChild(document.createTextNode(" "));
        this.appendRuns(this.lastLine.element, runs, true);
        this.lastLine.longest = Math.max(this.lastLine.longest, this.lastLine.text.trimEnd().length);
        this.lastLine.text = text;
        return;
      }
      if (!this.block || command) {
        this.block = document.createElement("p");
        this.section.appendChild(this.block);
      }
      const line = document.createElement("span");
      line.className = command ? "line command" : centred ? "line centred" : "line";
      this.appendRuns(line, runs, centred);
      this.block.appendChild(line);
      this.lastLine = {element: line, text, longest: 0};
      // The reply after a command is a paragraph of its own.
      if (command) {
        this.lastCommand = line;
        this.endBlock();
      }
    }

    appendRuns(element, runs, trimStart) {
      runs = runs.map((r) => ({...r}));
      if (trimStart && runs.length) runs[0].text = runs[0].text.trimStart();
      if (runs.length) runs[runs.length - 1].text = runs[runs.length - 1].text.trimEnd();
      for (const run of runs) if (run.text) element.appendChild(this.span(run));
    }

    newPicture() {
      const pre = document.createElement("pre");
      pre.className = "picture";
      pre.setAttribute("role", "img");
      this.section.appendChild(pre);
      // The lines go into a body that the blanks before them move out of sight.
      const body = document.createElement("span");
      body.className = "picture-body";
      pre.appendChild(body);
      return pre;
    }

    addPictureLine(picture, runs, text) {
      const line = document.createElement("span");
      line.className = "picture-line";
      for (const run of runs) {
        // Runs of one block character, or of none: the letters between stay one run, which
        // the font lays out to its columns at once.
        for (const piece of run.text.match(/([\u2580\u2584\u2588\u258c\u2590])\1*|[^\u2580\u2584\u2588\u258c\u2590]+/gu) || []) {
          const span = this.span({...run, text: piece});
          if (BLOCKS[piece[0]]) span.classList.add(BLOCKS[piece[0]]);
          line.appendChild(span);
        }
      }
      const body = picture.pre.firstChild;
      if (picture.lines.length) body.appendChild(document.createTextNode("\n"));
      body.appendChild(line);
      picture.lines.push(text);
      const {indent, columns} = pictureMeasure(picture.lines);
      picture.pre.style.setProperty("--columns", String(columns));
      picture.pre.style.setProperty("--indent", String(indent));
    }

    finishPicture(picture, fallback) {
      if (!picture.lines.some((l) => l.trim())) {
        picture.pre.remove();
        return;
      }
      picture.pre.setAttribute("aria-label", pictureText(picture.lines, fallback));
    }

    startPause(kind) {
      this.pause = kind;
      // The text goes on after a pause that only paged a full window, as if there were none.
      if (kind === "page-full") {
        this.hooks.pageFull();
        return;
      }
      this.endBlock();
      const block = document.createElement("p");
      block.className = "pause";
      const button = document.createElement("button");
      button.type = "button";
      button.className = "continue";
      button.textContent = "Continue";
      block.appendChild(button);
      this.section.appendChild(block);
      this.pauseBlock = block;
      this.hooks.pause(button);
    }

    endPause() {
      if (this.pauseBlock) this.pauseBlock.remove();
      this.pauseBlock = null;
      this.pause = null;
    }

    // A pause on purpose is waiting for its answer.
    waitingToContinue() {
      return this.pause === "purpose";
    }
    pagingPending() {
      return this.pause === "page-full";
    }
  }

  const api = {ReadingView, continuesParagraph, isPictureLine, pictureMeasure, pictureText};
  if (typeof module !== "undefined" && module.exports) module.exports = api;
  else root.QuorlReadingView = api;
})(this);
