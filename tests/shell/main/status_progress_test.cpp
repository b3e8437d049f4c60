// The status label during a long job: its progress texts come a percent at a time, faster than
// a screen shows them, and each picture painted at once waits for the window system.
#include "core/program_events.h"
#include "data/dataset.h"
#include "data/files/session_file.h"
#include "data/files/session_log.h"
#include "shell/main/frm_main.h"
#include "tests/shell/main/main_window_fixture.h"
#include "tests/support/fake_clock.h"
#include "text/date_math.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>

namespace {
// Counts the paints a widget receives.
class PaintCount : public QObject {
public:
    explicit PaintCount(QWidget* widget) { widget->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        paints += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
};

// A session of a thousand samples: its load reports every percent.
QByteArray thousandSamples() {
    DataSet data;
    data.DataPresent = true;
    data.NumSamples = 1000;
    data.StartDate = NaiveDateTime(2026, 12, 9, 7, 44, 47);
    data.StopDate = NoStopDate();
    data.SampleStep = 1;
    data.SampleStepUnit = QStringLiteral("s");
    data.DataX.fill(1.25f, 1001);
    data.DataY.fill(0.5f, 1001);
    data.DataZ.fill(0.25f, 1001);
    data.DataRes.fill(1.37, 1001);
    return SessionLogBytes(data, FileTextLocale());
}
} // namespace

TEST_F(MainWindowTest, ALoadPaintsItsProgressAtMostThirtyTimesASecondAndShowsTheLastText) {
    FakeClock clock;
    frmMain window;
    window.show();
    QCoreApplication::processEvents();
    PaintCount label(window.lblPanel1());
    const QByteArray session = thousandSamples();

    // A quick load: the whole of it within one frame of the clock.
    ASSERT_TRUE(LoadSessionBytes(session, QStringLiteral("quick.log")));
    EXPECT_LE(label.paints, 1);

    // A slow job: its texts painted at once as the clock moves on a frame at a time.
    label.paints = 0;
    for (int percent = 0; percent < 30; ++percent) {
        clock.Advance(10);
        emit Events().StatusText(QString::number(percent) + u'%');
    }
    EXPECT_GE(label.paints, 7);
    EXPECT_LE(label.paints, 10);

    // A text left unpainted is the label's text, painted when the event loop runs.
    EXPECT_EQ(window.lblPanel1()->text(), QStringLiteral("29%"));
    emit Events().StatusText(QString());
    label.paints = 0;
    QCoreApplication::processEvents();
    EXPECT_TRUE(window.lblPanel1()->text().isEmpty());
    EXPECT_GE(label.paints, 1);
}
