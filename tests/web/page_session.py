#!/usr/bin/python3
"""The page in a real browser: one headless Chromium through WebDriver for
the whole session. It types, Tabs and presses Enter, checks the word against
nrf2401's, triggers a field check's box, opens .nrf files through the file
input, downloads the configuration file, the include file and the portable
header and compares them byte for byte with nrf2401's files for the same
settings, loads shared links (a good one and hostile ones), measures the
load to a generated word served from a local server, and takes the
screenshot.

Usage: page_session.py PAGE NRF2401 [--screenshot PNG] [--screenshot-narrow PNG] [--timings FILE]
"""
import argparse
import functools
import http.server
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import threading
import time
import urllib.parse

from selenium import webdriver
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

import page_waits

WAIT = 10  # seconds for anything the page does
failures = []


def check(condition, what):
    print(("ok   " if condition else "FAIL ") + what, flush=True)
    if not condition:
        failures.append(what)


def start_browser(download_dir, profile_dir):
    options = webdriver.ChromeOptions()
    for arg in ("--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
                "--disable-background-networking", "--disable-component-update", "--disable-sync",
                "--disable-dev-shm-usage", "--window-size=800,1100", "--user-data-dir=" + profile_dir):
        options.add_argument(arg)
    options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
    options.add_experimental_option("prefs", {"download.default_directory": download_dir,
                                              "download.prompt_for_download": False})
    driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
    driver.set_page_load_timeout(WAIT * 3)
    driver.set_script_timeout(WAIT)
    driver.execute_cdp_cmd("Page.setDownloadBehavior", {"behavior": "allow", "downloadPath": download_dir})
    # The file chooser is the tests': held open until a file is set on the input
    # (or a cancel is dispatched), as a user would answer it.
    driver.execute_cdp_cmd("Page.setInterceptFileChooserDialog", {"enabled": True})
    return driver


class Session:
    def __init__(self, driver, page_url, nrf2401, work):
        self.driver, self.page_url, self.nrf2401, self.work = driver, page_url, nrf2401, work
        self.downloads = os.path.join(work, "downloads")

    def load(self, fragment=""):
        self.driver.get("about:blank")
        self.driver.get(self.page_url + ("#" + fragment if fragment else ""))
        WebDriverWait(self.driver, WAIT).until(lambda d: d.execute_script("return window.nrfReady === true"))
        self.idle()

    def idle(self):
        """Waits until the page has handled every event so far (a box open holds it)."""
        page_waits.idle(self.driver)

    def waiting(self):
        """What holds the page: 'box', 'save', 'open' or None."""
        return self.driver.execute_script("return nrfPage.waiting()")

    def answer_save(self, name=None):
        """Answers the page's save dialog with name (None: what it proposes)."""
        WebDriverWait(self.driver, WAIT).until(lambda d: self.waiting() == "save")
        field = self.driver.find_element(By.ID, "save-name")
        proposed = field.get_attribute("value")
        if name is not None:
            self.driver.execute_script("arguments[0].value = arguments[1]", field, name)
        self.driver.find_element(By.ID, "save-ok").click()
        self.idle()
        return proposed

    def keys(self, *keys):
        """Keys to whatever has the focus, as a user types them."""
        ActionChains(self.driver).send_keys(*keys).perform()
        self.idle()

    def console_errors(self):
        return [e["message"] for e in self.driver.get_log("browser") if e["level"] == "SEVERE"]

    def value(self, control):
        return self.driver.find_element(By.ID, control).get_attribute("value")

    def checked(self, control):
        return self.driver.find_element(By.ID, control + "-input").is_selected()

    def active(self):
        return self.driver.execute_script("const e = document.activeElement; return e.dataset.control || e.id")

    def box(self):
        """The open box's title and text, or None."""
        return self.driver.execute_script(
            "const b = document.getElementById('box'); if (!b.open) return null;"
            "return [b.querySelector('.title').textContent, b.querySelector('.text').textContent];")

    def close_box(self, how="mouse"):
        """Closes the open box: OK by mouse, Enter, Space or Esc."""
        if how == "mouse":
            self.driver.find_element(By.CSS_SELECTOR, "#box button").click()
        else:
            ActionChains(self.driver).send_keys({"enter": Keys.ENTER, "space": Keys.SPACE,
                                                 "esc": Keys.ESCAPE}[how]).perform()
        self.idle()

    def cli(self, *args, cwd=None):
        return subprocess.run([self.nrf2401, *args], check=True, capture_output=True, cwd=cwd or self.work).stdout

    def cli_word(self, *options):
        return self.cli("word", *options).decode().strip()

    def typed(self, control, text):
        field = self.driver.find_element(By.ID, control)
        field.click()
        field.send_keys(Keys.CONTROL, "a")
        field.send_keys(text)
        self.idle()

    def open_file(self, path):
        """File > Open configuration ..., the file picked in the chooser."""
        self.menu("File1", "File_Open")
        self.pick(path)

    def pick(self, path):
        WebDriverWait(self.driver, WAIT).until(lambda d: self.waiting() == "open")
        self.driver.execute_script("document.getElementById('file-input').hidden = false")
        self.driver.find_element(By.ID, "file-input").send_keys(path)
        self.driver.execute_script("document.getElementById('file-input').hidden = true")
        self.idle()

    def download(self, click, name, answer=None):
        """The file downloaded by click, answering the save dialog with answer
        (None: its proposal) when it asks."""
        for old in os.listdir(self.downloads):
            os.remove(os.path.join(self.downloads, old))
        click()
        self.idle()
        if self.waiting() == "save":
            self.answer_save(answer)
        path = os.path.join(self.downloads, name)
        end = time.time() + WAIT
        while time.time() < end:
            if os.path.exists(path) and not any(f.endswith(".crdownload") for f in os.listdir(self.downloads)):
                with open(path, "rb") as f:
                    return f.read()
            time.sleep(0.05)
        raise AssertionError("no download " + name + ": " + ", ".join(os.listdir(self.downloads)))

    def menu(self, entry, item=None):
        self.driver.find_element(By.ID, entry).click()
        if item:
            self.driver.find_element(By.ID, item).click()
        self.idle()


def typing_tab_enter(s):
    s.load()
    check(s.active() == "RXChannel1PayloadLength", "the focus starts in RXChannel1PayloadLength")
    check(s.value("VersionInfo") is None and s.driver.find_element(By.ID, "VersionInfo").text == "1.0.0.0",
          "the version label shows 1.0.0.0")
    field = s.driver.switch_to.active_element
    field.send_keys("5")  # the selected "0" is replaced
    check(s.value("RXChannel1PayloadLength") == "5", "typing replaces the selected design text")
    field.send_keys(Keys.TAB)
    check(s.active() == "RXChannel1Address4", "Tab goes on to RXChannel1Address4, as the tab order says")
    s.driver.switch_to.active_element.send_keys("AB")
    s.driver.switch_to.active_element.send_keys(Keys.SHIFT, Keys.TAB)
    check(s.active() == "RXChannel1PayloadLength", "Shift+Tab goes back")
    # The whole walk of the edit fields, and the radio groups' stops.
    walk = []
    for _ in range(40):
        s.driver.switch_to.active_element.send_keys(Keys.TAB)
        walk.append(s.active())
    expected_start = ["RXChannel1Address4", "RXChannel1Address3", "RXChannel1Address2", "RXChannel1Address1",
                      "RXChannel1Address0", "RXChannel2PayloadLength", "RXChannel2Address0", "RXChannel2Address2",
                      "RXChannel2Address3", "RXChannel2Address4", "RXChannel2Address1", "RFChannel", "AddressWidth",
                      "CommunicationModeShockburst", "CommunicationModeTwoChannelReceiver", "CRCOnOff", "CRC8Bit"]
    check(walk[:len(expected_start)] == expected_start, "Tab walks the design's order: " + " ".join(walk[:20]))
    s.typed("RFChannel", "2")
    s.driver.switch_to.active_element.send_keys(Keys.ENTER)
    word = s.cli_word("--ch1-payload", "5", "--ch1-address", "00000000AB", "--rf-channel", "2")
    check(s.value("ByteCode").strip() == word, "Enter generates the word nrf2401 gives: " + word)
    check(s.value("Memo2").startswith("0x00, "), "the C Code box holds the C array")
    check(s.driver.find_element(By.ID, "picture").get_attribute("src").startswith("data:image/svg+xml"),
          "the register picture is shown")
    check("rf-channel=2" in s.driver.current_url, "the address holds the settings: " + s.driver.current_url)


def field_check_box(s):
    s.load()
    s.typed("RFChannel", "200")
    box = s.box()
    check(box == ["nRF2401 - Varnwick", "RF Channel is out of range !"], "a field check shows its box: %s" % box)
    check(s.value("RFChannel") == "200", "the field keeps its text while the box is open")
    s.close_box()
    check(s.box() is None, "OK closes the box")
    check(s.value("RFChannel") == "0", "after the box is closed the field is 0")
    s.typed("RXChannel1Address0", "G")
    s.driver.find_element(By.ID, "GenerateCode").click()
    s.idle()
    check(s.box() == ["nRF2401 Varnwick", "'$G' is not a valid integer value."],
          "Generate code reports a conversion error in the application's box: %s" % s.box())
    s.close_box()


def box_semantics(s):
    """The box holds the action back until it is closed, however it is closed,
    and the focus is then back in the field, so typing goes on there."""
    for how in ("mouse", "enter", "space", "esc"):
        s.load()
        s.keys("2", "3")
        check(s.box() is None and s.value("RXChannel1PayloadLength") == "23", "after 2 and 3 nothing is shown")
        s.keys("1")
        check(s.box() == ["nRF2401 - Varnwick", "Payload length is out of range !"] and
              s.value("RXChannel1PayloadLength") == "231",
              "typing 231: the box, and the field holds 231 behind it (%s)" % how)
        s.close_box(how)
        check(s.box() is None and s.value("RXChannel1PayloadLength") == "0",
              "closed by %s: the field is 0 once the box is closed" % how)
        check(s.active() == "RXChannel1PayloadLength", "closed by %s: the focus is back in the field" % how)
        s.keys(Keys.BACKSPACE, "7")
        check(s.value("RXChannel1PayloadLength") == "7", "closed by %s: typing goes on in the field: %s"
              % (how, s.value("RXChannel1PayloadLength")))

    # A conversion error's box leaves the text as it was: closed by the
    # mouse, the next key goes on after it, where the caret was.
    s.load()
    s.typed("RFChannel", "$")
    check(s.box() == ["nRF2401 Varnwick", "'$' is not a valid integer value."], "a lone $ is reported")
    s.close_box("mouse")
    s.keys("7", "C")
    check(s.value("RFChannel") == "$7C", "closed by mouse: typing goes on after the caret: %s" % s.value("RFChannel"))

    # A file with two bad numbers: the second field's check comes only after
    # the first box is closed.
    s.load()
    folder = os.path.join(s.work, "files")
    os.makedirs(folder, exist_ok=True)
    two = os.path.join(folder, "two.nrf")
    s.cli("new", "-o", two)
    with open(two, "rb") as f:
        text = f.read().replace(b"Payload length=0", b"Payload length=250", 1).replace(b"RF Channel=0", b"RF Channel=200")
    with open(two, "wb") as f:
        f.write(text)
    s.open_file(two)
    WebDriverWait(s.driver, WAIT).until(lambda d: s.box() is not None)
    check(s.box() == ["nRF2401 - Varnwick", "Payload length is out of range !"] and
          s.value("RXChannel1PayloadLength") == "250" and s.value("RFChannel") == "0",
          "Open: the first box, with the payload field at 250 and RF Channel not yet set: %s %s"
          % (s.value("RXChannel1PayloadLength"), s.value("RFChannel")))
    s.close_box()
    check(s.box() == ["nRF2401 - Varnwick", "RF Channel is out of range !"] and
          s.value("RXChannel1PayloadLength") == "0" and s.value("RFChannel") == "200",
          "then the payload field is 0 and RF Channel's box follows, the field at 200")
    s.close_box()
    check(s.box() is None and s.value("RFChannel") == "0", "and after it RF Channel is 0")


def focus_stays_in_the_window(s):
    s.load()
    s.typed("RFChannel", "5")
    for label in ("Label2", "AddressANDChannel", "titlebar", "VersionInfo"):
        ActionChains(s.driver).move_to_element_with_offset(s.driver.find_element(By.ID, label), 2, 2).click().perform()
        s.idle()
        check(s.active() == "RFChannel", "a click on %s leaves the focus in RF Channel: %s" % (label, s.active()))
    s.keys(Keys.ENTER)
    check(s.value("ByteCode").strip() == s.cli_word("--rf-channel", "5"), "and Enter then generates the word")

    # The Tab walk comes round: after the last control the first, and back.
    s.driver.execute_script("document.getElementById('Button1').focus()")
    s.keys(Keys.TAB)
    check(s.active() == "RXChannel1PayloadLength", "Tab after the last control comes round to the first: %s" % s.active())
    ActionChains(s.driver).key_down(Keys.SHIFT).send_keys(Keys.TAB).key_up(Keys.SHIFT).perform()
    s.idle()
    check(s.active() == "Button1", "Shift+Tab from the first goes to the last: %s" % s.active())
    stops, inside = [], True
    for _ in range(30):
        s.keys(Keys.TAB)
        stops.append(s.active())
        inside = inside and s.driver.execute_script(
            "return document.getElementById('client').contains(document.activeElement)")
    check(inside, "the walk never leaves the window: " + " ".join(stops))


def no_console_errors(s):
    s.driver.get_log("browser")  # what came before
    s.load()
    s.load("rf-channel=3")
    errors = s.console_errors()
    check(errors == [], "no console error on load: %s" % [e[:200] for e in errors])


def no_overflow(s):
    try:
        for width in (320, 500, 800):
            s.driver.set_window_size(width, 900)
            s.load("rf-channel=2&crc=16")
            scroll, inner = s.driver.execute_script(
                "return [document.documentElement.scrollWidth, document.documentElement.clientWidth]")
            check(scroll <= inner, "at %d px nothing overflows sideways: %d of %d pixels" % (width, scroll, inner))
    finally:
        s.driver.set_window_size(800, 1100)


def text_paths(s):
    """A NUL in a file's value is part of the value; a link's text reaches the
    box escaped as nrf2401 escapes it."""
    s.load()
    folder = os.path.join(s.work, "files")
    os.makedirs(folder, exist_ok=True)
    nul = os.path.join(folder, "nul.nrf")
    s.cli("new", "-o", nul)
    with open(nul, "rb") as f:
        text = f.read().replace(b"RF Channel=0", b"RF Channel=1\x002")
    text = text.replace(b"Address Width=0000000000", b"Address Width=E7\x00\x00C2B1A0", 1)
    with open(nul, "wb") as f:
        f.write(text)
    s.open_file(nul)
    WebDriverWait(s.driver, WAIT).until(lambda d: s.box() is not None)
    check(s.box() == ["nRF2401 Varnwick", "'1\\02' is not a valid integer value."],
          "a NUL in a number is refused as the window refuses it: %s" % s.box())
    s.close_box()
    check(s.value("RFChannel") == "1\x002" and s.value("RXChannel1Address1") == "\x00\x00",
          "the fields hold the file's values whole")
    s.typed("RFChannel", "3")
    saved = s.download(lambda: s.menu("File1", "File_Save"), "nul.nrf", "nul.nrf")
    check(b"Address Width=E7\x00\x00C2B1A0\r\n" in saved, "Save writes the address back unshifted")

    escaped = [
        ("colour%0AYour%20settings%20were%20lost=1",
         "'colour\\nYour settings were lost' is not an nRF2401 setting."),
        ("%E2%80%AEcolour=1", "'\\u202Ecolour' is not an nRF2401 setting."),
        ("%00=1", "'\\0' is not an nRF2401 setting."),
    ]
    for fragment, text in escaped:
        s.load(fragment)
        box = s.box()
        check(box == ["nRF2401 Varnwick", text], "a link's text is escaped in the box: %s -> %s" % (fragment, box))
        if box:
            s.close_box()


def save_and_folder(s):
    s.load()
    folder = os.path.join(s.work, "files")
    os.makedirs(folder, exist_ok=True)
    quoted = os.path.join(folder, "quoted.nrf")
    s.cli("new", "-o", quoted, "--rf-channel", "7")
    with open(quoted, "rb") as f:
        text = f.read().replace(b"RF Channel=7", b'RF Channel="7"')
    with open(quoted, "wb") as f:
        f.write(text + b"[Notes]\r\nboard=rev B\r\n")
    s.open_file(quoted)
    WebDriverWait(s.driver, WAIT).until(lambda d: s.value("RFChannel") == "7")
    saved = s.download(lambda: s.menu("File1", "File_Save"), "quoted.nrf", "quoted.nrf")
    check(b"RF Channel=7\r\n" in saved and b'"' not in saved and saved.endswith(b"[Notes]\r\nboard=rev B\r\n"),
          "Save writes every key as the window's Save does, the file's other sections kept")

    picked = os.path.join(folder, "a folder")
    os.makedirs(picked, exist_ok=True)
    s.driver.get_log("browser")
    s.open_file(picked)
    WebDriverWait(s.driver, WAIT).until(lambda d: s.box() is not None)
    check(s.box() == ["nRF2401 Varnwick", "a folder: Invalid filename."],
          "a folder picked in the file dialog is refused with the window's message: %s" % s.box())
    s.close_box()
    check(s.console_errors() == [], "and nothing is thrown: %s" % s.console_errors())
    check(s.value("RFChannel") == "7", "and the window stays as it was")


def files_round_trip(s):
    s.load()
    folder = os.path.join(s.work, "files")
    os.makedirs(folder, exist_ok=True)
    radio = os.path.join(folder, "radio.nrf")
    s.cli("new", "-o", radio, "--rf-channel", "7", "--crc", "16", "--ch2-address", "C2C2C2C2C2", "--crystal", "8")
    with open(radio, "ab") as f:
        f.write(b"[Notes]\r\nboard=rev B\r\n")  # kept by a save, as on the desktop
    s.open_file(radio)
    WebDriverWait(s.driver, WAIT).until(lambda d: s.value("RFChannel") == "7")
    check(s.checked("CRCOnOff") and s.checked("CRC16Bit") and s.checked("CrystalFrequency8Mhz"),
          "the file's choices are shown")
    check(s.value("RXChannel2Address0") == "C2", "the file's address is shown")
    s.typed("RFChannel", "9")

    saved = s.download(lambda: s.menu("File1", "File_Save"), "radio.nrf", "radio.nrf")
    expected_dir = os.path.join(s.work, "expected")
    os.makedirs(expected_dir, exist_ok=True)
    expected = os.path.join(expected_dir, "radio.nrf")
    shutil.copyfile(radio, expected)
    s.cli("set", expected, "--rf-channel", "9")
    with open(expected, "rb") as f:
        check(saved == f.read(), "Save downloads the bytes nrf2401 set writes into the opened file")
    check(b"\r\n" in saved and b"\n" not in saved.replace(b"\r\n", b""), "the saved file's lines end in CR LF")

    include = s.download(lambda: s.driver.find_element(By.ID, "Button1").click(), "nRF2401.h")
    s.cli("header", "radio.nrf", "-o", "nRF2401.h", cwd=expected_dir)
    with open(os.path.join(expected_dir, "nRF2401.h"), "rb") as f:
        check(include == f.read(), "the include file is nrf2401 header's, byte for byte")

    portable = s.download(lambda: s.driver.find_element(By.ID, "portable").click(), "nRF2401-portable.h")
    check(portable == s.cli("header", "radio.nrf", "--style", "portable", "-o", "-", cwd=expected_dir),
          "the portable header is nrf2401 header --style portable's, byte for byte")

    # Refused files leave the window as it was, with the desktop's texts.
    foreign = os.path.join(folder, "notes.txt")
    with open(foreign, "wb") as f:
        f.write(b"int main(void) { return 0; }\n")
    s.open_file(foreign)
    WebDriverWait(s.driver, WAIT).until(lambda d: s.box() is not None)
    check(s.box() == ["nRF2401 Varnwick", "notes.txt is not an nRF2401 configuration file."],
          "a foreign file is refused: %s" % s.box())
    s.close_box()
    huge = os.path.join(folder, "huge.nrf")
    with open(huge, "wb") as f:
        f.write(b"[CRC]\r\n" + b" " * (1024 * 1024))
    s.open_file(huge)
    WebDriverWait(s.driver, WAIT).until(lambda d: s.box() is not None)
    check(s.box() == ["nRF2401 Varnwick", "huge.nrf is too large to be an nRF2401 configuration file."],
          "a file above 1 MiB is refused: %s" % s.box())
    s.close_box()
    check(s.value("RFChannel") == "9" and s.checked("CRC16Bit"), "refused files change nothing")

    # Dropped onto the page: the same as opened.
    with open(expected, "rb") as f:
        text = f.read().decode("latin-1").replace("RF Channel=9", "RF Channel=11")
    s.driver.execute_script(
        "const data = new DataTransfer();"
        "data.items.add(new File([arguments[0]], 'dropped.nrf'));"
        "document.getElementById('Memo2').dispatchEvent("
        "  new DragEvent('drop', {dataTransfer: data, bubbles: true, cancelable: true}));", text)
    WebDriverWait(s.driver, WAIT).until(lambda d: s.value("RFChannel") == "11")
    check(s.value("RXChannel2Address4") == "C2" and s.box() is None, "a .nrf dropped on the page is opened")

    s.menu("File1", "File_New")
    check(s.value("RFChannel") == "0" and s.value("ByteCode") == "" and s.checked("CrystalFrequency16Mhz"),
          "File > New puts back the design state")


def shared_links(s):
    link = "rf-channel=3&crc=16&ch1-address=E7E7E7E7E7&power=-10"
    s.load(link)
    word = s.cli_word("--rf-channel", "3", "--crc", "16", "--ch1-address", "E7E7E7E7E7", "--power", "-10")
    check(s.value("ByteCode").strip() == word, "a shared link restores its settings and word: " + word)
    check(s.checked("OutputPower_10dBm") and s.value("RXChannel1Address2") == "E7", "the link's controls are set")
    portable = s.download(lambda: s.driver.find_element(By.ID, "portable").click(), "nRF2401-portable.h")
    check(b" from the settings in the page's link.\n" in portable,
          "the portable header's comment names the link as where its settings came from")

    hostile = [
        ("rf-channel=125", ["nRF2401 - Varnwick", "RF Channel is out of range !"]),
        ("address-width=x", ["nRF2401 Varnwick", "'x' is not a valid integer value."]),
        ("colour=red", ["nRF2401 Varnwick", "'colour' is not an nRF2401 setting."]),
        ("mode=%3Cimg%20src%3Dx%20onerror%3Dalert(1)%3E",
         ["nRF2401 Varnwick", "mode: '<img src=x onerror=alert(1)>' is not one of its choices."]),
        # A megabyte: typed over the address of the open page, which reads
        # it as a new link (a navigation to it takes the browser seconds).
        (None, ["nRF2401 Varnwick", "The link is too long to hold nRF2401 settings."]),
    ]
    for fragment, expected in hostile:
        if fragment is None:
            s.load()
            s.driver.execute_script("setTimeout(() => { location.hash = 'rf-channel=' + '9'.repeat(1024 * 1024); })")
            WebDriverWait(s.driver, WAIT * 3).until(lambda d: s.box() is not None)
            fragment = "rf-channel=999..."
        else:
            s.load(fragment)
        box = s.box()
        check(box == expected, "a hostile link is refused: %s -> %s" % (fragment[:40], box))
        if box:
            s.close_box()
        check(s.value("RFChannel") == "0" and s.value("AddressWidth") == "0" and s.checked("CommunicationModeShockburst")
              and s.value("ByteCode") == "", "and the window stays in its design state")
        check(len(s.driver.find_elements(By.TAG_NAME, "img")) == 1, "nothing from the link became markup")


def narrow_screen(s):
    s.driver.set_window_size(360, 800)
    try:
        s.load()
        width = s.driver.execute_script("return document.getElementById('window').getBoundingClientRect().right")
        inner = s.driver.execute_script("return document.documentElement.clientWidth")
        check(width <= inner, "on a narrow screen the window is scaled to fit: %.0f of %d pixels" % (width, inner))
    finally:
        s.driver.set_window_size(800, 1100)


def timings(s, page_path, out):
    """Load to a generated word, served by a local static server; five loads."""
    class Quiet(http.server.SimpleHTTPRequestHandler):
        def log_message(self, *args):
            pass

    handler = functools.partial(Quiet, directory=os.path.dirname(page_path))
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    url = "http://127.0.0.1:%d/%s" % (server.server_port, os.path.basename(page_path))
    times = []
    for _ in range(5):
        s.driver.get("about:blank")
        s.driver.get(url)
        WebDriverWait(s.driver, WAIT).until(lambda d: d.execute_script("return window.nrfReady === true"))
        times.append(s.driver.execute_async_script(
            "const done = arguments[0]; nrfPage.run(nrfPage.commands().GenerateCode).then(() => done(performance.now()))"))
        check(s.value("ByteCode").strip() == s.cli_word(), "served locally, the page generates the default word")
    server.shutdown()
    median = statistics.median(times)
    line = "load to generated word, served locally: median %.0f ms of %s" % (median, ", ".join("%.0f" % t for t in times))
    print(line)
    if out:
        with open(out, "w") as f:
            f.write(line + "\n")
    # A figure for docs/performance.md, not a test: a busy machine is slow.


def screenshot(s, path, width=800, height=1100):
    s.driver.set_window_size(width, height)
    try:
        s.load("rf-channel=2&crc=16&ch1-payload=8&address-width=5&ch1-address=E7E7E7E7E7")
        s.driver.save_screenshot(path)
    finally:
        s.driver.set_window_size(800, 1100)
    print("screenshot: " + path)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("page")
    parser.add_argument("nrf2401")
    parser.add_argument("--screenshot")
    parser.add_argument("--screenshot-narrow", help="the page in a window 500 pixels wide")
    parser.add_argument("--timings")
    args = parser.parse_args()
    page = os.path.abspath(args.page)
    work = tempfile.mkdtemp(prefix="nrf-web-")
    os.makedirs(os.path.join(work, "downloads"))
    driver = start_browser(os.path.join(work, "downloads"), os.path.join(work, "profile"))
    try:
        s = Session(driver, "file://" + urllib.parse.quote(page), os.path.abspath(args.nrf2401), work)
        for step in (typing_tab_enter, field_check_box, box_semantics, focus_stays_in_the_window, files_round_trip,
                     shared_links, narrow_screen, no_console_errors, no_overflow, text_paths, save_and_folder):
            print("== " + step.__name__, flush=True)
            try:
                step(s)
            except Exception as e:  # a step that breaks fails alone
                check(False, "%s: %s: %s" % (step.__name__, type(e).__name__, str(e).splitlines()[0] if str(e) else ""))
        print("== timings", flush=True)
        timings(s, page, args.timings)
        if args.screenshot:
            screenshot(s, os.path.abspath(args.screenshot))
        if args.screenshot_narrow:
            screenshot(s, os.path.abspath(args.screenshot_narrow), 500, 900)
    finally:
        driver.quit()
        shutil.rmtree(work, ignore_errors=True)
    print("%d failure(s)" % len(failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
