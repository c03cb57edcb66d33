#!/usr/bin/env python3
"""Aims the open scope of the game's window at a soldier's head by looking at the window, as a
person does, and fires: press on the reticle, drag in whole mouse pixels until the head is under
the reticle, hold while the scope's sway brings it onto the middle, release.

usage: aim_by_sight.py WINDOW_ID   (DISPLAY names the server; xdotool moves the mouse)
Exit codes: 0 released on a head, 1 no display / bad use, 2 no head seen (released anyway),
            3 the head never came under the reticle in time (released anyway).

A head is a small patch (a few pixels across, not a speck) of skin-coloured pixels with dark
clothes just below it; the one nearest the reticle (the middle of the window) is the one aimed at. How far one mouse pixel turns
the view is learnt from the drags themselves.
"""
import ctypes
import ctypes.util
import os
import struct
import subprocess
import sys
import time
import zlib

ZPIXMAP = 2
ALL_PLANES = 0xFFFFFFFF
SEARCH_HALF = 130  # pixels around the reticle that are looked at
MIN_HEAD_PIXELS = 6  # a head in the open scope is several pixels across


class XImage(ctypes.Structure):
    _fields_ = [
        ("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int), ("format", ctypes.c_int),
        ("data", ctypes.c_void_p), ("byte_order", ctypes.c_int), ("bitmap_unit", ctypes.c_int),
        ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int), ("depth", ctypes.c_int),
        ("bytes_per_line", ctypes.c_int), ("bits_per_pixel", ctypes.c_int),
    ]


class Screen:
    def __init__(self, window):
        name = ctypes.util.find_library("X11")
        if name is None:
            raise RuntimeError("no libX11")
        self.x = ctypes.CDLL(name)
        self.x.XOpenDisplay.restype = ctypes.c_void_p
        self.x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x.XGetImage.restype = ctypes.POINTER(XImage)
        self.x.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                                     ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        self.x.XFree.argtypes = [ctypes.c_void_p]
        self.display = self.x.XOpenDisplay(None)
        if not self.display:
            raise RuntimeError("cannot open the display")
        self.window = window

    def grab(self, left, top, width, height):
        """Rows of (r, g, b) tuples of the window's area."""
        image = self.x.XGetImage(self.display, self.window, left, top, width, height, ALL_PLANES, ZPIXMAP)
        if not image:
            return None
        img = image.contents
        if img.bits_per_pixel != 32:
            raise RuntimeError(f"unexpected {img.bits_per_pixel} bits per pixel")
        data = ctypes.string_at(img.data, img.bytes_per_line * img.height)
        rows = []
        for y in range(img.height):
            line = data[y * img.bytes_per_line:y * img.bytes_per_line + img.width * 4]
            rows.append([(line[i + 2], line[i + 1], line[i]) for i in range(0, len(line), 4)])
        self.x.XFree(img.data)
        self.x.XFree(image)
        return rows


def is_skin(c):
    r, g, b = c
    return 90 <= r <= 245 and 0.62 * r <= g <= 0.86 * r and 0.42 * r <= b <= 0.72 * r


def is_uniform(c):
    # Clothes are darker than skin and not the hazy blue of the distance; the reticle's lines are
    # near black.
    r, g, b = c
    return 20 < max(c) < 120 and b <= r + 10 and not is_skin(c)


def find_head(rows, centre):
    """The head nearest to centre as (x, y, width, height) in the area's pixels, or None."""
    height, width = len(rows), len(rows[0])
    seen = set()
    best = None
    for y in range(height):
        for x in range(width):
            if (x, y) in seen or not is_skin(rows[y][x]):
                continue
            patch, todo = [], [(x, y)]
            seen.add((x, y))
            while todo:
                px, py = todo.pop()
                patch.append((px, py))
                for nx, ny in ((px + 1, py), (px - 1, py), (px, py + 1), (px, py - 1)):
                    if 0 <= nx < width and 0 <= ny < height and (nx, ny) not in seen and is_skin(rows[ny][nx]):
                        seen.add((nx, ny))
                        todo.append((nx, ny))
            if len(patch) > 400:
                continue  # a wall or the ground, not a head
            bottom = max(p[1] for p in patch)
            xs = sorted(p[0] for p in patch)
            if len(patch) < MIN_HEAD_PIXELS or xs[-1] - xs[0] < 2 or bottom - min(p[1] for p in patch) < 2:
                continue  # a speck on the edge of a marker or a sign, not a head
            mid = xs[len(xs) // 2]
            # The uniform is below the head (the reticle's lines may cross the neck).
            if not any(is_uniform(rows[yy][xx]) for yy in range(bottom + 1, min(height, bottom + 12))
                       for xx in range(max(0, mid - 6), min(width, mid + 7))):
                continue
            cx = sum(p[0] for p in patch) / len(patch)
            cy = sum(p[1] for p in patch) / len(patch)
            d = (cx - centre[0]) ** 2 + (cy - centre[1]) ** 2
            if best is None or d < best[0]:
                best = (d, (cx, cy, xs[-1] - xs[0] + 1, bottom - min(p[1] for p in patch) + 1))
    return None if best is None else best[1]


def dump_png(path, rows):
    """For looking at what was seen: AIM_BY_SIGHT_DUMP=FILE.png keeps the last picture."""
    height, width = len(rows), len(rows[0])
    raw = b"".join(b"\0" + bytes(v for px in row for v in px) for row in rows)

    def chunk(tag, data):
        return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)) +
                chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b""))


def xdotool(*args):
    subprocess.run(["xdotool", *map(str, args)], check=False)


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 1
    window = int(sys.argv[1], 0)
    try:
        screen = Screen(window)
    except RuntimeError as e:
        print(f"aim_by_sight: {e}", file=sys.stderr)
        return 1
    geometry = subprocess.run(["xdotool", "getwindowgeometry", "--shell", str(window)], capture_output=True,
                              text=True).stdout
    size = dict(line.split("=", 1) for line in geometry.split() if "=" in line)
    width, height = int(size.get("WIDTH", 1280)), int(size.get("HEIGHT", 720))
    # The reticle: the window's middle (rows counted from the top).
    rx, ry = width // 2, height // 2 - 1
    left, top = max(0, rx - SEARCH_HALF), max(0, ry - SEARCH_HALF)
    area_w, area_h = min(width - left, 2 * SEARCH_HALF), min(height - top, 2 * SEARCH_HALF)
    centre = (rx - left, ry - top)

    xdotool("mousemove", "--window", window, rx, ry)
    time.sleep(0.2)
    xdotool("mousedown", 1)
    time.sleep(1.5)  # the scope opens
    mouse = [rx, ry]
    pixels_per_step = [8.0, 8.0]  # view pixels one mouse pixel turns; learnt below

    def look():
        rows = screen.grab(left, top, area_w, area_h)
        if rows and os.environ.get("AIM_BY_SIGHT_DUMP"):
            dump_png(os.environ["AIM_BY_SIGHT_DUMP"], rows)
        return find_head(rows, centre) if rows else None

    def settle():
        # The view follows a drag smoothed: wait until the head (nearly) stops moving; the sway
        # alone moves it a little between two looks.
        previous = None
        still = 0
        time.sleep(0.4)
        until = time.monotonic() + 3.0
        while time.monotonic() < until:
            head = look()
            if head is not None and previous is not None and abs(head[0] - previous[0]) + abs(head[1] - previous[1]) < 2.0:
                still += 1
                if still >= 2:
                    return head
            else:
                still = 0
            previous = head
            time.sleep(0.05)
        return previous

    verbose = bool(os.environ.get("AIM_BY_SIGHT_VERBOSE"))
    deadline = time.monotonic() + 25.0
    on_head = 0
    hunted = 0
    status = 2
    head = settle()
    while time.monotonic() < deadline:
        if head is None:
            time.sleep(0.05)
            head = look()
            continue
        status = 3
        error = (head[0] - centre[0], head[1] - centre[1])
        # On the head when the reticle is inside its middle; a whole mouse pixel may turn the view
        # further than that, so after some hunting within one pixel of it the shot is taken there.
        inside = abs(error[0]) <= max(2.5, 0.5 * head[2]) and abs(error[1]) <= max(2.5, 0.5 * head[3])
        near = abs(error[0]) <= 0.8 * pixels_per_step[0] and abs(error[1]) <= 0.8 * pixels_per_step[1]
        hunted = hunted + 1 if near else 0
        if inside or hunted >= 10:
            on_head += 1
            if on_head >= 2 or hunted >= 10:
                xdotool("mouseup", 1)
                return 0
            head = look()
            continue
        on_head = 0
        # Whole mouse pixels toward the head; under most of a step the sway is waited for.
        step = [0, 0]
        for axis in (0, 1):
            # Part of the way only: the scope zooms in on what it is on, so a turn is not linear.
            want = error[axis] / pixels_per_step[axis]
            step[axis] = int(max(-3, min(3, round(0.6 * want)))) if abs(want) >= 0.75 else 0
            if step[axis] == 0 and abs(want) >= 0.75:
                step[axis] = 1 if want > 0 else -1
        if step == [0, 0]:
            head = look()
            continue
        mouse[0] += step[0]
        mouse[1] += step[1]
        if verbose:
            print(f"aim_by_sight: head off by {error[0]:+.1f} {error[1]:+.1f}, drag {step} "
                  f"({pixels_per_step[0]:.1f} {pixels_per_step[1]:.1f} per pixel)", file=sys.stderr)
        xdotool("mousemove", "--window", window, mouse[0], mouse[1])
        before, head = head, settle()
        if head is not None:
            for axis in (0, 1):
                moved = before[axis] - head[axis]
                if abs(moved) > 2.0 and moved * step[axis] > 0:
                    pixels_per_step[axis] = 0.5 * pixels_per_step[axis] + 0.5 * abs(moved / step[axis])
    xdotool("mouseup", 1)
    return status


if __name__ == "__main__":
    sys.exit(main())
