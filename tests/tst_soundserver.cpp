// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The sound server's client is given an empty cookie only where the user has none to send:
// a cookie in any place the client library reads one, or one that may come with a display
// of another machine, is left to it.
#include "soundserver.h"

#include <QtTest>

namespace {
// Sets or clears an environment variable for the life of the object.
class Variable {
public:
    Variable(const char* name, const QByteArray& value, bool set = true) : name_(name) {
        had_ = qEnvironmentVariableIsSet(name);
        old_ = qgetenv(name);
        if (set)
            qputenv(name, value);
        else
            qunsetenv(name);
    }
    ~Variable() {
        if (had_)
            qputenv(name_, old_);
        else
            qunsetenv(name_);
    }
    Variable(const Variable&) = delete;
    Variable& operator=(const Variable&) = delete;

private:
    const char* name_;
    bool had_ = false;
    QByteArray old_;
};

void writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}
} // namespace

class TestSoundServer : public QObject {
    Q_OBJECT
private slots:
    void cookie_data() {
        QTest::addColumn<QString>("file");     // made under the home folder, if any
        QTest::addColumn<QByteArray>("bytes"); // its contents
        QTest::addColumn<QByteArray>("display");
        QTest::addColumn<bool>("configHome");   // XDG_CONFIG_HOME set to HOME/conf
        QTest::addColumn<bool>("clientConfig"); // PULSE_CLIENTCONFIG names HOME/client.conf
        QTest::addColumn<bool>("empty");        // the client is given the empty cookie
        const QByteArray cookie(256, 'c');
        QTest::newRow("none anywhere")
            << QString() << QByteArray() << QByteArray(":0") << false << false << true;
        QTest::newRow("none, no display")
            << QString() << QByteArray() << QByteArray() << true << false << true;
        QTest::newRow("none, a local socket display")
            << QString() << QByteArray() << QByteArray("unix:1") << false << false << true;
        QTest::newRow("in ~/.config/pulse")
            << "/.config/pulse/cookie" << cookie << QByteArray(":0") << false << false << false;
        QTest::newRow("in the configuration folder")
            << "/conf/pulse/cookie" << cookie << QByteArray(":0") << true << false << false;
        QTest::newRow("the old ~/.pulse-cookie")
            << "/.pulse-cookie" << cookie << QByteArray(":0") << true << false << false;
        QTest::newRow("named by the user's client.conf")
            << "/conf/pulse/client.conf" << QByteArray("  cookie-file = /srv/cookie\n")
            << QByteArray(":0") << true << false << false;
        QTest::newRow("a commented line in client.conf")
            << "/conf/pulse/client.conf" << QByteArray("; cookie-file = /srv/cookie\n")
            << QByteArray(":0") << true << false << true;
        QTest::newRow("named by PULSE_CLIENTCONFIG's file")
            << "/client.conf" << QByteArray("autospawn = no\ncookie-file = /srv/cookie\n")
            << QByteArray(":0") << false << true << false;
        QTest::newRow("a display of another machine")
            << QString() << QByteArray() << QByteArray("localhost:10.0") << false << false << false;
    }
    void cookie() {
        QFETCH(QString, file);
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, display);
        QFETCH(bool, configHome);
        QFETCH(bool, clientConfig);
        QFETCH(bool, empty);
        QTemporaryDir home;
        if (!file.isEmpty())
            writeFile(home.path() + file, bytes);
        const QByteArray h = QFile::encodeName(home.path());
        const Variable homeVar("HOME", h);
        const Variable config("XDG_CONFIG_HOME", h + "/conf", configHome);
        const Variable client("PULSE_CLIENTCONFIG", h + "/client.conf", clientConfig);
        const Variable shown("DISPLAY", display, !display.isEmpty());
        const Variable given("PULSE_COOKIE", QByteArray(), false);
        sendEmptyCookieWhereNoneIs();
        QCOMPARE(qEnvironmentVariableIsSet("PULSE_COOKIE"), empty);
        if (empty)
            QCOMPARE(qgetenv("PULSE_COOKIE"), QByteArray("/dev/zero"));
    }

    // A cookie the user names is theirs to send.
    void givenCookieKept() {
        QTemporaryDir home;
        const Variable homeVar("HOME", QFile::encodeName(home.path()));
        const Variable config("XDG_CONFIG_HOME", QByteArray(), false);
        const Variable shown("DISPLAY", ":0");
        const Variable given("PULSE_COOKIE", "/srv/their-cookie");
        sendEmptyCookieWhereNoneIs();
        QCOMPARE(qgetenv("PULSE_COOKIE"), QByteArray("/srv/their-cookie"));
    }
};

QTEST_GUILESS_MAIN(TestSoundServer)
#include "tst_soundserver.moc"
