// Many files on many threads: every command gives, byte for byte, what one
// thread gives (outputs in the order of the inputs, standard error too, the
// same exit status), over a few thousand generated files with the odd one
// that cannot be read, that the check stops or whose computation fails.

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>

#include "bench/BenchRecords.h"
#include "cli/InputOrderPool.h"
#include "tests/cli/CliTestFiles.h"

namespace kodra::testing {
namespace {

namespace fs = std::filesystem;

constexpr int FileCount = 2000;

// The generator's files, with a few of every kind of trouble among them.
std::vector<std::string> WriteFiles(const TempDir& dir) {
  std::vector<std::string> paths;
  const int widths[] = {4, 5, 6, 8, 10, 12};
  for (int i = 0; i < FileCount; ++i) {
    const auto seed = static_cast<std::uint32_t>(i);
    const std::string stem = dir.File("test" + std::to_string(i));
    if (i % 97 == 13) {
      paths.push_back(stem + ".cpd");  // missing
    } else if (i % 89 == 7) {
      paths.push_back(stem + ".ssd");
      WriteBytes(paths.back(), std::string(100, ' '));  // too short
    } else if (i % 2 == 0) {
      CenterPivotRecord r = bench::BenchCenterPivot(120 + i * 37 % 181, seed);
      if (i % 83 == 4) r.Gauges[3].Volume = std::numeric_limits<float>::quiet_NaN();
      if (i % 79 == 2) WriteField(r.ClientName, "");  // the check stops it
      if (i % 71 == 0) r.Gauges[9].Volume = 0;        // a warning
      paths.push_back(WriteRecordFile(dir, "test" + std::to_string(i) + ".cpd", r));
    } else {
      const int nx = widths[i / 2 % 6];
      SolidSetRecord r = bench::BenchSolidSet(nx, std::min(300 / nx, 25), seed);
      if (i % 83 == 5) WriteField(r.Duration, "0");  // the computation fails
      paths.push_back(WriteRecordFile(dir, "test" + std::to_string(i) + ".ssd", r));
    }
  }
  return paths;
}

// The folders `one` and `many` hold the same files with the same bytes,
// and nothing else (no temporary file left beside them); how many.
std::size_t ExpectSameFiles(const std::string& one, const std::string& many) {
  std::size_t count = 0;
  for (const fs::directory_entry& e : fs::directory_iterator(one)) {
    ++count;
    const fs::path other = fs::path(many) / e.path().filename();
    EXPECT_TRUE(fs::exists(other)) << other;
    EXPECT_TRUE(ReadBytes(e.path().string()) == ReadBytes(other.string())) << other;
  }
  EXPECT_EQ(count, static_cast<std::size_t>(
                       std::distance(fs::directory_iterator(many), fs::directory_iterator())));
  return count;
}

class CliThreads : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir_ = new TempDir("cli_threads");
    files_ = new std::vector<std::string>(WriteFiles(*dir_));
  }
  static void TearDownTestSuite() {
    delete files_;
    delete dir_;
  }
  static std::vector<std::string> Args(std::vector<std::string> args) {
    args.insert(args.begin() + 1, files_->begin(), files_->end());
    return args;
  }
  static TempDir* dir_;
  static std::vector<std::string>* files_;
};
TempDir* CliThreads::dir_ = nullptr;
std::vector<std::string>* CliThreads::files_ = nullptr;

TEST_F(CliThreads, EveryCommandGivesWhatOneThreadGives) {
  const std::vector<std::vector<std::string>> commands = {
      {"report"},
      {"report", "--format", "json"},
      {"report", "--format", "html"},
      {"report", "--format", "rtf"},
      {"check"},
      {"check", "--format", "json"},
      {"summary", "--encoding", "windows-1252"},
      {"export", "--format", "json"},
      {"results"},
      {"results", "--format", "json"},
  };
  for (const std::vector<std::string>& command : commands) {
    SCOPED_TRACE(::testing::PrintToString(command));
    std::vector<std::string> one = Args(command);
    one.insert(one.end(), {"-j", "1"});
    const CliRun single = RunTool(one);
    ASSERT_EQ(single.Status, 2);  // the missing and short files
    ASSERT_FALSE(single.Out.empty());
    for (const char* jobs : {"3", "16"}) {
      std::vector<std::string> many = Args(command);
      many.insert(many.end(), {"-j", jobs});
      const CliRun run = RunTool(many);
      EXPECT_EQ(run.Status, single.Status) << jobs;
      EXPECT_TRUE(run.Out == single.Out) << jobs << " threads: the output differs";
      EXPECT_TRUE(run.Err == single.Err) << jobs << " threads: standard error differs";
    }
  }
}

TEST_F(CliThreads, TheFolderHoldsWhatOneThreadWrites) {
  const std::string one = dir_->File("out-one"), many = dir_->File("out-many");
  const CliRun single = RunTool(Args({"report", "-o", one, "-j", "1"}));
  const CliRun run = RunTool(Args({"report", "-o", many, "-j", "8"}));
  EXPECT_EQ(run.Status, single.Status);
  EXPECT_GT(ExpectSameFiles(one, many), FileCount * 9u / 10);
}

TEST_F(CliThreads, InTheFolderTheFirstInputOfANameKeepsItWhateverTheThreads) {
  // Twins of a few inputs under the same names in another folder, some
  // given before them and some after, and an output name that is a link to
  // an input: the workers write every output, the names are given out in
  // the order of the inputs.
  fs::create_directory(dir_->File("twins"));
  std::vector<std::string> files = *files_;
  for (int i : {20, 22, 24, 26}) {
    const std::string twin = dir_->File("twins/" + fs::path((*files_)[i]).filename().string());
    fs::copy_file((*files_)[i], twin, fs::copy_options::overwrite_existing);
    if (i < 24) {
      files.insert(files.begin(), twin);
    } else {
      files.push_back(twin);
    }
  }
  auto run = [&](const std::string& out, const char* jobs) {
    fs::remove_all(out);
    fs::create_directory(out);
    fs::create_hard_link((*files_)[30], out + "/test30.cpd.txt");
    std::vector<std::string> args = {"report"};
    args.insert(args.end(), files.begin(), files.end());
    args.insert(args.end(), {"-o", out, "-j", jobs});
    return RunTool(args);
  };
  const std::string one = dir_->File("twins-one"), many = dir_->File("twins-many");
  const CliRun single = run(one, "1");
  const std::string leftOut = ": already written for another file of the same name; ";
  ASSERT_NE(single.Err.find("/test20.cpd.txt" + leftOut + (*files_)[20] + " is left out\n"),
            std::string::npos);
  ASSERT_NE(single.Err.find("/test24.cpd.txt" + leftOut + dir_->File("twins/test24.cpd") +
                            " is left out\n"),
            std::string::npos);
  ASSERT_NE(single.Err.find("/test30.cpd.txt: this is an input file"), std::string::npos);
  const CliRun threaded = run(many, "8");
  EXPECT_EQ(threaded.Status, single.Status);
  std::string err = threaded.Err;
  for (std::size_t at; (at = err.find(many)) != std::string::npos;)
    err.replace(at, many.size(), one);
  EXPECT_TRUE(err == single.Err) << "standard error differs";
  ExpectSameFiles(one, many);
  EXPECT_EQ(ReadBytes((*files_)[30]), ReadBytes(many + "/test30.cpd.txt"));
}

TEST(InputOrderPool, HandsResultsOnInOrderAndPassesAFailureOn) {
  for (unsigned threads : {1u, 2u, 7u, 32u}) {
    for (std::size_t count : {0u, 1u, 5u, 1000u}) {
      std::vector<std::size_t> seen;
      // The results of a run stand where they were delivered from until
      // the run is told delivered.
      std::vector<const std::string*> standing;
      std::size_t runs = 0;
      cli::RunInInputOrder<std::string>(
          count, threads, 64, [](std::size_t i) { return std::to_string(i * i) + " as text"; },
          [&](std::size_t i, std::string& r) {
            EXPECT_EQ(r, std::to_string(i * i) + " as text");
            seen.push_back(i);
            standing.push_back(&r);
          },
          [&] {
            ++runs;
            for (std::size_t k = 0; k < standing.size(); ++k) {
              const std::size_t i = seen[seen.size() - standing.size() + k];
              EXPECT_EQ(*standing[k], std::to_string(i * i) + " as text");
            }
            standing.clear();
          });
      ASSERT_EQ(seen.size(), count) << threads;
      EXPECT_TRUE(standing.empty());
      EXPECT_EQ(runs > 0, count > 0);
      for (std::size_t i = 0; i < count; ++i) EXPECT_EQ(seen[i], i);
    }
    auto failing = [&] {
      cli::RunInInputOrder<int>(
          500, threads, 64,
          [](std::size_t i) {
            if (i == 321) throw std::runtime_error("file 321");
            return 0;
          },
          [](std::size_t, int&) {});
    };
    EXPECT_THROW(failing(), std::runtime_error) << threads;
  }
}

}  // namespace
}  // namespace kodra::testing
