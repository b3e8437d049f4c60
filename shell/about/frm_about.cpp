/*
 * Builds the dialog's widgets and layout, fills its texts from resources and watches every key
 * typed into it. The version, memory, Label1 and button texts stay empty until Form_Load runs.
 * Keys reach eventFilter, which passes each one, once, to Form_KeyPress and so to code_, which
 * Form_Load resets. btnOk_Click opens frmHidden only when code_ reports Complete and both Shift
 * and Control are held at the click, then closes the box either way.
 */
#include "shell/about/frm_about.h"

#include "core/language.h"
#include "core/options.h"
#include "platform/program_version.h"
#include "platform/ui_services.h"
#include "shell/about/about_pictures.h"
#include "shell/about/about_texts.h"
#include "shell/about/frm_hidden.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int LogoSize = 96;
} // namespace

frmAbout::frmAbout(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("About Corvanel..."));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setModal(true);

    // Plain text, so resource strings are never read as rich text.
    const auto label = [this](const char* name, const QString& text = QString()) {
        auto* l = new QLabel(text, this);
        l->setObjectName(QLatin1String(name));
        l->setTextFormat(Qt::PlainText);
        return l;
    };
    lblVersion = label("lblVersion");
    QFont bold = lblVersion->font();
    bold.setBold(true);
    // For example a 10 pt font becomes a 12 pt bold one.
    bold.setPointSizeF(bold.pointSizeF() * 1.2);
    lblVersion->setFont(bold);
    lblEEprom = label("lblEEprom");
    lblDescription = label("lblDescription",
                           QStringLiteral("Description:  This product is inteded to help anyone "
                                          "has the need to measure and monitor Magnetic fields."));
    lblDescription->setWordWrap(true);
    lblComeTo = label("lblComeTo", QStringLiteral("Warning:"));
    Label1 = label("Label1");
    pctLogo = label("pctLogo");
    // The logo is asked for at 96 logical pixels with the widget's device pixel ratio.
    pctLogo->setPixmap(AboutPicture(QStringLiteral("logo"), LogoSize, devicePixelRatioF()));
    pctRight = new QWidget(this);
    pctRight->setObjectName(QStringLiteral("pctRight"));
    pctRight->setFixedWidth(12);
    // Without an auto-filled background the palette's Window colour would not paint the band.
    pctRight->setAutoFillBackground(true);
    QPalette band = pctRight->palette();
    band.setColor(QPalette::Window, QColor(0x1f, 0x4e, 0x8c));
    pctRight->setPalette(band);
    btnOk = new QPushButton(this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    // As the default button it takes Enter.
    btnOk->setDefault(true);
    connect(btnOk, &QPushButton::clicked, this, &frmAbout::btnOk_Click);

    auto* texts = new QVBoxLayout;
    texts->addWidget(lblVersion);
    texts->addWidget(lblEEprom);
    texts->addSpacing(8);
    texts->addWidget(lblDescription);
    texts->addSpacing(8);
    texts->addWidget(lblComeTo);
    texts->addWidget(Label1);
    texts->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnOk);
    texts->addLayout(buttons);
    auto* row = new QHBoxLayout(this);
    row->addWidget(pctLogo, 0, Qt::AlignTop);
    // Stretch 1 gives the text column all the spare width.
    row->addLayout(texts, 1);
    row->addWidget(pctRight);
    setMinimumWidth(480);
    installEventFilter(this);
    // Only children that exist now are watched, so this must stay after every widget above is
    // created.
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
}

void frmAbout::Form_Load() {
    SetUpForm(this);
    const ProgramVersion version = ProgramVersionNumbers();
    lblVersion->setText(
        AboutVersionText(ResString(4079), version.major, version.minor, version.revision));
    lblEEprom->setText(AboutMemoryText(ResString(4088), Options().MemorySize));
    Label1->setText(ResString(3873));
    btnOk->setText(ResString(4001));
    // The names copy the label texts, so this must follow the setText calls above.
    for (QLabel* l : {lblVersion, lblEEprom, lblDescription, lblComeTo, Label1})
        l->setAccessibleName(l->text());
    // The logo reads as the program it stands for; the coloured band is decoration.
    pctLogo->setAccessibleName(QStringLiteral("Corvanel"));
    btnOk->setAccessibleName(btnOk->text());
    // Reset on each load, so keys typed during an earlier showing do not count.
    code_.Reset();
}

void frmAbout::Form_KeyPress(QChar typed) {
    code_.Press(typed);
}

void frmAbout::btnOk_Click() {
    const Qt::KeyboardModifiers held = Ui().KeyboardModifiers();
    const bool both = held.testFlag(Qt::ShiftModifier) && held.testFlag(Qt::ControlModifier);
    if (code_.Complete() && both) {
        frmHidden credits(this);
        Ui().RunModal(credits);
    }
    // Accepted whether or not the credits ran, after that dialog has closed.
    accept();
}

// Every key typed while the box has the focus, whichever of its controls holds it: seen
// once, at the control the key went to (a key a control passes on to the box is not
// counted again).
bool frmAbout::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        QWidget* focus = QApplication::focusWidget();
        // A key sent to the focused child counts there; the dialog itself counts it only when the
        // focus is not one of its children, including no focus at all. A key the focused button
        // passes up to the dialog fails both tests and is not counted twice.
        const bool target = watched == focus || (watched == this && !isAncestorOf(focus));
        const QString text = static_cast<QKeyEvent*>(event)->text();
        // Keys with no text, such as Shift or arrows, are skipped, and only the first character is
        // used.
        if (target && !text.isEmpty())
            Form_KeyPress(text.front());
    }
    // The key is never consumed here, so the controls still get it.
    return QDialog::eventFilter(watched, event);
}
