#!/usr/bin/env python3
"""Waits for the first non-black pixel on an X screen and prints the milliseconds since START_NS.

    first_pixel.py DISPLAY START_NS_FILE [TIMEOUT_S]

Reads the whole root window every couple of milliseconds in one process (an xwd per look
takes 20 to 70 ms here, which is more than the step it measures). Prints "ready" on its
standard error once connected; START_NS_FILE is read once it holds a number (the caller
writes the start time there just before starting the game), so connecting costs the game
nothing.
"""
import ctypes
import ctypes.util
import os
import sys
import time


def main():
    display, start_file = sys.argv[1], sys.argv[2]
    timeout = float(sys.argv[3]) if len(sys.argv) > 3 else 10.0
    x11 = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XDefaultRootWindow.restype = ctypes.c_ulong
    x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    x11.XDisplayWidth.argtypes = x11.XDisplayHeight.argtypes = [ctypes.c_void_p, ctypes.c_int]
    x11.XGetImage.restype = ctypes.c_void_p
    x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                              ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]

    class XImage(ctypes.Structure):
        _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                    ("format", ctypes.c_int), ("data", ctypes.c_void_p), ("byte_order", ctypes.c_int),
                    ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int),
                    ("bitmap_pad", ctypes.c_int), ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int),
                    ("bits_per_pixel", ctypes.c_int), ("red_mask", ctypes.c_ulong),
                    ("green_mask", ctypes.c_ulong), ("blue_mask", ctypes.c_ulong),
                    ("obdata", ctypes.c_void_p), ("destroy_image", ctypes.c_void_p)]

    dpy = x11.XOpenDisplay(display.encode())
    if not dpy:
        print("-")
        return
    root = x11.XDefaultRootWindow(dpy)
    w, h = x11.XDisplayWidth(dpy, 0), x11.XDisplayHeight(dpy, 0)
    all_planes, z_pixmap = 0xFFFFFFFF, 2
    destroy = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p)
    print("ready", file=sys.stderr, flush=True)
    zero = b""
    start = None
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        if start is None:
            try:
                with open(start_file) as f:
                    text = f.read().strip()
                start = int(text) if text else None
            except (OSError, ValueError):
                start = None
            if start is None:
                time.sleep(0.001)
                continue
        img = x11.XGetImage(dpy, root, 0, 0, w, h, all_planes, z_pixmap)
        now = time.time_ns()
        if img:
            im = XImage.from_address(img)
            data = ctypes.string_at(im.data, im.bytes_per_line * im.height)
            destroy(im.destroy_image)(img)
            if len(zero) != len(data):
                zero = bytes(len(data))
            if data != zero:  # a compare of memory: scanning it in Python takes 10 ms
                print((now - start) // 1_000_000)
                return
        time.sleep(0.002)
    print("-")


if __name__ == "__main__":
    main()
