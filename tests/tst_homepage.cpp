// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "contentroot.h"
#include "homepage.h"
#include "platformerror.h"
#include "settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <optional>

namespace {
// Truncating lets a test write the same file again with new contents. A failed check in here
// returns from this helper only: the row is marked as failed, but the caller goes on. The file is
// closed when f goes out of scope, so its bytes can be read as soon as the call returns.
void writeAll(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY2(f.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
    QCOMPARE(f.write(bytes), bytes.size());
}
} // namespace

// The folder holds root/ (the content root, with about/index.html, a folder and a
// link leading out) and outside.html beside it.
class TestHomePage : public QObject {
    Q_OBJECT

private:
    // Optional, so that each row can get a folder of its own: init() emplaces it and cleanup()
    // resets it, which deletes the folder from the disk.
    std::optional<QTemporaryDir> dir;
    // Path of root/ inside dir. It names an existing folder only between init() and cleanup().
    QString root;
    // What the opener was given, as text and in call order. It is emptied in init(), so entries
    // never carry over from one row to the next.
    QStringList opened;

    // Settings name the fixture's folders as %ROOT% and %OUT%.
    QString expand(QString s) const {
        return s.replace(QStringLiteral("%ROOT%"), root)
            .replace(QStringLiteral("%OUT%"), dir->path());
    }
    // Resolves links on the way to the page, in case the temporary folder is itself reached
    // through one. The result is empty if the page does not exist, so this is of use only after
    // init() has written it.
    QString canonicalPage() const {
        return QFileInfo(root + QStringLiteral("/about/index.html")).canonicalFilePath();
    }
    // Puts the settings file straight into the content root, replacing an earlier one. init()
    // writes none, so a test that needs settings has to call this first.
    void writeIni(const QByteArray& body) {
        writeAll(root + u'/' + QLatin1String(contentpath::settingsFile), body);
    }

private slots:
    // Qt runs this before each data row, not just once per test function, so a row cannot see
    // files or settings left by the one before.
    void init() {
        dir.emplace();
        QVERIFY(dir->isValid());
        root = dir->filePath(QStringLiteral("root"));
        // One call makes both root/ and about/ below it; writeAll() creates files but no folders,
        // so this has to come first.
        QVERIFY(QDir().mkpath(root + QStringLiteral("/about")));
        writeAll(root + QStringLiteral("/about/index.html"), "<p>hello</p>");
        writeAll(dir->filePath(QStringLiteral("outside.html")), "<p>outside</p>");
        QVERIFY(QFile::link(dir->filePath(QStringLiteral("outside.html")),
                            root + QStringLiteral("/link.html")));
        // Links to the folder above the root, so "up/outside.html" looks like a path inside the
        // root while the file it reaches lies beside it.
        QVERIFY(QFile::link(dir->path(), root + QStringLiteral("/up")));
        setContentRoot(root);
        opened.clear();
        // Records the address and reports success. Returning false would make openHomePage()
        // throw, which the row "nothing can show it" uses.
        setUrlOpener([this](const QUrl& url) {
            opened << url.toString();
            return true;
        });
    }
    void cleanup() {
        // The opener goes first: the one set in openHomePage() refers to local variables of that
        // test, which no longer exist by now.
        setUrlOpener({});
        setContentRoot(QString());
        dir.reset();
    }

    void accepted_data() {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<bool>("isPage"); // false: the web address comes back unchanged

        QTest::newRow("https") << "https://example.org/" << false;
        QTest::newRow("http with a query") << "http://example.org/kids?x=1" << false;
        QTest::newRow("capital scheme") << "HTTPS://example.org/a" << false;
        QTest::newRow("page in the root") << "about/index.html" << true;
        // The ".." leads from about back to the root and "." stays in place, so what remains is
        // about/index.html.
        QTest::newRow("page through a detour") << "about/../about/./index.html" << true;
        QTest::newRow("file URL of the page") << "file://%ROOT%/about/index.html" << true;
    }
    void accepted() {
        QFETCH(QString, setting);
        QFETCH(bool, isPage);

        const QUrl url = checkedHomePage(expand(setting));
        // A page has to come back as the file URL of its canonical path, whichever way the setting
        // spelled it. The web rows hold no markers, so they can be compared with the unexpanded
        // setting.
        if (isPage)
            QCOMPARE(url, QUrl::fromLocalFile(canonicalPage()));
        else
            QCOMPARE(url, QUrl(setting));
    }

    void refused_data() {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("reason"); // how the message ends, or "refused"

        QTest::newRow("a program by file URL") << "file:///bin/sh"
                                               << "refused";
        QTest::newRow("javascript") << "javascript:alert(1)"
                                    << "refused";
        QTest::newRow("up out of the root") << "../outside.html"
                                            << "refused";
        QTest::newRow("absolute path outside") << "%OUT%/outside.html"
                                               << "refused";
        // This names the very page that is accepted as a relative path or as a file URL; a bare
        // absolute path is refused even inside the root.
        QTest::newRow("absolute path inside") << "%ROOT%/about/index.html"
                                              << "refused";
        QTest::newRow("file URL outside") << "file://%OUT%/outside.html"
                                          << "refused";
        QTest::newRow("ftp") << "ftp://example.org/"
                             << "refused";
        QTest::newRow("mailto") << "mailto:x@example.org"
                                << "refused";
        QTest::newRow("data") << "data:text/html,hi"
                              << "refused";
        QTest::newRow("http without a host") << "http://"
                                             << "refused";
        // With three slashes the host is empty and "/path" is the path.
        QTest::newRow("https without a host") << "https:///path"
                                              << "refused";
        // Between the second and third slash stands the host, so "server" is not read as a folder.
        QTest::newRow("file URL with a host") << "file://server/about/index.html"
                                              << "refused";
        QTest::newRow("link inside pointing out") << "link.html"
                                                  << "refused";
        QTest::newRow("folder link pointing out") << "up/outside.html"
                                                  << "refused";
        QTest::newRow("a folder, not a page") << "about"
                                              << "refused";
        // The root holds more than pages: only a web page is handed to the system.
        QTest::newRow("the program") << "vellorin"
                                     << "refused";
        QTest::newRow("the settings") << "vellorin.ini"
                                      << "refused";
        QTest::newRow("the database") << "data.mdb"
                                      << "refused";
        // The address has 20 characters before the run of a's, 2020 in all. The expected message
        // does not repeat the value, unlike the one for "refused".
        QTest::newRow("far too long")
            << "https://example.org/" + QString(2000, u'a')
            << "The home page in vellorin.ini is not opened: it is longer than 2000 characters";
        QTest::newRow("the root itself") << "."
                                         << "refused";
        // A page that would be allowed but does not exist gets its own message, so this row cannot
        // use "refused".
        QTest::newRow("missing page") << "about/none.html"
                                      << "no such file";
        QTest::newRow("empty") << ""
                               << "vellorin.ini names no home page";
    }
    void refused() {
        QFETCH(QString, setting);
        QFETCH(QString, reason);

        const QString value = expand(setting);
        // These files must exist, or their rows would not show that an existing file of the wrong
        // kind is refused.
        for (const char* file : {"vellorin", "vellorin.ini", "data.mdb"})
            writeAll(root + u'/' + QLatin1String(file), "not a page");
        try {
            const QUrl url = checkedHomePage(value);
            // Reached only when nothing was thrown; without it an accepted value would pass the
            // test unnoticed.
            QFAIL(qPrintable(QStringLiteral("accepted as ") + url.toString()));
        } catch (const PlatformError& e) {
            // The full message quotes the value after expansion, so rows with markers expect the
            // real folder path in it.
            if (reason == u"refused")
                QCOMPARE(e.message(),
                         QStringLiteral("The home page \"%1\" is not opened: only web addresses "
                                        "and web pages in the game folder are allowed")
                             .arg(value));
            else
                QVERIFY2(e.message().endsWith(reason), qPrintable(e.message()));
        }
    }

    void openHomePage_data() {
        QTest::addColumn<QByteArray>("homePage");
        QTest::addColumn<bool>("openerResult");
        QTest::addColumn<QString>("reaches"); // what the opener is given; empty: never called
        QTest::addColumn<QString>("error");   // how the error begins; empty: none

        QTest::newRow("web address")
            << QByteArray("http://example.org/kids?x=1") << true << "http://example.org/kids?x=1"
            << "";
        QTest::newRow("page in the root") << QByteArray("about/index.html") << true << "%PAGE%"
                                          << "";
        QTest::newRow("refused address") << QByteArray("file:///bin/sh") << true << ""
                                         << "The home page \"file:///bin/sh\" is not opened";
        QTest::newRow("nothing can show it")
            << QByteArray("https://example.org/") << false << "https://example.org/"
            << "Cannot open the home page https://example.org/";
    }
    // The slot shares its name with the function under test, so the call below needs the leading
    // "::" or it would call the slot itself.
    void openHomePage() {
        QFETCH(QByteArray, homePage);
        QFETCH(bool, openerResult);
        QFETCH(QString, reaches);
        QFETCH(QString, error);

        writeIni("[publisher]\nhome_page=" + homePage + "\n[database]\npassword=pw\n");
        setUrlOpener([&](const QUrl& url) {
            opened << url.toString();
            return openerResult;
        });
        // Stays empty when nothing is thrown, which lets the check below treat success and failure
        // alike.
        QString message;
        try {
            ::openHomePage();
        } catch (const PlatformError& e) {
            message = e.message();
        }
        // The empty case needs its own test, because startsWith() is true for an empty prefix and
        // would let an unexpected error through.
        QVERIFY2(error.isEmpty() ? message.isEmpty() : message.startsWith(error),
                 qPrintable(message));
        // The data function runs before init() has made the folder, so the page's address can be
        // filled in only here.
        reaches.replace(QStringLiteral("%PAGE%"), QUrl::fromLocalFile(canonicalPage()).toString());
        // Comparing the whole list also catches a second call of the opener, or a call for a
        // refused address.
        QCOMPARE(opened, reaches.isEmpty() ? QStringList() : QStringList(reaches));
    }

    void missingSettings() {
        try {
            ::openHomePage();
            QFAIL("opened without a settings file");
        } catch (const PlatformError& e) {
            QCOMPARE(e.message(), QStringLiteral("Cannot read vellorin.ini: no such file"));
        }
        // The error has to come before anything is handed to the opener.
        QVERIFY(opened.isEmpty());
        QVERIFY_THROWS_EXCEPTION(PlatformError, ::readSettings());
    }

    void readSettings_data() {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<QString>("homePage");
        QTest::addColumn<QString>("password");

        QTest::newRow("as shipped")
            << QByteArray("; comment\n[publisher]\n; A web address\nhome_page=about/index.html\n\n"
                          "[database]\npassword=qmtvrk\n")
            << "about/index.html"
            << "qmtvrk";
        QTest::newRow("spaces around the page")
            << QByteArray("[publisher]\nhome_page =  https://example.org/  \n")
            << "https://example.org/"
            << "";
        // A comma makes the INI reader see a list; the setting is still one text.
        QTest::newRow("comma in the address")
            << QByteArray("[publisher]\nhome_page=https://example.org/?a=1,2\n")
            << "https://example.org/?a=1,2"
            << "";
        QTest::newRow("comma in the password")
            << QByteArray("[database]\npassword=red,green\n") << ""
            << "red,green";
        // Quotes around the whole value are taken off, and the semicolon between them stays part
        // of the password.
        QTest::newRow("quoted password") << QByteArray("[database]\npassword=\"a;b\"\n") << ""
                                         << "a;b";
        // An empty file is no error, unlike a missing one: both settings come back empty.
        QTest::newRow("empty file") << QByteArray() << ""
                                    << "";
        // A value runs to the end of its line: only a whole line can be a comment.
        QTest::newRow("semicolon and hash in the address")
            << QByteArray("[publisher]\nhome_page=http://example.com/a;b#frag\n")
            << "http://example.com/a;b#frag"
            << "";
        // Only the first equals sign separates key and value; the later ones belong to the
        // address.
        QTest::newRow("equals signs")
            << QByteArray("[publisher]\nhome_page=https://e.org/?a=1&b==2\n")
            << "https://e.org/?a=1&b==2"
            << "";
        QTest::newRow("comment lines of both kinds")
            << QByteArray("# first\n[publisher]\n;home_page=no\n#home_page=no\nhome_page=yes\n")
            << "yes"
            << "";
        // The value does not begin with a quote, so the quotes in it are kept as ordinary
        // characters.
        QTest::newRow("quotes inside a value") << QByteArray("[database]\npassword=a\"b\"c\n") << ""
                                               << "a\"b\"c";
        QTest::newRow("spaces inside a value")
            << QByteArray("[database]\npassword=  two words  \n") << ""
            << "two words";
        // The carriage return belongs to the line end and must not show up in a value.
        QTest::newRow("Windows line ends")
            << QByteArray(
                   "[publisher]\r\nhome_page=about/index.html\r\n[database]\r\npassword=pw\r\n")
            << "about/index.html"
            << "pw";
        // 20 characters and 1900 more make 1920, still under the limit of 2000 that
        // checkedHomePage() names, so the reader has to deliver it uncut.
        QTest::newRow("a long address")
            << "[publisher]\nhome_page=https://example.org/" + QByteArray(1900, 'x') + "\n"
            << "https://example.org/" + QString(1900, u'x') << "";
        // The same key names outside [publisher] and [database] do not count.
        QTest::newRow("a key in another section")
            << QByteArray("[other]\nhome_page=no\npassword=no\n") << ""
            << "";
    }
    void readSettings() {
        QFETCH(QByteArray, ini);
        QFETCH(QString, homePage);
        QFETCH(QString, password);

        writeIni(ini);
        const Settings s = ::readSettings();
        QCOMPARE(s.homePage, homePage);
        QCOMPARE(s.databasePassword, password);
    }
};

// Runs with a core application and no windows, so the test needs no display.
QTEST_GUILESS_MAIN(TestHomePage)
#include "tst_homepage.moc"
