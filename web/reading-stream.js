// The stream of what the game wrote, as the program hands it to the page (text, line ends,
// the echo of typed keys, colours, clears, the status line, pictures, pauses), read into a
// list of events for the reading view.
"use strict";

(function (root) {
  const EVENT = "\x1b";
  const END = "\x1f";
  const MARKS = {
    C: {type: "clear"},
    E: {type: "echo", on: true},
    N: {type: "echo", on: false},
    P: {type: "picture", on: true},
    p: {type: "picture", on: false},
    W: {type: "pause", kind: "purpose"},
    F: {type: "pause", kind: "page-full"},
    w: {type: "pause-end"},
  };

  // [{type: "text", text} | {type: "line-end"} | {type: "backspace"} | {type: "colours",
  // fg, bg} | {type: "status", text} | one of MARKS], in the order written.
  function parse(stream) {
    const events = [];
    let text = "";
    const flush = () => {
      if (text) events.push({type: "text", text});
      text = "";
    };
    for (let i = 0; i < stream.length; ++i) {
      const ch = stream[i];
      if (ch === "\n" || ch === "\b") {
        flush();
        events.push({type: ch === "\n" ? "line-end" : "backspace"});
      } else if (ch === EVENT && i + 1 < stream.length) {
        flush();
        const letter = stream[++i];
        if (letter === "K") {
          events.push({type: "colours", fg: stream.charCodeAt(i + 1) - 65,
                       bg: stream.charCodeAt(i + 2) - 65});
          i += 2;
        } else if (letter === "S") {
          const end = stream.indexOf(END, i + 1);
          const last = end < 0 ? stream.length : end;
          events.push({type: "status", text: stream.slice(i + 1, last)});
          i = last;
        } else if (MARKS[letter]) {
          events.push({...MARKS[letter]});
        }
      } else {
        text += ch;
      }
    }
    flush();
    return events;
  }

  // The status line's room, score and moves, from its 80 cells (the room from column 2, the
  // score after "SCORE:", the moves after "MOVE:"); the line's text as the room when it has
  // neither.
  function readStatus(cells) {
    const score = /SCORE:\s*(-?\d+)/.exec(cells);
    const moves = /MOVE:\s*(-?\d+)/.exec(cells);
    const cut = score ? score.index : moves ? moves.index : cells.length;
    return {room: cells.slice(0, cut).trim(), score: score ? score[1] : "",
            moves: moves ? moves[1] : ""};
  }

  const api = {parse, readStatus};
  if (typeof module !== "undefined" && module.exports) module.exports = api;
  else root.QuorlReadingStream = api;
})(this);
