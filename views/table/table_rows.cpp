#include "views/table/table_rows.h"

#include "core/error_report.h"
#include "core/language.h"
#include "data/dataset.h"
#include "data/files/table_title.h"
#include "text/display_texts.h"
#include "text/format_pattern.h"
#include "text/sample_columns.h"
#include "text/table_time_text.h"
#include "text/text_buffer.h"
#include "views/table/table_number_text.h"

#include <QIODevice>
#include <QLocale>

#include <algorithm>
#include <cstring>

namespace {
constexpr int ColumnWidth = 8;
const qsizetype NotAvailableLength = qsizetype(std::strlen(NotAvailableMarker));
const QByteArray LineEnd("\r\n");

// A column in a locale whose numbers the shared writer cannot lay out (digits other than
// 0-9, a separator of more than one byte): prefix and number, blank-padded on the left to
// eight characters.
template <class T>
void appendLocaleColumn(TextBuffer& out, T value, bool twoBlanks, const QByteArray& point) {
    char number[Fixed2Room];
    const int length = WriteFixed2(number, value, point);
    const int prefix = twoBlanks ? 2 : 0;
    // Padding counts characters, not bytes: the locale's digits and separator may take
    // several bytes each (every byte but a continuation byte starts a character).
    qsizetype characters = prefix;
    for (int i = 0; i < length; ++i)
        characters += (static_cast<unsigned char>(number[i]) & 0xC0) != 0x80 ? 1 : 0;
    const qsizetype blanks = prefix + qMax<qsizetype>(ColumnWidth - characters, 0);
    char* p = out.Room(blanks + length);
    std::memset(p, ' ', static_cast<size_t>(blanks));
    std::memcpy(p + blanks, number, static_cast<size_t>(length));
    out.Used(p + blanks + length);
}

QByteArray header(const DataSet& data) {
    QString text;
    for (const QString& line : TableTitleLines(data))
        text += line + QStringLiteral("\r\n");
    // A data set without an available sample has no median: the figure reads as every
    // other window shows a missing one.
    text +=
        QLatin1String(MedianCaption) +
        (data.MedianPresent ? FormatPattern(data.MedianValue, u"#0.00") + QLatin1String(MedianUnit)
                            : QLatin1String(NoMedianText)) +
        QStringLiteral("\r\n");
    if (data.RfDataPresent) {
        text += ResString(45) + u' ' + FormatPattern(data.CsvAuxMin, u"#0.00 ") + ResString(46) +
                u' ' + FormatPattern(data.CsvAuxMax, u"#0.00 ") + ResString(47) + u' ' +
                FormatPattern(data.CsvAuxMean, u"#0.00 ") + QStringLiteral("\r\n");
    }
    text += ResString(3020);
    if (data.RfDataPresent)
        text += ResString(3050);
    text += QStringLiteral("\r\n");
    return text.toUtf8();
}

} // namespace

TableRows::TableRows(const DataSet& data, TableOrder order) : order_(order) {
    CheckSampleArrays(data);
    headerOffset_ = TableHeaderOffset(data);
    count_ = data.NumSamples;
    const QLocale locale;
    point_ = locale.decimalPoint().toUtf8();
    asciiNumbers_ = point_.size() == 1 && locale.zeroDigit() == QLatin1String("0");
    times_ =
        std::make_unique<RowTimeText>(ShortDatePattern(locale), LongTimePattern(locale), locale);
    if (count_ > 0 && !data.StartDate.isValid())
        RaiseError(ErrorNumber::TypeMismatch, QStringLiteral("Type mismatch"));
    start_ = count_ > 0 ? data.StartDate.toSecsSinceEpoch() : 0;
    step_ = count_ > 0 ? SampleStepSeconds(data) : 0;
    if (order == TableOrder::Value)
        samples_ = ValueOrder(data);

    headerBytes_ = header(data) + LineEnd;
    // Lines as a text box splits them: at CR LF or LF.
    headerLines_ = QString::fromUtf8(headerBytes_)
                       .replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
                       .split(u'\n');
    headerLines_.removeLast(); // the piece after the empty line's end: the first row
    // The arrays are shared, not copied: the table keeps them as they were when it was made.
    x_ = data.DataX;
    y_ = data.DataY;
    z_ = data.DataZ;
    res_ = data.DataRes;

    const qint32 median = MedianSample(data);
    if (median >= 1) {
        if (order == TableOrder::Time) {
            medianRow_ = median - 1;
        } else {
            const auto at = std::find(samples_.begin(), samples_.end(), median);
            medianRow_ = at == samples_.end() ? -1 : qint32(at - samples_.begin());
        }
    }
}

TableRows::~TableRows() = default;

template <TableOrder Order>
void TableRows::appendRow(TextBuffer& out, qint32 row, bool lineEnd) const {
    const qint32 k = Order == TableOrder::Value ? samples_[static_cast<size_t>(row)] : row + 1;
    const qint64 when = start_ + qint64(k - 1) * step_;
    if (Order == TableOrder::Value)
        times_->AppendGeneral(out, when);
    else
        times_->AppendDateAndTime(out, when);
    const float x = x_[k], y = y_[k], z = z_[k];
    const double res = res_[k];
    // A NaN counts as not available too: it would print as no number at all.
    if (x >= 0 && y >= 0 && z >= 0 && res >= 0) {
        if (asciiNumbers_) {
            char* p = WriteSampleColumns<false>(out.Room(SampleColumnsRoom + 2), x, y, z, res,
                                                point_.at(0));
            if (lineEnd) {
                std::memcpy(p, "\r\n", 2);
                p += 2;
            }
            out.Used(p);
            return;
        }
        appendLocaleColumn(out, x, false, point_);
        appendLocaleColumn(out, y, true, point_);
        appendLocaleColumn(out, z, true, point_);
        appendLocaleColumn(out, res, true, point_);
    } else {
        out.Append(NotAvailableMarker, NotAvailableLength);
    }
    if (lineEnd)
        out.Append("\r\n", 2);
}

void TableRows::appendRow(TextBuffer& out, qint32 row, bool lineEnd) const {
    if (order_ == TableOrder::Value)
        appendRow<TableOrder::Value>(out, row, lineEnd);
    else
        appendRow<TableOrder::Time>(out, row, lineEnd);
}

template <TableOrder Order>
void TableRows::appendRows(TextBuffer& out, qint32 from, qint32 to) const {
    for (qint32 row = from; row < to; ++row)
        appendRow<Order>(out, row, true);
}

void TableRows::appendRows(TextBuffer& out, qint32 from, qint32 to) const {
    if (order_ == TableOrder::Value)
        appendRows<TableOrder::Value>(out, from, to);
    else
        appendRows<TableOrder::Time>(out, from, to);
}

QByteArray TableRows::LineBytes(qint32 line) const {
    if (line < 0 || line >= LineCount())
        return QByteArray();
    if (line < headerLines_.size())
        return headerLines_.at(line).toUtf8();
    const qint32 row = line - qint32(headerLines_.size());
    if (row >= count_)
        return QByteArray(); // the empty line after the last line end
    TextBuffer out(128);
    appendRow(out, row, false);
    return out.Take();
}

QString TableRows::Line(qint32 line) const {
    if (line >= 0 && line < headerLines_.size())
        return headerLines_.at(line);
    return QString::fromUtf8(LineBytes(line));
}

qint32 TableRows::LineLength(qint32 line) const {
    if (line < 0 || line >= LineCount())
        return -1;
    return qint32(Line(line).size());
}

QByteArray TableRows::Text() const {
    // About 60 bytes a row; one allocation for the whole text in the usual case.
    TextBuffer out(headerBytes_.size() + qsizetype(count_) * 64);
    out.Append(headerBytes_);
    appendRows(out, 0, count_);
    return out.Take();
}

bool TableRows::Write(QIODevice& device) const {
    constexpr qint32 BlockRows = 4096;
    TextBuffer out(qsizetype(BlockRows) * 64);
    out.Append(headerBytes_);
    for (qint32 row = 0; row < count_; row += BlockRows) {
        appendRows(out, row, qMin(count_, row + BlockRows));
        if (device.write(out.Data(), out.Size()) != out.Size())
            return false;
        out.Clear();
    }
    return device.write(out.Data(), out.Size()) == out.Size();
}
