#include "cli/PdfHelper.h"

#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

extern char** environ;

namespace kodra::cli {

PdfHelper::~PdfHelper() {
  for (Process& p : idle_) Stop(p);
}

bool PdfHelper::Start(Process& process) {
  int ends[2];
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) {
    broken_ = std::string("no socket for ") + PdfHelperName + " (" + std::strerror(errno) + ")";
    return false;
  }
  // The helper reads the requests on its standard input and answers on
  // its standard output; its standard error is the tool's.
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
  char name[] = "kodra-cli-pdf";
  char* argv[] = {name, nullptr};
  const int spawned =
      ::posix_spawn(&process.Pid, program_.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(ends[1]);
  if (spawned != 0) {
    ::close(ends[0]);
    process.Pid = -1;
    broken_ = program_ + " cannot be run (" + std::strerror(spawned) + ")";
    return false;
  }
  process.Socket = ends[0];
  return true;
}

void PdfHelper::Stop(Process& process) {
  if (process.Socket >= 0) ::close(process.Socket);  // the helper sees its input end and ends
  process.Socket = -1;
  if (process.Pid > 0) {
    int status = 0;
    while (::waitpid(process.Pid, &status, 0) < 0 && errno == EINTR) {
    }
  }
  process.Pid = -1;
}

Expected<std::string, std::string> PdfHelper::Ask(const std::string& request, const char* what) {
  Process process;
  {
    std::lock_guard lock(mutex_);
    if (!broken_.empty()) return Unexpected(broken_);
    if (!idle_.empty()) {
      process = idle_.back();
      idle_.pop_back();
    } else if (!Start(process)) {
      return Unexpected(broken_);
    }
  }
  std::string answer;
  if (!SendMessage(process.Socket, request) || !ReceiveMessage(process.Socket, answer)) {
    Stop(process);
    std::lock_guard lock(mutex_);
    broken_ = std::string(PdfHelperName) + " stopped";
    return Unexpected(broken_);
  }
  {
    std::lock_guard lock(mutex_);
    idle_.push_back(process);
  }
  if (answer.empty()) return Unexpected(std::string(PdfHelperName) + " made " + what);
  return answer;
}

Expected<std::string, std::string> PdfHelper::Pages(const ReportText& report) {
  return Ask(ReportPagesRequest(report), "no pages");
}

Expected<std::string, std::string> PdfHelper::Charts(const ChartRequest& chart) {
  return Ask(ChartsRequest(chart), "no charts");
}

Expected<std::string, std::string> PdfHelper::PagesWithCharts(const ReportText& report,
                                                              const ChartRequest& chart) {
  return Ask(ReportWithChartsRequest(report, chart), "no pages");
}

Expected<std::string, std::string> PdfHelper::ComparisonPages(const ComparisonRequest& comparison) {
  return Ask(ComparisonPagesRequest(comparison), "no pages");
}

}  // namespace kodra::cli
