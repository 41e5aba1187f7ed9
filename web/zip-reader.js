// Reads the files out of a .zip archive (stored or deflated entries), for opening a game from
// one. An archive comes from anywhere: every offset and size is checked before it is used.
"use strict";

const QuorlZip = (() => {
  const MAX_TOTAL = 64 * 1024 * 1024;  // more than any game set; stops an archive bomb

  class ZipError extends Error {}

  function u16(view, at) { return view.getUint16(at, true); }
  function u32(view, at) { return view.getUint32(at, true); }

  function need(view, at, length, what) {
    if (at < 0 || length < 0 || at + length > view.byteLength)
      throw new ZipError(`the archive is damaged: ${what} runs past its end`);
  }

  function findEnd(view) {
    const last = view.byteLength - 22;
    for (let at = last; at >= 0 && at >= last - 65535; --at)
      if (u32(view, at) === 0x06054b50) return at;
    throw new ZipError("this is not a .zip archive (no central directory)");
  }

  async function inflate(bytes) {
    const stream = new Blob([bytes]).stream().pipeThrough(new DecompressionStream("deflate-raw"));
    return new Uint8Array(await new Response(stream).arrayBuffer());
  }

  // The files of the archive as [{name, data}], folders left out; name is without its path.
  async function read(buffer) {
    const view = new DataView(buffer);
    if (view.byteLength < 22) throw new ZipError("this is not a .zip archive (too short)");
    const end = findEnd(view);
    const count = u16(view, end + 10);
    let at = u32(view, end + 16);
    const files = [];
    let total = 0;
    for (let i = 0; i < count; ++i) {
      need(view, at, 46, "the central directory");
      if (u32(view, at) !== 0x02014b50)
        throw new ZipError("the archive is damaged: bad directory entry");
      const flags = u16(view, at + 8);
      const method = u16(view, at + 10);
      const packed = u32(view, at + 20);
      const size = u32(view, at + 24);
      const nameLength = u16(view, at + 28);
      const skip = nameLength + u16(view, at + 30) + u16(view, at + 32);
      const local = u32(view, at + 42);
      need(view, at + 46, skip, "a directory entry");
      const path = new TextDecoder().decode(new Uint8Array(buffer, at + 46, nameLength));
      at += 46 + skip;
      if (path.endsWith("/") || path.endsWith("\\")) continue;
      // Some archivers of old write their folders with backslashes.
      const name = path.split(/[\\/]/).pop();
      if (flags & 1) throw new ZipError(`${name} is encrypted in the archive`);
      if (packed === 0xffffffff || size === 0xffffffff)
        throw new ZipError("the archive is too large (zip64)");
      total += size;
      if (total > MAX_TOTAL) throw new ZipError("the archive holds far more than a game's files");
      need(view, local, 30, `the entry of ${name}`);
      if (u32(view, local) !== 0x04034b50) throw new ZipError(`the archive is damaged at ${name}`);
      const start = local + 30 + u16(view, local + 26) + u16(view, local + 28);
      need(view, start, packed, `the data of ${name}`);
      const raw = new Uint8Array(buffer, start, packed);
      let data;
      if (method === 0) {
        data = raw.slice();
      } else if (method === 8) {
        try {
          data = await inflate(raw);
        } catch (e) {
          throw new ZipError(`the archive is damaged: ${name} cannot be unpacked`);
        }
      } else {
        throw new ZipError(`${name} is packed in a way this page cannot read (method ${method})`);
      }
      if (data.length !== size)
        throw new ZipError(`the archive is damaged: ${name} has the wrong length`);
      files.push({name, data});
    }
    return files;
  }

  return {read, ZipError};
})();
