// The page's map panel: the rooms the player has seen and the moves between them, drawn as SVG
// from the layout the game computes (the one /map draws), centred on the player's room; with
// zoom, and the same rooms and moves as a list for screen readers.
"use strict";

window.QuorlMapPanel = (() => {
  const SVG = "http://www.w3.org/2000/svg";
  // One cell of the grid in the drawing's units (pixels at zoom 1), and a room's box in it.
  const CELL_X = 170;
  const CELL_Y = 104;
  const BOX_W = 136;
  const BOX_H = 60;
  const NAME_LINE = 17;  // characters on a line of a room's name
  const ZOOM_MIN = 0.35;
  const ZOOM_MAX = 3;
  const OPPOSITE = {
    north: "south", south: "north", east: "west", west: "east", northeast: "southwest",
    southwest: "northeast", northwest: "southeast", southeast: "northwest",
  };
  const STEPS = {
    north: [0, -1], south: [0, 1], east: [1, 0], west: [-1, 0], northeast: [1, -1],
    northwest: [-1, -1], southeast: [1, 1], southwest: [-1, 1],
  };

  let page = null;
  let panel = null;
  let drawing = null;
  let list = null;
  let toggle = null;
  let zoom = 1;
  let layout = null;
  let drawn = "";  // the layout last drawn, as JSON

  function element(name, attributes = {}, parent = null, namespace = null) {
    const e = namespace ? document.createElementNS(namespace, name) : document.createElement(name);
    for (const [key, value] of Object.entries(attributes)) e.setAttribute(key, value);
    if (parent) parent.appendChild(e);
    return e;
  }

  function button(label, text, parent, onClick) {
    const b = element("button", {type: "button", "aria-label": label}, parent);
    b.textContent = text;
    // The panel's buttons never take the keys from the game.
    b.addEventListener("pointerdown", (event) => event.preventDefault());
    b.addEventListener("click", onClick);
    return b;
  }

  function build() {
    toggle = element("button", {type: "button", id: "map-toggle", "aria-expanded": "false",
                                "aria-controls": "map-panel"});
    toggle.textContent = "Map";
    toggle.addEventListener("click", () => show(panel.hidden));
    // In the page's header, in sight in either view and on a phone, whose menu is folded.
    const home = document.getElementById("page-header") || document.querySelector("#menu .buttons");
    if (home) home.appendChild(toggle);

    panel = element("section", {id: "map-panel", "aria-label": "Map of the rooms seen"});
    panel.hidden = true;
    const tools = element("div", {class: "map-tools"}, panel);
    const title = element("h2", {id: "map-title"}, tools);
    title.textContent = "Map";
    button("Zoom out", "\u2212", tools, () => setZoom(zoom / 1.25));
    button("Zoom in", "+", tools, () => setZoom(zoom * 1.25));
    button("Close the map", "\u2715", tools, () => show(false));
    drawing = element("svg", {id: "map-drawing", role: "img",
                              "aria-label": "The map: the same rooms as the list below"},
                      panel, SVG);
    drawing.addEventListener("wheel", (event) => {
      event.preventDefault();
      setZoom(zoom * (event.deltaY < 0 ? 1.1 : 1 / 1.1));
    }, {passive: false});
    const details = element("details", {id: "map-list-box", open: ""}, panel);
    const summary = element("summary", {}, details);
    summary.textContent = "Rooms and moves as a list";
    list = element("div", {id: "map-list"}, details);
    document.body.appendChild(panel);
    window.addEventListener("resize", () => place());
  }

  function show(open) {
    panel.hidden = !open;
    toggle.setAttribute("aria-expanded", String(open));
    document.body.classList.toggle("map-open", open);
    if (open) {
      refresh();
      place();
    } else {
      page.focus();
    }
  }

  function setZoom(value) {
    zoom = Math.min(ZOOM_MAX, Math.max(ZOOM_MIN, value));
    panel.dataset.zoom = zoom.toFixed(2);
    place();
  }

  function refresh() {
    if (!panel || panel.hidden) return;
    const answer = page.ask("map");
    if (!answer) return;
    // The game waits after every key: draw only when the map has changed.
    const text = JSON.stringify(answer);
    if (text === drawn) return;
    drawn = text;
    layout = answer;
    draw();
    describe();
  }

  const centreX = (room) => room.x * CELL_X + CELL_X / 2;
  const centreY = (room) => room.y * CELL_Y + CELL_Y / 2;

  // The name in at most two lines, broken at a blank where it can be.
  function nameLines(name) {
    if (name.length <= NAME_LINE) return [name];
    let cut = name.lastIndexOf(" ", NAME_LINE);
    if (cut <= 0) cut = NAME_LINE;
    const rest = name.slice(cut).trim();
    return [name.slice(0, cut), rest.length > NAME_LINE ? `${rest.slice(0, NAME_LINE - 1)}…` : rest];
  }

  function draw() {
    drawing.textContent = "";
    const defs = element("defs", {}, drawing, SVG);
    const arrow = element("marker", {id: "map-arrow", viewBox: "0 0 10 10", refX: "9", refY: "5",
                                     markerWidth: "7", markerHeight: "7",
                                     orient: "auto-start-reverse"}, defs, SVG);
    element("path", {d: "M0,0 L10,5 L0,10 z", class: "map-arrow-head"}, arrow, SVG);
    const byNumber = new Map(layout.rooms.map((r) => [r.room, r]));
    for (const link of layout.links) {
      const a = byNumber.get(link.from), b = byNumber.get(link.to);
      if (!a || !b) continue;
      const line = element("line", {
        class: link.oneWay ? "map-link one-way" : "map-link",
        x1: centreX(a) + link.dx * BOX_W / 2, y1: centreY(a) + link.dy * BOX_H / 2,
        x2: centreX(b) - link.dx * BOX_W / 2, y2: centreY(b) - link.dy * BOX_H / 2,
      }, drawing, SVG);
      if (link.oneWay) line.setAttribute("marker-end", "url(#map-arrow)");
    }
    // The moves the grid cannot show: a dashed bow from room to room, named by its way.
    for (const note of layout.notes) {
      const a = byNumber.get(note.from), b = byNumber.get(note.to);
      if (!a || !b || a === b || note.kind === "one way") continue;
      const x1 = centreX(a), y1 = centreY(a), x2 = centreX(b), y2 = centreY(b);
      // To the left of the way it goes: the way back bows to the other side.
      const length = Math.hypot(x2 - x1, y2 - y1) || 1;
      const bow = Math.min(90, 30 + length / 4);
      const cx = (x1 + x2) / 2 - (y2 - y1) / length * bow;
      const cy = (y1 + y2) / 2 + (x2 - x1) / length * bow;
      element("path", {class: "map-move", d: `M${x1},${y1} Q${cx},${cy} ${x2},${y2}`,
                       "marker-end": "url(#map-arrow)"}, drawing, SVG);
      const label = element("text", {class: "map-move-label", x: (x1 + x2) / 4 + cx / 2,
                                     y: (y1 + y2) / 4 + cy / 2 + 5, "text-anchor": "middle"},
                            drawing, SVG);
      label.textContent = note.way;
    }
    for (const room of layout.rooms) {
      const g = element("g", {class: room.current ? "map-room current" : "map-room",
                              "data-room": room.room}, drawing, SVG);
      const x = centreX(room), y = centreY(room);
      element("rect", {x: x - BOX_W / 2, y: y - BOX_H / 2, width: BOX_W, height: BOX_H, rx: 6},
              g, SVG);
      const lines = nameLines(room.name);
      lines.forEach((text, i) => {
        const t = element("text", {x, y: y + (i - (lines.length - 1) / 2) * 18 + 5,
                                   "text-anchor": "middle"}, g, SVG);
        t.textContent = text;
      });
      const marks = (room.up ? "\u25B2" : "") + (room.down ? "\u25BC" : "");
      if (marks) {
        const t = element("text", {x: x + BOX_W / 2 - 6, y: y - BOX_H / 2 + 14,
                                   "text-anchor": "end", class: "map-updown"}, g, SVG);
        t.textContent = marks;
      }
      for (const way of room.unknown) {
        const [dx, dy] = STEPS[way];
        const x1 = x + dx * BOX_W / 2, y1 = y + dy * BOX_H / 2;
        const x2 = x1 + dx * 18, y2 = y1 + dy * 14;
        element("line", {class: "map-unknown", x1, y1, x2, y2}, g, SVG);
        const t = element("text", {x: x2 + dx * 8, y: y2 + dy * 8 + 5, "text-anchor": "middle",
                                   class: "map-unknown-mark"}, g, SVG);
        t.textContent = "?";
      }
    }
    const here = layout.rooms.find((r) => r.current);
    panel.dataset.rooms = String(layout.rooms.length);
    panel.dataset.current = here ? here.name : "";
    place();
  }

  // The view follows the player: his room in the middle, at the zoom chosen.
  function place() {
    if (!layout || panel.hidden) return;
    const here = layout.rooms.find((r) => r.current) || layout.rooms[0];
    const width = Math.max(1, drawing.clientWidth) / zoom;
    const height = Math.max(1, drawing.clientHeight) / zoom;
    const x = here ? centreX(here) : 0, y = here ? centreY(here) : 0;
    drawing.setAttribute("viewBox", `${x - width / 2} ${y - height / 2} ${width} ${height}`);
  }

  // The same map in words: each room with the ways known from it, then the moves the grid
  // cannot show.
  function describe() {
    list.textContent = "";
    const byNumber = new Map(layout.rooms.map((r) => [r.room, r]));
    const rooms = element("ul", {class: "map-rooms"}, list);
    for (const room of layout.rooms) {
      const ways = [];
      for (const link of layout.links) {
        if (link.from === room.room) ways.push(`${link.way} to ${byNumber.get(link.to).name}` +
                                               (link.oneWay ? " (one way)" : ""));
        else if (link.to === room.room && !link.oneWay)
          ways.push(`${OPPOSITE[link.way]} to ${byNumber.get(link.from).name}`);
      }
      for (const note of layout.notes)
        if (note.from === room.room && note.kind !== "one way") ways.push(note.text.slice(note.text.indexOf(": ") + 2));
      if (room.unknown.length) ways.push(`not taken yet: ${room.unknown.join(", ")}`);
      const item = element("li", {}, rooms);
      item.textContent = `${room.name}${room.current ? " (you are here)" : ""}` +
                         (ways.length ? `: ${ways.join("; ")}.` : ".");
    }
  }

  return {
    attach(thePage) {
      page = thePage;
      build();
      page.onWaiting(refresh);
    },
    show,
  };
})();
