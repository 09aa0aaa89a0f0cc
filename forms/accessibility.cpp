#include "forms/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QList>
#include <QTimer>
#include <QWidget>

#include "forms/controls.h"
#include "forms/main_window.h"
#include "forms/intro.h"
#include "forms/msg.h"
#include "forms/prayer_table.h"

namespace forms {

namespace {

// The dynamic property that marks a widget as decoration only.
constexpr char kDecorative[] = "decorative";

/// A window or a Panel: its children as Qt lists them (other windows and
/// menus aside), less the decorative ones.
class Container final : public QAccessibleWidget {
public:
    Container(QWidget* w, QAccessible::Role role) : QAccessibleWidget(w, role) {}

    int childCount() const override { return static_cast<int>(children().size()); }
    QAccessibleInterface* child(int index) const override {
        const QList<QWidget*> c = children();
        return index >= 0 && index < c.size() ? QAccessible::queryAccessibleInterface(c.at(index)) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (!child) return -1;
        return static_cast<int>(children().indexOf(qobject_cast<QWidget*>(child->object())));
    }

private:
    QList<QWidget*> children() const {
        QList<QWidget*> out;
        for (QObject* o : widget()->children()) {
            auto* w = qobject_cast<QWidget*>(o);
            if (w && !w->isWindow() && !is_decorative(w)) out.append(w);
        }
        return out;
    }
};

/// A Label: static text that reads as its caption, unless it was given a
/// name of its own.
class LabelText final : public QAccessibleWidget {
public:
    explicit LabelText(Label* l) : QAccessibleWidget(l, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override {
        QString s = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && s.isEmpty()) s = static_cast<const Label*>(widget())->caption();
        return s;
    }
};

/// A PictureButton: a button whose press action clicks it. The click comes
/// from the event loop, after the screen reader has had its answer: what it
/// starts may run a dialog of its own for as long as the user likes.
class PressablePicture final : public QAccessibleWidget {
public:
    explicit PressablePicture(PictureButton* b) : QAccessibleWidget(b, QAccessible::Button) {}

    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        if (widget()->isEnabled()) names.prepend(pressAction());
        return names;
    }
    void doAction(const QString& name) override {
        if (name != pressAction()) {
            QAccessibleWidget::doAction(name);
            return;
        }
        if (!widget()->isEnabled()) return;
        QTimer::singleShot(0, static_cast<PictureButton*>(widget()), &PictureButton::press);
    }
};

bool is_class(const QString& name, const QMetaObject& mo) { return name == QLatin1String(mo.className()); }

QAccessibleInterface* interface_for(const QString& class_name, QObject* object) {
    // Matched by the class's own name: while a widget is being destroyed it is
    // a bare QWidget again, and Qt's own interfaces take it.
    if (!object || !object->isWidgetType()) return nullptr;
    auto* w = static_cast<QWidget*>(object);
    if (is_class(class_name, PictureButton::staticMetaObject))
        return new PressablePicture(static_cast<PictureButton*>(w));
    if (is_class(class_name, Picture::staticMetaObject)) return new QAccessibleWidget(w, QAccessible::Graphic);
    if (is_class(class_name, Label::staticMetaObject)) return new LabelText(static_cast<Label*>(w));
    if (is_class(class_name, Panel::staticMetaObject) || is_class(class_name, PrayerTable::staticMetaObject))
        return new Container(w, QAccessible::Grouping);
    if (is_class(class_name, MainWindow::staticMetaObject) || is_class(class_name, Intro::staticMetaObject) ||
        is_class(class_name, Msg::staticMetaObject))
        return new Container(w, QAccessible::Window);
    return nullptr;
}

}  // namespace

void install_accessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(&interface_for);
        return true;
    }();
    (void)installed;
}

void set_decorative(QWidget* w) { w->setProperty(kDecorative, true); }

bool is_decorative(const QWidget* w) { return w->property(kDecorative).toBool(); }

}  // namespace forms
