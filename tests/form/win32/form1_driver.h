// The Win32 Form1 as the shared window behaviours drive it, through its message loop.
#pragma once

#include <windows.h>

#include <commctrl.h>
#include <oleacc.h>

#include <algorithm>
#include <climits>
#include <string>

#include "tests/form/win32/accessibility.h"
#include "tests/form/win32/form1_fixture.h"
#include "tests/form/window_behaviours.h"

class Form1Driver : public Form1Test, public WindowDriver {
  public:
    // Closing first lets a second Open in one test replace the form and its watcher.
    void Open(std::string_view separator) override {
        Close();
        Form1Test::Open(std::string(separator).c_str());
    }
    void Type(std::string_view box, std::string_view text) override { Form1Test::Type(box, text); }
    void SetText(std::string_view box, std::string_view text) override {
        form_->SetText(*kControls[RowNamed(box)].role.box, text);
    }
    void Paste(std::string_view box, std::string_view text) override {
        // The text goes to the clipboard as UTF-16 with its terminator, in movable global memory
        // handed over by SetClipboardData.
        const std::wstring wide = BoxWide(text);
        OpenClipboard(nullptr);
        EmptyClipboard();
        const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (wide.size() + 1) * sizeof(wchar_t));
        std::copy(wide.c_str(), wide.c_str() + wide.size() + 1,
                  static_cast<wchar_t*>(GlobalLock(memory)));
        GlobalUnlock(memory);
        SetClipboardData(CF_UNICODETEXT, memory);
        CloseClipboard();
        // The selection 0 to -1 covers all the text, so WM_PASTE replaces the box's contents.
        SendMessageW(control(box), EM_SETSEL, 0, -1);
        SendMessageW(control(box), WM_PASTE, 0, 0);
    }
    void Press(Key key, bool held) override {
        // Indexed by the Key enum's value; Tab and ShiftTab both use VK_TAB and are told apart by
        // the shift flag passed next.
        static constexpr WORD kKeys[] = {VK_TAB, VK_TAB, VK_RETURN, VK_ESCAPE, VK_SPACE};
        Form1Test::Press(kKeys[static_cast<int>(key)], key == Key::ShiftTab, held);
    }
    void Click(std::string_view button) override { Form1Test::Click(button); }
    // Real input is blocked while the warning is up, but posted clicks and commands reach the
    // button through the warning's own loop, as a screen reader's may.
    void ClickInWarning(std::string_view button, int count) override {
        // For each click, a BM_CLICK to the button and a WM_COMMAND with BN_CLICKED to the form
        // are posted; they wait in the queue until the warning's message loop dispatches them.
        const HWND target = control(button);
        const auto id = static_cast<WORD>(GetDlgCtrlID(target));
        for (int i = 0; i < count; ++i) {
            PostMessageW(target, BM_CLICK, 0, 0);
            PostMessageW(form_->hwnd(), WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                         reinterpret_cast<LPARAM>(target));
        }
    }
    void Focus(std::string_view name) override { SetFocus(control(name)); }
    std::string Text(std::string_view box) const override {
        return BoxBytes(WindowText(control(box)));
    }
    std::string Focused() const override {
        // A row not below kControls.size() means no control in the table has the focus, and the
        // result is then empty.
        const std::size_t row = RowOfWindow(form_->hwnd(), GetFocus());
        return row < kControls.size() ? ObjectName(kControls[row]) : "";
    }
    std::vector<ShownWarning> Warnings() const override {
        std::vector<ShownWarning> warnings;
        for (const SeenMessage& seen : watcher_->seen()) {
            std::vector<std::string> buttons;
            for (const std::wstring& button : seen.buttons) {
                buttons.push_back(BoxBytes(button));
            }
            warnings.push_back({BoxBytes(seen.caption), BoxBytes(seen.text), buttons, seen.icon});
        }
        return warnings;
    }
    bool ShowsBeginning(std::string_view box) const override {
        // For a single-line edit this message gives the first visible character, which is 0 when
        // the box shows its beginning.
        return SendMessageW(control(box), EM_GETFIRSTVISIBLELINE, 0, 0) == 0;
    }
    void Resize(int width, int height) override {
        SetWindowPos(form_->hwnd(), nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER);
        // Pump is called so the size and layout messages are handled before places are read.
        Pump();
    }
    Place PlaceOf(std::string_view name) const override {
        RECT rect{};
        GetWindowRect(control(name), &rect);
        // The window rectangle comes in screen coordinates and is mapped into the form's client
        // area, the RECT being passed as two POINTs.
        MapWindowPoints(HWND_DESKTOP, form_->hwnd(), reinterpret_cast<POINT*>(&rect), 2);
        return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
    }
    std::string TopmostAt(int x, int y) const override {
        // Hidden children are skipped, so only a visible control can be topmost; empty when the
        // point falls on no control in the table.
        const HWND top = ChildWindowFromPointEx(form_->hwnd(), POINT{x, y}, CWP_SKIPINVISIBLE);
        const std::size_t row = RowOfWindow(form_->hwnd(), top);
        return row < kControls.size() ? ObjectName(kControls[row]) : "";
    }
    bool CaptionFits(std::string_view name) const override {
        const HWND window = control(name);
        // Labels are judged by their drawn ink; buttons by BCM_GETIDEALSIZE, which must succeed
        // and fit within the client rectangle.
        if (kControls[RowNamed(name)].kind() == ControlKind::Label) {
            return CaptionInkInside(window);
        }
        SIZE ideal{};
        RECT rect{};
        GetClientRect(window, &rect);
        return SendMessageW(window, BCM_GETIDEALSIZE, 0, reinterpret_cast<LPARAM>(&ideal)) &&
               ideal.cx <= rect.right && ideal.cy <= rect.bottom;
    }
    std::vector<std::string> Told() const override {
        std::vector<std::string> told;
        // Each sentence in announced_ is converted from UTF-16 to bytes, in the order it was
        // announced.
        for (const std::wstring& sentence : announced_) {
            told.push_back(BoxBytes(sentence));
        }
        return told;
    }
    // As a screen reader asks the window's objects. Wine's system objects call a static text and
    // a button a client area, as they call any window class but the edit box; there the window's
    // class says which it is.
    std::vector<ReadControl> Reading() const override {
        std::vector<ReadControl> read;
        for (const HWND child : AccessibleChildWindows(form_->hwnd())) {
            const AccessibleFacts facts = FactsOf(child, OBJID_CLIENT);
            wchar_t window_class[16] = L"";
            // The buffer holds 16 wide characters, room enough to compare with Static and Button;
            // longer class names come back truncated.
            GetClassNameW(child, window_class, 16);
            const bool client = facts.role == ROLE_SYSTEM_CLIENT;
            const std::wstring_view of_class(window_class);
            std::optional<ControlKind> kind;
            // A system object's own role is used as it stands; a client-area role is resolved by
            // the window class, and anything else gets no kind.
            if (facts.role == ROLE_SYSTEM_STATICTEXT || (client && of_class == L"Static")) {
                kind = ControlKind::Label;
            } else if (facts.role == ROLE_SYSTEM_TEXT) {
                kind = ControlKind::TextBox;
            } else if (facts.role == ROLE_SYSTEM_PUSHBUTTON || (client && of_class == L"Button")) {
                kind = ControlKind::Button;
            }
            read.push_back({kind, BoxBytes(facts.name), BoxBytes(facts.description)});
        }
        return read;
    }
    // Asked as the tooltip asks the window, when the pointer rests on the box.
    std::string Tip(std::string_view box) const override {
        // First a mouse move, as when the pointer arrives; then the form is asked for the tip with
        // the same TTN_GETDISPINFOW notification the tooltip control sends, with the box's handle
        // as idFrom.
        SendMessageW(control(box), WM_MOUSEMOVE, 0, MAKELPARAM(2, 2));  // the pointer comes
        NMTTDISPINFOW info{};
        info.hdr.hwndFrom = form_->tooltip();
        info.hdr.idFrom = reinterpret_cast<UINT_PTR>(control(box));
        info.hdr.code = TTN_GETDISPINFOW;
        SendMessageW(form_->hwnd(), WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&info));
        // Empty when the form leaves lpszText unset.
        return info.lpszText != nullptr ? BoxBytes(std::wstring_view(info.lpszText)) : "";
    }
};
