// The reading view's rules that need no page: the stream read into events, the status line
// read into room, score and moves, lines the game wrapped joined again, and pictures.
"use strict";
const test = require("node:test");
const assert = require("node:assert");
const {parse, readStatus} = require("../../../web/reading-stream.js");
const {continuesParagraph, isPictureLine, pictureMeasure, pictureText} = require("../../../web/reading-view.js");

test("the stream's text, line ends, echo and events in order", () => {
  const events = parse("What Now? \x1bEGEX\b\x1bN\n\x1bKOB\x1bC\x1bS Hall   SCORE: 5\x1f" +
                       "\x1bP\x1bp\x1bW\x1bF\x1bw\x1bZ\u2588");
  assert.deepStrictEqual(events, [
    {type: "text", text: "What Now? "}, {type: "echo", on: true}, {type: "text", text: "GEX"},
    {type: "backspace"}, {type: "echo", on: false}, {type: "line-end"},
    {type: "colours", fg: 14, bg: 1}, {type: "clear"}, {type: "status", text: " Hall   SCORE: 5"},
    {type: "picture", on: true}, {type: "picture", on: false}, {type: "pause", kind: "purpose"},
    {type: "pause", kind: "page-full"}, {type: "pause-end"}, {type: "text", text: "\u2588"},
  ]);
});

test("the status line's room, score and moves", () => {
  const cells = " The Great Hall" + " ".repeat(35) + "SCORE: 15" + " ".repeat(6) + "MOVE: 203";
  assert.deepStrictEqual(readStatus(cells), {room: "The Great Hall", score: "15", moves: "203"});
  assert.deepStrictEqual(readStatus("  Somewhere  "), {room: "Somewhere", score: "", moves: ""});
});

test("a line continues the paragraph only when the game had to wrap it", () => {
  const long = "You are standing in a long hall whose walls are hung with old and faded";
  const done = "The game is over: /undo or /restore [FILE] to go back, Return to end.";
  const cases = [
    // [the last line, the next, the longest line of the paragraph before, joined]
    [long, "tapestries.", 0, true],              // the sentence goes on: wrapped
    [long, "rugs.", 79, true],
    [done, "You have seen 2 rooms.", 0, false],  // a finished sentence, "You" would fit
    [done + " Go on", "and on.", 0, true],       // ... but not "and": wrapped
    [done, "Your score", 76, false],             // "Your" fitted in the paragraph's width
    [done, "Yourselves", 76, true],              // "Yourselves" did not: wrapped
    ["You have scored 5 of 100 points.", "You have made 12 moves.", 0, false],  // short
    ["Taken.", "The door opens.", 0, false],
    [long, "  indented", 0, false],              // the next line is indented
    [long, "", 0, false],                        // a blank line ends the paragraph
    ["", "text", 0, false],
    ["          CENTRED TITLE OF SOME LENGTH THAT GOES ON AND ON AND ON AND ON", "x", 0, false],
  ];
  for (const [previous, next, longest, joined] of cases) {
    assert.strictEqual(continuesParagraph(previous, next, longest), joined,
                       `${previous} / ${next} / ${longest}`);
  }
});

test("pictures: lines of box and block characters, heard as their words", () => {
  assert.ok(isPictureLine("\u250c\u2500\u2500\u2510"));
  assert.ok(isPictureLine("  \u2588\u2588 THE CAVE"));
  assert.ok(!isPictureLine("Hello, world."));
  assert.strictEqual(pictureText(["\u2588\u2588\u2588", "   "], "The title of DEMO"),
                     "The title of DEMO");
  assert.strictEqual(pictureText(["\u2502 F1 \u2502 F2 \u2502", "\u2588 GET \u2588"], "x"),
                     "F1 F2. GET");
});

test("a picture centred on the game's screen is measured without the blanks before it", () => {
  const cases = [
    // lines, the blanks left out, the columns shown
    [["          \u2588\u2588\u2588\u2588   ", "            AB", ""], 10, 4],
    [["\u2588\u2588", "   \u2588"], 0, 4],
    [["   ", ""], 0, 1],
    [["    \u2554\u2550\u2557"], 4, 3],
  ];
  for (const [lines, indent, columns] of cases)
    assert.deepStrictEqual(pictureMeasure(lines), {indent, columns}, JSON.stringify(lines));
});
