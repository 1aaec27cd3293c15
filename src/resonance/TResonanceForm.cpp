// SPDX-License-Identifier: GPL-3.0-or-later
#include "TResonanceForm.h"

#include <qcustomplot.h>
#include <QCloseEvent>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>
#include <limits>
#include <numbers>

#include "HelpContexts.h"
#include "NaturalFrequency.h"
#include "ResonanceCsv.h"
#include "TMotionEvents.h"
#include "TResonanceSweep.h"
#include "TextbookResponse.h"

namespace {

// Points of a textbook curve.
constexpr int TextbookPoints = 400;

const QColor MeasuredColor(0x1f, 0x4e, 0xa8);
const QColor UnsettledColor(0xc0, 0x30, 0x20);
const QColor TextbookColor(0x60, 0x60, 0x60);
const QColor NaturalColor(0x90, 0x20, 0x90);
const QColor CurrentColor(0x20, 0x80, 0x30);

// The natural frequency of the parameters, rad/s; 0 when they give none.
double NaturalW(const TOscillatorParameters& p) {
  const std::optional<Extended> w0 = p.FMass > 0 ? NaturalFrequency(p) : std::nullopt;
  return w0 && std::isfinite(*w0) && *w0 > 0 ? static_cast<double>(*w0) : 0.0;
}

void MarkLine(QCPItemStraightLine* line, QCPAxisRect* rect, double w) {
  line->point1->setAxes(rect->axis(QCPAxis::atBottom), rect->axis(QCPAxis::atLeft));
  line->point2->setAxes(rect->axis(QCPAxis::atBottom), rect->axis(QCPAxis::atLeft));
  line->point1->setCoords(w, 0);
  line->point2->setCoords(w, 1);
}

}  // namespace

TResonanceForm::TResonanceForm(TMotionEvents& events, QWidget* parent)
    : TPlotWindow(help::Resonance, parent), FEvents(events) {
  setObjectName(QStringLiteral("ResonanceForm"));
  setWindowTitle(QStringLiteral("Rezonans – Wavorin"));

  auto* central = new QWidget(this);
  auto* layout = new QVBoxLayout(central);
  auto* controls = new QHBoxLayout();
  const auto frequencyBox = [central](const char* name) {
    auto* box = new QDoubleSpinBox(central);
    box->setObjectName(QString::fromLatin1(name));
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
  FStartButton = new QPushButton(QStringLiteral("&Oblicz"), central);
  FStartButton->setObjectName(QStringLiteral("StartButton"));
  FProgress = new QProgressBar(central);
  FProgress->setObjectName(QStringLiteral("Progress"));
  FCancelButton = new QPushButton(QStringLiteral("&Anuluj"), central);
  FCancelButton->setObjectName(QStringLiteral("CancelButton"));
  const auto label = [central](const QString& text, QWidget* buddy) {
    auto* l = new QLabel(text, central);
    l->setBuddy(buddy);
    return l;
  };
  controls->addWidget(label(QStringLiteral("&w od"), FFromBox));
  controls->addWidget(FFromBox);
  controls->addWidget(label(QStringLiteral("&do"), FToBox));
  controls->addWidget(FToBox);
  controls->addWidget(label(QStringLiteral("p&unkty"), FPointsBox));
  controls->addWidget(FPointsBox);
  controls->addWidget(FStartButton);
  controls->addWidget(FProgress, 1);
  controls->addWidget(FCancelButton);
  layout->addLayout(controls);

  FPlot = new QCustomPlot(central);
  FPlot->setObjectName(QStringLiteral("Plot"));
  FPlot->setMinimumSize(480, 360);
  layout->addWidget(FPlot, 1);
  FStatus = new QLabel(central);
  FStatus->setObjectName(QStringLiteral("StatusLabel"));
  FStatus->setWordWrap(true);
  layout->addWidget(FStatus);
  setCentralWidget(central);
  BuildPlot();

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
              if (graph == nullptr || index < 0 || index >= graph->data()->size()) return;
              if (graph != FAmplitude && graph != FAmplitudeUnsettled && graph != FPhase &&
                  graph != FPhaseUnsettled)
                return;
              FEvents.RequestFrequency(graph->data()->at(index)->key);
            });
          });
  connect(&FEvents, &TMotionEvents::ParametersChanged, this,
          [this] { Guarded([this] { ParametersChanged(); }); });

  ParametersChanged();
  ShowIdle();
  resize(760, 560);
}

TResonanceForm::~TResonanceForm() = default;

void TResonanceForm::BuildPlot() {
  QCPAxisRect* amplitudeRect = FPlot->axisRect();
  auto* phaseRect = new QCPAxisRect(FPlot);
  FPlot->plotLayout()->addElement(1, 0, phaseRect);
  auto* group = new QCPMarginGroup(FPlot);
  amplitudeRect->setMarginGroup(QCP::msLeft | QCP::msRight, group);
  phaseRect->setMarginGroup(QCP::msLeft | QCP::msRight, group);

  QCPAxis* wAxis = FPlot->xAxis;
  QCPAxis* aAxis = FPlot->yAxis;
  QCPAxis* pwAxis = phaseRect->axis(QCPAxis::atBottom);
  QCPAxis* pAxis = phaseRect->axis(QCPAxis::atLeft);
  wAxis->setLabel(QStringLiteral("częstość wymuszenia w [rad/s]"));
  aAxis->setLabel(QStringLiteral("amplituda A [m]"));
  pwAxis->setLabel(QStringLiteral("częstość wymuszenia w [rad/s]"));
  pAxis->setLabel(QStringLiteral("opóźnienie fazowe φ [rad]"));
  connect(wAxis, qOverload<const QCPRange&>(&QCPAxis::rangeChanged), pwAxis,
          qOverload<const QCPRange&>(&QCPAxis::setRange));

  const auto measured = [this](QCPAxis* key, QCPAxis* value, const QColor& color,
                               QCPScatterStyle::ScatterShape shape, const QString& name) {
    QCPGraph* graph = FPlot->addGraph(key, value);
    graph->setName(name);
    graph->setLineStyle(QCPGraph::lsNone);
    graph->setPen(QPen(color, 1.5));
    graph->setScatterStyle(QCPScatterStyle(shape, color, 7));
    return graph;
  };
  const auto textbook = [this](QCPAxis* key, QCPAxis* value) {
    QCPGraph* graph = FPlot->addGraph(key, value);
    graph->setName(QStringLiteral("krzywa teoretyczna (tłumienie lepkie)"));
    graph->setPen(QPen(TextbookColor, 1.5, Qt::DashLine));
    return graph;
  };
  FAmplitudeTextbook = textbook(wAxis, aAxis);
  FAmplitude = measured(wAxis, aAxis, MeasuredColor, QCPScatterStyle::ssDisc,
                        QStringLiteral("pomiar (ruch ustalony)"));
  FAmplitudeUnsettled = measured(wAxis, aAxis, UnsettledColor, QCPScatterStyle::ssCross,
                                 QStringLiteral("pomiar (bez ustalenia w limicie czasu)"));
  FPhaseTextbook = textbook(pwAxis, pAxis);
  FPhase = measured(pwAxis, pAxis, MeasuredColor, QCPScatterStyle::ssDisc, QString());
  FPhaseUnsettled = measured(pwAxis, pAxis, UnsettledColor, QCPScatterStyle::ssCross, QString());
  for (QCPGraph* graph : {FPhaseTextbook, FPhase, FPhaseUnsettled}) graph->removeFromLegend();
  FPlot->legend->setVisible(true);
  FPlot->legend->setFont(QFont(font().family(), 8));
  amplitudeRect->insetLayout()->setInsetAlignment(0, Qt::AlignTop | Qt::AlignRight);

  QCPAxisRect* rects[2] = {amplitudeRect, phaseRect};
  for (int i = 0; i < 2; ++i) {
    FNaturalLines[i] = new QCPItemStraightLine(FPlot);
    FNaturalLines[i]->setClipAxisRect(rects[i]);
    FNaturalLines[i]->setPen(QPen(NaturalColor, 1, Qt::DotLine));
    FCurrentLines[i] = new QCPItemStraightLine(FPlot);
    FCurrentLines[i]->setClipAxisRect(rects[i]);
    FCurrentLines[i]->setPen(QPen(CurrentColor, 1.5, Qt::DashDotLine));
  }
  const auto markLabel = [this, amplitudeRect](const QColor& color) {
    auto* text = new QCPItemText(FPlot);
    text->setClipAxisRect(amplitudeRect);
    text->position->setAxes(amplitudeRect->axis(QCPAxis::atBottom),
                            amplitudeRect->axis(QCPAxis::atLeft));
    text->position->setAxisRect(amplitudeRect);
    text->position->setTypeX(QCPItemPosition::ptPlotCoords);
    text->position->setTypeY(QCPItemPosition::ptAxisRectRatio);
    text->setPositionAlignment(Qt::AlignLeft | Qt::AlignTop);
    text->setColor(color);
    text->setPadding(QMargins(3, 2, 3, 2));
    return text;
  };
  FNaturalLabel = markLabel(NaturalColor);
  FCurrentLabel = markLabel(CurrentColor);
}

void TResonanceForm::ParametersChanged() {
  const TOscillatorParameters& parameters = FEvents.Parameters();
  const double natural = NaturalW(parameters);
  if (natural != FNaturalW) {
    FNaturalW = natural;
    FFromBox->setValue(natural > 0 ? 0.2 * natural : 0.1);
    FToBox->setValue(natural > 0 ? 2.0 * natural : 10.0);
  }
  if (FPoints.empty()) {
    FShownParameters = parameters;
    ShowCurves();
  } else {
    ShowMarks();
    FPlot->replot();
  }
}

void TResonanceForm::StartSweep() {
  if (FSweep) return;
  const std::vector<double> frequencies =
      TResonanceSweep::Frequencies(FFromBox->value(), FToBox->value(), FPointsBox->value());
  FSweep = std::make_unique<TResonanceSweep>(FEvents.Parameters(), frequencies, FOptions);
  FShownParameters = FEvents.Parameters();
  FSweep->Start(0);
  FProgress->setRange(0, FSweep->PointCount());
  FProgress->setValue(0);
  FProgress->setVisible(true);
  FCancelButton->setVisible(true);
  FCancelButton->setEnabled(true);
  FStartButton->setEnabled(false);
  FStatus->setText(QStringLiteral("Pomiar w toku: %1 częstości na %2 wątkach…")
                       .arg(FSweep->PointCount())
                       .arg(FSweep->ThreadCount(0)));
  FPollTimer->start();
}

void TResonanceForm::CancelSweep() {
  if (!FSweep) return;
  FSweep->Cancel();
  FCancelButton->setEnabled(false);
}

void TResonanceForm::PollSweep() {
  if (!FSweep) return;
  FProgress->setValue(FSweep->PointsDone());
  if (!FSweep->Finished()) return;
  FSweep->Wait();
  FPoints = FSweep->Results();
  FSweep.reset();
  FPollTimer->stop();
  ShowIdle();
  ShowCurves();
}

void TResonanceForm::FinishSweep() {
  if (!FSweep) return;
  FSweep->Wait();
  PollSweep();
}

void TResonanceForm::ShowIdle() {
  FProgress->setVisible(false);
  FCancelButton->setVisible(false);
  FStartButton->setEnabled(true);
  if (FPoints.empty()) {
    FStatus->setText(
        QStringLiteral("Oblicz: pomiar amplitudy i fazy ruchu ustalonego dla każdej "
                       "częstości z zakresu (F1: pomoc)."));
    return;
  }
  int settled = 0, limited = 0, faulted = 0, cancelled = 0;
  QString fault;
  for (const TResonancePoint& point : FPoints) {
    switch (point.Status) {
      case TPointStatus::Settled:
        ++settled;
        break;
      case TPointStatus::TimeLimit:
      case TPointStatus::Unsettled:
        ++limited;
        break;
      case TPointStatus::Fault:
        ++faulted;
        fault = QString::fromUtf8(TArithmeticError::MessageFor(*point.Fault));
        break;
      case TPointStatus::Cancelled:
        ++cancelled;
        break;
    }
  }
  QString text = QStringLiteral("Ruch ustalony: %1 z %2 częstości.")
                     .arg(settled)
                     .arg(static_cast<int>(FPoints.size()));
  if (limited > 0)
    text += QStringLiteral(" Bez ustalenia w limicie %1 s: %2 (czerwone krzyżyki).")
                .arg(static_cast<double>(FOptions.TimeLimit))
                .arg(limited);
  if (faulted > 0) text += QStringLiteral(" Błąd arytmetyczny: %1 (%2).").arg(faulted).arg(fault);
  if (cancelled > 0) text += QStringLiteral(" Przerwane: %1.").arg(cancelled);
  text += QStringLiteral(" Kliknięcie punktu ustawia jego częstość w panelu.");
  FStatus->setText(text);
}

void TResonanceForm::ShowCurves() {
  QVector<double> w, a, p, wOpen, aOpen, pOpen;
  double low = std::min(FFromBox->value(), FToBox->value());
  double high = std::max(FFromBox->value(), FToBox->value());
  if (!FPoints.empty()) {
    low = high = FPoints.front().W;
  }
  double top = 0, phaseLow = 0, phaseHigh = std::numbers::pi;
  for (const TResonancePoint& point : FPoints) {
    low = std::min(low, point.W);
    high = std::max(high, point.W);
    if (point.Status != TPointStatus::Settled && point.Status != TPointStatus::TimeLimit) continue;
    const bool settled = point.Status == TPointStatus::Settled;
    const double amplitude = static_cast<double>(point.Amplitude);
    const double phase = static_cast<double>(point.Phase);
    (settled ? w : wOpen).append(point.W);
    (settled ? a : aOpen).append(amplitude);
    (settled ? p : pOpen).append(phase);
    if (std::isfinite(amplitude)) top = std::max(top, amplitude);
    phaseLow = std::min(phaseLow, phase);
    phaseHigh = std::max(phaseHigh, phase);
  }
  FAmplitude->setData(w, a, true);
  FPhase->setData(w, p, true);
  FAmplitudeUnsettled->setData(wOpen, aOpen, true);
  FPhaseUnsettled->setData(wOpen, pOpen, true);

  QVector<double> tw, ta, tp;
  if (HasTextbookResponse(FShownParameters) && high > low) {
    for (int i = 0; i < TextbookPoints; ++i) {
      const double x = low + (high - low) * i / (TextbookPoints - 1);
      tw.append(x);
      ta.append(static_cast<double>(TextbookAmplitude(FShownParameters, x)));
      tp.append(static_cast<double>(TextbookPhase(FShownParameters, x)));
      if (std::isfinite(ta.back())) top = std::max(top, ta.back());
    }
  }
  FAmplitudeTextbook->setData(tw, ta, true);
  FPhaseTextbook->setData(tw, tp, true);
  FAmplitudeTextbook->setVisible(!tw.isEmpty());
  FPhaseTextbook->setVisible(!tw.isEmpty());
  if (tw.isEmpty())
    FAmplitudeTextbook->removeFromLegend();
  else
    FAmplitudeTextbook->addToLegend();

  const double margin = high > low ? 0.03 * (high - low) : 0.5;
  FPlot->xAxis->setRange(low - margin, high + margin);
  FPlot->yAxis->setRange(0, top > 0 ? 1.15 * top : 1.0);
  FPlot->axisRect(1)->axis(QCPAxis::atLeft)->setRange(phaseLow - 0.1, phaseHigh + 0.1);
  ShowMarks();
  FPlot->replot();
}

void TResonanceForm::ShowMarks() {
  const double w0 = NaturalW(FShownParameters);
  const bool natural = w0 > 0;
  const double current = static_cast<double>(FEvents.Parameters().FForceFrequency);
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
  const auto place = [&shown](QCPItemText* label, double w, double height) {
    label->setVisible(shown.contains(w));
    label->position->setCoords(w, height);
    label->setPositionAlignment((w < shown.center() ? Qt::AlignLeft : Qt::AlignRight) |
                                Qt::AlignTop);
  };
  place(FNaturalLabel, w0, 0.0);
  FNaturalLabel->setVisible(natural && FNaturalLabel->visible());
  FNaturalLabel->setText(QStringLiteral("ω₀ = %1").arg(w0, 0, 'f', 3));
  place(FCurrentLabel, current, 0.09);
  FCurrentLabel->setText(QStringLiteral("w = %1").arg(current, 0, 'f', 3));
}

QPointF TResonanceForm::AmplitudePointPixel(std::size_t index) const {
  const TResonancePoint& point = FPoints.at(index);
  return {FPlot->xAxis->coordToPixel(point.W),
          FPlot->yAxis->coordToPixel(static_cast<double>(point.Amplitude))};
}

QString TResonanceForm::CsvText() const {
  return QString::fromStdString(ResonanceCsv(FPoints, FShownParameters));
}

QByteArray TResonanceForm::DataBytes() const { return CsvText().toUtf8(); }

QCustomPlot& TResonanceForm::PlotInView() { return *FPlot; }

QString TResonanceForm::ProposedFileName(TSaveKind kind) const {
  return kind == TSaveKind::Data ? QStringLiteral("rezonans.csv") : QStringLiteral("rezonans.png");
}

void TResonanceForm::closeEvent(QCloseEvent* event) {
  Guarded([this] {
    CancelSweep();
    FinishSweep();
  });
  event->accept();
}
