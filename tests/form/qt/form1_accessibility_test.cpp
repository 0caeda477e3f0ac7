// What Form1 tells screen readers through Qt's accessibility interfaces, beyond the reading that
// every window shares: each verdict VERIFICA writes, and the boxes' text as one run.
#include "form/qt/form1.h"

#include <QAccessible>
#include <QtTest>

#include "form/qt/box_string.h"
#include "tests/form/qt/form1_fixture.h"
#include "tests/form/qt/run_window_test.h"
#include "tests/form/window_cases.h"

// What a notification says each time it appears.
class NotificationsSeen : public QObject {
  public:
    explicit NotificationsSeen(QWidget* notification) { notification->installEventFilter(this); }
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            said << QAccessible::queryAccessibleInterface(object)->text(QAccessible::Name);
        }
        return false;
    }
    QStringList said;
};

class Form1AccessibilityTest : public QObject, Form1Fixture {
    Q_OBJECT

  private slots:
    void init() { Open(); }
    void cleanup() { Close(); }

    // Each verdict appears as a notification with its sentence (kSpokenTurns), and goes once the
    // focus moves on, so that no screen reader finds it when it may no longer be true.
    void tellsEachVerdictAsANotification() {
        QWidget* notification = nullptr;
        for (QWidget* child : form_->findChildren<QWidget*>()) {
            QAccessibleInterface* object = QAccessible::queryAccessibleInterface(child);
            if (object != nullptr && object->role() == QAccessible::Notification) {
                notification = child;
            }
        }
        QVERIFY(notification != nullptr);
        // A screen reader says a notification as it appears: what it says each time.
        NotificationsSeen seen(notification);
        QStringList told;
        for (const SpokenTurn& turn : kSpokenTurns) {
            const auto text = [](std::string_view utf8) {
                return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
            };
            TypeEntries(text(turn.entries[0]), text(turn.entries[1]), text(turn.entries[2]));
            const QByteArray name(turn.button.data(), static_cast<qsizetype>(turn.button.size()));
            button(name.constData())->setFocus();
            QTest::keyClick(button(name.constData()), Qt::Key_Space);
            if (!turn.told.empty()) {
                told << text(VerdictSentence(turn.told));
            }
            QCOMPARE(seen.said, told);
        }
        // There while the focus stays on VERIFICA, with the focus left there; gone once it moves.
        Activate();
        TypeEntries("3", "4", "5");
        button("Command2")->setFocus();
        QTest::keyClick(button("Command2"), Qt::Key_Space);
        QVERIFY(notification->isVisible());
        QCOMPARE(Focused(), button("Command2"));
        box(4)->setFocus();
        QVERIFY(!notification->isVisible());
        QVERIFY(
            QAccessible::queryAccessibleInterface(notification)->text(QAccessible::Name).isEmpty());
    }

    // A screen reader reads a box's line run by run: the whole text is one run. Tab selects an
    // entry's text, to be typed over, and none of a result box's, which would be read out as
    // selected. What a screen reader puts in is cut to the box's room, a pair kept whole.
    void boxesGiveScreenReadersTheirWholeText() {
        box(6)->setText(BoxQString(kNotEqual));
        int start = -1, end = -1;
        QAccessible::queryAccessibleInterface(box(6))->textInterface()->attributes(1, &start, &end);
        QCOMPARE((QList<int>{start, end}), (QList<int>{0, 2}));

        for (const auto& [from, to, selected] :
             {std::tuple{"Text2", 3, true}, std::tuple{"Command2", 4, false}}) {
            box(to)->setText(QStringLiteral("12"));
            form_->findChild<QWidget*>(from)->setFocus();
            QTest::keyClick(Focused(), Qt::Key_Tab);
            QCOMPARE(Focused(), box(to));
            QCOMPARE(box(to)->selectedText(), selected ? QStringLiteral("12") : QString());
        }

        const QString room(kMaxBoxLength - 1, u'7');
        const QString pair = QStringLiteral("\U0001F600");
        QAccessibleEditableTextInterface* edit =
            QAccessible::queryAccessibleInterface(box(1))->editableTextInterface();
        for (const auto& [before, at, put, after] :
             {std::tuple{QString(), 0, QString(2 * kMaxBoxLength, u'7'), room + u'7'},
              std::tuple{room, kMaxBoxLength - 1, pair, room},
              std::tuple{QStringLiteral("34"), 3, QStringLiteral("5"), QStringLiteral("34")}}) {
            box(1)->setText(before);
            edit->insertText(at, put);
            QCOMPARE(box(1)->text(), after);
        }
    }
};

int main(int argc, char* argv[]) {
    return RunWindowTest<Form1AccessibilityTest>(argc, argv);
}

#include "form1_accessibility_test.moc"
