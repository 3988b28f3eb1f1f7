#include "ui/DataEntryWindow.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <utility>
#include <vector>

#include "qtsupport/InputRules.h"
#include "qtsupport/PathText.h"
#include "qtsupport/QtText.h"
#include "records/FieldText.h"
#include "report/ReportGeometry.h"
#include "text/PathHelpers.h"
#include "ui/AccessKeys.h"
#include "ui/EntryCommands.h"
#include "ui/GridReadings.h"
#include "ui/ProgramWindows.h"
#include "ui/RecentFiles.h"

namespace kodra {

// The controls by name, answered from the widgets. Multi-line boxes give
// and take CR LF between lines, as records hold them.
class WidgetControls : public FormControls {
 public:
  void Add(const QString& name, QWidget* widget) { widgets_.insert(name, widget); }

  QString Text(const QString& name) const override {
    QWidget* w = widgets_.value(name);
    if (auto* line = qobject_cast<QLineEdit*>(w)) return line->text();
    if (auto* lines = qobject_cast<QPlainTextEdit*>(w)) {
      return lines->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    }
    if (auto* combo = qobject_cast<QComboBox*>(w)) return combo->currentText();
    return {};
  }

  void SetText(const QString& name, const QString& text) override {
    QWidget* w = widgets_.value(name);
    if (auto* line = qobject_cast<QLineEdit*>(w)) {
      line->setText(text);
    } else if (auto* lines = qobject_cast<QPlainTextEdit*>(w)) {
      lines->setPlainText(text);
    } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
      combo->setEditText(text);
    }
  }

  Qt::CheckState Check(const QString& name) const override {
    QWidget* w = widgets_.value(name);
    if (auto* box = qobject_cast<QCheckBox*>(w)) return box->checkState();
    if (auto* option = qobject_cast<QRadioButton*>(w)) {
      return option->isChecked() ? Qt::Checked : Qt::Unchecked;
    }
    return Qt::Unchecked;
  }

  void SetCheck(const QString& name, Qt::CheckState state) override {
    QWidget* w = widgets_.value(name);
    if (auto* box = qobject_cast<QCheckBox*>(w)) box->setCheckState(state);
    if (auto* option = qobject_cast<QRadioButton*>(w)) option->setChecked(state == Qt::Checked);
  }

 private:
  QHash<QString, QWidget*> widgets_;
};

namespace {

// Letters the menu bar takes: Alt+F, Alt+E, Alt+H open the menus.
const QString MenuKeys = QStringLiteral("feh");

QAction* AddItem(QMenu* menu, const char* name, const QString& text) {
  QAction* a = menu->addAction(text);
  a->setObjectName(QString::fromLatin1(name));
  return a;
}

}  // namespace

DataEntryWindow::DataEntryWindow(const WindowContext& context, EntryWindowPlan plan,
                                 QWidget* parent)
    : QMainWindow(parent),
      context_(context),
      plan_(std::move(plan)),
      controls_(std::make_unique<WidgetControls>()) {
  setWindowTitle(QString::fromLatin1(plan_.Caption) + QStringLiteral("[*]"));
  BuildMenus();

  // Access keys: the menus', then the buttons' (reachable from every tab),
  // then each tab's own. The tabs themselves change with Ctrl+Tab and
  // Ctrl+Shift+Tab, which leaves every letter to the tab's controls.
  QStringList buttonTexts;
  if (plan_.SaveAs) buttonTexts << QStringLiteral("Save As");
  buttonTexts << QStringLiteral("Close without Saving") << QStringLiteral("Save and Exit");
  buttonTexts = WithAccessKeys(buttonTexts, MenuKeys);
  QString taken = MenuKeys;
  for (const QString& text : buttonTexts) taken += AccessKeyOf(text);

  auto* central = new QWidget(this);
  auto* layout = new QVBoxLayout(central);
  tabs_ = new QTabWidget(central);
  tabs_->setObjectName(QStringLiteral("SSTab1"));
  for (const char* tab : plan_.Tabs) tabs_->addTab(BuildTab(tab, taken), QString::fromLatin1(tab));
  layout->addWidget(tabs_, 1);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  int b = 0;
  const auto addButton = [&](const char* name, void (DataEntryWindow::*command)()) {
    auto* button = new QPushButton(buttonTexts[b++], central);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, command);
    buttons->addWidget(button);
  };
  if (plan_.SaveAs) addButton("cmdBtnSaveAs", &DataEntryWindow::SaveAs);
  addButton("cmdBtnCloseWithoutSaving", &DataEntryWindow::CloseWithoutSaving);
  addButton("cmdBtnExitAndSave", &DataEntryWindow::SaveAndExit);
  layout->addLayout(buttons);

  auto* fileRow = new QHBoxLayout;
  fileRow->addWidget(new QLabel(QStringLiteral("Current File: "), central));
  labelFile_ = new QLabel(QStringLiteral("(file name)"), central);
  labelFile_->setObjectName(QStringLiteral("labelFile"));
  fileRow->addWidget(labelFile_, 1);
  layout->addLayout(fileRow);
  setCentralWidget(central);
  // The window opens on its first box. Widgets are made with their tab
  // as parent, in the table's order, which is the order Tab visits them.
  if (!plan_.Controls.empty()) {
    if (QWidget* first = findChild<QWidget*>(QString::fromLatin1(plan_.Controls[0].Name))) {
      first->setFocus();
    }
  }
}

DataEntryWindow::~DataEntryWindow() = default;

FormControls& DataEntryWindow::Controls() {
  return *controls_;
}

void DataEntryWindow::BuildMenus() {
  QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
  connect(AddItem(file, "mnuFileSave", QStringLiteral("&Save")), &QAction::triggered, this,
          &DataEntryWindow::Save);
  if (plan_.SaveAs) {
    connect(AddItem(file, "mnuFileSaveAs", QStringLiteral("Save &As...")), &QAction::triggered,
            this, &DataEntryWindow::SaveAs);
  }
  connect(AddItem(file, "mnuFileImport", QStringLiteral("&Import Readings...")),
          &QAction::triggered, this, &DataEntryWindow::ImportReadings);
  connect(AddItem(file, "mnuFileDiscard", QStringLiteral("&Discard Changes")), &QAction::triggered,
          this, &DataEntryWindow::CloseWithoutSaving);
  connect(AddItem(file, "mnuFileClose", QStringLiteral("&Close Window")), &QAction::triggered, this,
          &DataEntryWindow::CloseWindow);

  QMenu* edit = menuBar()->addMenu(QStringLiteral("&Edit"));
  connect(AddItem(edit, "mnuEditUndo", QStringLiteral("&Undo")), &QAction::triggered, this,
          [this] { SendKeys(Qt::Key_Z); });
  connect(AddItem(edit, "mnuEditRedo", QStringLiteral("&Redo")), &QAction::triggered, this,
          [this] { SendKeys(Qt::Key_Z, Qt::ShiftModifier); });
  edit->addSeparator();
  connect(AddItem(edit, "mnuEditCut", QStringLiteral("Cu&t")), &QAction::triggered, this,
          [this] { SendKeys(Qt::Key_X); });
  connect(AddItem(edit, "mnuEditCopy", QStringLiteral("&Copy")), &QAction::triggered, this,
          [this] { SendKeys(Qt::Key_C); });
  connect(AddItem(edit, "mnueditPaste", QStringLiteral("&Paste")), &QAction::triggered, this,
          [this] { SendKeys(Qt::Key_V); });

  QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
  connect(AddItem(help, "mnuHelpInstructions", QStringLiteral("&Instructions")),
          &QAction::triggered, this, [this] {
            if (context_.Windows) context_.Windows->ShowInformation(Information::Help);
          });
  help->addSeparator();
  connect(AddItem(help, "mnuHelpAbout", QStringLiteral("&About")), &QAction::triggered, this,
          [this] {
            if (context_.Windows) context_.Windows->ShowAbout();
          });
}

QWidget* DataEntryWindow::BuildTab(const char* tab, const QString& taken) {
  auto* page = new QWidget;
  auto* halves = new QHBoxLayout(page);
  QVBoxLayout* columns[2] = {new QVBoxLayout, new QVBoxLayout};
  QFormLayout* forms[2] = {nullptr, nullptr};
  QString frames[2];
  bool grows[2] = {false, false};
  std::vector<std::pair<QWidget*, QString>> captioned;  // given access keys at the end
  int count = 0;
  for (const EntryControl& c : plan_.Controls) count += std::string_view(c.Tab) == tab;
  for (const EntryControl& c : plan_.Controls) {
    if (std::string_view(c.Tab) != tab) continue;
    const int half = c.Column;
    const QString caption = QString::fromLatin1(c.Caption);
    if (count == 1) {
      // A tab of one large box: its caption above it, the box filling the tab.
      QWidget* control = BuildControl(c, page);
      auto* label = new QLabel(caption, page);
      label->setBuddy(control);
      columns[half]->addWidget(label);
      columns[half]->addWidget(control, 1);
      captioned.emplace_back(label, caption);
      grows[half] = true;
      continue;
    }
    // A new frame, or the end of one, starts a new form.
    if (!forms[half] || frames[half] != QLatin1String(c.Frame)) {
      frames[half] = QString::fromLatin1(c.Frame);
      forms[half] = new QFormLayout;
      forms[half]->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
      if (frames[half].isEmpty()) {
        columns[half]->addLayout(forms[half]);
      } else {
        auto* frame = new QGroupBox(frames[half], page);
        frame->setLayout(forms[half]);
        columns[half]->addWidget(frame);
      }
    }
    QWidget* control = BuildControl(c, page);
    if (c.Kind == ControlKind::Check || c.Kind == ControlKind::Option) {
      forms[half]->addRow(control);
      captioned.emplace_back(control, caption);
    } else {
      auto* label = new QLabel(caption, page);
      label->setBuddy(control);
      forms[half]->addRow(label, control);
      captioned.emplace_back(label, caption);
    }
    // Comment boxes take the height the tab has to spare.
    if (c.Kind == ControlKind::Lines && frames[half].isEmpty()) {
      columns[half]->setStretchFactor(forms[half], 1);
      grows[half] = true;
    }
  }
  const bool grid = std::string_view(tab) == "Measured Data";
  if (grid) captioned.emplace_back(BuildGridColumn(columns[0], page), QStringLiteral("Auto Fill"));
  QStringList captions;
  for (const auto& [widget, caption] : captioned) captions << caption;
  captions = WithAccessKeys(captions, taken);
  for (std::size_t i = 0; i < captioned.size(); ++i) {
    const QString& text = captions[static_cast<qsizetype>(i)];
    if (auto* label = qobject_cast<QLabel*>(captioned[i].first)) label->setText(text);
    if (auto* button = qobject_cast<QAbstractButton*>(captioned[i].first)) button->setText(text);
  }
  for (int half = 0; half < 2; ++half) {
    if (!grows[half]) columns[half]->addStretch(1);
  }
  halves->addLayout(columns[0], 1);
  if (grid) {
    halves->addWidget(gridTest_);
    delete columns[1];
  } else if (forms[1]) {
    halves->addLayout(columns[1], 1);
  } else {
    delete columns[1];
  }
  return page;
}

QWidget* DataEntryWindow::BuildControl(const EntryControl& c, QWidget* page) {
  const QString name = QString::fromLatin1(c.Name);
  QWidget* control = nullptr;
  switch (c.Kind) {
    case ControlKind::Line: {
      auto* box = new QLineEdit(page);
      if (c.Max > 0) ApplyMaxLength(box, c.Max, context_.Show);
      if (c.Digits) ApplyNumericKeys(box);
      control = box;
      break;
    }
    case ControlKind::Lines: {
      auto* box = new QPlainTextEdit(page);
      box->setTabChangesFocus(true);
      if (c.Max > 0) ApplyMaxLength(box, c.Max, context_.Show);
      control = box;
      break;
    }
    case ControlKind::Combo: {
      auto* combo = new QComboBox(page);
      combo->setEditable(true);
      combo->setInsertPolicy(QComboBox::NoInsert);  // typed text is not added to the list
      combo->addItems(plan_.ComboItems(name));
      combo->setEditText(QString());
      control = combo;
      break;
    }
    case ControlKind::Check: control = new QCheckBox(QString::fromLatin1(c.Caption), page); break;
    case ControlKind::Option: {
      auto* option = new QRadioButton(QString::fromLatin1(c.Caption), page);
      // Option buttons of one field are one group.
      auto* group = findChild<QButtonGroup*>(QString::fromLatin1(c.Frame));
      if (!group) {
        group = new QButtonGroup(this);
        group->setObjectName(QString::fromLatin1(c.Frame));
        option->setChecked(true);  // the first of the group is selected at first
      }
      group->addButton(option);
      control = option;
      break;
    }
  }
  control->setObjectName(name);
  if (auto* line = qobject_cast<QLineEdit*>(control)) {
    connect(line, &QLineEdit::textChanged, this, &DataEntryWindow::UpdateModified);
  } else if (auto* lines = qobject_cast<QPlainTextEdit*>(control)) {
    connect(lines, &QPlainTextEdit::textChanged, this, &DataEntryWindow::UpdateModified);
  } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
    connect(combo, &QComboBox::currentTextChanged, this, &DataEntryWindow::UpdateModified);
  } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
    connect(button, &QAbstractButton::toggled, this, &DataEntryWindow::UpdateModified);
  }
  if (*c.Hint) control->setToolTip(QString::fromLatin1(c.Hint));
  controls_->Add(name, control);
  return control;
}

QWidget* DataEntryWindow::BuildGridColumn(QBoxLayout* column, QWidget* page) {
  auto* autoFill = new QPushButton(QStringLiteral("Auto Fill"), page);
  autoFill->setObjectName(QStringLiteral("cmdBtnAutoFill"));
  autoFill->setAutoDefault(false);
  connect(autoFill, &QPushButton::clicked, this, &DataEntryWindow::AutoFill);
  auto* row = new QHBoxLayout;
  row->addWidget(autoFill);
  row->addStretch(1);
  column->addLayout(row);
  if (plan_.Tips) {
    auto* tips = new QGroupBox(QStringLiteral("Tips"), page);
    tips->setObjectName(QStringLiteral("fraTips"));
    auto* lines = new QVBoxLayout(tips);
    lines->addWidget(
        new QLabel(QStringLiteral("To Insert a Cell press F10 or the Insert Key"), tips));
    lines->addWidget(
        new QLabel(QStringLiteral("To Delete a Cell press F9 or the Delete Key"), tips));
    column->addWidget(tips);
  }
  gridTest_ = new MeasurementGrid(plan_.Kind, context_.Show, page);
  MeasurementGridModel* cells = &gridTest_->Model();
  connect(cells, &QAbstractItemModel::dataChanged, this, &DataEntryWindow::UpdateModified);
  connect(cells, &QAbstractItemModel::modelReset, this, &DataEntryWindow::UpdateModified);
  connect(gridTest_->Editor(), &QLineEdit::textChanged, this, &DataEntryWindow::UpdateModified);
  connect(gridTest_, &MeasurementGrid::EditingChanged, this, &DataEntryWindow::UpdateModified);
  return autoFill;
}

void DataEntryWindow::ShowFileName(const std::string& path) {
  fileName_ = FromFileSystemPath(GetFileName(path));
  labelFile_->setText(fileName_);
  // "north.cpd* - Center Pivot Data Entry" while it holds unsaved changes.
  const QString caption = QString::fromLatin1(plan_.Caption);
  QString name = fileName_;
  name.replace(QStringLiteral("[*]"), QStringLiteral("[[*]]"));
  setWindowTitle(name.isEmpty() ? caption + QStringLiteral("[*]")
                                : name + QStringLiteral("[*] - ") + caption);
}

QStringList DataEntryWindow::Picture() const {
  QStringList picture;
  for (const EntryControl& c : plan_.Controls) {
    const QString name = QString::fromLatin1(c.Name);
    if (c.Kind == ControlKind::Check || c.Kind == ControlKind::Option) {
      picture << QString::number(controls_->Check(name));
    } else {
      picture << controls_->Text(name);
    }
  }
  const std::vector<QString>& cells = gridTest_->Model().Cells();
  picture.append(QStringList(cells.begin(), cells.end()));
  picture << (gridTest_->Editing() ? gridTest_->Editor()->text() : QString());
  return picture;
}

bool DataEntryWindow::HasUnsavedChanges() const {
  return Picture() != saved_;
}

void DataEntryWindow::MarkSaved() {
  saved_ = Picture();
  UpdateModified();
}

void DataEntryWindow::UpdateModified() {
  const bool modified = HasUnsavedChanges();
  if (modified == modified_) return;
  modified_ = modified;
  setWindowModified(modified);
  context_.State->Document.SetEditUnsaved(plan_.Kind, modified);
}

void DataEntryWindow::Store() {
  gridTest_->CommitCellEdit();
  StoreWindow();
}

bool DataEntryWindow::Save() {
  gridTest_->CommitCellEdit();
  if (!SaveWindow()) return false;
  MarkSaved();
  return true;
}

void DataEntryWindow::SaveAs() {
  gridTest_->CommitCellEdit();
  if (!SaveWindowAs()) return;
  MarkSaved();
  // The file saved is one of the recent files of its type, as the main
  // window's Save As makes it.
  const std::string& path = context_.State->Document.FileName(plan_.Kind);
  AddRecentFile(ProgramSettings(), plan_.Kind,
                QFileInfo(FromFileSystemPath(path)).absoluteFilePath());
}

void DataEntryWindow::CloseAnswered() {
  closeAnswered_ = true;
  close();
}

void DataEntryWindow::SaveAndExit() {
  if (kodra::SaveAndExit(context_.Show, [this] { return Save(); })) CloseAnswered();
}

void DataEntryWindow::CloseWithoutSaving() {
  if (kodra::CloseWithoutSaving(context_.Show)) CloseAnswered();
}

void DataEntryWindow::CloseWindow() {
  if (AskToClose()) CloseAnswered();
}

bool DataEntryWindow::AskToClose() {
  if (!HasUnsavedChanges()) return true;
  return SaveChangesQuestion(context_.Show, [this] { return Save(); });
}

void DataEntryWindow::ImportReadings() {
  gridTest_->CommitCellEdit();
  if (!context_.Dialogs) return;
  FileDialogRequest request;
  request.Kind = FileDialogRequest::Mode::Open;
  request.Title = QStringLiteral("Import Readings");
  request.Filter = QStringLiteral("Readings (*.csv;*.txt)|*.csv;*.txt|All Files (*.*)|*.*");
  const QString folder = FromRecordText(ReadField(context_.State->UserSettings.DefaultDirectory));
  if (DirExists(folder.toStdString())) request.StartFolder = folder;
  const QString path = AskFileName(*context_.Dialogs, context_.Show, request);
  if (path.isEmpty()) return;
  gridTest_->RecordChange(QStringLiteral("Import Readings"),
                          [&] { kodra::ImportReadings(gridTest_->Model(), path, context_.Show); });
}

void DataEntryWindow::AutoFill() {
  gridTest_->CommitCellEdit();
  AutoFillResult result;
  gridTest_->RecordChange(QStringLiteral("Auto Fill"), [&] { result = AutoFillWindow(); });
  const char* box = nullptr;
  switch (result.Offending) {
    case AutoFillBox::FirstGauge: box = "txtBoxDistanceToFirstGuage"; break;
    case AutoFillBox::GaugeSpacing: box = "txtBoxGuageSpacing"; break;
    case AutoFillBox::NumberX: box = "txtBoxNumberX"; break;
    case AutoFillBox::NumberY: box = "txtBoxNumberY"; break;
    case AutoFillBox::None: break;
  }
  if (auto* line = box ? findChild<QLineEdit*>(QString::fromLatin1(box)) : nullptr) {
    line->selectAll();
    line->setFocus(Qt::OtherFocusReason);
  }
}

void DataEntryWindow::SendKeys(int key, Qt::KeyboardModifiers also) {
  QWidget* target = QApplication::focusWidget();
  if (!target || target->window() != this) return;
  const QString text(QChar(key - Qt::Key_A + 1));  // the control character Ctrl+key types
  const Qt::KeyboardModifiers modifiers = Qt::ControlModifier | also;
  QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
  QCoreApplication::sendEvent(target, &press);
  QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
  QCoreApplication::sendEvent(target, &release);
}

void DataEntryWindow::closeEvent(QCloseEvent* event) {
  // The close box asks; the program's own closes and the ways out whose
  // questions were answered already do not.
  if (!closeAnswered_ && !IsProgramClose(this) && !AskToClose()) {
    event->ignore();
    return;
  }
  closeAnswered_ = false;
  // Closed, what it held is let go.
  context_.State->Document.SetEditUnsaved(plan_.Kind, false);
  event->accept();
}

void DataEntryWindow::mousePressEvent(QMouseEvent* event) {
  // A click on the window's background ends the grid edit.
  gridTest_->CommitCellEdit();
  QMainWindow::mousePressEvent(event);
}

}  // namespace kodra
