// Running programs for end-to-end tests.
#include "support/run_program.hpp"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

#include "support/temp_dir.hpp"

namespace quorl::testing {

// Runs a program in a forked child with its three standard streams tied to files in a temporary
// directory, then waits and reads the results back. Using files instead of pipes means that a
// large output cannot block the child while the parent waits.
ProgramResult RunProgram(const std::string& program, const std::vector<std::string>& args,
                         const std::string& input, const std::string& working_dir) {
  TempDir io;
  std::string in = io.Write("stdin", input).string();
  std::string out = (io.path() / "stdout").string();
  std::string err = (io.path() / "stderr").string();
  pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) {
    int fd_in = open(in.c_str(), O_RDONLY);
    int fd_out = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    int fd_err = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(fd_in, 0);
    dup2(fd_out, 1);
    dup2(fd_err, 2);
    // The directory changes before execv, so a relative program path is resolved from working_dir.
    // Failure of either step ends the child with 127.
    if (!working_dir.empty() && chdir(working_dir.c_str()) != 0) _exit(127);
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    // execv finds the end of the arguments by this null pointer.
    argv.push_back(nullptr);
    execv(program.c_str(), argv.data());
    _exit(127);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  ProgramResult r;
  // A child ended by a signal gives 128 plus its number, so signal 11 becomes 139.
  r.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  r.out = io.Read("stdout");
  r.err = io.Read("stderr");
  return r;
}

ProgramResult RunQuorlPlain(const std::vector<std::string>& args, const std::string& input,
                            const std::string& working_dir) {
  std::vector<std::string> all = {"--plain", "--no-delay"};
  all.insert(all.end(), args.begin(), args.end());
  return RunProgram(QUORL_BINARY, all, input, working_dir);
}

}  // namespace quorl::testing
