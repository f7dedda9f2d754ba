#!/usr/bin/env python3
"""Assistive technology's view of the running program: through AT-SPI, as a screen reader
sees it, the text view tells the page on show and its selection, and every tool-bar button has
a name in the interface language, also after the language is switched at run time.

Usage (on the display of tools/with-display.sh): accessibility_atspi_test.py LUMORA TEST_DATA
The test makes its own D-Bus session, so the accessibility bus it talks to is the program's.
Exit status 0 passed, 1 failed, 77 skipped (no display)."""
import os
import signal
import subprocess
import sys
import tempfile
import time

SKIPPED = 77
WAIT_SECONDS = 20  # the longest any single wait may take
KOREAN_BUTTONS = {"파일 열기", "이전 문서", "다음 문서", "환경설정", "제목 리스트"}
ENGLISH_BUTTONS = {"Open File", "Prev file", "Next file", "Option", "Title List"}


def wait_for(condition, what):
    deadline = time.monotonic() + WAIT_SECONDS
    while time.monotonic() < deadline:
        result = condition()
        if result:
            return result
        time.sleep(0.1)
    raise AssertionError("timed out waiting for " + what)


def descendants(node, depth=0):
    """The node and everything under it; a child that is gone while the tree is walked (a
    tooltip, a closing menu) is passed over."""
    from gi.repository import GLib
    if node is None or depth > 40:
        return
    yield node
    try:
        children = [node.get_child_at_index(i) for i in range(node.get_child_count())]
    except GLib.Error:
        return
    for child in children:
        yield from descendants(child, depth + 1)


def prose_lines(data):
    with open(os.path.join(data, "prose", "ko-coreutils.txt"), encoding="utf-8") as prose:
        return [line.rstrip("\n") for line in prose]


def run(lumora, data):
    import gi
    gi.require_version("Atspi", "2.0")
    from gi.repository import Atspi

    lines = prose_lines(data)
    whole = "".join(lines)
    work = tempfile.TemporaryDirectory()
    document = os.path.join(work.name, "prose.txt")
    with open(document, "wb") as out:
        out.write("\r\n".join(lines).encode("cp949"))
    environment = dict(os.environ, LUMORA_HOME=work.name, XDG_DATA_HOME=work.name, QT_QPA_PLATFORM="xcb",
                       LANGUAGE="ko", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    program = subprocess.Popen([lumora, document], env=environment)
    try:
        desktop = Atspi.get_desktop(0)

        def application():
            for i in range(desktop.get_child_count()):
                child = desktop.get_child_at_index(i)
                try:
                    if child is not None and child.get_process_id() == program.pid:
                        return child
                except gi.repository.GLib.Error:
                    pass
            return None

        app = wait_for(application, "the program on the accessibility bus")

        def view():
            app.clear_cache()
            for node in descendants(app):
                if node.get_name() == "prose.txt" and "Text" in node.get_interfaces():
                    return node
            return None

        text_view = wait_for(view, "the text view")

        def page():
            text_view.clear_cache()
            return Atspi.Text.get_text(text_view, 0, -1)

        first = wait_for(page, "the page's text")
        assert whole.startswith(first.replace("\n", "")), "the page is not the file's beginning: %r" % first[:80]
        assert first.count("\n") >= 5, "the page holds too few lines: %r" % first
        assert Atspi.Text.get_n_selections(text_view) == 0
        assert Atspi.Text.get_caret_offset(text_view) == 0

        # The reader pages down: the view tells the next page.
        window = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(program.pid)],
                                capture_output=True, text=True, timeout=10).stdout.split()
        assert window, "no window of the program"
        subprocess.run(["xdotool", "windowactivate", "--sync", window[-1]], timeout=10)
        subprocess.run(["xdotool", "key", "--delay", "40", "Next"], timeout=10)
        second = wait_for(lambda: (lambda t: t if t != first else None)(page()), "the next page's text")
        at = whole.find(second.replace("\n", ""))
        assert at > 0, "the second page is no later part of the file: %r" % second[:80]

        # A screen reader marks the first ten characters.
        assert Atspi.Text.add_selection(text_view, 0, 10)
        text_view.clear_cache()
        assert Atspi.Text.get_n_selections(text_view) == 1
        selected = Atspi.Text.get_selection(text_view, 0)
        assert (selected.start_offset, selected.end_offset) == (0, 10), (selected.start_offset, selected.end_offset)

        def button_names():
            app.clear_cache()
            return {node.get_name() for node in descendants(app)
                    if node.get_role() == Atspi.Role.PUSH_BUTTON and node.get_state_set().contains(Atspi.StateType.SHOWING)}

        names = button_names()
        assert "" not in names, "a button without a name: %s" % sorted(names)
        assert KOREAN_BUTTONS <= names, "missing %s in %s" % (KOREAN_BUTTONS - names, sorted(names))

        # The language is switched by its menu item, as a screen reader would choose it.
        english = next((node for node in descendants(app)
                        if node.get_role() in (Atspi.Role.MENU_ITEM, Atspi.Role.RADIO_MENU_ITEM, Atspi.Role.CHECK_MENU_ITEM)
                        and node.get_name().replace("&", "").startswith("영문")), None)
        assert english is not None, "no language menu item"
        Atspi.Action.do_action(english, 0)
        names = wait_for(lambda: (lambda n: n if ENGLISH_BUTTONS <= n else None)(button_names()),
                         "English button names")
        assert "" not in names, "a button without a name: %s" % sorted(names)
        print("accessibility through AT-SPI: ok (%d named buttons)" % len(names))
        return 0
    finally:
        program.terminate()
        try:
            program.wait(10)
        except subprocess.TimeoutExpired:
            program.kill()
            program.wait()


def main():
    if len(sys.argv) != 3:
        print(__doc__)
        return 2
    if not os.environ.get("DISPLAY"):
        print("skipped: needs the display of tools/with-display.sh")
        return SKIPPED
    # The accessibility bus belongs to a session bus of the test's own.
    if os.environ.get("LUMORA_ATSPI_BUS") != "private":
        environment = dict(os.environ, LUMORA_ATSPI_BUS="private")
        try:
            return subprocess.run(["dbus-run-session", "--", sys.executable] + sys.argv, env=environment,
                                  timeout=4 * WAIT_SECONDS).returncode
        except subprocess.TimeoutExpired:
            print("FAILED: the test overran")
            return 1
    def overrun(*_):
        raise AssertionError("the test overran")
    signal.signal(signal.SIGALRM, overrun)
    signal.alarm(3 * WAIT_SECONDS)
    try:
        return run(sys.argv[1], sys.argv[2])
    except AssertionError as failure:
        print("FAILED:", failure)
        return 1


if __name__ == "__main__":
    sys.exit(main())
