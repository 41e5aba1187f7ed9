// A .zip archive of a few files, stored as they are (the archive readers of every system
// read the stored method).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "format/game_files.hpp"

namespace quorl {

// The CRC-32 of the bytes, as .zip archives and PNG images use it.
uint32_t Crc32(const uint8_t* bytes, std::size_t size);

// The archive's bytes: the files in the given order, dated dos_date/dos_time (the MS-DOS
// forms), so that one game gives the same archive on every build.
std::vector<uint8_t> ZipArchive(const std::vector<FileImage>& files, uint16_t dos_date = 0x5A21,
                                uint16_t dos_time = 0);

}  // namespace quorl
