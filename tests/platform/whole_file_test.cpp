#include "platform/whole_file.h"

#include "tests/support/full_disk.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Writes bytes over the file in writes of piece bytes, as a writer that does not look at
// what each write answers, and commits them whole; *reason is the failure's.
bool SaveWhole(const QString& path, const QByteArray& bytes, qsizetype piece, QString* reason) {
    WholeFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    for (qsizetype at = 0; at < bytes.size(); at += piece)
        file.write(bytes.mid(at, piece));
    const bool saved = file.Commit();
    *reason = saved ? QString() : file.FailureReason();
    return saved;
}
} // namespace

// Writes of every size and piece refused part way (a file size limit stands in for a full disk):
// the earlier file stays as it was, nothing else is left in the folder, and the reason is the
// system's. Small writes wait in Qt's buffer until the commit, where a plain commit would
// put a cut or empty file in place; a large one the system takes
// only in part counts as written.
TEST(WholeFile, AFileThatCannotBeWrittenWholeLeavesTheEarlierOne) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("saved.log"));
    const QByteArray earlier = "the earlier file\r\n";
    const struct {
        qsizetype bytes;
        qsizetype piece;
        rlim_t limit;
    } cases[] = {
        {600, 600, 0},         // nothing fits
        {600, 600, 512},       // cut inside one small write
        {5194, 100, 4096},     // many small writes, the last few refused
        {12000, 12000, 8192},  // under the buffer's size, in one write
        {40000, 40000, 20000}, // written straight through
        {40000, 1000, 20000},  // buffered, then written out part way
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bytes << " bytes by " << c.piece);
        {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(earlier);
        }
        bool saved = true;
        QString reason;
        {
            FileSizeLimit limit(c.limit);
            ASSERT_TRUE(limit.Active());
            saved = SaveWhole(path, QByteArray(c.bytes, 'n'), c.piece, &reason);
        }
        EXPECT_FALSE(saved);
        EXPECT_EQ(Contents(path), earlier);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"saved.log"});
        EXPECT_FALSE(reason.isEmpty());
    }
    // With room, the same writes go through whole.
    for (const auto& c : cases) {
        QString reason;
        EXPECT_TRUE(SaveWhole(path, QByteArray(c.bytes, 'w'), c.piece, &reason)) << c.bytes;
        EXPECT_EQ(Contents(path), QByteArray(c.bytes, 'w'));
        EXPECT_TRUE(reason.isEmpty());
    }
}

TEST(WholeFile, AFileNotOpenIsNotCommitted) {
    QTemporaryDir dir;
    WholeFile file(dir.filePath(QStringLiteral("never.log")));
    EXPECT_FALSE(file.Commit());
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("never.log"))));
}
