// UI Automation's notification, from the system's own UIAutomationCore.dll where it has one.
#include "form/win32/announce.h"

#include <oleauto.h>
#include <uiautomationcore.h>

#include <string>

namespace {

// From UIAutomationCore.h of Windows 10 1709, which MinGW-w64 does not have.
constexpr int kNotificationKindActionCompleted = 2;
constexpr int kNotificationProcessingImportantMostRecent = 1;  // a newer verdict replaces it
using HostProviderFromHwnd = HRESULT(WINAPI*)(HWND, IRawElementProviderSimple**);
using RaiseNotificationEvent = HRESULT(WINAPI*)(IRawElementProviderSimple*, int, int, BSTR, BSTR);

template <typename Function>
Function Look(HMODULE module, const char* name) {
    return module == nullptr
               ? nullptr
               : reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

struct Bstr {
    explicit Bstr(std::wstring_view text)
        : value(SysAllocStringLen(text.data(), static_cast<UINT>(text.size()))) {}
    ~Bstr() { SysFreeString(value); }
    Bstr(const Bstr&) = delete;
    Bstr& operator=(const Bstr&) = delete;
    BSTR value;
};

}  // namespace

bool NotifyScreenReaders(HWND window, std::wstring_view sentence) {
    // Only from the system's folder: never a DLL of the same name beside the program.
    static const HMODULE uia =
        LoadLibraryExW(L"UIAutomationCore.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    static const auto host = Look<HostProviderFromHwnd>(uia, "UiaHostProviderFromHwnd");
    static const auto raise = Look<RaiseNotificationEvent>(uia, "UiaRaiseNotificationEvent");
    IRawElementProviderSimple* provider = nullptr;
    if (host == nullptr || raise == nullptr || FAILED(host(window, &provider)) ||
        provider == nullptr) {
        return false;
    }
    const Bstr said(sentence);
    const Bstr activity(L"terne.verdict");
    const HRESULT result =
        raise(provider, kNotificationKindActionCompleted,
              kNotificationProcessingImportantMostRecent, said.value, activity.value);
    provider->Release();
    return SUCCEEDED(result);
}
