/*
 * Asks the user for a file through a save dialog that offers text files or all files, opens in a
 * writable folder and confirms overwriting, then writes the shown rows to it. SalvaDati reports
 * failures as raised errors inside Trapped.
 */
#include "views/table/save_table_text.h"

#include "core/error_report.h"
#include "core/language.h"
#include "platform/file_filter.h"
#include "platform/paths.h"
#include "platform/ui_services.h"
#include "platform/whole_file.h"
#include "views/table/table_rows.h"

void SalvaDati(const QString& FileName, const TableRows& shown) {
    Trapped("SalvaDati", [&] {
        WholeFile file(FileName);
        if (!file.open(QIODevice::WriteOnly))
            RaiseError(ErrorNumber::PathFileAccess, QStringLiteral("Path/File access error"),
                       FileName);
        // A failed write and a failed commit are both reported as a device I/O error.
        if (!shown.Write(file) || !file.Commit())
            RaiseError(ErrorNumber::DeviceIo, QStringLiteral("Device I/O error"), FileName);
    });
}

void SaveTableTextCommand(const TableRows& shown) {
    FileDialogRequest request;
    request.title = ResString(4084);
    request.filter = QtFilterFromParts(ResString(4085) + QStringLiteral(" (*.txt)|*.txt|") +
                                       ResString(3002) + QStringLiteral(" (*.*)|*.*"));
    request.filterIndex = 0;
    request.folder = WritableFolder();
    request.confirmOverwrite = true;
    request.suffixFromFilter = true;
    const FileDialogResult chosen = Ui().SaveFile(request);
    // A cancelled dialog or an empty name writes nothing.
    if (!chosen.accepted || chosen.fileName.isEmpty())
        return;
    // The name gets the suffix of the filter the user chose.
    SalvaDati(WithFilterSuffix(chosen.fileName, request.filter, chosen.filterIndex), shown);
}
