// Writes the page's Form1 from the control table, at build time, into a folder: the window's
// HTML (controls.markup), the rules that place and paint each control (controls.style), the
// window's caption (controls.title), and the ids its scripts find elements by
// (controls.contract). Run under node by the build, once.
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "form/box_text.h"
#include "form/control_table.h"
#include "form/page_texts.h"

namespace {

// The page's font as its layout needs it, in ems: a line's height, and each character's advance.
struct FontMetrics {
    double line = 0;
    std::map<char16_t, double> advances;

    // A caption's width on one line, in ems (kerning aside).
    double Width(std::string_view caption) const {
        double width = 0;
        for (const char16_t unit : BoxUtf16(caption)) {
            const auto found = advances.find(unit);
            width += found != advances.end() ? found->second : 1;  // unknown: as wide as can be
        }
        return width;
    }
};

// As font_metrics.py writes them.
std::optional<FontMetrics> ReadMetrics(const char* path) {
    std::ifstream in(path);
    FontMetrics metrics;
    if (!(in >> metrics.line)) {
        return std::nullopt;
    }
    unsigned code = 0;
    double advance = 0;
    while (in >> code >> advance) {
        metrics.advances[static_cast<char16_t>(code)] = advance;
    }
    return metrics;
}

// The ids of the page's own elements around the window's controls, which the page's scripts find
// by name in the contract written beside the markup (PageContract).
struct PageId {
    std::string_view name;  // in the contract
    std::string_view id;
};
constexpr PageId kForm{"form", "Form1"};
constexpr PageId kFailure{"failure", "Failure"};
constexpr PageId kWarning{"warning", "Warning"};
constexpr PageId kWarningTitle{"warningTitle", "WarningTitle"};
constexpr PageId kWarningText{"warningText", "WarningText"};
constexpr PageId kWarningOk{"warningOk", "WarningOK"};
constexpr PageId kVerdict{"verdict", "Verdict"};
constexpr PageId kPageIds[] = {kForm,        kFailure,   kWarning, kWarningTitle,
                               kWarningText, kWarningOk, kVerdict};

std::string IdOf(const PageId& element) {
    return std::string(element.id);
}

std::string Id(const ControlRow& control) {
    return control.index == kNoIndex
               ? std::string(control.name)
               : std::string(control.name) + "_" + std::to_string(control.index);
}

std::string Escaped(std::string_view text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\'':
                out += "&#39;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

// The ids of a box's hints.
std::string DescribedBy(const ControlRow& box) {
    std::string ids;
    for (const ControlName& hint : box.hints) {
        if (!hint.name.empty()) {
            ids += (ids.empty() ? "" : " ") + Id(kControls[RowNamed(hint)]);
        }
    }
    return ids;
}

std::string Markup() {
    // Where scripts run but none of the page's may, the site's policy is the cause.
    std::string html = "<p id=\"" + IdOf(kFailure) + "\" role=\"alert\" data-browser=\"" +
                       Escaped(kCannotRun) + "\" data-site=\"" + Escaped(kSiteForbids) +
                       "\"><span class=\"site\">" + Escaped(kSiteForbids) + "</span><noscript>" +
                       Escaped(kCannotRun) + "</noscript></p>\n<main id=\"" + IdOf(kForm) +
                       "\" aria-label=\"" + Escaped(kApplicationTitle) + "\">\n";
    for (std::size_t row = 0; row < kControls.size(); ++row) {
        const ControlRow& control = kControls[row];
        std::string common = "id=\"" + Id(control) + "\" data-row=\"" + std::to_string(row) +
                             "\" data-name=\"" + Escaped(ObjectName(control)) + "\"";
        switch (control.kind()) {
            case ControlKind::Label: {
                // The top line is the window's title, and the page's heading.
                const bool heading = &control == &kControls.front();
                // The boxes' names say what is squared: the exponents alone would be read as
                // "2, 2, 2" before the boxes they belong to.
                if (IsExponent(control)) {
                    common += " aria-hidden=\"true\"";
                }
                html += std::string(heading ? "<h1 " : "<div ") + common + " class=\"label\">" +
                        Escaped(control.caption) + (heading ? "</h1>\n" : "</div>\n");
                break;
            }
            case ControlKind::TextBox: {
                html += "<input " + common + " type=\"text\" maxlength=\"" +
                        std::to_string(kMaxBoxLength) + "\" aria-label=\"" +
                        Escaped(control.accessible_name) + "\"";
                const std::string hints = DescribedBy(control);
                if (!hints.empty()) {
                    html += " aria-describedby=\"" + hints + "\"";
                }
                html +=
                    " autocomplete=\"off\" autocapitalize=\"off\" autocorrect=\"off\""
                    " spellcheck=\"false\">\n";
                break;
            }
            case ControlKind::Button:
                html += "<button " + common + " type=\"button\">" + Escaped(control.caption) +
                        "</button>\n";
                break;
        }
    }
    html += "</main>\n";
    html += "<dialog id=\"" + IdOf(kWarning) + "\" aria-modal=\"true\" aria-labelledby=\"" +
            IdOf(kWarningTitle) + "\" aria-describedby=\"" + IdOf(kWarningText) +
            "\">\n<div id=\"" + IdOf(kWarningTitle) + "\">" + Escaped(kApplicationTitle) +
            "</div>\n<p id=\"" + IdOf(kWarningText) +
            "\"></p>\n<div id=\"WarningButtons\"><button id=\"" + IdOf(kWarningOk) +
            "\" type=\"button\">OK</button></div>\n</dialog>\n<div id=\"" + IdOf(kVerdict) +
            "\" aria-live=\"polite\"></div>\n";
    return html;
}

// The page's elements for its scripts, as the contract app/web/terne.d.ts declares (kPage): the
// ids of its own elements by name, and the window's controls in tab order, by id.
std::string PageContract() {
    std::string contract = "const kPage = Object.freeze({";
    for (const PageId& element : kPageIds) {
        contract += std::string(element.name) + ": '" + IdOf(element) + "', ";
    }
    contract += "cycle: [";
    for (const std::size_t row : kTabOrder) {
        contract += "'" + Id(kControls[row]) + "'" + (row == kTabOrder.back() ? "" : ", ");
    }
    return contract + "]});\n";
}

std::string Px(int twips) {
    return std::to_string(ToPixels(twips, kDesignDpi)) + "px";
}

std::string Colour(Rgb colour) {
    return "rgb(" + std::to_string(colour.red) + "," + std::to_string(colour.green) + "," +
           std::to_string(colour.blue) + ")";
}

std::string Style(const FontMetrics& metrics) {
    // On a screen narrower than the window, the window as a whole is scaled down to fit, never
    // up, and its warning with it, centred on it. The page's script gives the viewport's width.
    const int window_width = ToPixels(kForm1.client_width, kDesignDpi);
    std::string css =
        ":root{--scale:min(1,calc(var(--viewport-width," + std::to_string(window_width) + ")/" +
        std::to_string(window_width) + "))}\n#Form1{width:" + Px(kForm1.client_width) +
        ";height:" + Px(kForm1.client_height) + ";background:" + Colour(kForm1.background) +
        ";transform:scale(var(--scale))}\n" + "#Warning{left:calc(" + Px(kForm1.client_width / 2) +
        "*var(--scale));top:calc(" + Px(kForm1.client_height / 2) + "*var(--scale))}\n" +
        "#Form1 .label{background:" + Colour(kWhite) + "}\n";
    // Later in the stack is lower: the boxes and buttons above the labels, later labels above
    // earlier ones.
    std::vector<int> depth(kControls.size());
    for (std::size_t i = 0; i < kStackingOrder.size(); ++i) {
        depth[kStackingOrder[i]] = static_cast<int>(kStackingOrder.size() - i);
    }
    for (std::size_t row = 0; row < kControls.size(); ++row) {
        const ControlRow& control = kControls[row];
        const int font = FontPixels(FontPoints(control), kDesignDpi);
        css += "#Form1>#" + Id(control) + "{left:" + Px(control.left) + ";top:" + Px(control.top) +
               ";width:" + Px(control.width) + ";height:" + Px(control.height) +
               ";font-size:" + std::to_string(font) + "px;z-index:" + std::to_string(depth[row]);
        if (control.text_colour) {
            css += ";color:" + Colour(*control.text_colour);
        }
        // Centred where the table's rule says, as the desktop windows draw it.
        const auto line = static_cast<int>(std::lround(font * metrics.line));
        const auto advance = static_cast<int>(std::lround(font * metrics.Width(control.caption)));
        if (CentresCaption(control, line, advance, kDesignDpi)) {
            css += ";line-height:" + Px(control.height);
        }
        css += "}\n";
    }
    return css;
}

bool Write(const std::string& path, const std::string& text) {
    std::FILE* file = std::fopen(path.c_str(), "w");
    const bool written = file != nullptr && std::fputs(text.c_str(), file) >= 0;
    return file != nullptr && std::fclose(file) == 0 && written;
}

}  // namespace

int main(int argc, char** argv) {
    const std::optional<FontMetrics> metrics = argc == 3 ? ReadMetrics(argv[2]) : std::nullopt;
    if (!metrics) {
        std::fputs(
            "usage: write_page FOLDER METRICS   (writes controls.markup, .style, .title and\n"
            ".contract in FOLDER; METRICS is the page's font's, from font_metrics.py)\n",
            stderr);
        return 2;
    }
    const std::string folder = argv[1];
    return Write(folder + "/controls.markup", Markup()) &&
                   Write(folder + "/controls.contract", PageContract()) &&
                   Write(folder + "/controls.style", Style(*metrics)) &&
                   Write(folder + "/controls.title", Escaped(kForm1.caption) + "\n")
               ? 0
               : 1;
}
