"""What only the page has to do, checked in a real browser after the shared window behaviours.
Each check opens the page afresh and returns its failures, one line each."""
import io
import json

BOXES = ["Text%d" % n for n in range(1, 13)]


def entries(page, a, b, c):
    for box, text in (("Text1", a), ("Text2", b), ("Text3", c)):
        page.type(box, text)


def texts(page):
    return page.eval("return Array.from(document.getElementById(kPage.form).querySelectorAll('input'))"
                     ".map((e) => e.value);")


def warning_open(page):
    return page.eval("return document.getElementById(kPage.warning).open;")


def check_limit_typing(page):
    page.open()
    page.set_text("Text1", "3" * 1000)
    page.type("Text1", "4")
    length = len(page.text("Text1"))
    return [] if length == 1000 else ["a key typed into a full box made it %d long" % length]


# Texts a script puts into Text1, past the box's limit (the rest of the entries are 4 and 5):
# what VERIFICA then copies and warns. The page reads the first 1,000 units only: "0.000…05"
# reads as 0 there, and as a number too small for the calculation in full.
SCRIPT_TEXTS = [
    ("10 MB of blanks after 3", "'3' + ' '.repeat(1e7)", "3" + " " * 999, None),
    ("a 5 just past the limit", "'0.' + '0'.repeat(998) + '5' + '0'.repeat(1e7)", "", "invalid"),
]


def check_script_limit(page):
    failures = []
    for name, script, copied, warning in SCRIPT_TEXTS:
        page.open()
        page.eval("document.getElementById('Text1').value = %s;" % script)
        page.type("Text2", "4")
        page.type("Text3", "5")
        page.click("Command2")
        warned = [w["text"] for w in page.warnings]
        if page.text("Text4") != copied or warned != ([page.texts[warning]] if warning else []):
            failures.append("a script's %s: Text4 %r, warnings %r" % (name, page.text("Text4")[:20], warned))
    return failures


def check_modality(page):
    """While the warning is open, nothing else in the page takes a click or the focus (a script's
    clicks are a shared behaviour)."""
    page.open()
    entries(page, "abc", "4", "5")
    page.type("Text10", "mio")
    x, y = page.centre("Command2")
    page.browser.click(x, y)
    failures = []
    if not warning_open(page):
        return ["no warning for an invalid entry"]
    x, y = page.centre("Command1")
    page.browser.click(x, y)  # AZZERA, under the modal warning: the focus stays on OK
    page.settle()
    if page.text("Text10") != "mio" or page.text("Text1") != "abc":
        failures.append("a click ran a command under the warning: %r" % texts(page))
    if page.eval("return document.activeElement.id;") != "WarningOK":
        failures.append("a click beside the warning moved the focus to " + page.focused())
    page.browser.keys(["Tab", "Tab"])
    if page.eval("return document.activeElement.id;") != "WarningOK":
        failures.append("Tab took the focus out of the warning: " + page.focused())
    page.browser.keys(["Esc"])  # closes it, as Esc does a message box
    if warning_open(page):
        failures.append("Esc left the warning open")
    if page.focused() != "Command2":
        failures.append("after the warning the focus is on " + page.focused())
    # A click beside it, then Enter: OK still has the focus, and Enter closes the warning.
    page.browser.click(*page.centre("Command2"))
    page.browser.click(5, 5)
    page.browser.keys(["Enter"])
    page.settle()
    if warning_open(page):
        failures.append("after a click beside the warning, Enter left it open")
    return failures


def check_undo(page):
    """After a command writes a box, undo there does nothing, and undo never reaches another box;
    what is typed into the box afterwards is undone and redone as usual."""
    undo, redo = ("Control", "z"), ("Control", "Shift", "z")
    page.open()
    entries(page, "3", "4", "5")
    page.type("Text4", "x")
    page.click("Command2")
    written = texts(page)
    failures = []
    for box in ("Text12", "Text4"):
        page.focus(box)
        for keys in (undo, redo, undo):
            page.browser.chord(keys)
            page.settle()
            if texts(page) != written or page.focused() != box:
                failures.append("%s in %s gave %r, the focus in %s" % (
                    "+".join(keys), box, texts(page), page.focused()))
                written = texts(page)
    if page.browser.name == "webkit":
        return failures  # its driver's Control+Z undoes nothing at all
    page.type("Text4", "y")
    for keys, wanted in ((undo, "3"), (undo, "3"), (redo, "3y")):
        page.browser.chord(keys)
        page.settle()
        if page.text("Text4") != wanted:
            failures.append("typed into a written box, %s gave %r, wanted %r" % (
                "+".join(keys), page.text("Text4"), wanted))
    return failures


def check_verdict_unsaid(page):
    """The live region that tells each verdict (a shared behaviour) is emptied by a warning and by
    AZZERA, so that nothing stale is found there."""
    failures = []
    for button in ("Command2", "Command1"):
        page.open()
        entries(page, "3", "4", "5")
        page.click("Command2")
        page.set_text("Text1", "abc" if button == "Command2" else "3")
        page.click(button)
        left = page.eval("return document.getElementById(kPage.verdict).textContent;")
        if left:
            failures.append("after %s the live region still holds %r" % (
                "a warning" if button == "Command2" else "AZZERA", left))
    return failures


def check_back(page):
    """Back brings the boxes back, also without the browser's copy of the page; a reload empties them."""
    page.open()
    entries(page, "3", "4", "5")
    page.click("Command2")
    page.type("Text8", "mio")
    wanted = texts(page)
    page.eval("window.__still = true; await new Promise((r) => setTimeout(r, 300));")  # a moment
    # A text kept over the box's limit, a pair across it, comes back cut as the program cuts.
    long = "x" * 999 + "\U0001F600"
    page.eval("const kept = history.state.boxes; kept[8] = %s; history.replaceState({boxes: kept}, '');"
              % json.dumps(long))
    wanted[8] = long[:999]
    page.browser.go("about:blank")
    page.browser.back()
    page.eval("""for (let i = 0; i < 200 && !('ready' in document.documentElement.dataset); ++i) {
                   await new Promise((r) => setTimeout(r, 10)); }""")
    kept = page.eval("return window.__still === true;")  # the browser kept the page itself
    failures = []
    if texts(page) != wanted:
        failures.append("after Back the boxes hold %r" % texts(page))
    if kept and page.browser.name != "webkit":
        failures.append("Back came from the back/forward cache, which the test turns off")
    page.browser.reload()
    if any(texts(page)):
        failures.append("after a reload the boxes hold %r" % texts(page))
    return failures


def pixels(page):
    from PIL import Image
    shot = page.browser.screenshot_png()
    return Image.open(io.BytesIO(shot)).convert("RGB")


# A box's edge, pixel by pixel from the outside in: (side, colours). Sunken: grey over dark grey
# at the top and left, white over light grey at the bottom and right.
EDGES = [("left", [(128, 128, 128), (64, 64, 64)]), ("top", [(128, 128, 128), (64, 64, 64)]),
         ("right", [(255, 255, 255), (212, 208, 200)]), ("bottom", [(255, 255, 255), (212, 208, 200)])]
FOCUS = (0, 0, 128)


def edge_pixels(image, rect, side, depth):
    left, top, width, height = rect
    middle_x, middle_y = left + width // 2, top + height // 2
    return {"left": (left + depth, middle_y), "top": (middle_x, top + depth),
            "right": (left + width - 1 - depth, middle_y), "bottom": (middle_x, top + height - 1 - depth)}[side]


def close(colour, wanted):
    return all(abs(a - b) <= 8 for a, b in zip(colour, wanted))


def check_edges(page):
    """Every engine draws a box's edges in the same colours; the box with the focus is marked over
    its edge, and moves nothing."""
    page.resize(800, 600)
    page.open()
    page.focus("Text1")
    image = pixels(page)
    failures = []
    for box in ("Text2", "Text8", "Text12"):
        rect = page.place(box)
        for side, colours in EDGES:
            for depth, wanted in enumerate(colours):
                found = image.getpixel(edge_pixels(image, rect, side, depth))
                if not close(found, wanted):
                    failures.append("%s's %s edge, %d px in: %s, wanted %s" % (box, side, depth, found, wanted))
    before = page.place("Text1")
    for side, _ in EDGES:
        for depth in (0, 1):
            found = image.getpixel(edge_pixels(image, before, side, depth))
            if not close(found, FOCUS):
                failures.append("Text1, with the focus, %s edge %d px in: %s" % (side, depth, found))
    page.focus("Text2")
    if page.place("Text1") != before:
        failures.append("the focus mark moved Text1")
    return failures


SCREENS = [(1280, 800), (1180, 820), (393, 852), (360, 640)]


def check_screens(page):
    """On a computer, a tablet across and two phones: the window inside the screen, at full size
    where it fits and never larger, the page never scrolling sideways, a tap on Text1 reaching
    Text1, and the warning centred on the window and scaled with it; and on a phone turned and
    turned back, the window fitted anew each time, never left smaller."""
    failures = []
    touch = "mouse" if page.browser.name == "webkit" else "touch"  # its driver has no touch
    for width, height in SCREENS:
        page.browser.viewport(width, height, mobile=width < 478)
        page.open()
        page.settle()
        form = page.eval("""const f = document.getElementById(kPage.form).getBoundingClientRect();
            const d = document.documentElement;
            return [f.left, f.top, f.width, f.height, d.scrollWidth, d.clientWidth];""")
        scale = min(1, width / 478)
        where = "%d×%d" % (width, height)
        if form[0] < 0 or form[0] + form[2] > width + 0.5 or abs(form[2] - 478 * scale) > 1 or form[4] > form[5]:
            failures.append("%s: the window at %r, the page %r wide in %r" % (where, form[:4], form[4], form[5]))
        page.focus("Command1")
        page.browser.click(*page.centre("Text1"), kind=touch)
        if page.focused() != "Text1":
            failures.append("%s: a tap on Text1 reached %s" % (where, page.focused()))
        entries(page, "abc", "4", "5")
        page.browser.click(*page.centre("Command2"), kind=touch)
        page.settle()
        box = page.eval("const r = document.getElementById(kPage.warning).getBoundingClientRect();"
                        " return [r.left + r.width / 2, r.top + r.height / 2, r.width];")
        page.dismiss_warning()
        if abs(box[0] - (form[0] + form[2] / 2)) > 1.5 or abs(box[1] - (form[1] + form[3] / 2)) > 1.5:
            failures.append("%s: the warning is centred at %r, the window at %r" % (
                where, box[:2], [form[0] + form[2] / 2, form[1] + form[3] / 2]))
        if width == SCREENS[0][0]:
            full = box[2]
        elif abs(box[2] - full * scale) > 1.5:
            failures.append("%s: the warning is %.1f px wide, the window's scale makes it %.1f" % (
                where, box[2], full * scale))
    # A phone turned, and turned back, without opening the page again: opened upright, and across.
    for turns in (((360, 640), (640, 360), (360, 640)), ((640, 360), (360, 640))):
        page.browser.viewport(*turns[0], mobile=True)
        page.open()
        for width, height in turns:
            page.browser.viewport(width, height, mobile=True)
            page.settle()
            shown = page.eval("return [document.getElementById(kPage.form).getBoundingClientRect().width,"
                              " visualViewport.scale];")
            if abs(shown[0] - 478 * min(1, width / 478)) > 1 or shown[1] < 0.99:
                failures.append("turned to %d×%d after %s: the window %.1f px wide, zoomed to %.3f" % (
                    width, height, "×".join(map(str, turns[0])), shown[0], shown[1]))
    page.browser.viewport(800, 600)
    return failures


def check_accessibility(page, axe):
    failures = []
    page.open()
    if axe:
        # One exception, the window's own: Label9's red on white (4.0:1) is the table's colour.
        run = (open(axe).read() + "\nconst r = await axe.run(document);"
               " return r.violations.flatMap((v) => v.nodes.map((n) => v.id + ' ' + n.target.join(' ')))"
               ".filter((v) => v !== 'color-contrast #Label9');")
        failures += ["axe-core: " + v for v in page.eval(run)]
        entries(page, "0", "4", "5")
        page.browser.click(*page.centre("Command2"))
        failures += ["axe-core, with the warning open: " + v for v in page.eval(run)]
        page.dismiss_warning()
    if page.browser.accessibility_tree is None:
        return failures
    entries(page, "0", "4", "5")
    page.browser.click(*page.centre("Command2"))
    dialogs = [(n.get("name", {}).get("value"), n.get("description", {}).get("value"))
               for n in page.browser.accessibility_tree() if n["role"]["value"] == "dialog"]
    if dialogs != [(page.texts["title"], page.texts["invalid"])]:
        failures.append("the warning reads as %r" % dialogs)
    page.dismiss_warning()
    return failures


def check_icons(page, folder):
    """The installable icons: one for masks, opaque, with all it draws inside the circle of 40 % of
    its width that every mask keeps (a round one cuts the rest off)."""
    from PIL import Image
    manifest = json.loads((folder / "manifest.webmanifest").read_text())
    masked = [icon["src"] for icon in manifest["icons"] if "maskable" in icon.get("purpose", "")]
    failures = [] if masked else ["no icon for masks"]
    for source in masked:
        image = Image.open(folder / source)
        if image.mode not in ("RGB", "L"):
            failures.append("%s is not opaque (%s)" % (source, image.mode))
            image = image.convert("RGB")
        width, height = image.size
        background = image.getpixel((0, 0))
        outside = [(x, y) for y in range(0, height, 4) for x in range(0, width, 4)
                   if (x - width / 2) ** 2 + (y - height / 2) ** 2 > (0.4 * width) ** 2
                   and image.getpixel((x, y)) != background]
        if outside:
            failures.append("%s draws outside the safe circle, at %r" % (source, outside[:3]))
    return failures


def check_privacy(page):
    """No request to any other site, no cookie, no storage of the page's own (the service
    worker's cache aside)."""
    page.open()
    entries(page, "3", "4", "5")
    page.click("Command2")
    found = page.eval("""
        const elsewhere = performance.getEntriesByType('resource').map((r) => r.name)
            .filter((n) => new URL(n).origin !== location.origin);
        const databases = indexedDB.databases ? (await indexedDB.databases()).length : 0;
        return elsewhere.concat(document.cookie ? ['a cookie'] : [],
            localStorage.length + sessionStorage.length + databases ? ['storage'] : []);""")
    return ["privacy: " + f for f in found]


def check_works(page, what):
    entries(page, "6", "8", "10")
    page.click("Command2")
    return [] if page.text("Text11") == "100" else [what + ": VERIFICA gave %r" % page.text("Text11")]


def check_separator_without_worker(page):
    """Where no worker can run, the page reads the locale's number format itself."""
    if not hasattr(page.browser, "without"):
        page.skipped.add("a browser without workers")
        return []
    with page.browser.without("Worker"):
        page.open("it-IT")
    entries(page, "1.5", "2", "2.5")
    page.click("Command2")
    written = page.text("Text8")
    return [] if written == "2,25" else ["without a worker, 1.5 squared is written %r" % written]


def check_cannot_start(page, broken):
    """A page whose program cannot run says so, in a visible alert, in every case the browser can
    be brought to: `broken` maps each case to the address of a page that has it and what the alert
    says there, by its name among the window's texts."""
    failures = []
    cases = list(broken.items())
    if hasattr(page.browser, "without"):
        cases.append(("no WebAssembly", (page.url, "cannotRun")))
    for case, (url, said) in cases:
        page.collect_problems()
        if case == "no WebAssembly":
            with page.browser.without("WebAssembly"):
                page.browser.go(url)
        else:
            page.browser.go(url)
        shown = page.eval("""for (let i = 0; i < 100; ++i) {
              const f = document.querySelector('[role=alert]');
              if (f && f.offsetHeight > 0 && f.innerText) break;
              await new Promise((r) => setTimeout(r, 20));
            }
            const f = document.querySelector('[role=alert]');
            return [f.getAttribute('role'), f.offsetHeight > 0, f.innerText.trim(),
                    'ready' in document.documentElement.dataset];""")
        wanted = ["alert", True, page.texts[said], False]
        if shown != wanted:
            failures.append("%s: the alert shows %r" % (case, shown))
        page.forget_problems()  # what the browser says of the failure is expected
    return failures


def check_early_click(page, slow):
    """A click that comes before the program is ready is answered once it is, once: `slow` is the
    page with its module held back until the test lets it go. The program, started by then, has
    the locale's number format as the page's worker read it."""
    page.url, url = slow, page.url
    try:
        page.browser.open(slow, "it-IT")
    finally:
        page.url = url
    entries(page, "abc", "4", "5")
    page.browser.click(*page.centre("Command2"))
    page.settle()
    failures = []
    if page.eval("return 'ready' in document.documentElement.dataset"
                 " || document.getElementById(kPage.warning).open;"):
        failures.append("the program was ready before the click: nothing was tested")
    page.warnings = []
    page.eval("""terneGo();
        for (let i = 0; i < 500 && !document.getElementById(kPage.warning).open; ++i) {
          await new Promise((r) => setTimeout(r, 10));
        }""")
    page.dismiss_warning()
    page.dismiss_warning()
    if [w["text"] for w in page.warnings] != [page.texts["invalid"]]:
        failures.append("a click before the program was ready gave %d warnings" % len(page.warnings))
    page.click("Command1")
    entries(page, "1.5", "2", "2.5")
    page.click("Command2")
    if page.text("Text8") != "2,25":
        failures.append("the program started late wrote 1.5 squared %r" % page.text("Text8"))
    return failures
