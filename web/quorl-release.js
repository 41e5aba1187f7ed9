// A released game's cover: shown over the page before play, with the title, the author and
// the headline, until the player presses a key or the button (quorl-build --release).
"use strict";

(() => {
  const release = window.quorlRelease;
  if (!release || !release.cover) return;

  function show() {
    const cover = document.createElement("div");
    cover.id = "release-cover";
    cover.setAttribute("role", "dialog");
    cover.setAttribute("aria-label", release.title);
    cover.style.cssText = "position:fixed;inset:0;z-index:10;display:flex;flex-direction:column;" +
        "align-items:center;justify-content:center;gap:0.8em;padding:1em;background:#000;" +
        "color:#ddd;font-family:sans-serif;text-align:center";
    const image = document.createElement("img");
    image.src = release.cover;
    image.alt = `The cover of ${release.title}`;
    image.style.cssText = "max-width:min(90vw,600px);max-height:60vh;object-fit:contain";
    const title = document.createElement("h1");
    title.textContent = release.title;
    title.style.cssText = "margin:0;font-size:1.6em";
    const byline = document.createElement("p");
    byline.textContent = [release.headline, release.author && `by ${release.author}`]
        .filter((part) => part).join(" ");
    byline.style.margin = "0";
    const play = document.createElement("button");
    play.type = "button";
    play.id = "release-play";
    play.textContent = "Play";
    play.style.cssText = "font-size:1.2em;padding:0.4em 2em";
    cover.append(image, title, byline, play);
    document.body.appendChild(cover);
    play.focus();

    // The key that ends the cover is not the game's.
    const close = (event) => {
      event.preventDefault();
      event.stopImmediatePropagation();
      window.removeEventListener("keydown", close, true);
      cover.remove();
      const screen = document.getElementById("screen");
      if (screen) screen.focus();
    };
    window.addEventListener("keydown", close, true);
    play.addEventListener("click", close);
  }

  if (document.readyState === "loading") document.addEventListener("DOMContentLoaded", show);
  else show();
})();
