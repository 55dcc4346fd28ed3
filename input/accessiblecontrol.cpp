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
#include <QWindow>
#include <QtGui/private/qhighdpiscaling_p.h>

namespace {
const char* const pressableKey = "vellorinPressable";
const char* const windowKey = "vellorinWindow";
const char* const stageKey = "vellorinStage";
QPointer<QWidget> focused;

template <typename Interface> void take(QWidget* w, const char* key);

// What a view shows of a window drawn smaller: the widget it holds, a window only to Qt.
QWidget* stageIn(QObject* o) {
    auto* view = qobject_cast<QGraphicsView*>(o);
    if (!view || !view->scene())
        return nullptr;
    for (QGraphicsItem* item : view->scene()->items())
        if (item->isWidget())
            if (auto* proxy =
                    qobject_cast<QGraphicsProxyWidget*>(static_cast<QGraphicsWidget*>(item));
                proxy && proxy->widget())
                return proxy->widget();
    return nullptr;
}

// The stage of a window drawn smaller: its window's child.
class AccessibleStage : public QAccessibleWidget {
public:
    explicit AccessibleStage(QWidget* w) : QAccessibleWidget(w, QAccessible::Client) {}
    QRect rect() const override { return AccessibleControl::screenRect(widget()); }
    QAccessibleInterface* parent() const override {
        QWidget* window = AccessibleControl::shownIn(widget());
        return window != widget() ? QAccessible::queryAccessibleInterface(window)
                                  : QAccessibleWidget::parent();
    }
};

// A window that reports its place in screen pixels. Drawn smaller, its controls are in a
// stage that Qt puts in a view: the stage stands in the tree where the view is, so they
// are the window's as at every other size.
class AccessibleWindow : public QAccessibleWidget {
public:
    explicit AccessibleWindow(QWidget* w)
        : QAccessibleWidget(w, qobject_cast<QDialog*>(w) ? QAccessible::Dialog
                                                         : QAccessible::Client) {}
    QRect rect() const override { return AccessibleControl::screenRect(widget()); }
    QAccessibleInterface* child(int index) const override {
        QAccessibleInterface* c = QAccessibleWidget::child(index);
        if (QWidget* stage = c ? stageIn(c->object()) : nullptr) {
            take<AccessibleStage>(stage, stageKey);
            return QAccessible::queryAccessibleInterface(stage);
        }
        return c;
    }
    int indexOfChild(const QAccessibleInterface* c) const override {
        if (c && c->object() && c->object()->property(stageKey).toBool())
            for (int i = 0; i < childCount(); ++i)
                if (QAccessibleInterface* v = QAccessibleWidget::child(i);
                    v && stageIn(v->object()) == c->object())
                    return i;
        return QAccessibleWidget::indexOfChild(c);
    }
};

// The program's windows, as Qt lists them, less the stages: they are in their windows.
class AccessibleProgram : public QAccessibleInterface {
public:
    bool isValid() const override { return true; }
    QObject* object() const override { return qApp; }
    QWindow* window() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return nullptr; }
    QAccessibleInterface* child(int index) const override {
        const QObjectList list = windows();
        return index >= 0 && index < list.size()
                   ? QAccessible::queryAccessibleInterface(list.at(index))
                   : nullptr;
    }
    int childCount() const override { return int(windows().size()); }
    int indexOfChild(const QAccessibleInterface* c) const override {
        return c ? int(windows().indexOf(c->object())) : -1;
    }
    QAccessibleInterface* focusChild() const override {
        if (QWidget* w = QApplication::activeWindow())
            return QAccessible::queryAccessibleInterface(w);
        return nullptr;
    }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? QCoreApplication::applicationName() : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::Application; }
    QAccessible::State state() const override { return {}; }

private:
    static QObjectList windows() {
        QObjectList list;
        for (QWindow* w : QGuiApplication::topLevelWindows()) {
            if (w->type() == Qt::Popup || w->type() == Qt::Desktop)
                continue;
            QAccessibleInterface* root = w->accessibleRoot();
            QObject* o = root ? root->object() : nullptr;
            if (!o)
                continue;
            if (o->isWidgetType() && static_cast<QWidget*>(o)->graphicsProxyWidget())
                continue;
            list << o;
        }
        return list;
    }
};

QAccessibleInterface* factory(const QString&, QObject* o) {
    if (o && o == qApp)
        return new AccessibleProgram;
    if (!o || !o->isWidgetType())
        return nullptr;
    auto* w = static_cast<QWidget*>(o);
    if (w->property(pressableKey).toBool())
        return new AccessibleControl(w);
    if (w->property(windowKey).toBool())
        return new AccessibleWindow(w);
    if (w->property(stageKey).toBool())
        return new AccessibleStage(w);
    return nullptr;
}

void installFactory() {
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        // The program's own list of windows, in place of one Qt may have made already.
        if (QAccessibleInterface* a = QAccessible::queryAccessibleInterface(qApp);
            a && !dynamic_cast<AccessibleProgram*>(a))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(a));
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
        if (text.at(i) == u'&' && ++i == text.size())
            break;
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
    // A control with a key of its own (the microphone's M) names it.
    if (const QVariant key = widget()->property("pressKey"); key.isValid())
        return {key.toString()};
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
