// Telling screen readers a sentence that no control says, as the verdict is after VERIFICA.
#pragma once

#include <windows.h>

#include <functional>
#include <string_view>

// Says `sentence` for `window` to screen readers.
using Announcer = std::function<void(HWND window, std::wstring_view sentence)>;

// As Narrator and NVDA speak it: a UI Automation notification from the window, which Windows
// has from Windows 10 1709 on. Looked up, so that older Windows still run the program; there it
// says nothing, and returns false, as it does where the system refuses.
bool NotifyScreenReaders(HWND window, std::wstring_view sentence);
