#!/usr/bin/env python3
"""Time from exec to the first frame on screen that holds text, for each file given.

Run on a private X server: tools/with-display.sh bench/startup_time.py [--runs N] LUMORA FILE...
Each run starts LUMORA FILE with a fresh LUMORA_HOME, finds its window (xdotool) and reads the
window back through Xlib (XGetImage) until the middle of the window, where the text view lies,
shows text: at least --edges sharp steps of brightness from pixel to pixel (glyph strokes,
in any colours; a blank, unpainted or cleared window has none). Prints min / median / max per file and the load average.
"""
import argparse
import ctypes
import ctypes.util
import os
import shutil
import statistics
import subprocess
import tempfile
import time

xlib = ctypes.cdll.LoadLibrary(ctypes.util.find_library("X11"))
xlib.XOpenDisplay.restype = ctypes.c_void_p
xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
xlib.XGetImage.restype = ctypes.c_void_p
xlib.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                           ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
xlib.XFree.argtypes = [ctypes.c_void_p]
xlib.XSetErrorHandler.argtypes = [ctypes.c_void_p]

ERROR_HANDLER = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)(lambda d, e: 0)
Z_PIXMAP = 2
ALL_PLANES = 0xFFFFFFFF


class XWindowAttributes(ctypes.Structure):
    _fields_ = [("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int), ("height", ctypes.c_int),
                ("rest", ctypes.c_char * 256)]


xlib.XGetWindowAttributes.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(XWindowAttributes)]


def text_in_middle(display, window):
    """Sharp steps of brightness between neighbouring pixels in the middle of the window
    (every second row): text has many, an unpainted or cleared window none, whatever its colours."""
    attributes = XWindowAttributes()
    if not xlib.XGetWindowAttributes(display, window, ctypes.byref(attributes)):
        return 0
    width, height = attributes.width, attributes.height
    if width < 50 or height < 50:
        return 0
    left, top = width // 10, height * 3 // 10
    w, h = width * 8 // 10, height * 4 // 10
    image = xlib.XGetImage(display, window, left, top, w, h, ALL_PLANES, Z_PIXMAP)
    if not image:
        return 0
    # XImage: width, height, xoffset, format (ints), data, ..., bytes_per_line at 44,
    # bits_per_pixel at 48. A 24-bit screen has 32-bit pixels, blue first.
    fields = ctypes.cast(image, ctypes.POINTER(ctypes.c_int))
    data = ctypes.cast(image, ctypes.POINTER(ctypes.c_void_p))[2]
    bytes_per_line, bits_per_pixel = fields[11], fields[12]
    edges = 0
    if bits_per_pixel == 32:
        pixels = ctypes.string_at(data, bytes_per_line * h)
        for y in range(0, h, 2):
            green = pixels[y * bytes_per_line + 1:y * bytes_per_line + 4 * w:4]
            edges += sum(1 for a, b in zip(green, green[1:]) if abs(a - b) > 64)
    xlib.XFree(ctypes.c_void_p(data))
    xlib.XFree(ctypes.c_void_p(image))
    return edges


def one_run(lumora, path, edges, timeout):
    home = tempfile.mkdtemp(prefix="lumora-start-")
    env = dict(os.environ, LUMORA_HOME=home)
    display = xlib.XOpenDisplay(None)
    begin = time.monotonic()
    process = subprocess.Popen([lumora, path], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        window = None
        while time.monotonic() - begin < timeout:
            if window is None:
                found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(process.pid)],
                                       capture_output=True, text=True).stdout.split()
                window = int(found[-1]) if found else None
            if window is not None:
                seen = text_in_middle(display, window)
                if seen >= edges:
                    return time.monotonic() - begin
            time.sleep(0.002)
        return None
    finally:
        process.terminate()
        try:
            process.wait(timeout=5)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()
        shutil.rmtree(home, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--edges", type=int, default=500, help="steps of brightness that count as text")
    parser.add_argument("--timeout", type=float, default=30)
    parser.add_argument("lumora")
    parser.add_argument("files", nargs="+")
    args = parser.parse_args()
    xlib.XSetErrorHandler(ERROR_HANDLER)
    print("load before: %s  cores: %d" % (" ".join(open("/proc/loadavg").read().split()[:3]), os.cpu_count()))
    for path in args.files:
        times = [one_run(os.path.realpath(args.lumora), path, args.edges, args.timeout) for _ in range(args.runs)]
        done = [t for t in times if t is not None]
        if not done:
            print("%-40s no text on screen within %.0f s" % (os.path.basename(path), args.timeout))
            continue
        print("%-40s %.3f %.3f %.3f s  (%d of %d runs)" % (os.path.basename(path), min(done), statistics.median(done),
                                                        max(done), len(done), len(times)))
    print("load after:  %s" % " ".join(open("/proc/loadavg").read().split()[:3]))


if __name__ == "__main__":
    main()
