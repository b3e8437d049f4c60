#pragma once

#include <QSaveFile>
#include <QString>

// A new file that takes the place of the file of its name only once every byte written to
// it is on the disk; until then an earlier file of that name stays as it was. QSaveFile
// alone does not ensure it: Qt keeps small writes in its buffer and writes them out at the
// commit, whose failure there (a full disk) does not stop the file being put in place, and a
// large write that the system takes only in part counts as written without an error. So
// here a write is done whole or marks the file failed, the buffer is written out and
// checked, and the data is synced to the disk and checked, before the file is put in place.
class WholeFile : public QSaveFile {
public:
    explicit WholeFile(const QString& name) : QSaveFile(name) {}

    // Puts the file in place. False when it was not opened, a write failed or fell short,
    // or the data did not reach the disk: the new file is dropped, the earlier file is as it
    // was, and FailureReason() says why.
    bool Commit();
    // The system's reason for the failure, empty when it gave none.
    QString FailureReason() const;

protected:
    qint64 writeData(const char* data, qint64 len) override;

private:
    void fail();

    bool failed_ = false;
    QString reason_;
};

// Hands what was written to the open file descriptor fd to the disk and waits for it.
// A file system that cannot sync counts as done. False, with the system's reason in *reason
// (when given), when the data did not reach the disk.
bool SyncFileData(int fd, QString* reason = nullptr);
