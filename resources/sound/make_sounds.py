#!/usr/bin/python3
"""Make the screen saver's sound cues.

Synthesises every sound effect the game plays and writes them as small
WAV files (PCM, 16-bit signed, mono, 22050 Hz, plain 44-byte header):

    resources/sound/start.wav    a token enters the board
    resources/sound/mu.wav       footstep cue, one per square walked ("tok")
    resources/sound/laser.wav    alternative footstep cue (soft "pew")
    resources/sound/ladder.wav   climbing a ladder
    resources/sound/snake.wav    sliding down a snake (three variants)
    resources/sound/snake2.wav
    resources/sound/snake3.wav
    resources/sound/finish.wav   a token reaches square 100
    resources/default_cue.wav    neutral "ding" played when a cue file is
                                 missing or unreadable (embedded in the
                                 executables)

Only the Python standard library is used and all noise comes from a fixed
seed, so the output is byte-for-byte identical on every run.  Run it from
anywhere:

    /usr/bin/python3 resources/sound/make_sounds.py

Every cue is built from sines with a few soft harmonics and filtered noise,
shaped by simple envelopes, then finished the same way: short raised-cosine
fade-in/out, DC removed, peak normalised to -12 dBFS.
"""

import math
import os
import random
import struct
import wave

RATE = 22050                       # samples per second
PEAK_DBFS = -12.0                  # peak level of every finished cue
FADE_IN = 0.004                    # seconds
FADE_OUT = 0.008                   # seconds
SEED = 20240601                    # base seed for all noise

HERE = os.path.dirname(os.path.abspath(__file__))

# Harmonic recipes: (multiple of the fundamental, relative amplitude).
PURE = ((1, 1.0),)
SOFT = ((1, 1.0), (2, 0.25), (3, 0.08))
WARM = ((1, 1.0), (2, 0.4), (3, 0.2), (4, 0.1))
HOLLOW = ((1, 1.0), (3, 0.18), (5, 0.06))               # soft odd partials
BRASSY = ((1, 1.0), (2, 0.5), (3, 0.35), (4, 0.2), (5, 0.1))
BELL = ((1, 1.0), (2.76, 0.22), (5.40, 0.06))            # inharmonic, bell-like


def note(name):
    """Frequency of a note like 'C5' or 'F#4' (A4 = 440 Hz)."""
    steps = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    semis = steps[name[0]]
    rest = name[1:]
    if rest.startswith("#"):
        semis += 1
        rest = rest[1:]
    elif rest.startswith("b"):
        semis -= 1
        rest = rest[1:]
    semis += (int(rest) - 4) * 12
    return 440.0 * 2.0 ** (semis / 12.0)


def samples(dur):
    """Number of samples in `dur` seconds."""
    return int(round(dur * RATE))


# --------------------------------------------------------------------------
# Signal sources
# --------------------------------------------------------------------------

def oscillator(freq_at, dur, harmonics=SOFT):
    """Sum of sine partials following the frequency curve `freq_at(t)`.

    The phase is accumulated sample by sample, so glides stay smooth.
    Partials that would land near or above Nyquist are left out.
    """
    out = []
    phase = 0.0
    limit = 0.45 * RATE
    for i in range(samples(dur)):
        f = freq_at(i / RATE)
        v = 0.0
        for mult, amp in harmonics:
            if f * mult < limit:
                v += amp * math.sin(mult * phase)
        out.append(v)
        phase += 2.0 * math.pi * f / RATE
    return out


def tone(freq, dur, harmonics=SOFT, vibrato_rate=0.0, vibrato_depth=0.0):
    """A steady pitch; optional vibrato depth is in semitones."""
    def freq_at(t):
        if vibrato_depth:
            return freq * 2.0 ** (vibrato_depth
                                  * math.sin(2 * math.pi * vibrato_rate * t) / 12)
        return freq
    return oscillator(freq_at, dur, harmonics)


def sweep(f0, f1, dur, harmonics=SOFT, vibrato_rate=0.0, vibrato_depth=0.0):
    """An exponential glide from f0 to f1 Hz (equal steps in pitch)."""
    def freq_at(t):
        f = f0 * (f1 / f0) ** min(t / dur, 1.0)
        if vibrato_depth:
            f *= 2.0 ** (vibrato_depth
                         * math.sin(2 * math.pi * vibrato_rate * t) / 12)
        return f
    return oscillator(freq_at, dur, harmonics)


def noise(dur, seed, centre, q=1.0):
    """Band-pass filtered white noise (RBJ biquad), roughly unit peak."""
    rng = random.Random(SEED + seed)
    w0 = 2.0 * math.pi * centre / RATE
    alpha = math.sin(w0) / (2.0 * q)
    a0 = 1.0 + alpha
    b0, b2 = alpha / a0, -alpha / a0
    a1, a2 = -2.0 * math.cos(w0) / a0, (1.0 - alpha) / a0
    x1 = x2 = y1 = y2 = 0.0
    out = []
    for _ in range(samples(dur)):
        x = rng.uniform(-1.0, 1.0)
        y = b0 * x + b2 * x2 - a1 * y1 - a2 * y2
        x2, x1 = x1, x
        y2, y1 = y1, y
        out.append(y)
    return scale_to(out, 1.0)


# --------------------------------------------------------------------------
# Shaping and mixing
# --------------------------------------------------------------------------

def envelope(sig, points):
    """Multiply `sig` by a piecewise-linear envelope.

    `points` is a list of (time in seconds, level); the level is held
    after the last point.
    """
    out = []
    k = 0
    for i, v in enumerate(sig):
        t = i / RATE
        while k + 1 < len(points) and t >= points[k + 1][0]:
            k += 1
        t0, l0 = points[k]
        if k + 1 < len(points):
            t1, l1 = points[k + 1]
            level = l0 + (l1 - l0) * (t - t0) / (t1 - t0) if t1 > t0 else l1
        else:
            level = l0
        out.append(v * level)
    return out


def pluck(sig, attack, tau, release=0.006):
    """Quick linear attack, exponential decay (time constant tau), and a
    short linear release so a note cut off mid-decay ends without a click."""
    n = len(sig)
    n_att = max(1, samples(attack))
    n_rel = max(1, samples(release))
    out = []
    for i, v in enumerate(sig):
        if i < n_att:
            g = i / n_att
        else:
            g = math.exp(-(i - n_att) / (tau * RATE))
        g *= min(1.0, (n - 1 - i) / n_rel)
        out.append(v * g)
    return out


def tremolo(sig, rate, depth):
    """Slow amplitude wobble; depth 0..1."""
    return [v * (1.0 - depth * 0.5 * (1.0 - math.cos(2 * math.pi * rate * i / RATE)))
            for i, v in enumerate(sig)]


def mix(*parts):
    """Mix (start time in seconds, signal, gain) triples into one signal."""
    length = max(samples(start) + len(sig) for start, sig, _ in parts)
    out = [0.0] * length
    for start, sig, gain in parts:
        off = samples(start)
        for i, v in enumerate(sig):
            out[off + i] += gain * v
    return out


def scale_to(sig, peak):
    """Scale so the largest absolute sample equals `peak`."""
    top = max(abs(v) for v in sig) or 1.0
    return [v * peak / top for v in sig]


def finish(sig):
    """Common finishing: fades, DC removal, normalise to PEAK_DBFS.

    The DC offset is taken out under the fade window itself, so the mean
    becomes zero while the first and last samples stay at silence.
    """
    n = len(sig)
    n_in, n_out = samples(FADE_IN), samples(FADE_OUT)
    window = []
    for i in range(n):
        w = 1.0
        if i < n_in:
            w = 0.5 - 0.5 * math.cos(math.pi * i / n_in)
        if n - 1 - i < n_out:
            w *= 0.5 - 0.5 * math.cos(math.pi * (n - 1 - i) / n_out)
        window.append(w)
    faded = [v * w for v, w in zip(sig, window)]
    offset = sum(faded) / sum(window)
    centred = [v - offset * w for v, w in zip(faded, window)]
    return scale_to(centred, 10.0 ** (PEAK_DBFS / 20.0))


def write_wav(path, sig):
    """Write 16-bit mono PCM at RATE with the standard 44-byte header."""
    frames = bytearray()
    for v in sig:
        s = int(round(v * 32767.0))
        frames += struct.pack("<h", max(-32768, min(32767, s)))
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(bytes(frames))


# --------------------------------------------------------------------------
# The cues
# --------------------------------------------------------------------------

def start_cue():
    """A token enters the board: a quick upward blip, then a two-note rise."""
    blip = pluck(sweep(note("A4"), note("E5"), 0.06, PURE), 0.004, 0.03)
    n1 = pluck(tone(note("E5"), 0.16, SOFT), 0.005, 0.07)
    n2 = pluck(tone(note("B5"), 0.34, SOFT), 0.005, 0.12)
    return mix((0.0, blip, 0.5), (0.05, n1, 0.8), (0.17, n2, 1.0))


def mu_cue():
    """Footstep: a short woody "tok" - fast pitch drop plus a tiny knock."""
    body = pluck(sweep(720, 420, 0.09, HOLLOW), 0.002, 0.018)
    knock = pluck(noise(0.03, 1, 1800, q=2.0), 0.001, 0.005)
    return mix((0.0, body, 1.0), (0.0, knock, 0.25))


def laser_cue():
    """Alternative footstep: a soft, short descending "pew"."""
    pew = sweep(1500, 380, 0.14, PURE + ((2, 0.12),))
    return pluck(pew, 0.004, 0.05)


def ladder_cue():
    """Climbing a ladder: rising arpeggio over a faint upward glissando."""
    names = ("C5", "E5", "G5", "C6", "E6", "G6")
    step = 0.075
    parts = []
    for k, name in enumerate(names):
        dur = 0.30 if k == len(names) - 1 else 0.14
        parts.append((k * step, pluck(tone(note(name), dur, SOFT), 0.004, dur / 3), 0.8))
    gliss_len = step * len(names)
    gliss = envelope(sweep(note("C4"), note("C6"), gliss_len, PURE),
                     [(0, 0.0), (0.05, 1.0), (gliss_len - 0.05, 1.0), (gliss_len, 0.0)])
    parts.append((0.0, gliss, 0.15))
    return mix(*parts)


def snake_cue():
    """Snake 1: a plain hiss, then a smooth falling slide."""
    hiss = envelope(noise(0.30, 11, 5200, q=1.2),
                    [(0, 0.0), (0.04, 1.0), (0.22, 0.7), (0.30, 0.0)])
    slide = envelope(sweep(700, 180, 0.50, WARM),
                     [(0, 0.0), (0.02, 1.0), (0.35, 0.8), (0.50, 0.0)])
    return mix((0.0, hiss, 0.45), (0.22, slide, 1.0))


def snake2_cue():
    """Snake 2: three short hiss bursts, then a lower wobbling slide."""
    parts = []
    for k in range(3):
        burst = envelope(noise(0.09, 20 + k, 4200, q=1.5),
                         [(0, 0.0), (0.015, 1.0), (0.09, 0.0)])
        parts.append((k * 0.10, burst, 0.45))
    slide = envelope(sweep(520, 110, 0.55, HOLLOW, vibrato_rate=9.0, vibrato_depth=0.6),
                     [(0, 0.0), (0.02, 1.0), (0.40, 0.8), (0.55, 0.0)])
    parts.append((0.30, slide, 1.0))
    return mix(*parts)


def snake3_cue():
    """Snake 3: a short hiss, three sagging steps down, then a sad slide."""
    hiss = envelope(noise(0.14, 31, 6500, q=0.8),
                    [(0, 0.0), (0.02, 1.0), (0.14, 0.0)])
    parts = [(0.0, hiss, 0.4)]
    t = 0.10
    for name in ("G4", "F#4", "F4"):
        step = envelope(sweep(note(name), note(name) * 0.97, 0.15, BRASSY),
                        [(0, 0.0), (0.015, 1.0), (0.11, 0.7), (0.15, 0.0)])
        parts.append((t, step, 0.7))
        t += 0.16
    slide = envelope(sweep(note("E4"), note("C3"), 0.40, BRASSY,
                           vibrato_rate=6.0, vibrato_depth=0.4),
                     [(0, 0.0), (0.02, 0.8), (0.25, 0.7), (0.40, 0.0)])
    parts.append((t, slide, 0.7))
    return mix(*parts)


def finish_cue():
    """A token reaches square 100: "ta-ta-ta-taaa" into a held major chord."""
    parts = []
    for k in range(3):
        parts.append((k * 0.09, pluck(tone(note("G5"), 0.08, WARM), 0.004, 0.05), 0.8))
    hold = 0.55
    chord_env = [(0, 0.0), (0.01, 1.0), (0.15, 0.8), (hold - 0.15, 0.6), (hold, 0.0)]
    for name, gain in (("C6", 0.8), ("E5", 0.45), ("G5", 0.45)):
        held = envelope(tone(note(name), hold, WARM, vibrato_rate=5.5, vibrato_depth=0.08),
                        chord_env)
        parts.append((0.29, held, gain))
    return mix(*parts)


def default_cue():
    """Neutral fallback "ding": a bell-like sine with a quick decay."""
    return pluck(tone(note("A5"), 0.25, BELL), 0.003, 0.07)


CUES = {
    "start.wav": start_cue,
    "mu.wav": mu_cue,
    "laser.wav": laser_cue,
    "ladder.wav": ladder_cue,
    "snake.wav": snake_cue,
    "snake2.wav": snake2_cue,
    "snake3.wav": snake3_cue,
    "finish.wav": finish_cue,
    os.path.join(os.pardir, "default_cue.wav"): default_cue,
}


def main():
    for name, make in CUES.items():
        path = os.path.normpath(os.path.join(HERE, name))
        sig = finish(make())
        write_wav(path, sig)
        print(f"{os.path.relpath(path, os.path.dirname(os.path.dirname(HERE)))}: "
              f"{1000.0 * len(sig) / RATE:.0f} ms")


if __name__ == "__main__":
    main()
