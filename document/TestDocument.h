#pragma once
// The open test of each type: its file name, its working record (read,
// written, analysed) and the data entry window's edit copy. The windows
// reach them only through the operations below; every operation that
// changes a test tells the listeners, so that an open window can refresh
// itself. "Modified" means the working record holds what its file does
// not: set by every change, cleared by every save, open, new and close.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "analysis/EitherType.h"
#include "base/MessageBox.h"
#include "records/CenterPivotRecord.h"
#include "records/FileResult.h"
#include "records/SolidSetRecord.h"
#include "records/TestType.h"

namespace kodra {

// What changed, of which type's test.
enum class DocumentChange {
  Test,        // the working record (and with it what is analysed)
  FileName,    // the file the test is written to
  Modified,    // the modified state
  Type,        // the type worked on (the main window's choice)
  EditUnsaved  // whether the data entry window holds changes its file does not
};

using DocumentListener = std::function<void(DocumentChange what, TestType type)>;

// How a data entry window's save went.
enum class SaveOutcome {
  Saved,
  NoFile,  // no file of the window's type is open (closed in the main window)
  Failed   // the file could not be written
};

class TestDocument {
 public:
  TestDocument() = default;
  // A copy holds the same tests and has no listeners.
  TestDocument(const TestDocument& other);
  TestDocument& operator=(const TestDocument& other);

  // The type worked on; None until the main window has loaded.
  TestType FileType() const { return type_; }
  void SetFileType(TestType type);
  bool IsCenterPivot() const { return type_ == TestType::CenterPivot; }
  bool IsSolidSet() const { return type_ == TestType::SolidSet; }

  const CenterPivotRecord& CenterPivotData() const { return centerPivot_.Working; }
  const CenterPivotRecord& CenterPivotEditData() const { return centerPivot_.Edit; }
  const std::string& CenterPivotFileName() const { return centerPivot_.FileName; }
  const SolidSetRecord& SolidSetData() const { return solidSet_.Working; }
  const SolidSetRecord& SolidSetEditData() const { return solidSet_.Edit; }
  const std::string& SolidSetFileName() const { return solidSet_.FileName; }
  // Empty for None.
  const std::string& FileName(TestType type) const;

  // The working record of the current type, for the analysis; nothing for
  // None.
  std::optional<EitherTest> WorkingRecord() { return WorkingRecord(type_); }
  // The working record of `type`, whichever type is current.
  std::optional<EitherTest> WorkingRecord(TestType type);
  // The file name of the current type; empty for None.
  const std::string& CurrentFileName() const { return FileName(type_); }
  // True when either type's file name names an existing file.
  bool AnyFileExists() const;

  // New, after Close: a record holding only the prompt texts of a new test
  // (SetNewRecordDefaults) written as record 1 of `path` (a longer file
  // keeps its bytes after the record). Done, it is the working record of
  // the current type and `path` its file; on a failure nothing changes.
  FileResult Create(const std::string& path);
  // Open: record 1 of `path` read into the working record of the current
  // type and `path` made its file. On any failure (missing, unreadable,
  // shorter than a record) the record and the file name stay as they were.
  FileResult Open(const std::string& path);
  // The working record of the current type as record 1 of its file.
  // NothingWritten when the type is neither system or it has no file.
  FileResult SaveCurrentRecord();
  // The working record to `path`, which becomes the current file once it
  // is written.
  FileResult SaveAs(const std::string& path);
  // The same for the test of `type`, whichever type is current.
  FileResult SaveAs(TestType type, const std::string& path);
  // Close Current Client: the current type's records all bytes zero and
  // its file name emptied.
  void Close();
  // Both types as Close leaves one, when the type worked on changes.
  void Reset();

  // The data entry window of the current type opens on a copy of the
  // working record.
  void BeginEdit();
  // The window's controls, stored, become the edit copy of their type.
  void StoreEdit(const CenterPivotRecord& edited);
  void StoreEdit(const SolidSetRecord& edited);
  // True when `stored` (the window's controls) differs from the edit copy:
  // the window holds changes its test does not.
  bool EditDiffers(const CenterPivotRecord& stored) const;
  bool EditDiffers(const SolidSetRecord& stored) const;
  // The edit copy of `type` becomes its working record.
  void CommitEdit(TestType type);
  // CommitEdit, then the working record written to its file, as a data
  // entry window's Save does: NoFile when no file of that type is open or
  // the main window works on the other type (nothing is written then; the
  // working record holds the edit all the same). On Failed, `failure`
  // (when given) receives the file and what went wrong.
  SaveOutcome SaveEdit(TestType type, FileResult* failure = nullptr);

  bool Modified(TestType type) const;
  // The data entry window of `type` tells whether it holds changes its
  // file does not (typed, or stored and not saved), as they come and go,
  // and clears it when it closes; the main window's caption shows it.
  void SetEditUnsaved(TestType type, bool unsaved);
  bool EditUnsaved(TestType type) const;
  // True when either type's working record holds what its file does not.
  bool HasUnsavedChanges() const;
  // True when the current type has a file whose record 1 is not the
  // working record (a save that failed, a Save As cancelled after the
  // entry window stored its data, or a file gone meanwhile). Reads the
  // file.
  bool WorkingRecordUnsaved() const;

  // The export text of the working record of the current type and the line
  // end after it; nothing when it cannot be built (the summary has shown
  // its own message then).
  std::optional<std::string> ExportText(const MessageFn& show);

  // A test put in place as Open would leave it, without a file being read:
  // for tests, benchmarks and tools that make their tests in memory.
  void Put(const CenterPivotRecord& working, const std::string& fileName = {});
  void Put(const SolidSetRecord& working, const std::string& fileName = {});

  // The fields themselves, for tests that set up a case no operation
  // reaches; changes made through them are told to no one.
  struct FieldRefs {
    TestType& FileType;
    std::string& CenterPivotFileName;
    CenterPivotRecord& CenterPivotData;
    CenterPivotRecord& CenterPivotEditData;
    std::string& SolidSetFileName;
    SolidSetRecord& SolidSetData;
    SolidSetRecord& SolidSetEditData;
  };
  FieldRefs Fields();

  // Listeners are called after each change, in the order they were added.
  // The number returned removes the listener again.
  std::size_t AddListener(DocumentListener listener);
  void RemoveListener(std::size_t id);

 private:
  template <class Record>
  struct OpenTest {
    std::string FileName;
    Record Working{};
    Record Edit{};
    bool Modified = false;
    bool EditUnsaved = false;
  };

  void Tell(DocumentChange what, TestType type) const;
  void SetModified(TestType type, bool modified);
  bool& ModifiedFlag(TestType type);
  template <class F>
  auto OnCurrent(F&& f);

  TestType type_ = TestType::None;
  OpenTest<CenterPivotRecord> centerPivot_;
  OpenTest<SolidSetRecord> solidSet_;
  std::vector<std::pair<std::size_t, DocumentListener>> listeners_;
  std::size_t nextListener_ = 1;
};

}  // namespace kodra
