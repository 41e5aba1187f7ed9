// The game's sections of the autosave.
#include "world/autosave.hpp"

#include <algorithm>
#include <span>
#include <tuple>
#include <utility>

#include "format/autosave_file.hpp"
#include "format/record_layout.hpp"
#include "world/saved_game.hpp"
#include "world/state_parts.hpp"
#include "world/undo_history.hpp"

namespace quorl {

namespace {

// The section names that MakeAutosave writes itself. A carried section under one of these names is
// dropped both on writing and on resuming, so a name added to MakeAutosave belongs here too;
// otherwise a resume would hand that section back as carried and the next autosave would hold it
// twice.
constexpr std::string_view kReserved[] = {"game",  "summary", "saved",  "layout", "values",
                                          "texts", "records", "random", "undo",   "transcript"};

// A position that many numbers on would take long to reach, and no game draws so many.
constexpr uint64_t kMostDraws = uint64_t{50} << 20;

// Lowest byte first: 300 in two bytes goes out as 2C 01. Bits above the given width are dropped,
// so each width must hold the largest value its caller passes, and the reading side must ask for
// the same width.
void Put(std::string& out, uint64_t n, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((n >> (8 * i)) & 0xff));
}

// One length byte and then the text, hence the cut: a text of 300 bytes keeps its first 255, and
// an empty one is a single zero byte. In::Text reads this form back.
void PutText(std::string& out, std::string_view text) {
  text = text.substr(0, 255);
  Put(out, text.size(), 1);
  out += text;
}

template <class Record, std::size_t N>
void PutRecord(std::string& out, const Record& r, const FieldSpec<Record> (&fields)[N], int size) {
  std::vector<uint8_t> bytes = EncodeRecord<Record>(r, fields, size);
  out.append(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

// Twelve bytes, the seed before the draws; In::TakeRandom reads them in the same order and widths.
void PutRandom(std::string& out, const Random::Position& p) {
  Put(out, p.seed, 4);
  Put(out, p.draws, 8);
}

// Reads from a section, never past its end; a read past it marks the section bad (failed).
struct In : AutosaveReader {
  std::string Text() { return std::string(Take(static_cast<std::size_t>(Number(1)))); }
  template <class Record, std::size_t N>
  Record TakeRecord(const FieldSpec<Record> (&fields)[N], int size) {
    std::string_view b = Take(static_cast<std::size_t>(size));
    // The bytes may be fewer than a record needs once a read has failed, so nothing is decoded
    // from them. The blank record goes no further, since the callers test Done or failed before
    // they use what was read.
    if (failed) return Record{};
    return DecodeRecord<Record>(
        std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(b.data()), b.size()), fields);
  }
  Random::Position TakeRandom() {
    Random::Position p;
    p.seed = static_cast<uint32_t>(Number(4));
    p.draws = Number(8);
    // A count above 52,428,800 draws fails the section like a cut one, so a damaged number never
    // reaches MoveTo.
    if (p.draws > kMostDraws) failed = true;
    return p;
  }
  // Bytes left over count as damage just as missing ones do: a section must be used up exactly.
  bool Done() const { return !failed && at == bytes.size(); }
};

// The layout of each kind of record, as the record files hold it.
template <class Record>
struct Layout;
// The primary template has no body, so a new kind of record in the state's parts does not compile
// here until it has a specialization of its own.
template <>
struct Layout<Room> {
  static constexpr const auto& fields = kRoomFields;
  static constexpr int size = kRoomRecordSize;
};
template <>
struct Layout<Noun> {
  static constexpr const auto& fields = kNounFields;
  static constexpr int size = kNounRecordSize;
};
template <>
struct Layout<Creature> {
  static constexpr const auto& fields = kCreatureFields;
  static constexpr int size = kCreatureRecordSize;
};

template <class Record>
void PutRecord(std::string& out, const Record& r) {
  PutRecord(out, r, Layout<Record>::fields, Layout<Record>::size);
}

// The sizes of the state as one line of text: the value bytes, the text count, then the name and
// record count of each part. ResumeAutosave compares it whole, so a change in any of them makes
// older autosaves unreadable instead of misread.
std::string GameLayout(const Game& g) {
  std::string layout =
      "values " + std::to_string(kStateValueBytes) + " texts " + std::to_string(kStateTextCount);
  ForEachRecordPart(
      [&]<std::size_t I>(std::integral_constant<std::size_t, I>, const auto& part) {
        layout +=
            " " + std::string(std::get<I>(kStateParts).name) + " " + std::to_string(part.size());
      },
      g);
  return layout;
}

// The records follow one another with no counts or numbers between them. The reader takes the
// counts from the loaded game, which is sound only because the layout section has been compared
// first.
std::string Records(const Game& g) {
  std::string out;
  ForEachRecordPart(
      [&](auto, const auto& records) {
        for (const auto& r : records) PutRecord(out, r);
      },
      g);
  return out;
}

// Writes the number of levels, then for each level its kept records by kind, its values, its texts
// and a flag for the random position. Unlike the records section, each list has its count before
// it and each entry its index or slot. TakeUndoLevels must mirror every order and width here;
// value 1 in slot 300, for instance, is 2C 01 01.
std::string UndoLevels(Game& g, UndoHistory& undo) {
  std::vector<UndoHistory::Image> images = undo.UndoImages(g, kAutosaveUndoLevels);
  std::string out;
  Put(out, images.size(), 2);
  for (const UndoHistory::Image& image : images) {
    std::apply(
        [&](const auto&... kept) {
          auto records = [&](const auto& records) {
            Put(out, records.size(), 2);
            for (const auto& k : records) {
              Put(out, static_cast<uint16_t>(k.index), 2);
              PutRecord(out, k.record);
            }
          };
          (records(kept), ...);
        },
        image.records);
    Put(out, image.values.size(), 2);
    for (auto [slot, value] : image.values) {
      Put(out, slot, 2);
      Put(out, value, 1);
    }
    Put(out, image.texts.size(), 1);
    for (const auto& [slot, text] : image.texts) {
      Put(out, slot, 1);
      PutText(out, text);
    }
    Put(out, image.random ? 1 : 0, 1);
    if (image.random) PutRandom(out, *image.random);
  }
  return out;
}

// Reads what UndoLevels wrote, and gives nothing unless the section is used up exactly. The counts
// come from the file, so each loop also stops at the first failed read; a damaged count of 65,535
// does not fill a list with blank entries.
std::optional<std::vector<UndoHistory::Image>> TakeUndoLevels(std::string_view bytes) {
  In in{bytes};
  std::vector<UndoHistory::Image> images(static_cast<std::size_t>(in.Number(2)));
  auto records = [&]<class Record>(KeptRecords<Record>& kept) {
    auto count = static_cast<std::size_t>(in.Number(2));
    for (std::size_t i = 0; i < count && !in.failed; ++i) {
      auto index = static_cast<int16_t>(in.Number(2));
      kept.push_back({index, in.TakeRecord(Layout<Record>::fields, Layout<Record>::size)});
    }
  };
  for (UndoHistory::Image& image : images) {
    if (in.failed) return std::nullopt;
    std::apply([&](auto&... kept) { (records(kept), ...); }, image.records);
    auto values = static_cast<std::size_t>(in.Number(2));
    for (std::size_t i = 0; i < values && !in.failed; ++i) {
      auto slot = static_cast<uint16_t>(in.Number(2));
      image.values.emplace_back(slot, static_cast<uint8_t>(in.Number(1)));
    }
    auto texts = static_cast<std::size_t>(in.Number(1));
    for (std::size_t i = 0; i < texts && !in.failed; ++i) {
      auto slot = static_cast<uint8_t>(in.Number(1));
      image.texts.emplace_back(slot, in.Text());
    }
    if (in.Number(1) != 0) image.random = in.TakeRandom();
  }
  if (!in.Done()) return std::nullopt;
  return images;
}

// Splits at each CR LF, which MakeAutosave puts after every line. "a\r\nb\r\n" gives "a" and "b"
// with no empty line at the end, while an empty line in the middle is kept. The min lets a last
// line without its CR LF end the loop.
std::vector<std::string> Lines(std::string_view text) {
  std::vector<std::string> lines;
  while (!text.empty()) {
    std::size_t end = text.find("\r\n");
    if (end == std::string_view::npos) end = text.size();
    lines.emplace_back(text.substr(0, end));
    text.remove_prefix(std::min(text.size(), end + 2));
  }
  return lines;
}

// The sections that say which game the autosave belongs to, and whether it can be read.
AutosaveLook Look(const Game& g, const UnpackedAutosave& u, const std::string& fingerprint) {
  AutosaveLook look;
  if (!u.problem.empty()) {
    // A foreign file's problem is told as it is; only the others are called damage.
    look.problem = u.foreign ? u.problem : "it is damaged (" + u.problem + ")";
    return look;
  }
  const AutosaveSection* game = u.Find("game");
  if (!game) {
    look.problem = "it is damaged (it names no game)";
    return look;
  }
  // Name and fingerprint must both match to the byte. Only this mismatch sets stale, which tells
  // an autosave of something else from a damaged one.
  if (game->bytes != g.BaseName + "\n" + fingerprint) {
    look.stale = true;
    look.problem = "it belongs to another game, or to other files of this one";
    return look;
  }
  if (const AutosaveSection* summary = u.Find("summary")) look.summary = summary->bytes;
  return look;
}

}  // namespace

std::string MakeAutosave(Game& g, UndoHistory& undo, const std::string& fingerprint,
                         const AutosaveExtras& extras) {
  std::vector<AutosaveSection> sections;
  sections.push_back({"game", g.BaseName + "\n" + fingerprint});
  sections.push_back({"summary", extras.summary});
  std::string saved;
  for (const std::string& line : SavedGameLines(g)) saved += line + "\r\n";
  sections.push_back({"saved", saved});
  sections.push_back({"layout", GameLayout(g)});
  sections.push_back({"values", ValueImage(g)});
  std::string texts;
  for (const std::string& text : TextImage(g)) PutText(texts, text);
  sections.push_back({"texts", texts});
  sections.push_back({"records", Records(g)});
  std::string random;
  PutRandom(random, g.platform.random.At());
  sections.push_back({"random", random});
  sections.push_back({"undo", UndoLevels(g, undo)});
  sections.push_back({"transcript", extras.transcript});
  for (const AutosaveSection& s : extras.carried)
    if (std::find(std::begin(kReserved), std::end(kReserved), s.name) == std::end(kReserved))
      sections.push_back(s);
  return PackAutosave(sections);
}

// Makes the same first checks as ResumeAutosave, on the unpacking and the game's identity. The
// layout and the contents of the sections are read only there, so a resume can still be refused
// after a look that found no problem.
AutosaveLook LookAtAutosave(const Game& g, std::string_view bytes, const std::string& fingerprint) {
  return Look(g, UnpackAutosave(bytes), fingerprint);
}

Resumed ResumeAutosave(Game& g, UndoHistory& undo, std::string_view bytes,
                       const std::string& fingerprint) {
  Resumed resumed;
  UnpackedAutosave u = UnpackAutosave(bytes);
  AutosaveLook look = Look(g, u, fingerprint);
  if (!look.problem.empty()) {
    resumed.problem = look.problem;
    return resumed;
  }
  auto damaged = [&](const std::string& why) {
    resumed.problem = "it is damaged (" + why + ")";
    return resumed;
  };
  const AutosaveSection* layout = u.Find("layout");
  // Must come before the records are read, as their number is taken from the game and not from the
  // file.
  if (!layout || layout->bytes != GameLayout(g)) {
    resumed.problem = "it was made by another version of quorl";
    return resumed;
  }
  // Everything is read and checked before anything is put in place.
  const AutosaveSection* saved = u.Find("saved");
  const AutosaveSection* values = u.Find("values");
  const AutosaveSection* texts_section = u.Find("texts");
  const AutosaveSection* records = u.Find("records");
  const AutosaveSection* random_section = u.Find("random");
  const AutosaveSection* undo_section = u.Find("undo");
  if (!saved || !values || !texts_section || !records || !random_section || !undo_section)
    return damaged("a section of the game is missing");
  if (values->bytes.size() != kStateValueBytes) return damaged("its values are cut");
  In texts_in{texts_section->bytes};
  std::vector<std::string> texts;
  for (std::size_t i = 0; i < kStateTextCount; ++i) texts.push_back(texts_in.Text());
  if (!texts_in.Done()) return damaged("its texts are cut");
  In records_in{records->bytes};
  // The records of each kind, as many as the game has.
  Snapshot read;
  // Walks the loaded game only for the number and kind of its records and fills read beside it.
  // After a failed read the rest come out blank, and the Done below refuses them all.
  ForEachRecordPart(
      [&](auto, const auto& game, auto& kept) {
        using Record = typename std::remove_cvref_t<decltype(game)>::value_type;
        for (std::size_t i = 0; i < game.size(); ++i)
          kept.push_back(records_in.TakeRecord(Layout<Record>::fields, Layout<Record>::size));
      },
      std::as_const(g), read);
  if (!records_in.Done()) return damaged("its records are cut");
  In random_in{random_section->bytes};
  Random::Position position = random_in.TakeRandom();
  if (!random_in.Done()) return damaged("its random numbers are wrong");
  auto images = TakeUndoLevels(undo_section->bytes);
  if (!images) return damaged("its undo levels are cut");

  // The way back for the steps below: once the game has been altered, a failure must leave through
  // put_back, not through damaged alone.
  Snapshot before = TakeSnapshot(g);
  auto put_back = [&](const std::string& why) {
    PutSnapshot(g, before);
    undo.Forget();
    return damaged(why);
  };
  // The saved game goes in first and the exact values, texts and records over it, so that theirs
  // is the last word wherever both hold the same state.
  if (auto refusal = RestoreSavedGame(g, Lines(saved->bytes), /*counted=*/false))
    return damaged("its saved game: " + refusal->message);
  if (!PutValueImage(g, values->bytes)) return put_back("a yes/no value is neither");
  PutTextImage(g, texts);
  // The records are moved out of read, which is of no use afterwards.
  ForEachRecordPart([](auto, auto& game, auto& kept) { game = std::move(kept); }, g, read);
  g.platform.random.MoveTo(position);
  // Checks the state as a whole, which the sizes and counts tested above cannot vouch for. It
  // comes before the undo levels, whose own states are then put to the same test.
  if (auto problem = StateProblem(g)) return put_back(*problem);
  bool sound =
      undo.PutUndoImages(g, std::move(*images), [](const Game& at) { return !StateProblem(at); });
  if (!sound) return put_back("an undo level leads to a state that cannot be");

  if (const AutosaveSection* transcript = u.Find("transcript"))
    resumed.extras.transcript = transcript->bytes;
  resumed.extras.summary = look.summary;
  // The same filter as in MakeAutosave; the sections it lets through go back to the caller to be
  // carried into the next autosave.
  for (const AutosaveSection& s : u.sections)
    if (std::find(std::begin(kReserved), std::end(kReserved), s.name) == std::end(kReserved))
      resumed.extras.carried.push_back(s);
  return resumed;
}

}  // namespace quorl
