"""The web page's Form1 as the shared window behaviours drive it, in one browser: each behaviour
on a freshly opened page, with real keys and clicks, and the page's warnings seen and dismissed as
a user would."""
import json

BOXES = ["Text%d" % n for n in range(1, 13)]


def js(value):
    return json.dumps(value)


class Page:
    def __init__(self, browser, url, texts=None):
        self.browser = browser
        self.url = url
        self.texts = texts or {}  # what the window shows and says, by name (window_behaviours.json)
        self.warnings = []
        self.problems = []
        self.skipped = set()  # steps this browser's driver cannot take
        self.in_warning = []  # clicks for the next warning while it is open: (button, count)

    # --- the page

    def open(self, locale="en-US"):
        self.collect_problems()
        self.warnings = []
        self.in_warning = []
        self.browser.open(self.url, locale)
        self.browser.eval("""
            for (let i = 0; i < 200 && !('ready' in document.documentElement.dataset); ++i) {
              await new Promise((r) => setTimeout(r, 10));
            }
            // What the polite live region says: each new text, as the page's task leaves it (a
            // text written again as it stood is no change to a screen reader, and is not said).
            window.__told = [];
            const v = typeof kPage === 'undefined' ? null : document.getElementById(kPage.verdict);
            let last = v ? v.textContent : '', looking = false;
            if (v) {
              new MutationObserver(() => {
                if (looking) return;
                looking = true;
                setTimeout(() => {
                  looking = false;
                  if (v.textContent !== last && v.textContent.trim() && v.getAttribute('aria-live') === 'polite') {
                    window.__told.push(v.textContent.trim());
                  }
                  last = v.textContent;
                });
              }).observe(v, {childList: true, characterData: true, subtree: true});
            }""")

    def eval(self, script):
        value = self.browser.eval(script)
        if isinstance(value, dict) and "__error" in value:
            raise RuntimeError(value["__error"] + " in: " + script[:200])
        return value

    def collect_problems(self):
        try:
            self.problems += self.browser.eval("const p = window.__problems || []; window.__problems = []; return p;")
        except Exception:  # no page yet
            pass
        self.problems += self.browser.console()

    def forget_problems(self):
        """Collects what the page and browser report, and forgets it: it was expected."""
        kept, self.problems = self.problems, []
        self.collect_problems()
        self.problems = kept

    def element(self, name):
        return "document.querySelector('[data-name=\"' + %s + '\"]')" % js(name)

    def centre(self, name):
        box = self.eval("const r = %s.getBoundingClientRect(); return [r.left + r.width / 2, r.top + r.height / 2];"
                        % self.element(name))
        return box[0], box[1]

    def settle(self):
        """Until the input just sent has been handled and painted."""
        self.eval("await new Promise((r) => requestAnimationFrame(() => setTimeout(r, 0)));")

    def dismiss_warning(self):
        """Reads an open warning as a user sees it, and presses Enter on its OK. The page's elements
        are found by the ids its own contract gives (kPage), where its scripts run."""
        self.settle()
        shown = self.eval("""
            const w = typeof kPage === 'undefined' ? null : document.getElementById(kPage.warning);
            if (!w || !w.open) return null;
            return {caption: document.getElementById(kPage.warningTitle).textContent,
                    text: document.getElementById(kPage.warningText).textContent,
                    buttons: Array.from(w.querySelectorAll('button')).map((b) => b.textContent),
                    icon: w.querySelector('img, svg, [role=img]') !== null,
                    focus: document.activeElement.id, modal: w.getAttribute('aria-modal')};""")
        if shown is None:
            return
        self.warnings.append(shown)
        self.browser.keys(["Enter"])
        self.settle()
        if self.eval("return document.getElementById(kPage.warning).open;"):
            raise AssertionError("Enter on OK left the warning open")

    # --- the steps

    def type(self, box, text):
        self.eval("const e = %s; e.focus(); e.setSelectionRange(e.value.length, e.value.length);" % self.element(box))
        if all(0x20 <= ord(c) < 0x7F for c in text):
            self.browser.keys(list(text))
            self.settle()
        else:  # as an input method inserts what no key gives, a lone surrogate too
            self.eval("document.execCommand('insertText', false, %s);" % js(text))

    def set_text(self, box, text):
        """A text put into a box from outside the commands, as Back brings one back: the program
        cuts it at the box's limit, and it shows from its beginning."""
        self.eval("const e = %s; e.value = %s; Module._Form1_Edited(Terne.rowOf(e)); e.scrollLeft = 0;"
                  % (self.element(box), js(text)))

    def paste(self, box, text):
        """Over the box's whole text, through the editor as a paste goes, so the box's limit holds."""
        self.eval("const e = %s; e.focus(); e.select(); document.execCommand('insertText', false, %s);"
                  % (self.element(box), js(text)))

    def press(self, key, held=False):
        if held and not self.browser.can_hold:
            self.skipped.add("a held key")
        elif held:
            self.browser.held(key)
        else:
            self.browser.keys([key])
        self.dismiss_warning()

    def click(self, button, kind="mouse"):
        x, y = self.centre(button)
        self.browser.click(x, y, kind)
        self.settle()
        if self.in_warning and self.eval("return document.getElementById(kPage.warning).open;"):
            for target, count in self.in_warning:  # a script's clicks: the warning blocks none
                self.eval("const e = %s; for (let i = 0; i < %d; ++i) e.click();" % (self.element(target), count))
        self.in_warning = []
        self.dismiss_warning()

    def click_in_warning(self, button, count):
        """`button` clicked `count` times while the next warning is open."""
        self.in_warning.append((button, count))

    def focus(self, control):
        self.eval("%s.focus();" % self.element(control))

    def text(self, box):
        return self.eval("return %s.value;" % self.element(box))

    def focused(self):
        return self.eval("return document.activeElement.dataset.name || document.activeElement.id || '';")

    def shows_beginning(self, box):
        return self.eval("return %s.scrollLeft === 0;" % self.element(box))

    def tip(self, box):
        self.settle()  # tips are given at the next frame
        return self.eval("return %s.getAttribute('title') || '';" % self.element(box))

    def resize(self, width, height):
        self.browser.viewport(width, height)
        self.eval("await new Promise((r) => requestAnimationFrame(() => r()));")

    def place(self, control):
        return self.eval("const e = %s; return [e.offsetLeft, e.offsetTop, e.offsetWidth, e.offsetHeight];"
                         % self.element(control))

    def topmost(self, x, y):
        return self.eval("""const f = document.getElementById(kPage.form).getBoundingClientRect();
            const e = document.elementFromPoint(f.left + %d, f.top + %d); return e ? e.dataset.name || e.id : '';"""
                         % (x, y))

    def caption_fits(self, control):
        """Whether a caption keeps all its ink inside its control: each line's glyphs, placed on
        its baseline, measured with the caption's own font."""
        return self.eval("""const e = %s; const outer = e.getBoundingClientRect();
            const style = getComputedStyle(e);
            const context = document.createElement('canvas').getContext('2d');
            context.font = style.fontWeight + ' ' + style.fontSize + ' ' + style.fontFamily;
            const ink = context.measureText(e.textContent);
            const range = document.createRange(); range.selectNodeContents(e);
            return Array.from(range.getClientRects()).every((r) => {
              const baseline = r.top + ink.fontBoundingBoxAscent;
              return r.left >= outer.left - 0.5 && r.right <= outer.right + 0.5 &&
                  baseline - ink.actualBoundingBoxAscent >= outer.top - 0.5 &&
                  baseline + ink.actualBoundingBoxDescent <= outer.bottom + 0.5;
            });""" % self.element(control))

    def told(self):
        return self.eval("return window.__told;")

    def reading(self):
        """The controls as the browser's accessibility tree gives them, walked depth first as a
        screen reader reads: [kind, name, hint] each; None where the driver cannot see the tree."""
        if self.browser.accessibility_tree is None:
            return None
        nodes = {n["nodeId"]: n for n in self.browser.accessibility_tree()}
        kinds = {"StaticText": "Label", "textbox": "TextBox", "button": "Button"}
        read = []

        def walk(node):
            role, name = node["role"]["value"], node.get("name", {}).get("value", "")
            if not node.get("ignored") and role in kinds and (name or role != "StaticText"):
                read.append([kinds[role], name, node.get("description", {}).get("value", "")])
            if role not in ("textbox", "button"):
                for child in node.get("childIds", []):
                    walk(nodes[child])

        walk(next(iter(nodes.values())))
        return read


def run_behaviour(page, behaviour):
    """Runs one shared behaviour; returns what the page did otherwise, one line a difference."""
    differences = []
    told = 0  # sentences told before the last look
    page.open()

    def differ(number, what, shown, wanted):
        differences.append("step %d, %s: shows %r, wanted %r" % (number, what, str(shown)[:60], str(wanted)[:60]))

    for number, step in enumerate(behaviour["steps"], 1):
        act, target, text = step["act"], step.get("target", ""), step.get("text", "")
        if act == "Open":
            page.open("it-IT" if text == "," else "en-US")
            told = 0
        elif act == "Type":
            page.type(target, text)
        elif act == "SetText":
            page.set_text(target, text)
        elif act == "Paste":
            page.paste(target, text)
        elif act in ("Press", "PressHeld"):
            page.press(step["key"], act == "PressHeld")
        elif act == "Click":
            page.click(target)
        elif act == "ClickInWarning":
            page.click_in_warning(target, step["count"])
        elif act == "Focus":
            page.focus(target)
        elif act == "ExpectText":
            for box in BOXES:
                if target in ("*", box) and page.text(box) != text:
                    differ(number, box, page.text(box), text)
        elif act == "ExpectFocus":
            if page.focused() != target:
                differ(number, "focus", page.focused(), target)
        elif act == "ExpectWarnings":
            if len(page.warnings) != step["count"]:
                differ(number, "warnings", len(page.warnings), step["count"])
            elif step["count"]:
                last = page.warnings[-1]
                wanted = {"caption": page.texts["title"], "text": text, "buttons": ["OK"], "icon": False}
                if {k: last[k] for k in wanted} != wanted or last["modal"] != "true":
                    differ(number, "warning", last, wanted)
        elif act == "ExpectBeginning":
            if not page.shows_beginning(target):
                differ(number, target, "its tail", "its beginning")
        elif act == "ExpectTip":
            # A tip shows a text that fits whole, and cuts a longer one with "…" (a filled text).
            wanted = text + "\u2026" if step.get("cut") else text
            if page.tip(target) != wanted:
                differ(number, target + "'s tooltip", page.tip(target), wanted)
        elif act == "Resize":
            page.resize(step["x"], step["y"])
        elif act == "ExpectPlace":
            if page.place(target) != step["place"]:
                differ(number, target + "'s place", page.place(target), step["place"])
        elif act == "ExpectTopmost":
            if page.topmost(step["x"], step["y"]) != target:
                differ(number, "on top", page.topmost(step["x"], step["y"]), target)
        elif act == "ExpectCaption":
            if not page.caption_fits(target):
                differ(number, target + "'s caption", "cut", "whole")
        elif act == "ExpectTold":
            all_told = page.told()
            since, told = " | ".join(all_told[told:]), len(all_told)
            if since != text:
                differ(number, "told", since, text)
        elif act == "ExpectReading":
            read = page.reading()
            every = [wanted[:3] for wanted in step["reading"]]
            without_exponents = [wanted[:3] for wanted in step["reading"] if not wanted[3]]
            if read is None:
                page.skipped.add("the accessibility tree")
            elif read not in (every, without_exponents):
                wanted = every if len(read) >= len(every) else without_exponents
                at = next((n for n, pair in enumerate(zip(read, wanted)) if pair[0] != pair[1]),
                          min(len(read), len(wanted)))
                differ(number, "control %d read" % (at + 1), read[at] if at < len(read) else "nothing",
                       wanted[at] if at < len(wanted) else "nothing")
        else:
            raise ValueError("unknown act " + act)
    return differences
