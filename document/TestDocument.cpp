#include "document/TestDocument.h"

#include <cstring>
#include <type_traits>
#include <utility>

#include "records/DataFiles.h"
#include "text/PathHelpers.h"

namespace kodra {
namespace {

template <class Record>
bool SameBytes(const Record& a, const Record& b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

template <class Record>
bool DiffersFromFile(const Record& working, const std::string& path) {
  if (path.empty()) return false;
  Record onDisk{};
  if (!ReadDataFile(path, onDisk).Ok()) return true;
  return !SameBytes(onDisk, working);
}

}  // namespace

// Calls `f` with the open test of the current type (the callers have
// turned None away).
template <class F>
auto TestDocument::OnCurrent(F&& f) {
  if (type_ == TestType::SolidSet) return f(solidSet_);
  return f(centerPivot_);
}

TestDocument::TestDocument(const TestDocument& other)
    : type_(other.type_), centerPivot_(other.centerPivot_), solidSet_(other.solidSet_) {}

TestDocument& TestDocument::operator=(const TestDocument& other) {
  type_ = other.type_;
  centerPivot_ = other.centerPivot_;
  solidSet_ = other.solidSet_;
  return *this;
}

void TestDocument::SetFileType(TestType type) {
  if (type_ == type) return;
  type_ = type;
  Tell(DocumentChange::Type, type);
}

const std::string& TestDocument::FileName(TestType type) const {
  static const std::string none;
  switch (type) {
    case TestType::CenterPivot: return centerPivot_.FileName;
    case TestType::SolidSet: return solidSet_.FileName;
    case TestType::None: break;
  }
  return none;
}

std::optional<EitherTest> TestDocument::WorkingRecord(TestType type) {
  switch (type) {
    case TestType::CenterPivot: return EitherTest(&centerPivot_.Working);
    case TestType::SolidSet: return EitherTest(&solidSet_.Working);
    case TestType::None: break;
  }
  return std::nullopt;
}

bool TestDocument::AnyFileExists() const {
  return FileExists(centerPivot_.FileName) || FileExists(solidSet_.FileName);
}

FileResult TestDocument::Create(const std::string& path) {
  if (type_ == TestType::None) return {FileError::NothingWritten, path};
  return OnCurrent([&](auto& test) {
    std::remove_reference_t<decltype(test.Working)> record;
    SetNewRecordDefaults(record);
    FileResult r = WriteDataFile(path, record);
    if (!r.Ok()) return r;
    CopyRecord(test.Working, record);
    test.FileName = path;
    Tell(DocumentChange::Test, type_);
    Tell(DocumentChange::FileName, type_);
    SetModified(type_, false);
    return r;
  });
}

FileResult TestDocument::Open(const std::string& path) {
  if (type_ == TestType::None) return {FileError::NothingWritten, path};
  if (!FileExists(path)) return {FileError::Missing, path};
  return OnCurrent([&](auto& test) {
    FileResult r = ReadDataFile(path, test.Working);
    if (!r.Ok()) return r;
    test.FileName = path;
    Tell(DocumentChange::Test, type_);
    Tell(DocumentChange::FileName, type_);
    SetModified(type_, false);
    return r;
  });
}

FileResult TestDocument::SaveCurrentRecord() {
  if (type_ == TestType::None) return {FileError::NothingWritten, ""};
  return OnCurrent([&](auto& test) {
    if (test.FileName.empty()) return FileResult{FileError::NothingWritten, ""};
    FileResult r = WriteDataFile(test.FileName, test.Working);
    if (r.Ok()) SetModified(type_, false);
    return r;
  });
}

FileResult TestDocument::SaveAs(const std::string& path) {
  return SaveAs(type_, path);
}

FileResult TestDocument::SaveAs(TestType type, const std::string& path) {
  auto save = [&](auto& test) {
    FileResult r = WriteDataFile(path, test.Working);
    if (!r.Ok()) return r;
    test.FileName = path;
    Tell(DocumentChange::FileName, type);
    SetModified(type, false);
    return r;
  };
  if (type == TestType::CenterPivot) return save(centerPivot_);
  if (type == TestType::SolidSet) return save(solidSet_);
  return {FileError::NothingWritten, path};
}

void TestDocument::Close() {
  if (type_ == TestType::None) return;
  OnCurrent([&](auto& test) {
    ClearRecord(test.Working);
    ClearRecord(test.Edit);
    test.FileName.clear();
  });
  Tell(DocumentChange::Test, type_);
  Tell(DocumentChange::FileName, type_);
  SetModified(type_, false);
}

void TestDocument::Reset() {
  ClearRecord(centerPivot_.Working);
  ClearRecord(centerPivot_.Edit);
  centerPivot_.FileName.clear();
  ClearRecord(solidSet_.Working);
  ClearRecord(solidSet_.Edit);
  solidSet_.FileName.clear();
  for (TestType type : {TestType::CenterPivot, TestType::SolidSet}) {
    Tell(DocumentChange::Test, type);
    Tell(DocumentChange::FileName, type);
    SetModified(type, false);
  }
}

void TestDocument::BeginEdit() {
  if (type_ == TestType::None) return;
  OnCurrent([&](auto& test) { CopyRecord(test.Edit, test.Working); });
}

void TestDocument::StoreEdit(const CenterPivotRecord& edited) {
  CopyRecord(centerPivot_.Edit, edited);
}

void TestDocument::StoreEdit(const SolidSetRecord& edited) {
  CopyRecord(solidSet_.Edit, edited);
}

bool TestDocument::EditDiffers(const CenterPivotRecord& stored) const {
  return !SameBytes(stored, centerPivot_.Edit);
}

bool TestDocument::EditDiffers(const SolidSetRecord& stored) const {
  return !SameBytes(stored, solidSet_.Edit);
}

namespace {

// The edit copy over the working record; true when that changed it.
template <class Record>
bool EditToWorking(Record& working, const Record& edit) {
  if (SameBytes(working, edit)) return false;
  CopyRecord(working, edit);
  return true;
}

}  // namespace

void TestDocument::CommitEdit(TestType type) {
  bool changed = false;
  if (type == TestType::CenterPivot) {
    changed = EditToWorking(centerPivot_.Working, centerPivot_.Edit);
  } else if (type == TestType::SolidSet) {
    changed = EditToWorking(solidSet_.Working, solidSet_.Edit);
  }
  if (!changed) return;
  Tell(DocumentChange::Test, type);
  SetModified(type, true);
}

SaveOutcome TestDocument::SaveEdit(TestType type, FileResult* failure) {
  CommitEdit(type);
  // SaveCurrentRecord writes the record of the main window's type: with
  // no file of this type open, or the other type chosen, nothing is
  // written.
  if (type == TestType::None || FileName(type).empty() || type_ != type) return SaveOutcome::NoFile;
  FileResult written = SaveCurrentRecord();
  if (written.Ok()) return SaveOutcome::Saved;
  if (failure) *failure = std::move(written);
  return SaveOutcome::Failed;
}

bool TestDocument::Modified(TestType type) const {
  if (type == TestType::CenterPivot) return centerPivot_.Modified;
  if (type == TestType::SolidSet) return solidSet_.Modified;
  return false;
}

void TestDocument::SetEditUnsaved(TestType type, bool unsaved) {
  if (type == TestType::None) return;
  bool& flag = type == TestType::SolidSet ? solidSet_.EditUnsaved : centerPivot_.EditUnsaved;
  if (flag == unsaved) return;
  flag = unsaved;
  Tell(DocumentChange::EditUnsaved, type);
}

bool TestDocument::EditUnsaved(TestType type) const {
  if (type == TestType::CenterPivot) return centerPivot_.EditUnsaved;
  if (type == TestType::SolidSet) return solidSet_.EditUnsaved;
  return false;
}

bool TestDocument::HasUnsavedChanges() const {
  return centerPivot_.Modified || solidSet_.Modified;
}

bool TestDocument::WorkingRecordUnsaved() const {
  if (IsCenterPivot()) return DiffersFromFile(centerPivot_.Working, centerPivot_.FileName);
  if (IsSolidSet()) return DiffersFromFile(solidSet_.Working, solidSet_.FileName);
  return false;
}

std::optional<std::string> TestDocument::ExportText(const MessageFn& show) {
  Expected<std::string> text = std::string();
  if (std::optional<EitherTest> test = WorkingRecord()) text = ExportSummary(*test, show);
  if (!text) return std::nullopt;
  return *text + "\r\n";
}

void TestDocument::Put(const CenterPivotRecord& working, const std::string& fileName) {
  CopyRecord(centerPivot_.Working, working);
  centerPivot_.FileName = fileName;
  Tell(DocumentChange::Test, TestType::CenterPivot);
  Tell(DocumentChange::FileName, TestType::CenterPivot);
  SetModified(TestType::CenterPivot, false);
}

void TestDocument::Put(const SolidSetRecord& working, const std::string& fileName) {
  CopyRecord(solidSet_.Working, working);
  solidSet_.FileName = fileName;
  Tell(DocumentChange::Test, TestType::SolidSet);
  Tell(DocumentChange::FileName, TestType::SolidSet);
  SetModified(TestType::SolidSet, false);
}

TestDocument::FieldRefs TestDocument::Fields() {
  return {type_,
          centerPivot_.FileName,
          centerPivot_.Working,
          centerPivot_.Edit,
          solidSet_.FileName,
          solidSet_.Working,
          solidSet_.Edit};
}

std::size_t TestDocument::AddListener(DocumentListener listener) {
  listeners_.emplace_back(nextListener_, std::move(listener));
  return nextListener_++;
}

void TestDocument::RemoveListener(std::size_t id) {
  std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
}

void TestDocument::Tell(DocumentChange what, TestType type) const {
  // A copy: a listener may add or remove listeners.
  const auto listeners = listeners_;
  for (const auto& entry : listeners) entry.second(what, type);
}

bool& TestDocument::ModifiedFlag(TestType type) {
  return type == TestType::SolidSet ? solidSet_.Modified : centerPivot_.Modified;
}

void TestDocument::SetModified(TestType type, bool modified) {
  if (type == TestType::None) return;
  bool& flag = ModifiedFlag(type);
  if (flag == modified) return;
  flag = modified;
  Tell(DocumentChange::Modified, type);
}

}  // namespace kodra
