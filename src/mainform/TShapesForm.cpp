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
#include <QTimer>
#include <QToolButton>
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
#include "TLanguage.h"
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

// Every menu of the menu bar: access keys by the program's rule on the bar
// and in each menu, the menu style, F1 and the help contexts that the items
// carry ("helpContext"; a menu's own context is its "helpContext" or 0), and
// the items bound to the commands they name ("action").
void TShapesForm::SetUpMenus() {
  BuildExperimentsMenu();
  SetUpLanguageMenu();
  QMenuBar* bar = FUi->MainMenu1;
  auto* menuStyle = new TMenuStyle();
  menuStyle->setParent(this);
  for (QAction* entry : bar->actions()) {
    if (entry->menu() == nullptr) continue;
    entry->menu()->setStyle(menuStyle);
    SetUpMenu(entry->menu());
  }
  ShowMenuCaptions();
  bar->installEventFilter(this);
}

void TShapesForm::SetUpMenu(QMenu* menu) {
  menu->menuAction()->setProperty("helpContext", menu->property("helpContext").toInt());
  menu->installEventFilter(this);
  for (QAction* item : menu->actions()) {
    const QString command = item->property("action").toString();
    if (!command.isEmpty()) BindMenuItem(item, findChild<QAction*>(command));
    if (item->menu() != nullptr) {
      item->menu()->setStyle(menu->style());
      SetUpMenu(item->menu());
    }
  }
}

// Program → Język: one item per language, named in itself, the current one
// checked; choosing one switches at once and is remembered.
void TShapesForm::SetUpLanguageMenu() {
  FLanguageMenu = new QMenu(FUi->File1);
  FLanguageMenu->setObjectName(QStringLiteral("Language1"));
  FLanguageMenu->setProperty("helpContext", help::Language);
  FUi->File1->insertMenu(FUi->File1->actions().value(0), FLanguageMenu);
  auto* group = new QActionGroup(FLanguageMenu);
  group->setExclusive(true);
  const std::pair<const char*, QString> languages[] = {{"pl", QStringLiteral("Polski")},
                                                       {"en", QStringLiteral("English")}};
  for (const auto& [code, name] : languages) {
    QAction* item = FLanguageMenu->addAction(name);
    item->setObjectName(QStringLiteral("Language_") + QString::fromLatin1(code));
    item->setCheckable(true);
    item->setChecked(TLanguage::Current() == QLatin1String(code));
    item->setProperty("helpContext", help::Language);
    group->addAction(item);
    connect(item, &QAction::triggered, this, [this, language = QString::fromLatin1(code)] {
      Guarded([language] { TLanguage::Switch(language); });
    });
  }
}

void TShapesForm::ShowMenuCaptions() {
  FLanguageMenu->setTitle(tr("Język"));
  for (QAction* item : FLanguageMenu->actions())
    item->setChecked(item->objectName().endsWith(TLanguage::Current()));
  QList<QMenu*> menus;
  for (QAction* entry : FUi->MainMenu1->actions())
    if (entry->menu() != nullptr) menus.append(entry->menu());
  QStringList titles;
  for (QMenu* menu : menus) titles.append(menu->title());
  const QStringList shown = AssignAccessKeys(titles);
  for (qsizetype i = 0; i < menus.size(); ++i) {
    menus[i]->setTitle(shown[i]);
    ShowMenuCaptions(menus[i]);
  }
}

// An item bound to a command shows the command's caption; a submenu's item
// its title.
void TShapesForm::ShowMenuCaptions(QMenu* menu) {
  QStringList captions;
  for (QAction* item : menu->actions()) {
    const QString command = item->property("action").toString();
    if (!command.isEmpty()) item->setText(findChild<QAction*>(command)->text());
    if (item->menu() != nullptr) ShowMenuCaptions(item->menu());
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
  FUi->Experiments1->clear();
  for (const TExperiment& experiment : Experiments()) {
    QAction* item = FUi->Experiments1->addAction(
        QCoreApplication::translate("TExperiments", experiment.Caption));
    item->setObjectName(QStringLiteral("Experiment") + QString::fromLatin1(experiment.Key));
    item->setProperty("helpContext", experiment.HelpContext);
    connect(item, &QAction::triggered, this,
            [this, &experiment] { Guarded([this, &experiment] { RunExperiment(experiment); }); });
  }
}

void TShapesForm::FormCreate() {
  // 1. The motion commands' initial states.
  FUi->ActionStart->setEnabled(true);
  FUi->ActionStop->setEnabled(false);
  FUi->ActionReset->setEnabled(true);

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
  FEvents->SetRunning(running);
}

void TShapesForm::Timer1Timer() {
  Guarded([this] {
    const TTickResult result = FModel.Tick(this);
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
  if (FHelpViewer == nullptr) {
    FHelpViewer = new THelpViewer(this);
    TWindowPlaces::Place(FHelpViewer, this);
  }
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
      ShowMenuCaptions();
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
