/*
 * Builds the information pane as a group of caption and value labels for the data set, plus a
 * second group for the monitor and the link, and fills them from an InfoView. A function-local
 * QPointer holds the one pane: LoadInfoPane or InfoWindow creates it, and the pointer turns null
 * once the pane is deleted. The close box only hides the pane. Unload, or the application shutting
 * down, lets the close through, and WA_DeleteOnClose then destroys the pane. While the pane floats
 * in a tool window, it grows that window to the height its wrapped texts need.
 */
#include "shell/panes/frm_info.h"

#include "core/language.h"
#include "shell/main/frm_main.h"
#include "shell/panes/info_pane_close.h"
#include "shell/panes/pane_pictures.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// A QPointer becomes null when the pane is deleted, so a later LoadInfoPane builds a fresh one.
QPointer<frmInfo>& current() {
    static QPointer<frmInfo> pane;
    return pane;
}

QLabel* caption(QWidget* parent, const char* name, int textId) {
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    SetTextId(label, textId);
    return label;
}

// The room a label needs to show the widest of these texts on one line.
int widestText(const QLabel* label, const QStringList& texts) {
    const QFontMetrics fm(label->font());
    int widest = 0;
    for (const QString& text : texts)
        widest = std::max(widest, fm.horizontalAdvance(text));
    // Margin and frame count on both sides of the text.
    return widest + 2 * label->margin() + 2 * label->frameWidth();
}

QLabel* value(QWidget* parent, const char* name) {
    // The placeholder shows until the first Apply.
    auto* label = new QLabel(QStringLiteral("---"), parent);
    label->setObjectName(QLatin1String(name));
    // Identification texts come from the instrument or a file: never read them as markup.
    label->setTextFormat(Qt::PlainText);
    // Mouse selection lets the user copy a value.
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}
} // namespace

frmInfo::frmInfo(QWidget* parent) : QWidget(parent) {
    setObjectName(QLatin1String(InfoPaneName));
    SetTextId(this, 4027);

    auto* fmeData = new QGroupBox(this);
    fmeData->setObjectName(QStringLiteral("fmeData"));
    SetTextId(fmeData, 4028);
    auto* data = new QGridLayout(fmeData);
    // Column 1 holds the values and takes any extra width.
    data->setColumnStretch(1, 1);

    dataPresent_ = new QLabel(fmeData);
    dataPresent_->setObjectName(QStringLiteral("imgDataPresent"));
    saved_ = new QLabel(fmeData);
    saved_->setObjectName(QStringLiteral("imgSaved"));
    auto* pictures = new QHBoxLayout();
    pictures->addWidget(dataPresent_);
    pictures->addWidget(saved_);
    pictures->addStretch();
    // The pictures span both columns of row 0, so the caption/value rows start at row 1.
    data->addLayout(pictures, 0, 0, 1, 2);

    int row = 1;
    // The lambda captures row by reference, so each call adds one row below the last.
    auto addRow = [&](QLabel* captionLabel, QLabel* valueLabel) {
        data->addWidget(captionLabel, row, 0, Qt::AlignLeft | Qt::AlignTop);
        valueLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        data->addWidget(valueLabel, row, 1);
        ++row;
    };
    shortId_ = value(fmeData, "lblShortID");
    addRow(caption(fmeData, "lblShortIDCaption", 4025), shortId_);
    longId_ = value(fmeData, "lblLongID");
    longId_->setWordWrap(true);
    addRow(caption(fmeData, "lblLongIDCaption", 4026), longId_);
    count_ = value(fmeData, "lblNumData");
    addRow(caption(fmeData, "lblTextCount", 4031), count_);
    source_ = value(fmeData, "lblDataSource");
    addRow(caption(fmeData, "lblTextSource", 4030), source_);
    start_ = value(fmeData, "lblStartDate");
    addRow(caption(fmeData, "lblStartDateCaption", 4033), start_);
    end_ = value(fmeData, "lblStopDate");
    addRow(caption(fmeData, "lblStopDateCaption", 4034), end_);
    step_ = value(fmeData, "lblStep");
    addRow(caption(fmeData, "lblStepCaption", 4032), step_);
    // These are the caption ids of the four value rows, in the order Apply fills them: minimum,
    // maximum, mean, median.
    const int valueIds[4] = {3044, 3045, 3046, 3051};
    for (int i = 0; i < 4; ++i) {
        // The label is made with a shared name and then renamed, giving lblValue0 to lblValue3.
        values_[i] = value(fmeData, "lblValue");
        values_[i]->setObjectName(QStringLiteral("lblValue%1").arg(i));
        auto* cap = caption(fmeData, "lblValueCap", valueIds[i]);
        cap->setObjectName(QStringLiteral("lblValueCap%1").arg(i));
        addRow(cap, values_[i]);
    }

    auto* fmeMonitor = new QGroupBox(this);
    fmeMonitor->setObjectName(QStringLiteral("fmeMonitor"));
    SetTextId(fmeMonitor, 4029);
    auto* monitor = new QGridLayout(fmeMonitor);
    monitor->setColumnStretch(1, 1);
    commStatus_ = value(fmeMonitor, "lblCommStatus");
    monitor->addWidget(caption(fmeMonitor, "lblTextCommunication", 4035), 0, 0);
    monitor->addWidget(commStatus_, 0, 1);
    monitorStatus_ = value(fmeMonitor, "lblMonitorStatus");
    // Without an auto-filled background, the Window colour that Apply sets would not be painted.
    monitorStatus_->setAutoFillBackground(true);
    monitorStatus_->setMargin(2);
    monitor->addWidget(caption(fmeMonitor, "lblTextStatus", 4036), 1, 0);
    monitor->addWidget(monitorStatus_, 1, 1);
    // The empty third row takes the spare height and keeps the two rows at the top.
    monitor->setRowStretch(2, 1);

    // The data block keeps its height; the link block takes what is left.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->addWidget(fmeData);
    layout->addWidget(fmeMonitor, 1);

    // The widths below are measured after SetUpForm, from the fonts the labels have at that point.
    SetUpForm(this);
    // The value columns keep room for the widest texts they can show, so the pane asks
    // for a width at which none of them is cut, whatever the font and the language.
    const InfoWidestTexts widest = WidestInfoTexts();
    // The whole data column is measured with the short id label's font. The status column is
    // measured with the status label's own font, margin and frame.
    data->setColumnMinimumWidth(1, widestText(shortId_, widest.Data));
    monitor->setColumnMinimumWidth(1, widestText(monitorStatus_, widest.Status));
    // Both flags start false, so the pictures show their "absent" and "not saved" states.
    showPictures();
}

// The two pictures read out what they show.
void frmInfo::showPictures() {
    dataPresent_->setPixmap(DataPresentPicture(showsDataPresent_));
    dataPresent_->setAccessibleName(ResString(showsDataPresent_ ? 4301 : 4302));
    saved_->setPixmap(SavedPicture(showsSaved_));
    saved_->setAccessibleName(ResString(showsSaved_ ? 4303 : 4304));
}

void frmInfo::Apply(const InfoView& view) {
    shortId_->setText(view.ShortId);
    longId_->setText(view.LongId);
    step_->setText(view.Step);
    source_->setText(view.Source);
    count_->setText(view.Count);
    start_->setText(view.Start);
    end_->setText(view.End);
    values_[0]->setText(view.Min);
    values_[1]->setText(view.Max);
    values_[2]->setText(view.Mean);
    // Median, DataPresent and Saved are optional. Every other text field is always overwritten.
    if (view.Median)
        values_[3]->setText(*view.Median);
    if (view.DataPresent)
        showsDataPresent_ = *view.DataPresent;
    if (view.Saved)
        showsSaved_ = *view.Saved;
    // The pictures are redrawn only when one of their flags was given.
    if (view.DataPresent || view.Saved)
        showPictures();
    // The monitor status background comes from the view, and its text is black whatever the
    // palette.
    QPalette monitorPalette = monitorStatus_->palette();
    monitorPalette.setColor(QPalette::Window, view.Status.MonitorBack);
    monitorPalette.setColor(QPalette::WindowText, Qt::black);
    monitorStatus_->setPalette(monitorPalette);
    monitorStatus_->setText(view.Status.MonitorText);
    QPalette commPalette = commStatus_->palette();
    commPalette.setColor(QPalette::WindowText, view.Status.CommColour);
    commStatus_->setPalette(commPalette);
    commStatus_->setText(view.Status.CommText);
    // New texts can wrap onto more lines, so a floating window may need more height.
    growFloatingWindow();
}

void frmInfo::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    growFloatingWindow();
}

void frmInfo::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    growFloatingWindow();
}

void frmInfo::growFloatingWindow() {
    QWidget* frame = parentWidget();
    // Only the small window the pane floats in, never the main window it starts in.
    if (!frame || frame->windowType() != Qt::Tool || !isVisible() || !layout())
        return;
    // This only ever grows the frame. For example, if the layout needs 310 pixels at the current
    // width and the pane has 280, the frame becomes 30 pixels higher.
    const int lacking = layout()->totalHeightForWidth(width()) - height();
    if (lacking > 0)
        frame->resize(frame->width(), frame->height() + lacking);
}

void frmInfo::Unload() {
    // The flag makes closeEvent accept. WA_DeleteOnClose then deletes the pane, and current()
    // turns null.
    unloading_ = true;
    close();
}

void frmInfo::closeEvent(QCloseEvent* event) {
    if (unloading_ || QCoreApplication::closingDown()) {
        event->accept();
        return;
    }
    // The pane lives for the whole run: closing it only hides it in its dock host.
    event->ignore();
    // With the main window loaded, the hiding goes through InfoPaneHiddenByUser; before that, the
    // pane just hides.
    if (MainWindowLoaded())
        InfoPaneHiddenByUser();
    else
        hide();
}

frmInfo* LoadInfoPane(QWidget* mainWindow) {
    // Later calls return the existing pane and ignore their argument.
    if (!current()) {
        current() = new frmInfo(mainWindow);
        current()->setAttribute(Qt::WA_DeleteOnClose);
    }
    return current();
}

frmInfo& InfoWindow() {
    // A pane created here has no parent.
    if (!current())
        LoadInfoPane(nullptr);
    return *current();
}

bool InfoWindowLoaded() {
    return !current().isNull();
}
