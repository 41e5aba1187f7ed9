// Reading and writing the file set.
#include "format/game_files.hpp"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "format/game_file_error.hpp"
#include "format/header_file.hpp"
#include "format/record_layout.hpp"
#include "format/scramble.hpp"
#include "text/text.hpp"

namespace quorl {

namespace {

// A record file opened by bytes, checked to hold the records the header names.
std::unique_ptr<RecordInput> OpenRecordFile(Files& files, const std::string& name, int record_size,
                                            int needed, std::string_view what) {
  // Opened with a record size of 1, so RecordCount gives bytes. The division drops a partial
  // record at the end: 250 bytes at 100 a record hold 2. Extra records are accepted, too few are
  // not.
  auto in = files.OpenRecords(name, 1);
  if (!in) throw GameFileError(name, "the file is missing or cannot be read");
  int32_t held = in->RecordCount() / record_size;
  if (held < needed)
    throw GameFileError(name, "the file holds " + std::to_string(held) + " " + std::string(what) +
                                  " records, and the header names " + std::to_string(needed));
  return in;
}

// The records in one read.
template <class Record>
void ReadRecords(Files& files, const std::string& name, int record_size,
                 std::span<const FieldSpec<Record>> fields, int needed, std::string_view what,
                 std::vector<Record>& out) {
  // Appends to out without clearing it, which lets the caller put placeholders in front. The size
  // check comes before the first record is decoded.
  auto in = OpenRecordFile(files, name, record_size, needed, what);
  auto size = static_cast<std::size_t>(record_size);
  auto count = static_cast<std::size_t>(needed);
  // A few pages of records at a time, so that the file's bytes are not all held beside them.
  std::size_t per_read = std::max<std::size_t>(1, 8192 / size);
  std::vector<uint8_t> bytes(size * std::min(per_read, count));
  out.reserve(out.size() + count);
  // Records of 100 bytes give 81 per read, so 200 records come in reads of 81, 81 and 38. A record
  // above 8192 bytes is still read, one at a time.
  for (std::size_t k = 0; k < count; k += per_read) {
    std::size_t n = std::min(per_read, count - k);
    std::span<uint8_t> chunk(bytes.data(), n * size);
    if (!in->Read(chunk)) throw GameFileError(name, "the records cannot be read");
    for (std::size_t j = 0; j < n; ++j)
      out.push_back(DecodeRecord<Record>(chunk.subspan(j * size, size), fields));
  }
}

// The first word of a shared table wins, so a noun's description is reported as HELP. Returning
// data() as a C string works because the words are whole string literals.
const char* KindWord(TextKind kind) {
  for (const TextKindInfo& info : kTextKinds)
    if (info.table == kind) return info.word.data();
  return "TEXT";
}

// A reference with first or count below 1 means no block and passes. Line numbers are record
// indexes from 0, so the last valid one is lines - 1: with 100 lines, first 98 and count 2 end at
// 99 and pass, while count 3 ends at 100 and throws.
void CheckRef(const DescrRef& ref, int32_t lines, const std::string& file, TextKind kind, int n) {
  if (ref.first < 1 || ref.count < 1) return;
  int32_t last = static_cast<int32_t>(ref.first) + ref.count - 1;
  if (last >= lines)
    throw GameFileError(
        file, std::string("the text ") + KindWord(kind) + " " + std::to_string(n) + " (lines " +
                  std::to_string(ref.first) + " to " + std::to_string(last) +
                  ") lies past the end of the file, which has " + std::to_string(lines) + " lines");
}

void WriteBinary(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  bool ok = f && (bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size());
  // fclose stands before ok so that the file is closed even after a failed write. Its result
  // counts because buffered bytes may reach the disk only then.
  if (f) ok = std::fclose(f) == 0 && ok;
  if (!ok) throw GameFileError(path, "the file cannot be written");
}

template <class Record>
void AppendRecords(std::vector<uint8_t>& bytes, const std::vector<Record>& records,
                   std::span<const FieldSpec<Record>> fields, int size) {
  for (const Record& r : records) {
    std::vector<uint8_t> one = EncodeRecord<Record>(r, fields, size);
    bytes.insert(bytes.end(), one.begin(), one.end());
  }
}

}  // namespace

// The header must come first: its last numbers and command count decide how many records each
// other file has to hold. A throw on the way leaves w partly filled.
void ReadGameFiles(Files& files, const std::string& base, GameData& w) {
  std::string header = base + kHeaderExt;
  auto in = files.OpenText(header);
  if (!in) throw GameFileError(header, "the file is missing or cannot be read");
  ReadHeaderFile(*in, header, w);
  in.reset();

  // Placeholders for the unused numbers below kFirstRoom keep room n at index n. With LastRoom 5,
  // four records follow the two placeholders.
  w.rooms.assign(kFirstRoom, Room{});
  if (w.LastRoom >= kFirstRoom)
    ReadRecords<Room>(files, base + kRoomsExt, kRoomRecordSize, kRoomFields,
                      w.LastRoom - kFirstRoom + 1, "room", w.rooms);
  w.nouns.clear();
  if (w.LastNoun >= kFirstNoun)
    ReadRecords<Noun>(files, base + kNounsExt, kNounRecordSize, kNounFields,
                      w.LastNoun - kFirstNoun + 1, "noun", w.nouns);
  w.creatures.clear();
  if (w.LastCreature >= kFirstCreature)
    ReadRecords<Creature>(files, base + kCreaturesExt, kCreatureRecordSize, kCreatureFields,
                          w.LastCreature - kFirstCreature + 1, "creature", w.creatures);
  // Lets go of a table loaded earlier, so a game without custom commands ends up with none.
  w.commands.clear();
  if (w.HasCustomCommands) {
    // The commands stay as the file holds them; a scan reads the records it reaches.
    int count = std::max<int>(w.CmdCount, 0);
    std::string name = base + kCommandsExt;
    // OpenRecordFile has checked the size by the time the table is built, which meets
    // CommandTable's demand that the file hold count records. The table then keeps the file open
    // through the shared pointer.
    auto file = std::make_shared<PagedFile>(
        OpenRecordFile(files, name, kCmdRecordSize, count, "command"), name);
    w.commands = CommandTable(std::move(file), static_cast<std::size_t>(count));
  }
}

// Goes only through the numbers the header declares, so references stored beyond the last room,
// noun or creature are not checked. Rooms and nouns both use the HELP table, at separate numbers.
void CheckTextRefs(const GameData& w, int32_t lines, const std::string& file) {
  CheckRef(w.refs.At(TextKind::Intro, 0), lines, file, TextKind::Intro, 0);
  for (int m = 1; m <= kMessageCount; ++m)
    CheckRef(w.refs.At(TextKind::Message, m), lines, file, TextKind::Message, m);
  for (int n = kFirstRoom; n <= w.LastRoom; ++n)
    for (TextKind k : kRoomTextKinds) CheckRef(w.refs.At(k, n), lines, file, k, n);
  for (int n = kFirstNoun; n <= w.LastNoun; ++n)
    for (TextKind k : kNounTextKinds) CheckRef(w.refs.At(k, n), lines, file, k, n);
  for (int n = kFirstCreature; n <= w.LastCreature; ++n)
    for (TextKind k : kCreatureTextKinds) CheckRef(w.refs.At(k, n), lines, file, k, n);
}

// For a missing block end_ stays equal to next_, so there are no lines to read. Otherwise end_ is
// one past the last line: first 10 and count 3 give 13.
DescriptionBlock::DescriptionBlock(PagedFile& file, const DescrRef& ref)
    : file_(file), next_(ref.first), end_(ref.first) {
  if (ref.first < 1 || ref.count < 1) return;
  end_ = static_cast<int32_t>(ref.first) + ref.count;
}

// Does not compare next_ with end_, so the caller must stop at the block's end; only the file's
// size is tested here.
std::string DescriptionBlock::Next() {
  std::array<uint8_t, kDescriptionRecordSize> record{};
  // Widened before multiplying, so the byte offset cannot overflow 32 bits.
  auto at = static_cast<uint64_t>(next_) * kDescriptionRecordSize;
  if (at + kDescriptionRecordSize > file_.Size())
    throw GameFileError(file_.Name(), "line " + std::to_string(next_) + " cannot be read");
  file_.Read(at, record);
  // Moves on only after the read has succeeded, so a throw leaves the position on the same line.
  ++next_;
  return Unscramble(TextFieldView(record, 0, static_cast<int>(kLineWidth)));
}

// Every line ends in CR LF, the last one too. WriteBinary opens files in binary mode, so no
// platform changes these endings.
std::vector<uint8_t> TextFileBytes(const std::vector<std::string>& lines) {
  std::vector<uint8_t> bytes;
  for (const std::string& line : lines) {
    bytes.insert(bytes.end(), line.begin(), line.end());
    bytes.push_back('\r');
    bytes.push_back('\n');
  }
  return bytes;
}

void WriteTextFile(const std::string& path, const std::vector<std::string>& lines) {
  WriteBinary(path, TextFileBytes(lines));
}

std::vector<FileImage> GameFileImages(const GameData& w,
                                      const std::vector<std::string>& description_lines,
                                      const std::string& base) {
  std::vector<FileImage> images;
  images.push_back({base + kHeaderExt, TextFileBytes(HeaderFileLines(w))});
  std::vector<uint8_t> bytes;
  // Leaves out the placeholders that ReadGameFiles puts in front, since the file starts with the
  // first real room. The vector must hold at least those kFirstRoom entries.
  std::vector<Room> rooms(w.rooms.begin() + kFirstRoom, w.rooms.end());
  AppendRecords<Room>(bytes, rooms, kRoomFields, kRoomRecordSize);
  images.push_back({base + kRoomsExt, std::move(bytes)});
  // A moved-from vector has no promised contents, so it is cleared before the next file's records
  // go in.
  bytes.clear();
  AppendRecords<Noun>(bytes, w.nouns, kNounFields, kNounRecordSize);
  images.push_back({base + kNounsExt, std::move(bytes)});
  bytes.clear();
  AppendRecords<Creature>(bytes, w.creatures, kCreatureFields, kCreatureRecordSize);
  images.push_back({base + kCreaturesExt, std::move(bytes)});
  bytes.clear();
  images.push_back({base + kCommandsExt, w.commands.Bytes()});
  bytes.clear();
  for (const std::string& line : description_lines) {
    std::array<uint8_t, kDescriptionRecordSize> record{};
    // Cut to the width before scrambling, the reverse of the order in DescriptionBlock::Next. Line
    // i of the list becomes record i, so record 0 is one that no text reference can name.
    WriteTextField(record, 0, kLineWidth, Scramble(Cut(line, kLineWidth)));
    bytes.insert(bytes.end(), record.begin(), record.end());
  }
  images.push_back({base + kDescriptionExt, std::move(bytes)});
  return images;
}

void WriteGameFiles(const GameData& w, const std::vector<std::string>& description_lines,
                    const std::string& dir, const std::string& base) {
  // All images are built before the first file is opened, so a failure in encoding writes nothing.
  // A failure while writing leaves the files already written in place.
  for (const FileImage& image : GameFileImages(w, description_lines, base))
    WriteBinary(dir + "/" + image.name, image.bytes);
}

}  // namespace quorl
