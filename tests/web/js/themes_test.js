// The page's themes: every text of the light and dark themes passes 4.5:1 on its background;
// the choices are read back as they were saved, and nonsense is taken as the default.
"use strict";
const test = require("node:test");
const assert = require("node:assert");
const themes = require("../../../web/themes.js");

test("every text of the light and dark themes passes AA contrast", () => {
  for (const name of ["light", "dark"]) {
    for (const [text, background] of themes.PAIRS) {
      const colours = themes.THEMES[name];
      const ratio = themes.contrast(colours[text], colours[background]);
      assert.ok(ratio >= 4.5, `${name}: ${text} on ${background} is ${ratio.toFixed(2)}:1`);
    }
  }
});

test("the contrast ratio is WCAG's", () => {
  assert.strictEqual(themes.contrast("#000000", "#ffffff"), 21);
  assert.strictEqual(themes.contrast("#777777", "#777777"), 1);
  // Grey 767676 on white is the lightest grey that passes.
  assert.ok(Math.abs(themes.contrast("#767676", "#ffffff") - 4.54) < 0.01);
});

function storage(entries = {}) {
  const map = new Map(Object.entries(entries));
  return {getItem: (k) => (map.has(k) ? map.get(k) : null), setItem: (k, v) => map.set(k, v)};
}

test("the choices are remembered; the default follows the system and passes", () => {
  assert.deepStrictEqual(themes.load(storage(), false), {theme: "light", size: themes.DEFAULT_SIZE});
  assert.deepStrictEqual(themes.load(storage(), true), {theme: "dark", size: themes.DEFAULT_SIZE});
  const kept = storage();
  themes.save(kept, {theme: "game", size: 5});
  assert.deepStrictEqual(themes.load(kept, false), {theme: "game", size: 5});
  for (const [theme, size] of [["purple", "3"], ["dark", "99"], ["dark", "-1"], ["dark", "x"],
                               ["dark", "1.5"]]) {
    const choices = themes.load(storage({"quorl-theme": theme, "quorl-text-size": size}), false);
    assert.ok(choices.theme in themes.THEMES);
    assert.ok(Number.isInteger(choices.size) && choices.size >= 0 &&
              choices.size < themes.SIZES.length, `${theme} ${size}`);
  }
});

test("the default size is at least 16 px", () => {
  assert.ok(18 * themes.SIZES[themes.DEFAULT_SIZE] >= 16);
});
