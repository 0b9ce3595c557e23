#!/usr/bin/env python3
"""Synthesises hexpop's sound effects and music loop into data/sounds/.

Each sound is a short recipe at the bottom of this file, built from a few parts: oscillators
with pitch sweeps and decaying partials, envelopes, seeded noise, state-variable filters,
plucked strings, echo and a small reverb. Noise is seeded per sound, so running this again
writes the same bytes unless a recipe changed. The WAV files are committed: builds never
need Python.

    python3 tools/sounds/make_sounds.py            # write every sound and README.md
    python3 tools/sounds/make_sounds.py pop coin   # only these
    python3 tools/sounds/make_sounds.py --check    # report levels of the files on disk

Output: 16-bit mono WAV, 44.1 kHz for effects, 22.05 kHz for the music loop.
Standard library only.
"""

import argparse
import math
import os
import random
import struct
import sys
import wave

SR = 44100
TAU = 2 * math.pi
OUT_DIR = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", "..", "data", "sounds"))
PEAK_LIMIT_DB = -1.0

# ---------------------------------------------------------------------------------------------
# Toolkit. A buffer is a list of floats in -1..1; times are in seconds; a frequency or a filter
# cutoff is either a number or a function of time.


def samples(dur, sr=SR):
    return max(0, int(round(dur * sr)))


def at(value, t):
    return value(t) if callable(value) else value


def glide(f0, f1, tau):
    """Starts at f0 and settles exponentially on f1 (time constant tau): pops, thumps."""
    return lambda t: f1 + (f0 - f1) * math.exp(-t / tau)


def sweep(f0, f1, dur):
    """Exponential sweep from f0 to f1 over dur, then holds f1."""
    return lambda t: f0 * (f1 / f0) ** min(t / dur, 1.0)


def path(*points):
    """Piecewise-exponential curve through (time, value) points, for filter and pitch paths."""

    def f(t):
        if t <= points[0][0]:
            return points[0][1]
        for (t0, v0), (t1, v1) in zip(points, points[1:]):
            if t <= t1:
                return v0 * (v1 / v0) ** ((t - t0) / (t1 - t0))
        return points[-1][1]

    return f


def note(name):
    """'A4' -> 440 Hz; sharps as 'C#5', flats as 'Eb4'."""
    names = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    semis = names[name[0]]
    rest = name[1:]
    while rest and rest[0] in "#b":
        semis += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    return 440.0 * 2 ** ((semis + 12 * (int(rest) - 4)) / 12)


def tone(freq, dur, partials=((1, 1.0),), sr=SR, vibrato=(0, 0)):
    """Sum of sine partials over a (possibly moving) fundamental.

    A partial is (ratio, amplitude) or (ratio, amplitude, decay time): higher partials that die
    sooner are what makes a struck or plucked sound. vibrato is (rate Hz, depth in cents).
    """
    n = samples(dur, sr)
    out = [0.0] * n
    parts = [(p[0], p[1], p[2] if len(p) > 2 else None) for p in partials]
    phases = [0.0] * len(parts)
    vib_rate, vib_cents = vibrato
    nyquist = 0.45 * sr
    for i in range(n):
        t = i / sr
        f = at(freq, t)
        if vib_cents:
            f *= 2 ** (vib_cents * math.sin(TAU * vib_rate * t) / 1200)
        s = 0.0
        for k, (ratio, amp, decay) in enumerate(parts):
            fk = f * ratio
            phases[k] += TAU * fk / sr
            if fk < nyquist:
                a = amp if decay is None else amp * math.exp(-t / decay)
                s += a * math.sin(phases[k])
        out[i] = s
    return out


def noise(dur, rng, sr=SR):
    return [rng.uniform(-1.0, 1.0) for _ in range(samples(dur, sr))]


def env(dur, attack, decay, sr=SR, hold=0.0, release=0.01):
    """Percussive envelope: raised-cosine attack, optional hold, exponential decay, and a short
    release so that a note cut before it has died away ends without a click."""
    n = samples(dur, sr)
    out = [0.0] * n
    rel = samples(min(release, dur / 2), sr)
    for i in range(n):
        t = i / sr
        if t < attack:
            out[i] = 0.5 - 0.5 * math.cos(math.pi * t / attack)
        elif t < attack + hold:
            out[i] = 1.0
        else:
            out[i] = math.exp(-(t - attack - hold) / decay)
        if i >= n - rel:
            out[i] *= 0.5 - 0.5 * math.cos(math.pi * (n - i) / rel)
    return out


def shape(dur, points, sr=SR):
    """Piecewise-linear envelope through (time, level) points."""
    n = samples(dur, sr)
    out = [0.0] * n
    j = 0
    for i in range(n):
        t = i / sr
        while j < len(points) - 2 and t > points[j + 1][0]:
            j += 1
        (t0, v0), (t1, v1) = points[j], points[j + 1]
        out[i] = v1 if t >= t1 else v0 if t <= t0 else v0 + (v1 - v0) * (t - t0) / (t1 - t0)
    return out


def mul(a, b):
    n = min(len(a), len(b))
    return [a[i] * b[i] for i in range(n)]


def scale(a, g):
    return [x * g for x in a]


def place(dst, src, t, gain=1.0, sr=SR):
    """Adds src into dst starting at time t, growing dst as needed."""
    start = samples(t, sr)
    end = start + len(src)
    if end > len(dst):
        dst.extend([0.0] * (end - len(dst)))
    for i, x in enumerate(src):
        dst[start + i] += gain * x
    return dst


def mix(*layers, sr=SR):
    """mix((buffer, time, gain), ...)"""
    out = []
    for buf, t, g in layers:
        place(out, buf, t, g, sr)
    return out


def svf(x, cutoff, q=0.707, mode="low", sr=SR):
    """State-variable filter (trapezoidal form, stable at any cutoff); mode low, band or high."""
    out = [0.0] * len(x)
    ic1 = ic2 = 0.0
    k = 1.0 / q
    const = not callable(cutoff)
    g = math.tan(math.pi * min(cutoff, 0.49 * sr) / sr) if const else 0.0
    for i, v0 in enumerate(x):
        if not const and i % 16 == 0:
            g = math.tan(math.pi * min(cutoff(i / sr), 0.49 * sr) / sr)
        a1 = 1.0 / (1.0 + g * (g + k))
        v3 = v0 - ic2
        v1 = a1 * ic1 + g * a1 * v3
        v2 = ic2 + g * v1
        ic1 = 2 * v1 - ic1
        ic2 = 2 * v2 - ic2
        out[i] = v2 if mode == "low" else v1 if mode == "band" else v0 - k * v1 - v2
    return out


def highpass1(x, cutoff, sr=SR):
    """One-pole high-pass: takes out rumble and DC."""
    a = math.exp(-TAU * cutoff / sr)
    out = [0.0] * len(x)
    prev_x = prev_y = 0.0
    for i, v in enumerate(x):
        prev_y = a * (prev_y + v - prev_x)
        prev_x = v
        out[i] = prev_y
    return out


def echo(x, delay, feedback, wet, sr=SR, tail=True, circular=False):
    """Feedback delay. circular treats x as a loop (the echoes of its end sound at its start)."""
    d = max(1, samples(delay, sr))
    if circular:
        looped = echo(x + x, delay, feedback, wet, sr, tail=False)
        return looped[len(x):]
    n = len(x) + (int(d * math.log(0.001) / math.log(feedback)) if tail and feedback > 0 else 0)
    buf = x + [0.0] * (n - len(x))
    line = [0.0] * d
    out = [0.0] * n
    for i in range(n):
        j = i % d
        delayed = line[j]
        line[j] = buf[i] + delayed * feedback
        out[i] = buf[i] + wet * delayed
    return out


def reverb(x, wet=0.25, size=1.0, damp=0.4, sr=SR, tail=1.2, circular=False):
    """A small Schroeder room: four damped combs into two all-passes."""
    if circular:
        looped = reverb(x + x, wet, size, damp, sr, tail=0)
        return looped[len(x):]
    rate = sr / 44100
    combs = [int(c * size * rate) for c in (1116, 1188, 1277, 1356)]
    alls = [int(a * rate) for a in (556, 441)]
    n = len(x) + samples(tail, sr)
    src = x + [0.0] * (n - len(x))
    wet_sum = [0.0] * n
    feedback = 0.78
    for d in combs:
        line = [0.0] * d
        low = 0.0
        for i in range(n):
            j = i % d
            y = line[j]
            low = y * (1 - damp) + low * damp
            line[j] = src[i] * 0.25 + low * feedback
            wet_sum[i] += y
    for d in alls:
        line = [0.0] * d
        for i in range(n):
            j = i % d
            y = line[j]
            line[j] = wet_sum[i] + y * 0.5
            wet_sum[i] = y - 0.5 * wet_sum[i]
    return [src[i] + wet * wet_sum[i] for i in range(n)]


def pluck(freq, dur, rng, sr=SR, sustain=0.996, brightness=0.5):
    """Karplus-Strong string: a burst of soft noise circulating in a tuned, damped delay."""
    period = sr / freq - 0.5  # the averaging filter adds half a sample of delay
    d = int(period)
    frac = period - d
    size = d + 2
    line = [0.0] * size
    # Excitation: noise softened by a one-pole low-pass (lower brightness, rounder pluck).
    lp = 0.0
    for i in range(size):
        lp += (0.1 + 0.9 * brightness) * (rng.uniform(-1, 1) - lp)
        line[i] = lp
    mean = sum(line) / size
    line = [v - mean for v in line]
    n = samples(dur, sr)
    out = [0.0] * n
    attack = max(1, samples(0.003, sr))  # a plectrum, not a step: no click at the onset
    w = 0
    prev = 0.0
    for i in range(n):
        r0 = line[(w - d) % size]
        r1 = line[(w - d - 1) % size]
        y = r0 + frac * (r1 - r0)
        v = sustain * 0.5 * (y + prev)
        prev = y
        line[w] = v
        out[i] = y * min(1.0, i / attack)
        w = (w + 1) % size
    return out


def saturate(x, drive):
    """Soft clipping (tanh), gain-matched at low levels."""
    return [math.tanh(drive * v) / drive for v in x]


def fade(x, fade_in=0.0, fade_out=0.005, sr=SR):
    n = len(x)
    fi, fo = samples(fade_in, sr), samples(fade_out, sr)
    y = list(x)
    for i in range(min(fi, n)):
        y[i] *= i / fi
    for i in range(min(fo, n)):
        y[n - 1 - i] *= i / fo
    return y


def trim(x, threshold_db=-70.0):
    """Drops the silent tail of a decaying sound."""
    limit = 10 ** (threshold_db / 20) * max(1e-9, max(abs(v) for v in x))
    end = len(x)
    while end > 1 and abs(x[end - 1]) < limit:
        end -= 1
    return x[:end]


def normalize(x, peak_db):
    peak = max(abs(v) for v in x) or 1.0
    g = 10 ** (peak_db / 20) / peak
    return [v * g for v in x]


def finish(x, peak_db=-3.0, sr=SR):
    """Common last steps of an effect: no rumble, silent tail cut, click-free end, level."""
    x = highpass1(x, 35, sr)
    x = trim(x)
    x = fade(x, fade_out=0.01, sr=sr)
    return normalize(x, peak_db)


# Timbres shared by several sounds.

BELL = ((1, 1.0, 0.5), (2, 0.3, 0.22), (3, 0.12, 0.12), (4.07, 0.09, 0.05), (6.8, 0.035, 0.02))
CHIME = ((1, 1.0, 0.6), (2, 0.45, 0.3), (3, 0.25, 0.18), (4, 0.14, 0.1), (5.02, 0.08, 0.06))
SOFT_SQUARE = ((1, 1.0), (2, 0.12), (3, 0.28), (5, 0.1), (7, 0.04))
WOOD = ((1, 1.0, 0.09), (2.76, 0.45, 0.035), (5.40, 0.2, 0.015), (8.93, 0.07, 0.008))


def struck(freq, dur, partials, attack=0.002, sr=SR, vibrato=(0, 0)):
    """A struck or plucked note: the partials carry their own decays; dur damps it."""
    return mul(tone(freq, dur, partials, sr, vibrato), env(dur, attack, 1e9, sr, release=0.08))


def click(rng, dur=0.004, cutoff=2500, q=0.8, decay=0.0012, sr=SR):
    """A short filtered noise transient: the contact at the start of a hit."""
    return mul(svf(noise(dur, rng, sr), cutoff, q, "band", sr), env(dur, 0.0002, decay, sr))


def sparkle(rng, start, end, count, lo=3500, hi=8000, amp=0.1, sr=SR):
    """Tiny high pings scattered over a span: glitter over coins, stars and wins."""
    out = []
    for _ in range(count):
        f = rng.uniform(lo, hi)
        ping = mul(tone(f, 0.12, ((1, 1.0, 0.03),), sr), env(0.12, 0.001, 1e9, sr))
        place(out, ping, rng.uniform(start, end), amp * rng.uniform(0.5, 1.0), sr)
    return out


# ---------------------------------------------------------------------------------------------
# Recipes. Each returns (buffer, sample rate); the description goes into data/sounds/README.md.

RECIPES = {}


def sound(name, description):
    def register(fn):
        RECIPES[name] = (fn, description)
        return fn

    return register


def bubble_pop(pitch, rng):
    # The body: a sine that falls fast from almost two octaves up, like a bubble's skin letting go.
    body = mul(tone(glide(pitch * 2.4, pitch, 0.014), 0.16, ((1, 1.0), (2, 0.1, 0.015))),
               env(0.16, 0.0012, 0.03))
    droplet = mul(tone(glide(pitch * 4.0, pitch * 2.6, 0.01), 0.05), env(0.05, 0.0008, 0.009))
    air = mul(svf(noise(0.06, rng), 3200, 1.2, "band"), env(0.06, 0.002, 0.015))
    return finish(mix((click(rng, 0.005, 3000, 0.7, 0.0009), 0, 0.55), (body, 0.0005, 1.0),
                      (droplet, 0.001, 0.22), (air, 0.002, 0.18)), -3.0), SR


@sound("pop", "bubble pops: soft falling sine with a click (pop2 higher, pop3 lower, for variety)")
def pop():
    return bubble_pop(620, random.Random(1))


@sound("pop2", "bubble pop, a little higher")
def pop2():
    return bubble_pop(740, random.Random(2))


@sound("pop3", "bubble pop, a little lower")
def pop3():
    return bubble_pop(530, random.Random(3))


@sound("bounce", "ball bouncing off a wall: rubbery wooden knock")
def bounce():
    rng = random.Random(10)
    f = 300
    knock = struck(glide(f * 1.3, f, 0.01), 0.35, WOOD, 0.0008)
    thump = mul(tone(glide(150, 85, 0.02), 0.12), env(0.12, 0.001, 0.03))
    return finish(mix((knock, 0, 1.0), (thump, 0, 0.55), (click(rng, 0.004, 3500, 0.9), 0, 0.35)), -4.0), SR


@sound("stick", "ball settling into the cluster: soft muffled thud")
def stick():
    rng = random.Random(11)
    body = mul(tone(glide(260, 170, 0.02), 0.18, ((1, 1.0), (2.3, 0.25, 0.02))), env(0.18, 0.001, 0.045))
    felt = mul(svf(noise(0.05, rng), 900, 0.8), env(0.05, 0.001, 0.012))
    return finish(mix((body, 0, 1.0), (felt, 0, 0.5), (click(rng, 0.003, 2200, 0.8), 0, 0.2)), -5.0), SR


@sound("drop", "loose bubbles falling away: playful descending bloop")
def drop():
    dur = 0.42
    slide = tone(path((0, 820), (0.06, 700), (0.34, 230)), dur, ((1, 1.0), (2, 0.18), (3, 0.05)), vibrato=(9, 25))
    return finish(mul(slide, shape(dur, [(0, 0), (0.012, 1), (0.2, 0.7), (dur, 0)])), -4.0), SR


@sound("shoot", "shooting a ball: airy whoosh with a soft launch thump")
def shoot():
    rng = random.Random(20)
    dur = 0.36
    air = svf(noise(dur, rng), path((0, 380), (0.16, 3000), (dur, 2000)), 1.6, "band")
    air = mul(air, shape(dur, [(0, 0), (0.07, 1), (0.16, 0.55), (dur, 0)]))
    body = mul(svf(noise(dur, rng), 1200, 0.7), shape(dur, [(0, 0), (0.05, 0.6), (0.2, 0)]))
    thump = mul(tone(glide(230, 95, 0.025), 0.1), env(0.1, 0.001, 0.03))
    return finish(svf(mix((air, 0, 1.0), (body, 0, 0.4), (thump, 0, 0.5)), 8000, 0.7), -4.0), SR


@sound("swish", "panel or menu sliding: light quick swoosh")
def swish():
    rng = random.Random(21)
    dur = 0.3
    centre = path((0, 700), (0.13, 4200), (dur, 1500))
    # Two band-passes in a row: a focused rush of air rather than hiss.
    band = svf(svf(noise(dur, rng), centre, 1.1, "band"), centre, 1.1, "band")
    band = svf(band, 7000, 0.7)
    hump = [math.sin(math.pi * i / len(band)) ** 2 for i in range(len(band))]
    return finish(mul(band, hump), -6.0), SR


@sound("swap", "swapping the next ball: two quick rising blips")
def swap():
    rng = random.Random(22)
    blip = lambda f: mul(tone(f, 0.09, ((1, 1.0), (2, 0.15, 0.02), (3, 0.1, 0.01))), env(0.09, 0.002, 0.025))
    return finish(mix((blip(note("E5")), 0, 1.0), (blip(note("A5")), 0.075, 0.9),
                      (click(rng, 0.003, 4000), 0, 0.15)), -5.0), SR


def combo_note(name, k):
    rng = random.Random(30 + k)
    f = note(name)
    ring = struck(f, 1.0, BELL, 0.0015)
    layers = [(ring, 0, 1.0), (click(rng, 0.003, 5000, 1.0, 0.0008), 0, 0.12)]
    if k >= 4:  # the higher combos shine with an octave above
        layers.append((struck(f * 2, 0.6, BELL[:3], 0.002), 0.0, 0.18 + 0.05 * (k - 4)))
    x = echo(mix(*layers), 0.115, 0.28, 0.3)
    return finish(x, -3.0), SR


for _k, _name in enumerate(["C5", "D5", "E5", "G5", "A5", "C6"], start=1):
    sound(f"combo{_k}", f"combo note {_k} of 6, rising on a pentatonic scale ({_name}): marimba-bell")(
        lambda _name=_name, _k=_k: combo_note(_name, _k))


@sound("win", "level won: cheerful rising chime jingle with a held chord and glitter")
def win():
    rng = random.Random(40)
    lead = []
    for t, n, g in [(0.0, "G4", 0.8), (0.11, "C5", 0.85), (0.22, "E5", 0.9), (0.33, "G5", 0.95),
                    (0.5, "E5", 0.7), (0.61, "G5", 0.85)]:
        place(lead, struck(note(n), 0.5, CHIME, 0.002), t, g)
    place(lead, struck(note("C6"), 1.6, CHIME, 0.002), 0.76, 1.0)
    chord = []
    for n in ("C4", "E4", "G4", "C5"):
        place(chord, mul(tone(note(n), 1.7, ((1, 1.0), (2, 0.2), (3, 0.05))),
                         env(1.7, 0.02, 0.6)), 0.76, 0.22)
    bass = mul(tone(note("C3"), 1.2, ((1, 1.0), (2, 0.3), (3, 0.1))), env(1.2, 0.01, 0.35))
    glitter = sparkle(rng, 0.8, 1.7, 14, 3000, 7000, 0.12)
    x = mix((lead, 0, 1.0), (chord, 0, 1.0), (bass, 0.76, 0.45), (glitter, 0, 1.0))
    return finish(reverb(x, 0.22, 1.0, 0.45, tail=1.0), -2.5), SR


@sound("lose", "level lost: soft, slow falling motif")
def lose():
    motif = []
    steps = [(0.0, "G4", 0.32), (0.32, "Eb4", 0.32), (0.64, "D4", 0.32)]
    soft = ((1, 1.0), (2, 0.22), (3, 0.07), (4, 0.03))
    for t, n, d in steps:
        body = tone(note(n), d + 0.25, soft, vibrato=(5, 6))
        motif = place(motif, mul(body, shape(d + 0.25, [(0, 0), (0.025, 1), (d, 0.6), (d + 0.25, 0)])), t)
    last = 1.3
    sag = lambda t: note("C4") * 2 ** (-0.45 * max(0.0, t - 0.5) / 12)  # a slight sigh downwards
    tail = mul(tone(sag, last, soft, vibrato=(4.5, 8)),
               shape(last, [(0, 0), (0.03, 1), (0.5, 0.7), (last, 0)]))
    place(motif, tail, 0.96)
    pad = []
    for n in ("C3", "Eb3", "G3"):
        swell = shape(last, [(0, 0), (0.2, 1), (last, 0)])
        place(pad, mul(tone(note(n), last, ((1, 1.0), (2, 0.1))), swell), 0, 0.18)
    x = mix((motif, 0, 1.0), (pad, 0.96, 1.0))
    x = svf(x, 2400, 0.7)
    return finish(reverb(x, 0.2, 0.9, 0.5, tail=0.8), -4.0), SR


@sound("coin", "coin collected: bright two-note ding with sparkle")
def coin():
    rng = random.Random(50)
    first = mul(tone(note("B5"), 0.09, SOFT_SQUARE), env(0.09, 0.001, 0.05))
    second = mul(tone(note("E6"), 0.55, SOFT_SQUARE), env(0.55, 0.001, 0.16))
    second = svf(second, 6000, 0.7)
    ring = struck(note("E7"), 0.4, ((1, 1.0, 0.12),), 0.001)
    glitter = sparkle(rng, 0.1, 0.45, 7, 4500, 9000, 0.1)
    return finish(mix((first, 0, 0.8), (second, 0.075, 1.0), (ring, 0.075, 0.12), (glitter, 0, 1.0)), -4.0), SR


@sound("star", "star earned: quick glissando into a shimmering chime chord")
def star():
    rng = random.Random(51)
    run = []
    for i, n in enumerate(["C6", "D6", "E6", "G6", "A6", "C7"]):
        place(run, struck(note(n), 0.25, BELL[:3], 0.001), i * 0.032, 0.4 + 0.05 * i)
    chord = []
    for n, g in (("E6", 1.0), ("B6", 0.6), ("G#6", 0.45)):
        place(chord, struck(note(n), 1.3, CHIME, 0.002, vibrato=(6, 4)), 0, g)
    x = mix((run, 0, 1.0), (chord, 0.2, 0.8), (sparkle(rng, 0.25, 1.1, 10, 5000, 10000, 0.08), 0, 1.0))
    return finish(reverb(x, 0.25, 0.8, 0.4, tail=0.8), -4.0), SR


@sound("click", "interface button: crisp, short tap")
def click_ui():
    rng = random.Random(60)
    tick = mul(tone(1900, 0.04, ((1, 1.0), (2.4, 0.3))), env(0.04, 0.0005, 0.007))
    body = mul(tone(glide(900, 600, 0.005), 0.04), env(0.04, 0.0005, 0.006))
    return finish(mix((click(rng, 0.003, 4500, 0.9, 0.0006), 0, 0.6), (tick, 0, 0.6), (body, 0, 0.5)), -8.0), SR


@sound("popup", "dialog opening: soft rising bloop")
def popup():
    dur = 0.22
    up = tone(sweep(300, 640, 0.1), dur, ((1, 1.0), (2, 0.2), (3, 0.06)))
    return finish(mul(up, shape(dur, [(0, 0), (0.006, 1), (0.1, 0.7), (dur, 0)])), -6.0), SR


@sound("close", "dialog closing: soft falling bloop")
def close():
    dur = 0.2
    down = tone(sweep(620, 290, 0.1), dur, ((1, 1.0), (2, 0.2), (3, 0.06)))
    return finish(mul(down, shape(dur, [(0, 0), (0.006, 1), (0.09, 0.65), (dur, 0)])), -6.0), SR


@sound("warning", "few moves left: gentle two-tone alert, twice")
def warning():
    alert = ((1, 1.0), (2, 0.14), (3, 0.11), (5, 0.04))
    ding = lambda n: mul(tone(note(n), 0.4, alert), env(0.4, 0.005, 0.14))
    x = mix((ding("E5"), 0, 1.0), (ding("C#5"), 0.18, 0.9), (ding("E5"), 0.46, 0.95), (ding("C#5"), 0.64, 0.85))
    return finish(reverb(svf(x, 3500, 0.7), 0.12, 0.7, 0.5, tail=0.5), -4.0), SR


@sound("tick", "timer or counter tick: small wood block")
def tick():
    rng = random.Random(70)
    block = struck(1500, 0.08, ((1, 1.0, 0.014), (2.3, 0.35, 0.007), (4.1, 0.1, 0.004)), 0.0005)
    return finish(mix((block, 0, 1.0), (click(rng, 0.002, 5000, 0.8, 0.0005), 0, 0.3)), -8.0), SR


@sound("bomb", "bomb ball exploding: round boom with crackle")
def bomb():
    rng = random.Random(80)
    dur = 1.2
    blast = mul(svf(noise(dur, rng), glide(4000, 170, 0.14), 0.8), env(dur, 0.002, 0.32))
    thump = mul(tone(glide(120, 38, 0.07), 0.6, ((1, 1.0), (2, 0.2))), env(0.6, 0.002, 0.2))
    crackle = []
    t = 0.04
    while t < 0.75:
        place(crackle, click(rng, 0.003, rng.uniform(2000, 5000), 1.0, 0.0008), t, rng.uniform(0.2, 0.5) * (1 - t))
        t += rng.uniform(0.01, 0.05) * (1 + 3 * t)
    x = saturate(mix((blast, 0, 1.0), (thump, 0, 0.9), (crackle, 0, 1.0)), 1.6)
    return finish(reverb(x, 0.15, 1.1, 0.6, tail=0.6), -2.5), SR


@sound("black_hole", "a ball swallowed by a black hole: swirling fall into a deep gulp")
def black_hole():
    rng = random.Random(83)
    dur = 0.9
    # The swirl: a falling tone whose wobble quickens as it spirals in.
    fall = path((0, 880), (0.55, 140), (dur, 70))
    wobble = lambda t: fall(t) * (1 + 0.06 * math.sin(TAU * (6 * t + 9 * t * t)))
    swirl = tone(wobble, dur, ((1, 1.0), (2, 0.3), (3, 0.12)))
    swirl = mul(swirl, shape(dur, [(0, 0), (0.04, 0.8), (0.45, 1.0), (0.75, 0.5), (dur, 0)]))
    rush = svf(noise(dur, rng), path((0, 3500), (0.6, 300), (dur, 150)), 2.5, "band")
    rush = mul(rush, shape(dur, [(0, 0), (0.1, 1), (0.6, 0.6), (dur, 0)]))
    gulp = mul(tone(glide(140, 45, 0.06), 0.35, ((1, 1.0), (2, 0.15))), env(0.35, 0.004, 0.1))
    x = mix((swirl, 0, 0.7), (rush, 0, 0.5), (gulp, 0.55, 0.9))
    return finish(reverb(x, 0.2, 1.0, 0.5, tail=0.5), -3.5), SR


@sound("zap", "thunder sweeping a row: electric crackle racing past, with a buzzing bolt")
def zap():
    rng = random.Random(84)
    dur = 0.55
    # The bolt: a buzzy tone (odd partials) that flickers on and off as it races across.
    flicker = lambda t: 0.55 + 0.45 * math.sin(TAU * (38 * t + 3 * math.sin(TAU * 7 * t)))
    buzz = tone(path((0, 180), (0.3, 240), (dur, 150)), dur, ((1, 1.0), (3, 0.5), (5, 0.3), (7, 0.18)))
    buzz = mul(buzz, [flicker(i / SR) for i in range(len(buzz))])
    buzz = mul(buzz, shape(dur, [(0, 0), (0.02, 0.8), (0.3, 0.6), (dur, 0)]))
    hiss = svf(noise(dur, rng), path((0, 1800), (0.25, 6000), (dur, 2500)), 1.4, "band")
    hiss = mul(hiss, shape(dur, [(0, 0), (0.01, 1), (0.35, 0.5), (dur, 0)]))
    crackle = []
    t = 0.0
    while t < dur - 0.05:
        place(crackle, click(rng, 0.003, rng.uniform(2500, 7000), 1.0, 0.0007), t, rng.uniform(0.3, 0.8) * (1 - t / dur))
        t += rng.uniform(0.008, 0.03)
    x = saturate(mix((buzz, 0, 0.5), (hiss, 0, 0.6), (crackle, 0, 0.9)), 1.3)
    return finish(reverb(x, 0.12, 0.8, 0.5, tail=0.3), -4.0), SR


@sound("booster", "booster activated: rising shimmer into a sparkling arpeggio")
def booster():
    rng = random.Random(81)
    dur = 0.6
    saw = tuple((k, 1.0 / k) for k in range(1, 8))
    rise = svf(tone(sweep(220, 880, 0.45), dur, saw), sweep(500, 5000, 0.45), 1.2)
    rise = mul(rise, shape(dur, [(0, 0), (0.3, 0.8), (0.45, 1.0), (dur, 0)]))
    arp = []
    for i, n in enumerate(["C6", "E6", "G6", "C7"]):
        place(arp, struck(note(n), 0.5, BELL[:3], 0.001), i * 0.06, 0.7)
    x = mix((rise, 0, 0.7), (arp, 0.45, 1.0), (sparkle(rng, 0.5, 0.9, 6, 5000, 9000, 0.1), 0, 1.0))
    return finish(reverb(x, 0.2, 0.8, 0.4, tail=0.7), -3.5), SR


@sound("unlock", "something new unlocked: two bright bell notes over a soft shimmer")
def unlock():
    rng = random.Random(82)
    dur = 1.0
    shimmer = mul(svf(noise(dur, rng), 7000, 2.0, "band"), shape(dur, [(0, 0), (0.25, 1), (dur, 0)]))
    x = mix((struck(note("G5"), 0.8, CHIME, 0.002), 0, 0.8), (struck(note("D6"), 1.0, CHIME, 0.002), 0.13, 1.0),
            (struck(note("G6"), 0.8, BELL[:2], 0.002), 0.13, 0.25), (shimmer, 0, 0.05))
    return finish(reverb(x, 0.25, 0.9, 0.4, tail=0.8), -4.0), SR


@sound("bug_hit", "a falling ball hitting a bug: a round bonk and a startled buzz")
def bug_hit():
    rng = random.Random(90)
    bonk = struck(glide(520, 380, 0.015), 0.25, WOOD, 0.0008)
    buzz = tone(lambda t: 210 * (1 + 0.04 * math.sin(TAU * 28 * t)), 0.3, tuple((k, 0.7 / k) for k in range(1, 9)))
    buzz = mul(svf(buzz, 1800, 1.4), shape(0.3, [(0, 0), (0.03, 0.5), (0.18, 0.35), (0.3, 0)]))
    return finish(mix((bonk, 0, 1.0), (buzz, 0.04, 0.45), (click(rng, 0.003, 3000, 0.9), 0, 0.3)), -4.0), SR


@sound("bug_gone", "a bug flying off: a buzz rising and fading away")
def bug_gone():
    dur = 0.5
    f = path((0, 180), (dur, 420))
    buzz = tone(lambda t: f(t) * (1 + 0.05 * math.sin(TAU * 32 * t)), dur, tuple((k, 0.7 / k) for k in range(1, 9)))
    buzz = mul(svf(buzz, path((0, 1200), (dur, 2600)), 1.3), shape(dur, [(0, 0), (0.05, 0.9), (0.2, 0.7), (dur, 0)]))
    return finish(buzz, -6.0), SR


@sound("pot_splash", "a ball splashing into a pot: a watery plop with droplets")
def pot_splash():
    rng = random.Random(91)
    plop = mul(tone(glide(900, 260, 0.03), 0.2, ((1, 1.0), (2, 0.12))), env(0.2, 0.001, 0.05))
    wash = mul(svf(noise(0.35, rng), path((0, 2500), (0.35, 900)), 0.9, "band"), env(0.35, 0.003, 0.09))
    drops = []
    for i in range(4):
        f = rng.uniform(1300, 2200)
        place(drops, mul(tone(glide(f * 1.5, f, 0.008), 0.06), env(0.06, 0.0008, 0.012)), 0.08 + 0.05 * i, 0.3)
    return finish(mix((plop, 0, 1.0), (wash, 0, 0.35), (drops, 0, 1.0)), -4.0), SR


@sound("boiling", "a pot bubbling: soft bubbles rising one after another")
def boiling():
    rng = random.Random(92)
    x = []
    t = 0.0
    while t < 1.0:
        f = rng.uniform(380, 900)
        b = mul(tone(glide(f * 0.7, f * 1.4, 0.02), 0.07), env(0.07, 0.002, 0.02))
        place(x, b, t, rng.uniform(0.3, 0.7) * math.sin(math.pi * min(t, 1.0)) + 0.1)
        t += rng.uniform(0.03, 0.09)
    return finish(svf(x, 3000, 0.7), -7.0), SR


@sound("hit", "the level-complete window landing: a warm thump with a bright tap")
def hit():
    rng = random.Random(93)
    thump = mul(tone(glide(180, 70, 0.03), 0.3, ((1, 1.0), (2, 0.25))), env(0.3, 0.001, 0.08))
    tap = struck(note("G5"), 0.35, BELL[:3], 0.001)
    return finish(mix((thump, 0, 1.0), (tap, 0.005, 0.35), (click(rng, 0.004, 2500, 0.8), 0, 0.4)), -4.0), SR


@sound("wheel", "the wheel of balls turning: a short wooden creak")
def wheel():
    rng = random.Random(94)
    dur = 0.45
    # A creak is a fast train of tiny knocks whose rate bends.
    x = []
    t = 0.0
    rate = path((0, 70), (0.2, 120), (dur, 60))
    while t < dur - 0.02:
        place(x, struck(rng.uniform(700, 900), 0.02, WOOD[:2], 0.0004), t, 0.5 + 0.5 * math.sin(math.pi * t / dur))
        t += 1.0 / rate(t)
    return finish(svf(x, 2500, 0.9), -7.0), SR


@sound("spark", "a spark: a crackling fizz")
def spark():
    rng = random.Random(95)
    dur = 0.35
    fizz = mul(svf(noise(dur, rng), 6000, 1.5, "band"), env(dur, 0.001, 0.09))
    x = [(fizz, 0, 0.5)]
    for i in range(6):
        x.append((click(rng, 0.002, rng.uniform(4000, 8000), 1.0, 0.0005), rng.uniform(0, 0.25), 0.5))
    return finish(mix(*x), -6.0), SR


@sound("scoring", "the score counting up: a run of quick soft ticks rising in pitch")
def scoring():
    x = []
    for i in range(10):
        place(x, struck(900 * 2 ** (i / 24), 0.05, BELL[:2], 0.0005), i * 0.045, 0.6 + 0.03 * i)
    return finish(x, -7.0), SR


@sound("applause", "applause: a crowd clapping, swelling and settling")
def applause():
    rng = random.Random(96)
    dur = 2.0
    x = []
    for _ in range(260):
        t = rng.uniform(0, dur - 0.05)
        clap = mul(svf(noise(0.03, rng), rng.uniform(1200, 2600), 1.2, "band"), env(0.03, 0.0008, 0.006))
        place(x, clap, t, math.sin(math.pi * t / dur) ** 0.7 * rng.uniform(0.4, 1.0))
    return finish(reverb(x, 0.2, 0.9, 0.5, tail=0.4), -2.5), SR


@sound("out_of_moves", "no moves left: a short falling uh-oh of two notes")
def out_of_moves():
    tone_set = ((1, 1.0), (2, 0.3), (3, 0.12))
    a = mul(tone(note("E5"), 0.22, tone_set), env(0.22, 0.004, 0.08))
    b = mul(tone(path((0, note("B4")), (0.4, note("G4"))), 0.5, tone_set, vibrato=(5, 6)), env(0.5, 0.004, 0.18))
    return finish(reverb(mix((a, 0, 0.9), (b, 0.2, 1.0)), 0.15, 0.7, 0.5, tail=0.5), -4.0), SR


@sound("coins_drop", "coins dropping: a cascade of small bright clinks")
def coins_drop():
    rng = random.Random(97)
    x = []
    t = 0.0
    for i in range(9):
        f = rng.uniform(2600, 4200)
        place(x, struck(f, 0.25, ((1, 1.0, 0.06), (2.76, 0.4, 0.03), (5.4, 0.2, 0.015)), 0.0005), t, 1.0 - 0.07 * i)
        t += rng.uniform(0.04, 0.1)
    return finish(reverb(x, 0.15, 0.6, 0.4, tail=0.4), -5.0), SR


# The music loop: 8 bars of 4/4 at 80 beats a minute (24 s), a warm pad on a gentle chord
# progression, a soft bass, a plucked pentatonic melody with echo, and a quiet shaker. Notes
# that ring past the end sound at the start instead, and the echo and reverb run around the
# loop, so it repeats without a seam.

MUSIC_SR = 22050
BPM = 80
BEAT = 60.0 / BPM
BARS = 8

CHORDS = [  # (bass root, pad voicing), one per bar
    ("C3", ["G3", "C4", "E4", "B4"]),  # Cmaj7
    ("A2", ["A3", "C4", "E4", "G4"]),  # Am7
    ("F2", ["F3", "A3", "C4", "E4"]),  # Fmaj7
    ("G2", ["G3", "B3", "D4", "A4"]),  # Gadd9
    ("C3", ["G3", "C4", "E4", "B4"]),  # Cmaj7
    ("E2", ["G3", "B3", "D4", "E4"]),  # Em7
    ("F2", ["F3", "A3", "C4", "E4"]),  # Fmaj7
    ("G2", ["G3", "C4", "D4", "G4"]),  # Gsus4 (resolves to C at the top of the loop)
]

MELODY = [  # (beat, note, beats)
    (0, "E5", 1), (1, "G5", 0.5), (1.5, "A5", 0.5), (2, "G5", 1), (3, "E5", 0.5), (3.5, "D5", 0.5),
    (4, "C5", 1.5), (5.5, "E5", 0.5), (6, "A4", 1), (7, "C5", 1),
    (8, "A4", 0.5), (8.5, "C5", 0.5), (9, "E5", 1), (10, "G5", 1.5), (11.5, "E5", 0.5),
    (12, "D5", 1), (13, "B4", 0.5), (13.5, "D5", 0.5), (14, "G5", 2),
    (16, "E5", 0.5), (16.5, "G5", 0.5), (17, "C6", 1), (18, "G5", 1), (19, "E5", 1),
    (20, "D5", 0.5), (20.5, "E5", 0.5), (21, "G5", 1.5), (22.5, "B4", 0.5), (23, "D5", 1),
    (24, "C5", 1), (25, "A4", 0.5), (25.5, "C5", 0.5), (26, "E5", 1.5), (27.5, "D5", 0.5),
    (28, "D5", 1.5), (29.5, "C5", 0.5), (30, "D5", 2),
]


def wavetable(partials, size=2048):
    table = [0.0] * size
    for k, a in partials:
        for i in range(size):
            table[i] += a * math.sin(TAU * k * i / size)
    return table


def table_osc(table, freq, dur, sr, phase=0.0):
    n = samples(dur, sr)
    size = len(table)
    step = freq * size / sr
    pos = phase * size
    out = [0.0] * n
    for i in range(n):
        j = int(pos)
        frac = pos - j
        a = table[j % size]
        out[i] = a + frac * (table[(j + 1) % size] - a)
        pos += step
        if pos >= size:
            pos -= size
    return out


def fold(buf, length):
    """Adds whatever rings past the loop's end onto its start."""
    out = buf[:length] + [0.0] * max(0, length - len(buf))
    for i in range(length, len(buf)):
        out[i % length] += buf[i]
    return out


@sound("music", "calm music loop, 24 s, seamless: pad, soft bass, plucked melody (22.05 kHz)")
def music():
    sr = MUSIC_SR
    rng = random.Random(90)
    length = samples(BARS * 4 * BEAT, sr)
    bar = 4 * BEAT

    # Pad: two slightly detuned soft saws per note, swelling in and ringing over the bar line.
    pad_table = wavetable([(k, 1.0 / k ** 1.3) for k in range(1, 12)])
    pad = []
    for b, (_, voicing) in enumerate(CHORDS):
        dur = bar + 1.2
        swell = shape(dur, [(0, 0), (0.6, 1), (bar, 0.85), (dur, 0)], sr)
        for n in voicing:
            for cents, ph in ((-7, 0.0), (7, 0.37)):
                osc = table_osc(pad_table, note(n) * 2 ** (cents / 1200), dur, sr, ph + rng.random())
                place(pad, mul(osc, swell), b * bar, 0.07, sr)
    pad = fold(pad, length)
    # A slowly breathing low-pass keeps the pad warm; its cycle divides the loop evenly.
    pad = svf(pad + pad, lambda t: 1100 + 500 * math.sin(TAU * t / (2 * bar)), 0.6, "low", sr)[length:]

    # Bass: round sine with a touch of harmonics, on beats 1 and 3 (root, then fifth).
    bass = []
    bass_timbre = ((1, 1.0), (2, 0.35), (3, 0.12))
    for b, (root, _) in enumerate(CHORDS):
        f = note(root)
        for beat, ratio, d in ((0, 1.0, 1.8), (2, 1.5, 1.6)):
            body = mul(tone(f * ratio, d, bass_timbre, sr),
                       shape(d, [(0, 0), (0.01, 1), (d * 0.6, 0.6), (d, 0)], sr))
            place(bass, body, b * bar + beat * BEAT, 0.32 if beat == 0 else 0.22, sr)
    bass = fold(bass, length)

    # Melody: a plucked string with a dotted-eighth echo around the loop.
    lead = []
    for beat, n, beats in MELODY:
        ring = pluck(note(n), beats * BEAT + 1.5, rng, sr, sustain=0.997, brightness=0.45)
        ring = fade(ring, fade_out=0.4, sr=sr)
        place(lead, ring, beat * BEAT, 0.5, sr)
    lead = fold(lead, length)
    lead = echo(lead, 0.75 * BEAT, 0.35, 0.4, sr, circular=True)

    # Shaker: very quiet filtered noise on the eighths, the off-beats a little lighter.
    shaker = []
    for i in range(BARS * 8):
        hit = mul(svf(noise(0.08, rng, sr), 7000, 1.2, "high", sr), env(0.08, 0.004, 0.018, sr))
        place(shaker, hit, i * BEAT / 2, 0.05 if i % 2 else 0.075, sr)
    shaker = fold(shaker, length)

    x = [pad[i] + bass[i] + lead[i] + shaker[i] for i in range(length)]
    x = reverb(x, 0.18, 1.0, 0.5, sr, circular=True)
    x = highpass1(x + x, 30, sr)[length:]
    return normalize(x, -5.0), sr


# ---------------------------------------------------------------------------------------------


def write_wav(file, x, sr):
    frames = struct.pack("<%dh" % len(x), *(max(-32767, min(32767, int(round(v * 32767)))) for v in x))
    with wave.open(file, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(sr)
        w.writeframes(frames)


def read_wav(file):
    with wave.open(file, "rb") as w:
        sr, n, width, ch = w.getframerate(), w.getnframes(), w.getsampwidth(), w.getnchannels()
        data = w.readframes(n)
    assert width == 2 and ch == 1, f"{file}: expected 16-bit mono"
    return [v / 32768 for v in struct.unpack("<%dh" % n, data)], sr


def db(v):
    return 20 * math.log10(v) if v > 0 else -math.inf


def levels(x):
    peak = max(abs(v) for v in x)
    rms = math.sqrt(sum(v * v for v in x) / len(x))
    clipped = sum(1 for v in x if abs(v) >= 32767 / 32768)
    return peak, rms, clipped


def check():
    ok = True
    total = 0
    print(f"{'file':16} {'rate':>6} {'length':>7} {'peak dB':>8} {'rms dB':>7}")
    for f in sorted(os.listdir(OUT_DIR)):
        if not f.endswith(".wav"):
            continue
        p = os.path.join(OUT_DIR, f)
        total += os.path.getsize(p)
        x, sr = read_wav(p)
        peak, rms, clipped = levels(x)
        # Effects start and end at silence; the loop's end must meet its start.
        if f == "music.wav":
            steps = sorted(abs(x[i + 1] - x[i]) for i in range(len(x) - 1))
            edges = abs(x[0] - x[-1]) > steps[int(len(steps) * 0.999)]
        else:
            edges = abs(x[0]) > 0.01 or abs(x[-1]) > 0.01
        bad = db(peak) > PEAK_LIMIT_DB or clipped or edges
        ok &= not bad
        print(f"{f:16} {sr:6} {len(x) / sr:6.2f}s {db(peak):8.1f} {db(rms):7.1f}{'  <- check' if bad else ''}")
    print(f"total {total / 1e6:.2f} MB")
    return ok


def write_readme():
    lines = [
        "# Sounds",
        "",
        "Made by `tools/sounds/make_sounds.py` from the recipes in it (run it again after changing",
        "one; it writes the same bytes for unchanged recipes). 16-bit mono WAV, effects at 44.1 kHz,",
        "the music loop at 22.05 kHz. Peaks stay below -1 dBFS. Scenes and code name a sound by",
        "its file name without the extension.",
        "",
        "| name | length | what it is |",
        "| --- | --- | --- |",
    ]
    for name, (_, desc) in RECIPES.items():
        with wave.open(os.path.join(OUT_DIR, name + ".wav"), "rb") as w:
            length = w.getnframes() / w.getframerate()
        lines.append(f"| `{name}` | {length:.2f} s | {desc} |")
    with open(os.path.join(OUT_DIR, "README.md"), "w") as f:
        f.write("\n".join(lines) + "\n")


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("names", nargs="*", help="sounds to make (default: all)")
    ap.add_argument("--check", action="store_true", help="report levels of the files on disk")
    args = ap.parse_args()
    if args.check:
        return 0 if check() else 1
    unknown = [n for n in args.names if n not in RECIPES]
    if unknown:
        print("unknown sounds: " + ", ".join(unknown), file=sys.stderr)
        return 2
    os.makedirs(OUT_DIR, exist_ok=True)
    for name in args.names or RECIPES:
        x, sr = RECIPES[name][0]()
        write_wav(os.path.join(OUT_DIR, name + ".wav"), x, sr)
        print(f"{name:10} {len(x) / sr:5.2f} s")
    write_readme()
    return 0 if check() else 1


if __name__ == "__main__":
    sys.exit(main())
