// The behaviours every window must have, and how they are run and written out.
#include "tests/form/window_behaviours.h"

#include <algorithm>
#include <cstdio>
#include <tuple>

#include "check/triple_check.h"
#include "form/box_text.h"
#include "form/control_table.h"
#include "form/page_texts.h"
#include "tests/form/window_cases.h"

// Pads start with fill until it is length bytes long, then appends end. A start that is already
// longer is kept whole. For example, {"7", 5, '7'} builds "77777".
std::string StepText::Build() const {
    std::string text(start);
    if (length > static_cast<int>(text.size())) {
        text.append(static_cast<std::size_t>(length) - text.size(), fill);
    }
    return text.append(end);
}

namespace {

// kResultBoxes[i] is paired with a VerifyCase's results[i], so a case can give at most nine
// results. kBoxes begins with the three entry boxes.
constexpr std::string_view kResultBoxes[] = {"Text4", "Text5",  "Text6",  "Text7", "Text8",
                                             "Text9", "Text10", "Text11", "Text12"};
constexpr std::string_view kBoxes[] = {"Text1", "Text2", "Text3", "Text4",  "Text5",  "Text6",
                                       "Text7", "Text8", "Text9", "Text10", "Text11", "Text12"};

// Each builder fills Step's leading fields in order (act, target, text, key, count), and the rest
// keep their defaults.
Step Type(std::string_view box, std::string_view text) {
    return {Act::Type, std::string(box), {text}};
}
Step SetText(std::string_view box, StepText text) {
    return {Act::SetText, std::string(box), text};
}
Step Press(Key key) {
    return {Act::Press, {}, {}, key};
}
Step Click(std::string_view button) {
    return {Act::Click, std::string(button)};
}
Step Focus(std::string_view control) {
    return {Act::Focus, std::string(control)};
}
Step ExpectText(std::string_view box, StepText text) {
    return {Act::ExpectText, std::string(box), text};
}
Step ExpectFocus(std::string_view control) {
    return {Act::ExpectFocus, std::string(control)};
}
// Key::Tab only fills the key field so that count can be given; RunBehaviour ignores it for this
// act.
Step ExpectWarnings(int count, std::string_view text = {}) {
    return {Act::ExpectWarnings, {}, {text}, Key::Tab, count};
}
// An empty entry still adds a Type step, one that types nothing, so the box keeps what it holds.
void TypeEntries(std::vector<Step>& steps, std::string_view a, std::string_view b,
                 std::string_view c) {
    steps.insert(steps.end(), {Type("Text1", a), Type("Text2", b), Type("Text3", c)});
}

std::vector<Behaviour> MakeBehaviours() {
    std::vector<Behaviour> all;
    // The target "*" makes ExpectText check every box.
    all.push_back({"starts empty with the focus in Text1",
                   {ExpectText("*", {}), ExpectFocus("Text1"), ExpectWarnings(0)}});

    Behaviour tab{"Tab and Shift+Tab cycle the focusable controls", {}};
    // The focus is checked before each Tab. After the last Tab the focus must be back at Text1,
    // which shows the cycle wraps. Shift+Tab then visits the names in reverse, starting from the
    // last one.
    for (const std::string_view name : kTabCycle) {
        tab.steps.insert(tab.steps.end(), {ExpectFocus(name), Press(Key::Tab)});
    }
    tab.steps.push_back(ExpectFocus("Text1"));  // round again
    for (auto name = kTabCycle.rbegin(); name != kTabCycle.rend(); ++name) {
        tab.steps.insert(tab.steps.end(), {Press(Key::ShiftTab), ExpectFocus(*name)});
    }
    all.push_back(std::move(tab));

    // With 3, 4, 5 entered, pressing Enter and then Esc in each box must leave every result box
    // empty, keep Text1's entry, and raise no warning.
    Behaviour enter{"Enter and Esc in a box run nothing", {}};
    TypeEntries(enter.steps, "3", "4", "5");
    for (const std::string_view box : kBoxes) {
        enter.steps.insert(enter.steps.end(), {Focus(box), Press(Key::Enter), Press(Key::Esc)});
    }
    for (const std::string_view box : kResultBoxes) {
        enter.steps.push_back(ExpectText(box, {}));
    }
    enter.steps.insert(enter.steps.end(), {ExpectText("Text1", {"3"}), ExpectWarnings(0)});
    all.push_back(std::move(enter));

    // Space on Command2 runs the check and gives kIs. A held Enter, with the repeat bit set, on
    // Command1 must not clear it. A fresh Enter then empties every box, so the next entries of 5,
    // 4, 3 go into empty boxes and give kIsNot.
    Behaviour buttons{"Space and Enter click a focused button, once per press", {}};
    TypeEntries(buttons.steps, "3", "4", "5");
    buttons.steps.insert(buttons.steps.end(), {Focus("Command2"),
                                               Press(Key::Space),
                                               ExpectText("Text12", {kIs}),
                                               Focus("Command1"),
                                               {Act::PressHeld, {}, {}, Key::Enter},
                                               ExpectText("Text12", {kIs}),
                                               Press(Key::Enter),
                                               ExpectText("*", {})});
    TypeEntries(buttons.steps, "5", "4", "3");
    buttons.steps.insert(buttons.steps.end(),
                         {Focus("Command2"), Press(Key::Enter), ExpectText("Text12", {kIsNot})});
    all.push_back(std::move(buttons));

    // Each result must appear in its box and show the box's beginning. A case with a message
    // expects exactly one warning with that text, then the focus back on Command2.
    for (const VerifyCase& c : kVerifyCases) {
        Behaviour verify{"VERIFICA: " + std::string(c.name), {}};
        TypeEntries(verify.steps, c.a, c.b, c.c);
        verify.steps.push_back(Click("Command2"));
        for (std::size_t i = 0; i < c.results.size(); ++i) {
            verify.steps.push_back(ExpectText(kResultBoxes[i], {c.results[i]}));
            // A box a command wrote shows the beginning of its text.
            verify.steps.push_back({Act::ExpectBeginning, std::string(kResultBoxes[i])});
        }
        verify.steps.push_back(c.message.empty() ? ExpectWarnings(0)
                                                 : ExpectWarnings(1, c.message));
        if (!c.message.empty()) {
            verify.steps.push_back(ExpectFocus("Command2"));  // given back after the warning
        }
        all.push_back(std::move(verify));
    }

    // TypeEntries with "" leaves the pasted Text1 as it is. A warning leaves Text4 empty.
    // Otherwise Text12 shows the verdict, and a whole paste is echoed in Text4.
    for (const PastedEntry& pasted : kPastedEntries) {
        Behaviour paste{"pasted: " + std::string(pasted.name), {}};
        paste.steps.push_back({Act::Paste, "Text1", {pasted.entry}});
        if (pasted.whole) {
            paste.steps.push_back(ExpectText("Text1", {pasted.entry}));
        }
        TypeEntries(paste.steps, "", "4", "5");
        paste.steps.push_back(Click("Command2"));
        if (!pasted.warning.empty()) {
            paste.steps.insert(paste.steps.end(),
                               {ExpectWarnings(1, pasted.warning), ExpectText("Text4", {})});
        } else {
            paste.steps.insert(paste.steps.end(),
                               {ExpectWarnings(0), ExpectText("Text12", {pasted.verdict})});
            if (pasted.whole) {
                paste.steps.push_back(ExpectText("Text4", {pasted.entry}));
            }
        }
        all.push_back(std::move(paste));
    }

    // One command at a time: clicks that reach the buttons while the warning is open run nothing.
    Behaviour one{"clicks while the warning is open run nothing, and stack no warnings", {}};
    TypeEntries(one.steps, "abc", "4", "5");
    // Key::Tab is filler, so the 3 lands in count, the number RunBehaviour passes to
    // ClickInWarning. Text1 must still hold "abc" afterwards.
    one.steps.insert(one.steps.end(), {{Act::ClickInWarning, "Command2", {}, Key::Tab, 3},
                                       {Act::ClickInWarning, "Command1", {}, Key::Tab, 3},
                                       Click("Command2"),
                                       ExpectWarnings(1, kInvalidEntries),
                                       ExpectText("Text1", {"abc"})});
    all.push_back(std::move(one));

    Behaviour kept{"an invalid entry keeps the results and what was typed into them", {}};
    TypeEntries(kept.steps, "5", "4", "3");
    // The valid run with 5, 4, 3 fills Text8 with "25", and "mio" is typed after it. The failing
    // run with "abc" must then leave every result, typed text included, as it was.
    kept.steps.insert(kept.steps.end(),
                      {Click("Command2"), Type("Text8", "mio"), SetText("Text1", {}),
                       Type("Text1", "abc"), Click("Command2"), ExpectWarnings(1, kInvalidEntries),
                       ExpectText("Text4", {"5"}), ExpectText("Text8", {"25mio"}),
                       ExpectText("Text10", {kNotEqual}), ExpectText("Text12", {kIsNot})});
    all.push_back(std::move(kept));

    Behaviour azzera{"AZZERA empties every box, typed results too, and shows nothing", {}};
    TypeEntries(azzera.steps, "3", "4", "5");
    // Text10 is typed over on purpose: AZZERA must clear it too. A second AZZERA on the empty
    // window must change nothing and warn of nothing.
    azzera.steps.insert(
        azzera.steps.end(),
        {Click("Command2"), Type("Text10", "scritto a mano"), Click("Command1"),
         ExpectText("*", {}), Click("Command1"), ExpectText("*", {}), ExpectWarnings(0)});
    all.push_back(std::move(azzera));

    // The window is reopened with "," as its separator. 1.5 and 2.5 squared come out as "2,25" and
    // "6,25". Since 2.25 + 4 = 6.25, the verdict is kIs, even though the entries were typed with
    // ".".
    Behaviour comma{"the squares are written with the locale's separator",
                    {{Act::Open, {}, {","}}}};
    TypeEntries(comma.steps, "1.5", "2", "2.5");
    comma.steps.insert(comma.steps.end(),
                       {Click("Command2"), ExpectText("Text8", {"2,25"}),
                        ExpectText("Text11", {"6,25"}), ExpectText("Text12", {kIs})});
    all.push_back(std::move(comma));

    // at_limit is exactly kMaxBoxLength bytes long, and before_it is straddling without the
    // four-byte character. Text3 is emptied before "5" is typed into it. Text2's cut paste is
    // replaced with "4", and Text4 must then echo Text1's whole entry.
    const StepText at_limit{"3.", kMaxBoxLength};
    // U+1F600, two units, the second of them past the limit: it goes whole, or not at all.
    const StepText straddling{"7", kMaxBoxLength - 1, '7', "\xF0\x9F\x98\x80"};
    const StepText before_it{"7", kMaxBoxLength - 1, '7'};
    all.push_back(
        {"an entry at the limit is kept whole, and a longer paste or text is cut there, "
         "never inside a character",
         {{Act::Paste, "Text1", at_limit},
          ExpectText("Text1", at_limit),
          {Act::Paste, "Text3", straddling},
          ExpectText("Text3", before_it),
          SetText("Text8", straddling),
          ExpectText("Text8", before_it),
          SetText("Text3", {}),
          {Act::Paste, "Text2", {"7", 3 * kMaxBoxLength, '7'}},
          ExpectText("Text2", {"7", kMaxBoxLength, '7'}),
          SetText("Text2", {"4"}),
          Type("Text3", "5"),
          Click("Command2"),
          ExpectText("Text4", at_limit),
          ExpectText("Text12", {kIs})}});

    Behaviour shown{
        "a box shows its beginning once the focus leaves, and a tooltip where its "
        "text does not fit",
        {}};
    // kLong is 21 characters long. Each box must show its beginning after Tab, give a tooltip of
    // exactly kLong, and give no tooltip once it holds "7". A box full of sevens gets a tip of
    // kToolTipLength sevens; because that StepText has a length, RunBehaviour also expects an
    // ellipsis.
    constexpr std::string_view kLong = "0123456789.0123456789";
    for (const std::string_view box : kBoxes) {
        shown.steps.insert(shown.steps.end(), {Focus(box),
                                               SetText(box, {}),
                                               Type(box, kLong),
                                               Press(Key::Tab),
                                               {Act::ExpectBeginning, std::string(box)},
                                               {Act::ExpectTip, std::string(box), {kLong}},
                                               SetText(box, {"7"}),
                                               {Act::ExpectTip, std::string(box), {}}});
    }
    shown.steps.insert(shown.steps.end(),
                       {SetText("Text1", {"7", kMaxBoxLength, '7'}),
                        {Act::ExpectTip, "Text1", {"7", static_cast<int>(kToolTipLength), '7'}}});
    all.push_back(std::move(shown));

    Behaviour places{"every control stands where the table puts it, whatever the window's size",
                     {}};
    // Size 0 checks the window as opened, with no Resize. The others resize to a 4:3 window:
    // 900×675, 120×90 and 478×358 (478 * 3 / 4 rounds down). The places are always the table's at
    // 96 dpi.
    for (const int size : {0, 900, 120, 478}) {
        if (size != 0) {
            // Key::Tab and 0 are filler, so the size lands in x and y.
            places.steps.push_back({Act::Resize, {}, {}, Key::Tab, 0, size, size * 3 / 4});
        }
        for (const ControlRow& entry : kControls) {
            places.steps.push_back({Act::ExpectPlace, ObjectName(entry)});
        }
    }
    all.push_back(std::move(places));

    // Where two controls overlap, the middle of the overlap at 96 dpi.
    const auto overlap = [](std::string_view below, std::string_view above) {
        const ControlRow& a = kControls[RowNamed(below)];
        const ControlRow& b = kControls[RowNamed(above)];
        const int left = std::max(a.left, b.left);
        const int right = std::min(a.left + a.width, b.left + b.width);
        const int top = std::max(a.top, b.top);
        const int bottom = std::min(a.top + a.height, b.top + b.height);
        return Step{Act::ExpectTopmost,
                    std::string(above),
                    {},
                    Key::Tab,
                    0,
                    ToPixels((left + right) / 2, 96),
                    ToPixels((top + bottom) / 2, 96)};
    };
    all.push_back({"the boxes lie above the exponents they overlap, and Label9 above Label11",
                   {overlap("Label3(1)", "Text4"), overlap("Label4", "Text5"),
                    overlap("Label5", "Text7"), overlap("Label11", "Label9")}});

    Behaviour captions{"every Caption fits its control whole", {}};
    // Every row except the text boxes is checked.
    for (const ControlRow& entry : kControls) {
        if (entry.kind() != ControlKind::TextBox) {
            captions.steps.push_back({Act::ExpectCaption, ObjectName(entry)});
        }
    }
    all.push_back(std::move(captions));

    // Each verdict VERIFICA writes is told, the same one again too; a warning or AZZERA tells
    // nothing, and the verdict before a warning is no longer true.
    Behaviour told{"screen readers are told each verdict, and nothing else", {}};
    // These are static, so they last beyond this call.
    static const std::string is = VerdictSentence(kIs), is_not = VerdictSentence(kIsNot);
    // "345" puts 3, 4 and 5 in Text1 to Text3 and is told kIs. The same entries are then checked
    // again with no typing and must be told kIs again. AZZERA, a check of the empty boxes, and a
    // check of 0, 4, 5 must tell nothing, and 2, 3, 4 is told kIsNot.
    for (const auto& [entries, button, sentence] :
         {std::tuple<std::string_view, std::string_view, std::string_view>{"345", "Command2", is},
          {"", "Command2", is},
          {"", "Command1", ""},
          {"", "Command2", ""},
          {"234", "Command2", is_not},
          {"", "Command1", ""},
          {"045", "Command2", ""}}) {
        // Each character goes into the next box in kBoxes.
        for (std::size_t i = 0; i < entries.size(); ++i) {
            told.steps.push_back(Type(kBoxes[i], entries.substr(i, 1)));
        }
        told.steps.insert(told.steps.end(), {Click(button), {Act::ExpectTold, {}, {sentence}}});
    }
    all.push_back(std::move(told));

    all.push_back(
        {"screen readers meet every control in the table's order, with its kind, name "
         "and hint",
         {{Act::ExpectReading}}});
    return all;
}

// What a screen reader must meet for a row: a box by its accessible name with its hints, any
// other control by its caption.
ReadControl Read(const ControlRow& row) {
    // A box is read by its accessible name with its hints; any other control by its caption with
    // an empty hint.
    const bool box = row.kind() == ControlKind::TextBox;
    return {row.kind(), std::string(box ? row.accessible_name : row.caption),
            box ? HintText(row) : std::string()};
}

// Indexed by the value of ControlKind, so the order must follow that enum. kActs and kKeys below
// depend on Act and Key the same way.
constexpr const char* kKinds[] = {"Label", "TextBox", "Button"};

// Writes kind, name and hint, for example "TextBox name (hint)". An empty hint is left out, and a
// missing kind is written "no kind".
std::string Described(const ReadControl& control) {
    return std::string(control.kind ? kKinds[static_cast<int>(*control.kind)] : "no kind") + " " +
           control.name + (control.hint.empty() ? "" : " (" + control.hint + ")");
}

std::string Quoted(std::string_view text) {
    std::string out = "\"";
    for (const char16_t unit : BoxUtf16(text)) {
        if (unit == u'"' || unit == u'\\') {
            out += '\\';
            out += static_cast<char>(unit);
        } else if (unit >= 0x20 && unit < 0x7F) {
            out += static_cast<char>(unit);
        } else {
            char escape[8];
            // A unit is at most 0xFFFF, so the escape is six characters and a null, which fits the
            // eight bytes.
            std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(unit));
            out += escape;
        }
    }
    return out + "\"";
}

constexpr const char* kActs[] = {
    "Open",        "Type",           "SetText",         "Paste",      "Press",
    "PressHeld",   "Click",          "ClickInWarning",  "Focus",      "ExpectText",
    "ExpectFocus", "ExpectWarnings", "ExpectBeginning", "ExpectTip",  "Resize",
    "ExpectPlace", "ExpectTopmost",  "ExpectCaption",   "ExpectTold", "ExpectReading"};
constexpr const char* kKeys[] = {"Tab", "ShiftTab", "Enter", "Esc", "Space"};

}  // namespace

// Built on the first call and then shared, so the instantiation's count and names match the
// behaviours the tests run.
const std::vector<Behaviour>& WindowBehaviours() {
    static const std::vector<Behaviour> behaviours = MakeBehaviours();
    return behaviours;
}

// Runs every step in order against the driver and never stops at a mismatch. Each mismatch becomes
// one line naming the step, counted from 1, and an empty result means every check held. told
// carries over between ExpectTold steps.
std::vector<std::string> RunBehaviour(const Behaviour& behaviour, WindowDriver& window) {
    std::vector<std::string> differences;
    std::size_t told = 0;  // sentences told before the last look
    const auto differ = [&](std::size_t step, std::string_view what, std::string_view shown,
                            std::string_view wanted) {
        // Both texts are cut to their first 60 bytes.
        differences.push_back("step " + std::to_string(step + 1) + ", " + std::string(what) +
                              ": shows \"" + std::string(shown.substr(0, 60)) + "\", wanted \"" +
                              std::string(wanted.substr(0, 60)) + "\"");
    };
    for (std::size_t i = 0; i < behaviour.steps.size(); ++i) {
        const Step& step = behaviour.steps[i];
        const std::string text = step.text.Build();
        switch (step.act) {
            case Act::Open:
                window.Open(text);
                // This makes the next ExpectTold count from the first sentence of the new window.
                told = 0;
                break;
            case Act::Type:
                window.Type(step.target, text);
                break;
            case Act::SetText:
                window.SetText(step.target, text);
                break;
            case Act::Paste:
                window.Paste(step.target, text);
                break;
            case Act::Press:
            case Act::PressHeld:
                window.Press(step.key, step.act == Act::PressHeld);
                break;
            case Act::Click:
                window.Click(step.target);
                break;
            case Act::ClickInWarning:
                window.ClickInWarning(step.target, step.count);
                break;
            case Act::Focus:
                window.Focus(step.target);
                break;
            case Act::ExpectText:
                // A target outside kBoxes matches no box, so that check passes without looking at
                // anything.
                for (const std::string_view box : kBoxes) {
                    if ((step.target == "*" || step.target == box) && window.Text(box) != text) {
                        differ(i, box, window.Text(box), text);
                    }
                }
                break;
            case Act::ExpectFocus:
                if (window.Focused() != step.target) {
                    differ(i, "focus", window.Focused(), step.target);
                }
                break;
            case Act::ExpectWarnings: {
                const std::vector<ShownWarning> warnings = window.Warnings();
                // The count is checked first. Only when it matches and is positive are the last
                // warning's text, caption, single OK button and lack of an icon checked; earlier
                // warnings are not examined.
                if (static_cast<int>(warnings.size()) != step.count) {
                    differ(i, "warnings", std::to_string(warnings.size()),
                           std::to_string(step.count));
                } else if (step.count > 0) {
                    const ShownWarning& last = warnings.back();
                    if (last.text != text || last.caption != kApplicationTitle ||
                        last.buttons != std::vector<std::string>{"OK"} || last.icon) {
                        differ(i, "warning", last.caption + ": " + last.text, text);
                    }
                }
                break;
            }
            case Act::ExpectBeginning:
                if (!window.ShowsBeginning(step.target)) {
                    differ(i, step.target, "its tail", "its beginning");
                }
                break;
            case Act::Resize:
                window.Resize(step.x, step.y);
                break;
            case Act::ExpectPlace: {
                // The expected place is the table's at 96 dpi, whatever size the window has been
                // given.
                const ControlRow& entry = kControls[RowNamed(step.target)];
                const Place wanted{ToPixels(entry.left, 96), ToPixels(entry.top, 96),
                                   ToPixels(entry.width, 96), ToPixels(entry.height, 96)};
                const Place place = window.PlaceOf(step.target);
                if (!(place == wanted)) {
                    const auto text_of = [](const Place& p) {
                        return std::to_string(p.left) + "," + std::to_string(p.top) + " " +
                               std::to_string(p.width) + "x" + std::to_string(p.height);
                    };
                    differ(i, step.target + "'s place", text_of(place), text_of(wanted));
                }
                break;
            }
            case Act::ExpectTopmost:
                if (window.TopmostAt(step.x, step.y) != step.target) {
                    differ(i, "on top", window.TopmostAt(step.x, step.y), step.target);
                }
                break;
            case Act::ExpectCaption:
                if (!window.CaptionFits(step.target)) {
                    differ(i, step.target + "'s caption", "cut", "whole");
                }
                break;
            case Act::ExpectTold: {
                const std::vector<std::string> all = window.Told();
                std::string since;  // what was told since the last look, " | " between sentences
                // Only sentences after the first `told` ones are compared. For example, with told
                // 2 and three sentences, only the third is compared. std::min keeps the start
                // within a list that has grown shorter.
                for (std::size_t n = std::min(told, all.size()); n < all.size(); ++n) {
                    since += (since.empty() ? "" : " | ") + all[n];
                }
                told = all.size();
                if (since != text) {
                    differ(i, "told", since, text);
                }
                break;
            }
            case Act::ExpectReading: {
                const std::vector<ReadControl> read = window.Reading();
                std::vector<ReadControl> every, without_exponents;
                for (const ControlRow& row : kControls) {
                    every.push_back(Read(row));
                    if (!IsExponent(row)) {
                        without_exponents.push_back(Read(row));
                    }
                }
                // The reading passes with every row, or with the exponent rows left out. On a
                // mismatch, a reading at least as long as the full list is compared with the full
                // list, and a shorter one with the shorter list. The first differing control is
                // reported, or "nothing" where one list ends first.
                if (read != every && read != without_exponents) {
                    const auto& wanted = read.size() >= every.size() ? every : without_exponents;
                    const auto at = static_cast<std::size_t>(
                        std::mismatch(read.begin(), read.end(), wanted.begin(), wanted.end())
                            .first -
                        read.begin());
                    differ(i, "control " + std::to_string(at + 1) + " read",
                           at < read.size() ? Described(read[at]) : "nothing",
                           at < wanted.size() ? Described(wanted[at]) : "nothing");
                }
                break;
            }
            case Act::ExpectTip: {
                // A StepText with a length is padded and so counts as cut, and the tip must be its
                // text plus U+2026. Otherwise the tip must match exactly, and an empty text means
                // no tip.
                const std::string wanted = text.empty() ? text : text + "\u2026";
                const std::string tip = window.Tip(step.target);
                // A tip shows a text that fits whole, and cuts a longer one with "…".
                const bool cut = step.text.length > 0;
                if (tip != (cut ? wanted : text)) {
                    differ(i, std::string(step.target) + "'s tooltip", tip, cut ? wanted : text);
                }
                break;
            }
        }
    }
    return differences;
}

// Writes the shared texts, then every behaviour with its steps. Each step gets its act, only the
// fields that act uses, and always its built text.
std::string BehavioursJson() {
    // The texts a window shows or says, for tests that look for them.
    std::string json = "{\"texts\": {";
    for (const auto& [key, text] : {std::pair{"title", std::string(kApplicationTitle)},
                                    {"is", std::string(kIs)},
                                    {"isNot", std::string(kIsNot)},
                                    {"equal", std::string(kEqual)},
                                    {"notEqual", std::string(kNotEqual)},
                                    {"saidIs", VerdictSentence(kIs)},
                                    {"saidIsNot", VerdictSentence(kIsNot)},
                                    {"invalid", std::string(kInvalidEntries)},
                                    {"tooLarge", std::string(kTooLarge)},
                                    {"tooSmall", std::string(kTooSmall)},
                                    {"cannotRun", std::string(kCannotRun)},
                                    {"siteForbids", std::string(kSiteForbids)}}) {
        // A '{' at the end means this is the first entry, so no comma is written before it.
        json +=
            std::string(json.back() == '{' ? "\n  " : ",\n  ") + Quoted(key) + ": " + Quoted(text);
    }
    json += "},\n\"behaviours\": [\n";
    for (const Behaviour& behaviour : WindowBehaviours()) {
        json += "  {\"name\": " + Quoted(behaviour.name) + ", \"steps\": [\n";
        for (const Step& step : behaviour.steps) {
            json += "    {\"act\": \"" + std::string(kActs[static_cast<int>(step.act)]) + "\"";
            if (!step.target.empty()) {
                json += ", \"target\": " + Quoted(step.target);
            }
            if (step.act == Act::Press || step.act == Act::PressHeld) {
                json += ", \"key\": \"" + std::string(kKeys[static_cast<int>(step.key)]) + "\"";
            }
            // x and y are written only when one of them is nonzero.
            if (step.x != 0 || step.y != 0) {
                json += ", \"x\": " + std::to_string(step.x) + ", \"y\": " + std::to_string(step.y);
            }
            if (step.act == Act::ExpectWarnings || step.act == Act::ClickInWarning) {
                json += ", \"count\": " + std::to_string(step.count);
            }
            // Matches RunBehaviour's rule that a StepText with a length means a cut tip.
            if (step.act == Act::ExpectTip && step.text.length > 0) {
                json += ", \"cut\": true";
            }
            if (step.act == Act::ExpectPlace) {
                const ControlRow& entry = kControls[RowNamed(step.target)];
                json += ", \"place\": [" + std::to_string(ToPixels(entry.left, 96)) + ", " +
                        std::to_string(ToPixels(entry.top, 96)) + ", " +
                        std::to_string(ToPixels(entry.width, 96)) + ", " +
                        std::to_string(ToPixels(entry.height, 96)) + "]";
            }
            if (step.act == Act::ExpectReading) {
                // As [kind, name, hint, may be left out].
                json += ", \"reading\": [";
                for (const ControlRow& row : kControls) {
                    const ReadControl read = Read(row);
                    json += std::string(json.back() == '[' ? "" : ", ") + "[\"" +
                            kKinds[static_cast<int>(*read.kind)] + "\", " + Quoted(read.name) +
                            ", " + Quoted(read.hint) + (IsExponent(row) ? ", true]" : ", false]");
                }
                json += "]";
            }
            json += ", \"text\": " + Quoted(step.text.Build()) + "},\n";
        }
        // Each step ends in ",\n", and removing the character before the newline drops the
        // trailing comma.
        json.erase(json.size() - 2, 1);  // the last step's comma
        json += "  ]},\n";
    }
    // Drops the comma after the last behaviour's "]}" in the same way.
    json.erase(json.size() - 2, 1);
    return json + "]}\n";
}
