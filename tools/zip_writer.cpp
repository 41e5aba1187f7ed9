// A .zip archive of a few files, stored.
#include "zip_writer.hpp"

#include <array>
#include <stdexcept>

namespace quorl {

namespace {

// Low byte first, as .zip wants its numbers: 0x1234 is written as 34 12.
void Put16(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(static_cast<uint8_t>(v & 0xFF));
  out.push_back(static_cast<uint8_t>((v >> 8) & 0xFF));
}

// The low half goes first, so 0x04034B50 comes out as 50 4B 03 04, which begins with the letters
// PK.
void Put32(std::vector<uint8_t>& out, uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}

}  // namespace

uint32_t Crc32(const uint8_t* bytes, std::size_t size) {
  // Built once, on the first call. Each entry is the remainder of one byte value after eight
  // shifts with the bit-reversed polynomial, which lets the loop below take a whole byte per step.
  static const std::array<uint32_t, 256> table = [] {
    std::array<uint32_t, 256> t{};
    for (uint32_t n = 0; n < 256; ++n) {
      uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  // The register starts with all bits set and is inverted at the end; for no bytes the two cancel
  // and the result is 0.
  uint32_t c = 0xFFFFFFFFu;
  for (std::size_t i = 0; i < size; ++i) c = table[(c ^ bytes[i]) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

// Builds two buffers side by side: out takes a header, name and bytes per file, while directory
// collects the matching entries, to be appended after the last file.
std::vector<uint8_t> ZipArchive(const std::vector<FileImage>& files, uint16_t dos_date,
                                uint16_t dos_time) {
  std::vector<uint8_t> out, directory;
  for (const FileImage& f : files) {
    // A game's files are small: the archive needs none of the 64-bit extensions.
    if (f.bytes.size() > 0x7FFFFFFF || f.name.size() > 0xFFFF)
      throw std::runtime_error(f.name + " is too large for the archive");
    uint32_t crc = Crc32(f.bytes.data(), f.bytes.size());
    uint32_t size = static_cast<uint32_t>(f.bytes.size());
    // Must be taken before the header is written, as the directory entry points at its start. The
    // first file is at 0; with a name of 5 bytes and 100 bytes of content, the next is at 30 + 5 +
    // 100 = 135.
    uint32_t offset = static_cast<uint32_t>(out.size());
    // These fields stand in the same order in the local header and the directory entry, so one
    // lambda writes both and they cannot disagree.
    auto common = [&](std::vector<uint8_t>& to) {
      Put16(to, 10);  // the version needed: 1.0, stored files
      Put16(to, 0);   // no flags
      Put16(to, 0);   // stored
      Put16(to, dos_time);
      Put16(to, dos_date);
      Put32(to, crc);
      // The compressed and the uncompressed size, equal because the bytes are stored.
      Put32(to, size);
      Put32(to, size);
      Put16(to, static_cast<uint32_t>(f.name.size()));
      Put16(to, 0);  // no extra field
    };
    Put32(out, 0x04034B50);
    common(out);
    out.insert(out.end(), f.name.begin(), f.name.end());
    out.insert(out.end(), f.bytes.begin(), f.bytes.end());

    Put32(directory, 0x02014B50);
    Put16(directory, 20);  // made by: MS-DOS, 2.0
    common(directory);
    Put16(directory, 0);  // no comment
    Put16(directory, 0);  // disk 0
    Put16(directory, 0);  // no internal attributes
    Put32(directory, 0);  // no external attributes
    Put32(directory, offset);
    directory.insert(directory.end(), f.name.begin(), f.name.end());
  }
  // Taken before the directory is appended, since the end record must give the position where it
  // starts.
  uint32_t directory_at = static_cast<uint32_t>(out.size());
  out.insert(out.end(), directory.begin(), directory.end());
  Put32(out, 0x06054B50);
  // This disk and the disk where the directory starts, both 0 in an archive of one piece. The
  // number of files then follows twice: on this disk and in total.
  Put16(out, 0);
  Put16(out, 0);
  Put16(out, static_cast<uint32_t>(files.size()));
  Put16(out, static_cast<uint32_t>(files.size()));
  Put32(out, static_cast<uint32_t>(directory.size()));
  Put32(out, directory_at);
  Put16(out, 0);  // no comment
  return out;
}

}  // namespace quorl
