// SPDX-License-Identifier: GPL-3.0-or-later
#include "TShapesForm.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QScreen>
#include <QSettings>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <cmath>

#include <qcustomplot.h>

#include "FloatFormat.h"
#include "Guarded.h"
#include "HelpContexts.h"
#include "LessonLanguage.h"
#include "ModelSetup.h"
#include "NaturalFrequency.h"
#include "NumberGrammar.h"
#include "ResourcePaths.h"
#include "ShippedLessons.h"
#include "SpinArrowNames.h"
#include "TControlBar.h"
#include "TErrorBox.h"
#include "TGraphsForm.h"
#include "THelpViewer.h"
#include "TLanguage.h"
#include "TLessonController.h"
#include "TLessonFile.h"
#include "TMenuBinder.h"
#include "TMotionEvents.h"
#include "TNumIO.h"
#include "TNumLab.h"
#include "TPaintBox.h"
#include "TParameterTable.h"
#include "TResonanceForm.h"
#include "TUpDown.h"
#include "TWindowPlaces.h"
#include "ui_TShapesForm.h"

namespace {

const QColor WindowColor(0xC0, 0xC0, 0xC0);

// The tempo's label left of the time display: its width and the gap
// between them, pixels.
constexpr int TempoLabelWidth = 110;
constexpr int TempoLabelGap = 8;

// A limit of the drag that is a whole number of hundredths of a metre but for
// the rounding of its binary value stays that number, in hundredths.
constexpr double HundredthSlack = 1e-6;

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
void ShowText(QLineEdit* edit, const QString& text) {
  edit->setText(text);
  edit->setCursorPosition(0);
}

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

}  // namespace

TShapesForm::TShapesForm(QWidget* parent)
    : QMainWindow(parent), FUi(std::make_unique<Ui::TShapesForm>()) {
  FUi->setupUi(this);
  FModel.FRecord = &FMotionRecord;
  FEvents = new TMotionEvents(FModel, FMotionRecord, this);
  connect(FEvents, &TMotionEvents::FrequencyRequested, this,
          [this](double w) { Guarded([this, w] { FUi->NumIO8->SetValue(w); }); });
  SetUpLook();
  SetUpCommands();
  SetUpMenus();
  SetUpPanel();
  SetUpTimer();
  FormCreate();
  RestoreToolBarLayout();
  SetUpLessons();
  // The first field takes the keys with its whole text selected, as when it
  // is entered by Tab, so that typing replaces the start value.
  FUi->NumIO1->setFocus(Qt::TabFocusReason);
  FUi->NumIO1->selectAll();
}

TShapesForm::~TShapesForm() { FormDestroy(); }

std::array<TShapesForm::TPanelRow, 8> TShapesForm::PanelRows() const {
  const Ui::TShapesForm& ui = *FUi;
  // The fields and spin buttons in the parameter table's order.
  const std::array<TNumIO*, 8> fields = {ui.NumIO1, ui.NumIO2, ui.NumIO3, ui.NumIO4,
                                         ui.NumIO5, ui.NumIO6, ui.NumIO7, ui.NumIO8};
  const std::array<TUpDown*, 8> spinners = {ui.UpDown1, ui.UpDown2, ui.UpDown3, ui.UpDown4,
                                            ui.UpDown5, ui.UpDown6, ui.UpDown7, ui.UpDown8};
  static_assert(TParameterTable::Count == 8);
  std::array<TPanelRow, 8> rows{};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const TParameterRow& spec = TParameterTable::Rows[i];
    rows[i] = {fields[i],      spinners[i],  spec.Member,  spec.RangeLow,
               spec.RangeHigh, spec.SpinMin, spec.SpinMax, spec.DesignedLow};
  }
  return rows;
}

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

// The panel as the form designs it: the fields' upper bounds and designed
// lower bounds, the spinners' limits, help and the handlers.
void TShapesForm::SetUpPanel() {
  for (const TPanelRow& row : PanelRows()) {
    row.Field->SetRangeHigh(row.RangeHigh);
    row.Field->SetRangeLow(row.DesignedLow);
    row.Field->SetHelpContext(help::Fields);
    row.Spinner->SetMin(row.Min);
    row.Spinner->SetMax(row.Max);
    row.Spinner->SetPosition(0);
    connect(row.Field, &TNumIO::OnChange, this, &TShapesForm::NumIOChange);
    connect(row.Spinner, &TUpDown::OnClick, this, &TShapesForm::UpDownClick);
  }
  NameSpinArrows(*this);
}

// The animation timer and the drawing area's paint handler.
void TShapesForm::SetUpTimer() {
  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setTimerType(Qt::PreciseTimer);
  Timer1->setInterval(static_cast<int>(kTickIntervalMs));
  connect(Timer1, &QTimer::timeout, this, &TShapesForm::Timer1Timer);
  connect(FUi->PaintBox1, &TPaintBox::OnPaint, this, &TShapesForm::PaintBox1Paint);
  // The block can be dragged (DragEvent): the cursor follows the mouse.
  FUi->PaintBox1->setMouseTracking(true);
  FUi->PaintBox1->installEventFilter(this);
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
  QMenu* motion = FUi->Motion1;
  auto* step = new QAction(this);
  step->setObjectName(QStringLiteral("ActionStep"));
  step->setProperty("helpContext", help::Teaching);
  step->setShortcut(QKeySequence(Qt::Key_F6));
  connect(step, &QAction::triggered, this, &TShapesForm::ActionStepExecute);
  motion->addAction(step);

  QMenu* tempo = motion->addMenu(QString());
  tempo->setObjectName(QStringLiteral("Tempo1"));
  tempo->setProperty("helpContext", help::Teaching);
  FTempoItems = new QActionGroup(this);
  FTempoItems->setExclusive(true);
  for (std::size_t i = 0; i < TTempo::Divisors.size(); ++i) {
    const int divisor = TTempo::Divisors[i];
    QAction* item = tempo->addAction(QString());
    item->setObjectName(QStringLiteral("Tempo%1").arg(divisor));
    item->setCheckable(true);
    item->setChecked(divisor == 1);
    item->setProperty("helpContext", help::Teaching);
    FTempoItems->addAction(item);
    connect(item, &QAction::triggered, this, [this, divisor] {
      Guarded([this, divisor] {
        FTempo = TTempo(divisor);
        ShowTempo();
      });
    });
  }
  // The tempo beside the time display while it is not the full one: left of
  // the display, right-aligned to it, and hidden at 1×, so that the window
  // at the full tempo looks as designed.
  FTempoLabel = new QLabel(FUi->centralwidget);
  FTempoLabel->setObjectName(QStringLiteral("TempoLabel"));
  const QRect clock = FUi->NumLab1->geometry();
  FTempoLabel->setGeometry(clock.left() - TempoLabelGap - TempoLabelWidth, clock.top(),
                           TempoLabelWidth, clock.height());
  FTempoLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  FTempoLabel->hide();
  ShowTeachingTexts();
}

void TShapesForm::ShowTempo() {
  FTempoLabel->setText(tr("tempo %1").arg(QCoreApplication::translate("TTempo", FTempo.Caption())));
  FTempoLabel->setVisible(FTempo.Divisor() != 1);
}

// Krok and Tempo in the current language (their access keys come after).
void TShapesForm::ShowTeachingTexts() {
  auto* step = findChild<QAction*>(QStringLiteral("ActionStep"));
  step->setText(tr("Krok"));
  step->setToolTip(tr("Jeden takt ruchu (75 ms)"));
  auto* tempo = findChild<QMenu*>(QStringLiteral("Tempo1"));
  tempo->setTitle(tr("Tempo"));
  // Captions without marks: the menu's rule gives them the keys 1, 2, 4, 0.
  const QList<QAction*> items = tempo->actions();
  for (std::size_t i = 0; i < TTempo::Captions.size() && i < static_cast<std::size_t>(items.size());
       ++i)
    items[static_cast<qsizetype>(i)]->setText(
        QCoreApplication::translate("TTempo", TTempo::Captions[i]));
  ShowTempo();
}

void TShapesForm::FormCreate() {
  // 1. The motion commands' initial states.
  FUi->ActionStart->setEnabled(true);
  FUi->ActionStop->setEnabled(false);
  FUi->ActionReset->setEnabled(true);
  findChild<QAction*>(QStringLiteral("ActionStep"))->setEnabled(true);

  // 2. The drawing area's pen and brush (the shape list starts empty).
  TScene::PrepareCanvas(FUi->PaintBox1->Canvas());

  // 3. The fields' ranges: upper bound first. Each write re-checks the field's
  //    text and so already copies its value into the model.
  const auto rows = PanelRows();
  for (const TPanelRow& row : rows) {
    row.Field->SetRangeHigh(row.RangeHigh);
    row.Field->SetRangeLow(row.RangeLow);
  }

  // 4. The spinners' positions, one more than the value's proportional place.
  for (const TPanelRow& row : rows) {
    const Extended v = row.Field->Value();
    const Extended span = static_cast<Extended>(row.Spinner->Max()) - row.Spinner->Min();
    const Extended range = static_cast<Extended>(row.Field->RangeHigh()) - row.Field->RangeLow();
    row.Spinner->SetPosition(static_cast<int>(NearbyInt(v * span / range)) + 1);
  }

  // 5. and 6. Constants and the integration step; then the parameters in
  //    table order, with the earlier positions cleared after x0.
  FScene.SetConstants();
  ConfigureModel(FModel, PanelParameters(), static_cast<std::uint32_t>(Timer1->interval()));

  // 7. The natural-frequency readout.
  RefreshReadout();

  // 8. The six shapes, laid out once from the drawing area's size.
  FScene.CreateShapes(FUi->PaintBox1->width(), FUi->PaintBox1->height(), FModel.FRestLength);

  // 9. The initial state, with the scene moved to it.
  ResetState();
}

void TShapesForm::FormDestroy() { FScene.Free(); }

void TShapesForm::ResetState() {
  FTempo.Restart();
  FModel.ResetState();
  UpdateScene();
}

void TShapesForm::UpdateScene() { FScene.UpdateScene(FModel); }

void TShapesForm::RefreshReadout() {
  // The readout shows a point where the user's separator is a comma.
  QString text =
      WithDecimalSeparator(FormatNaturalFrequency(FModel.FSpringCoeff, FModel.FMass, '.'));
  const qsizetype comma = text.indexOf(QLatin1Char(','));
  if (comma >= 0) text[comma] = QLatin1Char('.');
  ShowText(FUi->Edit1, text);
}

void TShapesForm::PeakFound(int, Extended xPrev1, Extended) {
  ShowText(FUi->Edit2, WithDecimalSeparator(FormatFixed(xPrev1, 2, '.')));
}

void TShapesForm::SetRunning(bool running) {
  if (running)
    Timer1->start();
  else
    Timer1->stop();
  FUi->ActionStart->setEnabled(!running);
  FUi->ActionStop->setEnabled(running);
  FUi->ActionReset->setEnabled(true);
  findChild<QAction*>(QStringLiteral("ActionStep"))->setEnabled(!running);
  FEvents->SetRunning(running);
}

// At the full tempo a tick runs FStepsPerTick steps, as Tick does; a slower
// tempo runs fewer of the same steps.
void TShapesForm::Timer1Timer() {
  Guarded([this] { AdvanceTick(FTempo.NextTickSteps(FModel.FStepsPerTick)); });
}

void TShapesForm::AdvanceTick(std::int32_t steps) {
  const TTickResult result = FModel.Run(steps, this);
  if (result.Failed()) {
    // A failed tick stops the motion, so the error is reported once.
    SetRunning(false);
    TErrorBox::Show(QCoreApplication::translate("TArithmeticError",
                                                TArithmeticError::MessageFor(*result.Fault)));
    return;
  }
  UpdateScene();
  emit FEvents->Ticked();
  FUi->PaintBox1->repaint();
  FUi->NumLab1->SetValue(static_cast<double>(FModel.FTime));
}

void TShapesForm::ActionStepExecute() {
  Guarded([this] {
    if (Timer1->isActive()) return;
    AdvanceTick(FModel.FStepsPerTick);
  });
}

void TShapesForm::PaintBox1Paint(TCanvas& canvas) {
  Guarded([this, &canvas] { FScene.Paint(canvas); });
}

void TShapesForm::NumIOChange(TNumIO* sender) {
  Guarded([this, sender] {
    for (const TPanelRow& row : PanelRows()) {
      if (sender == row.Field) FModel.*row.Parameter = row.Field->Value();
    }
    if (sender == FUi->NumIO1 || sender == FUi->NumIO2) RefreshReadout();
    emit FEvents->ParametersChanged();
    // Before the lessons are set up, the start-up values are being written.
    if (FLessons != nullptr) FLessons->ParametersChanged();
  });
}

TOscillatorParameters TShapesForm::PanelParameters() const {
  TOscillatorParameters p;
  for (const TPanelRow& row : PanelRows()) p.*row.Parameter = row.Field->Value();
  return p;
}

// A window of its own beside the main one, made on first use; it hears of
// the motion through the events and asks for help through the main window.
// Each time it opens it comes back where it was, unless that place is now
// taken by the main window or another one in view (TWindowPlaces). A window
// opened by a lesson is not made the active one, so that the lesson's
// description can stay in front.
template <class TWindow>
void TShapesForm::ShowWindow(TWindow*& window, bool activate) {
  if (window == nullptr) {
    window = new TWindow(*FEvents, this);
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

void TShapesForm::UpDownClick(TUpDown* sender, TUDBtnType button) {
  Guarded([this, sender, button] {
    for (const TPanelRow& row : PanelRows()) {
      if (sender != row.Spinner) continue;
      const Extended range = static_cast<Extended>(row.Field->RangeHigh()) - row.Field->RangeLow();
      const Extended span = static_cast<Extended>(row.Spinner->Max()) - row.Spinner->Min();
      const double step = static_cast<double>(range / span);
      const Extended v = row.Field->Value();
      const double next = static_cast<double>(button == TUDBtnType::btNext ? v + step : v - step);
      row.Field->SetValue(next);
    }
  });
}

void TShapesForm::ActionStartExecute() {
  Guarded([this] { SetRunning(true); });
}

void TShapesForm::ActionStopExecute() {
  Guarded([this] { SetRunning(false); });
}

void TShapesForm::ActionResetExecute() {
  Guarded([this] {
    Timer1->stop();
    FEvents->SetRunning(false);
    ResetState();
    FUi->PaintBox1->repaint();
    FUi->NumLab1->SetValue(static_cast<double>(FModel.FTime));
    FUi->Edit2->clear();
    FUi->ActionStart->setEnabled(true);
    FUi->ActionStop->setEnabled(false);
    findChild<QAction*>(QStringLiteral("ActionStep"))->setEnabled(true);
    emit FEvents->Reset();
  });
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
      ShowTeachingTexts();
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
  if (watched == FUi->PaintBox1) {
    bool handled = false;
    Guarded([this, event, &handled] { handled = DragEvent(event); });
    if (handled) return true;
  }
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
  Timer1->stop();
  if (FHelpViewer != nullptr) FHelpViewer->close();
  if (FResonanceForm != nullptr) FResonanceForm->close();
  if (FGraphsForm != nullptr) FGraphsForm->close();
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
  const auto rows = PanelRows();
  for (std::size_t i = 0; i < rows.size(); ++i) ShowText(rows[i].Field, texts[i]);
}

void TShapesForm::ResetMotion() { FUi->ActionReset->trigger(); }

void TShapesForm::ShowLessonWindows(const TLesson& lesson) {
  if (lesson.Graphs == TLesson::TWindowState::Open) {
    ShowWindow(FGraphsForm, false);
    ShowGraphsTab(*FGraphsForm, QString::fromStdString(lesson.GraphsTab));
  } else if (lesson.Graphs == TLesson::TWindowState::Closed && FGraphsForm != nullptr) {
    FGraphsForm->hide();
  }
  if (lesson.Resonance == TLesson::TWindowState::Open)
    ShowWindow(FResonanceForm, false);
  else if (lesson.Resonance == TLesson::TWindowState::Closed && FResonanceForm != nullptr)
    FResonanceForm->hide();
}

void TShapesForm::PutLessonWindows(TLesson& lesson) const {
  lesson.Graphs = FGraphsForm != nullptr && FGraphsForm->isVisible()
                      ? TLesson::TWindowState::Open
                      : TLesson::TWindowState::Closed;
  if (FGraphsForm != nullptr) lesson.GraphsTab = GraphsTabKey(*FGraphsForm).toStdString();
  lesson.Resonance = FResonanceForm != nullptr && FResonanceForm->isVisible()
                         ? TLesson::TWindowState::Open
                         : TLesson::TWindowState::Closed;
}

// The block can be dragged while the motion is stopped at its start (t = 0).
bool TShapesForm::CanDragBlock() const { return !Timer1->isActive() && FModel.FStepCount == 0; }

bool TShapesForm::OverBlock(const QPoint& point) const {
  const TRectShape* block = FScene.FBlock;
  if (block == nullptr) return false;
  return QRect(QPoint(block->FLeft, block->FTop), QPoint(block->FRight, block->FBottom))
      .contains(point);
}

// Press on the block, drag along the floor, release; the cursor is an open
// hand where the block can be taken and a closed one while it is held.
bool TShapesForm::DragEvent(QEvent* event) {
  QWidget* area = FUi->PaintBox1;
  const auto type = event->type();
  if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove &&
      type != QEvent::MouseButtonRelease)
    return false;
  const auto* mouse = static_cast<QMouseEvent*>(event);
  const QPoint at = mouse->position().toPoint();
  if (type == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton && CanDragBlock() &&
      OverBlock(at)) {
    FDragging = true;
    FDragStartPixel = at.x();
    FDragStartX0 = FModel.FX0;
    area->setCursor(Qt::ClosedHandCursor);
    return true;
  }
  if (FDragging && !CanDragBlock()) FDragging = false;
  if (type == QEvent::MouseMove && FDragging) {
    DragBlockTo(at.x());
    return true;
  }
  if (type == QEvent::MouseButtonRelease && FDragging && mouse->button() == Qt::LeftButton) {
    DragBlockTo(at.x());
    FDragging = false;
  }
  if (FDragging)
    area->setCursor(Qt::ClosedHandCursor);
  else if (CanDragBlock() && OverBlock(at))
    area->setCursor(Qt::OpenHandCursor);
  else
    area->unsetCursor();
  return false;
}

// x0 from the block's move in pixels, at the scene's scale, written into its
// field as if typed (rounded to 0.01 m, within the field's range, and kept
// on the floor in view: not through the wall, not past the floor's end or
// the drawing area's edge); the block then stands at the new x0.
void TShapesForm::DragBlockTo(int pixelX) {
  TNumIO* field = FUi->NumIO5;
  const TExtent floor = FScene.DragRange(FUi->PaintBox1->width(), FModel.FRestLength);
  // The limits in whole hundredths of a metre, inside both ranges.
  const double low = std::ceil(std::max(floor.Low, field->RangeLow()) * 100 - HundredthSlack) / 100;
  const double high =
      std::floor(std::min(floor.High, field->RangeHigh()) * 100 + HundredthSlack) / 100;
  if (!(low <= high)) return;  // no room for the block in view
  const Extended moved = static_cast<Extended>(pixelX - FDragStartPixel) / FScene.FScale;
  const Extended x0 = std::clamp<Extended>(FDragStartX0 + moved, low, high);
  ShowText(field, QString::fromStdString(FormatFixed(x0, 2, '.')));
  if (FModel.FX != FModel.FX0) {
    ResetState();
    FUi->PaintBox1->repaint();
    emit FEvents->Reset();
  }
}
