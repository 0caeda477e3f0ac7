// What Form1 tells screen readers through Qt's accessibility interfaces, beyond the reading that
// every window shares: the verdict's notification going when the focus moves, and the boxes' text
// as one run.
#include "form/qt/form1.h"

#include <QAccessible>
#include <QtTest>

#include "check/triple_check.h"
#include "form/qt/box_string.h"
#include "tests/form/qt/form1_driver.h"
#include "tests/form/qt/run_window_test.h"

class Form1AccessibilityTest : public QObject, Form1Fixture {
    Q_OBJECT

  private slots:
    void init() { Open(); }
    void cleanup() { Close(); }

    // The notification that tells each verdict (a shared behaviour) stays while the focus stays
    // on VERIFICA, and goes once the focus moves, so that no screen reader finds it when it may no
    // longer be true.
    void theVerdictsNotificationGoesWhenTheFocusMoves() {
        QWidget* notification = Notification(form_.get());
        QVERIFY(notification != nullptr);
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
