// The autosave file's container.
#include "format/autosave_file.hpp"

#include <algorithm>
#include <array>

namespace quorl {

namespace {

// Builds and checks the autosave container in memory. PackAutosave writes the parts in order and
// seals them with a check sum over all that precedes it. UnpackAutosave tests the frame first,
// then walks the sections with an AutosaveReader, whose failed flag stays set once a read runs
// short. A refusal leaves a problem text and no sections.
constexpr std::string_view kMagic = "quorl autosave\n";

constexpr std::array<uint32_t, 256> MakeCrcTable() {
  std::array<uint32_t, 256> table{};
  for (uint32_t i = 0; i < 256; ++i) {
    uint32_t c = i;
    for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    table[i] = c;
  }
  return table;
}
constexpr std::array<uint32_t, 256> kCrcTable = MakeCrcTable();

void PutNumber(std::string& out, uint64_t n, int bytes) {
  // Lowest byte first: 258 in 2 bytes is appended as 2, then 1.
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((n >> (8 * i)) & 0xff));
}

bool ValidName(std::string_view name) {
  return !name.empty() && name.size() <= 40 && std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.';
  });
}

}  // namespace

uint32_t Crc32(std::string_view bytes) {
  uint32_t c = 0xFFFFFFFFu;
  for (char ch : bytes) c = kCrcTable[(c ^ static_cast<uint8_t>(ch)) & 0xff] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

std::string PackAutosave(const std::vector<AutosaveSection>& sections) {
  std::string out(kMagic);
  out.push_back(static_cast<char>(kAutosaveVersion));
  PutNumber(out, sections.size(), 2);
  for (const AutosaveSection& s : sections) {
    out.push_back(static_cast<char>(s.name.size()));
    out += s.name;
    PutNumber(out, s.bytes.size(), 4);
    out += s.bytes;
  }
  // The sum is computed before PutNumber appends to out, so it doesn't cover its own four bytes.
  PutNumber(out, Crc32(out), 4);
  return out;
}

const AutosaveSection* UnpackedAutosave::Find(std::string_view name) const {
  for (const AutosaveSection& s : sections)
    if (s.name == name) return &s;
  return nullptr;
}

UnpackedAutosave UnpackAutosave(std::string_view bytes) {
  UnpackedAutosave u;
  // Drops the sections gathered so far, so a caller never sees part of a damaged file; foreign
  // keeps its value.
  auto fail = [&](std::string why) {
    u.sections.clear();
    u.problem = std::move(why);
    return u;
  };
  if (!bytes.starts_with(kMagic)) {
    u.foreign = true;
    return fail("it is no autosave of quorl");
  }
  if (bytes.size() > kAutosaveLimit) return fail("it is larger than any autosave");
  // The smallest autosave, one without sections, has 15 + 1 + 2 + 4 = 22 bytes. The subtractions
  // of 4 below rely on this test, as they would wrap on shorter input.
  if (bytes.size() < kMagic.size() + 1 + 2 + 4) return fail("it is cut short");
  if (static_cast<uint8_t>(bytes[kMagic.size()]) != kAutosaveVersion)
    return fail("it was made by another version of quorl");
  std::string_view body = bytes.substr(0, bytes.size() - 4);
  AutosaveReader check{bytes, bytes.size() - 4};
  if (check.Number(4) != Crc32(body)) return fail("its check sum is wrong");
  // Starts at the section count, past the version byte; body ends before the check sum, so no
  // section can reach into it.
  AutosaveReader r{body, kMagic.size() + 1};
  auto count = static_cast<std::size_t>(r.Number(2));
  if (count > kAutosaveSectionLimit) return fail("it holds too many sections");
  for (std::size_t i = 0; i < count; ++i) {
    auto name_size = static_cast<std::size_t>(r.Number(1));
    std::string name(r.Take(name_size));
    auto size = static_cast<std::size_t>(r.Number(4));
    std::string_view section = r.Take(size);
    // One test serves all four reads above, since failed is never reset.
    if (r.failed) return fail("a section goes past the end");
    if (!ValidName(name)) return fail("a section has no valid name");
    if (u.Find(name)) return fail("the section " + name + " is there twice");
    u.sections.push_back({name, std::string(section)});
  }
  if (r.at != body.size()) return fail("bytes follow the last section");
  return u;
}

uint64_t AutosaveReader::Number(int size) {
  // Subtracting from the size avoids the overflow that at + size could have; it can't wrap while
  // at is within bytes, and a failed read leaves at where it was.
  if (bytes.size() - at < static_cast<std::size_t>(size)) {
    failed = true;
    return 0;
  }
  uint64_t n = 0;
  for (int i = 0; i < size; ++i)
    n |= uint64_t{static_cast<uint8_t>(bytes[at + static_cast<std::size_t>(i)])} << (8 * i);
  at += static_cast<std::size_t>(size);
  return n;
}

std::string_view AutosaveReader::Take(std::size_t size) {
  if (bytes.size() - at < size) {
    failed = true;
    return {};
  }
  std::string_view taken = bytes.substr(at, size);
  at += size;
  return taken;
}

}  // namespace quorl
