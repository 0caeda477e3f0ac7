// The Win32 Form1 through its message loop: what every window must do, and what is this window's
// own: its icons, its tooltip, posted clicks.
#include <windows.h>

#include <commctrl.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/form/win32/form1_driver.h"

namespace {

// The class must carry both a large icon and a small icon.
TEST_F(Form1Test, HasItsCaptionAndIcons) {
    EXPECT_EQ(WindowText(form_->hwnd()), L"Form1");
    EXPECT_NE(GetClassLongPtrW(form_->hwnd(), GCLP_HICON), 0);
    EXPECT_NE(GetClassLongPtrW(form_->hwnd(), GCLP_HICONSM), 0);
}

// The tooltip is made lazily: there is none until the pointer first moves over a box. It is then
// made with one tool per text box. A later move over another box keeps the same handle.
TEST_F(Form1Test, MakesItsToolTipForEveryBoxWhenThePointerFirstComes) {
    EXPECT_EQ(form_->tooltip(), nullptr);
    SendMessageW(control("Text9"), WM_MOUSEMOVE, 0, MAKELPARAM(2, 2));
    ASSERT_NE(form_->tooltip(), nullptr);
    EXPECT_EQ(SendMessageW(form_->tooltip(), TTM_GETTOOLCOUNT, 0, 0), kTextBoxCount);
    const HWND made = form_->tooltip();
    SendMessageW(control("Text1"), WM_MOUSEMOVE, 0, MAKELPARAM(2, 2));
    EXPECT_EQ(form_->tooltip(), made);  // once
}

// What every window must do, from the shared list.
class Form1Behaves : public Form1Driver, public testing::WithParamInterface<std::size_t> {};

// Each difference RunBehaviour returns becomes its own failure, so one run reports every mismatch
// instead of stopping at the first.
TEST_P(Form1Behaves, AsEveryWindowMust) {
    for (const std::string& difference : RunBehaviour(WindowBehaviours()[GetParam()], *this)) {
        ADD_FAILURE() << difference;
    }
}

// Makes one test per shared behaviour. Its name keeps only the ASCII letters and digits, so "Enter
// and Esc in a box run nothing" becomes "EnterandEscinaboxrunnothing". Two behaviours must
// therefore differ in those characters.
INSTANTIATE_TEST_SUITE_P(Shared, Form1Behaves,
                         testing::Range(std::size_t{0}, WindowBehaviours().size()),
                         [](const auto& test) {
                             std::string name;
                             for (const char c : WindowBehaviours()[test.param].name) {
                                 if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                                     (c >= '0' && c <= '9')) {
                                     name += c;
                                 }
                             }
                             return name;
                         });

}  // namespace
