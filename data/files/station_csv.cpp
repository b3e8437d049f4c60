/*
 * Imports a comma-separated station export into a data set, one record for each non-blank line.
 * ReadStationCsv walks the bytes line by line and requires seven fields on each line. It parses
 * the dates of the first two records in the day-month order that recordDatesOrder settles
 * beforehand, reads the six numeric fields, and keeps running figures for two of them. It stops at
 * the first bad line and reports that line and field in a StationCsvResult, which
 * StationCsvRefusalText turns into a message. OpenCsv reads the file, imports it into a fresh data
 * set and replaces the current data only on success.
 */
#include "data/files/station_csv.h"

#include "core/error_report.h"
#include "core/language.h"
#include "core/message_box.h"
#include "core/program_events.h"
#include "core/wait_box.h"
#include "text/date_math.h"

#include <QCoreApplication>
#include <QFile>

#include <charconv>
#include <cmath>
#include <limits>

namespace {
constexpr int Fields = 7;
// The fifth field is kept only in the auxiliary figures, and a value equal to this one is left out
// of them.
constexpr float NoAuxValue = -100.0f;
// Progress fires once for each 1000 bytes consumed, so a line that crosses several marks gives
// several calls.
constexpr qsizetype ProgressChars = 1000;

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

// A number field: blanks around it allowed, an optional sign, "." as the decimal point, an
// exponent; nothing else, and a finite value.
bool readNumber(const char* begin, const char* end, float& value) {
    while (begin < end && isBlank(*begin))
        ++begin;
    while (end > begin && isBlank(end[-1]))
        --end;
    // std::from_chars takes no leading plus sign, so one is skipped here; " +1.5e2 " reads as 150.
    if (begin < end && *begin == '+')
        ++begin;
    if (begin == end)
        return false;
    // The whole trimmed field must be consumed and the value must be finite. "1.5x" stops short of
    // end and is refused, "inf" and "nan" parse but fail isfinite, and an out-of-range value
    // returns an error code.
    const auto [ptr, ec] = std::from_chars(begin, end, value, std::chars_format::general);
    return ec == std::errc() && ptr == end && std::isfinite(value);
}

QString dateField(const char* begin, const char* end) {
    return DecodeFileText(QByteArray(begin, end - begin));
}

// The order of day and month of the dates the import reads, records 1 and 2: the first
// field of the first two lines that are not blank.
FileDateOrder recordDatesOrder(const char* p, const char* end) {
    FileDateOrder order;
    // Lines end at CR or LF alone, so a CR LF pair leaves an empty line in between, which is blank
    // and skipped; found counts only non-blank lines.
    for (int found = 0; p < end && found < 2;) {
        const char* lineEnd = p;
        while (lineEnd < end && *lineEnd != '\n' && *lineEnd != '\r')
            ++lineEnd;
        const char* q = p;
        while (q < lineEnd && isBlank(*q))
            ++q;
        if (q < lineEnd) {
            const char* fieldEnd = p;
            while (fieldEnd < lineEnd && *fieldEnd != ',')
                ++fieldEnd;
            // The field runs from the line start, leading blanks included, up to the first comma,
            // and is decoded as file text.
            order.Consider(dateField(p, fieldEnd));
            ++found;
        }
        p = lineEnd < end ? lineEnd + 1 : end;
    }
    return order;
}

// Running minimum, maximum and sum of the values taken.
struct Figures {
    qint32 count = 0;
    double sum = 0;
    float min = 0, max = 0;
    // The first value sets both bounds; with no value taken, min, max and mean all stay 0.
    void add(float v) {
        if (count == 0 || v < min)
            min = v;
        if (count == 0 || v > max)
            max = v;
        sum += v;
        ++count;
    }
    float mean() const { return count > 0 ? static_cast<float>(sum / count) : 0.0f; }
};
} // namespace

StationCsvResult ReadStationCsv(QByteArrayView bytes, const FileTextLocale& text, DataSet& data,
                                const StationCsvProgress& progress) {
    StationCsvResult result;
    const char* p = bytes.data();
    const char* const end = p + bytes.size();
    // A byte-order mark from another system's editor is no part of the first date.
    if (bytes.size() >= 3 && bytes.startsWith("\xEF\xBB\xBF"))
        p += 3;

    // About 45 bytes a record; the arrays never grow past the cap.
    const qsizetype guess = qMin<qsizetype>(bytes.size() / 40 + 1, StationCsvMaxRecords) + 1;
    // For example, a 4000-byte file reserves 4000 / 40 + 1 + 1 = 102 slots.
    data.DataX.reserve(guess);
    data.DataY.reserve(guess);
    data.DataZ.reserve(guess);
    data.DataRf.reserve(guess);
    data.DataRes.reserve(guess);
    // Index 0 holds a zero placeholder, so sample n sits at index n, matching NumSamples.
    data.DataX.append(0);
    data.DataY.append(0);
    data.DataZ.append(0);
    data.DataRf.append(0);
    data.DataRes.append(0);

    // Both dates read in one order of day and month, the one either of them settles.
    const FileDateOrder dateOrder = recordDatesOrder(p, end);

    Figures aux, rf;
    qint32 records = 0;
    qint32 line = 0;
    qsizetype nextProgress = ProgressChars;
    const char* const first = bytes.data();
    while (p < end) {
        ++line;
        const char* lineEnd = p;
        while (lineEnd < end && *lineEnd != '\n' && *lineEnd != '\r')
            ++lineEnd;
        const char* next = lineEnd;
        // A CR followed by LF counts as one line end, and a lone CR or lone LF counts as one too,
        // so "a\r\nb" gives two lines.
        if (next < end && *next++ == '\r' && next < end && *next == '\n')
            ++next;
        const char* const begin = p;
        p = next;
        if (progress) {
            while (p - first >= nextProgress) {
                nextProgress += ProgressChars;
                progress();
            }
        }

        const char* q = begin;
        while (q < lineEnd && isBlank(*q))
            ++q;
        // Blank lines still advance the line counter, so the line numbers in messages match the
        // file's.
        if (q == lineEnd)
            continue; // a blank line
        // Once the cap is reached, further non-blank lines are only counted as left out and are
        // never checked for fields or numbers.
        if (records == StationCsvMaxRecords) {
            ++result.leftOut;
            continue;
        }

        // The seven fields.
        int count = 1;
        // Fields are counted by commas alone, with no quoting, so a comma inside a field adds a
        // field and the line is refused.
        for (const char* c = begin; c < lineEnd; ++c)
            count += *c == ',';
        if (count != Fields) {
            result.refusal = StationCsvRefusal::FieldCount;
            result.line = line;
            result.field = count;
            return result;
        }
        // start[i] is where field i begins: a comma at c starts a field at c + 1, so fieldEnd(i) =
        // start[i + 1] - 1 is that comma.
        const char* start[Fields + 1];
        start[0] = begin;
        int field = 1;
        for (const char* c = begin; c < lineEnd; ++c)
            if (*c == ',')
                start[field++] = c + 1;
        // A start one past the line end makes fieldEnd(6) equal lineEnd, just as the fields before
        // it end at their comma.
        start[Fields] = lineEnd + 1;
        auto fieldEnd = [&](int i) { return start[i + 1] - 1; };

        const qint32 n = records + 1;
        // Only the first two records' dates are parsed: the first gives the start date and the
        // second is only checked. Later sample times come from the start date and the fixed step
        // set below.
        if (n <= 2) {
            QDateTime when;
            if (!text.ParseDateTime(dateField(start[0], fieldEnd(0)), dateOrder, &when)) {
                result.refusal = StationCsvRefusal::BadDate;
                result.line = line;
                result.field = 1;
                return result;
            }
            if (n == 1)
                data.StartDate = when;
        }
        // values[0] stays unused because field 0 is the date. Fields 1 to 3 are x, y and z, 4 the
        // auxiliary value, 5 rf, and 6 the resultant, which is stored as given.
        float values[Fields];
        for (int k = 1; k < Fields; ++k) {
            if (!readNumber(start[k], fieldEnd(k), values[k])) {
                result.refusal = StationCsvRefusal::BadNumber;
                result.line = line;
                result.field = k + 1;
                return result;
            }
        }
        data.DataX.append(values[1]);
        data.DataY.append(values[2]);
        data.DataZ.append(values[3]);
        if (values[4] != NoAuxValue)
            aux.add(values[4]);
        data.DataRf.append(values[5]);
        rf.add(values[5]);
        data.DataRes.append(static_cast<double>(values[6]));
        records = n;
    }
    // Here line counts every line read, blank ones included, and is 0 for an empty file.
    if (records == 0) {
        result.refusal = StationCsvRefusal::Empty;
        result.line = line;
        return result;
    }

    data.NumSamples = records;
    // Each record is taken as 5 seconds after the one before. DataEndTime works out the end date
    // from this, and records that run past the last readable date are refused below.
    data.SampleStep = 5;
    data.SampleStepUnit = QStringLiteral("s");
    data.DataSourceName = QStringLiteral("File Centralina");
    data.IDShort = QString(IdShortLength, u' ');
    data.IDLong = QString(IdLongLength, u' ');
    data.StopDate = NoStopDate();
    data.StopReason = -1;
    data.CsvAuxMin = aux.min;
    data.CsvAuxMax = aux.max;
    data.CsvAuxMean = aux.mean();
    data.CsvRfMin = rf.min;
    data.CsvRfMax = rf.max;
    data.CsvRfMean = rf.mean();
    data.RfDataPresent = true;
    data.DataPresent = true;
    data.DataSaved = true;
    data.DataEndDate = DataEndTime(data);
    if (!WithinDateRange(data.DataEndDate)) {
        result.refusal = StationCsvRefusal::EndPastLastDate;
        return result;
    }
    RecomputeStatistics(data);
    return result;
}

// Gives the refusal's resource text, filled with its line and, for FieldCount and BadNumber, a
// field number; for FieldCount that number is how many fields were found. None gives an empty
// text.
QString StationCsvRefusalText(const StationCsvResult& result) {
    switch (result.refusal) {
    case StationCsvRefusal::Empty:
        return ResString(3741);
    case StationCsvRefusal::FieldCount:
        return ResString(3742).arg(result.line).arg(result.field);
    case StationCsvRefusal::BadDate:
        return ResString(3743).arg(result.line);
    case StationCsvRefusal::BadNumber:
        return ResString(3744).arg(result.line).arg(result.field);
    case StationCsvRefusal::EndPastLastDate:
        return ResString(3981);
    case StationCsvRefusal::None:
        break;
    }
    return QString();
}

bool OpenCsv(const QString& FileName) {
    return Trapped("OpenCsv", false, [&] {
        WaitBoxScope wait(ResString(53));
        // Lets the wait box paint before the file is read, without taking user input.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        QFile file(FileName);
        if (!file.open(QIODevice::ReadOnly))
            RaiseError(ErrorNumber::PathFileAccess, QStringLiteral("Path/File access error"),
                       FileName);
        const QByteArray bytes = file.readAll();
        if (file.error() != QFileDevice::NoError)
            RaiseError(ErrorNumber::DeviceIo, QStringLiteral("Device I/O error"), FileName);
        file.close();

        // The file is loaded into a fresh data set, so the current data stays untouched when the
        // import is refused.
        DataSet loaded;
        const StationCsvResult result =
            ReadStationCsv(bytes, FileTextLocale(), loaded, [] { StepWaitBox(10); });
        if (result.refusal != StationCsvRefusal::None) {
            HideWaitBox();
            MessBox(StationCsvRefusalText(result), QString(), -1, -1);
            return false;
        }
        loaded.CurrentFileName = FileName;
        ReplaceCurrentData(std::move(loaded));
        HideWaitBox();
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        Events().DataSetReplaced();
        // The import went through: what was left out is a notice, not a failure.
        if (result.leftOut > 0)
            MessBox(ResString(3740).arg(StationCsvMaxRecords).arg(result.leftOut), QString(), 1,
                    -1);
        return true;
    });
}
