// SPDX-License-Identifier: GPL-3.0-or-later
#include "TGraphsForm.h"

#include <qcustomplot.h>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QPolygonF>
#include <QSharedPointer>
#include <QShortcut>
#include <QTabWidget>
#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <vector>

#include "HelpContexts.h"
#include "MotionCsv.h"
#include "ParameterText.h"
#include "PeakMarks.h"
#include "PlotSummary.h"
#include "SharedZeroRanges.h"
#include "TSimulationAdapter.h"

namespace {

const QColor PositionColor(0x20, 0x40, 0xc0);
const QColor VelocityColor(0x10, 0x90, 0x30);
const QColor DriveColor(0xd0, 0x20, 0x20);
const QColor PeakColor(0x00, 0x00, 0x00);
const QColor KineticColor(0xd0, 0x70, 0x00);
const QColor PotentialColor(0x70, 0x30, 0xb0);
const QColor TotalColor(0x20, 0x20, 0x20);
const QColor TheoryColor(0x90, 0x90, 0x90);
const QColor DifferenceColor(0xc0, 0x20, 0xa0);
const QColor ViscousColor(0x10, 0x90, 0x30);
const QColor FrictionColor(0x90, 0x60, 0x20);
const QColor ResidualColor(0xd0, 0x20, 0x20);

// The phase portrait leaves out a point closer than this to the one before,
// in pixels (across plus up).
constexpr double MinPhaseStep = 2.5;

QCustomPlot* NewPlot(QWidget* parent) {
  auto* plot = new QCustomPlot(parent);
  // The lines get a paint buffer of their own, so that a redraw whose axes
  // stay as they were draws nothing else. Everything else shares the one
  // buffer below them: the axes and the legend lie outside the lines' area
  // or at its edge, and fewer buffers are quicker to put on the screen.
  plot->layer(QStringLiteral("main"))->setMode(QCPLayer::lmBuffered);
  for (const char* name : {"axes", "legend", "overlay"})
    plot->moveLayer(plot->layer(QString::fromLatin1(name)), plot->layer(QStringLiteral("main")),
                    QCustomPlot::limBelow);
  // The plot paints all of itself.
  plot->setAttribute(Qt::WA_OpaquePaintEvent);
  // Lines without antialiasing, each drawn as one polyline with a one-pixel
  // pen: the graphs are redrawn on every tick. Qt's raster engine strokes
  // such a polyline in one go; drawing it segment by segment (QCustomPlot's
  // "fast polylines") takes a third more instructions for a full window.
  plot->setNotAntialiasedElements(QCP::aePlottables);
  plot->setPlottingHint(QCP::phFastPolylines, false);
  // Solid grid lines: dotted ones cost far more to draw.
  for (QCPAxis* axis : plot->axisRect()->axes())
    axis->grid()->setPen(QPen(QColor(225, 225, 225), 0, Qt::SolidLine));
  // The legend in a row of its own under the graph, so that it hides no line.
  plot->legend->setVisible(true);
  plot->axisRect()->insetLayout()->take(plot->legend);
  plot->plotLayout()->addElement(1, 0, plot->legend);
  plot->plotLayout()->setRowStretchFactor(1, 0.001);
  plot->legend->setFillOrder(QCPLegend::foColumnsFirst);
  plot->legend->setBorderPen(Qt::NoPen);
  QFont legendFont = plot->font();
  legendFont.setPointSizeF(legendFont.pointSizeF() * 0.9);
  plot->legend->setFont(legendFont);
  // However small the screen makes the window, the lines keep room to be
  // read; a narrow plot wraps its legend into further rows (KeepLegendFitted)
  // rather than widening the window past a small screen.
  plot->setMinimumSize(400, 220);
  return plot;
}

QCPGraph* NewGraph(QCustomPlot* plot, QCPAxis* valueAxis, const QString& name,
                   const QColor& color) {
  QCPGraph* graph = plot->addGraph(plot->xAxis, valueAxis);
  graph->setName(name);
  graph->setPen(QPen(color, 0));  // one pixel wide: the fast way to draw lines
  return graph;
}

// QCPLayer::replot() draws a whole layer again and then asks for the whole
// plot widget to be painted and put on the screen. The graphs change by a few
// points a tick, so they draw what changed onto the layer's buffer and
// repaint the part of the widget it lies in. QCustomPlot keeps the buffer,
// the layer's own drawing and its check that every buffer is current to
// itself and its layers; these reach them through its classes.
struct TLayerAccess : QCPLayer {
  static QSharedPointer<QCPAbstractPaintBuffer> Buffer(QCPLayer& layer) {
    return (layer.*(&TLayerAccess::mPaintBuffer)).toStrongRef();
  }
  static void DrawAll(QCPLayer& layer) { (layer.*(&TLayerAccess::drawToPaintBuffer))(); }
};

struct TPlotAccess : QCustomPlot {
  static bool BuffersCurrent(QCustomPlot& plot) {
    return !(plot.*(&TPlotAccess::hasInvalidatedPaintBuffers))();
  }
};

// The buffer of the lines' layer of `plot`, when the other buffers are
// current so that the lines' alone may be drawn; null otherwise.
QSharedPointer<QCPAbstractPaintBuffer> LinesBuffer(QCustomPlot& plot) {
  if (!TPlotAccess::BuffersCurrent(plot)) return {};
  return TLayerAccess::Buffer(*plot.layer(QStringLiteral("main")));
}

// Pixels around a changed piece of line that are painted again: the pen and
// the peak marks' half size, with some to spare.
constexpr int PieceMargin = 6;

// Fits the axis to the values low..high, but keeps its range while that holds
// them with some room to spare: unchanged axes let a redraw draw the lines
// alone. A flat or empty range gets a span of its own. Returns whether the
// range changed.
bool FitAxis(QCPAxis* axis, double low, double high) {
  if (!(low <= high)) {
    low = -1;
    high = 1;
  } else if (high - low < 1e-12 * std::max(1.0, std::max(std::fabs(low), std::fabs(high)))) {
    const double pad = std::max(1.0, std::fabs(high)) * 0.1;
    low -= pad;
    high += pad;
  }
  const QCPRange current = axis->range();
  if (current.lower <= low && high <= current.upper && current.size() <= 2.5 * (high - low))
    return false;
  const double pad = (high - low) * 0.08;
  axis->setRange(low - pad, high + pad);
  return true;
}

// Fits value axes that share one plot to `extents`, with their zeros at one
// height, but keeps their ranges while those hold the values with some room
// to spare, as FitAxis does. Returns whether a range changed.
bool FitSharedZero(const std::vector<QCPAxis*>& axes, const std::vector<TExtent>& extents) {
  std::vector<QCPRange> shown;
  for (const QCPAxis* axis : axes) shown.push_back(axis->range());
  if (SharedZeroRangesHold(shown, SharedZeroRanges(extents, 0), 2.5)) return false;
  const std::vector<QCPRange> ranges = SharedZeroRanges(extents, 0.08);
  for (std::size_t i = 0; i < axes.size(); ++i) axes[i]->setRange(ranges[i]);
  return true;
}

// The time axis moves on in steps of this many seconds, so that it changes
// only now and then; it spans Span plus one step and always holds the last
// Span seconds.
constexpr double TimeStep = 2.0;

// Sets the time axis for a record that ends at `last`; returns whether the
// range changed.
bool FitTimeAxis(QCPAxis* axis, double last) {
  const double end = std::max(TGraphsForm::Span + TimeStep, std::ceil(last / TimeStep) * TimeStep);
  const QCPRange range(end - TGraphsForm::Span - TimeStep, end);
  if (axis->range() == range) return false;
  axis->setRange(range);
  return true;
}

// The values whose extents fit each tab's value axes.
std::array<double, 3> MotionValues(const TMotionSample& s) { return {s.X, s.V, s.DrivingForce}; }
std::array<double, 2> PhaseValues(const TMotionSample& s) { return {s.X, s.V}; }
std::array<double, 3> EnergyValues(const TMotionSample& s) {
  return {s.KineticEnergy, s.PotentialEnergy, s.KineticEnergy + s.PotentialEnergy};
}

// Brings three graphs against time up to date: empties them first if
// `rebuilt`, adds the samples of `record` from `from` on, one of `values` to
// each graph, and drops the points before `start`.
void FeedTimeGraphs(const std::array<QCPGraph*, 3>& graphs, TSampleExtents<3>::TProjection values,
                    const TMotionRecord& record, std::size_t from, bool rebuilt, double start) {
  if (rebuilt)
    for (QCPGraph* graph : graphs) graph->data()->clear();
  std::array<QVector<QCPGraphData>, 3> points;
  record.ForEachSample(from, record.Size(), [&](const TMotionSample& s) {
    const std::array<double, 3> v = values(s);
    for (std::size_t i = 0; i < 3; ++i) points[i].append({s.T, v[i]});
  });
  for (std::size_t i = 0; i < 3; ++i) {
    graphs[i]->data()->add(points[i], true);
    graphs[i]->data()->removeBefore(start);
  }
}

}  // namespace

TGraphsForm::TGraphsForm(const TSimulationAdapter& adapter, QWidget* owner)
    : TPlotWindow(help::Graphs, owner),
      FAdapter(adapter),
      FRecord(adapter.Record()),
      FMotionExtents(FRecord, MotionValues),
      FPhaseExtents(FRecord, PhaseValues),
      FEnergyExtents(FRecord, EnergyValues),
      FExact(adapter.Parameters(), adapter.Model().FGravity) {
  setObjectName(QStringLiteral("GraphsForm"));
  resize(640, 480);

  Tabs = new QTabWidget(this);
  setCentralWidget(Tabs);

  PlotMotion = NewPlot(Tabs);
  PlotMotion->yAxis2->setVisible(true);
  QCPAxis* forceAxis = PlotMotion->axisRect()->addAxis(QCPAxis::atRight);
  GraphX = NewGraph(PlotMotion, PlotMotion->yAxis, QString(), PositionColor);
  GraphV = NewGraph(PlotMotion, PlotMotion->yAxis2, QString(), VelocityColor);
  GraphDrive = NewGraph(PlotMotion, forceAxis, QString(), DriveColor);
  GraphPeaks = NewGraph(PlotMotion, PlotMotion->yAxis, QString(), PeakColor);
  GraphPeaks->setLineStyle(QCPGraph::lsNone);
  GraphPeaks->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssTriangle, PeakColor, 7));
  Tabs->addTab(PlotMotion, QString());

  PlotPhase = NewPlot(Tabs);
  CurvePhase = new QCPCurve(PlotPhase->xAxis, PlotPhase->yAxis);
  CurvePhase->setPen(QPen(PositionColor, 0));
  Tabs->addTab(PlotPhase, QString());

  PlotEnergy = NewPlot(Tabs);
  GraphKinetic = NewGraph(PlotEnergy, PlotEnergy->yAxis, QString(), KineticColor);
  GraphPotential = NewGraph(PlotEnergy, PlotEnergy->yAxis, QString(), PotentialColor);
  GraphTotal = NewGraph(PlotEnergy, PlotEnergy->yAxis, QString(), TotalColor);
  Tabs->addTab(PlotEnergy, QString());

  GraphTheory = NewGraph(PlotMotion, PlotMotion->yAxis, QString(), TheoryColor);
  GraphTheory->setPen(QPen(TheoryColor, 0, Qt::DashLine));
  QCPAxis* differenceAxis = PlotMotion->axisRect()->addAxis(QCPAxis::atLeft);
  GraphDifference = NewGraph(PlotMotion, differenceAxis, QString(), DifferenceColor);
  for (QCPGraph* graph : {GraphTheory, GraphDifference}) {
    graph->setVisible(false);
    graph->removeFromLegend();
  }
  differenceAxis->setVisible(false);
  auto* boxes = new QWidget(Tabs);
  auto* row = new QHBoxLayout(boxes);
  row->setContentsMargins(4, 0, 4, 0);
  TheoryBox = new QCheckBox(boxes);
  TheoryBox->setObjectName(QStringLiteral("TheoryBox"));
  DifferenceBox = new QCheckBox(boxes);
  DifferenceBox->setObjectName(QStringLiteral("DifferenceBox"));
  row->addWidget(TheoryBox);
  row->addWidget(DifferenceBox);
  Tabs->setCornerWidget(boxes, Qt::TopRightCorner);
  for (QCheckBox* box : {TheoryBox, DifferenceBox})
    connect(box, &QCheckBox::toggled, this, [this] { Guarded([this] { ShowTheory(); }); });

  PlotBalance = NewPlot(Tabs);
  GraphMechanical = NewGraph(PlotBalance, PlotBalance->yAxis, QString(), TotalColor);
  GraphViscousWork = NewGraph(PlotBalance, PlotBalance->yAxis, QString(), ViscousColor);
  GraphFrictionWork = NewGraph(PlotBalance, PlotBalance->yAxis, QString(), FrictionColor);
  GraphDriveWork = NewGraph(PlotBalance, PlotBalance->yAxis, QString(), PositionColor);
  GraphChanges = NewGraph(PlotBalance, PlotBalance->yAxis, QString(), PotentialColor);
  GraphResidual = NewGraph(PlotBalance, PlotBalance->yAxis, QString(), ResidualColor);
  Tabs->addTab(PlotBalance, QString());
  for (QCustomPlot* plot : {PlotMotion, PlotPhase, PlotEnergy, PlotBalance}) KeepLegendFitted(plot);
  ParametersChanged();
  ShowTexts();

  // Ctrl+PgDown and Ctrl+PgUp go to the next and the previous tab, round
  // the end, wherever the focus is in the window.
  const auto stepTab = [this](int step) {
    Guarded([this, step] {
      const int count = Tabs->count();
      Tabs->setCurrentIndex((Tabs->currentIndex() + step + count) % count);
    });
  };
  auto* nextTab = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_PageDown), this);
  connect(nextTab, &QShortcut::activated, this, [stepTab] { stepTab(1); });
  auto* previousTab = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_PageUp), this);
  connect(previousTab, &QShortcut::activated, this, [stepTab] { stepTab(-1); });

  const auto motionChanged = [this] { Guarded([this] { MotionChanged(); }); };
  connect(&adapter, &TSimulationAdapter::Ticked, this, motionChanged);
  connect(&adapter, &TSimulationAdapter::Reset, this, motionChanged);
  connect(&adapter, &TSimulationAdapter::ParametersChanged, this,
          [this] { Guarded([this] { ParametersChanged(); }); });
  connect(Tabs, &QTabWidget::currentChanged, this, [this] {
    Guarded([this] {
      Tabs->cornerWidget(Qt::TopRightCorner)->setVisible(Tabs->currentWidget() == PlotMotion);
      FBehind = true;
      if (Showing()) Redraw();
    });
  });
}

bool TGraphsForm::Showing() const { return isVisible() && !isMinimized(); }

void TGraphsForm::MotionChanged() {
  if (Showing()) {
    FeedBalance();
    Redraw();
  } else {
    FBehind = true;
  }
}

void TGraphsForm::showEvent(QShowEvent* event) {
  TPlotWindow::showEvent(event);
  Guarded([this] {
    FeedBalance();
    if (FBehind) Redraw();
  });
}

void TGraphsForm::changeEvent(QEvent* event) {
  TPlotWindow::changeEvent(event);
  Guarded([this, event] {
    if (event->type() == QEvent::WindowStateChange && FBehind && Showing()) {
      FeedBalance();
      Redraw();
    }
    if (event->type() == QEvent::LanguageChange) {
      ShowTexts();
      for (QCustomPlot* plot : {PlotMotion, PlotPhase, PlotEnergy, PlotBalance})
        plot->replot(QCustomPlot::rpQueuedReplot);
    }
  });
}

// The title, the tabs, the axes and the legends in the current language.
void TGraphsForm::ShowTexts() {
  setWindowTitle(tr("Wykresy"));
  PlotMotion->xAxis->setLabel(tr("czas t [s]"));
  PlotMotion->yAxis->setLabel(tr("położenie x [m]"));
  PlotMotion->yAxis2->setLabel(tr("prędkość v [m/s]"));
  GraphDrive->valueAxis()->setLabel(tr("siła wymuszająca F [N]"));
  GraphX->setName(tr("położenie x"));
  GraphV->setName(tr("prędkość v"));
  GraphDrive->setName(tr("siła wymuszająca F"));
  GraphPeaks->setName(tr("maksima x"));
  Tabs->setTabText(Tabs->indexOf(PlotMotion), tr("x(t)"));
  PlotPhase->xAxis->setLabel(tr("położenie x [m]"));
  PlotPhase->yAxis->setLabel(tr("prędkość v [m/s]"));
  CurvePhase->setName(tr("v(x), ostatnie 20 s"));
  Tabs->setTabText(Tabs->indexOf(PlotPhase), tr("Portret fazowy"));
  PlotEnergy->xAxis->setLabel(tr("czas t [s]"));
  PlotEnergy->yAxis->setLabel(tr("energia E [J]"));
  GraphKinetic->setName(tr("kinetyczna ½·m·v²"));
  GraphPotential->setName(tr("potencjalna ½·k·x²"));
  GraphTotal->setName(tr("suma"));
  Tabs->setTabText(Tabs->indexOf(PlotEnergy), tr("Energia"));
  GraphTheory->setName(tr("x teoretyczne"));
  GraphDifference->valueAxis()->setLabel(tr("różnica x − x teor. [m]"));
  GraphDifference->setName(tr("różnica x − x teor."));
  TheoryBox->setText(tr("&Teoria"));
  DifferenceBox->setText(tr("&różnica"));
  PlotBalance->xAxis->setLabel(tr("czas t [s]"));
  PlotBalance->yAxis->setLabel(tr("energia i praca [J]"));
  GraphMechanical->setName(tr("zmiana energii mech. E − E₀"));
  GraphViscousWork->setName(tr("praca siły lepkości"));
  GraphFrictionWork->setName(tr("praca tarcia suchego"));
  GraphDriveWork->setName(tr("praca wymuszenia"));
  GraphChanges->setName(tr("skoki energii przy zmianie m, k"));
  GraphResidual->setName(tr("reszta (E − E₀ − prace − skoki)"));
  Tabs->setTabText(Tabs->indexOf(PlotBalance), tr("Bilans energii"));
  for (QCustomPlot* plot : {PlotMotion, PlotPhase, PlotEnergy, PlotBalance}) {
    plot->setAccessibleName(tr("wykres: %1").arg(Tabs->tabText(Tabs->indexOf(plot))));
    plot->setAccessibleDescription(PlotSummary(*plot));
  }
  ShowTheoryHints();
}

// The first sample at or after time `from` (Size() if none).
std::size_t TGraphsForm::FirstSampleFrom(double from) const {
  std::size_t low = 0, high = FRecord.Size();
  while (low < high) {
    const std::size_t middle = low + (high - low) / 2;
    if (FRecord.Sample(middle).T < from)
      low = middle + 1;
    else
      high = middle;
  }
  return low;
}

// The tab in view from the record. When no axis had to change, only the
// layer of the lines is drawn: if the lines against time only grew, just
// their new pieces onto what is there; the phase portrait's lines all again.
// Either way only the part of the plot that changed is put on the screen
// again.
void TGraphsForm::Redraw() {
  QWidget* tab = Tabs->currentWidget();
  auto* plot = static_cast<QCustomPlot*>(tab);
  FRebuilt = false;
  FChanged = QRectF();
  const double drawnUntil = LastDrawnTime(tab);
  bool axesChanged = false;
  if (tab == PlotMotion) axesChanged = FillMotion();
  if (tab == PlotPhase) axesChanged = FillPhase();
  if (tab == PlotEnergy) axesChanged = FillEnergy();
  if (tab == PlotBalance) axesChanged = FillBalance();
  // A screen reader hears the ranges and the last values of what is drawn.
  plot->setAccessibleDescription(PlotSummary(*plot));
  if (axesChanged || FBehind) {
    plot->replot(QCustomPlot::rpQueuedReplot);
  } else {
    bool drawn = false;
    if (!FRebuilt) drawn = tab == PlotPhase ? RedrawLines(*plot) : DrawNewPieces(*plot, drawnUntil);
    if (!drawn) plot->layer(QStringLiteral("main"))->replot();
  }
  FBehind = false;
  ++FRedraws;
}

double TGraphsForm::LastDrawnTime(const QWidget* tab) const {
  if (tab == PlotBalance) return FBalanceDrawnUntil;
  const QCPGraph* graph = tab == PlotMotion ? GraphX : tab == PlotEnergy ? GraphKinetic : nullptr;
  if (graph == nullptr || graph->data()->isEmpty()) return -INFINITY;
  return (graph->data()->constEnd() - 1)->key;
}

// Draws the tab's lines from their points at `drawnUntil` on, and the peak
// marks after it, onto the lines' buffer, and repaints the strip they lie
// in.
bool TGraphsForm::DrawNewPieces(QCustomPlot& plot, double drawnUntil) {
  const QSharedPointer<QCPAbstractPaintBuffer> buffer = LinesBuffer(plot);
  if (buffer.isNull() || !std::isfinite(drawnUntil)) return false;
  std::vector<QCPGraph*> lines =
      &plot == PlotMotion ? std::vector<QCPGraph*>{GraphX, GraphV, GraphDrive}
      : &plot == PlotBalance
          ? std::vector<QCPGraph*>{GraphMechanical, GraphViscousWork, GraphFrictionWork,
                                   GraphDriveWork,  GraphChanges,     GraphResidual}
          : std::vector<QCPGraph*>{GraphKinetic, GraphPotential, GraphTotal};
  if (&plot == PlotMotion)
    for (QCPGraph* graph : {GraphTheory, GraphDifference})
      if (graph->visible()) lines.push_back(graph);
  QCPAxisRect* rect = plot.axisRect();
  std::unique_ptr<QCPPainter> painter(buffer->startPainting());
  if (painter == nullptr) return false;
  const bool drawn = painter->isActive();
  if (drawn) {
    painter->setClipRect(rect->rect());
    // Smoothed or not as the plot draws the same elements.
    const auto smooth = [&plot](QCP::AntialiasedElement element, bool own) {
      if (plot.notAntialiasedElements().testFlag(element)) return false;
      return plot.antialiasedElements().testFlag(element) || own;
    };
    QPolygonF points;
    for (QCPGraph* graph : lines) {
      const QCPGraphDataContainer& data = *graph->data();
      points.clear();
      for (auto it = data.findBegin(drawnUntil, false); it != data.constEnd(); ++it)
        points.append(graph->coordsToPixels(it->key, it->value));
      painter->setAntialiasing(smooth(QCP::aePlottables, graph->antialiased()));
      painter->setPen(graph->pen());
      painter->drawPolyline(points);
    }
    if (&plot == PlotMotion) {
      const QCPScatterStyle& marks = GraphPeaks->scatterStyle();
      painter->setAntialiasing(smooth(QCP::aeScatters, GraphPeaks->antialiasedScatters()));
      marks.applyTo(painter.get(), GraphPeaks->pen());
      const QCPGraphDataContainer& peaks = *GraphPeaks->data();
      for (auto it = peaks.findBegin(drawnUntil, false); it != peaks.constEnd(); ++it)
        if (it->key > drawnUntil)
          marks.drawShape(painter.get(), GraphPeaks->coordsToPixels(it->key, it->value));
    }
  }
  painter.reset();
  buffer->donePainting();
  if (!drawn) return false;
  const QCPAxis* time = plot.xAxis;
  const int left = static_cast<int>(std::floor(time->coordToPixel(drawnUntil))) - PieceMargin;
  const int right = static_cast<int>(std::ceil(time->coordToPixel(LastTime()))) + PieceMargin;
  plot.update(QRect(left, rect->top(), right - left + 1, rect->height()).intersected(rect->rect()));
  return true;
}

// Draws the lines' layer again and repaints the part of the plot where the
// lines changed (FChanged, in pixels).
bool TGraphsForm::RedrawLines(QCustomPlot& plot) {
  const QSharedPointer<QCPAbstractPaintBuffer> buffer = LinesBuffer(plot);
  if (buffer.isNull()) return false;
  buffer->clear(Qt::transparent);
  TLayerAccess::DrawAll(*plot.layer(QStringLiteral("main")));
  buffer->setInvalidated(false);
  if (FChanged.isValid()) {
    const QRect changed =
        FChanged.toAlignedRect().adjusted(-PieceMargin, -PieceMargin, PieceMargin, PieceMargin);
    plot.update(changed.intersected(plot.axisRect()->rect()));
  }
  return true;
}

double TGraphsForm::LastTime() const {
  return FRecord.Size() > 0 ? FRecord.Sample(FRecord.Size() - 1).T : 0;
}

std::size_t TGraphsForm::FirstNewSample(int tab, std::size_t first, bool axesChanged,
                                        bool& rebuilt) {
  TShown& shown = FShown[tab];
  const std::size_t size = FRecord.Size();
  const std::uint64_t added = FRecord.SamplesAdded();
  rebuilt = axesChanged || shown.Generation != FRecord.Generation() || shown.Samples > added ||
            added - shown.Samples > size;
  FRebuilt |= rebuilt;
  const std::uint64_t before = shown.Samples;
  shown = {FRecord.Generation(), added};
  if (rebuilt) return first;
  return std::max(first, size - static_cast<std::size_t>(added - before));
}

// The graphs keep what they hold: each redraw adds the new samples and drops
// those before the span, so that nothing large is built or allocated.
bool TGraphsForm::FillMotion() {
  bool changed = FitTimeAxis(PlotMotion->xAxis, LastTime());
  const double start = PlotMotion->xAxis->range().lower;
  const std::size_t first = FirstSampleFrom(start);
  const auto [xs, vs, fs] = FMotionExtents.From(first);
  changed |=
      FitSharedZero({PlotMotion->yAxis, PlotMotion->yAxis2, GraphDrive->valueAxis()}, {xs, vs, fs});

  bool rebuilt = false;
  const std::size_t from = FirstNewSample(0, first, false, rebuilt);
  FeedTimeGraphs({GraphX, GraphV, GraphDrive}, MotionValues, FRecord, from, rebuilt, start);

  // The exact solution and the difference at the samples' times.
  const bool theory = GraphTheory->visible();
  const bool difference = GraphDifference->visible();
  if (rebuilt || !theory) GraphTheory->data()->clear();
  if (rebuilt || !difference) GraphDifference->data()->clear();
  if (theory || difference) {
    QVector<QCPGraphData> exact, apart;
    FRecord.ForEachSample(from, FRecord.Size(), [&](const TMotionSample& s) {
      const auto x = static_cast<double>(FExact.X(static_cast<Extended>(s.T)));
      if (theory) exact.append({s.T, x});
      if (difference) apart.append({s.T, s.X - x});
    });
    GraphTheory->data()->add(exact, true);
    GraphTheory->data()->removeBefore(start);
    GraphDifference->data()->add(apart, true);
    GraphDifference->data()->removeBefore(start);
  }
  if (difference) {
    double low = INFINITY, high = -INFINITY;
    for (const QCPGraphData& point : *GraphDifference->data()) {
      low = std::min(low, point.value);
      high = std::max(high, point.value);
    }
    changed |= FitAxis(GraphDifference->valueAxis(), low, high);
  }

  // One mark per pixel column of the time axis. While the axes stay, the
  // columns do, so the marks drawn stay too and new ones are only added.
  const std::size_t count = FRecord.PeakCount();
  std::size_t firstPeak = count;
  while (firstPeak > 0 && FRecord.Peak(firstPeak - 1).T >= start) --firstPeak;
  std::vector<double> across;
  across.reserve(count - firstPeak);
  for (std::size_t i = firstPeak; i < count; ++i)
    across.push_back(PlotMotion->xAxis->coordToPixel(FRecord.Peak(i).T));
  QVector<QCPGraphData> peaks;
  for (const std::size_t i : OneMarkPerColumn(across)) {
    const TMotionPeak& p = FRecord.Peak(firstPeak + i);
    peaks.append({p.T, p.X});
  }
  GraphPeaks->data()->set(peaks, true);
  return changed;
}

// The last Span seconds. Points closer than MinPhaseStep pixels to the one
// before are left out: a trace that runs round the same loop many times
// needs no more. New axes draw the whole trace again.
bool TGraphsForm::FillPhase() {
  const std::size_t size = FRecord.Size();
  const double start = LastTime() - Span;
  const std::size_t first = FirstSampleFrom(start);
  const auto [xs, vs] = FPhaseExtents.From(first);
  bool changed = FitAxis(PlotPhase->xAxis, xs.Low, xs.High);
  changed |= FitAxis(PlotPhase->yAxis, vs.Low, vs.High);

  bool rebuilt = false;
  const std::size_t from = FirstNewSample(1, first, changed, rebuilt);
  QCPCurveDataContainer& data = *CurvePhase->data();
  if (rebuilt) data.clear();
  const QCPAxis* xAxis = PlotPhase->xAxis;
  const QCPAxis* yAxis = PlotPhase->yAxis;
  double lastX = INFINITY, lastY = INFINITY;
  // Where the trace changes: the points it drops (and the first it keeps)
  // and the points it gains (and the one they go on from).
  const auto changedAt = [this](double x, double y) { FChanged |= QRectF(x, y, 1, 1); };
  if (!data.isEmpty()) {
    const QCPCurveData& kept = *(data.constEnd() - 1);
    lastX = xAxis->coordToPixel(kept.key);
    lastY = yAxis->coordToPixel(kept.value);
    changedAt(lastX, lastY);
  }
  for (auto it = data.constBegin(); it != data.constEnd(); ++it) {
    changedAt(xAxis->coordToPixel(it->key), yAxis->coordToPixel(it->value));
    if (it->t >= start) break;
  }
  QVector<QCPCurveData> points;
  std::size_t index = from;
  FRecord.ForEachSample(from, size, [&](const TMotionSample& s) {
    const bool newest = ++index == size;
    const double px = xAxis->coordToPixel(s.X);
    const double py = yAxis->coordToPixel(s.V);
    if (std::fabs(px - lastX) + std::fabs(py - lastY) >= MinPhaseStep || newest) {
      points.append({s.T, s.X, s.V});
      lastX = px;
      lastY = py;
      changedAt(px, py);
    }
  });
  data.add(points, true);
  data.removeBefore(start);
  return changed;
}

bool TGraphsForm::FillEnergy() {
  bool changed = FitTimeAxis(PlotEnergy->xAxis, LastTime());
  const double start = PlotEnergy->xAxis->range().lower;
  const std::size_t first = FirstSampleFrom(start);
  TExtent es;
  for (const TExtent& extent : FEnergyExtents.From(first)) es.Take(extent);
  changed |= FitAxis(PlotEnergy->yAxis, std::min(es.Low, 0.0), es.High);

  bool rebuilt = false;
  const std::size_t from = FirstNewSample(2, first, false, rebuilt);
  FeedTimeGraphs({GraphKinetic, GraphPotential, GraphTotal}, EnergyValues, FRecord, from, rebuilt,
                 start);
  return changed;
}

void TGraphsForm::ParametersChanged() {
  FExact = TExactMotion(FAdapter.Parameters(), FAdapter.Model().FGravity);
  ShowTheoryHints();
  ShowTheory();
}

// Whether the exact solution can be shown, and the boxes' hints: what they
// show, or why there is no exact solution for these parameters.
void TGraphsForm::ShowTheoryHints() {
  QString why;
  switch (FExact.Refusal()) {
    case TExactMotion::TRefusal::None:
      break;
    case TExactMotion::TRefusal::NoMass:
      why = tr("Brak rozwiązania dokładnego: masa m musi być dodatnia.");
      break;
    case TExactMotion::TRefusal::FrictionAndOthers:
      why =
          tr("Brak rozwiązania w postaci zamkniętej: tarcie suche razem z siłą lepkości "
             "lub wymuszeniem.");
      break;
    case TExactMotion::TRefusal::FrictionNoSpring:
      why = tr("Rozwiązanie dokładne tarcia suchego wymaga sprężyny (k > 0).");
      break;
    case TExactMotion::TRefusal::Degenerate:
      why = tr("Brak rozwiązania dokładnego dla stałej siły (w = 0) bez sprężyny.");
      break;
  }
  const bool available = FExact.Available();
  TheoryBox->setEnabled(available);
  DifferenceBox->setEnabled(available);
  TheoryBox->setToolTip(available ? tr("Rozwiązanie dokładne z tych samych warunków "
                                       "początkowych, linią przerywaną")
                                  : why);
  DifferenceBox->setToolTip(available ? tr("Położenie symulowane minus dokładne, na osobnej osi")
                                      : why);
}

void TGraphsForm::ShowTheory() {
  const bool available = FExact.Available();
  const bool theory = available && TheoryBox->isChecked();
  const bool difference = available && DifferenceBox->isChecked();
  const bool was = GraphTheory->visible() || GraphDifference->visible();
  GraphTheory->setVisible(theory);
  GraphDifference->setVisible(difference);
  GraphDifference->valueAxis()->setVisible(difference);
  for (auto [graph, shown] :
       {std::pair{GraphTheory, theory}, std::pair{GraphDifference, difference}}) {
    if (shown)
      graph->addToLegend();
    else
      graph->removeFromLegend();
  }
  if (!theory && !difference && !was) return;
  // The lines of the x(t) tab are filled again, with or without the theory.
  FShown[0] = TShown();
  FBehind = true;
  if (Showing() && Tabs->currentWidget() == PlotMotion) Redraw();
}

void TGraphsForm::FeedBalance() {
  const std::uint64_t added = FRecord.SamplesAdded();
  const std::size_t size = FRecord.Size();
  const std::array<QCPGraph*, 6> lines = {GraphMechanical, GraphViscousWork, GraphFrictionWork,
                                          GraphDriveWork,  GraphChanges,     GraphResidual};
  std::size_t from = 0;
  if (FBalanceShown.Generation != FRecord.Generation() || FBalanceShown.Samples > added ||
      added - FBalanceShown.Samples > size) {
    // From the reset, or from the oldest sample held when the window missed
    // more than the record keeps.
    FBalance.Restart();
    for (QCPGraph* graph : lines) graph->data()->clear();
    FBalanceCleared = true;
  } else {
    from = size - static_cast<std::size_t>(added - FBalanceShown.Samples);
  }
  FBalanceShown = {FRecord.Generation(), added};
  if (from >= size) return;
  std::array<QVector<QCPGraphData>, 6> points;
  FRecord.ForEachSampleAndChange(
      from, size,
      [&](const TMotionSample& s) {
        FBalance.Add(s);
        const TEnergyBalance::TRow row = FBalance.Current();
        const std::array<double, 6> values = {row.Mechanical, row.Viscous, row.Friction,
                                              row.Drive,      row.Changes, row.Residual};
        for (std::size_t i = 0; i < 6; ++i) points[i].append({row.T, values[i]});
      },
      [&](const TLawChange& change) { FBalance.ChangeLaw(change); });
  const double start = LastTime() - Span - TimeStep;
  for (std::size_t i = 0; i < 6; ++i) {
    lines[i]->data()->add(points[i], true);
    lines[i]->data()->removeBefore(start);
  }
}

bool TGraphsForm::FillBalance() {
  bool changed = FitTimeAxis(PlotBalance->xAxis, LastTime());
  const double start = PlotBalance->xAxis->range().lower;
  double low = 0, high = 0;
  for (QCPGraph* graph : {GraphMechanical, GraphViscousWork, GraphFrictionWork, GraphDriveWork,
                          GraphChanges, GraphResidual}) {
    graph->data()->removeBefore(start);
    for (const QCPGraphData& point : *graph->data()) {
      low = std::min(low, point.value);
      high = std::max(high, point.value);
    }
  }
  changed |= FitAxis(PlotBalance->yAxis, low, high);
  FRebuilt |= FBalanceCleared;
  FBalanceCleared = false;
  const QCPGraphDataContainer& drawn = *GraphMechanical->data();
  FBalanceDrawnUntil = drawn.isEmpty() ? -INFINITY : (drawn.constEnd() - 1)->key;
  return changed;
}

int TGraphsForm::HelpContextInView() const {
  if (Tabs->currentWidget() == PlotBalance) return help::EnergyBalance;
  const QWidget* focus = focusWidget();
  if (focus == TheoryBox || focus == DifferenceBox) return help::Theory;
  return WindowHelpContext();
}

QByteArray TGraphsForm::DataBytes() const {
  const std::string text = MotionCsv(FRecord);
  return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

QCustomPlot& TGraphsForm::PlotInView() {
  auto* plot = static_cast<QCustomPlot*>(Tabs->currentWidget());
  if (FBehind) Redraw();
  plot->replot(QCustomPlot::rpImmediateRefresh);
  return *plot;
}

QString TGraphsForm::PictureTitle() const {
  return windowTitle() + QStringLiteral(": ") + Tabs->tabText(Tabs->currentIndex());
}

QString TGraphsForm::PictureTitleLine() const { return ParametersLine(FAdapter.Parameters()); }

QString TGraphsForm::ProposedFileName(TSaveKind kind) const {
  const QString tag = ParametersFileTag(FAdapter.Parameters());
  return kind == TSaveKind::Data ? tr("ruch_%1.csv").arg(tag) : tr("wykres_%1.png").arg(tag);
}
