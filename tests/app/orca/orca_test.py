#!/usr/bin/python3
"""The window heard through a real screen reader: GNOME's Orca, in Italian, on an X server and
a window manager of the test's own, its speech written down instead of spoken
(terne_speech.py), while a pupil's keys are pressed. One walk for every form of the window, a
table of steps: the keys of each step, and the texts Orca must then have said exactly once; a
verdict said where none is wanted fails.
Usage: dbus-run-session -- orca_test.py qt PROGRAM WINDOW.json
       dbus-run-session -- orca_test.py chromium|firefox PAGE WINDOW.json
(PAGE: the page's index.html; WINDOW.json: window_behaviours.json, for the window's texts)"""
import json
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile
import time

HERE = pathlib.Path(__file__).resolve().parent


def walk(texts):
    """The walk, with the window's texts (window_behaviours.json). A step: (what it shows, keys:
    "type:TEXT" or an xdotool key name, texts said exactly once, and texts never said); the first
    step starts the window."""
    return [
        ("the window says which program it is", [], [texts["title"]], []),
        ("3, 4, 5 typed and Tab to VERIFICA", ["type:3", "Tab", "type:4", "Tab", "type:5", "Tab"],
         ["VERIFICA pulsante"], []),
        ("the verdict said once, after VERIFICA", ["space"], [texts["saidIs"]], []),
        ("the same verdict said again", ["space"], [texts["saidIs"]], []),
        ("2, 3, 4 typed over the entries, and Tab back to VERIFICA",
         ["shift+Tab", "ctrl+a", "type:4", "shift+Tab", "ctrl+a", "type:3", "shift+Tab", "ctrl+a", "type:2",
          "Tab", "Tab", "Tab"], [], []),
        ("the other verdict said once", ["space"], [texts["saidIsNot"]], []),
        ("Tab through the results to AZZERA: each result read whole, nothing of a selection", ["Tab"] * 6,
         [texts["notEqual"], texts["isNot"], "AZZERA pulsante"], ["selezionato"]),
        ("AZZERA", ["space"], [], []),
        ("VERIFICA on empty boxes: the warning read once, title and message", ["shift+Tab"] * 6 + ["space"],
         [texts["title"], texts["invalid"]], []),
        ("Enter on the warning: the verdict before, no longer true, not said", ["Return"], [], []),
    ]


class Desktop:
    """Xvfb, the accessibility bus with a screen reader announced, openbox and Orca."""

    def __init__(self, folder):
        self.folder = folder
        self.processes = []
        self.log = folder / "speech.log"
        self.log.touch()
        locales = folder / "locales"
        locales.mkdir()
        subprocess.run(["localedef", "-i", "it_IT", "-f", "UTF-8", str(locales / "it_IT.UTF-8")],
                       stderr=subprocess.DEVNULL)  # warnings give exit codes too
        if not (locales / "it_IT.UTF-8").is_dir():
            raise SystemExit("localedef made no Italian locale")
        home = folder / "home"
        (folder / "run").mkdir(mode=0o700)
        self.env = dict(os.environ, HOME=str(home), XDG_RUNTIME_DIR=str(folder / "run"),
                        XDG_CONFIG_HOME=str(home / ".config"), XDG_DATA_HOME=str(home / ".local/share"),
                        XDG_CACHE_HOME=str(home / ".cache"), LOCPATH=str(locales), LANG="it_IT.UTF-8",
                        GTK_MODULES="gail:atk-bridge", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                        TERNE_SPEECH_LOG=str(self.log), PYTHONPATH=str(HERE))
        read, write = os.pipe()
        self.start(["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
                    "-noreset"], pass_fds=(write,))
        os.close(write)
        with os.fdopen(read) as display:
            self.env["DISPLAY"] = ":" + display.readline().strip()
        self.start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
        time.sleep(1)
        for status in ("IsEnabled", "ScreenReaderEnabled"):
            subprocess.run(["gdbus", "call", "--session", "--dest", "org.a11y.Bus", "--object-path",
                            "/org/a11y/bus", "--method", "org.freedesktop.DBus.Properties.Set",
                            "org.a11y.Status", status, "<true>"], check=True, env=self.env,
                           stdout=subprocess.DEVNULL)
        self.start(["openbox"])  # without a window manager Orca hears nothing of a Qt window
        prefs = folder / "prefs"
        prefs.mkdir()
        shutil.copyfile(HERE / "user-settings.conf", prefs / "user-settings.conf")
        self.start(["/usr/bin/python3", "/usr/bin/orca", "--replace", "-u", str(prefs)])
        if not self.quiet(0, seconds=3, longest=30):
            raise SystemExit("Orca said nothing at its start")

    def start(self, command, **options):
        options.setdefault("stderr", subprocess.DEVNULL)
        self.processes.append(subprocess.Popen(command, env=self.env, stdin=subprocess.DEVNULL,
                                               stdout=subprocess.DEVNULL, **options))
        return self.processes[-1]

    def said(self):
        return self.log.read_text(encoding="utf-8").splitlines()

    def quiet(self, before, seconds=1.2, longest=10):
        """Until Orca has said nothing new for `seconds`. Returns what it said after its first
        `before` utterances."""
        last, count, end = time.time(), len(self.said()), time.time() + longest
        while time.time() - last < seconds and time.time() < end:
            time.sleep(0.1)
            now = len(self.said())
            if now != count:
                count, last = now, time.time()
        return self.said()[before:]

    def press(self, keys):
        for key in keys:
            command = ["xdotool", "type", key[5:]] if key.startswith("type:") else ["xdotool", "key", key]
            subprocess.run(command, env=self.env, check=True)
            time.sleep(0.3)

    def close(self):
        for process in reversed(self.processes):
            process.terminate()
        for process in self.processes:
            try:
                process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                process.kill()


# Firefox's accessibility on, and nothing of a first start in the way.
FIREFOX_PREFERENCES = """user_pref("accessibility.force_disabled", 0);
user_pref("browser.shell.checkDefaultBrowser", false);
user_pref("browser.aboutwelcome.enabled", false);
user_pref("datareporting.policy.dataSubmissionEnabled", false);
user_pref("app.update.disabledForTesting", true);
"""


def command(form, target, folder):
    """How each form of the window is started, in the test's folder."""
    if form == "qt":
        return [target]
    url = pathlib.Path(target).resolve().as_uri()
    if form == "chromium":
        return ["chromium", "--no-sandbox", "--force-renderer-accessibility", "--user-data-dir=%s" % (folder / form),
                "--no-first-run", "--no-default-browser-check", "--disable-gpu", url]
    (folder / form).mkdir()
    (folder / form / "user.js").write_text(FIREFOX_PREFERENCES)
    return ["firefox-esr", "--no-remote", "--profile", str(folder / form), url]


def main():
    form, target, window = sys.argv[1:4]
    texts = json.load(open(window, encoding="utf-8"))["texts"]
    verdicts = (texts["saidIs"], texts["saidIsNot"])
    folder = pathlib.Path(tempfile.mkdtemp(prefix="terne-orca-"))
    failures = []
    desktop = Desktop(folder)
    try:
        for step, (what, keys, once, never) in enumerate(walk(texts)):
            before = len(desktop.said())
            if step == 0:
                desktop.start(command(form, target, folder))
                said = desktop.quiet(before, seconds=4, longest=40)
            else:
                desktop.press(keys)
                said = desktop.quiet(before)
            print("%s: %s" % (what, " | ".join(said)), flush=True)
            failures += ["%s: %r said %d times" % (what, text, sum(line.count(text) for line in said))
                         for text in once if sum(line.count(text) for line in said) != 1]
            # A verdict said where none is wanted is as wrong as any text never to be said.
            never = never + [v for v in verdicts if v not in once]
            failures += ["%s: %r said" % (what, text) for text in never if any(text in line for line in said)]
    finally:
        desktop.close()
        shutil.rmtree(folder, ignore_errors=True)
    for failure in failures:
        print("FAIL " + failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
