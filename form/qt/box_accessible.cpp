// The text box as screen readers get it: Qt's own line edit object gives every offset a run of
// text attributes of its own, empty, and Orca, which reads a box's line run by run, said its
// text without the last character ("=" for "=/", nothing of "2"). This one gives the whole text
// as one run, and is otherwise what Qt's is, through the line edit's public API.
#include "form/qt/box_accessible.h"

#include <QAccessibleWidget>

#include "form/box_text.h"
#include "form/qt/box_string.h"
#include "form/qt/entry_box.h"

namespace {

class BoxAccessible : public QAccessibleWidget,
                      public QAccessibleTextInterface,
                      public QAccessibleEditableTextInterface {
  public:
    explicit BoxAccessible(EntryBox* box) : QAccessibleWidget(box, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        if (type == QAccessible::EditableTextInterface) {
            return static_cast<QAccessibleEditableTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Value ? box()->text() : QAccessibleWidget::text(kind);
    }
    void setText(QAccessible::Text kind, const QString& text) override {
        if (kind == QAccessible::Value) {
            Replace(0, characterCount(), text);
        } else {
            QAccessibleWidget::setText(kind, text);
        }
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = box()->isReadOnly();
        state.editable = !box()->isReadOnly();
        state.selectableText = true;
        return state;
    }

    // Text
    void selection(int index, int* start, int* end) const override {
        *start = *end = 0;
        if (index == 0 && box()->hasSelectedText()) {
            *start = static_cast<int>(box()->selectionStart());
            *end = static_cast<int>(box()->selectionEnd());
        }
    }
    int selectionCount() const override { return box()->hasSelectedText() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int index) override {
        if (index == 0) {
            box()->deselect();
        }
    }
    void setSelection(int index, int start, int end) override {
        if (index == 0) {
            box()->setSelection(start, end - start);
        }
    }
    int cursorPosition() const override { return box()->cursorPosition(); }
    void setCursorPosition(int position) override { box()->setCursorPosition(position); }
    QString text(int start, int end) const override {
        return box()->text().mid(start, end - start);
    }
    int characterCount() const override { return static_cast<int>(box()->text().size()); }
    // Where the character is on the screen, as far as the public API tells: from the box's left
    // edge, unscrolled.
    QRect characterRect(int offset) const override {
        const QFontMetrics metrics = box()->fontMetrics();
        const QRect contents = box()->contentsRect();
        const QString text = box()->text();
        const QPoint line = box()->mapToGlobal(
            QPoint(contents.left(), contents.top() + (contents.height() - metrics.height()) / 2));
        return {line.x() + metrics.horizontalAdvance(text.left(offset)), line.y(),
                metrics.horizontalAdvance(text.mid(offset, 1)), metrics.height()};
    }
    int offsetAtPoint(const QPoint& point) const override {
        return box()->cursorPositionAt(box()->mapFromGlobal(point));
    }
    void scrollToSubstring(int start, int) override { box()->setCursorPosition(start); }
    QString attributes(int offset, int* start, int* end) const override {
        const int count = characterCount();
        *start = offset >= 0 && offset < count ? 0 : offset;
        *end = offset >= 0 && offset < count ? count : offset;
        return {};
    }

    // Editable text: what is put in is cut to the box's room, as a paste is.
    void deleteText(int start, int end) override { Replace(start, end, {}); }
    void insertText(int offset, const QString& text) override { Replace(offset, offset, text); }
    void replaceText(int start, int end, const QString& text) override {
        Replace(start, end, text);
    }

  private:
    EntryBox* box() const { return static_cast<EntryBox*>(widget()); }

    void Replace(int start, int end, const QString& text) {
        if (box()->isReadOnly() || start < 0 || end < start || end > characterCount()) {
            return;
        }
        QString now = box()->text();
        now.replace(start, end - start, text);
        const std::u16string_view cut =
            CutToLength(Units(now), static_cast<std::size_t>(box()->maxLength()));
        box()->setText(QString(reinterpret_cast<const QChar*>(cut.data()),
                               static_cast<qsizetype>(cut.size())));
    }
};

QAccessibleInterface* AccessibleBox(const QString&, QObject* object) {
    auto* box = dynamic_cast<EntryBox*>(object);
    return box != nullptr ? new BoxAccessible(box) : nullptr;
}

}  // namespace

void InstallBoxAccessible() {
    [[maybe_unused]] static const bool installed =
        (QAccessible::installFactory(AccessibleBox), true);
}
