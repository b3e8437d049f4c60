// The platform's print dialog as the flags set it up: what it offers the user.
#include "tests/support/tagged_texts.h"
#include "views/printing/print_dialog.h"

#include <QApplication>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QRadioButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace {
// What the dialog's print range offers, read while it is open; the dialog is then
// cancelled.
struct RangeOffered {
    QStringList pageChoices; // the page-range choices the user may take
    QStringList labels;      // the texts of the labels the print range shows
};

RangeOffered RangeOfferedBy(QPrinter& printer, const PrintDialogSetup& setup) {
    RangeOffered offered;
    QTimer look;
    look.setInterval(10);
    QObject::connect(&look, &QTimer::timeout, [&] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<QPrintDialog*>(top);
            if (!dialog || !dialog->isVisible())
                continue;
            for (const QRadioButton* choice : dialog->findChildren<QRadioButton*>()) {
                if (choice->text().contains(QLatin1String("Page")) && !choice->isHidden() &&
                    choice->isEnabled())
                    offered.pageChoices << choice->text();
            }
            // The print range is the group that holds the choice of all pages.
            const QWidget* all = dialog->findChild<QWidget*>(QStringLiteral("printAll"));
            EXPECT_TRUE(all && all->parentWidget());
            if (all && all->parentWidget()) {
                for (const QLabel* label : all->parentWidget()->findChildren<QLabel*>()) {
                    if (!label->isHidden())
                        offered.labels << label->text();
                }
            }
            look.stop();
            dialog->reject();
        }
    });
    look.start();
    EXPECT_FALSE(RunPlatformPrintDialog(printer, setup));
    return offered;
}
} // namespace

TEST(PlatformPrintDialog, OffersAPageRangeOnlyWhereTheFlagsAskForOne) {
    TaggedTexts texts;
    struct Case {
        qint32 flags;
        int maxPage;
        bool offered;
    } cases[] = {
        // The data table: no page numbers, with or without a selection.
        {PrintFlags::DisablePrintToFile | PrintFlags::NoPageNums | PrintFlags::NoSelection, 0,
         false},
        {PrintFlags::DisablePrintToFile | PrintFlags::NoPageNums, 0, false},
        // The graph page asks for page numbers.
        {PrintFlags::DisablePrintToFile | PrintFlags::PageNums, 0, true},
    };
    const QString to = QCoreApplication::translate("QPrintSettingsOutput", "to");
    for (const Case& c : cases) {
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        // A range left from an earlier print on the same printer.
        printer.setPrintRange(QPrinter::PageRange);
        printer.setFromTo(1, 1);
        const RangeOffered offered =
            RangeOfferedBy(printer, SetupForFlags(c.flags, 0, c.maxPage, 0, 0));
        EXPECT_EQ(!offered.pageChoices.isEmpty(), c.offered)
            << c.flags << " " << offered.pageChoices.join(u',').toStdString();
        // The "to" between the page boxes goes with them.
        EXPECT_EQ(offered.labels.contains(to), c.offered)
            << c.flags << " " << offered.labels.join(u',').toStdString();
    }
}
