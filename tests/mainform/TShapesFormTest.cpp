// The main window on Qt's offscreen platform: start-up state, run control,
// ticks, help contexts, hints, access keys, resizing, shut-down and errors.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <qcustomplot.h>
#include "AccessKeys.h"
#include "ShownFormFixture.h"
#include "TErrorBox.h"

#include "TGraphsForm.h"
#include "THelpViewer.h"
#include "TNumIO.h"
#include "TNumLab.h"
#include "TPaintBox.h"
#include "TShapesForm.h"
#include "TUpDown.h"

namespace {

// Drives a live main window through its commands, fields and key presses, then checks the
// controls, the oscillator model, the drawn scene and the child windows against each other. The
// fixture supplies the window as Form and the reported failures as Errors, and State() condenses
// the run state into one string for comparison. The motion tests start the run with ActionStart
// and then call Timer1Timer() themselves, so the number of ticks does not depend on elapsed real
// time. Tests that need focus or key input first wait for the window to be active or exposed. Two
// tests at the end of their groups check the access key rule without a window.
class ShapesFormTest : public ShownFormFixture {
 protected:
  // The enabled flags of Start, Stop, Reset and whether the timer runs.
  std::string State() const {
    std::string s;
    s += Form->ActionStart->isEnabled() ? 'S' : '-';
    s += Form->ActionStop->isEnabled() ? 'Z' : '-';
    s += Form->ActionReset->isEnabled() ? 'R' : '-';
    s += Form->Timer1->isActive() ? " running" : " stopped";
    return s;
  }
};

TEST_F(ShapesFormTest, StartsIdleWithTheDefaultScene) {
  EXPECT_EQ(Form->windowTitle(), "Falora");
  EXPECT_EQ(State(), "S-R stopped");
  EXPECT_EQ(Form->Timer1->interval(), 75);
  EXPECT_EQ(Form->Timer1->timerType(), Qt::PreciseTimer);
  EXPECT_EQ(Form->NumLab1->ValueText(), "0.00");
  EXPECT_TRUE(Form->Edit2->text().isEmpty());
  // 4.472 is the square root of 10 / 0.5, the default spring coefficient over the default mass.
  EXPECT_EQ(Form->Edit1->text(), "4.472");
  EXPECT_TRUE(Form->Edit1->isReadOnly());
  // The left edge follows from x = 2 as (2 + 7) * 40 + 40 + 1 = 401.
  EXPECT_EQ(Form->Scene().FBlock->FLeft, 401);
  EXPECT_EQ(Form->Scene().FBlock->FRight, 459);
  EXPECT_EQ(Form->Model().FX, 2.0L);
  EXPECT_EQ(Form->centralWidget()->size(), TShapesForm::DesignedClientSize);
  EXPECT_EQ(Form->PaintBox1->geometry(), QRect(8, 40, 681, 113));
  Form->activateWindow();
  // QApplication::focusWidget() is null while no window of the application is active, so the focus
  // check must wait for activation.
  ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
  EXPECT_EQ(QApplication::focusWidget(), Form->NumIO1);
}

TEST_F(ShapesFormTest, EveryLabelFitsItsDesignedWidth) {
  for (QLabel* label : Form->centralWidget()->findChildren<QLabel*>()) {
    // The advance is measured with the label's own font, so a substituted font that is too wide
    // shows up here, with the label's object name in the message.
    const int width = QFontMetrics(label->font()).horizontalAdvance(label->text());
    EXPECT_LE(width, label->width()) << label->objectName().toStdString();
  }
  EXPECT_EQ(Form->Label20->text(), QString::fromUtf8("\u03c9"));
}

// Command sequences and the run state they leave.
struct TStateCase {
  // Name becomes part of the test's name, Commands are object names of actions triggered in order,
  // and Expected is written in the format of State().
  const char* Name;
  std::vector<const char*> Commands;
  const char* Expected;
};

// The fixture already derives from the test base class, so only the parameter interface is added
// rather than TestWithParam.
class RunStateTest : public ShapesFormTest, public ::testing::WithParamInterface<TStateCase> {};

TEST_P(RunStateTest, CommandsMoveBetweenRunStates) {
  for (const char* command : GetParam().Commands) {
    QAction* action = Form->findChild<QAction*>(command);
    ASSERT_NE(action, nullptr) << command;
    // Triggering a disabled QAction does nothing, so without this check a sequence could skip a
    // command and still end in the expected state.
    ASSERT_TRUE(action->isEnabled()) << command << " is disabled";
    action->trigger();
  }
  EXPECT_EQ(State(), GetParam().Expected);
  // The menu items follow their commands.
  EXPECT_EQ(Form->Start1->isEnabled(), Form->ActionStart->isEnabled());
  EXPECT_EQ(Form->Suspend1->isEnabled(), Form->ActionStop->isEnabled());
  EXPECT_EQ(Form->Reset1->isEnabled(), Form->ActionReset->isEnabled());
  EXPECT_EQ(Form->ToolButton2->isEnabled(), Form->ActionStop->isEnabled());
}

// The lambda turns Name into the test's suffix, so each row needs a distinct Name made of
// characters GoogleTest accepts in a test name.
INSTANTIATE_TEST_SUITE_P(
    Commands, RunStateTest,
    ::testing::Values(
        TStateCase{"Start", {"ActionStart"}, "-ZR running"},
        TStateCase{"StartStop", {"ActionStart", "ActionStop"}, "S-R stopped"},
        TStateCase{"StartStopStart", {"ActionStart", "ActionStop", "ActionStart"}, "-ZR running"},
        TStateCase{"StartReset", {"ActionStart", "ActionReset"}, "S-R stopped"},
        TStateCase{"ResetWhileIdle", {"ActionReset", "ActionReset"}, "S-R stopped"},
        TStateCase{"HelpAndAboutKeepState", {"ActionStart", "ActionHelp"}, "-ZR running"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(ShapesFormTest, TicksMoveTheBlockTheTimeAndThePeak) {
  Form->ActionStart->trigger();
  // The handler is called directly; the running timer could add ticks of its own only through the
  // event loop, which is not entered here.
  Form->Timer1Timer();
  // t = 0.075000000000000000125 is shown as the double nearest to it, 0.07499...
  EXPECT_EQ(Form->NumLab1->ValueText(), "0.07");
  EXPECT_EQ(Form->Scene().FBlock->FLeft, 397);  // x = 1.8885...: Round(8.8885 * 40 + 40) + 1
  // Ticks 2 to 19 bring the time to 19 * 0.075 = 1.425 s. The undamped period is 2π / 4.472, about
  // 1.405 s, so the first return to the peak at 2.00 falls within tick 19; after 18 ticks, at 1.35
  // s, it is still ahead.
  for (int tick = 2; tick <= 19; ++tick) Form->Timer1Timer();
  EXPECT_EQ(Form->Edit2->text(), "2.00");
  EXPECT_EQ(Form->NumLab1->ValueText(), "1.43");
  EXPECT_TRUE(Errors.empty());
}

TEST_F(ShapesFormTest, StopThenStartResumesWhereItStopped) {
  Form->ActionStart->trigger();
  Form->Timer1Timer();
  Form->ActionStop->trigger();
  // Time and position are taken after Stop and compared exactly after Start, since resuming must
  // not recompute or reset either. The next tick then shows 2 * 0.075 = 0.15.
  const Extended t = Form->Model().FTime;
  const Extended x = Form->Model().FX;
  Form->ActionStart->trigger();
  EXPECT_EQ(Form->Model().FTime, t);
  EXPECT_EQ(Form->Model().FX, x);
  Form->Timer1Timer();
  EXPECT_EQ(Form->NumLab1->ValueText(), "0.15");
}

TEST_F(ShapesFormTest, ResetWhileRunningRestoresTheInitialState) {
  Form->ActionStart->trigger();
  // Twenty ticks reach 1.5 s, past the first peak at about 1.405 s, so the peak field has
  // something for Reset to clear.
  for (int tick = 0; tick < 20; ++tick) Form->Timer1Timer();
  ASSERT_FALSE(Form->Edit2->text().isEmpty());
  Form->ActionReset->trigger();
  EXPECT_EQ(State(), "S-R stopped");
  EXPECT_EQ(Form->Model().FX, 2.0L);
  EXPECT_EQ(Form->Model().FTime, 0.0L);
  EXPECT_EQ(Form->NumLab1->ValueText(), "0.00");
  EXPECT_TRUE(Form->Edit2->text().isEmpty());
  EXPECT_EQ(Form->Scene().FBlock->FLeft, 401);
}

TEST_F(ShapesFormTest, TickErrorStopsTheMotionAndReportsOnce) {
  // Setting the text updates the model at once, but the zero mass only matters when a step divides
  // by it, so the error belongs to the tick and not to the typing.
  Form->NumIO1->setText("0");
  EXPECT_EQ(Form->Model().FMass, 0.0L);
  EXPECT_TRUE(Errors.empty()) << "typing m = 0 raises no error";
  const int blockLeft = Form->Scene().FBlock->FLeft;
  Form->ActionStart->trigger();
  Form->Timer1Timer();
  // An assertion rather than an expectation, because Errors[0] is read next.
  ASSERT_EQ(Errors.size(), 1u);
  EXPECT_EQ(Errors[0], "Floating point division by zero");
  EXPECT_EQ(State(), "S-R stopped");
  // The failed tick must leave no partial result: the clock, the block and the earlier position
  // all keep their values from before it.
  EXPECT_EQ(Form->NumLab1->ValueText(), "0.00");
  EXPECT_EQ(Form->Scene().FBlock->FLeft, blockLeft);
  EXPECT_EQ(Form->Model().FXPrev1, 2.0L);

  // Reset recovers, and a valid mass runs again.
  Form->NumIO1->setText("0.5");
  Form->ActionReset->trigger();
  Form->ActionStart->trigger();
  Form->Timer1Timer();
  // The count is still the one from the failed tick, so the recovered run added no error.
  EXPECT_EQ(Errors.size(), 1u);
  EXPECT_EQ(Form->NumLab1->ValueText(), "0.07");
}

TEST_F(ShapesFormTest, OnlyTheToolButtonsHaveHints) {
  // Keyed by object name. Each child widget missing from the map must have an empty hint, so a new
  // control with a hint has to be added here.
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
  // A QAction without a tool tip of its own offers its text as one, which a menu would display if
  // its tool tips were visible.
  for (QMenu* menu : Form->findChildren<QMenu*>()) EXPECT_FALSE(menu->toolTipsVisible());
}

TEST_F(ShapesFormTest, MenusShowComputedAccessKeys) {
  EXPECT_EQ(Form->File1->title(), "&Program");
  EXPECT_EQ(Form->Motion1->title(), "&Ruch");
  EXPECT_EQ(Form->View1->title(), "&Widok");
  // Program has already taken P, so Pomoc moves on to its second letter.
  EXPECT_EQ(Form->Help1->title(), "P&omoc");
  const QList<QAction*> bar = Form->MainMenu1->actions();
  // The size is asserted first because entries 2 and 3 are indexed below.
  ASSERT_EQ(bar.size(), 4);
  EXPECT_EQ(bar[2], Form->View1->menuAction()) << "Widok stands between Ruch and Pomoc";
  EXPECT_EQ(bar[3], Form->Help1->menuAction());
  const std::vector<std::pair<QAction*, QString>> items = {
      {Form->Exit1, "&Koniec"},     {Form->Start1, "&Start"},    {Form->Suspend1, "&Zatrzymaj"},
      {Form->Reset1, "&Resetuj"},   {Form->Charts1, "&Wykresy"}, {Form->Help2, "&Indeks"},
      {Form->AboutShapes1, "&O..."}};
  for (const auto& [item, caption] : items) {
    EXPECT_EQ(item->text(), caption);
    EXPECT_TRUE(item->shortcut().isEmpty());
  }
  // The commands keep their own captions.
  EXPECT_EQ(Form->ActionStart->text(), "Start");
  EXPECT_EQ(Form->ActionAbout->text(), "O...");
  EXPECT_FALSE(Form->Start1->icon().isNull());
  EXPECT_TRUE(Form->Exit1->icon().isNull());
}

TEST(AccessKeysTest, KeepsFreeMarksAndGivesOthersTheirFirstFreeLetter) {
  // Keys are compared without regard to case and given out in list order. In the third row Stop
  // finds S taken and gets t, and Stos finds S and t taken and gets o. "&A" after "&a" has no
  // letter left and loses its mark, "&&" stays a literal ampersand, and "..." has nothing to mark.
  const struct {
    QStringList Captions;
    QStringList Shown;
  } cases[] = {
      {{"&Program", "Ruch", "&Pomoc"}, {"&Program", "&Ruch", "P&omoc"}},
      {{"Start", "Zatrzymaj", "Resetuj"}, {"&Start", "&Zatrzymaj", "&Resetuj"}},
      {{"Start", "Stop", "Stos"}, {"&Start", "S&top", "St&os"}},
      {{"&a", "&A"}, {"&a", "A"}},
      {{"R&&D", "x1", "..."}, {"&R&&D", "&x1", "..."}},
      {{"żółw", "Żaba"}, {"&żółw", "Ż&aba"}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(AssignAccessKeys(c.Captions), c.Shown) << c.Captions.join('|').toStdString();
}

TEST_F(ShapesFormTest, F1InAFieldOpensTheParameterHelp) {
  Form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
  Form->NumIO3->setFocus();
  QTest::keyClick(Form->NumIO3, Qt::Key_F1);
  ASSERT_NE(Form->HelpViewer(), nullptr);
  EXPECT_EQ(Form->HelpViewer()->CurrentContext(), 109);
  EXPECT_TRUE(Form->HelpViewer()->isVisible());
}

TEST_F(ShapesFormTest, F1ElsewhereDoesNothing) {
  Form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
  Form->Edit1->setFocus();
  QTest::keyClick(Form->Edit1, Qt::Key_F1);
  // Null means that the viewer was not even created, which is stronger than its being hidden.
  EXPECT_EQ(Form->HelpViewer(), nullptr);
}

TEST_F(ShapesFormTest, F1OnAHighlightedMenuItemOpensItsContext) {
  const struct {
    QMenu* Menu;
    QAction* Item;
    int Context;
  } cases[] = {{Form->Motion1, Form->Suspend1, 105},
               {Form->File1, Form->Exit1, 101},
               {Form->View1, Form->Charts1, 110},
               {Form->Help1, Form->AboutShapes1, 108}};
  for (const auto& c : cases) {
    // popup() returns at once, unlike exec(), so the test can go on to send keys to the open menu.
    c.Menu->popup(Form->mapToGlobal(QPoint(10, 10)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(c.Menu));
    // Highlight the item with the keyboard, as a user would.
    for (int i = 0; i < 5 && c.Menu->activeAction() != c.Item; ++i)
      QTest::keyClick(c.Menu, Qt::Key_Down);
    // The key presses above are limited to five, so an item that was not reached is caught here
    // instead of looping on.
    ASSERT_EQ(c.Menu->activeAction(), c.Item);
    QTest::keyClick(c.Menu, Qt::Key_F1);
    ASSERT_NE(Form->HelpViewer(), nullptr);
    // The viewer stays from one case to the next, and since the four contexts differ, a context
    // left over from the previous case would fail.
    EXPECT_EQ(Form->HelpViewer()->CurrentContext(), c.Context);
    c.Menu->close();
  }
}

TEST_F(ShapesFormTest, F1InAMenuWithNothingHighlightedOpensTheContents) {
  Form->Motion1->popup(Form->mapToGlobal(QPoint(10, 10)));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(Form->Motion1));
  // Confirms that opening the menu highlighted nothing; otherwise F1 would ask for an item's
  // context and not for the contents, context 0.
  ASSERT_EQ(Form->Motion1->activeAction(), nullptr);
  QTest::keyClick(Form->Motion1, Qt::Key_F1);
  ASSERT_NE(Form->HelpViewer(), nullptr);
  EXPECT_EQ(Form->HelpViewer()->CurrentContext(), 0);
  Form->Motion1->close();
}

TEST_F(ShapesFormTest, HelpCommandOpensTheContents) {
  Form->ActionHelp->trigger();
  ASSERT_NE(Form->HelpViewer(), nullptr);
  EXPECT_EQ(Form->HelpViewer()->CurrentContext(), 0);
  THelpViewer* viewer = Form->HelpViewer();
  Form->ActionHelp->trigger();
  EXPECT_EQ(Form->HelpViewer(), viewer) << "the viewer is reused";
  EXPECT_EQ(viewer->parent(), Form.get());
  EXPECT_FALSE(viewer->isModal());
}

TEST_F(ShapesFormTest, ResizingGrowsOnlyTheDrawingArea) {
  std::map<QString, QRect> before;
  // Only direct children are listed, because the inner widgets of a composite control may be laid
  // out by that control.
  const auto controls = [this] {
    return Form->centralWidget()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
  };
  for (QWidget* w : controls()) before[w->objectName()] = w->geometry();
  const int frameRight = Form->Scene().FFrame->FRight;
  Form->resize(Form->size() + QSize(100, 60));
  // Lets pending layout and resize events run before the geometries are read.
  QApplication::processEvents();
  for (QWidget* w : controls()) {
    if (w == Form->PaintBox1) continue;
    EXPECT_EQ(w->geometry(), before[w->objectName()]) << w->objectName().toStdString();
  }
  // The added 100 by 60 pixels go entirely to the drawing area: 681 + 100 = 781 and 113 + 60 =
  // 173. The scene's frame keeps its right edge.
  EXPECT_EQ(Form->PaintBox1->geometry(), QRect(8, 40, 781, 173));
  EXPECT_EQ(Form->Scene().FFrame->FRight, frameRight);
}

TEST_F(ShapesFormTest, ExitWhileRunningClosesWithoutAQuestion) {
  Form->ActionStart->trigger();
  Form->ActionExit->trigger();
  EXPECT_FALSE(Form->isVisible());
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_FALSE(Form->Timer1->isActive());
}

TEST_F(ShapesFormTest, HelpViewerClosesWithTheWindow) {
  Form->ActionHelp->trigger();
  ASSERT_TRUE(Form->HelpViewer()->isVisible());
  Form->close();
  EXPECT_FALSE(Form->HelpViewer()->isVisible());
}

TEST_F(ShapesFormTest, AboutShowsTheStandardInformationBox) {
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  int buttons = 0;
  // Must be queued before the trigger: the modal box blocks there in its own event loop, where
  // this callback runs, copies out what the box shows and accepts it so that the trigger returns.
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    text = box->text();
    icon = box->icon();
    buttons = static_cast<int>(box->buttons().size());
    box->accept();
  });
  Form->ActionAbout->trigger();
  EXPECT_EQ(text, "Wavorin application\nby the Wavorin authors");
  EXPECT_EQ(icon, QMessageBox::Information);
  EXPECT_EQ(buttons, 1);
}

// The graphs window: opened by Alt+W, W as a user would, one instance owned
// by the main window, drawn after each tick and from the initial state again
// after Reset, closed with the main window.
TEST_F(ShapesFormTest, GraphsWindowOpensFromTheViewMenuAndFollowsTheMotion) {
  Form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
  ASSERT_EQ(Form->GraphsForm(), nullptr) << "made on first use";
  // Alt+W opens Widok by its access key, and the plain W sent to the open menu then picks Wykresy.
  QTest::keyClick(Form.get(), Qt::Key_W, Qt::AltModifier);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(Form->View1));
  QTest::keyClick(Form->View1, Qt::Key_W);
  TGraphsForm* graphs = Form->GraphsForm();
  ASSERT_NE(graphs, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(graphs));
  EXPECT_EQ(graphs->parent(), Form.get());
  // It has a parent that owns it, yet it must be a top-level window and not be embedded in the
  // main one.
  EXPECT_TRUE(graphs->isWindow());
  EXPECT_FALSE(graphs->isModal());
  EXPECT_EQ(graphs->GraphX->dataCount(), 1) << "the initial state";

  Form->ActionStart->trigger();
  Form->Timer1Timer();
  Form->Timer1Timer();
  // Each tick adds 75 samples to the one for the initial state, so two ticks give 151.
  EXPECT_EQ(graphs->GraphX->dataCount(), 2 * 75 + 1);
  // The model holds an Extended and the plot a double, so the position is narrowed before the
  // exact comparison with the last plotted point.
  EXPECT_EQ((graphs->GraphX->data()->constEnd() - 1)->value, static_cast<double>(Form->Model().FX));
  Form->ActionStop->trigger();
  EXPECT_EQ(graphs->GraphX->dataCount(), 2 * 75 + 1) << "kept while suspended";

  Form->ActionCharts->trigger();
  EXPECT_EQ(Form->GraphsForm(), graphs) << "one instance";

  Form->ActionReset->trigger();
  EXPECT_EQ(graphs->GraphX->dataCount(), 1);
  // Reset must shorten the record behind the plot as well, back to the initial sample.
  EXPECT_EQ(Form->MotionRecord().Size(), 1u);
  EXPECT_TRUE(Errors.empty());

  Form->close();
  EXPECT_FALSE(graphs->isVisible());
}

TEST_F(ShapesFormTest, HiddenGraphsWindowIsNotDrawn) {
  Form->ActionCharts->trigger();
  TGraphsForm* graphs = Form->GraphsForm();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(graphs));
  graphs->hide();
  // The baseline is taken after hiding, so redraws from opening the window do not count.
  const int redraws = graphs->Redraws();
  Form->ActionStart->trigger();
  for (int tick = 0; tick < 3; ++tick) Form->Timer1Timer();
  EXPECT_EQ(graphs->Redraws(), redraws);
  Form->ActionCharts->trigger();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(graphs));
  // Reopening catches up on the ticks that were not drawn, 3 * 75 + 1 = 226 points, so recording
  // goes on while the window is hidden.
  EXPECT_EQ(graphs->GraphX->dataCount(), 3 * 75 + 1);
}

TEST_F(ShapesFormTest, F1InTheGraphsWindowOpensItsHelp) {
  Form->ActionCharts->trigger();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(Form->GraphsForm()));
  QTest::keyClick(Form->GraphsForm(), Qt::Key_F1);
  ASSERT_NE(Form->HelpViewer(), nullptr);
  // The same context as the Wykresy menu item has.
  EXPECT_EQ(Form->HelpViewer()->CurrentContext(), 110);
}

TEST(GraphsMenuAccessKeysTest, FollowTheProgramsRule) {
  // The graphs window's own menu is written with the keys the rule gives.
  const QStringList captions = {"Zapisz &dane (CSV)…", "Zapisz &obraz…"};
  // Both captions start with Z, but a mark that is still free is kept where it stands, so the
  // output equals the input.
  EXPECT_EQ(AssignAccessKeys(captions), captions);
  EXPECT_EQ(AssignAccessKeys({"&Plik"}), QStringList{"&Plik"});
}

}  // namespace
