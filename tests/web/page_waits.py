"""What the page's test sessions wait for, shared by page_session.py and
behaviour_suite.py."""

# Resolves once the page has handled every event so far, or as soon as
# something modal (a box, the save dialog, the file chooser) holds it.
IDLE_SCRIPT = (
    "const done = arguments[0];"
    "if (nrfPage.waiting()) { done(); return; }"
    "let settled = false; nrfPage.idle().then(() => { settled = true; done(); });"
    "const poll = setInterval(() => { if (settled) clearInterval(poll);"
    "  else if (nrfPage.waiting()) { clearInterval(poll); done(); } }, 10);")


def idle(driver):
    driver.execute_async_script(IDLE_SCRIPT)
