/*
 * Shows the print dialog for clsPrintDialog and carries the user's choices back. ShowPrinter turns
 * the object's flags and page numbers into a PrintDialogSetup with SetupForFlags, then runs either
 * an installed runner or the platform's QPrintDialog. If the dialog is accepted, it stores the
 * chosen range and pages back into the flags and fields. PreparePlatformPrintDialog maps the setup
 * onto the Qt dialog; it withdraws the page-range controls where none may be chosen and widens the
 * dialog when no printer is installed. The page setters move the other three values so that min,
 * from, to and max stay in rising order.
 */
#include "views/printing/print_dialog.h"

#include "core/language.h"
#include "platform/trapped_error.h"

#include <QFontMetrics>
#include <QLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include <algorithm>

namespace {
// Empty until SetPrintDialogRunner installs one; ShowPrinter then calls it in place of the
// platform dialog.
PrintDialogRunner& runner() {
    static PrintDialogRunner installed;
    return installed;
}

constexpr int CancelErrorNumber = 32755;

// Negative values become 0.
int NotBelowZero(int value) {
    return value < 1 ? 0 : value;
}
} // namespace

PrintDialogSetup SetupForFlags(qint32 flags, int minPage, int maxPage, int fromPage, int toPage) {
    PrintDialogSetup setup;
    setup.printToFile = true;
    // Selection and page ranges are offered unless the flags forbid them. A preset range is chosen
    // only where it is offered, and Pages also needs a maximum page above zero; otherwise the
    // range keeps its default.
    setup.selection = (flags & PrintFlags::NoSelection) == 0;
    setup.pageRange = (flags & PrintFlags::NoPageNums) == 0;
    if ((flags & PrintFlags::Selection) && setup.selection)
        setup.range = PrintDialogSetup::Range::Selection;
    else if ((flags & PrintFlags::PageNums) && setup.pageRange && maxPage > 0)
        setup.range = PrintDialogSetup::Range::Pages;
    setup.minPage = minPage;
    setup.maxPage = maxPage;
    setup.fromPage = fromPage;
    setup.toPage = toPage;
    return setup;
}

void SetPrintDialogRunner(PrintDialogRunner installed) {
    runner() = std::move(installed);
}

int WidthForTitle(int dialogWidth, int titleWidth, int titleHeight) {
    // The width leaves room for the title plus eight text heights: a 300-pixel dialog with a
    // 200-pixel title 16 pixels high becomes 328 wide.
    return std::max(dialogWidth, titleWidth + 8 * titleHeight);
}

namespace {
// The layout, from layout down, that holds widget itself.
QLayout* LayoutHolding(QLayout* layout, const QWidget* widget) {
    if (!layout)
        return nullptr;
    // Returns the layout that lists the widget as a direct item, searching nested layouts depth
    // first.
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (item->widget() == widget)
            return layout;
        if (QLayout* inner = LayoutHolding(item->layout(), widget))
            return inner;
    }
    return nullptr;
}

void Withdraw(QWidget* choice) {
    choice->setEnabled(false);
    choice->hide();
}

// Qt's own dialog on this platform keeps its page-range choices ("Pages from ... to") on
// offer whatever its option says; where no range may be chosen they go, with the row that
// holds them: the "to" between the two page boxes has no name of its own.
void OfferNoPageRange(QPrintDialog& dialog) {
    static const char* const choices[] = {"printRange", "from", "to", "pagesRadioButton",
                                          "pagesLineEdit"};
    for (const char* name : choices) {
        if (QWidget* choice = dialog.findChild<QWidget*>(QLatin1String(name)))
            Withdraw(choice);
    }
    QWidget* from = dialog.findChild<QWidget*>(QStringLiteral("from"));
    QWidget* group = from ? from->parentWidget() : nullptr;
    QLayout* row = group ? LayoutHolding(group->layout(), from) : nullptr;
    // When "from" sits directly in the group's own layout, emptying that row would withdraw the
    // whole group, so only a nested row is cleared.
    if (!row || row == group->layout())
        return;
    for (int i = 0; i < row->count(); ++i) {
        if (QWidget* beside = row->itemAt(i)->widget())
            Withdraw(beside);
    }
}
} // namespace

bool RunPlatformPrintDialog(QPrinter& printer, const PrintDialogSetup& setup) {
    QPrintDialog dialog(&printer);
    PreparePlatformPrintDialog(dialog, setup);
    return dialog.exec() == QDialog::Accepted;
}

void PreparePlatformPrintDialog(QPrintDialog& dialog, const PrintDialogSetup& setup) {
    dialog.setOption(QAbstractPrintDialog::PrintToFile, setup.printToFile);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, setup.selection);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, setup.pageRange);
    if (!setup.pageRange)
        OfferNoPageRange(dialog);
    dialog.setOption(QAbstractPrintDialog::PrintCollateCopies, true);
    if (setup.maxPage > 0)
        dialog.setMinMax(std::max(1, setup.minPage), setup.maxPage);
    switch (setup.range) {
    case PrintDialogSetup::Range::Selection:
        dialog.setPrintRange(QAbstractPrintDialog::Selection);
        break;
    case PrintDialogSetup::Range::Pages:
        dialog.setPrintRange(QAbstractPrintDialog::PageRange);
        if (setup.fromPage > 0)
            dialog.setFromTo(setup.fromPage, std::max(setup.fromPage, setup.toPage));
        break;
    case PrintDialogSetup::Range::All:
        dialog.setPrintRange(QAbstractPrintDialog::AllPages);
        break;
    }
    if (setup.noPrinter) {
        dialog.setWindowTitle(ResString(3761));
        // The title says where the print goes: the frame shows it whole, in either language.
        QFont title = dialog.font();
        title.setBold(true);
        const QFontMetrics fm(title);
        dialog.setMinimumWidth(WidthForTitle(
            dialog.sizeHint().width(), fm.horizontalAdvance(dialog.windowTitle()), fm.height()));
    }
}

// SetMin(5) with from 2, to 4 and max 10 leaves from 5, to 5 and max 10.
void clsPrintDialog::SetMin(int value) {
    const int v = NotBelowZero(value);
    min_ = v;
    from_ = std::max(from_, v);
    to_ = std::max(to_, v);
    max_ = std::max(max_, v);
}

void clsPrintDialog::SetFromPage(int value) {
    const int v = NotBelowZero(value);
    from_ = v;
    to_ = std::max(to_, v);
    max_ = std::max(max_, v);
    min_ = std::min(min_, v);
}

void clsPrintDialog::SetToPage(int value) {
    const int v = NotBelowZero(value);
    to_ = v;
    max_ = std::max(max_, v);
    from_ = std::min(from_, v);
    min_ = std::min(min_, v);
}

void clsPrintDialog::SetMax(int value) {
    const int v = NotBelowZero(value);
    max_ = v;
    to_ = std::min(to_, v);
    from_ = std::min(from_, v);
    min_ = std::min(min_, v);
}

bool clsPrintDialog::ShowPrinter(QPrinter& printer) {
    PrintDialogSetup setup = SetupForFlags(flags_, min_, max_, from_, to_);
    // With no printer installed, the dialog gets a title of its own and is widened to show that
    // title whole.
    setup.noPrinter = QPrinterInfo::availablePrinters().isEmpty();
    const bool confirmed =
        runner() ? runner()(printer, setup) : RunPlatformPrintDialog(printer, setup);
    if (!confirmed) {
        // A cancel raises error 32755 only when cancelError_ is set; it always returns false.
        if (cancelError_)
            RaiseError(CancelErrorNumber, QStringLiteral("Cancel."));
        return false;
    }
    // The preset range bits are replaced by the range the user chose, so the next ShowPrinter
    // offers the same range.
    flags_ &= ~(PrintFlags::Selection | PrintFlags::PageNums);
    if (printer.printRange() == QPrinter::Selection)
        flags_ |= PrintFlags::Selection;
    else if (printer.printRange() == QPrinter::PageRange)
        flags_ |= PrintFlags::PageNums;
    from_ = printer.fromPage();
    to_ = printer.toPage();
    return true;
}
