#!/usr/bin/env python3
"""Watches the opening's first pictures in the game's window, to tell which
pass the game is at without asking it: the credits picture (dark at the
watched pixel, in the 23rd row of the screen) fades in from white, is
covered in full white again, and the black bars then slide in from the top
and bottom, 2 rows a pass, until on pass 251 they reach 24 rows and cover
the watched pixel. Prints "WINDOW_ID BYTES" for that first black frame: the
window's id and the size of FILE at that moment (0 when it does not exist).
Usage: watch-window.py FILE READY TIMEOUT_SECONDS (DISPLAY from the
environment). The file READY is created once the watch has begun, so that
the caller can start the game after it. The display is polled about every
millisecond, without starting a program each time. A window that goes away
is looked for again (SDL may replace its first window at once). When the
window or the pictures did not appear in time, prints what was awaited and
exits with status 1."""
import ctypes
import os
import sys
import time

Z_PIXMAP = 2
ALL_PLANES = ctypes.c_ulong(~0 & 0xFFFFFFFFFFFFFFFF)
ZOOM = 3  # the window of a game without settings
PIXEL = (8 * ZOOM + 1, 22 * ZOOM + 1)  # screen pixel (8, 22): the credits' night sky


class XImageStart(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.c_void_p)]


def main():
    watched, ready, timeout = sys.argv[1], sys.argv[2], float(sys.argv[3])
    x11 = ctypes.CDLL("libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XDefaultRootWindow.restype = ctypes.c_ulong
    x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    x11.XQueryTree.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
                               ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.POINTER(ctypes.c_ulong)),
                               ctypes.POINTER(ctypes.c_uint)]
    x11.XFetchName.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_char_p)]
    x11.XFree.argtypes = [ctypes.c_void_p]
    x11.XGetImage.restype = ctypes.c_void_p
    x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                              ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
    x11.XSetErrorHandler.argtypes = [ctypes.c_void_p]
    display = x11.XOpenDisplay(None)
    if not display:
        sys.exit("watch-window: cannot open the display")
    # A window that goes away between two calls is not an error here.
    handler = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)(lambda d, e: 0)
    x11.XSetErrorHandler(ctypes.cast(handler, ctypes.c_void_p))
    root = x11.XDefaultRootWindow(display)

    def find(window):
        parent, top = ctypes.c_ulong(), ctypes.c_ulong()
        children, count = ctypes.POINTER(ctypes.c_ulong)(), ctypes.c_uint()
        if not x11.XQueryTree(display, window, ctypes.byref(top), ctypes.byref(parent), ctypes.byref(children),
                              ctypes.byref(count)):
            return None
        ids = [children[i] for i in range(count.value)]
        if children:
            x11.XFree(children)
        for child in ids:
            title = ctypes.c_char_p()
            if x11.XFetchName(display, child, ctypes.byref(title)) and title.value is not None:
                found = title.value.startswith(b"Varnholt")
                x11.XFree(title)
                if found:
                    return child
            deeper = find(child)
            if deeper:
                return deeper
        return None

    def pixel(window):
        image = x11.XGetImage(display, window, PIXEL[0], PIXEL[1], 1, 1, ALL_PLANES, Z_PIXMAP)
        if not image:
            return None
        data = ctypes.cast(image, ctypes.POINTER(XImageStart)).contents.data
        value = ctypes.cast(data, ctypes.POINTER(ctypes.c_uint32))[0]  # 0x00RRGGBB in a 24-bit visual
        x11.XFree(data)
        x11.XFree(image)
        return (value >> 16) & 255, (value >> 8) & 255, value & 255

    awaited = {"credits": "the dark credits picture", "white": "the full white after the credits",
               "bars": "the black bars"}
    end = time.monotonic() + timeout
    window, phase = None, "credits"
    open(ready, "w").close()
    while time.monotonic() < end:
        if window is None:
            window = find(root)
        else:
            rgb = pixel(window)
            if rgb is None:
                window = None  # gone again: look for the window once more
            else:
                if phase == "bars" and max(rgb) < 16:
                    size = os.path.getsize(watched) if os.path.exists(watched) else 0
                    print(window, size)
                    return
                if (phase == "credits" and max(rgb) < 128) or (phase == "white" and min(rgb) >= 250):
                    # How far the watch got, for a caller whose own wait ends first.
                    print(f"watch-window: saw {awaited[phase]} in window {window}", file=sys.stderr, flush=True)
                    phase = "white" if phase == "credits" else "bars"
        time.sleep(0.001)
    what = "a Varnholt window" if window is None else f"{awaited[phase]} at pixel {PIXEL} of window {window}"
    print(f"watch-window: no {what} within {timeout:g} s")
    sys.exit(1)


if __name__ == "__main__":
    main()
