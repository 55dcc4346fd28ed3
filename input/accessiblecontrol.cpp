// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessiblecontrol.h"

#include "keyring.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QtGui/private/qhighdpiscaling_p.h>

namespace {
const char* const pressableKey = "vellorinPressable";
const char* const windowKey = "vellorinWindow";
QPointer<QWidget> focused;

// A window that reports its place in screen pixels; everything else as Qt has it.
class AccessibleWindow : public QAccessibleWidget {
public:
    explicit AccessibleWindow(QWidget* w)
        : QAccessibleWidget(w, qobject_cast<QDialog*>(w) ? QAccessible::Dialog
                                                         : QAccessible::Client) {}
    QRect rect() const override { return AccessibleControl::screenRect(widget()); }
};

QAccessibleInterface* factory(const QString&, QObject* o) {
    if (!o || !o->isWidgetType())
        return nullptr;
    auto* w = static_cast<QWidget*>(o);
    if (w->property(pressableKey).toBool())
        return new AccessibleControl(w);
    if (w->property(windowKey).toBool())
        return new AccessibleWindow(w);
    return nullptr;
}

void installFactory() {
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    Q_UNUSED(installed)
}

// Marks w, and drops an interface Qt made for it before (a name set while a screen reader
// was already listening makes one), so that the next look finds ours.
template <typename Interface> void take(QWidget* w, const char* key) {
    installFactory();
    w->setProperty(key, true);
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    if (a && !dynamic_cast<Interface*>(a)) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(a));
        QAccessible::queryAccessibleInterface(w);
    }
}

// Qt's mnemonic marks are not read: "Color&&Shape" is "Color&Shape".
QString withoutMnemonic(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == u'&') {
            if (i + 1 < text.size() && text.at(i + 1) == u'&')
                out += u'&';
            ++i;
            if (i < text.size() && text.at(i) != u'&')
                out += text.at(i);
            continue;
        }
        out += text.at(i);
    }
    return out;
}

// Whether a click could reach w now: shown, enabled, and not under another's modal window.
bool reachable(QWidget* w) {
    const QWidget* window = AccessibleControl::shownIn(w);
    if (!window->isVisible() || !w->isVisibleTo(w->window()) || !w->isEnabled())
        return false;
    const QWidget* modal = QApplication::activeModalWidget();
    return !modal || modal == window;
}
} // namespace

AccessibleControl::AccessibleControl(QWidget* w) : QAccessibleWidget(w, QAccessible::Button) {}

void AccessibleControl::makePressable(QWidget* w) {
    take<AccessibleControl>(w, pressableKey);
}

void AccessibleControl::makeWindow(QWidget* window) {
    take<AccessibleWindow>(window, windowKey);
}

QWidget* AccessibleControl::focus() {
    return focused;
}

void AccessibleControl::setFocus(QWidget* w) {
    if (focused == w)
        return;
    focused = w;
    if (w && w->property(pressableKey).toBool()) {
        QAccessibleEvent event(w, QAccessible::Focus);
        QAccessible::updateAccessibility(&event);
    }
}

QWidget* AccessibleControl::shownIn(QWidget* w) {
    QWidget* window = w->window();
    for (int depth = 0; depth < 4; ++depth) {
        const QGraphicsProxyWidget* proxy = window->graphicsProxyWidget();
        if (!proxy || !proxy->scene() || proxy->scene()->views().isEmpty())
            break;
        window = proxy->scene()->views().constFirst()->window();
    }
    return window;
}

QRect AccessibleControl::screenRect(const QWidget* w) {
    // Both corners through Qt's own mapping, which goes through a view that draws the
    // window smaller; then from Qt's pixels to the screen's.
    const QPointF topLeft = w->mapToGlobal(QPointF(0, 0));
    const QPointF bottomRight = w->mapToGlobal(QPointF(w->width(), w->height()));
    const QScreen* screen = w->screen();
    if (!screen)
        return QRectF(topLeft, bottomRight).toAlignedRect();
    const QPointF a = QHighDpi::toNativeGlobalPosition(topLeft, screen);
    const QPointF b = QHighDpi::toNativeGlobalPosition(bottomRight, screen);
    return QRect(QPoint(qRound(a.x()), qRound(a.y())), QPoint(qRound(b.x()), qRound(b.y())))
        .adjusted(0, 0, -1, -1);
}

QAccessible::Role AccessibleControl::role() const {
    return QAccessible::Button;
}

QAccessible::State AccessibleControl::state() const {
    QAccessible::State s = QAccessibleWidget::state();
    s.focusable = true;
    s.focused = focused == widget();
    return s;
}

QString AccessibleControl::text(QAccessible::Text t) const {
    if (t != QAccessible::Name)
        return QAccessibleWidget::text(t);
    const QWidget* w = widget();
    if (!w->accessibleName().isEmpty())
        return w->accessibleName();
    if (const auto* b = qobject_cast<const QAbstractButton*>(w); b && !b->text().isEmpty())
        return withoutMnemonic(b->text());
    if (const auto* l = qobject_cast<const QLabel*>(w); l && !l->text().isEmpty())
        return l->text();
    return w->toolTip();
}

QRect AccessibleControl::rect() const {
    return screenRect(widget());
}

QStringList AccessibleControl::actionNames() const {
    return {pressAction()};
}

QStringList AccessibleControl::keyBindingsForAction(const QString&) const {
    return {};
}

void AccessibleControl::doAction(const QString& actionName) {
    if (actionName != pressAction())
        return;
    // Answered first; the choice runs once the reply is on its way.
    QMetaObject::invokeMethod(
        widget(),
        [w = QPointer<QWidget>(widget())] {
            if (w && reachable(w))
                chooseControl(w);
        },
        Qt::QueuedConnection);
}
