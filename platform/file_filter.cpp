/*
 * Turns filter text of alternating names and ";"-separated pattern lists, split on "|", into the
 * ";;"-joined filter string of Qt's file dialogs, and gives a typed file name the extension of the
 * chosen filter.
 */
#include "platform/file_filter.h"

#include "platform/file_name_split.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

QString QtFilterFromParts(const QString& parts) {
    const QStringList fields = parts.split(u'|');
    QStringList filters;
    // Fields go in pairs; a last name with no pattern field after it is dropped.
    for (qsizetype i = 0; i + 1 < fields.size(); i += 2) {
        QString name = fields.at(i).trimmed();
        QStringList patterns;
        for (const QString& pattern : fields.at(i + 1).split(u';', Qt::SkipEmptyParts))
            patterns.append(pattern.trimmed() == QLatin1String("*.*") ? QStringLiteral("*")
                                                                      : pattern.trimmed());
        const QString qtPatterns = QStringLiteral("(") + patterns.join(u' ') + u')';
        // Qt reads the patterns from the name's trailing brackets: replace those the name
        // shows rather than add a second pair.
        static const QRegularExpression trailing(QStringLiteral(R"(\s*\([^()]*\)$)"));
        // For example "Data (*.dat)|*.dat" gives "Data (*.dat)" once, not "Data (*.dat) (*.dat)".
        name.remove(trailing);
        filters.append(name + u' ' + qtPatterns);
    }
    return filters.join(QStringLiteral(";;"));
}

QString FilterSuffix(const QString& filter) {
    // Only the first "*." pattern of letters and digits counts: "(*.csv *.txt)" gives "csv", "(*)"
    // gives nothing.
    static const QRegularExpression pattern(QStringLiteral("\\*\\.([A-Za-z0-9]+)"));
    const QRegularExpressionMatch match = pattern.match(filter);
    return match.hasMatch() ? match.captured(1) : QString();
}

QString WithFilterSuffix(const QString& fileName, const QString& filters, int filterIndex) {
    const QStringList entries = filters.split(QStringLiteral(";;"), Qt::SkipEmptyParts);
    // The entries are split on the same ";;" that QtFilterFromParts joins with; an out-of-range
    // index leaves the name alone.
    if (fileName.isEmpty() || filterIndex < 0 || filterIndex >= entries.size())
        return fileName;
    // A name typed with a trailing dot or one naming its own kind keeps it.
    const QString last = LastPartOfFileName(fileName);
    // An empty last part means the name ends in "/". For example "data" with "(*.csv)" becomes
    // "data.csv", while "data.txt" stays.
    if (last.isEmpty() || last.contains(u'.'))
        return fileName;
    const QString suffix = FilterSuffix(entries.at(filterIndex));
    return suffix.isEmpty() ? fileName : fileName + u'.' + suffix;
}
