#include "tests/docking/widgets/dock_fixture.h"

#include "docking/core/layout_math.h"
#include "docking/core/placement.h"
#include "docking/widgets/form_frame.h"

#include <QPointer>
#include <QSettings>

#include <utility>

using namespace dockable;
using namespace dockable::test;

namespace {
class ControlTest : public DockFixture {
protected:
    // The host shown with frmA docked on its left and frmB floating: watchers of the two.
    std::pair<QPointer<QWidget>, QPointer<QWidget>> dockAFloatB() {
        showHost();
        QPointer<QWidget> a = makeForm("frmA");
        QPointer<QWidget> b = makeForm("frmB");
        dock->AddForm(a);
        dock->AddForm(b);
        dock->Show("frmA", EAlignLeft);
        dock->Show("frmB", NoEAlign);
        return {a, b};
    }
};
} // namespace

TEST_F(ControlTest, AddFormThenShowDocksOnTheRightEdge) {
    showHost();
    QWidget* form = makeForm("frmInfo");
    dock->AddForm(form, FormHidden, EAlignRight);
    EXPECT_FALSE(wrapper("frmInfo").frame()->isVisible()); // registered, not shown
    dock->Show("frmInfo", EAlignRight);
    settle();
    EXPECT_EQ(dock->State("frmInfo"), FormDocked);
    const DockEdge& right = edge(SideRight);
    EXPECT_TRUE(right.Visible());
    EXPECT_EQ(d().area->extent(SideRight), 67); // 1000 twips at 15 per pixel
    EXPECT_TRUE(right.window()->isAncestorOf(form));
    EXPECT_TRUE(form->isVisible());
    // The central area gives way to the edge.
    EXPECT_EQ(central->width(), d().area->width() - 67);
    EXPECT_EQ(right.window()->x(), d().area->width() - 67);
    EXPECT_EQ(errors->count(), 0);
}

TEST_F(ControlTest, SetStateDockedUsesTheRegisteredEdgeBelowItsHostPane) {
    showHost();
    dock->AddForm(makeForm("frmInfo"), FormHidden, EAlignRight);
    dock->SetState("frmInfo", FormDocked);
    const FormRecord& r = wrapper("frmInfo").rec;
    EXPECT_EQ(dock->State("frmInfo"), FormDocked);
    EXPECT_EQ(r.AlignWhenDocked, SideRight);
    EXPECT_EQ(r.AlignToHostPane, SideBottom);
    EXPECT_EQ(r.HostSplitProMille, 500);
    EXPECT_EQ(edge(SideRight).Count(), 1);

    dock->AddForm(makeForm("frmLoose")); // never given an edge
    dock->SetState("frmLoose", FormDocked);
    EXPECT_EQ(dock->State("frmLoose"), FormHidden);
}

TEST_F(ControlTest, SetStateFloatingAndHidden) {
    showHost();
    dock->AddForm(makeForm("frmInfo"), FormHidden, EAlignRight);
    dock->SetState("frmInfo", FormDocked);
    dock->SetState("frmInfo", FormUndocked);
    settle();
    FormFrame* frame = wrapper("frmInfo").frame();
    EXPECT_EQ(dock->State("frmInfo"), FormUndocked);
    EXPECT_TRUE(frame->isWindow());
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(frame->parentWidget(), host.get()); // owned by the host, above it
    EXPECT_EQ(edge(SideRight).Count(), 0);
    EXPECT_EQ(d().area->extent(SideRight), 0);

    dock->Hide("frmInfo");
    EXPECT_EQ(dock->State("frmInfo"), FormHidden);
    EXPECT_FALSE(frame->isVisible());
    // Shown again with the previous state: floating where it was.
    const QPoint where = frame->pos();
    dock->Show("frmInfo", EAlignPrevious);
    EXPECT_EQ(dock->State("frmInfo"), FormUndocked);
    EXPECT_EQ(frame->pos(), where);
}

TEST_F(ControlTest, UnknownNamesAndRepeatedRegistrationChangeNothing) {
    showHost();
    dock->AddForm(makeForm("frmInfo"), FormHidden, EAlignRight);
    QWidget* second = makeForm("frmInfo");
    dock->AddForm(second, FormDocked, EAlignLeft);
    EXPECT_EQ(wrapper("frmInfo").rec.AlignWhenDocked, SideRight);
    EXPECT_EQ(d().forms.size(), 1u);
    delete second;
    EXPECT_EQ(dock->State("frmNobody"), FormHidden);
    dock->Hide("frmNobody");
    dock->SetState("frmNobody", FormDocked);
    dock->Show("frmNobody", EAlignLeft);
    EXPECT_FALSE(dock->CanDockTop("frmNobody"));
    dock->SetCanDockTop("frmNobody", true);
    EXPECT_FALSE(dock->CanDockTop("frmNobody"));
    EXPECT_EQ(errors->count(), 0);
}

// The program docks its pane before its main window is on the screen; the first layout
// pass that follows must leave the pane docked in a pane of its own.
TEST_F(ControlTest, DockedBeforeTheHostIsShownStaysDockedAfterTheFirstPaint) {
    dock->ReadProperties({{"Persistant", false}});
    QWidget* form = makeForm("frmInfo");
    dock->AddForm(form, FormHidden, EAlignRight);
    dock->SetCanDockTop("frmInfo", false);
    dock->SetCanDockBottom("frmInfo", false);
    dock->SetRightEdgeWidth(2355);
    dock->SetState("frmInfo", FormDocked);
    showHost();
    EXPECT_TRUE(d().painted);
    EXPECT_EQ(dock->State("frmInfo"), FormDocked);
    EXPECT_EQ(edge(SideRight).Count(), 1);
    EXPECT_NE(wrapper("frmInfo").pane(), nullptr);
    EXPECT_EQ(d().area->extent(SideRight), 157);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(dock->RightEdgeWidth(), 2355);
}

// A form registered as docked but given no edge floats at the first paint instead of
// standing "docked" in no pane at all.
TEST_F(ControlTest, FormWithoutAValidSideFloats) {
    dock->AddForm(makeForm("frmA"), FormDocked); // no edge
    dock->AddForm(makeForm("frmB"), FormHidden, EAlignRight);
    showHost();
    EXPECT_EQ(dock->State("frmA"), FormUndocked);
    EXPECT_TRUE(wrapper("frmA").frame()->isWindow());
    dock->Show("frmB", 7);
    EXPECT_EQ(dock->State("frmB"), FormUndocked);
    EXPECT_EQ(wrapper("frmB").rec.AlignWhenDocked, SideRight); // its edge is kept
}

TEST_F(ControlTest, AlignToHostPaneOutsideItsRangeTakesTheEdgesDefault) {
    showHost();
    struct Case {
        int align, alignToHostPane, stored;
    };
    const Case cases[] = {{3, 7, 2}, {1, 0, 4}, {4, 0, 2}, {2, 5, 4}, {3, 3, 3}};
    for (const Case& c : cases) {
        const QString key = QStringLiteral("frm%1_%2").arg(c.align).arg(c.alignToHostPane);
        dock->AddForm(makeForm(key));
        dock->Show(key, c.align, QString(), c.alignToHostPane);
        EXPECT_EQ(wrapper(key).rec.AlignToHostPane, c.stored) << key.toStdString();
        dock->Hide(key);
    }
}

TEST_F(ControlTest, TwoFormsShareAnEdgeWithASplitter) {
    showHost();
    dock->AddForm(makeForm("frmA"));
    dock->AddForm(makeForm("frmB"));
    dock->Show("frmA", EAlignLeft);
    dock->Show("frmB", EAlignLeft, "frmA", HAlignBottom, 300);
    settle();
    const DockEdge& left = edge(SideLeft);
    ASSERT_EQ(left.Count(), 3);
    EXPECT_EQ(left.tree().check(), "");
    const QRect a = left.paneWindow(1)->geometry();
    const QRect b = left.paneWindow(3)->geometry();
    const int height = left.window()->height();
    // 30% of the content for A above, the bar, then B; the sizer's gap on the right.
    EXPECT_EQ(a.top(), 0);
    EXPECT_EQ(a.height(), splitPosition(300, height, 12) - 3);
    EXPECT_EQ(b.top(), a.height() + 6);
    EXPECT_EQ(b.bottom() + 1, height);
    EXPECT_EQ(a.width(), left.window()->width() - 6);
    ASSERT_NE(left.splitter(2), nullptr);
    EXPECT_TRUE(left.splitter(2)->Horizontal());
    EXPECT_EQ(left.splitter(2)->geometry().top(), a.height() + 1);
    // Hiding B and showing it the previous way puts it back in its old place.
    dock->Hide("frmB");
    EXPECT_EQ(left.Count(), 3); // its slots are kept
    dock->Show("frmB", EAlignPrevious);
    EXPECT_EQ(left.paneWindow(3)->geometry(), b);
}

TEST_F(ControlTest, EdgeWidthBeforeAndAfterTheEdgesExist) {
    dock->SetLeftEdgeWidth(3000);
    EXPECT_EQ(dock->LeftEdgeWidth(), 3000);
    EXPECT_EQ(d().area, nullptr);
    EXPECT_TRUE(dock->ChangedProperties().contains("LeftEdgeWidth"));
    showHost();
    dock->AddForm(makeForm("frmA"));
    dock->Show("frmA", EAlignLeft);
    EXPECT_EQ(d().area->extent(SideLeft), 200);
    dock->SetLeftEdgeWidth(1500);
    settle();
    EXPECT_EQ(d().area->extent(SideLeft), 100);
    EXPECT_EQ(edge(SideLeft).window()->width(), 100);
    EXPECT_EQ(dock->LeftEdgeWidth(), 1500);
    dock->SetLeftEdgeWidth(-15); // a negative size changes nothing
    EXPECT_EQ(edge(SideLeft).DWidth(), 100);
}

TEST_F(ControlTest, PropertiesAliasesAndMarks) {
    dock->SetPersistent(false);
    EXPECT_FALSE(dock->Persistant());
    EXPECT_EQ(dock->ChangedProperties(), QStringList{"Persistant"});
    dock->SetAllowTopMost(true);
    EXPECT_FALSE(dock->AllowTopMost());
    dock->SetHSplitterMin(300);
    EXPECT_EQ(dock->HSplitterMin(), 300);
    EXPECT_EQ(d().limits.hSplitterMin, 20);
    dock->SetTopSizerMin(450);
    EXPECT_EQ(d().limits.sizerMin[SideTop], 30);
    const QVariantMap bag = dock->WriteProperties();
    EXPECT_EQ(bag.value("HSplitterMin").toInt(), 20);
    EXPECT_EQ(bag.value("Persistant").toBool(), false);
}

TEST_F(ControlTest, FailuresAreReportedNotRaised) {
    dock->AddForm(nullptr);
    QLabel unnamed;
    dock->AddForm(&unnamed);
    ASSERT_EQ(errors->count(), 2);
    EXPECT_EQ(errors->at(0).at(0).toString(), "Method AddForm Failed: no form given");
    EXPECT_EQ(errors->at(1).at(0).toString(), "Method AddForm Failed: the form has no name");
    dock->ReadProperties({{"LeftEdgeWidth", "wide"}, {"TopSizerMin", "x"}});
    ASSERT_EQ(errors->count(), 3);
    EXPECT_EQ(errors->at(2).at(0).toString(),
              "Method ReadProperties Failed: stored value not usable, default taken: "
              "LeftEdgeWidth, TopSizerMin");
    EXPECT_EQ(dock->LeftEdgeWidth(), 1000);
}

TEST_F(ControlTest, PaintRunsOnceAndOnlyWithForms) {
    dock->Paint();
    EXPECT_FALSE(d().painted);
    dock->AddForm(makeForm("frmA"), FormDocked, EAlignTop);
    dock->Paint();
    EXPECT_TRUE(d().painted);
    EXPECT_EQ(dock->State("frmA"), FormDocked);
    dock->Hide("frmA");
    dock->Paint();
    EXPECT_EQ(dock->State("frmA"), FormHidden);
}

TEST_F(ControlTest, RemoveFormUnloadsIt) {
    showHost();
    QPointer<QWidget> form = makeForm("frmA");
    dock->AddForm(form, FormHidden, EAlignLeft);
    dock->Show("frmA", EAlignLeft);
    dock->RemoveForm("frmA");
    settle();
    EXPECT_TRUE(form.isNull());
    EXPECT_EQ(dock->State("frmA"), FormHidden);
    EXPECT_EQ(edge(SideLeft).Count(), 0);
}

// The control ends with its host window: the forms go with it, and every later call that
// would act is refused through Error, taking nothing.
TEST_F(ControlTest, HostMayGoFirstWithDockedAndFloatingForms) {
    const auto [a, b] = dockAFloatB();
    const int windows = QApplication::topLevelWidgets().size();
    host.reset();
    settle();
    EXPECT_TRUE(a.isNull());
    EXPECT_TRUE(b.isNull());
    EXPECT_EQ(dock->State("frmA"), FormHidden); // its form went with the host; nothing dangles
    EXPECT_EQ(errors->count(), 0);
    auto* late = makeForm("frmLate");
    dock->AddForm(late, FormDocked, EAlignLeft);
    dock->Show("frmLate", EAlignLeft);
    dock->Hide("frmA");
    dock->Paint();
    ASSERT_EQ(errors->count(), 4);
    EXPECT_EQ(errors->at(0).at(0).toString(), "Method AddForm Failed: the control has ended");
    EXPECT_EQ(errors->at(1).at(0).toString(), "Method Show Failed: the control has ended");
    EXPECT_EQ(errors->at(2).at(0).toString(), "Method Hide Failed: the control has ended");
    EXPECT_EQ(errors->at(3).at(0).toString(), "Method Paint Failed: the control has ended");
    EXPECT_EQ(dock->State("frmLate"), FormHidden);
    EXPECT_TRUE(late->isWindow());
    EXPECT_FALSE(late->isVisible());
    // No window of the control's own stands anywhere.
    settle();
    EXPECT_LT(QApplication::topLevelWidgets().size(), windows);
    for (QWidget* w : QApplication::topLevelWidgets()) {
        EXPECT_FALSE(w->objectName().startsWith("Dockable")) << w->objectName().toStdString();
    }
    delete late;
    dock->Terminate();
    dock.reset();
}

// Closing the host is no end: the host shown again has its forms where they were, and
// takes new ones.
TEST_F(ControlTest, AHostClosedAndShownAgainKeepsItsForms) {
    const auto [a, b] = dockAFloatB();
    settle();
    host->close();
    settle();
    ASSERT_FALSE(a.isNull());
    ASSERT_FALSE(b.isNull());
    EXPECT_EQ(dock->State("frmA"), FormDocked);
    EXPECT_EQ(dock->State("frmB"), FormUndocked);
    dock->AddForm(makeForm("frmC"), FormHidden, EAlignTop);
    showHost();
    dock->Show("frmC", EAlignTop);
    settle();
    EXPECT_TRUE(a->isVisible());
    EXPECT_TRUE(edge(SideLeft).window()->isAncestorOf(a));
    EXPECT_EQ(dock->State("frmC"), FormDocked);
    EXPECT_EQ(errors->count(), 0);
}

// A form the host deletes is forgotten at once: a new form of its name, added before the
// event loop runs, is the one the control shows.
TEST_F(ControlTest, AFormDeletedAndAddedAgainUnderItsNameIsTheNewOne) {
    showHost();
    const int states[] = {FormHidden, FormDocked, FormUndocked};
    for (int state : states) {
        SCOPED_TRACE(state);
        dock->AddForm(makeForm("frmA"), FormHidden, EAlignLeft);
        dock->SetState("frmA", state);
        delete wrapper("frmA").form();
        EXPECT_EQ(d().form("frmA"), nullptr);
        EXPECT_EQ(dock->State("frmA"), FormHidden);
        QPointer<QWidget> again = makeForm("frmA");
        dock->AddForm(again, FormHidden, EAlignRight);
        ASSERT_NE(d().form("frmA"), nullptr);
        EXPECT_EQ(wrapper("frmA").form(), again.data());
        dock->Show("frmA", EAlignRight);
        settle();
        EXPECT_FALSE(again.isNull());
        EXPECT_EQ(dock->State("frmA"), FormDocked);
        EXPECT_TRUE(again->isVisible());
        EXPECT_TRUE(edge(SideRight).window()->isAncestorOf(again));
        EXPECT_EQ(edge(SideLeft).Count(), 0);
        dock->RemoveForm("frmA");
        settle();
    }
    EXPECT_EQ(errors->count(), 0);
}

TEST_F(ControlTest, ControlMayGoFirst) {
    showHost();
    QPointer<QWidget> a = makeForm("frmA");
    dock->AddForm(a);
    dock->Show("frmA", EAlignLeft);
    dock.reset();
    settle();
    EXPECT_TRUE(a.isNull()); // the control let its form go
    host->resize(900, 700);  // the host's own layout goes on without the edges' owner
    settle();
}

TEST_F(ControlTest, HostResizeLaysTheEdgesOutOnce) {
    showHost();
    dock->AddForm(makeForm("frmA"));
    dock->Show("frmA", EAlignBottom);
    settle();
    const int before = edge(SideBottom).layouts();
    host->resize(1000, 700);
    settle();
    EXPECT_EQ(edge(SideBottom).layouts(), before + 1);
    EXPECT_EQ(edge(SideBottom).window()->width(), d().area->width());
    EXPECT_EQ(edge(SideBottom).paneWindow(1)->width(), d().area->width());
}

TEST_F(ControlTest, FormNeverSizedFloatsAtTheSizeItsContentsAsk) {
    showHost();
    auto* form = new QLabel("a text that asks for some room\nand a second line");
    form->setObjectName("frmText");
    dock->AddForm(form);
    dock->Show("frmText", NoEAlign);
    settle();
    EXPECT_GE(form->width(), form->sizeHint().width());
    EXPECT_GE(form->height(), form->sizeHint().height());
}

// What goes gives its room back: a form the host deletes takes its pane (and its
// caption) with it, and a control deleted while its host stays leaves no edge bands.
TEST_F(ControlTest, AFormTheHostDeletesLeavesNoPaneBehind) {
    showHost();
    QSignalSpy changes(dock.get(), &Dockable::StateChanged);
    dock->AddForm(makeForm("frmA"), FormHidden, EAlignLeft);
    dock->AddForm(makeForm("frmB"), FormHidden, EAlignLeft);
    dock->AddForm(makeForm("frmC"));
    dock->Show("frmA", EAlignLeft);
    dock->Show("frmB", EAlignLeft, "frmA", HAlignBottom);
    dock->Show("frmC", NoEAlign);
    settle();
    changes.clear();
    QPointer<FormFrame> floatingFrame = wrapper("frmC").frame();
    delete wrapper("frmA").form();
    delete wrapper("frmC").form();
    settle();
    EXPECT_EQ(d().FormIndex("frmA"), -1);
    EXPECT_EQ(d().FormIndex("frmC"), -1);
    EXPECT_EQ(dock->State("frmA"), FormHidden);
    EXPECT_EQ(edge(SideLeft).tree().check(), "");
    EXPECT_EQ(edge(SideLeft).tree().slot(edge(SideLeft).tree().RootPaneIndex()).Key, "frmB");
    EXPECT_EQ(host->findChild<QWidget*>("DockablePane_frmA"), nullptr);
    EXPECT_EQ(host->findChild<QWidget*>("DockableFrame_frmA"), nullptr);
    EXPECT_TRUE(floatingFrame.isNull());
    // frmB alone fills the edge now.
    EXPECT_EQ(wrapper("frmB").pane()->height(), edge(SideLeft).window()->height());
    ASSERT_EQ(changes.count(), 2);
    EXPECT_EQ(changes.at(0).at(1).toInt(), FormHidden);
    EXPECT_EQ(changes.at(1).at(1).toInt(), FormHidden);
}

TEST_F(ControlTest, AControlDeletedBeforeItsHostGivesTheEdgesRoomBack) {
    showHost();
    dock->AddForm(makeForm("frmA"), FormHidden, EAlignLeft);
    dock->AddForm(makeForm("frmB"), FormHidden, EAlignTop);
    dock->Show("frmA", EAlignLeft);
    dock->Show("frmB", EAlignTop);
    settle();
    ASSERT_LT(central->width(), host->width());
    dock.reset();
    settle();
    EXPECT_EQ(host->centralWidget(), central);
    EXPECT_EQ(central->geometry(), host->rect());
    EXPECT_EQ(host->findChild<QWidget*>("DockableArea"), nullptr);
}

// As the public header says: the first paint places the forms registered by then; a form
// added after it waits for its Show.
TEST_F(ControlTest, AFormAddedAfterTheFirstPaintAppearsAtItsShow) {
    dock->AddForm(makeForm("frmEarly"), FormDocked, EAlignLeft);
    showHost();
    ASSERT_TRUE(d().painted);
    QWidget* late = makeForm("frmLate");
    QWidget* lateFloating = makeForm("frmLateFloating");
    dock->AddForm(late, FormDocked, EAlignRight);
    dock->AddForm(lateFloating, FormUndocked);
    settle();
    EXPECT_FALSE(late->isVisible());
    EXPECT_EQ(edge(SideRight).Count(), 0);
    // Hidden in no pane, and said so, until it is placed.
    EXPECT_EQ(dock->State("frmLate"), FormHidden);
    EXPECT_EQ(dock->State("frmLateFloating"), FormHidden);
    dock->Show("frmLate", EAlignPrevious);
    dock->Show("frmLateFloating", EAlignPrevious);
    settle();
    EXPECT_TRUE(late->isVisible());
    EXPECT_EQ(edge(SideRight).Count(), 1);
    EXPECT_EQ(dock->State("frmLate"), FormDocked);
    EXPECT_EQ(dock->State("frmLateFloating"), FormUndocked);
    EXPECT_TRUE(lateFloating->isVisible());
}

// Sizes a host sets past any screen, in twips or in its stored design values: the layout
// keeps to what a screen could hold, and no sum of it overflows.
TEST_F(ControlTest, SizesAndMinimaPastAnyScreenAreBounded) {
    dock->ReadProperties({{"HSplitterMin", INT_MIN},
                          {"VSplitterMin", INT_MAX},
                          {"TopSizerMin", INT_MIN},
                          {"LeftSizerMin", INT_MAX}});
    EXPECT_EQ(d().limits.hSplitterMin, 0);
    EXPECT_EQ(d().limits.vSplitterMin, PlacementLimit);
    EXPECT_EQ(d().limits.sizerMin[SideTop], 0);
    EXPECT_EQ(d().limits.sizerMin[SideLeft], PlacementLimit);
    showHost();
    dock->AddForm(makeForm("frmA"));
    dock->AddForm(makeForm("frmB"));
    dock->AddForm(makeForm("frmC"));
    dock->AddForm(makeForm("frmD"));
    dock->Show("frmA", EAlignLeft);
    dock->Show("frmB", EAlignLeft, "frmA", HAlignBottom, INT_MAX);
    dock->Show("frmC", EAlignTop);
    dock->Show("frmD", EAlignTop, "frmC", HAlignRight, INT_MIN);
    dock->SetLeftEdgeWidth(INT_MAX);
    dock->SetTopEdgeHeight(INT_MAX);
    settle();
    EXPECT_EQ(edge(SideLeft).DWidth(), PlacementLimit);
    EXPECT_EQ(dock->LeftEdgeWidth(), PlacementLimit * 15);
    EXPECT_EQ(wrapper("frmB").rec.HostSplitProMille, 1000);
    EXPECT_EQ(wrapper("frmD").rec.HostSplitProMille, 0);
    EXPECT_EQ(edge(SideLeft).tree().check(), "");
    EXPECT_EQ(errors->count(), 0);
}

// A host takes one control's edges: a second control on it is refused and takes nothing of
// the first's, and deleting the two in either order gives the host its own central widget
// back, whole and shown.
TEST_F(ControlTest, ASecondControlOnTheHostIsRefusedAndTakesNothing) {
    for (bool firstGoesFirst : {true, false}) {
        SCOPED_TRACE(firstGoesFirst ? "first control deleted first" : "second deleted first");
        TearDown();
        SetUp();
        showHost();
        QPointer<QLabel> own = central;
        dock->AddForm(makeForm("frmA"), FormHidden, EAlignLeft);
        dock->Show("frmA", EAlignLeft);
        QWidget* area = host->centralWidget();
        auto second = std::make_unique<Dockable>(host.get());
        second->SetSettingsFile(dir.filePath("second.ini"));
        QSignalSpy secondErrors(second.get(), &Dockable::Error);
        QPointer<QWidget> stranger = makeForm("frmB");
        second->AddForm(stranger, FormDocked, EAlignRight);
        second->Show("frmB", EAlignRight);
        settle();
        ASSERT_EQ(secondErrors.count(), 1);
        EXPECT_EQ(secondErrors.at(0).at(0).toString(),
                  "Method AddForm Failed: the host window holds another control's edges");
        EXPECT_EQ(second->State("frmB"), FormHidden);
        EXPECT_EQ(host->centralWidget(), area);
        EXPECT_EQ(dock->State("frmA"), FormDocked);
        if (firstGoesFirst) {
            dock.reset();
            settle();
            second.reset();
        } else {
            second.reset();
            settle();
            EXPECT_EQ(dock->State("frmA"), FormDocked);
            dock.reset();
        }
        settle();
        ASSERT_FALSE(own.isNull());
        EXPECT_EQ(host->centralWidget(), own.data());
        EXPECT_TRUE(own->isVisible());
        EXPECT_EQ(own->geometry(), host->rect());
        EXPECT_EQ(host->findChild<QWidget*>("DockableArea"), nullptr);
        delete stranger.data(); // never taken: still the host's to delete
    }
}

// The control ends with the widgets it lives in: as a child of its host deleted with it,
// or when the host gives its main window another central widget, deleting the edges.
TEST_F(ControlTest, TheControlEndsWithTheWidgetsItLivesIn) {
    dock.reset();
    auto* child = new Dockable(host.get(), host.get());
    child->SetSettingsFile(dir.filePath("child.ini"));
    child->AddForm(makeForm("frmA"), FormHidden, EAlignLeft);
    child->AddForm(makeForm("frmB"));
    showHost();
    child->Show("frmA", EAlignLeft);
    child->Show("frmB", NoEAlign);
    settle();
    host.reset(); // the control goes as one of its children
    settle();
    EXPECT_TRUE(QSettings(dir.filePath("child.ini"), QSettings::IniFormat).allKeys().size() > 0);

    SetUp();
    showHost();
    QPointer<QWidget> a = makeForm("frmA");
    dock->AddForm(a, FormHidden, EAlignLeft);
    dock->Show("frmA", EAlignLeft);
    settle();
    host->setCentralWidget(new QLabel("another"));
    settle();
    EXPECT_TRUE(a.isNull());
    EXPECT_EQ(dock->State("frmA"), FormHidden);
    std::unique_ptr<QWidget> refused(makeForm("frmB"));
    dock->AddForm(refused.get(), FormHidden, EAlignLeft);
    ASSERT_EQ(errors->count(), 1);
    EXPECT_EQ(errors->at(0).at(0).toString(), "Method AddForm Failed: the control has ended");
    for (QWidget* w : QApplication::topLevelWidgets()) {
        EXPECT_FALSE(w->objectName().startsWith("Dockable")) << w->objectName().toStdString();
    }
}

// As the header says: ReadProperties gives a key missing from the bag its default, not the
// value the control had; MDIActiveLook is kept and stored; and each control has minimum
// sizes of its own.
TEST_F(ControlTest, DesignValuesAndMinimaAreEachControlsOwn) {
    dock->SetLeftEdgeWidth(3000);
    dock->SetHSplitterMin(300);
    dock->SetMDIActiveLook(true);
    dock->ReadProperties({{"MDIActiveLook", true}});
    EXPECT_EQ(dock->LeftEdgeWidth(), 1000);
    EXPECT_EQ(d().limits.hSplitterMin, 12);
    EXPECT_TRUE(dock->MDIActiveLook());
    EXPECT_EQ(dock->WriteProperties().value("MDIActiveLook").toBool(), true);
    EXPECT_TRUE(dock->ChangedProperties().isEmpty());

    QMainWindow otherHost;
    Dockable other(&otherHost);
    other.SetHSplitterMin(450);
    other.SetLeftSizerMin(900);
    EXPECT_EQ(DockablePrivate::of(other).limits.hSplitterMin, 30);
    EXPECT_EQ(d().limits.hSplitterMin, 12);
    EXPECT_EQ(d().limits.sizerMin[SideLeft], 12);
    EXPECT_EQ(errors->count(), 0);
}
