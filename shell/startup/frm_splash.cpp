/*
 * Builds the start-up splash: a frameless, fixed-size box with the title, a version line, a
 * description that can be hidden, a message line for progress, the logo and a coloured band on the
 * right. It is centred on the primary screen when built, and the start-up fills in its texts
 * through the setters.
 */
#include "shell/startup/frm_splash.h"

#include "shell/main/picture_store.h"

#include <QFont>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

frmSplash::frmSplash(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint), lblVersion_(new QLabel(this)),
      lblDescription_(new QLabel(QStringLiteral("Software for the KL720 three-axis "
                                                "magnetic-field data logger"),
                                 this)),
      lblMessages_(new QLabel(this)), pctRight_(new QWidget(this)), imgLogo_(new QLabel(this)) {
    setObjectName(QStringLiteral("frmSplash"));
    lblVersion_->setObjectName(QStringLiteral("lblVersion"));
    lblDescription_->setObjectName(QStringLiteral("lblDescription"));
    lblMessages_->setObjectName(QStringLiteral("lblMessages"));
    pctRight_->setObjectName(QStringLiteral("pctRight"));
    imgLogo_->setObjectName(QStringLiteral("imgLogo"));
    // Closing the splash does not delete it, so the pointer held to it stays valid until its
    // holder deletes it.
    setAttribute(Qt::WA_DeleteOnClose, false);

    auto* title = new QLabel(QStringLiteral("Corvanel"), this);
    QFont big = title->font();
    big.setPointSizeF(big.pointSizeF() * 2.2);
    big.setBold(true);
    title->setFont(big);
    QFont versionFont = lblVersion_->font();
    versionFont.setBold(true);
    lblVersion_->setFont(versionFont);
    lblDescription_->setWordWrap(true);
    // The logo is twice the style's large-icon size, so it follows the platform's metrics.
    const int logoSize = style()->pixelMetric(QStyle::PM_LargeIconSize, nullptr, this) * 2;
    imgLogo_->setPixmap(ProgramIcon().pixmap(logoSize, logoSize));
    // The logo is the program's own picture: say what it is, not the widget's name.
    imgLogo_->setAccessibleName(QStringLiteral("Corvanel"));
    pctRight_->setFixedWidth(12);
    // Without auto-fill the plain widget would paint no background, and the band colour would not
    // show.
    pctRight_->setAutoFillBackground(true);
    QPalette band = pctRight_->palette();
    band.setColor(QPalette::Window, QColor(0x1f, 0x4e, 0x8c));
    pctRight_->setPalette(band);

    auto* texts = new QVBoxLayout;
    texts->addWidget(title);
    texts->addWidget(lblVersion_);
    texts->addWidget(lblDescription_);
    texts->addStretch(1);
    texts->addWidget(lblMessages_);
    auto* row = new QHBoxLayout(this);
    row->addWidget(imgLogo_, 0, Qt::AlignTop);
    row->addLayout(texts, 1);
    row->addWidget(pctRight_);
    setFixedSize(460, 220);
    // Moves the window's own centre onto the centre of the available area; with no primary screen
    // it keeps its default place.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void frmSplash::SetMessage(const QString& text) {
    lblMessages_->setText(text);
    // repaint draws the new text at once, so it shows even when no events are processed before the
    // next start-up step.
    lblMessages_->repaint();
}

QString frmSplash::Message() const {
    return lblMessages_->text();
}

QString frmSplash::VersionLine() const {
    return lblVersion_->text();
}

void frmSplash::SetVersionLine(const QString& text) {
    lblVersion_->setText(text);
}

void frmSplash::SetDescriptionVisible(bool visible) {
    lblDescription_->setVisible(visible);
}
