// Running a walkthrough and comparing its output.
#include "walkthrough.hpp"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace quorl {

namespace {

// Binary mode keeps the bytes as they are. An empty file gives an empty string.
std::string ReadWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error(path + ": cannot read the file");
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// A newline at the end adds no empty line, so outputs that differ only in their final newline
// compare as equal.
std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) lines.push_back(line);
  return lines;
}

// An empty failure means that the program exited with status 0.
struct Played {
  std::string output;
  std::string failure;  // how quorl ended, when it did not end well
};

// The output of quorl playing the game with the walkthrough as its input.
Played Play(const std::string& self, const std::string& name, const std::string& walk) {
  std::filesystem::path beside = std::filesystem::path(self).parent_path() / "quorl";
  std::string program = std::filesystem::exists(beside) ? beside.string() : "quorl";
  // Opened before the fork, so that an unreadable walkthrough is thrown to the caller as an error
  // and no child is started.
  int input = open(walk.c_str(), O_RDONLY);
  if (input < 0) throw std::runtime_error(walk + ": cannot read the file");
  int pipe_fds[2];
  if (pipe(pipe_fds) != 0) throw std::runtime_error("cannot make a pipe");
  pid_t child = fork();
  if (child < 0) throw std::runtime_error("cannot start quorl");
  if (child == 0) {
    // The child reads the walkthrough as standard input and writes standard output into the pipe.
    // The original descriptors can then be closed, as the duplicates stay open. Standard error is
    // not redirected.
    dup2(input, 0);
    dup2(pipe_fds[1], 1);
    close(pipe_fds[0]);
    close(pipe_fds[1]);
    close(input);
    // argv points into these strings, so args must stay alive and unchanged until execvp. The
    // fixed seed keeps random choices from differing between runs.
    std::vector<std::string> args = {program, "--plain", "--no-delay", "--seed", "1", name};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    // Reached only when execvp fails. _exit skips the exit handlers and buffered output copied
    // from the parent, and 127 is the status that the parent takes below to mean it could not run.
    _exit(127);
  }
  close(input);
  // The parent must give up its write end, or the read below would wait forever for an end of
  // file.
  close(pipe_fds[1]);
  std::string output;
  char buffer[4096];
  ssize_t n;
  // The pipe is drained before waitpid: a child blocked on a full pipe would not exit, and waiting
  // for it first would hang both.
  while ((n = read(pipe_fds[0], buffer, sizeof buffer)) > 0)
    output.append(buffer, static_cast<std::size_t>(n));
  close(pipe_fds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (WIFEXITED(status) && WEXITSTATUS(status) == 127)
    throw std::runtime_error("cannot run " + program);
  // Output that matches is no pass when quorl crashed or failed on the way.
  std::string failure;
  if (WIFSIGNALED(status))
    failure = "quorl was stopped by signal " + std::to_string(WTERMSIG(status));
  else if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    failure = "quorl ended with status " + std::to_string(WEXITSTATUS(status));
  return {output, failure};
}

}  // namespace

int RunWalkthrough(const std::string& self, const std::string& name, const std::string& walk,
                   const std::string& expected, std::ostream& out) {
  // Read before the game is played, so a missing file of expected output fails at once.
  std::vector<std::string> want = SplitLines(ReadWhole(expected));
  Played played = Play(self, name, walk);
  std::vector<std::string> got = SplitLines(played.output);
  for (std::size_t i = 0; i < std::max(want.size(), got.size()); ++i) {
    if (i < want.size() && i < got.size() && want[i] == got[i]) continue;
    out << expected << ":" << i + 1 << ": first difference\n";
    out << "  expected: " << (i < want.size() ? want[i] : "(the end of the output)") << "\n";
    out << "  got:      " << (i < got.size() ? got[i] : "(the end of the output)") << "\n";
    if (!played.failure.empty()) out << played.failure << ".\n";
    return 1;
  }
  // All lines agree, but a crash or a bad exit status still makes the result 1.
  if (!played.failure.empty()) {
    out << "The output is as expected, but " << played.failure << ".\n";
    return 1;
  }
  out << "The walkthrough gives the expected output (" << got.size() << " lines).\n";
  return 0;
}

}  // namespace quorl
