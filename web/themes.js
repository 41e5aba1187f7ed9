// The reader's choices for the page: the theme (light, dark, or the game's own colours) and
// the size of the text, remembered in the browser. Loaded in the page's head, so that the
// first paint is already in the chosen theme.
"use strict";

(function (root) {
  // Every pair of a text colour and the background it is shown on, for the light and dark
  // themes; each passes 4.5:1 (tests/web/js/themes_test.js measures them).
  const THEMES = {
    light: {
      background: "#fbfaf6", text: "#1b1b1b", muted: "#4d4d4d", echo: "#0a4a85",
      panel: "#ecebe4", panelText: "#1b1b1b", accent: "#0a4a85", border: "#767676",
      buttonBackground: "#ffffff", buttonText: "#1b1b1b", messageBackground: "#a00000",
      messageText: "#ffffff",
    },
    dark: {
      background: "#121212", text: "#e8e8e8", muted: "#b8b8b8", echo: "#9fd2ff",
      panel: "#1e1e1e", panelText: "#e8e8e8", accent: "#9fd2ff", border: "#8a8a8a",
      buttonBackground: "#2b2b2b", buttonText: "#f0f0f0", messageBackground: "#a00000",
      messageText: "#ffffff",
    },
    // The game's own colours are the PC's, as the game sets them, on the page's dark frame.
    game: {
      background: "#000000", text: "#aaaaaa", muted: "#b8b8b8", echo: "#ffffff",
      panel: "#1e1e1e", panelText: "#e8e8e8", accent: "#9fd2ff", border: "#8a8a8a",
      buttonBackground: "#2b2b2b", buttonText: "#f0f0f0", messageBackground: "#a00000",
      messageText: "#ffffff",
    },
  };
  // The pairs that must pass, as [text, background] names of a theme.
  const PAIRS = [["text", "background"], ["muted", "background"], ["echo", "background"],
                 ["panelText", "panel"], ["accent", "panel"], ["accent", "background"],
                 ["buttonText", "buttonBackground"], ["messageText", "messageBackground"]];
  const NAMES = {light: "Light", dark: "Dark", game: "The game's colours"};
  // The text's size, as a factor of the page's 1.125 rem (18 CSS px at the browser's usual
  // setting): never below 16 px unless the reader asks for it.
  const SIZES = [0.8, 0.9, 1, 1.15, 1.3, 1.5, 1.75, 2];
  const DEFAULT_SIZE = 2;

  // The relative luminance and the contrast ratio of two colours "#rrggbb", as WCAG has them.
  function luminance(hex) {
    const channel = (i) => {
      const c = parseInt(hex.slice(1 + 2 * i, 3 + 2 * i), 16) / 255;
      return c <= 0.03928 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
    };
    return 0.2126 * channel(0) + 0.7152 * channel(1) + 0.0722 * channel(2);
  }
  function contrast(a, b) {
    const [hi, lo] = [luminance(a), luminance(b)].sort((x, y) => y - x);
    return (hi + 0.05) / (lo + 0.05);
  }

  function read(storage, key) {
    try {
      return storage.getItem(key);
    } catch (e) {
      return null;
    }
  }
  function write(storage, key, value) {
    try {
      storage.setItem(key, value);
    } catch (e) { /* private browsing: not remembered */ }
  }

  // The remembered choices, or the defaults: the theme the system prefers, light or dark.
  function load(storage, prefersDark) {
    let theme = read(storage, "quorl-theme");
    if (!THEMES[theme]) theme = prefersDark ? "dark" : "light";
    const kept = read(storage, "quorl-text-size");
    let size = kept === null ? DEFAULT_SIZE : Number(kept);
    if (!Number.isInteger(size) || size < 0 || size >= SIZES.length) size = DEFAULT_SIZE;
    return {theme, size};
  }

  function apply(documentElement, choices) {
    const colours = THEMES[choices.theme];
    // panelText becomes --panel-text.
    for (const [name, value] of Object.entries(colours)) {
      const property = `--${name.replace(/[A-Z]/g, (c) => `-${c.toLowerCase()}`)}`;
      documentElement.style.setProperty(property, value);
    }
    documentElement.dataset.theme = choices.theme;
    documentElement.style.setProperty("--text-scale", String(SIZES[choices.size]));
    documentElement.style.colorScheme = choices.theme === "light" ? "light" : "dark";
  }

  function save(storage, choices) {
    write(storage, "quorl-theme", choices.theme);
    write(storage, "quorl-text-size", String(choices.size));
  }

  const api = {THEMES, PAIRS, NAMES, SIZES, DEFAULT_SIZE, contrast, load, apply, save};
  if (typeof module !== "undefined" && module.exports) {
    module.exports = api;
  } else {
    root.QuorlThemes = api;
    // At once, before the body is drawn.
    const dark = root.matchMedia && root.matchMedia("(prefers-color-scheme: dark)").matches;
    root.quorlChoices = load(root.localStorage, dark);
    apply(root.document.documentElement, root.quorlChoices);
  }
})(this);
