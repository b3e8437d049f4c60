/*
 * Tests how layout settings go to and come back from a MemoryLayoutStore: a form's record as one
 * key per field under the form's name in a fixed order, the four edge sizes, and splitter splits
 * and sides under sections named by a number. Reading goes through a LayoutReader of store,
 * application name and a list that collects each key whose value could not be used. A missing or
 * unusable value leaves its field as it was, and out-of-range sizes and splits are clamped without
 * being reported.
 */
#include "docking/core/layout_store.h"
#include "docking/core/placement.h"
#include "docking/core/sides.h"

#include <gtest/gtest.h>

using namespace dockable;

TEST(LayoutStore, FormSectionWrittenInOrderAndReadBack) {
    MemoryLayoutStore store;
    FormRecord f;
    f.name = "frmInfo";
    f.State = 2;
    f.StateWhenVisible = 2;
    f.AlignWhenDocked = 4;
    f.HostPane = "frmOther";
    f.AlignToHostPane = 2;
    f.HostSplitProMille = 640;
    f.LeftWhenUnDocked = -300;
    f.TopWhenUnDocked = 40;
    f.WidthWhenUnDocked = 250;
    f.HeightWhenUnDocked = 400;
    f.CanDockTop = false;
    // Every field is written, defaults included, and booleans as True and False; the application
    // name is not part of the written keys.
    saveForm(store, "\"/opt/app\"", f);
    EXPECT_EQ(store.writes.join("\n").toStdString(),
              "frmInfo/State=2\nfrmInfo/StateWhenVisible=2\nfrmInfo/AlignWhenDocked=4\n"
              "frmInfo/HostPane=frmOther\nfrmInfo/AlignToHostPane=2\n"
              "frmInfo/HostSplitProMille=640\nfrmInfo/LeftWhenUnDocked=-300\n"
              "frmInfo/TopWhenUnDocked=40\nfrmInfo/WidthWhenUnDocked=250\n"
              "frmInfo/HeightWhenUnDocked=400\nfrmInfo/GrabberBar=False\n"
              "frmInfo/GrabberBarXBtn=True\nfrmInfo/CanDockLeft=True\nfrmInfo/CanDockRight=True\n"
              "frmInfo/CanDockTop=False\nfrmInfo/CanDockBottom=True");
    // Only the name is set, so each checked field must come from the store.
    FormRecord back;
    back.name = "frmInfo";
    QStringList bad;
    loadForm({store, "\"/opt/app\"", bad}, back);
    EXPECT_TRUE(bad.isEmpty());
    EXPECT_EQ(back.State, 2);
    EXPECT_EQ(back.HostPane, "frmOther");
    EXPECT_EQ(back.HostSplitProMille, 640);
    EXPECT_EQ(back.LeftWhenUnDocked, -300);
    EXPECT_FALSE(back.CanDockTop);
}

TEST(LayoutStore, EmptyStoreChangesNothingAndNamesMatchInAnyCase) {
    MemoryLayoutStore store;
    FormRecord f;
    f.name = "A";
    f.AlignWhenDocked = 3;
    FormRecord before = f;
    QStringList bad;
    loadForm({store, "app", bad}, f);
    EXPECT_TRUE(bad.isEmpty());
    EXPECT_EQ(f.AlignWhenDocked, before.AlignWhenDocked);
    // Section and key in upper case still reach the left edge, index 3; the other entries of
    // dwidth keep their values.
    store.SaveSetting("app", "EDGES", "LEFT", "200");
    int dwidth[5] = {0, 10, 20, 30, 40};
    loadEdges({store, "app", bad}, dwidth);
    EXPECT_EQ(dwidth[3], 200);
    EXPECT_EQ(dwidth[1], 10);
}

TEST(LayoutStore, UnreadableValuesAreNamedAndLeaveTheFields) {
    MemoryLayoutStore store;
    store.SaveSetting("app", "A", "State", "docked");
    // 70000 does not fit 16 bits and 9 is no side, so both are named along with the two words that
    // are no number or boolean.
    store.SaveSetting("app", "A", "HostSplitProMille", "70000"); // past 16 bits
    store.SaveSetting("app", "A", "CanDockLeft", "maybe");
    store.SaveSetting("app", "A", "AlignWhenDocked", "9");
    FormRecord f;
    f.name = "A";
    QStringList bad;
    loadForm({store, "app", bad}, f);
    EXPECT_EQ(
        bad, (QStringList{"A/State", "A/HostSplitProMille", "A/CanDockLeft", "A/AlignWhenDocked"}));
    EXPECT_EQ(f.State, 0);
    EXPECT_EQ(f.HostSplitProMille, 500);
    EXPECT_TRUE(f.CanDockLeft);
    EXPECT_EQ(f.AlignWhenDocked, 0);
}

TEST(LayoutStore, SplittersStoredUnderTheLeafAndRestoredOnItsParent) {
    SplitTree t;
    t.AddPane("A", "", 4, 500);
    t.AddPane("B", "", 2, 300);
    MemoryLayoutStore store;
    // The number 3 goes into the section names, and each value is stored under a leaf's name.
    saveSplitters(store, "app", 3, t);
    EXPECT_EQ(store.GetSetting("app", "Splitters3Split", "B", ""), "300");
    EXPECT_EQ(store.GetSetting("app", "Splitters3Align", "A", ""), "2");
    store.SaveSetting("app", "Splitters3Split", "B", "650");
    store.SaveSetting("app", "Splitters3Align", "B", "3");
    QStringList bad;
    // Read back for leaf "B", the values land on slot 2, the split node above it.
    EXPECT_TRUE(loadSplitters({store, "app", bad}, 3, t, "B"));
    EXPECT_EQ(t.slot(2).SplitPromille, 650);
    EXPECT_EQ(t.slot(2).Child2Align, 3);
    // A split stored without its side takes side 1.
    store.values.erase({"app", "splitters3align", "b"});
    EXPECT_TRUE(loadSplitters({store, "app", bad}, 3, t, "B"));
    EXPECT_EQ(t.slot(2).Child2Align, 1);
    // Nothing is stored under number 4, so loadSplitters reports it found no split.
    EXPECT_FALSE(loadSplitters({store, "app", bad}, 4, t, "B"));
}

TEST(LayoutStore, DeleteTakesOnlyThatApplication) {
    MemoryLayoutStore store;
    store.SaveSetting("one", "Edges", "Left", "1");
    store.SaveSetting("two", "Edges", "Left", "2");
    // DeleteSetting removes the whole application, "one", and leaves "two" alone.
    store.DeleteSetting("one");
    EXPECT_EQ(store.GetSetting("one", "Edges", "Left", "none"), "none");
    EXPECT_EQ(store.GetSetting("two", "Edges", "Left", "none"), "2");
}

// Sizes and splits no run of the control stored are kept within what a screen could show,
// as the floating placements are: nothing read makes the layout's sums overflow.
TEST(LayoutStore, StoredSizesAndSplitsAreBounded) {
    MemoryLayoutStore store;
    // Right and Left exceed PlacementLimit and are cut down to it; Top's negative size becomes 0,
    // and Bottom, absent, keeps its 20.
    store.SaveSetting("app", "Edges", "Right", "2147483647");
    store.SaveSetting("app", "Edges", "Left", "143165577");
    store.SaveSetting("app", "Edges", "Top", "-2147483648");
    // 32767 fits 16 bits but is past 1000 promille, so it is clamped to 1000; -32768 is clamped to
    // 0.
    store.SaveSetting("app", "A", "HostSplitProMille", "32767");
    store.SaveSetting("app", "Splitters3Split", "B", "-32768");
    store.SaveSetting("app", "Splitters3Align", "B", "4");
    QStringList bad;
    const LayoutReader reader{store, "app", bad};
    int dwidth[5] = {0, 10, 20, 30, 40};
    loadEdges(reader, dwidth);
    EXPECT_EQ(dwidth[SideRight], PlacementLimit);
    EXPECT_EQ(dwidth[SideLeft], PlacementLimit);
    EXPECT_EQ(dwidth[SideTop], 0);
    EXPECT_EQ(dwidth[SideBottom], 20);
    FormRecord a;
    a.name = "A";
    loadForm(reader, a);
    EXPECT_EQ(a.HostSplitProMille, 1000);
    SplitTree t;
    t.AddPane("A", "", 4, 500);
    t.AddPane("B", "", 4, 500);
    EXPECT_TRUE(loadSplitters(reader, 3, t, "B"));
    EXPECT_EQ(t.slot(2).SplitPromille, 0);
    // Clamped values are still usable values, so none of them is named as unreadable.
    EXPECT_TRUE(bad.isEmpty());
}
