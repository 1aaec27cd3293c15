// SPDX-License-Identifier: GPL-3.0-or-later
#include "TResonanceForm.h"

#include <qcustomplot.h>
#include <QCloseEvent>
#include <QDoubleSpinBox>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QStringList>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <numbers>

#include "HelpContexts.h"
#include "NaturalFrequency.h"
#include "ParameterText.h"
#include "PlotSummary.h"
#include "ResonanceCsv.h"
#include "TResonanceSweep.h"
#include "TSimulationAdapter.h"
#include "TWorkerThread.h"
#include "TextbookResponse.h"

namespace {

// Points of a textbook curve.
constexpr int TextbookPoints = 400;

const QColor MeasuredColor(0x1f, 0x4e, 0xa8);
const QColor UnsettledColor(0xc0, 0x30, 0x20);
const QColor TextbookColor(0x60, 0x60, 0x60);
// This colour and the next serve both a vertical mark and its label, which ties the two together
// in the plot.
const QColor NaturalColor(0x90, 0x20, 0x90);
const QColor CurrentColor(0x20, 0x80, 0x30);
// Points measured with parameters other than the model's.
const QColor EarlierColor(0xa0, 0xa0, 0xa0);

// The natural frequency of the parameters, rad/s; 0 when they give none.
double NaturalW(const TOscillatorParameters& p) {
  // The mass is tested first, so NaturalFrequency is not called for a mass that is zero, negative
  // or not a number. The 0 returned for "none" is what FollowNaturalFrequency and ShowMarks test
  // for.
  const std::optional<Extended> w0 = p.FMass > 0 ? NaturalFrequency(p) : std::nullopt;
  return w0 && IsFinite(*w0) && *w0 > 0 ? static_cast<double>(*w0) : 0.0;
}

// Whether a point is drawn as not settled: every status but a settled one,
// a fault and a cancel (which have no figures).
bool Unsettled(TPointStatus status) {
  // ShowCurves leaves out a point that is neither settled nor unsettled, so faulted and cancelled
  // ones are not drawn.
  return status != TPointStatus::Settled && status != TPointStatus::Fault &&
         status != TPointStatus::Cancelled;
}

// A straight line item runs without end through its two points. Both have the key w, so the line
// is vertical; the values 0 and 1 need only differ.
void MarkLine(QCPItemStraightLine* line, QCPAxisRect* rect, double w) {
  line->point1->setAxes(rect->axis(QCPAxis::atBottom), rect->axis(QCPAxis::atLeft));
  line->point2->setAxes(rect->axis(QCPAxis::atBottom), rect->axis(QCPAxis::atLeft));
  line->point1->setCoords(w, 0);
  line->point2->setCoords(w, 1);
}

}  // namespace

TResonanceForm::TResonanceForm(TSimulationAdapter& adapter, QWidget* parent)
    : TPlotWindow(help::Resonance, parent), FAdapter(adapter) {
  setObjectName(QStringLiteral("ResonanceForm"));
  // Until something is measured, the result carries the model's parameters, so the picture's title
  // line and the proposed file name have parameters to show.
  FResult.Parameters = FAdapter.Parameters();

  auto* central = new QWidget(this);
  auto* layout = new QVBoxLayout(central);
  auto* controls = new QHBoxLayout();
  const auto frequencyBox = [central](const char* name) {
    auto* box = new QDoubleSpinBox(central);
    box->setObjectName(QString::fromLatin1(name));
    // The decimals come before the range because the box rounds its limits to them: at Qt's
    // default of two, 0.001 would become 0.
    box->setDecimals(3);
    box->setRange(0.001, 1000.0);
    box->setSingleStep(0.1);
    box->setSuffix(QStringLiteral(" rad/s"));
    return box;
  };
  FFromBox = frequencyBox("FromBox");
  FToBox = frequencyBox("ToBox");
  FPointsBox = new QSpinBox(central);
  FPointsBox->setObjectName(QStringLiteral("PointsBox"));
  FPointsBox->setRange(1, 1000);
  FPointsBox->setValue(60);
  FStartButton = new QPushButton(central);
  FStartButton->setObjectName(QStringLiteral("StartButton"));
  FProgress = new QProgressBar(central);
  FProgress->setObjectName(QStringLiteral("Progress"));
  // The bar gives way first, so that the window fits right of the main
  // window on a screen 1366 pixels wide.
  FProgress->setMinimumWidth(40);
  FCancelButton = new QPushButton(central);
  FCancelButton->setObjectName(QStringLiteral("CancelButton"));
  // The progress and the cancel button keep their room while hidden, so the
  // row does not change when a sweep starts or ends.
  for (QWidget* shownWhileRunning : std::initializer_list<QWidget*>{FProgress, FCancelButton}) {
    // sizePolicy() returns a copy, so the change takes effect only when it is set back.
    QSizePolicy policy = shownWhileRunning->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    shownWhileRunning->setSizePolicy(policy);
  }
  const auto label = [central](QWidget* buddy) {
    auto* l = new QLabel(central);
    // The buddy is what makes the access key in a label's text, set by ShowTexts, move the focus
    // to the field.
    l->setBuddy(buddy);
    return l;
  };
  FFromLabel = label(FFromBox);
  FToLabel = label(FToBox);
  FPointsLabel = label(FPointsBox);
  controls->addWidget(FFromLabel);
  controls->addWidget(FFromBox);
  controls->addWidget(FToLabel);
  controls->addWidget(FToBox);
  controls->addWidget(FPointsLabel);
  controls->addWidget(FPointsBox);
  controls->addWidget(FStartButton);
  controls->addWidget(FProgress, 1);
  controls->addWidget(FCancelButton);
  layout->addLayout(controls);

  FPlot = new QCustomPlot(central);
  FPlot->setObjectName(QStringLiteral("Plot"));
  // Small enough for the window to fit below the main window on a screen
  // 768 pixels high.
  FPlot->setMinimumSize(480, 240);
  layout->addWidget(FPlot, 1);
  FStatus = new QLabel(central);
  FStatus->setObjectName(QStringLiteral("StatusLabel"));
  FStatus->setWordWrap(true);
  layout->addWidget(FStatus);
  setCentralWidget(central);
  // ShowTexts names the axes and graphs that BuildPlot creates, so the order of these two calls
  // matters.
  BuildPlot();
  ShowTexts();

  // The sweep runs on threads of its own. This timer fetches its points on the window's thread, so
  // the widgets and the plot are touched from there alone. StartSweep starts it and PollSweep
  // stops it.
  FPollTimer = new QTimer(this);
  FPollTimer->setInterval(PollInterval);
  connect(FPollTimer, &QTimer::timeout, this, [this] { Guarded([this] { PollSweep(); }); });
  connect(FStartButton, &QPushButton::clicked, this, [this] { Guarded([this] { StartSweep(); }); });
  connect(FCancelButton, &QPushButton::clicked, this,
          [this] { Guarded([this] { CancelSweep(); }); });
  connect(FPlot, &QCustomPlot::plottableClick, this,
          [this](QCPAbstractPlottable* plottable, int index, QMouseEvent*) {
            Guarded([this, plottable, index] {
              auto* graph = qobject_cast<QCPGraph*>(plottable);
              // The index is checked against the graph's present data before it is used below.
              if (graph == nullptr || index < 0 || index >= graph->data()->size()) return;
              // A click on a textbook curve is ignored: of the plottables, only measured points
              // set a frequency.
              if (graph != FAmplitude && graph != FAmplitudeUnsettled && graph != FPhase &&
                  graph != FPhaseUnsettled)
                return;
              // The key is the drive frequency in both plots, so a phase point serves as well as
              // an amplitude point.
              FAdapter.RequestFrequency(graph->data()->at(index)->key);
            });
          });
  connect(&FAdapter, &TSimulationAdapter::ParametersChanged, this,
          [this] { Guarded([this] { ParametersChanged(); }); });
  KeepLegendFitted(FPlot);

  // The signal tells of later changes only, so the first drawing is asked for here, once the
  // graphs and their texts exist.
  ParametersChanged();
  ShowControls();
  resize(760, 560);
}

// Defined here, where TResonanceSweep is a complete type, as the unique_ptr holding the sweep
// needs in order to delete it.
TResonanceForm::~TResonanceForm() = default;

void TResonanceForm::BuildPlot() {
  // The plot's default axis rect takes the amplitude and a new one below it the phase. The header
  // row inserted later moves both down a row but holds no axis rect, so axisRect(0) and
  // axisRect(1) remain amplitude and phase, which ShowCurves and ShowMarks count on.
  QCPAxisRect* amplitudeRect = FPlot->axisRect();
  auto* phaseRect = new QCPAxisRect(FPlot);
  FPlot->plotLayout()->addElement(1, 0, phaseRect);
  // Shared left and right margins keep a frequency at the same place across in both plots, however
  // wide the tick labels are.
  auto* group = new QCPMarginGroup(FPlot);
  amplitudeRect->setMarginGroup(QCP::msLeft | QCP::msRight, group);
  phaseRect->setMarginGroup(QCP::msLeft | QCP::msRight, group);

  QCPAxis* wAxis = FPlot->xAxis;
  QCPAxis* aAxis = FPlot->yAxis;
  QCPAxis* pwAxis = phaseRect->axis(QCPAxis::atBottom);
  QCPAxis* pAxis = phaseRect->axis(QCPAxis::atLeft);
  // The link goes one way: setting the amplitude plot's w range moves the phase plot's too, which
  // is why ShowCurves sets just the one.
  connect(wAxis, qOverload<const QCPRange&>(&QCPAxis::rangeChanged), pwAxis,
          qOverload<const QCPRange&>(&QCPAxis::setRange));

  // Points without a joining line; their colour and shape come from ShowCurves, which changes them
  // with the state of the measurement.
  const auto measured = [this](QCPAxis* key, QCPAxis* value) {
    QCPGraph* graph = FPlot->addGraph(key, value);
    graph->setLineStyle(QCPGraph::lsNone);
    return graph;
  };
  const auto textbook = [this](QCPAxis* key, QCPAxis* value) {
    QCPGraph* graph = FPlot->addGraph(key, value);
    graph->setPen(QPen(TextbookColor, 1.5, Qt::DashLine));
    return graph;
  };
  // Graphs of one layer are drawn in the order they were added, so the textbook curve comes first
  // and lies under the points.
  FAmplitudeTextbook = textbook(wAxis, aAxis);
  FAmplitude = measured(wAxis, aAxis);
  FAmplitudeUnsettled = measured(wAxis, aAxis);
  FPhaseTextbook = textbook(pwAxis, pAxis);
  FPhase = measured(pwAxis, pAxis);
  FPhaseUnsettled = measured(pwAxis, pAxis);
  // The phase graphs mean the same as the amplitude ones, so legend entries for them would repeat
  // what is there.
  for (QCPGraph* graph : {FPhaseTextbook, FPhase, FPhaseUnsettled}) graph->removeFromLegend();

  // The legend and the caption stand in a row of their own above the plots,
  // so that they never hide a point.
  FPlot->legend->setVisible(true);
  FPlot->legend->setFont(QFont(font().family(), 8));
  FPlot->legend->setBorderPen(Qt::NoPen);
  FPlot->legend->setFillOrder(QCPLayoutGrid::foColumnsFirst);
  // QCustomPlot puts the legend inside the default axis rect; it is taken out here to join the
  // header.
  amplitudeRect->insetLayout()->take(FPlot->legend);
  FHeader = new QCPLayoutGrid();
  FPlot->plotLayout()->insertRow(0);
  FPlot->plotLayout()->addElement(0, 0, FHeader);
  // A stretch factor must be above zero. One this small leaves the header about the height its
  // contents need, and the plots share the rest.
  FPlot->plotLayout()->setRowStretchFactor(0, 0.001);
  FHeader->addElement(0, 0, FPlot->legend);
  // Not in a layout yet: ShowCaption puts it under the legend when there are earlier points to
  // explain and takes it out again after.
  FCaption = new QCPTextElement(FPlot, QString(), QFont(font().family(), 8));
  FCaption->setTextColor(QColor(0x50, 0x50, 0x50));

  // The index of these arrays matches axisRect(i) in ShowMarks: 0 for the amplitude, 1 for the
  // phase.
  QCPAxisRect* rects[2] = {amplitudeRect, phaseRect};
  for (int i = 0; i < 2; ++i) {
    FNaturalLines[i] = new QCPItemStraightLine(FPlot);
    FNaturalLines[i]->setClipAxisRect(rects[i]);
    FNaturalLines[i]->setPen(QPen(NaturalColor, 1, Qt::DotLine));
    FCurrentLines[i] = new QCPItemStraightLine(FPlot);
    FCurrentLines[i]->setClipAxisRect(rects[i]);
    FCurrentLines[i]->setPen(QPen(CurrentColor, 1.5, Qt::DashDotLine));
  }
  // The marks' labels stand in two rows of their own above the amplitude
  // plot, ω₀ over w: they cover no point and never each other.
  const QFont labelFont(font().family(), 8);
  const QMargins padding(3, 1, 3, 1);
  const int row = QFontMetrics(labelFont).height() + padding.top() + padding.bottom();
  // Keeps room for both label rows. With a font 14 pixels high a row takes 14 + 1 + 1 = 16, so the
  // top margin is at least 2 * 16 + 2 = 34.
  amplitudeRect->setMinimumMargins(QMargins(0, 2 * row + 2, 0, 0));
  const auto markLabel = [this, amplitudeRect, &labelFont, &padding](const QColor& color) {
    auto* text = new QCPItemText(FPlot);
    // The labels stand in the margin, outside the axis rect, where clipping would hide them.
    text->setClipToAxisRect(false);
    text->position->setAxes(amplitudeRect->axis(QCPAxis::atBottom),
                            amplitudeRect->axis(QCPAxis::atLeft));
    text->position->setAxisRect(amplitudeRect);
    text->position->setTypeX(QCPItemPosition::ptPlotCoords);
    text->setFont(labelFont);
    text->setColor(color);
    text->setPadding(padding);
    return text;
  };
  FCurrentLabel = markLabel(CurrentColor);
  // A ratio of 0 is the rect's top edge. With the bottom alignment that ShowMarks sets, the text
  // stands just above the plot, at the same height whatever the value axis shows.
  FCurrentLabel->position->setTypeY(QCPItemPosition::ptAxisRectRatio);
  FNaturalLabel = markLabel(NaturalColor);
  // The height of the ω₀ label is counted in pixels from the top of the w label, so its 0 stacks
  // it directly above.
  FNaturalLabel->position->setParentAnchorY(FCurrentLabel->top);
  FNaturalLabel->position->setTypeY(QCPItemPosition::ptAbsolute);
}

// A refusal belonged to the old parameters and is dropped. During a sweep the range fields are
// left alone, and PollSweep brings them up to date at the end. Once there are points, FResult
// keeps the parameters they were measured with; the comparison in ParametersDiffer depends on
// that.
void TResonanceForm::ParametersChanged() {
  FRefusal.clear();
  if (!Running()) FollowNaturalFrequency();
  if (!Running() && FResult.Points.empty()) FResult.Parameters = FAdapter.Parameters();
  ShowCurves();
  ShowStatus();
}

void TResonanceForm::FollowNaturalFrequency() {
  const double natural = NaturalW(FAdapter.Parameters());
  // A change that leaves the natural frequency as it was does not overwrite a range the user has
  // typed.
  if (natural == FNaturalW) return;
  FNaturalW = natural;
  // A natural frequency of 4 gives the range 0.8 to 8; without one it is 0.1 to 10. The boxes
  // round to three decimals and hold the values within 0.001 to 1000.
  FFromBox->setValue(natural > 0 ? 0.2 * natural : 0.1);
  FToBox->setValue(natural > 0 ? 2.0 * natural : 10.0);
}

// Gives 0 while the motion stands still. While it runs, one hardware thread is left free: 8 give
// 7, and a count of 1 or 0 gives 1.
unsigned TResonanceForm::SweepThreads() const {
  if (!FAdapter.Running()) return 0;
  const unsigned hardware = TWorkerThread::HardwareThreads();
  return hardware > 1 ? hardware - 1 : 1;
}

void TResonanceForm::StartSweep() {
  // One sweep at a time: a second start is ignored until PollSweep has let the first go.
  if (FSweep) return;
  const TOscillatorParameters& parameters = FAdapter.Parameters();
  const double from = FFromBox->value();
  const double to = FToBox->value();
  const int points = FPointsBox->value();
  const TSweepRefusal refusal = CheckSweep(parameters, from, to, points);
  // The kind is kept beside its text so that changeEvent can word it again in another language.
  // For None the text is empty, which also clears an earlier refusal.
  FRefusalKind = refusal;
  FRefusal = RefusalMessage(refusal);
  if (refusal != TSweepRefusal::None) {
    ShowStatus();
    return;
  }
  FSweep = std::make_unique<TResonanceSweep>(
      parameters, TResonanceSweep::Frequencies(from, to, points), FOptions);
  // Drops the earlier points and records the range with the parameters, so that the curve keeps
  // its own limits if the fields are changed later.
  FResult = {parameters, from, to, {}};
  FTaken.assign(static_cast<std::size_t>(FSweep->PointCount()), false);
  const unsigned threads = SweepThreads();
  // The number of threads in use for this request, kept for the status line.
  FSweepThreads = FSweep->ThreadCount(threads);
  FSweep->Start(threads);
  FProgress->setRange(0, FSweep->PointCount());
  FProgress->setValue(0);
  ShowControls();
  ShowCurves();
  ShowStatus();
  FPollTimer->start();
}

void TResonanceForm::CancelSweep() {
  if (!FSweep) return;
  // Cancel only asks the threads to stop. FSweep remains until PollSweep finds it finished, and
  // the disabled button shows that the request has been taken.
  FSweep->Cancel();
  FCancelButton->setEnabled(false);
}

// Needs a sweep in FSweep; PollSweep checks that before calling.
bool TResonanceForm::TakeFinishedPoints() {
  bool taken = false;
  for (int i = 0; i < FSweep->PointCount(); ++i) {
    const auto index = static_cast<std::size_t>(i);
    // A result is read only once PointDone reports it, since the sweep's threads may still be
    // working on the others.
    if (FTaken[index] || !FSweep->PointDone(i)) continue;
    FTaken[index] = true;
    taken = true;
  }
  if (!taken) return false;
  // Threads may finish out of order, so the list is built anew by index. With points 0 and 3 taken
  // and 1 finishing next, {0, 3} becomes {0, 1, 3}; appending would give {0, 3, 1}.
  FResult.Points.clear();
  for (std::size_t i = 0; i < FTaken.size(); ++i)
    if (FTaken[i]) FResult.Points.push_back(FSweep->Results()[i]);
  return true;
}

void TResonanceForm::PollSweep() {
  if (!FSweep) return;
  FProgress->setValue(FSweep->PointsDone());
  // Asked once, so one pass keeps to one answer: a sweep that ends just after this line is dealt
  // with at the next tick.
  const bool finished = FSweep->Finished();
  if (finished) FSweep->Wait();
  bool changed = TakeFinishedPoints();
  if (finished) {
    // After Wait the whole list may be read, so it replaces the points gathered so far.
    FResult.Points = FSweep->Results();
    // The sweep is let go before the controls and the status are shown, so that they show the
    // window at rest.
    FSweep.reset();
    FTaken.clear();
    FPollTimer->stop();
    // Makes up for a change of the natural frequency that came during the sweep.
    FollowNaturalFrequency();
    ShowControls();
    changed = true;
  }
  // Without new points only the progress bar has moved, and the costly redraw is spared.
  if (!changed) return;
  ShowCurves();
  ShowStatus();
}

// Blocks until the threads are done. A single PollSweep then finds the sweep finished and runs the
// same ending as the timer would.
void TResonanceForm::FinishSweep() {
  if (!FSweep) return;
  FSweep->Wait();
  PollSweep();
}

void TResonanceForm::ShowControls() {
  const bool running = Running();
  FProgress->setVisible(running);
  FCancelButton->setVisible(running);
  // Also undoes the disabling by CancelSweep, ready for the next sweep.
  FCancelButton->setEnabled(running);
  FStartButton->setEnabled(!running);
}

bool TResonanceForm::ParametersDiffer() const {
  TOscillatorParameters model = FAdapter.Parameters();
  // The drive frequency is what a sweep varies, so it is made equal in this copy before the
  // comparison. Moving w in the panel, or clicking a point, thus does not turn the points grey.
  model.FForceFrequency = FResult.Parameters.FForceFrequency;
  return !model.SameAs(FResult.Parameters);
}

bool TResonanceForm::ShowsEarlierParameters() const {
  // Counts a running sweep too, since its parameters are fixed even before the first point
  // arrives.
  return (Running() || !FResult.Points.empty()) && ParametersDiffer();
}

QString TResonanceForm::RefusalMessage(TSweepRefusal refusal) const {
  switch (refusal) {
    case TSweepRefusal::None:
      return {};
    case TSweepRefusal::NoDrive:
      return tr(
          "Nie ma siły wymuszającej (F = 0), więc ruch nie ma na co odpowiadać: "
          "ustaw amplitudę F różną od zera, aby zmierzyć rezonans.");
    case TSweepRefusal::NoMass:
      return tr(
          "Masa m musi być dodatnia i skończona: bez niej ruch nie jest określony, "
          "więc nie ma czego mierzyć.");
    case TSweepRefusal::RangeNotPositive:
      return tr(
          "Każda częstość zakresu musi być dodatnia i skończona: popraw pola „w od” i "
          "„do”.");
    // With 20 steps per period and a step of 0.005 s, for example, the highest frequency is 2π /
    // (20 * 0.005) ≈ 62.832 rad/s. Each arg fills every place bearing the lowest number left, so
    // %1 and %2, used twice in the text, are given once.
    case TSweepRefusal::TooFewStepsPerPeriod: {
      const double dt = static_cast<double>(FAdapter.Model().FTimeStep);
      const double highest = 2 * std::numbers::pi / (MinStepsPerPeriod * dt);
      return tr("Zakres sięga częstości, których okres ma mniej niż %1 kroków całkowania po "
                "%2 ms: najwyższa dozwolona częstość to 2π/(%1·%2 ms) ≈ %3 rad/s. Zmniejsz "
                "górną granicę zakresu.")
          .arg(MinStepsPerPeriod)
          .arg(1000 * dt)
          .arg(highest, 0, 'f', 3);
    }
  }
  return {};
}

// The texts that do not depend on the measurement, in the current language.
void TResonanceForm::ShowTexts() {
  setWindowTitle(tr("Rezonans – Wavorin"));
  FStartButton->setText(tr("&Oblicz"));
  FCancelButton->setText(tr("&Anuluj"));
  FFromLabel->setText(tr("&w od"));
  FToLabel->setText(tr("&do"));
  FPointsLabel->setText(tr("p&unkty"));
  FPlot->xAxis->setLabel(tr("częstość wymuszenia w [rad/s]"));
  FPlot->yAxis->setLabel(tr("amplituda A [m]"));
  FPlot->setAccessibleName(tr("wykres rezonansu: amplituda i opóźnienie fazowe od częstości"));
  // The phase plot's axes are reached through one of its graphs; FPlot->xAxis and yAxis belong to
  // the amplitude plot.
  FPhaseTextbook->keyAxis()->setLabel(tr("częstość wymuszenia w [rad/s]"));
  FPhaseTextbook->valueAxis()->setLabel(tr("opóźnienie fazowe φ [rad]"));
  for (QCPGraph* graph : {FAmplitudeTextbook, FPhaseTextbook})
    graph->setName(tr("krzywa teoretyczna (tłumienie lepkie)"));
  FStatus->setToolTip(
      tr("Kropka: ruch ustalony – to, co zostało z ruchu od startu, spadło poniżej 0,1 % "
         "amplitudy; tempo, w jakim to gaśnie, program liczy z kroków samego modelu przy "
         "tych parametrach, z zapasem. Krzyżyk: drgania własne modelu gasną, ale zbyt "
         "wolno, by zdążyć w limicie czasu, albo nie gasną wcale (bez tłumienia albo gdy "
         "kroki całkowania podsycają je bardziej, niż tłumi je siła lepka)."));
}

void TResonanceForm::changeEvent(QEvent* event) {
  TPlotWindow::changeEvent(event);
  if (event->type() != QEvent::LanguageChange) return;
  Guarded([this] {
    ShowTexts();
    // Only a refusal still in view is worded again; the kind alone may be left from one already
    // cleared.
    if (!FRefusal.isEmpty()) FRefusal = RefusalMessage(FRefusalKind);
    ShowCurves();
    ShowCaption();
    ShowStatus();
    FPlot->replot(QCustomPlot::rpQueuedReplot);
  });
}

void TResonanceForm::ShowStatus() {
  QStringList parts;
  if (!FRefusal.isEmpty()) parts << FRefusal;
  // True from the start of a sweep, before its first point; the sentences below use it to tell a
  // measurement from none.
  const bool measured = Running() || !FResult.Points.empty();
  if (Running()) {
    parts << tr("Pomiar w toku: %1 częstości na %2 wątkach…")
                 .arg(FSweep->PointCount())
                 .arg(FSweepThreads);
  } else if (!FResult.Points.empty()) {
    // Points stopped by the time limit are counted apart from the other unsettled ones, as each
    // group has its own sentence, although both are drawn as crosses.
    int settled = 0, limited = 0, unsettled = 0, faulted = 0, cancelled = 0;
    QString fault;
    for (const TResonancePoint& point : FResult.Points) {
      if (point.Status == TPointStatus::Settled) {
        ++settled;
      } else if (point.Status == TPointStatus::TimeLimit) {
        ++limited;
      } else if (point.Status == TPointStatus::Fault) {
        ++faulted;
        // With several faults the text of the last one stands for them, beside their number.
        // Reading *point.Fault relies on a Fault status coming with a value.
        fault = QCoreApplication::translate("TArithmeticError",
                                            TArithmeticError::MessageFor(*point.Fault));
      } else if (point.Status == TPointStatus::Cancelled) {
        ++cancelled;
      } else {
        ++unsettled;
      }
    }
    QString text = tr("Ruch ustalony: %1 z %2 częstości.")
                       .arg(settled)
                       .arg(static_cast<int>(FResult.Points.size()));
    if (limited > 0)
      text += QLatin1Char(' ') + tr("Bez ustalenia w limicie %1 s: %2 (krzyżyki).")
                                     .arg(static_cast<double>(FOptions.TimeLimit))
                                     .arg(limited);
    if (unsettled > 0)
      text += QLatin1Char(' ') + tr("Bez ruchu ustalonego: %1 (krzyżyki).").arg(unsettled);
    if (faulted > 0)
      text += QLatin1Char(' ') + tr("Błąd arytmetyczny: %1 (%2).").arg(faulted).arg(fault);
    if (cancelled > 0) text += QLatin1Char(' ') + tr("Przerwane: %1.").arg(cancelled);
    parts << text;
  }
  // Asked of the measured parameters, not the model's present ones, since the sentence explains
  // the points on the plot. With nothing measured, Reached keeps both warnings away.
  const TSteadyState steady =
      measured ? TResonanceSweep::SteadyStateOf(FResult.Parameters) : TSteadyState::Reached;
  if (steady == TSteadyState::NoDamping)
    parts << tr(
        "Bez tłumienia (f = 0, u = 0) ruch ustalony nie istnieje: drgania własne nie "
        "wygasają, więc żaden punkt nie jest ustalony.");
  if (steady == TSteadyState::FreeMotionGrows)
    parts << tr(
        "Przy tych parametrach kroki całkowania podsycają drgania własne modelu bardziej, "
        "niż tłumi je siła lepka: drgania własne nie wygasają, więc ruch ustalony nie "
        "zostaje osiągnięty i żaden punkt nie jest ustalony.");
  if (ShowsEarlierParameters())
    parts << tr(
        "Szare punkty zmierzono dla wcześniejszych parametrów; „Oblicz” zmierzy "
        "krzywą dla obecnych.");
  // Of these two hints at most one is shown: neither appears after a refusal without points, nor
  // while a sweep has none yet.
  if (!measured && FRefusal.isEmpty())
    parts << tr(
        "Oblicz: pomiar amplitudy i fazy ruchu ustalonego dla każdej częstości z "
        "zakresu (F1: pomoc).");
  else if (!FResult.Points.empty())
    parts << tr("Kliknięcie punktu ustawia jego częstość w panelu.");
  FStatus->setText(parts.join(QLatin1Char(' ')));
}

void TResonanceForm::ShowCurves() {
  const bool earlier = ShowsEarlierParameters();
  // The two fields may be filled in either order.
  const double fieldsLow = std::min(FFromBox->value(), FToBox->value());
  const double fieldsHigh = std::max(FFromBox->value(), FToBox->value());
  const bool measured = Running() || !FResult.Points.empty();
  // The range of the curve shown; the fields' too when the points are of
  // earlier parameters, for the textbook curves of the model's.
  double low = measured ? std::min(FResult.From, FResult.To) : fieldsLow;
  double high = measured ? std::max(FResult.From, FResult.To) : fieldsHigh;
  // Points measured over 0.8 to 8 with the fields now at 2 to 20 give a plot from 0.8 to 20.
  if (earlier) {
    low = std::min(low, fieldsLow);
    high = std::max(high, fieldsHigh);
  }

  QVector<double> w, a, p, wOpen, aOpen, pOpen;
  // The phase axis covers at least 0 to π and only widens for values outside.
  double top = 0, phaseLow = 0, phaseHigh = std::numbers::pi;
  for (const TResonancePoint& point : FResult.Points) {
    low = std::min(low, point.W);
    high = std::max(high, point.W);
    // The range was widened before this test, so the axis also takes in frequencies whose points
    // are not drawn.
    if (point.Status != TPointStatus::Settled && !Unsettled(point.Status)) continue;
    const bool settled = point.Status == TPointStatus::Settled;
    const double amplitude = static_cast<double>(point.Amplitude);
    const double phase = static_cast<double>(point.Phase);
    (settled ? w : wOpen).append(point.W);
    (settled ? a : aOpen).append(amplitude);
    (settled ? p : pOpen).append(phase);
    // A value that is not finite is kept out of the scale, where one infinite amplitude would
    // spoil the axis.
    if (std::isfinite(amplitude)) top = std::max(top, amplitude);
    if (std::isfinite(phase)) {
      phaseLow = std::min(phaseLow, phase);
      phaseHigh = std::max(phaseHigh, phase);
    }
  }
  // The true says that the keys are already in ascending order. QCustomPlot then does not sort
  // them, so the points must come by rising frequency.
  FAmplitude->setData(w, a, true);
  FPhase->setData(w, p, true);
  FAmplitudeUnsettled->setData(wOpen, aOpen, true);
  FPhaseUnsettled->setData(wOpen, pOpen, true);

  // Grey for the points of earlier parameters, named so in the legend.
  const QColor settledColor = earlier ? EarlierColor : MeasuredColor;
  const QColor unsettledColor = earlier ? EarlierColor : UnsettledColor;
  for (QCPGraph* graph : {FAmplitude, FPhase}) {
    graph->setPen(QPen(settledColor, 1.5));
    graph->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssDisc, settledColor, 7));
  }
  for (QCPGraph* graph : {FAmplitudeUnsettled, FPhaseUnsettled}) {
    graph->setPen(QPen(unsettledColor, 1.5));
    graph->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssCross, unsettledColor, 7));
  }
  FAmplitude->setName(earlier ? tr("wcześniejszy pomiar (ruch ustalony)")
                              : tr("pomiar (ruch ustalony)"));
  FAmplitudeUnsettled->setName(earlier ? tr("wcześniejszy pomiar (bez ustalenia)")
                                       : tr("pomiar (bez ustalenia)"));

  // The textbook curves of the model's parameters.
  const TOscillatorParameters& model = FAdapter.Parameters();
  QVector<double> tw, ta, tp;
  // Without a textbook response, or with a range of no width, the vectors stay empty and the
  // curves are hidden below.
  if (HasTextbookResponse(model) && high > low) {
    for (int i = 0; i < TextbookPoints; ++i) {
      // Dividing by one less than the number of points puts the first on low and the last on high:
      // from 0.8 to 8, i = 399 gives 0.8 + 7.2 = 8.
      const double x = low + (high - low) * i / (TextbookPoints - 1);
      tw.append(x);
      ta.append(static_cast<double>(TextbookAmplitude(model, x)));
      tp.append(static_cast<double>(TextbookPhase(model, x)));
      if (std::isfinite(ta.back())) top = std::max(top, ta.back());
    }
  }
  FAmplitudeTextbook->setData(tw, ta, true);
  FPhaseTextbook->setData(tw, tp, true);
  FAmplitudeTextbook->setVisible(!tw.isEmpty());
  FPhaseTextbook->setVisible(!tw.isEmpty());
  // Hiding a graph does not remove its legend entry, so that is done apart. Adding one already
  // there changes nothing.
  if (tw.isEmpty())
    FAmplitudeTextbook->removeFromLegend();
  else
    FAmplitudeTextbook->addToLegend();

  // From 0.8 to 8 the margin is 0.03 * 7.2 = 0.216, so the axis shows 0.584 to 8.216. A single
  // frequency gets 0.5 on either side.
  const double margin = high > low ? 0.03 * (high - low) : 0.5;
  FPlot->xAxis->setRange(low - margin, high + margin);
  FPlot->yAxis->setRange(0, top > 0 ? 1.1 * top : 1.0);
  FPlot->axisRect(1)->axis(QCPAxis::atLeft)->setRange(phaseLow - 0.1, phaseHigh + 0.1);
  // Comes after the ranges are set, because the labels are placed by the visible w range. The
  // description below reads the ranges and points too, and one replot at the end draws all the
  // changes.
  ShowMarks();
  ShowCaption();
  FitLegend(*FPlot);
  FPlot->setAccessibleDescription(PlotSummary(*FPlot));
  FPlot->replot();
}

void TResonanceForm::ShowMarks() {
  const double w0 = NaturalW(FAdapter.Parameters());
  const bool natural = w0 > 0;
  const double current = static_cast<double>(FAdapter.Parameters().FForceFrequency);
  for (int i = 0; i < 2; ++i) {
    QCPAxisRect* rect = FPlot->axisRect(i);
    FNaturalLines[i]->setVisible(natural);
    if (natural) MarkLine(FNaturalLines[i], rect, w0);
    MarkLine(FCurrentLines[i], rect, current);
  }
  // A mark's label stands beside its line, on the side with more room, and
  // only while the line itself is in view: a label half outside the plot
  // would show a cut number.
  const QCPRange shown = FPlot->xAxis->range();
  const auto place = [&shown](QCPItemText* label, double w) {
    label->setVisible(shown.contains(w));
    // The 0 is read by each label's own kind of height: the plot's top edge for w, the top of the
    // w label for ω₀.
    label->position->setCoords(w, 0);
    // Left alignment puts the text to the right of its line. On an axis centred at 4.4, a mark at
    // 4 has its label on the right and one at 5 on the left.
    label->setPositionAlignment((w < shown.center() ? Qt::AlignLeft : Qt::AlignRight) |
                                Qt::AlignBottom);
  };
  place(FNaturalLabel, w0);
  // With no natural frequency w0 is 0, which the axis can still contain: a range of 0.1 to 10
  // starts at -0.197 with its margin. The label is therefore hidden here as well.
  FNaturalLabel->setVisible(natural && FNaturalLabel->visible());
  FNaturalLabel->setText(QStringLiteral("ω₀ = %1").arg(w0, 0, 'f', 3));
  place(FCurrentLabel, current);
  FCurrentLabel->setText(QStringLiteral("w = %1").arg(current, 0, 'f', 3));
}

void TResonanceForm::ShowCaption() {
  const bool earlier = ShowsEarlierParameters();
  // The layout itself tells whether the caption is shown, so repeated calls neither add nor take
  // it twice.
  const bool shown = FHeader->hasElement(1, 0);
  if (earlier) {
    FCaption->setText(tr("Szare punkty: pomiar dla wcześniejszych parametrów\n%1")
                          .arg(ParametersLine(FResult.Parameters)));
    if (!shown) FHeader->addElement(1, 0, FCaption);
  } else if (shown) {
    FHeader->take(FCaption);
    // Removes the row left empty, which would otherwise keep its spacing under the legend.
    FHeader->simplify();
  }
}

QPointF TResonanceForm::AmplitudePointPixel(std::size_t index) const {
  // at() throws for an index past the last point. The pixel holds for the axis ranges last set by
  // ShowCurves.
  const TResonancePoint& point = FResult.Points.at(index);
  return {FPlot->xAxis->coordToPixel(point.W),
          FPlot->yAxis->coordToPixel(static_cast<double>(point.Amplitude))};
}

QString TResonanceForm::CsvText() const {
  return QString::fromStdString(ResonanceCsv(FResult.Points, FResult.Parameters));
}

// Names the parameters of the result, as the CSV and the proposed name do, so a file saved after
// the panel has changed still tells what its points were measured with.
QString TResonanceForm::ParametersTitle() const { return ParametersLine(FResult.Parameters); }

QByteArray TResonanceForm::DataBytes() const { return CsvText().toUtf8(); }

QCustomPlot& TResonanceForm::PlotInView() { return *FPlot; }

QString TResonanceForm::ProposedFileName(TSaveKind kind) const {
  // In the window's language: "rezonans_…" in Polish, "resonance_…" in English.
  const QString tag = ParametersFileTag(FResult.Parameters);
  return kind == TSaveKind::Data ? tr("rezonans_%1.csv").arg(tag) : tr("rezonans_%1.png").arg(tag);
}

void TResonanceForm::closeEvent(QCloseEvent* event) {
  Guarded([this] {
    // Cancelling first keeps the wait that follows short. FinishSweep also runs the usual ending,
    // so the timer stops and the results stay in FResult.
    CancelSweep();
    FinishSweep();
  });
  // Stands outside the guard, so an error caught there does not keep the window from closing.
  event->accept();
}
