#include "platform/whole_file.h"

#include <cerrno>
#include <cstring>

#include <unistd.h>

namespace {
// The file layer says "Unknown error" when the system gave it no reason.
QString SystemSaid(const QString& text) {
    return text == QLatin1String("Unknown error") ? QString() : text;
}
} // namespace

bool SyncFileData(int fd, QString* reason) {
    int result = 0;
    do {
        result = ::fdatasync(fd);
    } while (result != 0 && errno == EINTR);
    // A pipe, a special file or a file system without sync has nothing to wait for.
    if (result == 0 || errno == EINVAL || errno == EROFS || errno == ENOTSUP)
        return true;
    if (reason)
        *reason = QString::fromLocal8Bit(std::strerror(errno));
    return false;
}

qint64 WholeFile::writeData(const char* data, qint64 len) {
    // The file layer retries a short write only until the system refuses: what it then
    // answers is the part written, without an error. Once more gives the refusal's reason.
    qint64 done = 0;
    while (done < len && !failed_) {
        const qint64 written = QSaveFile::writeData(data + done, len - done);
        if (written <= 0) {
            fail();
            break;
        }
        done += written;
    }
    return done > 0 ? done : (len > 0 ? -1 : 0);
}

void WholeFile::fail() {
    failed_ = true;
    reason_ = SystemSaid(errorString());
    // A buffer written out only in part gives no reason; the next try at the rest does.
    if (reason_.isEmpty() && bytesToWrite() > 0 && !flush())
        reason_ = SystemSaid(errorString());
}

bool WholeFile::Commit() {
    if (!isOpen()) {
        reason_ = SystemSaid(errorString());
        return false;
    }
    // The buffer goes out a block at a time; every block must go whole.
    if (!failed_ && error() == QFileDevice::NoError) {
        do {
            if (!flush())
                fail();
        } while (!failed_ && bytesToWrite() > 0);
    }
    if (failed_ || error() != QFileDevice::NoError) {
        if (reason_.isEmpty())
            reason_ = SystemSaid(errorString());
        return false;
    }
    if (!SyncFileData(handle(), &reason_))
        return false;
    if (!commit()) {
        reason_ = SystemSaid(errorString());
        return false;
    }
    return true;
}

QString WholeFile::FailureReason() const {
    return reason_.isEmpty() ? SystemSaid(errorString()) : reason_;
}
