// Opening, driving and closing the Win32 Form1 in a test.
#include "tests/form/win32/form1_fixture.h"

#include <climits>

// Clears what an earlier Open recorded, then builds the window with a callback that records each
// sentence it announces and checks it came from this window. The watcher is made before Show, so
// it is already watching when the window first appears. Pump(50) then dispatches what arrives in
// the first 50 ms.
void Form1Test::Open(const char* separator) {
    announced_.clear();
    form_ = std::make_unique<Form1>(separator, [this](HWND window, std::wstring_view sentence) {
        EXPECT_EQ(window, form_->hwnd());
        announced_.emplace_back(sentence);
    });
    watcher_ = std::make_unique<MessageWatcher>(form_->hwnd());
    form_->Show();
    Pump(50);
}

// The watcher is destroyed first, while the window it was made for still exists.
void Form1Test::Close() {
    watcher_.reset();
    form_.reset();
    Pump(0);  // the closed window's quit message, which would end the next test's message box
}

// The loop runs at least once, so Pump(0) still drains the queue and waits up to 5 ms for more
// input. WM_QUIT is dropped, and once form_ is gone every message is discarded.
void Form1Test::Pump(DWORD ms) {
    const ULONGLONG end = GetTickCount64() + ms;
    do {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (message.message != WM_QUIT && form_) {
                TranslateAndDispatch(*form_, message);
            }
        }
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
    } while (GetTickCount64() < end);
}

// Shift is set in the thread's keyboard state so the control sees it while the keys are
// dispatched, then cleared. The lParam carries a repeat count of 1 and the scan code in bits
// 16–23. Bit 30, "already down", is set on a held press, and bits 30–31 are set on the key-up.
void Form1Test::Press(WORD key, bool shift, bool repeated) {
    BYTE state[256] = {};
    GetKeyboardState(state);
    state[VK_SHIFT] = shift ? 0x80 : 0;
    SetKeyboardState(state);
    const HWND focus = GetFocus();
    const LPARAM scan = static_cast<LPARAM>(MapVirtualKeyW(key, MAPVK_VK_TO_VSC)) << 16;
    PostMessageW(focus, WM_KEYDOWN, key, 1 | scan | (repeated ? LPARAM{1} << 30 : 0));
    PostMessageW(focus, WM_KEYUP, key, 1 | scan | LPARAM{3} << 30);
    Pump(0);
    state[VK_SHIFT] = 0;
    SetKeyboardState(state);
}

// The units are posted rather than sent, so they pass through TranslateAndDispatch as typed keys
// would.
void Form1Test::Type(std::string_view box, std::string_view text) {
    const HWND edit = control(box);
    SetFocus(edit);
    // A start and end past the text collapse the selection at its end.
    SendMessageW(edit, EM_SETSEL, INT_MAX, INT_MAX);  // after what is there
    for (const wchar_t unit : BoxWide(text)) {
        PostMessageW(edit, WM_CHAR, unit, 1);
    }
    Pump(0);
}

void Form1Test::TypeEntries(std::string_view a, std::string_view b, std::string_view c) {
    Type("Text1", a);
    Type("Text2", b);
    Type("Text3", c);
}

// BM_CLICK runs the click at once. The pump then dispatches whatever the click posted.
void Form1Test::Click(std::string_view button) {
    SendMessageW(control(button), BM_CLICK, 0, 0);
    Pump(0);
}
