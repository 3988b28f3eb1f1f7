// Outputs that cannot be written: a disk that fills part-way (the nth
// write fails), a folder that cannot be written, a full device. The tool
// says so with status 2, an output that was there before stays as it was,
// and no temporary file is left behind.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>

#include "cli/CliTestFiles.h"
#include "support/FailingWrites.h"

namespace kodra {
namespace {

namespace fs = std::filesystem;
using testing::CliRun;
using testing::ReadBytes;
using testing::RunTool;
using testing::SampleCenterPivot;
using testing::SampleSolidSet;
using testing::TempDir;
using testing::WriteBytes;
using testing::WriteRecordFile;

std::size_t FileCount(const std::string& folder) {
  return static_cast<std::size_t>(
      std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

struct Case {
  const char* name;
  std::vector<std::string> command;  // the inputs and -o follow
  bool several;                      // two inputs into an output folder
  testing::WriteFailure failure;
  int failingWrite;  // for a full disk: 2 lets the first output through
};

TEST(CliFailingWrites, AnOutputThatCannotBeWrittenIsReportedAndTheOldOneKept) {
  constexpr auto DiskFull = testing::WriteFailure::DiskFull;
  constexpr auto ReadOnly = testing::WriteFailure::ReadOnlyFolder;
  const Case cases[] = {
      {"report, disk full", {"report"}, false, DiskFull, 1},
      {"html report, disk full", {"report", "--format", "html"}, false, DiskFull, 1},
      {"rtf report, folder read-only", {"report", "--format", "rtf"}, false, ReadOnly, 0},
      {"export, disk full", {"export"}, false, DiskFull, 1},
      {"results table, disk full", {"results"}, true, DiskFull, 1},
      {"second of two reports, disk full", {"report"}, true, DiskFull, 2},
      {"summary, folder read-only", {"summary"}, false, ReadOnly, 0},
      {"two exports, folder read-only", {"export", "--format", "json"}, true, ReadOnly, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir("cli_failing_writes");
    const std::string pivot = WriteRecordFile(dir, "pivot.cpd", SampleCenterPivot());
    const std::string block = WriteRecordFile(dir, "block.ssd", SampleSolidSet());
    fs::create_directory(dir.File("out"));
    const bool table = c.command[0] == "results";
    const bool folder = c.several && !table;
    const std::string suffix = c.command.size() > 2 ? "." + c.command[2] : ".txt";
    // The outputs as they were: in the folder, one per input; else one file.
    std::vector<std::string> outputs;
    if (folder) {
      outputs = {dir.File("out/pivot.cpd" + suffix), dir.File("out/block.ssd" + suffix)};
    } else {
      outputs = {dir.File("out/old" + suffix)};
    }
    for (const std::string& o : outputs) WriteBytes(o, "the old output of " + o);

    std::vector<std::string> args = c.command;
    args.push_back(pivot);
    if (c.several) args.push_back(block);
    args.push_back("-o");
    args.push_back(folder ? dir.File("out") : outputs[0]);
    // On one thread: the outputs in a folder are written by the threads
    // that make them, and which write is the nth, or which thread has laid
    // root's power aside, would be up to them.
    args.insert(args.end(), {"-j", "1"});

    CliRun run;
    {
      const testing::FailingWrites failing(c.failure, dir.File("out"), c.failingWrite);
      run = RunTool(args);
    }
    EXPECT_EQ(run.Status, 2);
    const std::size_t kept = c.failingWrite == 2 ? 1 : 0;  // the first output was written
    for (std::size_t i = 0; i < outputs.size(); ++i) {
      if (i < kept) {
        EXPECT_NE(ReadBytes(outputs[i]), "the old output of " + outputs[i]);
        continue;
      }
      EXPECT_EQ(ReadBytes(outputs[i]), "the old output of " + outputs[i]);
      EXPECT_NE(run.Err.find("kodra-cli: " + outputs[i] + ": "), std::string::npos) << run.Err;
    }
    EXPECT_EQ(FileCount(dir.File("out")), outputs.size());
  }
}

TEST(CliFailingWrites, AFullDeviceIsReported) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  TempDir dir("cli_full_device");
  const std::string pivot = WriteRecordFile(dir, "pivot.cpd", SampleCenterPivot());
  const CliRun run = RunTool({"report", pivot, "-o", "/dev/full"});
  EXPECT_EQ(run.Status, 2);
  EXPECT_EQ(run.Err.rfind("kodra-cli: /dev/full: ", 0), 0u) << run.Err;
}

// The program itself, its standard output sent to a full device.
TEST(CliFailingWrites, StandardOutputOnAFullDeviceIsReported) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  TempDir dir("cli_full_stdout");
  const std::string pivot = WriteRecordFile(dir, "pivot.cpd", SampleCenterPivot());
  for (const char* command : {"report", "results", "check"}) {
    SCOPED_TRACE(command);
    const std::string shell = std::string("'") + KODRA_CLI_PATH + "' " + command + " '" + pivot +
                              "' >/dev/full 2>'" + dir.File("err.txt") + "'";
    const int status = std::system(shell.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 2);
    EXPECT_EQ(ReadBytes(dir.File("err.txt")), "kodra-cli: standard output cannot be written\n");
  }
}

}  // namespace
}  // namespace kodra
