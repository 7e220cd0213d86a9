#!/usr/bin/python3
"""The behaviour suite (tests/behaviour/scenarios/*.scn, the format in
tests/behaviour/README.md) played on the page in headless Chromium: real
WebDriver keys and mouse clicks, the page's own boxes and dialogs answered as
each scenario says, the downloads read as the written files. One result line
for each scenario, named after it; the same scenarios as every other runner.

Usage: behaviour_suite.py PAGE [SCENARIO_DIR] [--only NAME]
"""
import argparse
import glob
import os
import shutil
import sys
import tempfile
import time
import urllib.parse

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

import page_waits

WAIT = 10  # seconds for anything the page does


# ---- The scenario files ------------------------------------------------------

class ScenarioError(Exception):
    pass


def split_line(line, where):
    """Words and quoted texts of one line; a quoted text comes back as
    ("text", value), its bytes as a Latin-1 str."""
    items, i = [], 0
    while i < len(line):
        c = line[i]
        if c in " \t\r":
            i += 1
        elif c == "#":
            break
        elif c == '"':
            i += 1
            value = []
            while True:
                if i >= len(line):
                    raise ScenarioError("%s: a quoted text is not closed" % where)
                c = line[i]
                if c == '"':
                    i += 1
                    break
                if c == "\\":
                    e = line[i + 1:i + 2]
                    if e in ('\\', '"'):
                        value.append(e)
                        i += 2
                    elif e in ("r", "n", "t"):
                        value.append({"r": "\r", "n": "\n", "t": "\t"}[e])
                        i += 2
                    elif e == "x" and len(line) >= i + 4:
                        value.append(chr(int(line[i + 2:i + 4], 16)))
                        i += 4
                    else:
                        raise ScenarioError("%s: unknown escape \\%s" % (where, e))
                    continue
                value.append(c)
                i += 1
            items.append(("text", "".join(value)))
        else:
            start = i
            while i < len(line) and line[i] not in ' \t\r"#':
                i += 1
            items.append(("word", line[start:i]))
    return items


class Step:
    def __init__(self, kind, args, where):
        self.kind, self.args, self.where = kind, args, where
        self.modals = []   # [kind, args, [(control, text), ...]] in order
        self.expects = []  # (kind, args)


class Scenario:
    def __init__(self, name, where):
        self.name, self.where = name, where
        self.files = []  # (name, bytes)
        self.steps = []


def parse(path):
    scenarios = []
    with open(path, "rb") as f:
        lines = f.read().decode("latin-1").split("\n")
    for number, line in enumerate(lines, 1):
        where = "%s:%d" % (os.path.basename(path), number)
        items = split_line(line, where)
        if not items:
            continue
        head = items[0][1]
        args = [value for _, value in items[1:]]
        if head == "scenario":
            scenarios.append(Scenario(args[0], where))
            continue
        if not scenarios:
            raise ScenarioError("%s: %s before the first scenario" % (where, head))
        scenario = scenarios[-1]
        if head == "file":
            scenario.files.append((args[0], args[1].encode("latin-1")))
        elif head in ("type", "chars", "key", "click", "menu"):
            scenario.steps.append(Step(head, args, where))
        elif head in ("box", "dialog"):
            scenario.steps[-1].modals.append([head, args, []])
        elif head == "while":
            scenario.steps[-1].modals[-1][2].append((args[0], args[1]))
        elif head == "expect":
            scenario.steps[-1].expects.append((args[0], args[1:]))
        else:
            raise ScenarioError("%s: unknown line %s" % (where, head))
    return scenarios


# ---- The page ----------------------------------------------------------------

class Failure(Exception):
    pass


def start_browser(profile_dir):
    options = webdriver.ChromeOptions()
    for arg in ("--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
                "--disable-background-networking", "--disable-component-update", "--disable-sync",
                "--disable-dev-shm-usage", "--window-size=800,1100", "--user-data-dir=" + profile_dir):
        options.add_argument(arg)
    driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
    driver.set_page_load_timeout(WAIT * 3)
    driver.set_script_timeout(WAIT)
    return driver


KEYS = {"Tab": [Keys.TAB], "Enter": [Keys.ENTER], "Esc": [Keys.ESCAPE], "Space": [Keys.SPACE], "G": ["g"]}
CHORDS = {"Shift+Tab": (Keys.SHIFT, Keys.TAB), "Alt+G": (Keys.ALT, "g"), "Ctrl+N": (Keys.CONTROL, "n"),
          "Ctrl+S": (Keys.CONTROL, "s"), "Ctrl+O": (Keys.CONTROL, "o")}


class Page:
    def __init__(self, driver, url):
        self.driver, self.url = driver, url
        self.folder = None

    def fresh(self, folder):
        self.folder = folder
        self.driver.execute_cdp_cmd("Page.setDownloadBehavior", {"behavior": "allow", "downloadPath": folder})
        self.driver.get("about:blank")
        self.driver.get(self.url)
        # The file chooser is the runner's: held until a file is set on the
        # input or a cancel is dispatched, as a user answers it.
        self.driver.execute_cdp_cmd("Page.setInterceptFileChooserDialog", {"enabled": True})
        WebDriverWait(self.driver, WAIT).until(lambda d: d.execute_script("return window.nrfReady === true"))
        self.idle()

    def idle(self):
        """Until the page has handled everything so far, or something modal waits."""
        page_waits.idle(self.driver)

    def waiting(self):
        return self.driver.execute_script("return nrfPage.waiting()")

    def element(self, control):
        found = self.driver.find_elements(By.ID, control)
        if not found:
            raise Failure("no control " + control)
        return found[0]

    def active(self):
        return self.driver.execute_script("const e = document.activeElement; return e.dataset.control || e.id")

    def text(self, control):
        """What the control holds, as the window's view gives it."""
        return self.driver.execute_script(
            "const box = document.getElementById(arguments[0]);"
            "const e = document.getElementById(arguments[0] + '-input') || box;"
            "if (e.tagName === 'TEXTAREA') return e.value.replace(/\\n/g, '\\r\\n');"
            "return e.tagName === 'INPUT' ? e.value : e.textContent;", control)

    def checked(self, control):
        return self.driver.execute_script("return document.getElementById(arguments[0] + '-input').checked", control)

    def actions(self):
        return ActionChains(self.driver)

    def key(self, name):
        if name in CHORDS:
            modifier, key = CHORDS[name]
            self.actions().key_down(modifier).send_keys(key).key_up(modifier).perform()
        elif name in KEYS:
            self.actions().send_keys(*KEYS[name]).perform()
        else:
            raise Failure("unknown key " + name)

    def click(self, control):
        self.actions().move_to_element(self.element(control)).click().perform()


class Player:
    def __init__(self, page, scenario):
        self.page, self.scenario = page, scenario
        self.modals = []

    def fail(self, step, what):
        raise Failure("%s: %s" % (step.where, what))

    def pump(self, step):
        """Answers each box or dialog the page shows, as the step lists them."""
        page = self.page
        page.idle()
        while True:
            shown = page.waiting()
            if not shown:
                return
            if not self.modals:
                self.fail(step, "%s shown that the scenario does not list: %s" % (shown, self.describe(shown)))
            kind, args, whiles = self.modals.pop(0)
            if kind == "box":
                title, text, how = args
                if shown != "box" or self.describe(shown) != [title, text]:
                    self.fail(step, "expected box %r, shown %s %s" % ([title, text], shown, self.describe(shown)))
                self.check_whiles(step, whiles)
                if how == "ok":
                    page.driver.find_element(By.CSS_SELECTOR, "#box button").click()
                else:
                    page.key({"enter": "Enter", "esc": "Esc"}[how])
            else:
                which, answer = args[0], args[1]
                if shown != which:
                    self.fail(step, "expected the %s dialog, shown %s %s" % (which, shown, self.describe(shown)))
                if "proposes" in args:
                    proposed = args[args.index("proposes") + 1]
                    offered = self.describe(shown)
                    if offered != proposed:
                        self.fail(step, "the %s dialog proposes %r, not %r" % (which, offered, proposed))
                self.check_whiles(step, whiles)
                self.answer(which, answer)
            page.idle()

    def describe(self, shown):
        d = self.page.driver
        if shown == "box":
            return d.execute_script("const b = document.getElementById('box');"
                                    "return [b.querySelector('.title').textContent, b.querySelector('.text').textContent]")
        if shown == "save":
            return d.find_element(By.ID, "save-name").get_attribute("value")
        return ""  # the browser's file chooser proposes no name

    def check_whiles(self, step, whiles):
        for control, text in whiles:
            held = self.page.text(control)
            if held != text:
                self.fail(step, "while the box is open %s holds %r, not %r" % (control, held, text))

    def answer(self, which, answer):
        d = self.page.driver
        if which == "save":
            if answer == "cancel":
                d.find_element(By.ID, "save-cancel").click()
                return
            # A download never replaces a file: the old one goes first, as a
            # save replaces it without asking.
            for name in (answer, answer + ".nrf", answer + ".h"):
                path = os.path.join(self.page.folder, name)
                if os.path.isfile(path):
                    os.remove(path)
            d.execute_script("arguments[0].value = arguments[1]", d.find_element(By.ID, "save-name"), answer)
            d.find_element(By.ID, "save-ok").click()
        else:
            chooser = d.find_element(By.ID, "file-input")
            if answer == "cancel":
                d.execute_script("arguments[0].dispatchEvent(new Event('cancel', {bubbles: true}))", chooser)
                return
            d.execute_script("arguments[0].hidden = false", chooser)
            chooser.send_keys(os.path.join(self.page.folder, answer))
            d.execute_script("arguments[0].hidden = true", chooser)

    def run_step(self, step):
        page = self.page
        self.modals = [list(m) for m in step.modals]
        if step.kind == "type":
            control, text = step.args
            if page.active() != control:
                page.click(control)
                self.pump(step)
            page.actions().key_down(Keys.CONTROL).send_keys("a").key_up(Keys.CONTROL).perform()
            if text == "":
                page.actions().send_keys(Keys.DELETE).perform()
                self.pump(step)
            self.type_keys(step, text)
        elif step.kind == "chars":
            self.type_keys(step, step.args[0])
        elif step.kind == "key":
            page.key(step.args[0])
            self.pump(step)
        elif step.kind == "click":
            page.click(step.args[0])
            self.pump(step)
        elif step.kind == "menu":
            item = page.element(step.args[0])
            parent = item.get_attribute("data-menu")
            if parent:
                page.element(parent).click()
            item.click()
            self.pump(step)
        self.pump(step)
        if self.modals:
            self.fail(step, "not shown: %s %s" % (self.modals[0][0], self.modals[0][1]))
        for kind, args in step.expects:
            self.expect(step, kind, args)

    def type_keys(self, step, text):
        for c in text:
            self.page.actions().send_keys(c).perform()
            self.pump(step)

    def expect(self, step, kind, args):
        page = self.page
        if kind == "text":
            held = page.text(args[0])
            if held != args[1]:
                self.fail(step, "%s holds %r, not %r" % (args[0], held, args[1]))
        elif kind in ("checked", "unchecked"):
            if page.checked(args[0]) != (kind == "checked"):
                self.fail(step, "%s is not %s" % (args[0], kind))
        elif kind == "focus":
            if page.active() != args[0]:
                self.fail(step, "the focus is in %r, not %s" % (page.active(), args[0]))
        elif kind == "file":
            data = self.downloaded(step, args[0])
            if len(args) == 3 and args[1] == "contains":
                if args[2].encode("latin-1") not in data:
                    self.fail(step, "%s does not contain %r" % (args[0], args[2]))
            elif data != args[1].encode("latin-1"):
                self.fail(step, "%s holds %r" % (args[0], data[:200]))
        elif kind == "nofile":
            time.sleep(0.3)  # a download that was started has arrived by now
            if os.path.exists(os.path.join(page.folder, args[0])):
                self.fail(step, "%s was written" % args[0])
        else:
            self.fail(step, "unknown expect " + kind)

    def downloaded(self, step, name):
        path = os.path.join(self.page.folder, name)
        end = time.time() + WAIT
        while time.time() < end:
            if os.path.isfile(path) and not any(f.endswith(".crdownload") for f in os.listdir(self.page.folder)):
                with open(path, "rb") as f:
                    return f.read()
            time.sleep(0.05)
        self.fail(step, "no file %s: %s" % (name, ", ".join(sorted(os.listdir(self.page.folder)))))

    def play(self, folder):
        self.page.fresh(folder)
        for name, data in self.scenario.files:
            with open(os.path.join(folder, name), "wb") as f:
                f.write(data)
        for step in self.scenario.steps:
            self.run_step(step)

    def leave(self):
        """Closes whatever a failed scenario left open."""
        for _ in range(20):
            shown = self.page.waiting()
            if not shown:
                return
            if shown == "box":
                self.page.driver.find_element(By.CSS_SELECTOR, "#box button").click()
            else:
                self.answer(shown, "cancel")
            self.page.idle()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("page")
    parser.add_argument("scenarios", nargs="?",
                        default=os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "behaviour", "scenarios"))
    parser.add_argument("--only")
    args = parser.parse_args()
    scenarios = []
    for path in sorted(glob.glob(os.path.join(args.scenarios, "*.scn"))):
        scenarios += parse(path)
    if args.only:
        scenarios = [s for s in scenarios if s.name == args.only]
    work = tempfile.mkdtemp(prefix="nrf-suite-")
    driver = start_browser(os.path.join(work, "profile"))
    failed = []
    started = time.time()
    try:
        page = Page(driver, "file://" + urllib.parse.quote(os.path.abspath(args.page)))
        for number, scenario in enumerate(scenarios):
            folder = os.path.join(work, "s%03d" % number)
            os.makedirs(folder)
            player = Player(page, scenario)
            try:
                player.play(folder)
                print("ok   " + scenario.name, flush=True)
            except Exception as e:  # one scenario fails alone
                failed.append(scenario.name)
                print("FAIL %s: %s: %s" % (scenario.name, type(e).__name__, str(e).splitlines()[0] if str(e) else ""),
                      flush=True)
                try:
                    player.leave()
                except Exception:
                    pass
    finally:
        driver.quit()
        shutil.rmtree(work, ignore_errors=True)
    print("%d scenarios, %d failed, %.0f s" % (len(scenarios), len(failed), time.time() - started))
    return 1 if failed or not scenarios else 0


if __name__ == "__main__":
    sys.exit(main())
