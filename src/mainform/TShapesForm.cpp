// SPDX-License-Identifier: GPL-3.0-or-later
#include "TShapesForm.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QSettings>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

#include "FloatFormat.h"
#include "Guarded.h"
#include "HelpContexts.h"
#include "LessonLanguage.h"
#include "NaturalFrequencyText.h"
#include "NumberGrammar.h"
#include "ResourcePaths.h"
#include "ShippedLessons.h"
#include "SpinArrowNames.h"
#include "TBlockDrag.h"
#include "TControlBar.h"
#include "TErrorBox.h"
#include "TGraphsForm.h"
#include "THelpViewer.h"
#include "TLanguage.h"
#include "TLessonController.h"
#include "TLessonFile.h"
#include "TMenuBinder.h"
#include "TNumIO.h"
#include "TNumLab.h"
#include "TPaintBox.h"
#include "TResonanceForm.h"
#include "TSimulationAdapter.h"
#include "TSimulationClock.h"
#include "TTempoMenu.h"
#include "TWindowPlaces.h"
#include "ui_TShapesForm.h"

namespace {

const QColor WindowColor(0xC0, 0xC0, 0xC0);

// Where the settings keep the tool bar's layout.
const QString ToolBarLayoutKey = QStringLiteral("mainWindow/toolBarLayout");

// The window's font: a 13-pixel bold sans serif whose metrics fit every
// label of the panel (Liberation Sans, from Debian's fonts-liberation2).
QFont FormFont() {
  QFont font(QStringLiteral("Liberation Sans"));
  font.setPixelSize(13);
  font.setBold(true);
  return font;
}

// The omega label's font: a 13-pixel serif with a narrow Greek omega.
QFont OmegaFont() {
  QFont font(QStringLiteral("Liberation Serif"));
  font.setPixelSize(13);
  font.setBold(false);
  return font;
}

// A number formatted with a point, shown with the user's decimal separator
// as the locale gives it (which need not be one ASCII character).
QString WithDecimalSeparator(const std::string& pointText) {
  QString text = QString::fromStdString(pointText);
  const qsizetype point = text.indexOf(QLatin1Char('.'));
  if (point >= 0) text.replace(point, 1, QLocale().decimalPoint());
  return text;
}

// A text written by the program is shown from its first character, as an
// edit control shows it: caret and view at the start.
void ShowText(QLineEdit* edit, const QString& text) { TParameterPanel::ShowText(edit, text); }

}  // namespace

TShapesForm::TShapesForm(QWidget* parent)
    : QMainWindow(parent), FUi(std::make_unique<Ui::TShapesForm>()) {
  FUi->setupUi(this);
  FAdapter = new TSimulationAdapter(FSimulation, this);
  FWindows = new TSideWindows(*this, *FAdapter);
  SetUpLook();
  SetUpCommands();
  SetUpMenus();
  SetUpMotion();
  FormCreate();
  ListenToSimulation();
  RestoreToolBarLayout();
  SetUpLessons();
  // The first field takes the keys with its whole text selected, as when it
  // is entered by Tab, so that typing replaces the start value.
  FUi->NumIO1->setFocus(Qt::TabFocusReason);
  FUi->NumIO1->selectAll();
}

TShapesForm::~TShapesForm() { FormDestroy(); }

// Fonts and colours, the window's place and size, and the drawing area's
// anchoring, all as the form designs them.
void TShapesForm::SetUpLook() {
  setFont(FormFont());
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, WindowColor);
  setPalette(palette);
  FUi->MainMenu1->setFont(QApplication::font(FUi->MainMenu1));
  FUi->MainMenu1->setPalette(QApplication::palette(FUi->MainMenu1));
  FUi->Label20->setFont(OmegaFont());

  // The form gives the client area's size (the central widget's geometry)
  // and the window's place (a property, as the form's own place is not kept).
  const QSize client = FUi->centralwidget->geometry().size();
  const QRect area = FUi->PaintBox1->geometry();
  FPaintBoxMargins = QMargins(area.left(), area.top(), client.width() - area.right() - 1,
                              client.height() - area.bottom() - 1);
  resize(client.width(), client.height() + FUi->MainMenu1->sizeHint().height());
  TWindowPlaces::PlaceMain(this, property("designedPosition").toPoint());
  centralWidget()->installEventFilter(this);

  QIcon appIcon;
  for (int size : kApplicationIconSizes)
    appIcon.addFile(QString::fromLatin1(ApplicationIconPath(size)), QSize(size, size));
  setWindowIcon(appIcon);
  FUi->Edit2->clear();
}

void TShapesForm::ShowTexts() {
  FUi->NumLab1->SetLeftText(tr("czas"));
  FUi->ActionStart->setToolTip(tr("Start motion"));
  FUi->ActionStop->setToolTip(tr("Suspend motion"));
  FUi->ActionReset->setToolTip(tr("Reset and stop system"));
}

// The commands: their pictures and hints, the tool buttons, the handlers.
void TShapesForm::SetUpCommands() {
  Ui::TShapesForm& ui = *FUi;
  for (int i = 0; i < kActionImageCount; ++i)
    ImageList1[static_cast<std::size_t>(i)] = QIcon(QString::fromLatin1(ActionImagePath(i)));
  ui.ActionStart->setIcon(ImageList1[0]);
  ui.ActionStop->setIcon(ImageList1[2]);
  ui.ActionReset->setIcon(ImageList1[4]);
  ShowTexts();
  ui.ToolButton1->setDefaultAction(ui.ActionStart);
  ui.ToolButton2->setDefaultAction(ui.ActionStop);
  ui.ToolButton3->setDefaultAction(ui.ActionReset);
  for (QToolButton* button : {ui.ToolButton1, ui.ToolButton2, ui.ToolButton3}) {
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    button->setIconSize(QSize(16, 16));
    button->setFocusPolicy(Qt::NoFocus);
  }
  connect(ui.ActionStart, &QAction::triggered, this, &TShapesForm::ActionStartExecute);
  connect(ui.ActionStop, &QAction::triggered, this, &TShapesForm::ActionStopExecute);
  connect(ui.ActionReset, &QAction::triggered, this, &TShapesForm::ActionResetExecute);
  connect(ui.ActionExit, &QAction::triggered, this, &TShapesForm::Exit1Click);
  connect(ui.ActionHelp, &QAction::triggered, this, &TShapesForm::ActionHelpExecute);
  connect(ui.ActionAbout, &QAction::triggered, this, &TShapesForm::About1Click);
  connect(ui.ActionCharts, &QAction::triggered, this, &TShapesForm::ActionChartsExecute);
  connect(ui.ActionResonance, &QAction::triggered, this, &TShapesForm::ActionResonanceExecute);
}

// Every menu of the menu bar, once the menus that the program builds are in
// place: access keys by the program's rule on the bar and in each menu, the
// menu style, F1 and the help contexts that the items carry, and the items
// bound to the commands they name (TMenuBinder).
void TShapesForm::SetUpMenus() {
  BuildExperimentsMenu();
  SetUpLanguageMenu();
  BuildTeachingItems();
  FMenus = new TMenuBinder(*FUi->MainMenu1, *this);
  connect(FMenus, &TMenuBinder::HelpRequested, this,
          [this](int context) { Guarded([this, context] { ShowHelp(context); }); });
  ShowMenuCaptions();
}

// Program → Język: one item per language, named in itself, the current one
// checked; choosing one switches at once and is remembered.
void TShapesForm::SetUpLanguageMenu() {
  FLanguageMenu = new QMenu(FUi->File1);
  FLanguageMenu->setObjectName(QStringLiteral("Language1"));
  FLanguageMenu->setProperty("helpContext", help::Language);
  // Between the lessons' items and Koniec, in a group of its own.
  QAction* exit = FUi->Exit1;
  FUi->File1->insertMenu(exit, FLanguageMenu);
  FUi->File1->insertSeparator(exit);
  auto* group = new QActionGroup(FLanguageMenu);
  group->setExclusive(true);
  for (const QString& code : TLanguage::Codes()) {
    QAction* item = FLanguageMenu->addAction(TLanguage::Name(code));
    item->setObjectName(QStringLiteral("Language_") + code);
    item->setCheckable(true);
    item->setChecked(TLanguage::Current() == code);
    item->setProperty("helpContext", help::Language);
    group->addAction(item);
    connect(item, &QAction::triggered, this,
            [code] { Guarded([&code] { TLanguage::Switch(code); }); });
  }
}

void TShapesForm::ShowMenuCaptions() {
  FLanguageMenu->setTitle(tr("Język"));
  for (QAction* item : FLanguageMenu->actions())
    item->setChecked(item->objectName().endsWith(TLanguage::Current()));
  FMenus->ShowCaptions();
}

// The panel as the form designs it, the clock that ticks the simulation,
// the drag of the block and the drawing area's paint handler.
void TShapesForm::SetUpMotion() {
  FPanel = new TParameterPanel(*FUi, FSimulation, *FAdapter, this);
  NameSpinArrows(*this);
  FClock = new TSimulationClock(FSimulation, this);
  connect(FUi->PaintBox1, &TPaintBox::OnPaint, this, &TShapesForm::PaintBox1Paint);
  FBlockDrag = new TBlockDrag(FUi->PaintBox1, FScene, FUi->NumIO5, FSimulation, this);
}

// The window hears the adapter before any other window does (they are made
// later), so that it shows each change first.
void TShapesForm::ListenToSimulation() {
  connect(FAdapter, &TSimulationAdapter::ParametersChanged, this, [this] {
    Guarded([this] {
      RefreshReadout();
      // Before the lessons are set up, the start-up values are being written.
      if (FLessons != nullptr) FLessons->ParametersChanged();
    });
  });
  connect(FAdapter, &TSimulationAdapter::Ticked, this, [this] { Guarded([this] { ShowTick(); }); });
  connect(FAdapter, &TSimulationAdapter::Reset, this, [this] { Guarded([this] { ShowReset(); }); });
  connect(FAdapter, &TSimulationAdapter::RunningChanged, this,
          [this](bool running) { Guarded([this, running] { ShowRunning(running); }); });
  connect(FAdapter, &TSimulationAdapter::Faulted, this,
          [this](const QString& message) { Guarded([this, &message] { ShowFault(message); }); });
}

// One item per shipped lesson, in menu order, captioned with the lesson's
// title in the window's language; choosing one opens its lesson and starts
// the motion. The access keys come with the menus' captions.
void TShapesForm::BuildExperimentsMenu() {
  QMenu* menu = FUi->Experiments1;
  menu->clear();
  for (const TShippedLesson& lesson : ShippedLessons()) {
    const QString path = ShippedLessonPath(lesson);
    QAction* item = menu->addAction(
        QString::fromStdString(TLessonFile::Read(path).TitleIn(LessonLanguage().toStdString())));
    item->setObjectName(QStringLiteral("Experiment") + QString::fromLatin1(lesson.Key));
    item->setProperty("helpContext", lesson.HelpContext);
    connect(item, &QAction::triggered, this, [this, path] {
      Guarded([this, &path] {
        if (OpenLesson(path)) FUi->ActionStart->trigger();
      });
    });
  }
}

void TShapesForm::BuildTeachingItems() {
  FTempoMenu = new TTempoMenu(FUi->Motion1, FUi->centralwidget, FUi->NumLab1, FSimulation, this);
}

void TShapesForm::FormCreate() {
  // 1. The motion commands' initial states.
  FUi->ActionStart->setEnabled(true);
  FUi->ActionStop->setEnabled(false);
  FUi->ActionReset->setEnabled(true);
  FTempoMenu->StepAction()->setEnabled(true);

  // 2. The drawing area's pen and brush (the shape list starts empty).
  TScene::PrepareCanvas(FUi->PaintBox1->Canvas());

  // 3. and 4. The fields' ranges, upper bound first (each write re-checks
  //    the field's text, which already hands its value to the simulation),
  //    and the spinners' positions.
  FPanel->SetStartRanges();

  // 5. and 6. Constants and the integration step; then the parameters in
  //    table order, with the earlier positions cleared after x0. The motion
  //    is reset to its initial state at once (step 9 below for the scene).
  FScene.SetConstants();
  FSimulation.Configure(PanelParameters());

  // 7. The natural-frequency readout.
  RefreshReadout();

  // 8. The six shapes, laid out once from the drawing area's size.
  FScene.CreateShapes(FUi->PaintBox1->width(), FUi->PaintBox1->height(), Model().FRestLength);

  // 9. The scene moved to the initial state.
  UpdateScene();
}

void TShapesForm::FormDestroy() { FScene.Free(); }

void TShapesForm::UpdateScene() { FScene.UpdateScene(Model()); }

void TShapesForm::RefreshReadout() {
  // The readout shows a point where the user's separator is a comma.
  QString text =
      WithDecimalSeparator(FormatNaturalFrequency(Model().FSpringCoeff, Model().FMass, '.'));
  const qsizetype comma = text.indexOf(QLatin1Char(','));
  if (comma >= 0) text[comma] = QLatin1Char('.');
  // Only m and k change it: another parameter leaves the readout alone.
  if (text != FUi->Edit1->text()) ShowText(FUi->Edit1, text);
}

void TShapesForm::ShowPeak() {
  const std::optional<TTickPeak>& peak = FSimulation.LastPeak();
  if (FSimulation.LastTick().Peaks.empty() || !peak) return;
  ShowText(FUi->Edit2, WithDecimalSeparator(FormatFixed(peak->XPrev1, 2, '.')));
}

void TShapesForm::ShowRunning(bool running) {
  FUi->ActionStart->setEnabled(!running);
  FUi->ActionStop->setEnabled(running);
  FUi->ActionReset->setEnabled(true);
  FTempoMenu->StepAction()->setEnabled(!running);
}

void TShapesForm::ShowTick() {
  ShowPeak();
  UpdateScene();
  FUi->PaintBox1->repaint();
  FUi->NumLab1->SetValue(static_cast<double>(Model().FTime));
}

void TShapesForm::ShowReset() {
  UpdateScene();
  FUi->PaintBox1->repaint();
  FUi->NumLab1->SetValue(static_cast<double>(Model().FTime));
  FUi->Edit2->clear();
}

// The peaks found before the fault are shown; the motion has stopped.
void TShapesForm::ShowFault(const QString& message) {
  ShowPeak();
  TErrorBox::Show(message);
}

void TShapesForm::PaintBox1Paint(TCanvas& canvas) {
  Guarded([this, &canvas] { FScene.Paint(canvas); });
}

void TShapesForm::ActionResonanceExecute() {
  Guarded([this] { FWindows->ShowResonance(); });
}

void TShapesForm::ActionStartExecute() {
  Guarded([this] { FSimulation.Start(); });
}

void TShapesForm::ActionStopExecute() {
  Guarded([this] { FSimulation.Suspend(); });
}

void TShapesForm::ActionResetExecute() {
  Guarded([this] { FSimulation.Reset(); });
}

void TShapesForm::Exit1Click() {
  Guarded([this] { close(); });
}

void TShapesForm::ActionHelpExecute() {
  Guarded([this] { ShowHelp(help::Contents); });
}

void TShapesForm::About1Click() {
  Guarded([this] {
    QMessageBox box(QMessageBox::Information, QMessageBox::tr("Information"),
                    tr("Wavorin application\nby the Wavorin authors"), QMessageBox::Ok, this);
    box.exec();
  });
}

void TShapesForm::ActionChartsExecute() {
  Guarded([this] { FWindows->ShowGraphs(); });
}

void TShapesForm::ShowHelp(int context) { FWindows->ShowHelp(context); }

// Another language: the designed form's texts, the others, and the menus
// (the experiments' built again) with their access keys by the rule.
void TShapesForm::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) {
    Guarded([this] {
      FUi->retranslateUi(this);
      ShowTexts();
      NameSpinArrows(*this);
      BuildExperimentsMenu();
      FTempoMenu->ShowTexts();
      ShowMenuCaptions();
      FLessons->ShowLanguage();
    });
  }
  QMainWindow::changeEvent(event);
}

void TShapesForm::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
    if (auto* field = qobject_cast<TNumIO*>(focusWidget())) {
      Guarded([this, field] { ShowHelp(field->HelpContext()); });
    }
    event->accept();
    return;
  }
  QMainWindow::keyPressEvent(event);
}

bool TShapesForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == centralWidget() && event->type() == QEvent::Resize) {
    // The drawing area is anchored to all four sides; nothing else moves.
    FUi->PaintBox1->setGeometry(centralWidget()->rect() - FPaintBoxMargins);
    return false;
  }
  return QMainWindow::eventFilter(watched, event);
}

// The tool bar's bands where the user left them last time.
void TShapesForm::RestoreToolBarLayout() {
  QList<QPoint> places;
  for (const QVariant& place : QSettings().value(ToolBarLayoutKey).toList())
    places.append(place.toPoint());
  FUi->ControlBar1->RestoreLayout(places);
}

void TShapesForm::closeEvent(QCloseEvent* event) {
  bool close = false;
  Guarded([this, &close] { close = FLessons->MayLeave(); });
  if (!close) {
    event->ignore();
    return;
  }
  QVariantList places;
  for (const QPoint& place : FUi->ControlBar1->Layout()) places.append(place);
  QSettings().setValue(ToolBarLayoutKey, places);
  // The motion stands still while the windows close.
  FClock->Timer()->stop();
  FWindows->CloseAll();
  FLessons->CloseWindows();
  event->accept();
}

// The lessons: the commands, the recent lessons and dropping files on the
// window (TLessonController).
void TShapesForm::SetUpLessons() {
  Ui::TShapesForm& ui = *FUi;
  FLessons = new TLessonController(*this, *this,
                                   {ui.ActionOpenLesson, ui.ActionSaveLesson, ui.ActionSaveLessonAs,
                                    ui.ActionDescription, ui.RecentLessons1});
}

void TShapesForm::SetLessonFileAsker(TLessonFileAsker asker) {
  FLessons->SetFileAsker(std::move(asker));
}

bool TShapesForm::OpenLesson(const QString& path) { return FLessons->OpenLesson(path); }

QString TShapesForm::LessonPath() const { return FLessons->LessonPath(); }

TLesson TShapesForm::CurrentLesson() const { return FLessons->CurrentLesson(); }

TLessonDescriptionForm* TShapesForm::DescriptionForm() const { return FLessons->DescriptionForm(); }

void TShapesForm::ShowParameterTexts(const std::array<QString, 8>& texts) {
  const auto& rows = PanelRows();
  for (std::size_t i = 0; i < rows.size(); ++i) ShowText(rows[i].Field, texts[i]);
}

void TShapesForm::ResetMotion() { FUi->ActionReset->trigger(); }

void TShapesForm::ShowLessonWindows(const TLesson& lesson) { FWindows->ShowForLesson(lesson); }

void TShapesForm::PutLessonWindows(TLesson& lesson) const { FWindows->PutIntoLesson(lesson); }
