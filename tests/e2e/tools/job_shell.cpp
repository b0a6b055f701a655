// Test tool: a shell for job control without a command language. It runs its arguments as a job in
// a process group of its own, in the foreground of its terminal, as an interactive shell runs a
// command. Whenever the job stops it takes the terminal back, prints "[job stopped]", and after a
// moment gives the terminal back and continues the job, as "fg" does; what was typed meanwhile is
// left for the job. It leaves the terminal's settings alone, so what the job
// leaves is what a test sees. It ends with the job's status (128 + the signal that ended it), after
// printing "[job ended STATUS]". With JOB_SHELL_LOG set it also appends a line "stopped" to that
// file at every stop, where no flush of the terminal can lose it.
#include <signal.h>
#include <sys/wait.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int kShellSignals[] = {SIGINT, SIGQUIT, SIGTSTP, SIGTTIN, SIGTTOU};

void Say(const char* text) {
  const size_t length = std::strlen(text);
  if (write(STDOUT_FILENO, text, length) < 0) return;
}

void Pause(long nanos) {
  timespec wait{0, nanos};
  while (nanosleep(&wait, &wait) != 0 && errno == EINTR) {
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: job_shell PROGRAM [ARGUMENT]...\n");
    return 127;
  }
  // What an interactive shell ignores; the job gets the default dispositions back.
  for (int signal : kShellSignals) ::signal(signal, SIG_IGN);
  const pid_t job = fork();
  if (job < 0) return 127;
  if (job == 0) {
    setpgid(0, 0);
    tcsetpgrp(STDIN_FILENO, getpid());
    for (int signal : kShellSignals) ::signal(signal, SIG_DFL);
    execv(argv[1], argv + 1);
    _exit(127);
  }
  setpgid(job, job);
  tcsetpgrp(STDIN_FILENO, job);
  for (;;) {
    int status = 0;
    if (waitpid(job, &status, WUNTRACED) < 0) {
      if (errno == EINTR) continue;
      return 127;
    }
    tcsetpgrp(STDIN_FILENO, getpgrp());
    if (WIFSTOPPED(status)) {
      Say("[job stopped]\r\n");
      if (const char* log = std::getenv("JOB_SHELL_LOG"); log != nullptr) {
        if (FILE* file = std::fopen(log, "a")) {
          std::fputs("stopped\n", file);
          std::fclose(file);
        }
      }
      Pause(5'000'000);
      tcsetpgrp(STDIN_FILENO, job);
      kill(-job, SIGCONT);
      continue;
    }
    const int code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    char text[32];
    std::snprintf(text, sizeof text, "[job ended %d]\r\n", code);
    Say(text);
    return code;
  }
}
