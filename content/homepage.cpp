// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "homepage.h"

#include "contentroot.h"
#include "platformerror.h"
#include "settings.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>

namespace {
// Far longer than any real address; a huge setting is refused before it is parsed.
constexpr qsizetype longestAddress = 2000;

// Kept in a function so that it is constructed at first use. While it holds nothing, openHomePage
// falls back to the desktop's handler.
UrlOpener& opener() {
    static UrlOpener o;
    return o;
}

// Tested before the settings are read, so a blocked call ends with neither a page nor an
// exception.
bool blocked = false;

// Builds the exception and leaves the throw to the caller, so each refusing branch visibly ends
// there.
PlatformError refused(const QString& setting) {
    return PlatformError(QCoreApplication::translate(
                             "HomePage",
                             "The home page \"%1\" is not opened: only web addresses and web pages "
                             "in the game folder are allowed")
                             .arg(setting));
}
} // namespace

QUrl checkedHomePage(const QString& setting) {
    if (setting.isEmpty())
        throw PlatformError(QCoreApplication::translate("HomePage", "%1 names no home page")
                                .arg(QLatin1String(contentpath::settingsFile)));
    if (setting.size() > longestAddress)
        throw PlatformError(QCoreApplication::translate(
                                "HomePage", "The home page in %1 is not opened: it is longer "
                                            "than %2 characters")
                                .arg(QLatin1String(contentpath::settingsFile))
                                .arg(longestAddress));
    // Strict mode makes a malformed address invalid instead of correcting it.
    const QUrl url(setting, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (scheme == u"http" || scheme == u"https") {
        // A text such as http:page.html has a scheme but no host and is refused.
        if (!url.isValid() || url.host().isEmpty())
            throw refused(setting);
        return url;
    }
    // Otherwise it must be a page inside the content root, as a file URL or a relative path.
    QString local;
    if (scheme == u"file" && url.isValid() && url.host().isEmpty())
        local = url.toLocalFile();
    else if (scheme.isEmpty() && QDir::isRelativePath(setting))
        local = contentRoot() + u'/' + setting;
    else
        throw refused(setting);
    // Links and ".." are resolved on both sides before comparing, so help/../../page.html counts
    // as the place it really leads to. A missing file has no canonical path.
    const QString root = QFileInfo(contentRoot()).canonicalFilePath();
    const QFileInfo page(local);
    const QString canonical = page.canonicalFilePath();
    if (canonical.isEmpty())
        throw PlatformError(
            QCoreApplication::translate("HomePage", "Cannot open the home page %1: no such file")
                .arg(setting));
    // Only a web page: the root also holds the program, the settings and the database.
    const QString suffix = QFileInfo(canonical).suffix().toLower();
    // The added slash matters: a root of /opt/game must not match /opt/game2/page.html. The suffix
    // is the resolved file's, so a link named page.html is judged by what it points at.
    if (root.isEmpty() || !canonical.startsWith(root + u'/') || !page.isFile() ||
        (suffix != u"html" && suffix != u"htm"))
        throw refused(setting);
    // The resolved path is returned, the one the checks were made on.
    return QUrl::fromLocalFile(canonical);
}

void openHomePage() {
    if (blocked)
        return;
    const QUrl url = checkedHomePage(readSettings().homePage);
    const bool opened = opener() ? opener()(url) : QDesktopServices::openUrl(url);
    if (!opened)
        throw PlatformError(QCoreApplication::translate(
                                "HomePage", "Cannot open the home page %1: no program to show it")
                                .arg(url.toString()));
}

void setHomePageBlocked(bool b) {
    blocked = b;
}

// An empty function brings the desktop's handler back.
void setUrlOpener(UrlOpener o) {
    opener() = std::move(o);
}
