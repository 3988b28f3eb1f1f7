#include "cli/CommandRunner.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <system_error>

#include "cli/ClockText.h"
#include "cli/InputOrderPool.h"
#include "cli/JsonWriter.h"
#include "cli/MessageLog.h"
#include "cli/OutputFile.h"
#include "cli/OutputPieces.h"
#include "cli/Permits.h"
#include "cli/ProgressLine.h"
#include "cli/TerminalText.h"
#include "cli/UserDetails.h"
#include "records/WholeFile.h"
#include "text/Win1252.h"

namespace kodra::cli {

namespace fs = std::filesystem;

namespace {

// Standard output is written in pieces of about this size at most (a batch
// of files is written at once).
constexpr std::size_t OutputChunk = 1 << 20;
// Files written into the -o folder before they are flushed to the disk
// together and given their names.
constexpr std::size_t FolderBatch = 1024;
// Threads making files in the -o folder at once: the system makes one
// file at a time in a folder, and more threads waiting for it only cost
// more (report -o FOLDER over 10,000 files, -j 15: 1.0 s with all 15
// making files, 0.8 s with 3).
constexpr std::size_t FolderWriters = 3;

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

// Where a file written into the -o folder leads, for telling two outputs
// that would land on one file apart: its path with the links resolved, and
// the file standing there, if any.
struct TargetFile {
  std::string Resolved;
  std::optional<FileIdentity> Identity;
};

TargetFile ResolveTarget(const std::string& target) {
  std::error_code ec;
  TargetFile t;
  t.Resolved = fs::weakly_canonical(target, ec).string();
  if (ec) t.Resolved = fs::path(target).lexically_normal().string();
  t.Identity = IdentityOf(target);
  return t;
}

// A file's output in the -o folder as its worker left it: written under a
// temporary name, not yet flushed to the disk. Whether it keeps its name
// is decided in the order of the inputs (the first input to claim a name
// has it).
struct FolderOutput {
  std::string Target;       // its name in the folder
  bool IsInput = false;     // the name leads to an input file: nothing was opened
  bool AtDelivery = false;  // not a plain file: opened and written in its turn
  FileResult Opened;        // how WholeFileWriter::Open went
  WholeFileWriter Writer;
  TargetFile Leads;    // once opened
  FileResult Written;  // how the writing went, once opened
};

// One file's share of the output, made on a worker thread and handed on in
// the order of the inputs.
struct FileDone {
  std::string Err;  // lines for standard error, in the order they came
  int Status = ExitOk;
  // The output, the table's row or the JSON array's element, if any.
  std::optional<std::string> Bytes;
  // The line naming the file above its output, where several outputs go
  // to standard output one after the other.
  std::string Heading;
  // The output written into the -o folder (Bytes kept only AtDelivery).
  std::optional<FolderOutput> Folder;
};

void WriteMarks(JsonWriter& json, const std::vector<ColourMark>& marks) {
  constexpr std::array<std::string_view, 3> Members = {"code", "start", "length"};
  json.IntObjects(Members, marks.size(), [&](std::size_t i) {
    const ColourMark& m = marks[i];
    return std::array<long long, 3>{static_cast<int>(m.Code), m.Start, m.Length};
  });
}

void WriteMessages(JsonWriter& json, const std::vector<LoggedMessage>& messages) {
  json.BeginArray();
  for (const LoggedMessage& m : messages) {
    json.BeginObject();
    json.Key("title");
    json.Win1252String(m.Title);
    json.Key("text");
    json.Win1252String(m.Text);
    json.Key("icon");
    json.String(IconName(m.Icon));
    json.Key("buttons");
    json.String(ButtonsName(m.Buttons));
    json.EndObject();
  }
  json.EndArray();
}

void WriteFields(JsonWriter& json, const nlohmann::ordered_json& fields) {
  for (const auto& [key, value] : fields.items()) {
    json.Key(key);
    json.Value(value);
  }
}

class Runner {
 public:
  Runner(const CliOptions& options, const CliEnvironment& env, std::ostream& out, std::ostream& err,
         const CommandShape& shape)
      : o_(options),
        out_(out),
        err_(err),
        shape_(shape),
        context_{options, {}, {}, {}},
        progress_(err, options.Files.size(), env.ErrorIsTerminal),
        json_(o_.Format == OutputFormat::Json),
        env_(env),
        pieces_(out, env.OutputFd, env.OutputIsTerminal) {}

  int Run() {
    UserDetails user = LoadUserDetails(
        o_.UserFile, env_.UserFilesDir.empty() ? env_.ProgramDir : env_.UserFilesDir);
    if (!user.Ok()) return Fail(user.Error);
    if (!user.Warning.empty()) WriteErr("kodra-cli: " + user.Warning + "\n");
    context_.User = user.User;
    userFile_ = user.Path;
    context_.Clock = env_.Now ? env_.Now() : ClockNow();
    if (o_.Date) context_.Clock.Date = Utf8ToWin1252(*o_.Date);
    if (o_.Time) context_.Clock.Time = Utf8ToWin1252(*o_.Time);
    std::error_code ec;
    context_.Cwd = fs::current_path(ec).string();
    if (std::string e = PlanOutput(o_, shape_.OneTable, plan_); !e.empty()) return Fail(e);
    if (plan_.Where != OutputPlan::StandardOutput) {
      // What an earlier run that was killed left in the folder.
      RemoveStaleTemporaryFiles(plan_.Where == OutputPlan::Folder
                                    ? plan_.Path
                                    : fs::path(plan_.Path).parent_path().string());
    }
    if (plan_.Where == OutputPlan::OneFile && RefusesInput(plan_.Path)) {
      return Fail(plan_.Path + ": this is an input file; it is never overwritten");
    }
    collects_ =
        json_ && (shape_.OneTable || (o_.Files.size() > 1 && plan_.Where != OutputPlan::Folder));
    streams_ = plan_.Where == OutputPlan::StandardOutput || collects_ || shape_.OneTable;
    if (plan_.Where == OutputPlan::OneFile && streams_) {
      // The table or the array goes into the file as it grows, under a
      // temporary name until it is whole.
      if (FileResult r = stream_.Open(plan_.Path); !r.Ok()) return Fail(r.Describe());
      streamOpen_ = true;
    }
    flushEachFile_ = env_.ErrorIsTerminal || env_.OutputIsTerminal;

    if (shape_.OneTable && !json_) Put(shape_.TableHeading);
    unsigned jobs = shape_.OneThread ? 1 : (o_.Jobs != 0 ? o_.Jobs : AvailableCores());
    jobs = static_cast<unsigned>(std::min<std::size_t>(jobs, o_.Files.size()));
    // A table's rows are small; a report is tens of kilobytes, but not
    // once its worker has written it into the folder: then the workers may
    // run on while the ones before are flushed to the disk.
    const std::size_t ahead = shape_.OneTable || plan_.Where == OutputPlan::Folder ? 4096 : 512;
    RunInInputOrder<FileDone>(
        o_.Files.size(), jobs, ahead, [this](std::size_t i) { return HandleFile(o_.Files[i]); },
        [this](std::size_t i, FileDone& done) { Deliver(i, done); }, [this] { FlushOut(); });
    Finish();
    return status_;
  }

 private:
  int Fail(const std::string& line) {
    WriteErr("kodra-cli: " + line + "\n");
    status_ = ExitFileError;
    return status_;
  }

  // Standard error, after what standard output has been given so far;
  // `shown`: the text is made for a terminal already.
  void WriteErr(const std::string& text, bool shown = false) {
    FlushOut();
    progress_.Clear();
    if (env_.ErrorIsTerminal && !shown) {
      std::string shown;
      AppendForTerminal(shown, text);
      err_ << shown;
    } else {
      err_ << text;
    }
    err_.flush();
  }

  // A piece of the output: made here (the table's heading), or
  // `finished`, bytes that stand until their batch is delivered
  // (FlushOut): what a worker made for a file, a literal.
  void Put(std::string_view bytes, bool finished = false) {
    if (plan_.Where != OutputPlan::StandardOutput) {
      stream_.Write(bytes);
      return;
    }
    if (finished) {
      pieces_.Refer(bytes);
    } else {
      pieces_.Copy(bytes);
    }
    if (pieces_.Size() >= OutputChunk) FlushOut();
  }

  void FlushOut() {
    if (pieces_.Empty()) return;
    // Standard output may be the terminal the progress line stands on.
    progress_.Clear();
    pieces_.Write();
    if (flushEachFile_) out_.flush();
  }

  // The inputs are looked up once, by whichever thread needs them first.
  void KnowInputs() {
    std::call_once(inputsKnown_, [this] {
      for (const std::string& input : o_.Files) {
        if (auto id = IdentityOf(input)) inputs_.insert(*id);
      }
      if (!userFile_.empty()) {
        if (auto id = IdentityOf(userFile_)) inputs_.insert(*id);
      }
    });
  }

  // Nothing is ever written to an input file (a data file or the user
  // details read), whatever name the output reaches it by. Safe on any
  // thread.
  bool RefusesInput(const std::string& outputPath) {
    const auto id = IdentityOf(outputPath);
    if (!id) return false;  // nothing there yet, so no input either
    KnowInputs();
    return inputs_.contains(*id);
  }

  std::string Encoded(const FileOutcome& outcome) const {
    if (outcome.TextIsFileBytes || o_.TextEncoding == Encoding::Windows1252) return outcome.Text;
    return Win1252ToUtf8(outcome.Text);
  }

  // The JSON object of one file: an element of the array, or a document.
  std::string FileJson(const std::string& path, const DataFileInput& input,
                       const FileOutcome* outcome, const std::vector<LoggedMessage>& messages) {
    std::string text;
    // Room for all of it at once: growing a report's object of tens of
    // kilobytes step by step copies it over and over.
    if (outcome) {
      text.reserve(outcome->Text.size() + outcome->Text.size() / 8 + 80 * outcome->Marks.size() +
                   256 * messages.size() + 1024);
    }
    JsonWriter json(text, collects_ ? 1 : 0);
    json.BeginObject();
    json.Key("file");
    json.String(path);
    json.Key("type");
    if (input.Type != TestType::None) {
      json.String(TestTypeName(input.Type));
    } else {
      json.Null();
    }
    if (!outcome) {
      // In JSON a file that could not be read keeps its place, with the
      // reason.
      json.Key("error");
      json.String(input.Error);
      json.Key("text");
      json.String("");
      json.Key("messages");
      WriteMessages(json, {});
      if (shape_.Unusable) WriteFields(json, shape_.Unusable(input).Fields);
    } else {
      json.Key("text");
      if (outcome->TextIsFileBytes) {
        json.String(outcome->Text);
      } else {
        json.Win1252String(outcome->Text);
      }
      json.Key("messages");
      WriteMessages(json, messages);
      if (!outcome->Problem.empty()) {
        json.Key("error");
        json.String(outcome->Problem);
      }
      WriteFields(json, outcome->Fields);
      if (outcome->HasMarks) {
        json.Key("marks");
        WriteMarks(json, outcome->Marks);
      }
    }
    json.EndObject();
    if (!collects_) text += '\n';
    return text;
  }

  // On a worker thread: everything for one file but the writing of the
  // stream, which waits for its turn.
  FileDone HandleFile(const std::string& path) {
    FileDone done;
    DataFileInput input = LoadDataFile(path, o_.Type);
    if (!input.Ok()) {
      done.Err = "kodra-cli: " + path + ": " + input.Error + "\n";
      done.Status = ExitFileError;
      // No output file is made for it.
      if (json_ && (collects_ || plan_.Where == OutputPlan::StandardOutput)) {
        done.Bytes = FileJson(path, input, nullptr, {});
      } else if (!json_ && shape_.OneTable && shape_.Unusable) {
        done.Bytes = shape_.Unusable(input).Text;
      }
      ForTheConsole(done);
      return done;
    }
    MessageLog log;
    MessageLog echoing(
        [&](const LoggedMessage& m) { done.Err += ConsoleMessageLine(m, o_.TextEncoding); });
    MessageLog& messages = json_ ? log : echoing;
    FileOutcome outcome = shape_.Handle(input, context_, messages.Fn());
    if (outcome.Failed) {
      done.Status = ExitFileError;
    } else if (outcome.Stopped) {
      done.Status = ExitDataStopped;
    }
    if (!outcome.Problem.empty()) done.Err += "kodra-cli: " + path + ": " + outcome.Problem + "\n";
    if (json_) {
      done.Bytes = FileJson(path, input, &outcome, messages.Messages());
    } else if (shape_.OneTable || !outcome.NoOutput) {
      done.Bytes = Encoded(outcome);
    }
    if (plan_.Where == OutputPlan::Folder && done.Bytes) {
      WriteIntoFolder(path, done);
    } else {
      if (done.Bytes && plan_.Where == OutputPlan::StandardOutput && !collects_ &&
          !shape_.OneTable && o_.Files.size() > 1) {
        done.Heading = "==> " + path + " <==\r\n";
      }
      ForTheConsole(done);
    }
    return done;
  }

  std::string FolderTarget(const std::string& path) const {
    return (fs::path(plan_.Path) /
            (fs::path(path).filename().string() + FormatInfo(o_.Format).Extension))
        .string();
  }

  // On the worker: the output under a temporary name in the folder, not
  // yet flushed to the disk, whether or not it will keep its name (Place).
  // A name that leads to anything but a plain file (a pipe, a device) is
  // not opened before its turn, as writing into it cannot be undone.
  void WriteIntoFolder(const std::string& path, FileDone& done) {
    FolderOutput& f = done.Folder.emplace();
    f.Target = FolderTarget(path);
    if (RefusesInput(f.Target)) {
      f.IsInput = true;
      done.Bytes.reset();
      return;
    }
    struct stat st {};
    if (::stat(f.Target.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
      f.AtDelivery = true;
      return;
    }
    {
      const Permits::Held writer(folderWriters_);
      f.Opened = f.Writer.Open(f.Target);
      if (f.Opened.Ok()) {
        f.Leads = ResolveTarget(f.Writer.Target());
        f.Writer.Write(*done.Bytes);
        f.Written = f.Writer.Close(false);
      }
    }
    done.Bytes.reset();
  }

  // What goes to a terminal is made for it here, on the worker.
  void ForTheConsole(FileDone& done) const {
    if (env_.OutputIsTerminal && done.Bytes && plan_.Where == OutputPlan::StandardOutput) {
      std::string shown;
      AppendForTerminal(shown, *done.Bytes);
      done.Bytes = std::move(shown);
      shown.clear();
      AppendForTerminal(shown, done.Heading);
      done.Heading = std::move(shown);
    }
    if (env_.ErrorIsTerminal && !done.Err.empty()) {
      std::string shown;
      AppendForTerminal(shown, done.Err);
      done.Err = std::move(shown);
    }
  }

  // One file after the other, in the order of the inputs.
  void Deliver(std::size_t i, FileDone& done) {
    const std::string& path = o_.Files[i];
    if (!done.Err.empty()) WriteErr(done.Err, true);
    status_ = std::max(status_, done.Status);
    if (done.Folder) {
      PlaceIntoFolder(path, done);
    } else if (done.Bytes) {
      Emit(done);
    }
    if (flushEachFile_) FlushOut();
    progress_.Update(i + 1);
  }

  // In the order of the inputs: the output written by the worker keeps
  // its name if no earlier input claimed it, and waits to be flushed to
  // the disk (PlacePending); otherwise its temporary file goes with it.
  void PlaceIntoFolder(const std::string& path, FileDone& done) {
    FolderOutput& f = *done.Folder;
    const std::string& target = f.Target;
    if (!written_.insert(fs::path(target).lexically_normal().string()).second) {
      Fail(target + ": already written for another file of the same name; " + path +
           " is left out");
      return;
    }
    if (f.IsInput) {
      Fail(target + ": this is an input file; it is never overwritten");
      return;
    }
    if (f.AtDelivery) {
      f.Opened = f.Writer.Open(target);
      if (f.Opened.Ok()) f.Leads = ResolveTarget(f.Writer.Target());
    }
    FileResult r = f.Opened;
    if (r.Ok()) {
      if (const std::string* first = AlreadyWrittenFor(std::move(f.Leads), path)) {
        Fail(target + ": leads to the file already written for " + *first + "; " + path +
             " is left out");
        return;
      }
      if (f.AtDelivery) {
        f.Writer.Write(*done.Bytes);
        f.Written = f.Writer.Close(false);
      }
      r = f.Written;
    }
    if (!r.Ok()) {
      Fail(r.Describe());
      return;
    }
    pending_.push_back(std::move(f.Writer));
    if (pending_.size() >= FolderBatch) PlacePending();
  }

  // The input whose output already went to the file an output leads to
  // (by its resolved path, or as the same file by another name), or null:
  // then it is this input's.
  const std::string* AlreadyWrittenFor(TargetFile leads, const std::string& input) {
    if (auto it = resolvedTargets_.find(leads.Resolved); it != resolvedTargets_.end()) {
      return &it->second;
    }
    if (leads.Identity) {
      if (auto it = targetFiles_.find(*leads.Identity); it != targetFiles_.end()) {
        return &it->second;
      }
      targetFiles_.emplace(*leads.Identity, input);
    }
    resolvedTargets_.emplace(std::move(leads.Resolved), input);
    return nullptr;
  }

  // The literal pieces written here stand for the whole run, and are the
  // same on a terminal.
  void Emit(const FileDone& done) {
    const std::string& bytes = *done.Bytes;
    if (collects_) {
      Put(elements_++ == 0 ? "[\n  " : ",\n  ", true);
      Put(bytes, true);
      return;
    }
    if (shape_.OneTable) {
      Put(bytes, true);
      return;
    }
    if (plan_.Where == OutputPlan::OneFile) {
      if (FileResult r = WriteFileWhole(plan_.Path, bytes); !r.Ok()) Fail(r.Describe());
      return;
    }
    if (o_.Files.size() > 1) {
      // Several outputs in one stream: each begins on a line of its own
      // with the name of its file.
      if (!lastEndedLine_) Put("\r\n", true);
      Put(done.Heading, true);
    }
    Put(bytes, true);
    lastEndedLine_ = EndsWithLineEnd(bytes);
  }

  // The folder's outputs so far flushed to the disk at once, then each
  // given its name: none is ever under its name before all of it is on
  // the disk.
  void PlacePending() {
    if (pending_.empty()) return;
    if (FileResult flushed = FlushFileSystem(plan_.Path); !flushed.Ok()) {
      Fail(flushed.Describe() + "; " + std::to_string(pending_.size()) +
           " outputs are not written");
      pending_.clear();
      return;
    }
    for (WholeFileWriter& w : pending_) {
      if (FileResult r = w.Place(); !r.Ok()) Fail(r.Describe());
    }
    pending_.clear();
  }

  void Finish() {
    if (collects_) Put(elements_ == 0 ? "[]\n" : "\n]\n");
    if (streamOpen_) {
      FileResult r = stream_.Close();
      if (r.Ok()) r = stream_.Place();
      if (!r.Ok()) Fail(r.Describe());
    }
    PlacePending();
    FlushOut();
    progress_.Clear();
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
  bool collects_ = false;  // one JSON array for all files
  bool streams_ = false;   // the outputs go one after the other into one stream
  bool flushEachFile_ = false;
  OutputPieces pieces_;     // standard output
  WholeFileWriter stream_;  // -o FILE for the table or the array
  bool streamOpen_ = false;
  std::size_t elements_ = 0;
  std::vector<WholeFileWriter> pending_;
  std::set<std::string> written_;
  std::map<std::string, std::string> resolvedTargets_;  // the input of each file written
  std::map<FileIdentity, std::string> targetFiles_;
  std::string userFile_;
  std::set<FileIdentity> inputs_;
  std::once_flag inputsKnown_;
  Permits folderWriters_{FolderWriters};
  bool lastEndedLine_ = true;
};

}  // namespace

int RunCommand(const CliOptions& options, const CliEnvironment& env, std::ostream& out,
               std::ostream& err, const CommandShape& shape) {
  Runner runner(options, env, out, err, shape);
  return runner.Run();
}

}  // namespace kodra::cli
