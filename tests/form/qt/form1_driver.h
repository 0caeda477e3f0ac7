// The Qt Form1 as the shared window behaviours drive it.
#pragma once

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <string>

#include "form/qt/box_string.h"
#include "tests/form/qt/form1_fixture.h"
#include "tests/form/window_behaviours.h"

// The window's notification: what screen readers say as it appears.
inline QWidget* Notification(const QWidget* form) {
    // Scans every descendant widget and returns the first whose accessible role is Notification;
    // nullptr when none has that role, so callers check before using it.
    for (QWidget* child : form->findChildren<QWidget*>()) {
        QAccessibleInterface* object = QAccessible::queryAccessibleInterface(child);
        if (object != nullptr && object->role() == QAccessible::Notification) {
            return child;
        }
    }
    return nullptr;
}

// What the notification says each time it appears.
class NotificationsSeen : public QObject {
  public:
    explicit NotificationsSeen(QWidget* form) {
        // When the form has no notification widget, no filter is installed and said stays empty.
        if (QWidget* notification = Notification(form)) {
            notification->installEventFilter(this);
        }
    }
    bool eventFilter(QObject* object, QEvent* event) override {
        // Each Show event records the widget's accessible name at that moment, as bytes; returning
        // false lets the event still reach the widget.
        if (event->type() == QEvent::Show) {
            said.push_back(
                BoxBytes(QAccessible::queryAccessibleInterface(object)->text(QAccessible::Name)));
        }
        return false;
    }
    std::vector<std::string> said;
};

class Form1Driver : public WindowDriver, public Form1Fixture {
  public:
    using Form1Fixture::Type;  // by box number, for the window's own tests

    void Open(std::string_view separator) override {
        // Closing first lets a second Open in one test replace the form and watcher;
        // notifications_ is built after the new form exists because its filter goes on that form's
        // notification widget.
        Close();
        Form1Fixture::Open(std::string(separator).c_str());
        notifications_ = std::make_unique<NotificationsSeen>(form_.get());
    }
    std::vector<std::string> Told() const override { return notifications_->said; }
    void Type(std::string_view name, std::string_view text) override {
        QLineEdit* edit = Box(name);
        edit->setFocus();
        // end(false) moves the cursor to the end without selecting, so the text is appended after
        // what the box holds.
        edit->end(false);
        const QString typed = BoxQString(text);
        // Keys where a keyboard has them; others as an input method inserts them.
        bool keys = true;
        // Real key clicks are sent only when every UTF-16 unit is printable ASCII (0x20 to 0x7E):
        // "3.5" is clicked key by key, while a text with "è" or a surrogate pair is inserted at
        // once.
        for (const QChar unit : typed) {
            keys = keys && unit.unicode() >= 0x20 && unit.unicode() < 0x7F;
        }
        if (keys) {
            QTest::keyClicks(edit, typed);
        } else {
            edit->insert(typed);
        }
    }
    void SetText(std::string_view name, std::string_view text) override {
        // Sets the text through the form itself, on the box that the table row named name refers
        // to, without the keyboard.
        form_->SetText(*kControls[RowNamed(name)].role.box, text);
    }
    void Paste(std::string_view name, std::string_view text) override {
        QApplication::clipboard()->setText(BoxQString(text));
        Box(name)->setFocus();
        // The whole box is selected before Ctrl+V, so the pasted text replaces what the box held
        // instead of joining it.
        Box(name)->selectAll();
        QTest::keyClick(Box(name), Qt::Key_V, Qt::ControlModifier);
    }
    void Press(Key key, bool held) override {
        // Indexed by the Key enum's value, so this order must follow Key's enumerators; ShiftTab
        // maps to Tab and gets its Shift modifier below.
        static constexpr Qt::Key kKeys[] = {Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Return,
                                            Qt::Key_Escape, Qt::Key_Space};
        const Qt::Key qt_key = kKeys[static_cast<int>(key)];
        const Qt::KeyboardModifiers modifiers =
            key == Key::ShiftTab ? Qt::ShiftModifier : Qt::NoModifier;
        // A held key is a single key-press event with autorepeat set and no release; otherwise a
        // full press and release is clicked on the focused widget.
        if (held) {
            QKeyEvent repeat(QEvent::KeyPress, qt_key, modifiers, QString(), true);
            QApplication::sendEvent(Form1Fixture::Focused(), &repeat);
        } else {
            QTest::keyClick(Form1Fixture::Focused(), qt_key, modifiers);
        }
    }
    void Click(std::string_view name) override {
        QTest::mouseClick(button(std::string(name).c_str()), Qt::LeftButton);
    }
    // Input is blocked while the warning is up, but a screen reader's "press" clicks the button
    // all the same, from inside the warning's loop.
    void ClickInWarning(std::string_view name, int count) override {
        // The clicks are queued with a zero timer so they run once the warning's modal loop is
        // spinning; name is copied into the lambda because the string_view need not outlive this
        // call.
        QTimer::singleShot(0, form_.get(), [this, name = std::string(name), count] {
            for (int i = 0; i < count; ++i) {
                button(name.c_str())->click();
            }
        });
    }
    void Focus(std::string_view name) override {
        form_->findChild<QWidget*>(BoxQString(name))->setFocus();
    }
    std::string Text(std::string_view name) const override { return BoxBytes(Box(name)->text()); }
    std::string Focused() const override {
        // Empty when no widget in the form has the focus.
        return Form1Fixture::Focused() ? BoxBytes(Form1Fixture::Focused()->objectName()) : "";
    }
    std::vector<ShownWarning> Warnings() const override {
        std::vector<ShownWarning> warnings;
        // One ShownWarning per message box the watcher has seen: title, text, button captions, and
        // whether it carried an icon.
        for (const SeenMessage& seen : watcher_->seen()) {
            std::vector<std::string> buttons;
            for (const QString& button : seen.buttons) {
                buttons.push_back(BoxBytes(button));
            }
            warnings.push_back({BoxBytes(seen.title), BoxBytes(seen.text), buttons,
                                seen.icon != QMessageBox::NoIcon});
        }
        return warnings;
    }
    // True when the box's leftmost shown character is position 0, that is, the box is not
    // scrolled.
    bool ShowsBeginning(std::string_view name) const override { return FirstShown(Box(name)) == 0; }
    std::string Tip(std::string_view name) const override {
        // The box is cast to EntryBox, so name must name an entry box; the result is the tip that
        // box gives.
        return BoxBytes(static_cast<EntryBox*>(Box(name))->OverflowTip());
    }
    void Resize(int width, int height) override {
        form_->resize(width, height);
        // The short wait lets the resize and layout events be handled before places are read.
        QTest::qWait(10);
    }
    Place PlaceOf(std::string_view name) const override {
        // Geometry is relative to the parent, here the form, so places of different controls
        // compare directly.
        const QRect place = Control(name)->geometry();
        return {place.x(), place.y(), place.width(), place.height()};
    }
    std::string TopmostAt(int x, int y) const override {
        const QWidget* top = form_->childAt(x, y);
        // Empty when no child lies at that point.
        return top != nullptr ? BoxBytes(top->objectName()) : "";
    }
    bool CaptionFits(std::string_view name) const override {
        // A button fits when both its size hint's width and its font's line height fit inside it;
        // any other control is taken as a label and judged by its ink.
        if (const auto* command = qobject_cast<const QPushButton*>(Control(name))) {
            return command->sizeHint().width() <= command->width() &&
                   command->fontMetrics().height() <= command->height();
        }
        return InkInside(*static_cast<const QLabel*>(Control(name)));
    }

    std::vector<ReadControl> Reading() const override {
        std::vector<ReadControl> read;
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(form_.get());
        // The form's accessible children in their accessibility order, each with its kind, name
        // and description.
        for (int i = 0; i < window->childCount(); ++i) {
            QAccessibleInterface* child = window->child(i);
            read.push_back({KindOf(child->role()), BoxBytes(child->text(QAccessible::Name)),
                            BoxBytes(child->text(QAccessible::Description))});
        }
        return read;
    }

  private:
    // Roles other than these three give nullopt, so such children still appear in the reading,
    // with no kind.
    static std::optional<ControlKind> KindOf(QAccessible::Role role) {
        switch (role) {
            case QAccessible::StaticText:
                return ControlKind::Label;
            case QAccessible::EditableText:
                return ControlKind::TextBox;
            case QAccessible::PushButton:
                return ControlKind::Button;
            default:
                return std::nullopt;
        }
    }

    std::unique_ptr<NotificationsSeen> notifications_;

    QLineEdit* Box(std::string_view name) const { return box(BoxQString(name)); }
    QWidget* Control(std::string_view name) const {
        return form_->findChild<QWidget*>(BoxQString(name));
    }

    // Whether a label's caption keeps all its ink inside the label: it is drawn as the label
    // draws it, on a canvas with room all around, and any ink outside the label's rectangle is
    // what the label would cut off.
    static bool InkInside(const QLabel& label) {
        // 100 pixels of transparent room on each side: a 50x20 label is drawn into (100,100,50,20)
        // on a 250x220 canvas.
        constexpr int kMargin = 100;
        const QRect inside(kMargin, kMargin, label.width(), label.height());
        QImage canvas(inside.size() + QSize(2 * kMargin, 2 * kMargin), QImage::Format_ARGB32);
        canvas.fill(Qt::transparent);
        {
            // The painter lives in its own scope so it has finished before the pixels are read.
            QPainter painter(&canvas);
            painter.setFont(label.font());
            painter.setPen(Qt::black);
            // Drawn in the label's font, with its alignment plus word wrap.
            painter.drawText(inside, int(label.alignment()) | Qt::TextWordWrap, label.text());
        }
        for (int y = 0; y < canvas.height(); ++y) {
            for (int x = 0; x < canvas.width(); ++x) {
                // Any non-transparent pixel outside the label's rectangle is ink the label would
                // cut off.
                if (qAlpha(canvas.pixel(x, y)) != 0 && !inside.contains(x, y)) {
                    return false;
                }
            }
        }
        return true;
    }
};
