// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>

namespace accessible {
namespace {
const char* const plainKey = "vellorinPlain";
const char* const windowKey = "vellorinWindow";
const char* const announcedKey = "vellorinAnnounced";
const char* const valueKey = "vellorinValue";
const char* const helpKey = "vellorinHelp";
const char* const noteKey = "vellorinNote";
const char* const nameKey = "vellorinName";
const char* const busyKey = "vellorinBusyName";

// A status line as a notification, whose name is its text: a screen reader says it when
// it is shown.
class Notice : public QAccessibleWidget {
public:
    explicit Notice(QLabel* label) : QAccessibleWidget(label, QAccessible::Notification) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            return static_cast<QLabel*>(widget())->text();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* factory(const QString& className, QObject* object) {
    auto* w = qobject_cast<QWidget*>(object);
    if (!w)
        return nullptr;
    if (className == u"QFrame" && w->property(plainKey).toBool())
        return new QAccessibleWidget(w, QAccessible::Grouping);
    if (className == u"QWidget" && w->isWindow() && w->property(windowKey).toBool())
        return new QAccessibleWidget(w, QAccessible::Window);
    if (className == u"QLabel" && w->property(announcedKey).toBool())
        return new Notice(static_cast<QLabel*>(w));
    return nullptr;
}

void useFactory() {
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    Q_UNUSED(installed);
}

void describe(QWidget* w) {
    QStringList parts;
    QString value = w->property(valueKey).toString();
    if (!value.isEmpty()) {
        // Said as a sentence of its own before the help.
        if (!value.endsWith(u'.') && !value.endsWith(u'…') && !value.endsWith(u'?'))
            value += u'.';
        parts << value;
    }
    for (const char* key : {helpKey, noteKey})
        if (const QString s = w->property(key).toString(); !s.isEmpty())
            parts << s;
    w->setAccessibleDescription(parts.join(u' '));
}

void setValue(QWidget* w, const QString& value) {
    w->setProperty(valueKey, value);
    describe(w);
}

// A value changed by the keyboard, said at once: a screen reader hears no change of a
// description or of a drop-down's name, but says a notification when it is shown. The
// window's own notice for it is never seen.
void tell(QWidget* from, const QString& text) {
    if (!from->hasFocus() || text.isEmpty())
        return;
    QWidget* window = from->window();
    auto* notice = window->findChild<QLabel*>(QStringLiteral("valueNotice"));
    if (!notice) {
        useFactory();
        notice = new QLabel(window);
        notice->setObjectName(QStringLiteral("valueNotice"));
        notice->setTextFormat(Qt::PlainText);
        notice->hide();
        notice->setProperty(announcedKey, true);
    }
    notice->setText(text);
    QAccessibleEvent shown(notice, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

class FocusRing : public QWidget {
public:
    explicit FocusRing(QWidget* window) : QWidget(window), window_(window) {
        setObjectName(QStringLiteral("focusRing"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        hide();
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        // Every event of the program passes here: only these few are looked at.
        switch (e->type()) {
        case QEvent::FocusIn:
        case QEvent::FocusOut:
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
            break;
        default:
            return false;
        }
        auto* w = qobject_cast<QWidget*>(watched);
        if (!w || w == this)
            return false;
        switch (e->type()) {
        case QEvent::FocusIn:
            if (w->window() == window_) {
                // A click shows where it went; the keyboard's way there needs the ring.
                if (static_cast<QFocusEvent*>(e)->reason() == Qt::MouseFocusReason)
                    leave();
                else
                    follow(w);
            }
            break;
        case QEvent::FocusOut:
            if (w == target_) {
                const Qt::FocusReason why = static_cast<QFocusEvent*>(e)->reason();
                // A drop-down's list open keeps it; another window has the keyboard
                // until this one is active again, and the ring comes back with it.
                if (why == Qt::ActiveWindowFocusReason)
                    hide();
                else if (why != Qt::PopupFocusReason)
                    leave();
            }
            break;
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
            // The widget moves, or a page it is on scrolls.
            if (target_ && (w == target_ || w->isAncestorOf(target_)))
                place();
            break;
        case QEvent::Hide:
            if (w == target_)
                hide();
            break;
        default:
            break;
        }
        return false;
    }

    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setPen(Qt::NoPen);
        const QRect outer = rect();
        const QRect inner =
            outer.adjusted(focusRingWidth, focusRingWidth, -focusRingWidth, -focusRingWidth);
        QRegion ring = QRegion(outer).subtracted(inner);
        p.setClipRegion(ring);
        p.fillRect(outer, Qt::black);
        p.fillRect(outer.adjusted(1, 1, -1, -1), QColor(255, 200, 0));
    }

private:
    void follow(QWidget* w) {
        target_ = w;
        place();
    }
    void leave() {
        target_ = nullptr;
        hide();
    }
    void place() {
        // A window not active has no focus to show.
        if (!target_ || !target_->isVisible() || !target_->hasFocus()) {
            hide();
            return;
        }
        // Around the part of the widget that is seen: a page scrolled, or a list at the
        // edge of its page, clips it.
        QRect seen(target_->mapTo(window_, QPoint(0, 0)), target_->size());
        for (QWidget* p = target_->parentWidget(); p && p != window_; p = p->parentWidget())
            seen &= QRect(p->mapTo(window_, QPoint(0, 0)), p->size());
        if (seen.isEmpty()) {
            hide();
            return;
        }
        const int m = focusRingWidth;
        setGeometry(seen.adjusted(-m, -m, m, m));
        raise();
        show();
        update();
    }

    QPointer<QWidget> window_;
    QPointer<QWidget> target_;
};
} // namespace

void plainContainer(QWidget* container) {
    useFactory();
    container->setProperty(plainKey, true);
}

void mainWindow(QWidget* window) {
    useFactory();
    window->setProperty(windowKey, true);
}

void setHelp(QWidget* w, const QString& help) {
    w->setProperty(helpKey, help);
    describe(w);
}

void setNote(QWidget* w, const QString& note) {
    w->setProperty(noteKey, note);
    describe(w);
}

void speakValue(QComboBox* box) {
    setValue(box, box->currentText());
    QObject::connect(box, &QComboBox::currentIndexChanged, box, [box] {
        setValue(box, box->currentText());
        tell(box, box->currentText());
    });
}

void updateValue(QComboBox* box) {
    setValue(box, box->currentText());
}

void speakValue(QSpinBox* box) {
    setValue(box, box->text());
    QObject::connect(box, &QSpinBox::textChanged, box, [box] {
        setValue(box, box->text());
        tell(box, box->text());
    });
}

void announced(QLabel* label) {
    useFactory();
    label->setProperty(announcedKey, true);
}

void announce(QLabel* label) {
    // Shown now, the label is told by its showing; shown already, it is told again.
    if (label->text().isEmpty() || !label->isVisible())
        return;
    QAccessibleEvent shown(label, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

void nameButton(QPushButton* button, const QString& name, const QString& busyName) {
    button->setProperty(nameKey, name);
    button->setProperty(busyKey, busyName);
    button->setAccessibleName(name);
}

void setBusy(QPushButton* button, bool busy) {
    const QString name = button->property(busy ? busyKey : nameKey).toString();
    if (!name.isEmpty())
        button->setAccessibleName(name);
}

void drawFocus(QWidget* window) {
    if (!window->findChild<QWidget*>(QStringLiteral("focusRing")))
        new FocusRing(window);
}
} // namespace accessible
