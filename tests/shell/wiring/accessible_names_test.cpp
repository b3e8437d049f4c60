// What a screen reader says of every window: no internal name of a control, and no two
// controls of a window by the same name.
#include "core/language.h"
#include "core/options.h"
#include "data/dataset.h"
#include "platform/paths.h"
#include "shell/about/frm_about.h"
#include "shell/about/frm_hidden.h"
#include "shell/dialogs/frm_date.h"
#include "shell/dialogs/frm_id_code.h"
#include "shell/dialogs/frm_monitor.h"
#include "shell/main/frm_main.h"
#include "shell/main/main_hooks.h"
#include "shell/settings/frm_settings.h"
#include "shell/startup/shell_hooks.h"
#include "shell/wiring/program_state.h"
#include "tests/shell/wiring/three_samples.h"
#include "tests/support/language_scope.h"
#include "tests/support/main_window_reset.h"
#include "tests/support/strict_ui.h"
#include "views/graphs/frm_graph_rf.h"
#include "views/graphs/frm_graph_st.h"
#include "views/graphs/frm_graph_te.h"
#include "views/graphs/graph_hooks.h"
#include "views/realtime/frm_view.h"
#include "views/table/frm_source.h"
#include "views/table/table_hooks.h"
#include "views/table/view_data_source.h"
#include "views/windows/single_window.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QMdiSubWindow>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

#include <map>

void RegisterShellHooks();

namespace {
// Roles a user acts on or finds his way by: two of them by one name cannot be told apart.
bool distinguished(QAccessible::Role role) {
    switch (role) {
    case QAccessible::PushButton:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::SpinBox:
    case QAccessible::EditableText:
    case QAccessible::Grouping:
    case QAccessible::Slider:
    case QAccessible::Chart:
    case QAccessible::Graphic:
        return true;
    default:
        return false;
    }
}

// A name made for the program's code, not for a person: the name of an object, or a word
// in the code's way of writing (teeRealEvolution, pctLogo, fme_Date).
bool internal(const QString& name, const QSet<QString>& objectNames) {
    static const QRegularExpression code(QStringLiteral(
        "^(([a-z]+[A-Z][A-Za-z0-9]*)|([A-Za-z]+_[A-Za-z0-9_]*)|([A-Z][a-z]+[0-9]+))$"));
    return objectNames.contains(name) || code.match(name).hasMatch();
}

void walk(QAccessibleInterface* face, const QSet<QString>& objectNames, const QString& window,
          std::map<QString, QString>& taken, QStringList& faults, int depth = 0) {
    if (!face || !face->isValid() || depth > 40)
        return;
    if (face->state().invisible)
        return;
    const QString name = face->text(QAccessible::Name);
    const QString what = face->object() ? face->object()->objectName() : QString();
    if (!name.isEmpty() && internal(name, objectNames))
        faults.append(window + QStringLiteral(": ") + what + QStringLiteral(" reads \"") + name +
                      u'"');
    if (!name.isEmpty() && distinguished(face->role())) {
        // A frame and the one box it names may share the name; two frames or two
        // controls may not.
        const QString key = (face->role() == QAccessible::Grouping ? u'G' : u'C') + name;
        const auto [at, fresh] = taken.emplace(key, what);
        if (!fresh)
            faults.append(window + QStringLiteral(": ") + what + QStringLiteral(" and ") +
                          at->second + QStringLiteral(" both read \"") + name +
                          QStringLiteral("\" (role %1)").arg(int(face->role())));
    }
    for (int i = 0; i < face->childCount(); ++i) {
        QAccessibleInterface* child = face->child(i);
        // Each child window and each pane is a window of its own to the reader.
        QObject* object = child ? child->object() : nullptr;
        if (qobject_cast<QMdiSubWindow*>(object) ||
            (object && object->objectName().startsWith(QLatin1String("frm")))) {
            std::map<QString, QString> own;
            walk(child, objectNames, object->objectName(), own, faults, depth + 1);
        } else {
            walk(child, objectNames, window, taken, faults, depth + 1);
        }
    }
}

QStringList faultsOf(QWidget* window) {
    QSet<QString> objectNames;
    for (QObject* o : window->findChildren<QObject*>())
        if (!o->objectName().isEmpty())
            objectNames.insert(o->objectName());
    std::map<QString, QString> taken;
    QStringList faults;
    walk(QAccessible::queryAccessibleInterface(window), objectNames, window->objectName(), taken,
         faults);
    return faults;
}

// The three samples with Rf readings and their statistics, as after a download.
DataSet stationData() {
    DataSet data = ThreeSamples();
    data.RfDataPresent = true;
    data.DataRf = {0, 1, 2, 3};
    data.SortedRes = {0, 0.17, 0.35, 0.52};
    data.SortedIndex = {0, 1, 2, 3};
    data.MedianIndex = 2;
    data.MedianValue = 0.35;
    return data;
}

class AccessibleNames : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        SetDefaultOptions(Options());
        Options().Language = quint8(GetParam());
        RegisterShellHooks();
        CurrentData() = stationData();
    }
    void TearDown() override {
        UnloadAllWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        UnloadMainWindowAndHooks();
    }
    LanguageScope language{GetParam()};
    StrictUi ui;
};
} // namespace

TEST_P(AccessibleNames, NoWindowReadsOutAnInternalNameOrTwoControlsByOneName) {
    frmMain& main = MainWindow();
    main.resize(1400, 900);
    main.show();
    main.SetInfoPaneShown(true);
    main.tbrToolbar_ButtonClick(Button::Warnings);
    ShowGraphTe();
    Window<frmGraphSt>().Show();
    Window<frmGraphRf>().Show();
    ViewDataSource(-1, 0);
    Window<frmView>().Show();
    QCoreApplication::processEvents();

    QList<QWidget*> windows = {&main, main.InfoPane(), main.WarningsPane()};
    for (QWidget* view : {static_cast<QWidget*>(GraphTeWindow()),
                          static_cast<QWidget*>(Window<frmGraphSt>().Instance()),
                          static_cast<QWidget*>(Window<frmGraphRf>().Instance()),
                          static_cast<QWidget*>(SourceWindow()),
                          static_cast<QWidget*>(Window<frmView>().Instance())})
        windows.append(view);
    frmAbout about;
    about.Form_Load();
    frmHidden hidden;
    frmSettings settings;
    settings.Form_Load();
    frmDate date;
    date.Form_Load();
    frmIDCode idCode;
    // Without an instrument the monitoring dialog loads its set-up with the state unknown.
    frmMonitor& monitor = Window<frmMonitor>().Load();
    windows.append(&monitor);
    monitor.show();
    for (QWidget* dialog :
         std::initializer_list<QWidget*>{&about, &hidden, &settings, &date, &idCode}) {
        dialog->show();
        windows.append(dialog);
    }
    QCoreApplication::processEvents();
    QStringList faults;
    for (QWidget* window : windows) {
        ASSERT_NE(window, nullptr);
        faults += faultsOf(window);
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, AccessibleNames, ::testing::Values(0, 1));
