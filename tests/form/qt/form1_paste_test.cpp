// Pasting into Form1's boxes: long, huge and hostile texts arrive whole, cut, or unchanged.
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTimer>
#include <QtTest>

#include "check/triple_check.h"
#include "form/qt/box_string.h"
#include "tests/form/qt/form1_fixture.h"
#include "tests/form/qt/run_window_test.h"

// Each slot gets a fresh form from init, and cleanup destroys it.
class Form1PasteTest : public QObject, Form1Fixture {
    Q_OBJECT

  private slots:
    void initTestCase() {
        // Every test here needs the clipboard to return what was set, so the whole case is skipped
        // where it does not.
        if (!ClipboardWorks()) {
            QSKIP("this platform's clipboard keeps nothing (a compositor without a seat)");
        }
    }
    void init() { Open(); }
    void cleanup() { Close(); }

    // Pastes are cut to the room left before the line edit sees them: it rejects nothing. Qt's
    // own cut takes time with the square of the room.
    void ctrlVPasteIsCutBeforeTheLineEditSeesIt() {
        // "3." followed by ten million zeros is far beyond the box's room, so only its first
        // kMaxBoxLength characters should arrive.
        const QString entry = QStringLiteral("3.") + QString(10'000'000, '0');
        QApplication::clipboard()->setText(entry);
        QSignalSpy rejected(box(1), &QLineEdit::inputRejected);
        box(1)->setFocus();
        QTest::keyClick(box(1), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(box(1)->text(), entry.left(kMaxBoxLength));
        // No inputRejected signal: the cut happens before the line edit checks the length, so it
        // finds nothing to reject.
        QCOMPARE(rejected.count(), 0);
        // With Text1 kept and 4 and 5 typed, clicking Command2 is expected to echo the cut entry
        // in Text4 and write kIs in Text12.
        TypeEntries("", "4", "5");
        QTest::mouseClick(button("Command2"), Qt::LeftButton);
        QCOMPARE(box(4)->text(), entry.left(kMaxBoxLength));
        QCOMPARE(box(12)->text(), BoxQString(kIs));
    }

    // What is selected is replaced, so it counts as room.
    void pasteOverASelectionKeepsItsRoom() {
        box(1)->setText(QString(kMaxBoxLength, '7'));
        // Ten of the kMaxBoxLength characters are selected, so ten of the sixteen pasted ones fit:
        // 0123456789 replaces the selection and ABCDEF is cut.
        box(1)->setSelection(0, 10);
        QApplication::clipboard()->setText(QStringLiteral("0123456789ABCDEF"));
        QTest::keyClick(box(1), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(box(1)->text(), QStringLiteral("0123456789") + QString(kMaxBoxLength - 10, '7'));
    }

    void middleClickPasteIsCutToo() {
        // Skipped where the platform has no selection clipboard, or one that keeps nothing.
        if (!QApplication::clipboard()->supportsSelection() ||
            !ClipboardWorks(QClipboard::Selection)) {
            QSKIP("this platform has no selection to paste");
        }
        QApplication::clipboard()->setText(QString(300'000, '7'), QClipboard::Selection);
        QSignalSpy rejected(box(2), &QLineEdit::inputRejected);
        // A middle click pastes the selection; 300000 sevens are expected to be cut to
        // kMaxBoxLength.
        QTest::mouseClick(box(2), Qt::MiddleButton);
        QCOMPARE(box(2)->text(), QString(kMaxBoxLength, '7'));
        QCOMPARE(rejected.count(), 0);
    }

    void contextMenuPasteIsCutToo() {
        QApplication::clipboard()->setText(QString(300'000, '7'));
        QSignalSpy rejected(box(2), &QLineEdit::inputRejected);
        // Once shown, the menu runs its own loop, so a timer 50 ms later finds the open popup,
        // triggers its Paste entry (matched by Qt's translated text) and closes it, which lets
        // sendEvent return.
        QTimer::singleShot(50, [] {
            QWidget* menu = QApplication::activePopupWidget();
            QVERIFY(menu != nullptr);
            for (QAction* action : menu->actions()) {
                if (action->text().startsWith(QLineEdit::tr("&Paste"))) {
                    action->trigger();
                }
            }
            menu->close();
        });
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                                box(2)->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(box(2), &event);
        QCOMPARE(box(2)->text(), QString(kMaxBoxLength, '7'));
        QCOMPARE(rejected.count(), 0);
    }
};

int main(int argc, char* argv[]) {
    return RunWindowTest<Form1PasteTest>(argc, argv);
}

#include "form1_paste_test.moc"
