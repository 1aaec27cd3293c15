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
#include <QMouseEvent>
#include <QScreen>
#include <QSettings>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <cmath>

#include "AccessKeys.h"
#include "FloatFormat.h"
#include "HelpContexts.h"
#include "ModelSetup.h"
#include "NaturalFrequency.h"
#include "NumberGrammar.h"
#include "ResourcePaths.h"
#include "SpinArrowNames.h"
#include "TControlBar.h"
#include "TErrorBox.h"
#include "TExperiments.h"
#include "TGraphsForm.h"
#include "THelpViewer.h"
#include "TMenuStyle.h"
#include "TMotionEvents.h"
#include "TNumIO.h"
#include "TNumLab.h"
#include "TPaintBox.h"
#include "TResonanceForm.h"
#include "TUpDown.h"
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
void ShowText(QLineEdit* edit, const QString& text) {
  edit->setText(text);
  edit->setCursorPosition(0);
}

}  // namespace

template <class TBody>
void TShapesForm::Guarded(TBody&& body) {
  try {
    body();
  } catch (...) {
    TErrorBox::Show(TErrorBox::CurrentErrorMessage());
  }
}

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
  // The first field takes the keys with its whole text selected, as when it
  // is entered by Tab, so that typing replaces the start value.
  FUi->NumIO1->setFocus(Qt::TabFocusReason);
  FUi->NumIO1->selectAll();
}

TShapesForm::~TShapesForm() { FormDestroy(); }

std::array<TShapesForm::TPanelRow, 8> TShapesForm::PanelRows() const {
  const Ui::TShapesForm& ui = *FUi;
  return {{
      {ui.NumIO1, ui.UpDown1, &TOscillatorParameters::FMass, 0, 10, 0, 100, -1.7e308},
      {ui.NumIO2, ui.UpDown2, &TOscillatorParameters::FSpringCoeff, 0, 100, 0, 100, -1.7e308},
      {ui.NumIO3, ui.UpDown3, &TOscillatorParameters::FViscousCoeff, 0, 100, 0, 1000, -1.7e308},
      {ui.NumIO4, ui.UpDown4, &TOscillatorParameters::FFrictionCoeff, 0, 1, 0, 100, -1.7e308},
      {ui.NumIO5, ui.UpDown5, &TOscillatorParameters::FX0, -10, 10, -100, 100, -10},
      {ui.NumIO6, ui.UpDown6, &TOscillatorParameters::FV0, -100, 100, -1000, 1000, -100},
      {ui.NumIO7, ui.UpDown7, &TOscillatorParameters::FForceAmplitude, 0, 100, 0, 100, -1.7e308},
      {ui.NumIO8, ui.UpDown8, &TOscillatorParameters::FForceFrequency, 0, 50, 0, 1000, -1.7e308},
  }};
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
  move(property("designedPosition").toPoint());
  resize(client.width(), client.height() + FUi->MainMenu1->sizeHint().height());
  centralWidget()->installEventFilter(this);

  QIcon appIcon;
  for (int size : kApplicationIconSizes)
    appIcon.addFile(QString::fromLatin1(ApplicationIconPath(size)), QSize(size, size));
  setWindowIcon(appIcon);
  FUi->Edit2->clear();
  FUi->NumLab1->SetLeftText(QStringLiteral("czas"));
}

// The commands: their pictures and hints, the tool buttons, the handlers.
void TShapesForm::SetUpCommands() {
  Ui::TShapesForm& ui = *FUi;
  for (int i = 0; i < kActionImageCount; ++i)
    ImageList1[static_cast<std::size_t>(i)] = QIcon(QString::fromLatin1(ActionImagePath(i)));
  ui.ActionStart->setIcon(ImageList1[0]);
  ui.ActionStop->setIcon(ImageList1[2]);
  ui.ActionReset->setIcon(ImageList1[4]);
  ui.ActionStart->setToolTip(QStringLiteral("Start motion"));
  ui.ActionStop->setToolTip(QStringLiteral("Suspend motion"));
  ui.ActionReset->setToolTip(QStringLiteral("Reset and stop system"));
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

// Every menu of the menu bar: access keys by the program's rule on the bar
// and in each menu, the menu style, F1 and the help contexts that the items
// carry ("helpContext"; a menu's own context is its "helpContext" or 0), and
// the items bound to the commands they name ("action").
void TShapesForm::SetUpMenus() {
  BuildExperimentsMenu();
  BuildTeachingItems();
  QMenuBar* bar = FUi->MainMenu1;
  QList<QMenu*> menus;
  for (QAction* entry : bar->actions())
    if (entry->menu() != nullptr) menus.append(entry->menu());
  QStringList titles;
  for (QMenu* menu : menus) titles.append(menu->title());
  const QStringList shown = AssignAccessKeys(titles);
  auto* menuStyle = new TMenuStyle();
  menuStyle->setParent(this);
  for (qsizetype i = 0; i < menus.size(); ++i) {
    menus[i]->setTitle(shown[i]);
    menus[i]->setStyle(menuStyle);
    SetUpMenu(menus[i]);
  }
  bar->installEventFilter(this);
}

void TShapesForm::SetUpMenu(QMenu* menu) {
  menu->menuAction()->setProperty("helpContext", menu->property("helpContext").toInt());
  menu->installEventFilter(this);
  QStringList captions;
  for (QAction* item : menu->actions()) {
    const QString command = item->property("action").toString();
    if (!command.isEmpty()) BindMenuItem(item, findChild<QAction*>(command));
    if (item->menu() != nullptr) {
      item->menu()->setStyle(menu->style());
      SetUpMenu(item->menu());
    }
    captions.append(item->text());
  }
  const QStringList shown = AssignAccessKeys(captions);
  for (qsizetype i = 0; i < shown.size(); ++i) menu->actions()[i]->setText(shown[i]);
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

// A menu item shows its command's picture and enabled state, and invokes the
// command; its caption is the menu's own (with the menu's access key).
void TShapesForm::BindMenuItem(QAction* item, QAction* action) {
  item->setText(action->text());
  const auto follow = [item, action] {
    item->setEnabled(action->isEnabled());
    item->setIcon(action->icon());
  };
  follow();
  connect(action, &QAction::changed, item, follow);
  connect(item, &QAction::triggered, action, [action] { action->trigger(); });
}

// One item per ready-made experiment, in the table's order.
void TShapesForm::BuildExperimentsMenu() {
  for (const TExperiment& experiment : Experiments()) {
    QAction* item = FUi->Experiments1->addAction(QString::fromUtf8(experiment.Caption));
    item->setObjectName(QStringLiteral("Experiment") + QString::fromLatin1(experiment.Key));
    item->setProperty("helpContext", experiment.HelpContext);
    connect(item, &QAction::triggered, this,
            [this, &experiment] { Guarded([this, &experiment] { RunExperiment(experiment); }); });
  }
}

void TShapesForm::BuildTeachingItems() {
  QMenu* motion = FUi->Motion1;
  auto* step = new QAction(tr("Krok"), this);
  step->setObjectName(QStringLiteral("ActionStep"));
  step->setProperty("helpContext", help::Teaching);
  step->setShortcut(QKeySequence(Qt::Key_F6));
  step->setToolTip(tr("Jeden takt ruchu (75 ms)"));
  connect(step, &QAction::triggered, this, &TShapesForm::ActionStepExecute);
  motion->addAction(step);

  QMenu* tempo = motion->addMenu(tr("Tempo"));
  tempo->setObjectName(QStringLiteral("Tempo1"));
  tempo->setProperty("helpContext", help::Teaching);
  FTempoItems = new QActionGroup(this);
  FTempoItems->setExclusive(true);
  const char* const names[] = {QT_TR_NOOP("1×"), QT_TR_NOOP("½×"), QT_TR_NOOP("¼×"),
                               QT_TR_NOOP("1/10×")};
  for (std::size_t i = 0; i < TTempo::Divisors.size(); ++i) {
    const int divisor = TTempo::Divisors[i];
    QAction* item = tempo->addAction(tr(names[i]));
    item->setObjectName(QStringLiteral("Tempo%1").arg(divisor));
    item->setCheckable(true);
    item->setChecked(divisor == 1);
    item->setProperty("helpContext", help::Teaching);
    FTempoItems->addAction(item);
    connect(item, &QAction::triggered, this,
            [this, divisor] { Guarded([this, divisor] { FTempo = TTempo(divisor); }); });
  }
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
    row.Spinner->SetPosition(static_cast<int>(std::nearbyint(v * span / range)) + 1);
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
    TErrorBox::Show(QString::fromUtf8(TArithmeticError::MessageFor(*result.Fault)));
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
  });
}

TOscillatorParameters TShapesForm::PanelParameters() const {
  TOscillatorParameters p;
  for (const TPanelRow& row : PanelRows()) p.*row.Parameter = row.Field->Value();
  return p;
}

void TShapesForm::RunExperiment(const TExperiment& experiment) {
  for (const TPanelRow& row : PanelRows()) {
    const auto value = static_cast<double>(experiment.Parameters.*row.Parameter);
    ShowText(row.Field, QString::fromStdString(ShortestNumIOText(value)));
  }
  FUi->ActionReset->trigger();
  FUi->ActionStart->trigger();
}

// A window of its own beside the main one, made on first use and then shown
// again as it was; it hears of the motion through the events and asks for
// help through the main window.
template <class TWindow>
void TShapesForm::ShowWindow(TWindow*& window) {
  if (window == nullptr) {
    window = new TWindow(*FEvents, this);
    connect(window, &TWindow::HelpRequested, this,
            [this](int context) { Guarded([this, context] { ShowHelp(context); }); });
    TWindowPlaces::Place(window, this);
  }
  window->show();
  window->raise();
  window->activateWindow();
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
                    QStringLiteral("Wavorin application\nby the Wavorin authors"), QMessageBox::Ok,
                    this);
    box.exec();
  });
}

void TShapesForm::ActionChartsExecute() {
  Guarded([this] { ShowWindow(FGraphsForm); });
}

void TShapesForm::ShowHelp(int context) {
  if (FHelpViewer == nullptr) {
    FHelpViewer = new THelpViewer(this);
    TWindowPlaces::Place(FHelpViewer, this);
  }
  FHelpViewer->ShowContext(context);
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
  if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1) {
    // The highlighted item's context; in an open menu with nothing
    // highlighted, the menu's own.
    QAction* active = nullptr;
    if (auto* menu = qobject_cast<QMenu*>(watched)) {
      active = menu->activeAction() != nullptr ? menu->activeAction() : menu->menuAction();
    }
    if (auto* bar = qobject_cast<QMenuBar*>(watched)) active = bar->activeAction();
    if (active != nullptr) {
      const int context = active->property("helpContext").toInt();
      Guarded([this, context] { ShowHelp(context); });
      return true;
    }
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
  QVariantList places;
  for (const QPoint& place : FUi->ControlBar1->Layout()) places.append(place);
  QSettings().setValue(ToolBarLayoutKey, places);
  Timer1->stop();
  if (FHelpViewer != nullptr) FHelpViewer->close();
  if (FResonanceForm != nullptr) FResonanceForm->close();
  if (FGraphsForm != nullptr) FGraphsForm->close();
  event->accept();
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
// field as if typed (rounded to 0.01 m, within the field's range); the block
// then stands at the new x0.
void TShapesForm::DragBlockTo(int pixelX) {
  TNumIO* field = FUi->NumIO5;
  const Extended moved = static_cast<Extended>(pixelX - FDragStartPixel) / FScene.FScale;
  const Extended x0 =
      std::clamp<Extended>(FDragStartX0 + moved, field->RangeLow(), field->RangeHigh());
  ShowText(field, QString::fromStdString(FormatFixed(x0, 2, '.')));
  if (FModel.FX != FModel.FX0) {
    ResetState();
    FUi->PaintBox1->repaint();
    emit FEvents->Reset();
  }
}
