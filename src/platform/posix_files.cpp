// Files on the local file system, found by name in any case.
#include "platform/posix_files.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "platform/fd_streams.hpp"
#include "text/text.hpp"

namespace quorl {

namespace {

// Owns the stream and closes it. Seeing a Ctrl-Z takes it off the stream, so ended_ has to
// remember it; otherwise the next call would read on into the bytes behind it.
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
    // One character of look-ahead goes back for ReadLine; one is also all that ungetc guarantees.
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
        // After a lone carriage return this character already belongs to the next line. At the end
        // of the file nothing goes back, and the next call meets the end again.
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

// Records read with pread at the position sought: no stream buffer, one system call a read.
class FdRecords : public RecordInput {
 public:
  FdRecords(int fd, int size) : fd_(fd), size_(size) {}
  ~FdRecords() override { close(fd_); }

  int32_t RecordCount() override {
    struct stat st {};
    // The size is asked for at each call, so the count follows a file that grows while it is open.
    if (fstat(fd_, &st) != 0) return 0;
    return static_cast<int32_t>(std::min<int64_t>(st.st_size / size_, INT32_MAX));
  }
  bool Seek(int32_t record) override {
    if (record < 0) return false;
    // Widened before the multiplication: record 100000 of 32768 bytes starts at 3276800000, which
    // does not fit in an int.
    at_ = static_cast<off_t>(record) * size_;
    return true;
  }
  bool Read(std::span<uint8_t> out) override {
    // pread may give fewer bytes than asked for, so the loop goes on until out is full. at_ moves
    // along, and the next Read takes the following record without a Seek.
    std::size_t done = 0;
    while (done < out.size()) {
      ssize_t n = pread(fd_, out.data() + done, out.size() - done, at_);
      if (n < 0 && errno == EINTR) continue;
      // Zero is the end of the file. A record cut short there fails as a whole, though out may
      // already hold its first bytes.
      if (n <= 0) return false;
      done += static_cast<std::size_t>(n);
      at_ += n;
    }
    return true;
  }

 private:
  int fd_;
  int size_;
  off_t at_ = 0;
};

// readdir promises no order; sorting makes a search in any case pick the same file each time. A
// directory that can't be opened gives an empty list.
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

bool IsDirectory(const std::string& path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The parts of a path between its slashes, empty ones left out.
std::vector<std::string> PathParts(const std::string& path) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (start <= path.size()) {
    // After the last slash find gives npos, which min turns into the end of the path; start then
    // passes the end and the loop stops.
    std::size_t end = std::min(path.find('/', start), path.size());
    if (end > start) parts.push_back(path.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

// An empty dir leaves the name relative, and a dir ending in a slash, such as the root, gets no
// second one.
std::string Joined(const std::string& dir, const std::string& name) {
  if (dir.empty()) return name;
  return dir.ends_with("/") ? dir + name : dir + "/" + name;
}

// The path with "." and "name/.." taken out and single slashes, by its text alone; "." for
// nothing, with no slash at the end (but the root's own).
std::string Normalised(const std::string& path) {
  bool absolute = path.starts_with("/");
  std::vector<std::string> kept;
  for (std::string& part : PathParts(path)) {
    if (part == ".") continue;
    // A ".." takes back the name before it, so "/a/./b/../c" becomes "/a/c". A leading ".." of a
    // relative path has nothing to take back and stays, as does one that follows it.
    if (part == ".." && !kept.empty() && kept.back() != "..") {
      kept.pop_back();
    } else if (part == ".." && absolute) {
      continue;  // nothing is above the root
    } else {
      kept.push_back(std::move(part));
    }
  }
  std::string out = absolute ? "/" : "";
  for (const std::string& part : kept) out = Joined(out, part);
  return out.empty() ? "." : out;
}

}  // namespace

PosixFiles::PosixFiles() {
  // With a null buffer getcwd allocates the string itself, hence the free below, which does
  // nothing for null.
  char* cwd = getcwd(nullptr, 0);
  directory_ = cwd ? cwd : ".";
  std::free(cwd);
}

bool PosixFiles::ChangeDirectory(const std::string& path) {
  std::string p = path.starts_with("/") ? path : Joined(directory_, path);
  if (!IsDirectory(p)) {
    // Names typed at a prompt arrive in capitals: find each part of the path in any case.
    std::string found = p.starts_with("/") ? "/" : "";
    // Works from left to right, looking up each part in the directory already found, so
    // "/GAMES/SAVES" can end as "/games/Saves". A part with no match is kept as typed, and the
    // check after the loop then fails.
    for (const std::string& part : PathParts(p)) {
      std::string next = Joined(found, part);
      if (!IsDirectory(next) && part != "." && part != "..") {
        for (const std::string& name : DirectoryNames(found.empty() ? "." : found)) {
          if (UpperCased(name) == UpperCased(part) && IsDirectory(Joined(found, name))) {
            next = Joined(found, name);
            break;
          }
        }
      }
      found = next;
    }
    if (!IsDirectory(found)) return false;
    p = found;
  }
  // Reached only for a directory that exists; a failed change leaves the current one as it was.
  directory_ = Normalised(p);
  return true;
}

// Gives a path that includes directory_, ready to open. The exact spelling wins and saves listing
// the directory; after that the first match in sorted order is taken. Directories of that name are
// passed over.
std::optional<std::string> PosixFiles::Find(const std::string& name) {
  std::string exact = Joined(directory_, name);
  struct stat st {};
  if (stat(exact.c_str(), &st) == 0 && S_ISREG(st.st_mode)) return exact;
  for (const std::string& n : DirectoryNames(directory_)) {
    if (n.size() == name.size() && UpperCased(n) == UpperCased(name)) {
      std::string path = Joined(directory_, n);
      if (stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) return path;
    }
  }
  return std::nullopt;
}

// Opens the file as well, so one that is there but can't be read counts as missing.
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
  // The size is checked before the file is opened, because RecordCount divides by it.
  if (!path || record_size <= 0) return nullptr;
  int fd = open(path->c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return nullptr;
  return std::make_unique<FdRecords>(fd, record_size);
}

bool PosixFiles::WriteText(const std::string& name, const std::vector<std::string>& lines) {
  std::string path = Find(name).value_or(Joined(directory_, name));
  // The temporary file is made new, with a name of its own, beside the target: never through a
  // file or link that is already there.
  // The temporary file names the process that writes it, so that another process's write in
  // progress is never taken for a leftover.
  std::string temp = path + "." + std::to_string(getpid()) + ".XXXXXX";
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
    // The names found are bare, so stat needs directory_ in front of them.
    if (WildcardMatch(pattern, n) && stat(Joined(directory_, n).c_str(), &st) == 0 &&
        S_ISREG(st.st_mode))
      found.push_back(n);
  }
  return found;
}

FreeSpace PosixFiles::Free() {
  struct statvfs s {};
  FreeSpace space;
  if (statvfs(directory_.c_str(), &s) != 0) return space;
  // With one sector to a cluster, a file system block plays the part of both: 1000 free blocks of
  // 4096 bytes come out as 4096000 bytes. The limits keep the casts from wrapping.
  space.sectors_per_cluster = 1;
  space.bytes_per_sector = static_cast<uint32_t>(std::min<unsigned long>(s.f_frsize, 1u << 30));
  space.free_clusters = static_cast<uint32_t>(std::min<unsigned long long>(s.f_bavail, UINT32_MAX));
  return space;
}

std::string PosixFiles::HomeDirectory() {
  const char* home = std::getenv("HOME");
  return home ? home : "";
}

std::unique_ptr<ByteSink> PosixFiles::CreateOutput(const std::string& path) {
  // ChangeDirectory moves only directory_, never the process's working directory, so a relative
  // path must be joined here.
  return FdSink::Create(path.starts_with("/") ? path : Joined(directory_, path));
}

namespace {

// Makes the folders of a path that are not there yet, for the player alone.
bool MakeFolderPath(const std::string& folder) {
  struct stat st {};
  if (folder.empty() || stat(folder.c_str(), &st) == 0)
    return folder.empty() || S_ISDIR(st.st_mode);
  std::size_t slash = folder.rfind('/');
  if (slash != std::string::npos && slash > 0 && !MakeFolderPath(folder.substr(0, slash)))
    return false;
  return mkdir(folder.c_str(), 0700) == 0 || errno == EEXIST;
}

// Holds back the signals that stop the program while a file is put in place, so that such a
// stop never leaves its temporary file behind.
class SignalsHeld {
 public:
  SignalsHeld() {
    sigset_t held;
    sigemptyset(&held);
    for (int s : {SIGHUP, SIGINT, SIGTERM, SIGQUIT}) sigaddset(&held, s);
    sigprocmask(SIG_BLOCK, &held, &before_);
  }
  ~SignalsHeld() { sigprocmask(SIG_SETMASK, &before_, nullptr); }
  SignalsHeld(const SignalsHeld&) = delete;
  SignalsHeld& operator=(const SignalsHeld&) = delete;

 private:
  sigset_t before_;
};

}  // namespace

std::string PosixFiles::StateDirectory() {
  // A relative $XDG_STATE_HOME is to be ignored.
  const char* state = std::getenv("XDG_STATE_HOME");
  if (state != nullptr && state[0] == '/') return std::string(state) + "/quorl";
  std::string home = HomeDirectory();
  if (home.empty()) return "";
  return home + "/.local/state/quorl";
}

std::optional<std::string> PosixFiles::ReadWhole(const std::string& path, std::size_t limit) {
  int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  struct stat st {};
  std::optional<std::string> bytes;
  if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && static_cast<std::size_t>(st.st_size) <= limit) {
    std::string data;
    char block[65536];
    for (;;) {
      ssize_t n = read(fd, block, sizeof block);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) break;
      if (n == 0) {
        bytes = std::move(data);
        break;
      }
      data.append(block, static_cast<std::size_t>(n));
      // A file that grows while it is read is read no further than the limit.
      if (data.size() > limit) break;
    }
  }
  close(fd);
  return bytes;
}

namespace {

// The process named by a temporary file of ReplaceWhole for the file name (NAME.PID.XXXXXX).
std::optional<long> LeftoverWriter(std::string_view entry, std::string_view name) {
  constexpr std::size_t kUnique = 6;
  if (entry.size() < name.size() + 3 + kUnique || !entry.starts_with(name) ||
      entry[name.size()] != '.' || entry[entry.size() - kUnique - 1] != '.')
    return std::nullopt;
  std::string_view pid = entry.substr(name.size() + 1, entry.size() - name.size() - kUnique - 2);
  if (pid.empty() || pid.size() > 9 ||
      !std::all_of(pid.begin(), pid.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return std::nullopt;
  return std::stol(std::string(pid));
}

bool IsOtherLiveProcess(long pid) {
  if (pid <= 0 || pid == getpid()) return false;
  return kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

}  // namespace

bool PosixFiles::ReplaceWhole(const std::string& path, std::string_view bytes) {
  std::size_t slash = path.rfind('/');
  std::string folder = slash == std::string::npos ? "." : path.substr(0, slash);
  if (!folder.empty() && !MakeFolderPath(folder)) return false;
  SignalsHeld held;
  // The temporary file names the process that writes it, so that another process's write in
  // progress is never taken for a leftover.
  std::string temp = path + "." + std::to_string(getpid()) + ".XXXXXX";
  int fd = mkstemp(temp.data());
  if (fd < 0) return false;
  bool ok = true;
  while (ok && !bytes.empty()) {
    ssize_t n = write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    ok = n > 0;
    if (ok) bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  ok = fsync(fd) == 0 && ok;
  ok = close(fd) == 0 && ok;
  if (!ok || std::rename(temp.c_str(), path.c_str()) != 0) {
    unlink(temp.c_str());
    return false;
  }
  // The rename itself reaches the disk with the folder.
  int dir = open(folder.empty() ? "/" : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    fsync(dir);
    close(dir);
  }
  // A temporary file of an earlier write that was stopped by SIGKILL goes now: one of a process
  // that is gone, or of an earlier process with this one's number.
  std::string name = path.substr(slash == std::string::npos ? 0 : slash + 1);
  if (DIR* d = opendir(folder.empty() ? "/" : folder.c_str())) {
    while (dirent* e = readdir(d)) {
      std::string_view entry = e->d_name;
      if (auto writer = LeftoverWriter(entry, name); writer && !IsOtherLiveProcess(*writer))
        unlink((folder + "/" + std::string(entry)).c_str());
    }
    closedir(d);
  }
  return true;
}

bool PosixFiles::MakeFolders(const std::string& path) {
  return MakeFolderPath(path);
}

void PosixFiles::Remove(const std::string& path) {
  unlink(path.c_str());
}

}  // namespace quorl
