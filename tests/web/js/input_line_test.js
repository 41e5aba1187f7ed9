// The input field's history (Up and Down as established players have them) and the typed
// characters taken to the PC character set.
"use strict";
const test = require("node:test");
const assert = require("node:assert");
const {History, plainText} = require("../../../web/input-line.js");

test("Up and Down walk the lines entered and come back to the line being typed", () => {
  const h = new History();
  assert.strictEqual(h.move(-1, "x"), null);  // nothing entered yet
  for (const line of ["look", "get lamp", "get lamp", "", "north"]) h.add(line);
  assert.deepStrictEqual(h.lines, ["look", "get lamp", "north"]);  // no repeats, no blanks
  assert.strictEqual(h.move(-1, "half typ"), "north");
  assert.strictEqual(h.move(-1, "north"), "get lamp");
  assert.strictEqual(h.move(-1, "get lamp"), "look");
  assert.strictEqual(h.move(-1, "look"), null);
  assert.strictEqual(h.move(1, "look"), "get lamp");
  assert.strictEqual(h.move(1, "get lamp"), "north");
  assert.strictEqual(h.move(1, "north"), "half typ");
  assert.strictEqual(h.move(1, "half typ"), null);
  h.add("south");
  assert.strictEqual(h.move(-1, ""), "south");
});

test("the history keeps its last lines only", () => {
  const h = new History(3);
  for (const line of ["a", "b", "c", "d"]) h.add(line);
  assert.deepStrictEqual(h.lines, ["b", "c", "d"]);
});

test("typographic characters become the plain ones the game knows", () => {
  assert.strictEqual(plainText("say \u201chello\u201d \u2014 it\u2019s"), "say \"hello\" - it's");
  assert.strictEqual(plainText("cafe\u0301"), "caf\u00e9");  // composed, as the PC has it
});
