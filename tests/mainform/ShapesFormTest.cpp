// SPDX-License-Identifier: GPL-3.0-or-later
// The main window on Qt's offscreen platform: start-up state, ticks, help
// contexts, hints, access keys, resizing, shut-down and errors.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <qcustomplot.h>
#include "ShownFormFixture.h"
#include "TErrorBox.h"
#include "TSimulationAdapter.h"

#include "ShapesFormFixture.h"
#include "TGraphsForm.h"
#include "THelpViewer.h"
#include "TNumIO.h"
#include "TNumLab.h"
#include "TPaintBox.h"
#include "TShapesForm.h"
#include "TUpDown.h"
#include "WavorinVersion.h"

namespace {

// State() reads the actions and the timer, so "S-R stopped" means Start and Reset enabled, Stop
// disabled and Timer1 inactive. The numbers below are the baseline that later tests return to
// after Reset.
TEST_F(ShapesFormTest, StartsIdleWithTheDefaultScene) {
  EXPECT_EQ(Form->windowTitle(), "Falora");
  EXPECT_EQ(State(), "S-R stopped");
  EXPECT_EQ(Find<QTimer>("Timer1")->interval(), 75);
  EXPECT_EQ(Find<QTimer>("Timer1")->timerType(), Qt::PreciseTimer);
  EXPECT_EQ(Find<TNumLab>("NumLab1")->ValueText(), "0.00");
  EXPECT_TRUE(Find<QLineEdit>("Edit2")->text().isEmpty());
  // The readout matches the square root of spring constant over mass: with 10 and 0.5 that is
  // sqrt(20) = 4.472.
  EXPECT_EQ(Find<QLineEdit>("Edit1")->text(), "4.472");
  EXPECT_TRUE(Find<QLineEdit>("Edit1")->isReadOnly());
  // The block's left edge follows from x = 2.0 by the mapping used in the tick test: Round((7 + 2)
  // * 40 + 40) + 1 = 401.
  EXPECT_EQ(Form->Scene().FBlock->FLeft, 401);
  EXPECT_EQ(Form->Scene().FBlock->FRight, 459);
  EXPECT_EQ(Form->Model().FX, EXTENDED_LITERAL(2.0));
  EXPECT_EQ(Form->centralWidget()->size(), QSize(695, 304));
  EXPECT_EQ(Find<TPaintBox>("PaintBox1")->geometry(), QRect(8, 40, 681, 113));
  // The focus widget is null unless one of the application's windows is active, so the test
  // activates the form and waits before asking for it.
  Form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
  EXPECT_EQ(QApplication::focusWidget(), Find<TNumIO>("NumIO1"));
}

// Measures each caption with the label's own font, so a longer caption or a wider font fails here
// instead of being cut off on screen.
TEST_F(ShapesFormTest, EveryLabelFitsItsDesignedWidth) {
  for (QLabel* label : Form->centralWidget()->findChildren<QLabel*>()) {
    const int width = QFontMetrics(label->font()).horizontalAdvance(label->text());
    EXPECT_LE(width, label->width()) << label->objectName().toStdString();
  }
  // The two UTF-8 bytes must arrive as the single character omega, which a Latin-1 conversion
  // would turn into two.
  EXPECT_EQ(Find<QLabel>("Label20")->text(), QString::fromUtf8("\u03c9"));
}

// Ticks are called directly rather than awaited from Timer1. No event loop runs between the calls,
// so the timer cannot slip in an extra step and the expected numbers stay exact.
TEST_F(ShapesFormTest, TicksMoveTheBlockTheTimeAndThePeak) {
  Find<QAction>("ActionStart")->trigger();
  Form->Simulation().Tick();
  // t = 0.075000000000000000125 is shown as the double nearest to it, 0.07499...
  EXPECT_EQ(Find<TNumLab>("NumLab1")->ValueText(), "0.07");
  EXPECT_EQ(Form->Scene().FBlock->FLeft, 397);  // x = 1.8885...: Round(8.8885 * 40 + 40) + 1
  // Nineteen ticks give t = 19 * 0.075 = 1.425, just past the natural period 2 * pi / 4.472 =
  // 1.405. The block has then swung back to its largest x, and Edit2 shows that peak as 2.00.
  for (int tick = 2; tick <= 19; ++tick) Form->Simulation().Tick();
  EXPECT_EQ(Find<QLineEdit>("Edit2")->text(), "2.00");
  EXPECT_EQ(Find<TNumLab>("NumLab1")->ValueText(), "1.43");
  EXPECT_TRUE(Errors.empty());
}

TEST_F(ShapesFormTest, StopThenStartResumesWhereItStopped) {
  Find<QAction>("ActionStart")->trigger();
  Form->Simulation().Tick();
  Find<QAction>("ActionStop")->trigger();
  // Time and position are taken after Stop and compared exactly after the second Start, so a Start
  // that reinitialised the model would fail.
  const Extended t = Form->Model().FTime;
  const Extended x = Form->Model().FX;
  Find<QAction>("ActionStart")->trigger();
  EXPECT_EQ(Form->Model().FTime, t);
  EXPECT_EQ(Form->Model().FX, x);
  Form->Simulation().Tick();
  // The second tick adds to the kept time: 0.075 + 0.075 = 0.15. A restart from zero would show
  // 0.07 again.
  EXPECT_EQ(Find<TNumLab>("NumLab1")->ValueText(), "0.15");
}

TEST_F(ShapesFormTest, ResetWhileRunningRestoresTheInitialState) {
  Find<QAction>("ActionStart")->trigger();
  // Twenty ticks go one past the nineteen that are enough to fill Edit2 with a peak.
  for (int tick = 0; tick < 20; ++tick) Form->Simulation().Tick();
  // Without a peak on display, the later check that Reset empties Edit2 would prove nothing, hence
  // the assertion.
  ASSERT_FALSE(Find<QLineEdit>("Edit2")->text().isEmpty());
  Find<QAction>("ActionReset")->trigger();
  EXPECT_EQ(State(), "S-R stopped");
  EXPECT_EQ(Form->Model().FX, EXTENDED_LITERAL(2.0));
  EXPECT_EQ(Form->Model().FTime, EXTENDED_LITERAL(0.0));
  EXPECT_EQ(Find<TNumLab>("NumLab1")->ValueText(), "0.00");
  EXPECT_TRUE(Find<QLineEdit>("Edit2")->text().isEmpty());
  EXPECT_EQ(Form->Scene().FBlock->FLeft, 401);
}

// A zero mass is accepted while typing and fails only when a tick divides by it. The failed tick
// must leave time, block and previous position as they were, and must stop the motion so that the
// error is not raised again by the timer.
TEST_F(ShapesFormTest, TickErrorStopsTheMotionAndReportsOnce) {
  Find<TNumIO>("NumIO1")->setText("0");
  EXPECT_EQ(Form->Model().FMass, EXTENDED_LITERAL(0.0));
  EXPECT_TRUE(Errors.empty()) << "typing m = 0 raises no error";
  const int blockLeft = Form->Scene().FBlock->FLeft;
  Find<QAction>("ActionStart")->trigger();
  Form->Simulation().Tick();
  // Asserted rather than expected, because the next line indexes the first message.
  ASSERT_EQ(Errors.size(), 1u);
  EXPECT_EQ(Errors[0], "Floating point division by zero");
  EXPECT_EQ(State(), "S-R stopped");
  EXPECT_EQ(Find<TNumLab>("NumLab1")->ValueText(), "0.00");
  EXPECT_EQ(Form->Scene().FBlock->FLeft, blockLeft);
  // The stored previous position still equals the starting x, so the failed step did not get as
  // far as changing the model's history.
  EXPECT_EQ(Form->Model().FXPrev1, EXTENDED_LITERAL(2.0));

  // Reset recovers, and a valid mass runs again.
  Find<TNumIO>("NumIO1")->setText("0.5");
  Find<QAction>("ActionReset")->trigger();
  Find<QAction>("ActionStart")->trigger();
  Form->Simulation().Tick();
  // The list still holds the earlier message, so a size of one means that the tick with the valid
  // mass added none.
  EXPECT_EQ(Errors.size(), 1u);
  EXPECT_EQ(Find<TNumLab>("NumLab1")->ValueText(), "0.07");
}

TEST_F(ShapesFormTest, OnlyTheToolButtonsHaveHints) {
  const std::map<QString, QString> hints = {{"ToolButton1", "Start motion"},
                                            {"ToolButton2", "Suspend motion"},
                                            {"ToolButton3", "Reset and stop system"}};
  for (QWidget* widget : Form->findChildren<QWidget*>()) {
    const auto it = hints.find(widget->objectName());
    if (it != hints.end())
      EXPECT_EQ(widget->toolTip(), it->second);
    else
      EXPECT_TRUE(widget->toolTip().isEmpty()) << widget->objectName().toStdString();
  }
  // A QAction without a tooltip of its own offers its caption as one, so menus must keep tooltips
  // switched off for no hints to appear there.
  for (QMenu* menu : Form->findChildren<QMenu*>()) EXPECT_FALSE(menu->toolTipsVisible());
}

// Access keys must differ within one menu or bar. Program already takes P, so Pomoc gets O, giving
// P, R, W, E and O across the bar.
TEST_F(ShapesFormTest, MenusShowComputedAccessKeys) {
  EXPECT_EQ(Find<QMenu>("File1")->title(), "&Program");
  EXPECT_EQ(Find<QMenu>("Motion1")->title(), "&Ruch");
  EXPECT_EQ(Find<QMenu>("View1")->title(), "&Widok");
  EXPECT_EQ(Find<QMenu>("Experiments1")->title(), "&Eksperymenty");
  EXPECT_EQ(Find<QMenu>("Help1")->title(), "P&omoc");
  const QList<QAction*> bar = Find<QMenuBar>("MainMenu1")->actions();
  // The size is asserted before the entries are read by index up to 4.
  ASSERT_EQ(bar.size(), 5);
  EXPECT_EQ(bar[2], Find<QMenu>("View1")->menuAction()) << "Widok stands between Ruch and Pomoc";
  EXPECT_EQ(bar[4], Find<QMenu>("Help1")->menuAction());
  const std::vector<std::pair<QAction*, QString>> items = {
      {Find<QAction>("Exit1"), "&Koniec"},       {Find<QAction>("Start1"), "&Start"},
      {Find<QAction>("Suspend1"), "&Zatrzymaj"}, {Find<QAction>("Reset1"), "&Resetuj"},
      {Find<QAction>("Charts1"), "&Wykresy"},    {Find<QAction>("Resonance1"), "&Rezonans"},
      {Find<QAction>("Help2"), "&Indeks"},       {Find<QAction>("AboutShapes1"), "&O..."}};
  for (const auto& [item, caption] : items) {
    // The menu items are separate actions from the commands they stand for, so the ampersand
    // belongs to the item only.
    EXPECT_EQ(item->text(), caption);
    EXPECT_TRUE(item->shortcut().isEmpty());
  }
  // The commands keep their own captions.
  EXPECT_EQ(Find<QAction>("ActionStart")->text(), "Start");
  EXPECT_EQ(Find<QAction>("ActionAbout")->text(), "O...");
  EXPECT_FALSE(Find<QAction>("Start1")->icon().isNull());
  EXPECT_TRUE(Find<QAction>("Exit1")->icon().isNull());
}

// Every menu of the menu bar, whichever the form holds, is set up alike:
// an access key, the menu style (highlighted disabled items) and its items'
// access keys.
TEST_F(ShapesFormTest, EveryMenuOfTheBarIsSetUp) {
  auto* bar = Form->findChild<QMenuBar*>("MainMenu1");
  // Stops the test at once, since the loop below dereferences the bar.
  ASSERT_NE(bar, nullptr);
  int menus = 0;
  for (QAction* entry : bar->actions()) {
    QMenu* menu = entry->menu();
    // An entry of the bar may be a plain action without a submenu, and there is nothing to inspect
    // in that case.
    if (menu == nullptr) continue;
    ++menus;
    EXPECT_TRUE(menu->title().contains('&')) << menu->objectName().toStdString();
    // The hint is asked of the menu's own style with the menu passed along, because a style may
    // answer differently for each widget. It is what lets the arrow keys reach a disabled item.
    EXPECT_TRUE(menu->style()->styleHint(QStyle::SH_Menu_AllowActiveAndDisabled, nullptr, menu))
        << menu->objectName().toStdString();
    for (QAction* item : menu->actions()) {
      // Separators carry no caption and so can have no access key.
      if (item->isSeparator()) continue;
      EXPECT_TRUE(item->text().contains('&')) << item->text().toStdString();
    }
  }
  // Guards against a pass with nothing checked: an empty bar would skip the loop body altogether.
  EXPECT_GE(menus, 3);
}

TEST_F(ShapesFormTest, F1InAFieldOpensTheParameterHelp) {
  Form->activateWindow();
  // setFocus only takes effect at once in an active window; otherwise Qt just remembers the wish
  // and the field would not have the focus when F1 arrives.
  ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
  Find<TNumIO>("NumIO3")->setFocus();
  QTest::keyClick(Find<TNumIO>("NumIO3"), Qt::Key_F1);
  // The viewer does not exist until help is first asked for, so the pointer is checked before its
  // context is read.
  ASSERT_NE(Form->HelpViewer(), nullptr);
  EXPECT_EQ(Form->HelpViewer()->CurrentContext(), 109);
  EXPECT_TRUE(Form->HelpViewer()->isVisible());
}

TEST_F(ShapesFormTest, F1ElsewhereDoesNothing) {
  Form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
  Find<QLineEdit>("Edit1")->setFocus();
  QTest::keyClick(Find<QLineEdit>("Edit1"), Qt::Key_F1);
  // The viewer is not even created, which is a stronger result than a hidden one.
  EXPECT_EQ(Form->HelpViewer(), nullptr);
}

// One viewer serves the three cases in turn. Their contexts differ (105, 101, 108), so a viewer
// left on the previous page would fail the next case. Suspend1 is disabled at start-up, so the
// first case also covers help on a disabled item.
TEST_F(ShapesFormTest, F1OnAHighlightedMenuItemOpensItsContext) {
  const struct {
    QMenu* Menu;
    QAction* Item;
    int Context;
  } cases[] = {{Find<QMenu>("Motion1"), Find<QAction>("Suspend1"), 105},
               {Find<QMenu>("File1"), Find<QAction>("Exit1"), 101},
               {Find<QMenu>("Help1"), Find<QAction>("AboutShapes1"), 108}};
  for (const auto& c : cases) {
    c.Menu->popup(Form->mapToGlobal(QPoint(10, 10)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(c.Menu));
    // Highlight the item with the keyboard, as a user would.
    for (int i = 0; i < 10 && c.Menu->activeAction() != c.Item; ++i)
      QTest::keyClick(c.Menu, Qt::Key_Down);
    // The search gives up after ten Down presses, so an item the keyboard cannot reach fails here
    // instead of looping forever.
    ASSERT_EQ(c.Menu->activeAction(), c.Item);
    QTest::keyClick(c.Menu, Qt::Key_F1);
    ASSERT_NE(Form->HelpViewer(), nullptr);
    EXPECT_EQ(Form->HelpViewer()->CurrentContext(), c.Context);
    // Closes the popup so that the next case opens its menu with no other one in the way.
    c.Menu->close();
  }
}

TEST_F(ShapesFormTest, F1InAMenuWithNothingHighlightedOpensTheContents) {
  Find<QMenu>("Motion1")->popup(Form->mapToGlobal(QPoint(10, 10)));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(Find<QMenu>("Motion1")));
  // A freshly opened popup must have no active item, or F1 would ask for that item's context
  // instead of the contents, which are context 0.
  ASSERT_EQ(Find<QMenu>("Motion1")->activeAction(), nullptr);
  QTest::keyClick(Find<QMenu>("Motion1"), Qt::Key_F1);
  ASSERT_NE(Form->HelpViewer(), nullptr);
  EXPECT_EQ(Form->HelpViewer()->CurrentContext(), 0);
  Find<QMenu>("Motion1")->close();
}

// A highlighted disabled item keeps a visible highlight bar, so the user sees
// what F1 will open.
TEST_F(ShapesFormTest, AHighlightedDisabledMenuItemShowsItsHighlight) {
  // The test is only meaningful while the item is disabled, which it is because the motion has not
  // been started.
  ASSERT_FALSE(Find<QAction>("Suspend1")->isEnabled());
  Find<QMenu>("Motion1")->popup(Form->mapToGlobal(QPoint(10, 10)));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(Find<QMenu>("Motion1")));
  for (int i = 0; i < 5 && Find<QMenu>("Motion1")->activeAction() != Find<QAction>("Suspend1"); ++i)
    QTest::keyClick(Find<QMenu>("Motion1"), Qt::Key_Down);
  ASSERT_EQ(Find<QMenu>("Motion1")->activeAction(), Find<QAction>("Suspend1"));
  const QImage menu = Find<QMenu>("Motion1")->grab().toImage();
  const QColor highlight =
      Find<QMenu>("Motion1")->palette().color(QPalette::Active, QPalette::Highlight);
  // Gives the fraction of an item's pixels that have exactly the highlight colour, from 0.0 to
  // 1.0. Clipping the item's rectangle to the menu keeps the pixel reads inside the image.
  const auto highlightShare = [&](QAction* item) {
    const QRect r = Find<QMenu>("Motion1")->actionGeometry(item) & menu.rect();
    int count = 0;
    // QRect's bottom and right are the last pixels inside the rectangle, so both loops include
    // them.
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x) count += menu.pixelColor(x, y) == highlight;
    return static_cast<double>(count) / (r.width() * r.height());
  };
  // Text and edges take some of the pixels, so more than half is asked for rather than all. The
  // item that is not highlighted must have none.
  EXPECT_GT(highlightShare(Find<QAction>("Suspend1")), 0.5);
  EXPECT_EQ(highlightShare(Find<QAction>("Start1")), 0.0);
  Find<QMenu>("Motion1")->close();
}

TEST_F(ShapesFormTest, HelpCommandOpensTheContents) {
  Find<QAction>("ActionHelp")->trigger();
  ASSERT_NE(Form->HelpViewer(), nullptr);
  EXPECT_EQ(Form->HelpViewer()->CurrentContext(), 0);
  // The pointer is kept to compare after the second trigger, which must show the same object again
  // and not build another.
  THelpViewer* viewer = Form->HelpViewer();
  Find<QAction>("ActionHelp")->trigger();
  EXPECT_EQ(Form->HelpViewer(), viewer) << "the viewer is reused";
  EXPECT_EQ(viewer->parent(), Form.get());
  EXPECT_FALSE(viewer->isModal());
}

TEST_F(ShapesFormTest, ResizingGrowsOnlyTheDrawingArea) {
  std::map<QString, QRect> before;
  // Only direct children are compared, because deeper widgets have geometry relative to their own
  // parent. The lambda is called afresh before and after the resize.
  const auto controls = [this] {
    return Form->centralWidget()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
  };
  // Rectangles are stored by object name, so two children sharing a name would both be compared
  // with the later one's rectangle.
  for (QWidget* w : controls()) before[w->objectName()] = w->geometry();
  const int frameRight = Form->Scene().FFrame->FRight;
  Form->resize(Form->size() + QSize(100, 60));
  // Delivers the pending resize and layout events before the geometry is read.
  QApplication::processEvents();
  for (QWidget* w : controls()) {
    if (w == Find<TPaintBox>("PaintBox1")) continue;
    EXPECT_EQ(w->geometry(), before[w->objectName()]) << w->objectName().toStdString();
  }
  // The drawing area takes the whole increase: 681 + 100 = 781 wide and 113 + 60 = 173 high, with
  // its top left corner unmoved.
  EXPECT_EQ(Find<TPaintBox>("PaintBox1")->geometry(), QRect(8, 40, 781, 173));
  // The scene keeps its own coordinates, so the larger area shows more room and does not stretch
  // the frame.
  EXPECT_EQ(Form->Scene().FFrame->FRight, frameRight);
}

TEST_F(ShapesFormTest, ExitWhileRunningClosesWithoutAQuestion) {
  Find<QAction>("ActionStart")->trigger();
  Find<QAction>("ActionExit")->trigger();
  // Exit hides the window but does not delete it. The fixture still owns the form, which is why
  // its timer can be examined afterwards.
  EXPECT_FALSE(Form->isVisible());
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_FALSE(Find<QTimer>("Timer1")->isActive());
}

TEST_F(ShapesFormTest, HelpViewerClosesWithTheWindow) {
  Find<QAction>("ActionHelp")->trigger();
  ASSERT_TRUE(Form->HelpViewer()->isVisible());
  Form->close();
  EXPECT_FALSE(Form->HelpViewer()->isVisible());
}

TEST_F(ShapesFormTest, AboutShowsTheStandardInformationBox) {
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QString title;
  QString details;
  qsizetype allButtons = 0;
  QList<QMessageBox::StandardButton> buttons;
  // The box runs its own event loop and holds up trigger() until it is dismissed. The inspection
  // must therefore be queued beforehand, and it copies what it needs into locals that outlive the
  // box.
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    title = box->windowTitle();
    text = box->text();
    icon = box->icon();
    details = box->detailedText();
    allButtons = box->buttons().size();
    // Standard buttons are listed separately from the total count, so an extra custom button would
    // show up in allButtons even though it is missing from the list.
    for (QAbstractButton* button : box->buttons())
      if (box->standardButton(button) != QMessageBox::NoButton)
        buttons.append(box->standardButton(button));
    // Ends the box's event loop; without it the trigger below would never return.
    box->accept();
  });
  Find<QAction>("ActionAbout")->trigger();
  EXPECT_EQ(text, "Wavorin application\nby the Wavorin authors");
  EXPECT_EQ(icon, QMessageBox::Information);
  EXPECT_EQ(buttons, QList<QMessageBox::StandardButton>{QMessageBox::Ok});
  // One button and no details: the version and the licence stand in the
  // help's first section instead.
  EXPECT_EQ(allButtons, 1);
  EXPECT_TRUE(details.isEmpty()) << details.toStdString();
  Find<QAction>("ActionHelp")->trigger();
  const QString help = Form->HelpViewer()->toPlainText();
  EXPECT_TRUE(help.contains(QStringLiteral("wersja " WAVORIN_VERSION)))
      << help.left(600).toStdString();
  EXPECT_TRUE(help.contains("GPL-3.0-or-later"));
}

// The graphs window: opened by Alt+W, W as a user would, one instance owned
// by the main window, drawn after each tick and from the initial state again
// after Reset, closed with the main window.
TEST_F(ShapesFormTest, GraphsWindowOpensFromTheViewMenuAndFollowsTheMotion) {
  // Alt+W is sent to the main window, which has to be active for the access key of its menu bar to
  // work.
  Form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
  ASSERT_EQ(Form->GraphsForm(), nullptr) << "made on first use";
  QTest::keyClick(Form.get(), Qt::Key_W, Qt::AltModifier);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(Find<QMenu>("View1")));
  // The menu is open now, so a plain W picks the item Wykresy by its access key.
  QTest::keyClick(Find<QMenu>("View1"), Qt::Key_W);
  TGraphsForm* graphs = Form->GraphsForm();
  ASSERT_NE(graphs, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(graphs));
  EXPECT_EQ(graphs->parent(), Form.get());
  EXPECT_TRUE(graphs->isWindow());
  EXPECT_FALSE(graphs->isModal());
  EXPECT_EQ(graphs->GraphX->dataCount(), 1) << "the initial state";

  Find<QAction>("ActionStart")->trigger();
  Form->Simulation().Tick();
  Form->Simulation().Tick();
  // Each tick adds 75 points to the initial one, so two ticks give 2 * 75 + 1 = 151.
  EXPECT_EQ(graphs->GraphX->dataCount(), 2 * 75 + 1);
  // constEnd() points past the last element, so one step back is the newest point. The plot stores
  // doubles, so the model's value is converted before the exact comparison.
  EXPECT_EQ((graphs->GraphX->data()->constEnd() - 1)->value, static_cast<double>(Form->Model().FX));
  Find<QAction>("ActionStop")->trigger();
  EXPECT_EQ(graphs->GraphX->dataCount(), 2 * 75 + 1) << "kept while suspended";

  Find<QAction>("ActionCharts")->trigger();
  EXPECT_EQ(Form->GraphsForm(), graphs) << "one instance";

  Find<QAction>("ActionReset")->trigger();
  EXPECT_EQ(graphs->GraphX->dataCount(), 1);
  // The record behind the graph is cut back to the initial state as well, not only the drawn
  // curve.
  EXPECT_EQ(Form->Adapter().Record().Size(), 1u);
  EXPECT_TRUE(Errors.empty());

  Form->close();
  EXPECT_FALSE(graphs->isVisible());
}

TEST_F(ShapesFormTest, HiddenGraphsWindowIsNotDrawn) {
  Find<QAction>("ActionCharts")->trigger();
  TGraphsForm* graphs = Form->GraphsForm();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(graphs));
  graphs->hide();
  // The count is taken after hiding, so only redraws caused by the ticks could change it.
  const int redraws = graphs->Redraws();
  Find<QAction>("ActionStart")->trigger();
  for (int tick = 0; tick < 3; ++tick) Form->Simulation().Tick();
  EXPECT_EQ(graphs->Redraws(), redraws);
  Find<QAction>("ActionCharts")->trigger();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(graphs));
  // The motion was recorded while the window was hidden, and showing it again draws the lot: 3 *
  // 75 + 1 = 226 points.
  EXPECT_EQ(graphs->GraphX->dataCount(), 3 * 75 + 1);
}

TEST_F(ShapesFormTest, F1InTheGraphsWindowOpensItsHelp) {
  Find<QAction>("ActionCharts")->trigger();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(Form->GraphsForm()));
  // The key goes to the graphs window, yet the help opens in the viewer held by the main window,
  // at context 110.
  QTest::keyClick(Form->GraphsForm(), Qt::Key_F1);
  ASSERT_NE(Form->HelpViewer(), nullptr);
  EXPECT_EQ(Form->HelpViewer()->CurrentContext(), 110);
}

}  // namespace
