// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the window tests share: a copy of the shipped content root, recorded error
// reports, a controlled clock, and small generated sound files.

#include "contentroot.h"
#include "errorreport.h"
#include "platformerror.h"
#include "random.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>
#include <QtEndian>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#ifdef Q_OS_LINUX
#include <linux/capability.h>
#include <sys/syscall.h>
#endif

// The message of the PlatformError a step throws, or "(no error)".
inline QString failure(const std::function<void()>& step) {
    try {
        step();
    } catch (const PlatformError& e) {
        return e.message();
    }
    return QStringLiteral("(no error)");
}

// Records every error report instead of showing a box.
struct ReportRecorder {
    QStringList reports;
    ReportRecorder() {
        setErrorReporter([this](const QString& text) { reports.append(text); });
    }
    ~ReportRecorder() { setErrorReporter({}); }
    QString takeOne() { return reports.isEmpty() ? QString() : reports.takeFirst(); }
};

// Fixes the clock that seeds every round.
struct FixedClock {
    explicit FixedClock(std::int64_t seconds) { set(seconds); }
    ~FixedClock() { setSecondsClock({}); }
    void set(std::int64_t seconds) {
        setSecondsClock([seconds] { return seconds; });
    }
};

inline void copyTree(const QString& from, const QString& to) {
    QDir().mkpath(to);
    const QDir src(from);
    for (const QFileInfo& e : src.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (e.isDir())
            copyTree(e.filePath(), to + u'/' + e.fileName());
        else if (e.fileName() != u"vellorin" && e.fileName() != u"vellorin-settings")
            // the programs are not content
            QFile::copy(e.filePath(), to + u'/' + e.fileName());
    }
}

// A copy of the content root the build lays out, made the current content root.
struct ContentCopy {
    QTemporaryDir dir;
    ContentCopy() {
        copyTree(QStringLiteral(VELLORIN_SHIPPED_ROOT), dir.path());
        made = stamps();
        setContentRoot(dir.path());
        QDir::setCurrent(QDir::tempPath()); // the game must not rely on where it started
    }
    ~ContentCopy() { setContentRoot(QString()); }
    QString path(const QString& relative) const { return dir.path() + u'/' + relative; }
    bool remove(const QString& relative) const { return QFile::remove(path(relative)); }
    void write(const QString& relative, const QByteArray& bytes) const {
        QFile f(path(relative));
        QFile::remove(path(relative));
        if (f.open(QIODevice::WriteOnly))
            f.write(bytes);
    }
    // Adds lines to the end of the copy's vellorin.ini, after the shipped settings.
    void appendSettings(const QByteArray& lines) const {
        QFile f(path(QStringLiteral("vellorin.ini")));
        if (f.open(QIODevice::Append))
            f.write("\n" + lines);
    }
    void restore(const QString& relative) const {
        QFile::remove(path(relative));
        QFile::copy(QStringLiteral(VELLORIN_SHIPPED_ROOT "/") + relative, path(relative));
    }

    // Puts back every file changed since the copy was made, takes away every new one, and
    // makes the copy the content root again, so that one copy serves many cases: copying
    // the whole tree for each case costs more than the case itself. A file counts as
    // changed when its kind, size, time or inode moved; a file written again, even with
    // the same bytes, always moves its time.
    void undoChanges() {
        namespace fs = std::filesystem;
        const std::map<std::string, Stamp> now = stamps();
        const fs::path root = QFile::encodeName(dir.path()).toStdString();
        for (const auto& [name, stamp] : now)
            if (!made.contains(name)) {
                std::error_code ignored;
                fs::remove_all(root / name, ignored);
            }
        for (const auto& [name, stamp] : made) {
            const auto found = now.find(name);
            // A folder's own time moves with each file made or taken away in it.
            if (found != now.end() &&
                (found->second == stamp || (S_ISDIR(stamp.mode) && S_ISDIR(found->second.mode))))
                continue;
            std::error_code ignored;
            fs::remove_all(root / name, ignored);
            if (S_ISDIR(stamp.mode)) {
                fs::create_directories(root / name, ignored);
                continue;
            }
            fs::create_directories((root / name).parent_path(), ignored);
            restore(QFile::decodeName(name.c_str()));
        }
        made = stamps();
        setContentRoot(dir.path());
    }

private:
    struct Stamp {
        mode_t mode = 0;
        off_t size = 0;
        ino_t inode = 0;
        timespec time{};
        bool operator==(const Stamp& o) const {
            return mode == o.mode && size == o.size && inode == o.inode &&
                   time.tv_sec == o.time.tv_sec && time.tv_nsec == o.time.tv_nsec;
        }
    };
    // Every entry below the copy, by its path inside it; links are not followed.
    std::map<std::string, Stamp> stamps() const {
        namespace fs = std::filesystem;
        std::map<std::string, Stamp> all;
        const fs::path root = QFile::encodeName(dir.path()).toStdString();
        std::error_code ignored;
        for (auto it = fs::recursive_directory_iterator(root, ignored);
             it != fs::recursive_directory_iterator(); it.increment(ignored)) {
            struct stat st {};
            if (::lstat(it->path().c_str(), &st) != 0)
                continue;
            all[fs::relative(it->path(), root).string()] =
                Stamp{st.st_mode, st.st_size, st.st_ino, st.st_mtim};
        }
        return all;
    }
    std::map<std::string, Stamp> made;
};

// A mono 16-bit wave of a sine tone.
inline QByteArray sineWave(int milliseconds, double hz = 440.0, int rate = 22050) {
    const int samples = rate * milliseconds / 1000;
    QByteArray data;
    QDataStream out(&data, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    out << quint32(36 + samples * 2);
    out.writeRawData("WAVEfmt ", 8);
    out << quint32(16) << quint16(1) << quint16(1) << quint32(rate) << quint32(rate * 2)
        << quint16(2) << quint16(16);
    out.writeRawData("data", 4);
    out << quint32(samples * 2);
    for (int i = 0; i < samples; ++i)
        out << qint16(std::lround(12000 * std::sin(2 * M_PI * hz * i / rate)));
    return data;
}

// A MIDI file of one piano note of the given length.
inline QByteArray shortMidi(int milliseconds) {
    // 96 ticks a quarter at 120 bpm: one tick is 500/96 ms.
    const int ticks = milliseconds * 96 / 500;
    QByteArray track;
    track += QByteArray::fromHex("00903C64"); // note on, middle C
    // delta time as a variable-length number
    QByteArray delta;
    int v = ticks;
    delta.prepend(char(v & 0x7F));
    while (v >>= 7)
        delta.prepend(char((v & 0x7F) | 0x80));
    track += delta + QByteArray::fromHex("803C40") + QByteArray::fromHex("00FF2F00");
    QByteArray file = QByteArray::fromHex("4D546864000000060000000100604D54726B");
    quint32 len = qToBigEndian(quint32(track.size()));
    file += QByteArray(reinterpret_cast<const char*>(&len), 4) + track;
    return file;
}

// One game window over a fresh copy of the content, with its reports recorded; a test
// class inherits it and calls begin() from init() and end() from cleanup().
template <typename Form> struct WindowFixture {
    std::unique_ptr<ContentCopy> content;
    std::unique_ptr<ReportRecorder> reports;
    std::unique_ptr<Form> form;

    void begin() {
        content = std::make_unique<ContentCopy>();
        reports = std::make_unique<ReportRecorder>();
    }
    void open() {
        form = std::make_unique<Form>();
        form->show();
    }
    // The reports no test expected; empty when all is well.
    QString end() {
        form.reset();
        const QString left = reports->reports.join(u'\n');
        reports.reset();
        content.reset();
        setSecondsClock({});
        return left;
    }
};

// The file permissions these tests set hold for a parent's own account, not for root,
// which passes them: as root, the process gives up that right for good.
inline bool actAsAUser() {
#ifdef Q_OS_LINUX
    if (::geteuid() != 0)
        return true;
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2] = {};
    if (::syscall(SYS_capget, &header, data) != 0)
        return false;
    for (const int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER}) {
        data[cap / 32].effective &= ~(1u << (cap % 32));
        data[cap / 32].permitted &= ~(1u << (cap % 32));
        data[cap / 32].inheritable &= ~(1u << (cap % 32));
    }
    return ::syscall(SYS_capset, &header, data) == 0;
#else
    return true;
#endif
}
