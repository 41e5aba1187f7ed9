// Files on the local file system, found by name in any case.
#include "platform/posix_files.hpp"

#include <dirent.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "text/text.hpp"

namespace quorl {

namespace {

class StdioText : public TextInput {
 public:
  explicit StdioText(FILE* f) : file_(f) {}
  ~StdioText() override { std::fclose(file_); }

  bool AtEnd() override {
    if (ended_) return true;
    int c = getc_unlocked(file_);
    if (c == EOF || c == 26) {
      ended_ = true;
      return true;
    }
    std::ungetc(c, file_);
    return false;
  }

  std::string ReadLine(std::size_t max_length) override {
    std::string line;
    while (!ended_) {
      int c = getc_unlocked(file_);
      if (c == EOF || c == 26) {
        ended_ = true;
        break;
      }
      if (c == '\n') break;
      if (c == '\r') {
        int next = getc_unlocked(file_);
        if (next == '\n') break;
        if (next != EOF) std::ungetc(next, file_);
        break;
      }
      if (line.size() < max_length) line += static_cast<char>(c);
    }
    return line;
  }

 private:
  FILE* file_;
  bool ended_ = false;
};

class StdioRecords : public RecordInput {
 public:
  StdioRecords(FILE* f, int size) : file_(f), size_(size) {}
  ~StdioRecords() override { std::fclose(file_); }

  int32_t RecordCount() override {
    struct stat st {};
    if (fstat(fileno(file_), &st) != 0) return 0;
    return static_cast<int32_t>(std::min<int64_t>(st.st_size / size_, INT32_MAX));
  }
  bool Seek(int32_t record) override {
    if (record < 0) return false;
    return std::fseek(file_, static_cast<long>(record) * size_, SEEK_SET) == 0;
  }
  bool Read(std::span<uint8_t> out) override {
    return std::fread(out.data(), 1, out.size(), file_) == out.size();
  }

 private:
  FILE* file_;
  int size_;
};

std::vector<std::string> DirectoryNames(const std::string& dir) {
  std::vector<std::string> names;
  DIR* d = opendir(dir.c_str());
  if (!d) return names;
  while (dirent* e = readdir(d)) {
    std::string n = e->d_name;
    if (n != "." && n != "..") names.push_back(n);
  }
  closedir(d);
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace

PosixFiles::PosixFiles() {
  std::error_code ec;
  directory_ = std::filesystem::current_path(ec).string();
  if (ec) directory_ = ".";
}

bool PosixFiles::ChangeDirectory(const std::string& path) {
  namespace fs = std::filesystem;
  fs::path p(path);
  if (p.is_relative()) p = fs::path(directory_) / p;
  std::error_code ec;
  if (!fs::is_directory(p, ec)) {
    // Names typed at a prompt arrive in capitals: find each part of the path in any case.
    fs::path found = p.root_path();
    for (const fs::path& part : p.relative_path()) {
      fs::path next = found / part;
      if (!fs::is_directory(next, ec) && part != "." && part != "..") {
        for (const std::string& name : DirectoryNames(found.empty() ? "." : found.string())) {
          if (UpperCased(name) == UpperCased(part.string()) && fs::is_directory(found / name, ec)) {
            next = found / name;
            break;
          }
        }
      }
      found = next;
    }
    if (!fs::is_directory(found, ec)) return false;
    p = found;
  }
  directory_ = p.lexically_normal().string();
  if (directory_.size() > 1 && directory_.back() == '/') directory_.pop_back();
  return true;
}

std::optional<std::string> PosixFiles::Find(const std::string& name) {
  std::string exact = directory_ + "/" + name;
  struct stat st {};
  if (stat(exact.c_str(), &st) == 0 && S_ISREG(st.st_mode)) return exact;
  for (const std::string& n : DirectoryNames(directory_)) {
    if (n.size() == name.size() && UpperCased(n) == UpperCased(name)) {
      std::string path = directory_ + "/" + n;
      if (stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) return path;
    }
  }
  return std::nullopt;
}

bool PosixFiles::Exists(const std::string& name) {
  auto path = Find(name);
  if (!path) return false;
  FILE* f = std::fopen(path->c_str(), "rb");
  if (!f) return false;
  std::fclose(f);
  return true;
}

std::unique_ptr<TextInput> PosixFiles::OpenText(const std::string& name) {
  auto path = Find(name);
  if (!path) return nullptr;
  FILE* f = std::fopen(path->c_str(), "rb");
  if (!f) return nullptr;
  return std::make_unique<StdioText>(f);
}

std::unique_ptr<RecordInput> PosixFiles::OpenRecords(const std::string& name, int record_size) {
  auto path = Find(name);
  if (!path || record_size <= 0) return nullptr;
  FILE* f = std::fopen(path->c_str(), "rb");
  if (!f) return nullptr;
  return std::make_unique<StdioRecords>(f, record_size);
}

bool PosixFiles::WriteText(const std::string& name, const std::vector<std::string>& lines) {
  std::string path = Find(name).value_or(directory_ + "/" + name);
  // The temporary file is made new, with a name of its own, beside the target: never through a
  // file or link that is already there.
  std::string temp = path + ".XXXXXX";
  int fd = mkstemp(temp.data());
  if (fd < 0) return false;
  fchmod(fd, 0644);
  FILE* f = fdopen(fd, "wb");
  if (!f) {
    close(fd);
    unlink(temp.c_str());
    return false;
  }
  bool ok = true;
  for (const std::string& line : lines) {
    ok = ok && std::fwrite(line.data(), 1, line.size(), f) == line.size();
    ok = ok && std::fwrite("\r\n", 1, 2, f) == 2;
  }
  ok = (std::fflush(f) == 0) && ok;
  ok = (fsync(fileno(f)) == 0) && ok;
  ok = (std::fclose(f) == 0) && ok;
  if (!ok || std::rename(temp.c_str(), path.c_str()) != 0) {
    unlink(temp.c_str());
    return false;
  }
  return true;
}

std::vector<std::string> PosixFiles::Search(const std::string& pattern) {
  std::vector<std::string> found;
  // Files only: a directory that happens to match is no saved game.
  for (const std::string& n : DirectoryNames(directory_)) {
    struct stat st {};
    if (WildcardMatch(pattern, n) && stat((directory_ + "/" + n).c_str(), &st) == 0 &&
        S_ISREG(st.st_mode))
      found.push_back(n);
  }
  return found;
}

FreeSpace PosixFiles::Free() {
  struct statvfs s {};
  FreeSpace space;
  if (statvfs(directory_.c_str(), &s) != 0) return space;
  space.sectors_per_cluster = 1;
  space.bytes_per_sector = static_cast<uint32_t>(std::min<unsigned long>(s.f_frsize, 1u << 30));
  space.free_clusters = static_cast<uint32_t>(std::min<unsigned long long>(s.f_bavail, UINT32_MAX));
  return space;
}

std::string PosixFiles::HomeDirectory() {
  const char* home = std::getenv("HOME");
  return home ? home : "";
}

std::unique_ptr<std::ostream> PosixFiles::CreateOutput(const std::string& path) {
  std::filesystem::path p(path);
  if (p.is_relative()) p = std::filesystem::path(directory_) / p;
  auto out = std::make_unique<std::ofstream>(p, std::ios::binary | std::ios::trunc);
  if (!*out) return nullptr;
  return out;
}

}  // namespace quorl
