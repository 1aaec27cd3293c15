#include "TShapesForm.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <cmath>

#include "AccessKeys.h"
#include "FloatFormat.h"
#include "NaturalFrequency.h"
#include "ResourcePaths.h"
#include "TErrorBox.h"
#include "TGraphsForm.h"
#include "THelpViewer.h"
#include "TMenuStyle.h"
#include "TNumIO.h"
#include "TNumLab.h"
#include "TPaintBox.h"
#include "TUpDown.h"

namespace {

const QColor WindowColor(0xC0, 0xC0, 0xC0);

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

// The user's decimal separator, when it is a single character.
char DecimalSeparator() {
  const QString point = QLocale().decimalPoint();
  if (point.size() == 1 && point[0].unicode() < 0x80) return static_cast<char>(point[0].unicode());
  return '.';
}

}  // namespace

TShapesForm* ShapesForm = nullptr;

template <class TBody>
void TShapesForm::Guarded(TBody&& body) {
  try {
    body();
  } catch (const std::exception& error) {
    TErrorBox::Show(QString::fromUtf8(error.what()));
  } catch (...) {
    TErrorBox::Show(QStringLiteral("Unknown error"));
  }
}

TShapesForm::TShapesForm(QWidget* parent) : QMainWindow(parent) {
  setupUi(this);
  FModel.FRecord = &FMotionRecord;
  LoadFormSettings();
  FormCreate();
}

TShapesForm::~TShapesForm() { FormDestroy(); }

std::array<TShapesForm::TPanelRow, 8> TShapesForm::PanelRows() const {
  return {{
      {NumIO1, UpDown1, &TOscillatorModel::FMass, 0, 10, 0, 100, -1.7e308},
      {NumIO2, UpDown2, &TOscillatorModel::FSpringCoeff, 0, 100, 0, 100, -1.7e308},
      {NumIO3, UpDown3, &TOscillatorModel::FViscousCoeff, 0, 100, 0, 1000, -1.7e308},
      {NumIO4, UpDown4, &TOscillatorModel::FFrictionCoeff, 0, 1, 0, 100, -1.7e308},
      {NumIO5, UpDown5, &TOscillatorModel::FX0, -10, 10, -100, 100, -10},
      {NumIO6, UpDown6, &TOscillatorModel::FV0, -100, 100, -1000, 1000, -100},
      {NumIO7, UpDown7, &TOscillatorModel::FForceAmplitude, 0, 100, 0, 100, -1.7e308},
      {NumIO8, UpDown8, &TOscillatorModel::FForceFrequency, 0, 50, 0, 1000, -1.7e308},
  }};
}

// The designed settings that the form description cannot hold: fonts and
// colours, pictures, hints, the spinners' limits, the fields' upper bounds,
// the timer, the menu items bound to their commands, and the event bindings.
void TShapesForm::LoadFormSettings() {
  setFont(FormFont());
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, WindowColor);
  setPalette(palette);
  MainMenu1->setFont(QApplication::font(MainMenu1));
  MainMenu1->setPalette(QApplication::palette(MainMenu1));
  Label20->setFont(OmegaFont());
  move(236, 188);
  resize(DesignedClientSize.width(), DesignedClientSize.height() + MainMenu1->sizeHint().height());

  for (int i = 0; i < kActionImageCount; ++i)
    ImageList1[static_cast<std::size_t>(i)] = QIcon(QString::fromLatin1(ActionImagePath(i)));
  QIcon appIcon;
  for (int size : kApplicationIconSizes)
    appIcon.addFile(QString::fromLatin1(ApplicationIconPath(size)), QSize(size, size));
  setWindowIcon(appIcon);
  ActionStart->setIcon(ImageList1[0]);
  ActionStop->setIcon(ImageList1[2]);
  ActionReset->setIcon(ImageList1[4]);
  ActionStart->setToolTip(QStringLiteral("Start motion"));
  ActionStop->setToolTip(QStringLiteral("Suspend motion"));
  ActionReset->setToolTip(QStringLiteral("Reset and stop system"));
  ToolButton1->setDefaultAction(ActionStart);
  ToolButton2->setDefaultAction(ActionStop);
  ToolButton3->setDefaultAction(ActionReset);
  for (QToolButton* button : {ToolButton1, ToolButton2, ToolButton3}) {
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    button->setIconSize(QSize(16, 16));
    button->setFocusPolicy(Qt::NoFocus);
  }

  const QStringList barCaptions =
      AssignAccessKeys({File1->title(), Motion1->title(), View1->title(), Help1->title()});
  File1->setTitle(barCaptions[0]);
  Motion1->setTitle(barCaptions[1]);
  View1->setTitle(barCaptions[2]);
  Help1->setTitle(barCaptions[3]);
  auto* menuStyle = new TMenuStyle();
  menuStyle->setParent(this);
  for (QMenu* menu : {File1, Motion1, View1, Help1}) {
    menu->setStyle(menuStyle);
    menu->menuAction()->setProperty("helpContext", 0);
    menu->installEventFilter(this);
  }
  MainMenu1->installEventFilter(this);
  for (QAction* item : {Exit1, Start1, Suspend1, Reset1, Charts1, Help2, AboutShapes1})
    BindMenuItem(item, findChild<QAction*>(item->property("action").toString()));
  for (QMenu* menu : {File1, Motion1, View1, Help1}) {
    QStringList captions;
    for (QAction* item : menu->actions()) captions.append(item->text());
    const QStringList shown = AssignAccessKeys(captions);
    for (qsizetype i = 0; i < shown.size(); ++i) menu->actions()[i]->setText(shown[i]);
  }

  Edit2->clear();
  NumLab1->SetLeftText(QStringLiteral("czas"));

  for (const TPanelRow& row : PanelRows()) {
    row.Field->SetRangeHigh(row.RangeHigh);
    row.Field->SetRangeLow(row.DesignedLow);
    row.Field->SetHelpContext(109);
    row.Spinner->SetMin(row.Min);
    row.Spinner->SetMax(row.Max);
    row.Spinner->SetPosition(0);
    connect(row.Field, &TNumIO::OnChange, this, &TShapesForm::NumIOChange);
    connect(row.Spinner, &TUpDown::OnClick, this, &TShapesForm::UpDownClick);
  }

  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setTimerType(Qt::PreciseTimer);
  Timer1->setInterval(TimerInterval);
  connect(Timer1, &QTimer::timeout, this, &TShapesForm::Timer1Timer);

  connect(PaintBox1, &TPaintBox::OnPaint, this, &TShapesForm::PaintBox1Paint);
  connect(ActionStart, &QAction::triggered, this, &TShapesForm::ActionStartExecute);
  connect(ActionStop, &QAction::triggered, this, &TShapesForm::ActionStopExecute);
  connect(ActionReset, &QAction::triggered, this, &TShapesForm::ActionResetExecute);
  connect(ActionExit, &QAction::triggered, this, &TShapesForm::Exit1Click);
  connect(ActionHelp, &QAction::triggered, this, &TShapesForm::ActionHelpExecute);
  connect(ActionAbout, &QAction::triggered, this, &TShapesForm::About1Click);
  connect(ActionCharts, &QAction::triggered, this, &TShapesForm::ActionChartsExecute);
  centralWidget()->installEventFilter(this);
  NumIO1->setFocus(Qt::OtherFocusReason);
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

void TShapesForm::FormCreate() {
  // 1. The motion commands' initial states.
  ActionStart->setEnabled(true);
  ActionStop->setEnabled(false);
  ActionReset->setEnabled(true);

  // 2. The drawing area's pen and brush (the shape list starts empty).
  TScene::PrepareCanvas(PaintBox1->Canvas());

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

  // 5. Constants and the integration step.
  FScene.SetConstants();
  FModel.SetConstants();
  FModel.SetStepSettings(static_cast<std::uint32_t>(Timer1->interval()));

  // 6. The parameters, in table order; the earlier positions cleared after x0.
  for (const TPanelRow& row : rows) {
    FModel.*row.Parameter = row.Field->Value();
    if (row.Field == NumIO5) {
      FModel.FXPrev1 = 0;
      FModel.FXPrev2 = 0;
    }
  }

  // 7. The natural-frequency readout.
  RefreshReadout();

  // 8. The six shapes, laid out once from the drawing area's size.
  FScene.CreateShapes(PaintBox1->width(), PaintBox1->height(), FModel.FRestLength);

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
  Edit1->setText(QString::fromStdString(
      FormatNaturalFrequency(FModel.FSpringCoeff, FModel.FMass, DecimalSeparator())));
}

void TShapesForm::PeakFound(int, Extended xPrev1, Extended) {
  Edit2->setText(QString::fromStdString(FormatFixed(xPrev1, 2, DecimalSeparator())));
}

void TShapesForm::SetRunning(bool running) {
  if (running)
    Timer1->start();
  else
    Timer1->stop();
  ActionStart->setEnabled(!running);
  ActionStop->setEnabled(running);
  ActionReset->setEnabled(true);
}

void TShapesForm::Timer1Timer() {
  Guarded([this] {
    try {
      const TTickResult result = FModel.Tick(this);
      if (result.Failed()) throw TArithmeticError(*result.Fault);
      UpdateScene();
      if (FGraphsForm != nullptr) FGraphsForm->MotionChanged();
    } catch (...) {
      // A failed tick stops the motion, so the error is reported once.
      SetRunning(false);
      throw;
    }
    PaintBox1->repaint();
    NumLab1->SetValue(static_cast<double>(FModel.FTime));
  });
}

void TShapesForm::PaintBox1Paint() {
  Guarded([this] { FScene.Paint(PaintBox1->Canvas()); });
}

void TShapesForm::NumIOChange(TNumIO* sender) {
  Guarded([this, sender] {
    for (const TPanelRow& row : PanelRows()) {
      if (sender == row.Field) FModel.*row.Parameter = row.Field->Value();
    }
    if (sender == NumIO1 || sender == NumIO2) RefreshReadout();
  });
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
    ResetState();
    PaintBox1->repaint();
    NumLab1->SetValue(static_cast<double>(FModel.FTime));
    Edit2->clear();
    ActionStart->setEnabled(true);
    ActionStop->setEnabled(false);
    if (FGraphsForm != nullptr) FGraphsForm->MotionChanged();
  });
}

void TShapesForm::Exit1Click() {
  Guarded([this] { close(); });
}

void TShapesForm::ActionHelpExecute() {
  Guarded([this] { ShowHelp(0); });
}

void TShapesForm::About1Click() {
  Guarded([this] {
    QMessageBox box(QMessageBox::Information, QMessageBox::tr("Information"),
                    QStringLiteral("Wavorin application\nby the Wavorin authors"), QMessageBox::Ok,
                    this);
    box.exec();
  });
}

// The graphs window, made on first use and then shown again as it was.
void TShapesForm::ActionChartsExecute() {
  Guarded([this] {
    if (FGraphsForm == nullptr) {
      FGraphsForm = new TGraphsForm(FMotionRecord, this);
      connect(FGraphsForm, &TGraphsForm::HelpRequested, this,
              [this](int context) { Guarded([this, context] { ShowHelp(context); }); });
      // Beside the main window, where the screen has room for it.
      const QRect frame = frameGeometry();
      const QRect screen = this->screen()->availableGeometry();
      QRect place(QPoint(frame.right() + 8, frame.top()), FGraphsForm->frameGeometry().size());
      if (!screen.contains(place)) place.moveTopLeft(QPoint(frame.left(), frame.bottom() + 8));
      if (!screen.contains(place)) place.moveTopRight(screen.topRight());
      FGraphsForm->move(place.topLeft());
    }
    FGraphsForm->show();
    FGraphsForm->raise();
    FGraphsForm->activateWindow();
  });
}

void TShapesForm::ShowHelp(int context) {
  if (FHelpViewer == nullptr) FHelpViewer = new THelpViewer(this);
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
  if (watched == centralWidget() && event->type() == QEvent::Resize) {
    // The drawing area is anchored to all four sides; nothing else moves.
    const QSize client = centralWidget()->size();
    PaintBox1->setGeometry(8, 40, client.width() - (DesignedClientSize.width() - 681 - 8) - 8,
                           client.height() - (DesignedClientSize.height() - 113 - 40) - 40);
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

void TShapesForm::closeEvent(QCloseEvent* event) {
  Timer1->stop();
  if (FHelpViewer != nullptr) FHelpViewer->close();
  if (FGraphsForm != nullptr) FGraphsForm->close();
  event->accept();
}
