#include "cli/CommandRunner.h"

#include <filesystem>
#include <set>
#include <system_error>

#include "cli/ClockText.h"
#include "cli/JsonFields.h"
#include "cli/MessageLog.h"
#include "cli/OutputFile.h"
#include "cli/ProgressLine.h"
#include "cli/UserDetails.h"
#include "records/WholeFile.h"
#include "text/Win1252.h"

namespace kodra::cli {

namespace fs = std::filesystem;

namespace {

const char* Extension(OutputFormat format) {
  switch (format) {
    case OutputFormat::Text: return ".txt";
    case OutputFormat::Json: return ".json";
    case OutputFormat::Html: return ".html";
    case OutputFormat::Csv: return ".csv";
    case OutputFormat::Rtf: return ".rtf";
    case OutputFormat::Pdf: return ".pdf";
  }
  return ".txt";
}

bool EndsWithLineEnd(const std::string& bytes) {
  return !bytes.empty() && (bytes.back() == '\n' || bytes.back() == '\r');
}

// Where the outputs go.
struct OutputPlan {
  enum Kind { StandardOutput, OneFile, Folder } Where = StandardOutput;
  std::string Path;
};

// Reads the -o option against the number of inputs; an error line when it
// cannot be followed.
std::string PlanOutput(const CliOptions& o, bool oneTable, OutputPlan& plan) {
  if (o.Output.empty()) return {};
  plan.Path = o.Output;
  std::error_code ec;
  const bool isFolder = fs::is_directory(o.Output, ec);
  if (oneTable || (o.Files.size() == 1 && !isFolder)) {
    plan.Where = OutputPlan::OneFile;
    if (isFolder) return o.Output + ": this is a folder, not a file";
    return {};
  }
  plan.Where = OutputPlan::Folder;
  if (!isFolder) {
    if (fs::exists(o.Output, ec)) {
      return o.Output + ": with several files, -o must name a folder";
    }
    fs::create_directories(o.Output, ec);
    if (ec) return o.Output + ": the folder cannot be created (" + ec.message() + ")";
  }
  return {};
}

class Runner {
 public:
  Runner(const CliOptions& options, const CliEnvironment& env, std::ostream& out, std::ostream& err,
         const CommandShape& shape)
      : o_(options),
        out_(out),
        err_(err),
        shape_(shape),
        context_{options, {}, {}},
        progress_(err, options.Files.size(), env.ErrorIsTerminal),
        json_(o_.Format == OutputFormat::Json),
        env_(env) {}

  int Run() {
    UserDetails user = LoadUserDetails(o_.UserFile, env_.ProgramDir);
    if (!user.Ok()) return Fail(user.Error);
    context_.User = user.User;
    userFile_ = user.Path;
    context_.Clock = env_.Now ? env_.Now() : ClockNow();
    if (o_.Date) context_.Clock.Date = Utf8ToWin1252(*o_.Date);
    if (o_.Time) context_.Clock.Time = Utf8ToWin1252(*o_.Time);
    if (std::string e = PlanOutput(o_, shape_.OneTable, plan_); !e.empty()) return Fail(e);
    if (plan_.Where == OutputPlan::OneFile && RefusesInput(plan_.Path)) return status_;

    if (shape_.OneTable && !json_) table_ = shape_.TableHeading;
    for (std::size_t i = 0; i < o_.Files.size(); ++i) {
      HandleFile(o_.Files[i]);
      progress_.Update(i + 1);
    }
    progress_.Clear();
    Finish();
    return status_;
  }

 private:
  int Fail(const std::string& line) {
    progress_.Clear();
    err_ << "kodra-cli: " << line << '\n';
    status_ = ExitFileError;
    return status_;
  }

  // Nothing is ever written to an input file (a data file or the user
  // details read), whatever name the output reaches it by.
  bool RefusesInput(const std::string& outputPath) {
    if (!inputsKnown_) {
      for (const std::string& input : o_.Files) {
        if (auto id = IdentityOf(input)) inputs_.insert(*id);
      }
      if (!userFile_.empty()) {
        if (auto id = IdentityOf(userFile_)) inputs_.insert(*id);
      }
      inputsKnown_ = true;
    }
    const auto id = IdentityOf(outputPath);
    if (!id || !inputs_.contains(*id)) return false;
    Fail(outputPath + ": this is an input file; it is never overwritten");
    return true;
  }

  std::string Encoded(const FileOutcome& outcome) const {
    if (outcome.TextIsFileBytes || o_.TextEncoding == Encoding::Windows1252) return outcome.Text;
    return Win1252ToUtf8(outcome.Text);
  }

  void HandleFile(const std::string& path) {
    DataFileInput input = LoadDataFile(path, o_.Type);
    if (!input.Ok()) {
      Fail(path + ": " + input.Error);
      // In JSON the file keeps its place, with the reason; no output file
      // is made for it.
      if (json_ && (CollectsArray() || plan_.Where == OutputPlan::StandardOutput)) {
        nlohmann::ordered_json object = {
            {"file", path},
            {"type", input.Type != TestType::None ? nlohmann::ordered_json(TestTypeName(input.Type))
                                                  : nlohmann::ordered_json(nullptr)},
            {"error", input.Error},
            {"text", ""},
            {"messages", nlohmann::ordered_json::array()}};
        Emit(path, object);
      }
      return;
    }
    MessageLog log;
    MessageLog echoing([this](const LoggedMessage& m) {
      progress_.Clear();
      err_ << ConsoleMessageLine(m, o_.TextEncoding);
      err_.flush();
    });
    MessageLog& messages = json_ ? log : echoing;
    FileOutcome outcome = shape_.Handle(input, context_, messages.Fn());
    if (outcome.Stopped && status_ == ExitOk) status_ = ExitDataStopped;
    if (!outcome.Problem.empty()) {
      progress_.Clear();
      err_ << "kodra-cli: " << path << ": " << outcome.Problem << '\n';
    }
    if (json_) {
      nlohmann::ordered_json object = {
          {"file", path},
          {"type", TestTypeName(input.Type)},
          {"text",
           outcome.TextIsFileBytes ? nlohmann::ordered_json(outcome.Text) : JsonText(outcome.Text)},
          {"messages", JsonMessages(messages.Messages())}};
      if (!outcome.Problem.empty()) object["error"] = outcome.Problem;
      object.update(outcome.Fields);
      Emit(path, object);
    } else if (shape_.OneTable) {
      table_ += Encoded(outcome);
    } else if (!outcome.NoOutput) {
      Emit(path, Encoded(outcome));
    }
  }

  // Several files give one JSON array, unless each goes into a file of its
  // own in the -o folder.
  bool CollectsArray() const { return o_.Files.size() > 1 && plan_.Where != OutputPlan::Folder; }

  void Emit(const std::string& path, const nlohmann::ordered_json& object) {
    if (CollectsArray()) {
      array_.push_back(object);
    } else {
      Emit(path, DumpJson(object));
    }
  }

  void Emit(const std::string& path, const std::string& bytes) {
    switch (plan_.Where) {
      case OutputPlan::StandardOutput:
        // Standard output may be the terminal the progress line stands on.
        progress_.Clear();
        if (o_.Files.size() > 1) {
          // Several outputs in one stream: each begins on a line of its own
          // with the name of its file.
          if (!lastEndedLine_) out_ << "\r\n";
          out_ << "==> " << path << " <==\r\n";
        }
        out_ << bytes;
        lastEndedLine_ = EndsWithLineEnd(bytes);
        return;
      case OutputPlan::OneFile: Write(plan_.Path, bytes); return;
      case OutputPlan::Folder: {
        const std::string target =
            (fs::path(plan_.Path) / (fs::path(path).filename().string() + Extension(o_.Format)))
                .string();
        if (!written_.insert(fs::path(target).lexically_normal().string()).second) {
          Fail(target + ": already written for another file of the same name; " + path +
               " is left out");
          return;
        }
        if (RefusesInput(target)) return;
        Write(target, bytes);
        return;
      }
    }
  }

  void Write(const std::string& target, const std::string& bytes) {
    if (FileResult r = WriteFileWhole(target, bytes); !r.Ok()) Fail(r.Describe());
  }

  void Finish() {
    if (json_) {
      if (!CollectsArray()) return;
      if (plan_.Where == OutputPlan::StandardOutput) {
        out_ << DumpJson(array_);
      } else {
        Write(plan_.Path, DumpJson(array_));
      }
      return;
    }
    if (!shape_.OneTable) return;
    if (plan_.Where == OutputPlan::StandardOutput) {
      out_ << table_;
    } else {
      Write(plan_.Path, table_);
    }
  }

  const CliOptions& o_;
  std::ostream& out_;
  std::ostream& err_;
  const CommandShape& shape_;
  CommandContext context_;
  ProgressLine progress_;
  bool json_;
  const CliEnvironment& env_;
  OutputPlan plan_;
  int status_ = ExitOk;
  nlohmann::ordered_json array_ = nlohmann::ordered_json::array();
  std::string table_;
  std::set<std::string> written_;
  std::string userFile_;
  std::set<FileIdentity> inputs_;
  bool inputsKnown_ = false;
  bool lastEndedLine_ = true;
};

}  // namespace

int RunCommand(const CliOptions& options, const CliEnvironment& env, std::ostream& out,
               std::ostream& err, const CommandShape& shape) {
  Runner runner(options, env, out, err, shape);
  return runner.Run();
}

}  // namespace kodra::cli
