/*
 * Runs the emulated instrument behind a pseudo-terminal. The constructor opens and unlocks the
 * master, opens a slave descriptor of its own, sets both ends raw at 19200 baud and then starts a
 * thread running serve. That thread polls the master and hands each read to the instrument under
 * the mutex. It writes the replies back through send and writeAll, paced as Kl720Pacing asks.
 * Vanish and the destructor reach the thread only through the atomic flags stop_, vanishRequested_
 * and vanished_.
 */
#include "tests/support/kl720_pty.h"

#include <QElapsedTimer>

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace {
// If the attributes cannot be read, the descriptor is left as it is. Otherwise cfmakeraw turns off
// echo, line editing and signal characters, so reply bytes pass through unchanged.
void makeRaw(int fd) {
    termios tio{};
    if (::tcgetattr(fd, &tio) != 0)
        return;
    ::cfmakeraw(&tio);
    ::cfsetispeed(&tio, B19200);
    ::cfsetospeed(&tio, B19200);
    ::tcsetattr(fd, TCSANOW, &tio);
}
} // namespace

// On any failure below, masterFd_ ends at -1 and no thread starts, so IsRunning reports false and
// the destructor has nothing to join.
Kl720PtyServer::Kl720PtyServer(Kl720Pacing pacing) : pacing_(pacing) {
    masterFd_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (masterFd_ < 0)
        return;
    if (::grantpt(masterFd_) != 0 || ::unlockpt(masterFd_) != 0) {
        ::close(masterFd_);
        masterFd_ = -1;
        return;
    }
    char name[128] = {};
    if (::ptsname_r(masterFd_, name, sizeof name) != 0) {
        ::close(masterFd_);
        masterFd_ = -1;
        return;
    }
    slavePath_ = QString::fromLocal8Bit(name);
    // A slave that fails to open is not fatal: it is only left out of makeRaw, and the master
    // still serves.
    slaveFd_ = ::open(name, O_RDWR | O_NOCTTY | O_NONBLOCK);
    makeRaw(masterFd_);
    if (slaveFd_ >= 0)
        makeRaw(slaveFd_);
    // The thread starts last, so serve finds every descriptor and the path already set.
    thread_ = std::thread([this] { serve(); });
}

// stop_ ends both serve's loop and any wait in writeAll. The join comes before closeLine, so the
// thread never uses a closed descriptor.
Kl720PtyServer::~Kl720PtyServer() {
    stop_ = true;
    if (thread_.joinable())
        thread_.join();
    closeLine();
    if (exported_ > 0)
        qunsetenv(QStringLiteral("CORVANEL_COM%1").arg(exported_).toLatin1());
}

// The first call makes the link and caches it. If the temporary folder or the symlink fails, the
// slave's own path is used instead. linkFolder_ keeps the folder, and with it the link, for the
// server's lifetime.
QString Kl720PtyServer::PortPath() {
    if (!portPath_.isEmpty())
        return portPath_;
    linkFolder_ = std::make_unique<QTemporaryDir>();
    const QString link = linkFolder_->filePath(QStringLiteral("kl720"));
    if (linkFolder_->isValid() &&
        ::symlink(slavePath_.toLocal8Bit().constData(), link.toLocal8Bit().constData()) == 0)
        portPath_ = link;
    else
        portPath_ = slavePath_;
    return portPath_;
}

// exported_ is remembered so that the destructor can unset the same variable.
void Kl720PtyServer::ExportAsComPort(int portNumber) {
    exported_ = portNumber;
    qputenv(QStringLiteral("CORVANEL_COM%1").arg(portNumber).toLatin1(), PortPath().toLocal8Bit());
}

// The wait is at most 500 × 2 ms, about one second. It ends at once when no thread was ever
// started.
void Kl720PtyServer::Vanish() {
    vanishRequested_ = true;
    // Wait for the server thread to close the line, so the caller sees it gone.
    for (int i = 0; i < 500 && !vanished_ && thread_.joinable(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
}

// Closing sets both descriptors to -1, so a second call does nothing.
void Kl720PtyServer::closeLine() {
    if (masterFd_ >= 0)
        ::close(masterFd_);
    if (slaveFd_ >= 0)
        ::close(slaveFd_);
    masterFd_ = slaveFd_ = -1;
}

// Returns true only when every byte went out. It returns false on a write error other than EAGAIN
// or EINTR, or when stop_ cut the loop short. A full buffer is retried after a poll of up to 20
// ms.
bool Kl720PtyServer::writeAll(const char* data, qsizetype size) {
    qsizetype done = 0;
    while (done < size && !stop_) {
        const ssize_t n = ::write(masterFd_, data + done, size - done);
        if (n > 0) {
            done += n;
            continue;
        }
        if (n < 0 && errno != EAGAIN && errno != EINTR)
            return false;
        // The line's buffer is full (about 4 KB on a pty): wait until the reader drains it.
        pollfd p{masterFd_, POLLOUT, 0};
        ::poll(&p, 1, 20);
    }
    return done == size;
}

void Kl720PtyServer::send(const QByteArray& reply, Kl720Instrument::Fault fault) {
    if (pacing_.replyDelayMs > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(pacing_.replyDelayMs));
    // The reply goes out in three pieces; a 10-byte reply, for example, is sent as 3, 3 and then 4
    // bytes, with pieceGapMs (400 by default) between them.
    if (fault == Kl720Instrument::Fault::SlowPieces) {
        const qsizetype third = reply.size() / 3;
        writeAll(reply.constData(), third);
        std::this_thread::sleep_for(std::chrono::milliseconds(pacing_.pieceGapMs));
        writeAll(reply.constData() + third, third);
        std::this_thread::sleep_for(std::chrono::milliseconds(pacing_.pieceGapMs));
        writeAll(reply.constData() + 2 * third, reply.size() - 2 * third);
    } else if (pacing_.lineSpeed) {
        // 19200 baud, 10 bits a byte: byte i leaves at i * 10 / 19200 s after the start.
        using Clock = std::chrono::steady_clock;
        const auto start = Clock::now();
        constexpr qsizetype chunk = 32;
        // An unplugged line stops the reply where it is.
        for (qsizetype at = 0; at < reply.size() && !stop_ && !vanishRequested_; at += chunk) {
            // Example: the chunk at byte 32 is due 32 × 10 × 1000000 / 19200 = 16666 µs after the
            // start. The chunk at byte 480 is due at 250 ms.
            const auto due = start + std::chrono::microseconds(at * 10 * 1000000LL / 19200);
            std::this_thread::sleep_until(due);
            writeAll(reply.constData() + at, std::min(chunk, reply.size() - at));
        }
    } else {
        writeAll(reply.constData(), reply.size());
    }
    ++replies_;
}

void Kl720PtyServer::serve() {
    char buffer[512];
    while (!stop_) {
        // The line is closed once, under the mutex. After that the loop only sleeps until stop_.
        if (vanishRequested_ && !vanished_) {
            std::lock_guard<std::mutex> lock(mutex_);
            closeLine();
            vanished_ = true;
        }
        if (vanished_) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            continue;
        }
        // A 10 ms poll means stop_ and vanish requests are noticed within about 10 ms.
        pollfd p{masterFd_, POLLIN, 0};
        if (::poll(&p, 1, 10) <= 0 || !(p.revents & POLLIN))
            continue;
        const ssize_t n = ::read(masterFd_, buffer, sizeof buffer);
        if (n <= 0)
            continue;
        QList<QByteArray> replies;
        Kl720Instrument::Fault fault;
        {
            // Feeding and reading the fault under one lock ties the fault to these very replies.
            // That one fault applies to every reply from this read.
            std::lock_guard<std::mutex> lock(mutex_);
            replies = instrument_.Feed(QByteArrayView(buffer, n));
            fault = instrument_.LastAppliedFault();
        }
        for (const QByteArray& reply : replies) {
            // With this fault the line closes before the reply is written, and any later replies
            // from this read are dropped.
            if (fault == Kl720Instrument::Fault::Vanish) {
                std::lock_guard<std::mutex> lock(mutex_);
                closeLine();
                vanished_ = true;
                break;
            }
            // Empty replies are neither written nor counted.
            if (!reply.isEmpty())
                send(reply, fault);
        }
    }
}
