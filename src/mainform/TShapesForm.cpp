// SPDX-License-Identifier: GPL-3.0-or-later
#include "TShapesForm.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QScreen>
#include <QSettings>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

#include <qcustomplot.h>

#include "FloatFormat.h"
#include "Guarded.h"
#include "HelpContexts.h"
#include "LessonLanguage.h"
#include "NaturalFrequency.h"
#include "NumberGrammar.h"
#include "ResourcePaths.h"
#include "ShippedLessons.h"
#include "SpinArrowNames.h"
#include "TBlockDrag.h"
#include "TControlBar.h"
#include "TErrorBox.h"
#include "TFileDialog.h"
#include "TGraphsForm.h"
#include "THelpViewer.h"
#include "TLanguage.h"
#include "TLessonDescriptionForm.h"
#include "TLessonError.h"
#include "TLessonFile.h"
#include "TMenuBinder.h"
#include "TNumIO.h"
#include "TNumLab.h"
#include "TOverwriteQuestion.h"
#include "TPaintBox.h"
#include "TRecentLessons.h"
#include "TResonanceForm.h"
#include "TSaveQuestion.h"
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

// The graphs window's tab in view as a lesson names it: "x(t)", "phase" or
// "energy"; empty for another tab.
QString GraphsTabKey(const TGraphsForm& form) {
  const QWidget* tab = form.Tabs->currentWidget();
  if (tab == form.PlotMotion) return QStringLiteral("x(t)");
  if (tab == form.PlotPhase) return QStringLiteral("phase");
  if (tab == form.PlotEnergy) return QStringLiteral("energy");
  return {};
}

void ShowGraphsTab(TGraphsForm& form, const QString& key) {
  if (key == QLatin1String("x(t)")) form.Tabs->setCurrentWidget(form.PlotMotion);
  if (key == QLatin1String("phase")) form.Tabs->setCurrentWidget(form.PlotPhase);
  if (key == QLatin1String("energy")) form.Tabs->setCurrentWidget(form.PlotEnergy);
}

// The same lesson as far as its changes are asked about: the parameters'
// bits and the description. The windows and the graphs' tab are saved with
// the lesson but are no change of their own: looking at another graph is no
// reason for the question before the lesson is left.
bool SameInWindow(const TLesson& a, const TLesson& b) {
  return a.Parameters().SameAs(b.Parameters()) && a.Description == b.Description &&
         a.Translations == b.Translations;
}

QString LessonFilter() {
  return QCoreApplication::translate("TShapesForm", "Lekcje Wavorin (*.wavorin)");
}

}  // namespace

TShapesForm::TShapesForm(QWidget* parent)
    : QMainWindow(parent), FUi(std::make_unique<Ui::TShapesForm>()) {
  FUi->setupUi(this);
  FAdapter = new TSimulationAdapter(FSimulation, this);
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
      UpdateLessonModified();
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
    QAction* item = menu->addAction(TLessonFile::Read(path).TitleIn(LessonLanguage()));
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

// A window of its own beside the main one, made on first use; it hears of
// the motion through the adapter and asks for help through the main window.
// Each time it opens it comes back where it was, unless that place is now
// taken by the main window or another one in view (TWindowPlaces). A window
// opened by a lesson is not made the active one, so that the lesson's
// description can stay in front.
template <class TWindow>
void TShapesForm::ShowWindow(TWindow*& window, bool activate) {
  if (window == nullptr) {
    window = new TWindow(*FAdapter, this);
    connect(window, &TWindow::HelpRequested, this,
            [this](int context) { Guarded([this, context] { ShowHelp(context); }); });
  }
  if (!window->isVisible()) TWindowPlaces::Place(window, this);
  window->show();
  window->raise();
  if (activate) window->activateWindow();
}

void TShapesForm::ActionResonanceExecute() {
  Guarded([this] { ShowWindow(FResonanceForm); });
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
  Guarded([this] { ShowWindow(FGraphsForm); });
}

void TShapesForm::ShowHelp(int context) {
  if (FHelpViewer == nullptr) FHelpViewer = new THelpViewer(this);
  // Closed help opens beside the main window again, as the other windows do.
  if (!FHelpViewer->isVisible()) TWindowPlaces::Place(FHelpViewer, this);
  FHelpViewer->ShowContext(context);
}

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
      ShowLessonLanguage();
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
  Guarded([this, &close] { close = MaybeSaveLesson(); });
  if (!close) {
    event->ignore();
    return;
  }
  QVariantList places;
  for (const QPoint& place : FUi->ControlBar1->Layout()) places.append(place);
  QSettings().setValue(ToolBarLayoutKey, places);
  // The motion stands still while the windows close.
  FClock->Timer()->stop();
  if (FHelpViewer != nullptr) FHelpViewer->close();
  if (FResonanceForm != nullptr) FResonanceForm->close();
  if (FGraphsForm != nullptr) FGraphsForm->close();
  if (FDescriptionForm != nullptr) FDescriptionForm->close();
  event->accept();
}

// The lesson commands, the recent lessons and dropping files on the window.
void TShapesForm::SetUpLessons() {
  Ui::TShapesForm& ui = *FUi;
  connect(ui.ActionOpenLesson, &QAction::triggered, this, &TShapesForm::ActionOpenLessonExecute);
  connect(ui.ActionSaveLesson, &QAction::triggered, this, &TShapesForm::ActionSaveLessonExecute);
  connect(ui.ActionSaveLessonAs, &QAction::triggered, this,
          &TShapesForm::ActionSaveLessonAsExecute);
  connect(ui.ActionDescription, &QAction::triggered, this, &TShapesForm::ActionDescriptionExecute);
  connect(ui.RecentLessons1, &QMenu::aboutToShow, this,
          [this] { Guarded([this] { BuildRecentLessonsMenu(); }); });
  BuildRecentLessonsMenu();
  setAcceptDrops(true);
}

// One item per remembered lesson, newest first, with its number as its key
// (no file is looked at while the menu is built); a file that is gone is
// forgotten when chosen, with a message, and one that is there but is not an
// ordinary file is refused as opening refuses it.
void TShapesForm::BuildRecentLessonsMenu() {
  QMenu* menu = FUi->RecentLessons1;
  menu->clear();
  const QStringList paths = TRecentLessons::Paths();
  for (qsizetype i = 0; i < paths.size(); ++i) {
    const QString path = paths[i];
    QAction* item = menu->addAction(
        QStringLiteral("&%1 %2").arg(i + 1).arg(QFileInfo(path).fileName().replace('&', "&&")));
    item->setObjectName(QStringLiteral("RecentLesson%1").arg(i + 1));
    item->setToolTip(path);
    item->setStatusTip(path);
    item->setProperty("helpContext", help::Lessons);
    connect(item, &QAction::triggered, this, [this, path] {
      Guarded([this, &path] {
        if (QFileInfo::exists(path)) {
          OpenLesson(path);
          return;
        }
        // The menu is built anew when it opens next (not here: this item
        // is still being triggered).
        TRecentLessons::Remove(path);
        TErrorBox::ShowInTurn(
            tr("Nie ma już pliku lekcji „%1”; usunięto go z listy ostatnich lekcji.").arg(path));
      });
    });
  }
  if (paths.isEmpty()) {
    QAction* none = menu->addAction(tr("(brak)"));
    none->setEnabled(false);
  }
}

void TShapesForm::SetLessonFileAsker(TLessonFileAsker asker) {
  FLessonFileAsker = std::move(asker);
}

QString TShapesForm::AskLessonFile(bool save, const QString& caption,
                                   const QString& proposed) const {
  auto* parent = const_cast<TShapesForm*>(this);
  if (FLessonFileAsker) return FLessonFileAsker(parent, save, caption, proposed, LessonFilter());
  return save ? TFileDialog::SaveFileName(parent, caption, proposed, LessonFilter())
              : TFileDialog::OpenFileName(parent, caption, proposed, LessonFilter());
}

bool TShapesForm::OpenLesson(const QString& path) {
  const QString fileName = QFileInfo(path).fileName();
  TLesson lesson;
  try {
    lesson = TLessonFile::Read(path);
    // A value outside its field's range is refused, as the field refuses it
    // when typed; the file is refused whole.
    const auto rows = PanelRows();
    const TOscillatorParameters values = lesson.Parameters();
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const auto value = static_cast<double>(values.*rows[i].Parameter);
      if (value < rows[i].Field->RangeLow() || value > rows[i].Field->RangeHigh())
        throw TLessonError(
            tr("Nie można otworzyć lekcji „%1”: wartość %2 parametru „%3” leży poza zakresem "
               "pola, od %4 do %5")
                .arg(fileName, lesson.Texts[i], QString::fromLatin1(TLesson::ParameterKeys[i]),
                     QString::fromStdString(ShortestNumIOText(rows[i].Field->RangeLow())),
                     QString::fromStdString(ShortestNumIOText(rows[i].Field->RangeHigh()))));
    }
  } catch (const TLessonError& error) {
    // One box at a time: many bad files are reported one after another.
    TErrorBox::ShowInTurn(error.Message());
    return false;
  }
  if (!MaybeSaveLesson()) return false;

  ApplyLesson(lesson);
  FLessonShipped = IsShippedLesson(path);
  FLessonPath = FLessonShipped ? path : QFileInfo(path).absoluteFilePath();
  FSavedLesson = lesson;
  FSavedLesson = CurrentLesson();
  FLessonDigest = FLessonShipped ? QByteArray() : TLessonFile::FileDigest(FLessonPath);
  if (!FLessonShipped) TRecentLessons::Add(FLessonPath);
  UpdateLessonTitle();
  UpdateLessonModified();
  return true;
}

// The fields as typed texts, the motion reset, the windows the lesson names
// and its description.
void TShapesForm::ApplyLesson(const TLesson& lesson) {
  const auto rows = PanelRows();
  for (std::size_t i = 0; i < rows.size(); ++i) ShowText(rows[i].Field, lesson.Texts[i]);
  FUi->ActionReset->trigger();
  if (lesson.Graphs == TLesson::TWindowState::Open) {
    ShowWindow(FGraphsForm, false);
    ShowGraphsTab(*FGraphsForm, lesson.GraphsTab);
  } else if (lesson.Graphs == TLesson::TWindowState::Closed && FGraphsForm != nullptr) {
    FGraphsForm->hide();
  }
  if (lesson.Resonance == TLesson::TWindowState::Open)
    ShowWindow(FResonanceForm, false);
  else if (lesson.Resonance == TLesson::TWindowState::Closed && FResonanceForm != nullptr)
    FResonanceForm->hide();
  // The description is formatted once; a window made for it starts empty.
  const QString description = lesson.DescriptionIn(LessonLanguage());
  FDescriptionKey = lesson.DescriptionKey(LessonLanguage());
  FDescriptionEdits.clear();
  if (FDescriptionForm == nullptr && !description.isEmpty()) MakeDescriptionForm();
  if (FDescriptionForm != nullptr) FDescriptionForm->SetMarkdown(description);
  if (!description.isEmpty())
    ShowDescription();
  else if (FDescriptionForm != nullptr)
    FDescriptionForm->hide();
}

TLesson TShapesForm::CurrentLesson() const {
  TLesson lesson = FSavedLesson;
  lesson.SetParameters(PanelParameters());
  for (const auto& [key, markdown] : FDescriptionEdits) lesson.SetDescriptionAt(key, markdown);
  if (FDescriptionForm != nullptr)
    lesson.SetDescriptionAt(FDescriptionKey, FDescriptionForm->Markdown());
  lesson.Graphs = FGraphsForm != nullptr && FGraphsForm->isVisible()
                      ? TLesson::TWindowState::Open
                      : TLesson::TWindowState::Closed;
  if (FGraphsForm != nullptr) lesson.GraphsTab = GraphsTabKey(*FGraphsForm);
  lesson.Resonance = FResonanceForm != nullptr && FResonanceForm->isVisible()
                         ? TLesson::TWindowState::Open
                         : TLesson::TWindowState::Closed;
  return lesson;
}

// A shipped lesson is read-only: saving it saves a copy.
bool TShapesForm::SaveLesson() {
  if (FLessonPath.isEmpty() || FLessonShipped) return SaveLessonAs();
  if (!MayWriteOver(FLessonPath)) return false;
  try {
    WriteLesson(FLessonPath, CurrentLesson());
  } catch (const TLessonError& error) {
    TErrorBox::ShowInTurn(error.Message());
    return false;
  }
  return true;
}

bool TShapesForm::SaveLessonAs() {
  QString name = LessonTitle().isEmpty() ? tr("lekcja") : LessonTitle();
  for (const QChar bad : QStringLiteral("/\\:*?\"<>|")) name.replace(bad, QLatin1Char('-'));
  QString path = AskLessonFile(true, tr("Zapisz lekcję"),
                               TWindowPlaces::LastFolder() + QLatin1Char('/') + name +
                                   QLatin1String(TLessonFile::Extension));
  if (path.isEmpty()) return false;
  if (QFileInfo(path).suffix().isEmpty()) path += QLatin1String(TLessonFile::Extension);
  TLesson lesson = CurrentLesson();
  if (FLessonPath.isEmpty()) lesson.Title = QFileInfo(path).completeBaseName();
  // The copy of a shipped lesson keeps its own texts and its translations,
  // each where it came from, whichever language the window speaks.
  try {
    WriteLesson(path, lesson);
  } catch (const TLessonError& error) {
    TErrorBox::ShowInTurn(error.Message());
    return false;
  }
  FLessonPath = QFileInfo(path).absoluteFilePath();
  FLessonShipped = false;
  TWindowPlaces::SetLastFolder(QFileInfo(path).absolutePath());
  TRecentLessons::Add(FLessonPath);
  UpdateLessonTitle();
  return true;
}

void TShapesForm::WriteLesson(const QString& path, TLesson lesson) {
  TLessonFile::Write(path, lesson);
  // What was written, read back as the file has it, is the saved lesson.
  const QByteArray bytes = TLessonFile::Bytes(lesson);
  lesson.Json = TLessonFile::Parse(bytes, QFileInfo(path).fileName()).Json;
  FSavedLesson = lesson;
  // The edits of the other languages are saved with it.
  FDescriptionEdits.clear();
  FLessonDigest = TLessonFile::Digest(bytes);
  UpdateLessonModified();
}

// A file that changed on disk since the lesson was opened or saved here
// (another window or program wrote it) is written over only when the user
// says so; a file that is gone is simply written again.
bool TShapesForm::MayWriteOver(const QString& path) {
  if (!QFileInfo::exists(path) || TLessonFile::FileDigest(path) == FLessonDigest) return true;
  return TOverwriteQuestion::Ask(this, QFileInfo(path).fileName());
}

// Whether the open lesson may be left: no changes, or they were saved or
// given up.
bool TShapesForm::MaybeSaveLesson() {
  if (FLessonPath.isEmpty() || !isWindowModified()) return true;
  const QString title = LessonTitle().isEmpty() ? QFileInfo(FLessonPath).fileName() : LessonTitle();
  switch (TSaveQuestion::Ask(this, title)) {
    case TSaveQuestion::TAnswer::Save:
      return SaveLesson();
    case TSaveQuestion::TAnswer::Discard:
      return true;
    case TSaveQuestion::TAnswer::Cancel:
      break;
  }
  return false;
}

QString TShapesForm::LessonTitle() const { return FSavedLesson.TitleIn(LessonLanguage()); }

void TShapesForm::UpdateLessonTitle() {
  if (FDescriptionForm != nullptr) FDescriptionForm->SetLessonTitle(LessonTitle());
  if (FLessonPath.isEmpty()) {
    setWindowTitle(QStringLiteral("Falora"));
    return;
  }
  QString title =
      LessonTitle().isEmpty() ? QFileInfo(FLessonPath).completeBaseName() : LessonTitle();
  title.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
  setWindowTitle(tr("Falora – %1[*]").arg(title));
}

void TShapesForm::UpdateLessonModified() {
  if (FLessonPath.isEmpty()) return;
  setWindowModified(!SameInWindow(CurrentLesson(), FSavedLesson));
}

void TShapesForm::ShowLessonLanguage() {
  UpdateLessonTitle();
  const QString key = FSavedLesson.DescriptionKey(LessonLanguage());
  if (key == FDescriptionKey) return;
  if (FDescriptionForm != nullptr) {
    // The text of the language left stays as edited; the one shown is this
    // language's, as last edited.
    FDescriptionEdits[FDescriptionKey] = FDescriptionForm->Markdown();
    const auto edited = FDescriptionEdits.find(key);
    const QString markdown =
        edited != FDescriptionEdits.end() ? edited->second : FSavedLesson.DescriptionAt(key);
    const bool editing = FDescriptionForm->Editing();
    FDescriptionForm->SetMarkdown(markdown);
    if (editing) FDescriptionForm->SetEditing(true);
  }
  FDescriptionKey = key;
}

void TShapesForm::MakeDescriptionForm() {
  FDescriptionForm = new TLessonDescriptionForm(this);
  FDescriptionForm->SetLessonTitle(LessonTitle());
  connect(FDescriptionForm, &TLessonDescriptionForm::HelpRequested, this,
          [this](int context) { Guarded([this, context] { ShowHelp(context); }); });
  connect(FDescriptionForm, &TLessonDescriptionForm::Changed, this,
          [this] { Guarded([this] { UpdateLessonModified(); }); });
}

void TShapesForm::ShowDescription() {
  if (FDescriptionForm == nullptr) {
    MakeDescriptionForm();
    FDescriptionForm->SetMarkdown(FSavedLesson.DescriptionAt(FDescriptionKey));
  }
  if (!FDescriptionForm->isVisible()) TWindowPlaces::Place(FDescriptionForm, this);
  FDescriptionForm->show();
  FDescriptionForm->raise();
}

void TShapesForm::ActionOpenLessonExecute() {
  Guarded([this] {
    const QString folder = FLessonPath.isEmpty() || FLessonShipped
                               ? TWindowPlaces::LastFolder()
                               : QFileInfo(FLessonPath).absolutePath();
    const QString path = AskLessonFile(false, tr("Otwórz lekcję"), folder);
    if (path.isEmpty()) return;
    TWindowPlaces::SetLastFolder(QFileInfo(path).absolutePath());
    OpenLesson(path);
  });
}

void TShapesForm::ActionSaveLessonExecute() {
  Guarded([this] { SaveLesson(); });
}

void TShapesForm::ActionSaveLessonAsExecute() {
  Guarded([this] { SaveLessonAs(); });
}

void TShapesForm::ActionDescriptionExecute() {
  Guarded([this] {
    ShowDescription();
    FDescriptionForm->activateWindow();
  });
}

void TShapesForm::dragEnterEvent(QDragEnterEvent* event) {
  const QList<QUrl> urls = event->mimeData()->urls();
  if (urls.size() == 1 && urls.first().isLocalFile() &&
      urls.first().toLocalFile().endsWith(QLatin1String(TLessonFile::Extension),
                                          Qt::CaseInsensitive))
    event->acceptProposedAction();
}

void TShapesForm::dropEvent(QDropEvent* event) {
  const QList<QUrl> urls = event->mimeData()->urls();
  if (urls.size() != 1 || !urls.first().isLocalFile()) return;
  event->acceptProposedAction();
  const QString path = urls.first().toLocalFile();
  // Opening may ask a question: not inside the drop.
  QTimer::singleShot(0, this, [this, path] { Guarded([this, &path] { OpenLesson(path); }); });
}
