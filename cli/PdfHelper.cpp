#include "cli/PdfHelper.h"

#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "cli/PdfRequest.h"

extern char** environ;

namespace kodra::cli {

PdfHelper::~PdfHelper() {
  Stop();
}

bool PdfHelper::Start() {
  int ends[2];
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) {
    broken_ = std::string("no socket for ") + PdfHelperName + " (" + std::strerror(errno) + ")";
    return false;
  }
  // The helper reads the reports on its standard input and answers on its
  // standard output; its standard error is the tool's.
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
  char name[] = "kodra-cli-pdf";
  char* argv[] = {name, nullptr};
  const int spawned = ::posix_spawn(&pid_, program_.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(ends[1]);
  if (spawned != 0) {
    ::close(ends[0]);
    pid_ = -1;
    broken_ = program_ + " cannot be run (" + std::strerror(spawned) + ")";
    return false;
  }
  socket_ = ends[0];
  return true;
}

void PdfHelper::Stop() {
  if (socket_ >= 0) ::close(socket_);  // the helper sees the end of its input and ends
  socket_ = -1;
  if (pid_ > 0) {
    int status = 0;
    while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
  }
  pid_ = -1;
}

Expected<std::string, std::string> PdfHelper::Pages(const ReportText& report) {
  std::lock_guard lock(mutex_);
  if (broken_.empty() && socket_ < 0) Start();
  if (!broken_.empty()) return Unexpected(broken_);
  std::string pdf;
  if (!SendMessage(socket_, EncodeReport(report)) || !ReceiveMessage(socket_, pdf)) {
    Stop();
    broken_ = std::string(PdfHelperName) + " stopped";
    return Unexpected(broken_);
  }
  if (pdf.empty()) return Unexpected(std::string(PdfHelperName) + " made no pages");
  return pdf;
}

}  // namespace kodra::cli
