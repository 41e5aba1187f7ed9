// The game in progress kept in the browser's storage, as the page sees it: the program keeps
// it after every turn beside the game's folder (FOLDER.kept) and resumes it when the page
// starts the game again; this module chooses resume or afresh, asks before Restart, and offers
// the session's transcript and all of the game's saved games as downloads.
"use strict";

const QuorlAutosave = (() => {
  // The options that resume the kept game, or start afresh (and drop it).
  function startArgs(afresh) {
    return [afresh ? "--no-resume" : "--resume"];
  }

  // ---- Downloads -------------------------------------------------------------------------

  const CRC_TABLE = (() => {
    const table = new Uint32Array(256);
    for (let i = 0; i < 256; ++i) {
      let c = i;
      for (let k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320 ^ (c >>> 1) : c >>> 1;
      table[i] = c >>> 0;
    }
    return table;
  })();

  function crc32(bytes) {
    let c = 0xFFFFFFFF;
    for (const b of bytes) c = CRC_TABLE[(c ^ b) & 0xff] ^ (c >>> 8);
    return (c ^ 0xFFFFFFFF) >>> 0;
  }

  // A zip file that stores the files as they are: [{name, data}] in, its bytes out.
  function zipOf(files) {
    const encoder = new TextEncoder();
    const parts = [];
    const central = [];
    let offset = 0;
    for (const file of files) {
      const name = encoder.encode(file.name);
      const crc = crc32(file.data);
      const local = new DataView(new ArrayBuffer(30));
      local.setUint32(0, 0x04034b50, true);
      local.setUint16(4, 20, true);
      local.setUint32(14, crc, true);
      local.setUint32(18, file.data.length, true);
      local.setUint32(22, file.data.length, true);
      local.setUint16(26, name.length, true);
      parts.push(new Uint8Array(local.buffer), name, file.data);
      const entry = new DataView(new ArrayBuffer(46));
      entry.setUint32(0, 0x02014b50, true);
      entry.setUint16(4, 20, true);
      entry.setUint16(6, 20, true);
      entry.setUint32(16, crc, true);
      entry.setUint32(20, file.data.length, true);
      entry.setUint32(24, file.data.length, true);
      entry.setUint16(28, name.length, true);
      entry.setUint32(42, offset, true);
      central.push(new Uint8Array(entry.buffer), name);
      offset += 30 + name.length + file.data.length;
    }
    const centralSize = central.reduce((n, p) => n + p.length, 0);
    const end = new DataView(new ArrayBuffer(22));
    end.setUint32(0, 0x06054b50, true);
    end.setUint16(8, files.length, true);
    end.setUint16(10, files.length, true);
    end.setUint32(12, centralSize, true);
    end.setUint32(16, offset, true);
    const all = [...parts, ...central, new Uint8Array(end.buffer)];
    const out = new Uint8Array(all.reduce((n, p) => n + p.length, 0));
    let at = 0;
    for (const p of all) {
      out.set(p, at);
      at += p.length;
    }
    return out;
  }

  function download(name, data, type) {
    const a = document.createElement("a");
    a.href = URL.createObjectURL(new Blob([data], {type}));
    a.download = name;
    document.body.appendChild(a);
    a.click();
    a.remove();
    setTimeout(() => URL.revokeObjectURL(a.href), 1000);
  }

  // The files of a folder of the game's storage whose names end so.
  function filesIn(FS, folder, ending) {
    try {
      return FS.readdir(folder).filter((name) => name.toUpperCase().endsWith(ending.toUpperCase()))
          .sort().map((name) => ({name, data: FS.readFile(`${folder}/${name}`)}));
    } catch (e) {
      return [];
    }
  }

  // The game now played, from the page: {FS, folder, name, message(text)}, or null.
  let current = () => null;

  function downloadTranscript() {
    const run = current();
    if (!run) return;
    const [transcript] = filesIn(run.FS, `${run.folder}.kept`, ".transcript.txt");
    if (!transcript) {
      run.message("There is no transcript of this session yet: it begins with the first turn.");
      return;
    }
    download(`${run.name}-transcript.txt`, transcript.data, "text/plain;charset=utf-8");
  }

  function downloadSavedGames() {
    const run = current();
    if (!run) return;
    const saves = filesIn(run.FS, run.folder, ".$AV");
    if (saves.length === 0) {
      run.message("There are no saved games of this game yet: SAVE or /save makes one.");
      return;
    }
    download(`${run.name}-saved-games.zip`, zipOf(saves), "application/zip");
  }

  // ---- Restart ---------------------------------------------------------------------------

  // Restart asks once: its box offers to start afresh or to go on playing.
  function confirmRestart(restart) {
    const box = document.getElementById("restart-confirm");
    box.hidden = false;
    document.getElementById("restart-yes").focus();
    const done = (yes) => {
      box.hidden = true;
      document.getElementById("restart-yes").onclick = null;
      document.getElementById("restart-no").onclick = null;
      if (yes) restart();
      else document.getElementById("screen").focus();
    };
    document.getElementById("restart-yes").onclick = () => done(true);
    document.getElementById("restart-no").onclick = () => done(false);
  }

  // The page hands in how to find the game now played.
  function attach(find) {
    current = find;
    document.getElementById("download-transcript").addEventListener("click", downloadTranscript);
    document.getElementById("download-saves").addEventListener("click", downloadSavedGames);
  }

  return {startArgs, confirmRestart, attach, zipOf, crc32};
})();
