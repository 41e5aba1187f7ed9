// Files and directories: text files line by line, files of fixed-size records, the current
// directory, a directory search and the free space. Names are found without regard to case,
// since games copied from old disks come in every case.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/byte_streams.hpp"

namespace quorl {

// A text file read line by line. Lines end with a line feed, a carriage return before it is
// dropped, and a Ctrl-Z ends the file, as on the disks these files come from.
class TextInput {
 public:
  virtual ~TextInput() = default;
  virtual bool AtEnd() = 0;
  // The next line cut to max_length characters (the rest of the line is skipped); the empty
  // text at the end of the file.
  virtual std::string ReadLine(std::size_t max_length = 80) = 0;
};

// A file of fixed-size records, positioned at a record number (counted from 0).
class RecordInput {
 public:
  virtual ~RecordInput() = default;
  virtual int32_t RecordCount() = 0;
  virtual bool Seek(int32_t record) = 0;
  // Reads the next record into out (which is record-size long); false when it is not all there.
  virtual bool Read(std::span<uint8_t> out) = 0;
};

struct FreeSpace {
  uint32_t sectors_per_cluster = 0;
  uint32_t free_clusters = 0;
  uint32_t bytes_per_sector = 0;
};

class Files {
 public:
  virtual ~Files() = default;
  virtual bool ChangeDirectory(const std::string& path) = 0;
  virtual std::string CurrentDirectory() = 0;
  // The path of the file in the current directory whose name equals name in any case.
  virtual std::optional<std::string> Find(const std::string& name) = 0;
  // True when a file of that name can be opened for reading.
  virtual bool Exists(const std::string& name) = 0;
  virtual std::unique_ptr<TextInput> OpenText(const std::string& name) = 0;
  virtual std::unique_ptr<RecordInput> OpenRecords(const std::string& name, int record_size) = 0;
  // Writes a whole text file (lines end with CR LF) in place of the old one, safely.
  virtual bool WriteText(const std::string& name, const std::vector<std::string>& lines) = 0;
  // Names in the current directory that match a pattern with "*" and "?", in any case.
  virtual std::vector<std::string> Search(const std::string& pattern) = 0;
  virtual FreeSpace Free() = 0;
  // The player's home directory, for names that begin with "~"; empty when unknown.
  virtual std::string HomeDirectory() = 0;
  // A new text file at a path (relative to the current directory) written as it comes, in
  // place of any old one; nothing when it cannot be created.
  virtual std::unique_ptr<ByteSink> CreateOutput(const std::string& path) = 0;

  // What quorl keeps of a game in progress, apart from the game's folder (which may be read
  // only). None of it on a platform that has nowhere to keep it.
  // The folder for it; empty when there is none.
  virtual std::string StateDirectory() { return ""; }
  // The bytes of the file at a path (as given, not found by name), when it can be read and
  // holds at most limit bytes.
  virtual std::optional<std::string> ReadWhole(const std::string& path, std::size_t limit) {
    (void)path;
    (void)limit;
    return std::nullopt;
  }
  // Puts the bytes at the path in place of the old file so that a stop at any moment leaves
  // the old file or the new one whole: a new temporary file beside it, written, flushed to
  // the disk, renamed. The folders on the way are made.
  virtual bool ReplaceWhole(const std::string& path, std::string_view bytes) {
    (void)path;
    (void)bytes;
    return false;
  }
  virtual void Remove(const std::string& path) { (void)path; }
  // Makes the folder at the path and those on the way to it that are not there yet.
  virtual bool MakeFolders(const std::string& path) {
    (void)path;
    return false;
  }
};

// Whether a name matches a pattern of "*" and "?", in any case, as directory searches match.
bool WildcardMatch(std::string_view pattern, std::string_view name);

}  // namespace quorl
