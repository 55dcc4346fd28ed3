// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "screenpolicy.h"

#include "chordsign.h"
#include "homepage.h"
#include "placement.h"

#include <QApplication>
#include <QDialog>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <QtGui/private/qhighdpiscaling_p.h>
#include <cmath>
#include <cstring>
#include <qpa/qplatformwindow.h>
#if VELLORIN_X11
#include <xcb/xcb.h>
#endif

namespace screenscale {
namespace {
double belowOne = 1;

bool fits(double factor, QSize available, double share) {
    return largestWindow.width() * factor <= available.width() * share &&
           largestWindow.height() * factor <= available.height() * share;
}

// Qt sizes a window in device pixels as the rounded product of its size and the factor,
// and back the other way.
bool roundTrips(int device, double factor) {
    return qRound(qRound(device / factor) * factor) == device;
}
} // namespace

double choose(double requested, QSize available) {
    double f = requested > 0 ? requested : 4.0;
    const double share = requested > 0 ? 1.0 : 0.85;
    while (f > 0.5 && !fits(f, available, share))
        f -= 0.25;
    // A small screen shows the game as large as it holds it whole, up to its own size.
    if (requested == 0 && f < 1) {
        f = 1;
        while (f > 0.5 && !fits(f, available, 1.0))
            f -= 0.25;
    }
    return f;
}

double fitting(QSize screen) {
    const double best = std::max(0.5, std::min(double(screen.width()) / largestWindow.width(),
                                               double(screen.height()) / largestWindow.height()));
    // Below 1 the keeper draws the windows itself, at any factor.
    if (best < 1)
        return best;
    // The largest factor up to the best at which both sides of the screen are whole in
    // the program's pixels: the screen's height in them, counted up from the best.
    for (int h = int(std::ceil(screen.height() / best)); h < screen.height(); ++h) {
        const double f = double(screen.height()) / h;
        if (f >= 1 && roundTrips(screen.width(), f) && roundTrips(screen.height(), f))
            return f;
    }
    return 1;
}

double withinScreen(double factor, double ratio, QSize area) {
    if (fits(factor * ratio, area, 1.0))
        return factor;
    double device = 4;
    while (device > 0.5 && !fits(device, area, 1.0))
        device -= 0.25;
    return std::min(factor, device / ratio);
}

QList<QPair<QString, QString>> setAsideScaling() {
    const auto factor = [](QStringView value) {
        bool number = false;
        const double f = value.trimmed().toDouble(&number);
        return number && std::isfinite(f) && f >= 0.5 && f <= 4;
    };
    // Each screen's factor, alone or after its name ("HDMI-1=2;DP-1=1").
    const auto screenFactors = [&factor](const QString& value) {
        for (const QString& entry : value.split(u';', Qt::SkipEmptyParts))
            if (!factor(QStringView(entry).mid(entry.lastIndexOf(u'=') + 1)))
                return false;
        return true;
    };
    const auto dpi = [](const QString& value) {
        bool number = false;
        const int d = value.trimmed().toInt(&number);
        return number && d >= 48 && d <= 384;
    };
    QList<QPair<QString, QString>> setAside;
    const auto check = [&setAside](const char* name, auto usable) {
        if (!qEnvironmentVariableIsSet(name))
            return;
        const QString value = qEnvironmentVariable(name);
        if (usable(value))
            return;
        qunsetenv(name);
        // An empty one asked for nothing.
        if (!value.trimmed().isEmpty())
            setAside.append({QString::fromLatin1(name), value});
    };
    check("QT_SCALE_FACTOR", [&factor](const QString& v) { return factor(v); });
    check("QT_SCREEN_SCALE_FACTORS", screenFactors);
    check("QT_FONT_DPI", dpi);
    return setAside;
}

QStringList unusedScaling(const QList<QPair<QString, QString>>& setAside) {
    QStringList said;
    for (const auto& [name, value] : setAside) {
        const QString accepts =
            name == u"QT_FONT_DPI" ? QCoreApplication::translate("Scaling", "48 to 384")
            : name == u"QT_SCREEN_SCALE_FACTORS"
                ? QCoreApplication::translate("Scaling", "0.5 to 4 for each screen")
                : QCoreApplication::translate("Scaling", "0.5 to 4");
        said << QCoreApplication::translate("Scaling",
                                            "%1 \"%2\" is not used: it accepts %3; the game "
                                            "is drawn at the size that fits the screen")
                    .arg(name, value, accepts);
    }
    return said;
}

QString environmentScaling() {
    QStringList asked;
    for (const char* name : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_FONT_DPI"})
        if (const QString value = qEnvironmentVariable(name); !value.trimmed().isEmpty())
            asked << QStringLiteral("%1 \"%2\"").arg(QLatin1String(name), value);
    return asked.join(QStringLiteral(", "));
}

bool tookFactor(double before, double after, double inForce, double wanted) {
    return std::abs(after - before / inForce * wanted) < 1e-6 * std::max(1.0, after);
}

bool apply(double factor) {
    // Qt's own factor, the one QT_SCALE_FACTOR sets: fonts, pictures at their
    // resolution, painting and input all follow it. It can only be set from inside
    // the program through this private call, and only while no window exists. It
    // replaces a QT_SCALE_FACTOR given by the user, and multiplies the screen's own
    // (QT_SCREEN_SCALE_FACTORS, the desktop's DPI): the game's factor was chosen in the
    // screen sizes all of them gave, so they are kept under it.
    const QScreen* screen = QGuiApplication::primaryScreen();
    // The environment's scaling as Qt started: its factor, and the device pixels a pixel.
    static const double userFactor = [] {
        bool given = false;
        const double user = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&given);
        return given && user > 0 ? user : 1.0;
    }();
    static const double startRatio = screen ? screen->devicePixelRatio() : userFactor;
    // Qt's factor as it stands: the user's at start, then the last one set here.
    static double inForce = userFactor;
    const double device = startRatio * factor;
    // Qt's painter draws nothing at less than a device pixel a pixel: there the keeper
    // draws the rest.
    const double wanted = userFactor * std::max(1.0, device) / startRatio;
    const double before = screen ? screen->devicePixelRatio() : 1.0;
    QHighDpiScaling::setGlobalFactor(wanted);
    // A private call may change with Qt: if the screen did not follow, the game is drawn
    // at Qt's own size, whole and never in part.
    if (screen && !tookFactor(before, screen->devicePixelRatio(), inForce, wanted)) {
        belowOne = 1;
        return false;
    }
    inForce = wanted;
    belowOne = std::min(1.0, device);
    return true;
}

double drawnBelowOne() {
    return belowOne;
}
} // namespace screenscale

namespace {
const char* const stageName = "stage";
const char* const viewName = "stageview";

// The physical Q, wherever the layout puts its letter (a Russian or Greek keyboard
// too); tests' keys carry no scan code.
bool isQ(const QKeyEvent* k) {
#if defined(Q_OS_WIN)
    constexpr quint32 q = 0x10;
#elif defined(Q_OS_MACOS)
    constexpr quint32 q = 0; // scan codes are not given; its letter decides
#else
    constexpr quint32 q = 24; // evdev's Q, as X11 and Wayland number it
#endif
    return q && k->nativeScanCode() ? k->nativeScanCode() == q : k->key() == Qt::Key_Q;
}

// A physical key, told apart from the others through key repeat and modifiers.
quint32 identity(const QKeyEvent* k) {
    return k->nativeScanCode() ? k->nativeScanCode() : 0x80000000u | quint32(k->key());
}

// Below 1, a window shows its stage through a view that draws it smaller: Qt's own
// painting stops at one device pixel a pixel. The view takes no keyboard focus, so keys
// reach the window as they do at every other size.
class StageView : public QGraphicsView {
public:
    StageView(QWidget* window, QWidget* stage, double factor) : QGraphicsView(window) {
        setObjectName(QLatin1String(viewName));
        setFocusPolicy(Qt::NoFocus);
        viewport()->setFocusPolicy(Qt::NoFocus);
        setFrameShape(QFrame::NoFrame);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform |
                       QPainter::TextAntialiasing);
        setBackgroundRole(window->backgroundRole());
        setBackgroundBrush(window->palette().brush(window->backgroundRole()));
        auto* scene = new QGraphicsScene(this);
        scene->setFont(window->font());
        scene->setPalette(window->palette());
        // The stage leaves the window for the scene: it keeps the window's looks.
        stage->setParent(nullptr);
        stage->setFont(window->font());
        stage->setPalette(window->palette());
        proxy_ = scene->addWidget(stage);
        scene->setSceneRect(QRectF(QPointF(), QSizeF(stage->size())));
        setScene(scene);
        setTransform(QTransform::fromScale(factor, factor));
        setAlignment(Qt::AlignCenter);
    }
    QWidget* stage() const { return proxy_->widget(); }

protected:
    void showEvent(QShowEvent* event) override {
        QGraphicsView::showEvent(event);
        // The stage is a window of its own to Qt: while its game is modal, the pointer's
        // enter and leave would be held back from it as from a window behind a dialog.
        if (QWindow* s = stage()->windowHandle())
            s->setTransientParent(window()->windowHandle());
    }

private:
    QGraphicsProxyWidget* proxy_;
};

#if VELLORIN_X11
xcb_atom_t atom(xcb_connection_t* c, const char* name) {
    xcb_intern_atom_reply_t* r =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::strlen(name), name), nullptr);
    const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(r);
    return a;
}

void askWindowManager(xcb_connection_t* c, xcb_window_t window, xcb_atom_t type, quint32 a,
                      quint32 b) {
    xcb_client_message_event_t m;
    std::memset(&m, 0, sizeof m);
    m.response_type = XCB_CLIENT_MESSAGE;
    m.format = 32;
    m.window = window;
    m.type = type;
    m.data.data32[0] = a;
    m.data.data32[1] = b;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    xcb_send_event(c, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&m));
}
#endif

// A pager, or the window manager's menu, can leave a window on a desktop the child is
// not on, where no key reaches it: the locked game asks to be on every desktop, and in
// front, as a pager would ask.
void onEveryDesktop(QWindow* window) {
#if VELLORIN_X11
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return;
    xcb_connection_t* c = x11->connection();
    static const xcb_atom_t desktop = atom(c, "_NET_WM_DESKTOP");
    static const xcb_atom_t active = atom(c, "_NET_ACTIVE_WINDOW");
    constexpr quint32 everyDesktop = 0xFFFFFFFF, fromPager = 2;
    askWindowManager(c, xcb_window_t(window->winId()), desktop, everyDesktop, fromPager);
    askWindowManager(c, xcb_window_t(window->winId()), active, fromPager, XCB_CURRENT_TIME);
    xcb_flush(c);
#else
    Q_UNUSED(window)
#endif
}

StageView* viewOf(QWidget* window) {
    return window->findChild<StageView*>(QLatin1String(viewName), Qt::FindDirectChildrenOnly);
}

QSize scaledUp(QSize size, double factor) {
    return QSize(int(std::ceil(size.width() * factor)), int(std::ceil(size.height() * factor)));
}
} // namespace

WindowKeeper::WindowKeeper(bool fullScreen, bool lock, QObject* parent)
    : QObject(parent), fullScreen_(fullScreen || lock), locked_(lock) {
    hold_.setSingleShot(true);
    hold_.setInterval(unlockHoldMs);
    connect(&hold_, &QTimer::timeout, this, [this] {
        // A release not yet told from a repeat decides when it is.
        if (!releasing_.isEmpty())
            holdDue_ = true;
        else if (chordHeld())
            unlock();
    });
    settle_.setSingleShot(true);
    settle_.setInterval(repeatGapMs);
    connect(&settle_, &QTimer::timeout, this, &WindowKeeper::settleReleases);
    // A key that opens a game is let go over the game, and its release goes to the menu
    // behind it, where Qt drops it as input to a window under a modal one: whenever the
    // keyboard moves to another window, a release may have been lost.
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &WindowKeeper::forgetKeys);
    front_.setInterval(frontCheckMs);
    connect(&front_, &QTimer::timeout, this, &WindowKeeper::keepInFront);
    // Nothing opens over a locked game: a browser would be the child's way out.
    setHomePageBlocked(lock);
    if (lock)
        front_.start();
    qApp->installEventFilter(this);
}

WindowKeeper::~WindowKeeper() {
    qApp->removeEventFilter(this);
    delete sign_;
    if (locked_)
        setHomePageBlocked(false);
}

QWidget* WindowKeeper::stageOf(QWidget* window) {
    if (StageView* view = viewOf(window))
        return view->stage();
    return window->findChild<QWidget*>(QLatin1String(stageName), Qt::FindDirectChildrenOnly);
}

void WindowKeeper::manage(QWidget* window) {
    auto* stage = new QWidget(window);
    stage->setObjectName(QLatin1String(stageName));
    stage->setBackgroundRole(window->backgroundRole());
    stage->setGeometry(QRect(QPoint(), window->size()));
    const QObjectList children = window->children(); // a copy: moving a child changes it
    for (QObject* o : children) {
        auto* child = qobject_cast<QWidget*>(o);
        if (!child || child == stage || child->isWindow())
            continue;
        // A new parent hides a child: keep what was shown.
        const bool hidden = child->isHidden();
        const QRect place = child->geometry();
        child->setParent(stage);
        child->setGeometry(place);
        child->setVisible(!hidden);
    }
    if (const double f = screenscale::drawnBelowOne(); f < 1) {
        stage->setAutoFillBackground(true);
        new StageView(window, stage, f);
    }
    windows_ << window;
    window->installEventFilter(this);
    arrange(window);
}

void WindowKeeper::setFullScreen(bool on) {
    if (locked_)
        on = true;
    fullScreen_ = on;
    for (QWidget* w : windows_)
        if (w)
            arrange(w);
}

void WindowKeeper::arrange(QWidget* window) {
    QWidget* stage = stageOf(window);
    StageView* view = viewOf(window);
    const QSize size = view ? scaledUp(stage->size(), screenscale::drawnBelowOne()) : stage->size();
    if (fullScreen_) {
        window->setMinimumSize(0, 0);
        window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        // The screen's size first, for a desktop without a window manager to do it; set
        // later, it would take the window out of full screen.
        if (!window->isFullScreen())
            if (const QScreen* s = window->screen())
                window->setGeometry(s->geometry());
        window->setWindowState(window->windowState() | Qt::WindowFullScreen);
    } else {
        window->setWindowState(window->windowState() & ~Qt::WindowFullScreen);
        window->setFixedSize(size);
        if (view)
            view->setGeometry(QRect(QPoint(), size));
        else
            stage->move(0, 0);
        if (window->isVisible())
            centreOnScreen(window);
    }
}

bool WindowKeeper::managed(QObject* o) const {
    for (const QWidget* w : windows_)
        if (w == o)
            return true;
    return false;
}

bool WindowKeeper::chordHeld() const {
    if (held_.size() != 3)
        return false;
    bool control = false, shift = false, q = false;
    for (int key : held_) {
        control = control || key == Qt::Key_Control;
        shift = shift || key == Qt::Key_Shift;
        q = q || key == Qt::Key_Q;
    }
    return control && shift && q;
}

void WindowKeeper::keyDown(const QKeyEvent* k) {
    const quint32 id = identity(k);
    // Its release was the key repeating: it never left.
    if (releasing_.remove(id) || held_.contains(id))
        return;
    held_.insert(id, isQ(k) ? int(Qt::Key_Q) : k->key());
    // The gesture starts when its last key goes down, and only then: a fourth key
    // cancels it until the three are pressed again.
    holdDue_ = false;
    if (chordHeld()) {
        hold_.start();
        showSign();
    } else {
        hold_.stop();
        hideSign();
    }
}

void WindowKeeper::keyUp(const QKeyEvent* k) {
    if (k->isAutoRepeat() || !held_.contains(identity(k)))
        return;
    releasing_.insert(identity(k));
    settle_.start();
}

void WindowKeeper::settleReleases() {
    for (quint32 id : std::as_const(releasing_))
        held_.remove(id);
    releasing_.clear();
    if (!chordHeld()) {
        hold_.stop();
        holdDue_ = false;
        hideSign();
    } else if (holdDue_) {
        unlock();
    }
}

void WindowKeeper::forgetKeys() {
    held_.clear();
    releasing_.clear();
    hold_.stop();
    holdDue_ = false;
    hideSign();
}

QWidget* WindowKeeper::frontWindow() const {
    QWidget* top = QApplication::activeModalWidget();
    if (!top)
        for (QWidget* w : std::as_const(windows_))
            if (w && w->isVisible() && !qobject_cast<QDialog*>(w))
                top = w;
    return top && top->isVisible() ? top : nullptr;
}

void WindowKeeper::showSign() {
    QWidget* top = frontWindow();
    if (!top)
        return;
    if (sign_ && sign_->parentWidget() != top)
        delete sign_;
    if (!sign_)
        sign_ = new ChordSign(top);
    sign_->start(unlockHoldMs);
}

void WindowKeeper::hideSign() {
    if (sign_)
        sign_->stop();
}

void WindowKeeper::unlock() {
    if (!locked_)
        return;
    locked_ = false;
    holdDue_ = false;
    hideSign();
    front_.stop();
    setHomePageBlocked(false);
    emit unlocked();
}

void WindowKeeper::takeBack(QWidget* window) {
    window->setWindowState((window->windowState() & ~Qt::WindowMinimized) | Qt::WindowFullScreen);
    arrange(window);
}

void WindowKeeper::keepInFront() {
    if (!locked_)
        return;
    QWidget* top = frontWindow();
    if (!top)
        return;
    if (managed(top) && (top->isMinimized() || !top->isFullScreen()))
        takeBack(top);
    QWindow* handle = top->windowHandle();
    if (!handle)
        return;
    // Another program can take the window off the screen (unmap it) behind Qt's back: Qt
    // still holds it shown. Mapped again, with its full screen, it comes back as it was.
    if (!handle->isExposed() && !top->isMinimized() && handle->handle() &&
        QGuiApplication::platformName() == QLatin1String("xcb"))
        handle->handle()->setVisible(true);
    if (QApplication::activeWindow() != top || !handle->isExposed()) {
        top->raise();
        top->activateWindow();
        onEveryDesktop(handle);
    }
    // Keys go to the game, not to the window manager's shortcuts. Qt on Wayland has no
    // keyboard grab, and would warn at every check: there the compositor keeps its keys.
    static const bool grabs = !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
    if (grabs && handle->isExposed())
        handle->setKeyboardGrabEnabled(true);
}

bool WindowKeeper::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto* k = static_cast<QKeyEvent*>(event);
        if (locked_)
            keyDown(k);
        if (k->key() == Qt::Key_F11 && !k->isAutoRepeat()) {
            setFullScreen(!fullScreen_);
            return true;
        }
        // Locked, the gesture's keys and Escape do nothing else.
        return locked_ && (k->key() == Qt::Key_Escape || chordHeld());
    }
    case QEvent::KeyRelease:
        if (locked_)
            keyUp(static_cast<QKeyEvent*>(event));
        return false;
    case QEvent::ApplicationDeactivate:
        // Releases are not seen elsewhere: start afresh.
        forgetKeys();
        if (locked_)
            QTimer::singleShot(0, this, &WindowKeeper::keepInFront);
        return false;
    case QEvent::Close:
        // The menu's close ends the program; a game's only returns to the menu.
        if (locked_ && managed(watched) && !qobject_cast<QDialog*>(watched)) {
            event->ignore();
            return true;
        }
        return false;
    case QEvent::Show:
        if (locked_ && managed(watched))
            QTimer::singleShot(0, this, &WindowKeeper::keepInFront);
        return false;
    case QEvent::WindowStateChange:
        // Locked, a window manager's way out of full screen, or minimising, is taken back.
        if (locked_ && managed(watched)) {
            auto* w = static_cast<QWidget*>(watched);
            if (!(w->windowState() & Qt::WindowFullScreen) ||
                (w->windowState() & Qt::WindowMinimized))
                QTimer::singleShot(0, w, [this, w] {
                    takeBack(w);
                    keepInFront();
                });
        }
        return false;
    case QEvent::Resize:
        if (managed(watched)) {
            auto* w = static_cast<QWidget*>(watched);
            if (StageView* view = viewOf(w))
                view->setGeometry(w->rect());
            else if (QWidget* stage = stageOf(w))
                stage->move((w->width() - stage->width()) / 2, (w->height() - stage->height()) / 2);
        }
        return false;
    default:
        return false;
    }
}
