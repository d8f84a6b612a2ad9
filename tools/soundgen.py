#!/usr/bin/env python3
"""Makes the game's sounds from the recipes in content/sounds/ (the README there gives the format).

  soundgen.py effect RECIPE OUT.ogg [--levels FILE]     one effect, mono
  soundgen.py music RECIPE OUT.ogg [--levels FILE]      one seamless music loop, stereo
  soundgen.py voices TABLE LOCALE OUT.audio [--levels FILE]   one caller's voice pack
  soundgen.py levels FILE... [--levels OUT]             a table of the measured loudness and peaks

Every sound is drawn by sox, mixed, cut and measured here, and normalised to one loudness (after
ITU-R BS.1770: K-weighted, gated) with its peak kept under -1 dBFS after encoding.
"""

import argparse
import array
import ast
import concurrent.futures
import datetime
import json
import math
import operator
import os
import re
import subprocess
import sys
import tempfile
import zlib

RATE = 44100
PEAK_CEILING_DB = -1.0
TARGETS = {"effect": -14.0, "music": -16.0, "voice": -16.0}
LOOP_CROSSFADE_S = 0.06
INSTRUMENTS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "sounds", "instruments.txt")


class RecipeError(Exception):
    pass


def strip_comment(line):
    """A comment starts at a '#' that begins a word and is followed by a blank: F#4 is a note."""
    return re.split(r"(?:^|\s)#(?:\s|$)", line, maxsplit=1)[0]


def run(args, **kw):
    result = subprocess.run(args, stdout=subprocess.PIPE, stderr=subprocess.PIPE, **kw)
    if result.returncode != 0:
        raise RecipeError("%s failed: %s" % (args[0], result.stderr.decode(errors="replace").strip()))
    return result.stdout


# ---------------------------------------------------------------- pitches and chords

NOTE_NAMES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
NOTE_RE = re.compile(r"^([A-G])(#|b)?(-?\d)$")
CHORD_RE = re.compile(r"^([A-G](?:#|b)?)([a-z0-9#]*)(?:/([A-G](?:#|b)?))?$")
QUALITIES = {
    "": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10), "maj7": (0, 4, 7, 11), "m7": (0, 3, 7, 10),
    "6": (0, 4, 7, 9), "m6": (0, 3, 7, 9), "9": (0, 4, 7, 10, 14), "add9": (0, 4, 7, 14), "m9": (0, 3, 7, 10, 14),
    "maj9": (0, 4, 7, 11, 14), "dim": (0, 3, 6), "dim7": (0, 3, 6, 9), "m7b5": (0, 3, 6, 10), "aug": (0, 4, 8),
    "sus2": (0, 2, 7), "sus4": (0, 5, 7), "7sus4": (0, 5, 7, 10), "5": (0, 7),
}


def pitch_class(name):
    pc = NOTE_NAMES[name[0]]
    if len(name) > 1:
        pc += 1 if name[1] == "#" else -1
    return pc % 12


def note_number(token):
    m = NOTE_RE.match(token)
    if not m:
        return None
    return 12 * (int(m.group(3)) + 1) + pitch_class(m.group(1) + (m.group(2) or ""))


def hz(number):
    return 440.0 * 2 ** ((number - 69) / 12.0)


class Chord:
    def __init__(self, symbol):
        m = CHORD_RE.match(symbol)
        if not m or m.group(2) not in QUALITIES:
            raise RecipeError("unknown chord %r" % symbol)
        self.root = pitch_class(m.group(1))
        self.intervals = QUALITIES[m.group(2)]
        self.bass = pitch_class(m.group(3)) if m.group(3) else self.root

    def tone(self, degree, octave):
        """A chord tone by its degree over the root, as players name them (1 root, 3 third, 5 fifth,
        7 seventh, 8 the root an octave up); a degree the chord lacks falls back to the major scale's."""
        shift, base = divmod(degree - 1, 7)
        wanted = {0: (0,), 1: (2, 1), 2: (4, 3, 5, 2), 3: (5,), 4: (7, 6, 8), 5: (9,), 6: (10, 11)}[base]
        members = [i % 12 for i in self.intervals]
        found = next((w for w in wanted if w in members), None)
        interval = found if found is not None else (0, 2, 4, 5, 7, 9, 10)[base]
        return 12 * (octave + 1) + self.root + interval + 12 * shift

    def bass_note(self, octave):
        return 12 * (octave + 1) + self.bass

    def voicing(self, center):
        """Every member placed within a fifth of the centre: neighbouring chords move little."""
        notes = []
        for interval in self.intervals:
            pc = (self.root + interval) % 12
            n = center - 6 + (pc - (center - 6)) % 12
            notes.append(n)
        return sorted(set(notes))


# ---------------------------------------------------------------- arithmetic in instrument templates

_OPS = {ast.Add: operator.add, ast.Sub: operator.sub, ast.Mult: operator.mul, ast.Div: operator.truediv,
        ast.Pow: operator.pow, ast.USub: operator.neg}
_FUNCS = {"min": min, "max": max}


def evaluate(expression, names):
    def walk(node):
        if isinstance(node, ast.Expression):
            return walk(node.body)
        if isinstance(node, ast.Constant) and isinstance(node.value, (int, float)):
            return node.value
        if isinstance(node, ast.Name) and node.id in names:
            return names[node.id]
        if isinstance(node, ast.BinOp) and type(node.op) in _OPS:
            return _OPS[type(node.op)](walk(node.left), walk(node.right))
        if isinstance(node, ast.UnaryOp) and type(node.op) in _OPS:
            return _OPS[type(node.op)](walk(node.operand))
        if isinstance(node, ast.Call) and isinstance(node.func, ast.Name) and node.func.id in _FUNCS:
            return _FUNCS[node.func.id](*[walk(a) for a in node.args])
        raise RecipeError("unsupported expression %r" % expression)

    return walk(ast.parse(expression, mode="eval"))


def expand(template, f, samples):
    names = {"f": f, "d": samples / RATE, "n": samples}

    def one(match):
        expr = match.group(1)
        if expr == "n":
            return "%ds" % samples
        value = evaluate(expr, names)
        return ("%.4f" % value).rstrip("0").rstrip(".") if isinstance(value, float) else str(value)

    return re.sub(r"\{([^}]*)\}", one, template).split()


def load_instruments(path=INSTRUMENTS):
    table = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = strip_comment(line).strip()
            if not line:
                continue
            name, _, template = line.partition(":")
            table[name.strip()] = template.strip()
    return table


# ---------------------------------------------------------------- recipes

class Voice:
    def __init__(self, instrument, options, tokens, line):
        self.instrument = instrument
        self.vol = float(options.get("vol", 1.0))
        self.pan = float(options.get("pan", 0.0))
        self.ring = float(options.get("ring", 0.0))
        self.octave = int(options.get("oct", 4))
        self.center = note_number(options["center"]) if "center" in options else 12 * (self.octave + 1) + 7
        self.start = float(options.get("at", 0.0))
        self.repeat = int(options.get("repeat", 1))  # an effect's pattern played this many times
        self.step = int(options.get("step", 1))  # grid steps that one token lasts
        self.tokens = tokens
        self.line = line


class Layer:
    def __init__(self, options, effects, speech=None):
        self.at = float(options.get("at", 0.0))
        self.vol = float(options.get("vol", 1.0))
        self.pan = float(options.get("pan", 0.0))
        self.effects = effects
        self.speech = speech  # espeak-ng's voice, speed and pitch, when the layer is spoken


class Recipe:
    def __init__(self, path):
        self.path = path
        self.bpm = 120.0
        self.meter = 4
        self.grid = 4
        self.swing = 0.5
        self.bars = None
        self.channels = None
        self.master = []
        self.chords = []  # one symbol per bar, or several that share the bar
        self.voices = []
        self.layers = []
        self.parse()

    def parse(self):
        current = None  # the list that an indented line continues
        with open(self.path, encoding="utf-8") as f:
            for number, raw in enumerate(f, 1):
                line = strip_comment(raw).rstrip()
                if not line.strip():
                    continue
                try:
                    if raw[0] in " \t":
                        if current is None:
                            raise RecipeError("an indented line continues nothing")
                        current.extend(line.split())
                        continue
                    current = self.statement(line.split())
                except (RecipeError, ValueError, KeyError) as e:
                    raise RecipeError("%s:%d: %s" % (self.path, number, e))

    def statement(self, words):
        key, rest = words[0], words[1:]
        if key in ("bpm", "swing"):
            setattr(self, key, float(rest[0]))
        elif key in ("meter", "grid", "bars", "channels"):
            setattr(self, key, int(rest[0]))
        elif key == "master":
            self.master.extend(rest)
            return self.master
        elif key == "chords":
            self.chords.extend(rest)
            return self.chords
        elif key == "voice":
            head, tokens = split_colon(rest)
            voice = Voice(head[0], options(head[1:]), tokens, words)
            self.voices.append(voice)
            return voice.tokens
        elif key == "sound":
            head, effects = split_colon(rest)
            layer = Layer(options(head), effects)
            self.layers.append(layer)
            return layer.effects
        elif key == "speak":
            head, tail = split_colon(rest)
            opts = options(head)
            speech = {"voice": opts.pop("voice", "en-us"), "speed": opts.pop("speed", "150"),
                      "pitch": opts.pop("pitch", "50")}
            words, effects = (tail[:tail.index("|")], tail[tail.index("|") + 1:]) if "|" in tail else (tail, [])
            speech["text"] = " ".join(words)
            self.layers.append(Layer(opts, effects, speech))
        else:
            raise RecipeError("unknown statement %r" % key)
        return None

    # Time: a grid step is a fraction of a beat; swing delays every second step.
    def step_seconds(self):
        return 60.0 / self.bpm / self.grid

    def step_time(self, k):
        pair, odd = divmod(k, 2)
        return (2 * pair + (2 * self.swing if odd else 0)) * self.step_seconds()

    def bar_steps(self):
        return self.meter * self.grid

    def loop_steps(self):
        return self.bars * self.bar_steps()

    def chord_at(self, step):
        if not self.chords:
            return None
        bars = [b for b in " ".join(self.chords).split("|") if b.strip()]
        bar = bars[(step // self.bar_steps()) % len(bars)].split()
        within = step % self.bar_steps()
        return Chord(bar[within * len(bar) // self.bar_steps()])


def split_colon(words):
    if ":" not in words:
        raise RecipeError("missing ':'")
    i = words.index(":")
    return words[:i], words[i + 1:]


def options(words):
    if len(words) % 2:
        raise RecipeError("options come in pairs: %s" % " ".join(words))
    return {words[i]: words[i + 1] for i in range(0, len(words), 2)}


# ---------------------------------------------------------------- notes of a voice

TONE_RE = re.compile(r"^(\d+)([\^_]*)$")
VELOCITY = {"!": 1.35, "?": 0.6}


def voice_events(recipe, voice, cycles):
    """(start step, length in steps, pitches, velocity) of every note, over `cycles` loops."""
    tokens = [t for t in voice.tokens if t != "|"] * voice.repeat
    length = len(tokens) * voice.step
    if recipe.bars:
        total = recipe.loop_steps()
        if total % length:
            raise RecipeError("%s: %d steps do not divide the loop's %d" % (" ".join(voice.line[:3]), length, total))
        steps = total * cycles
    else:
        steps = length
    events = []
    for k in range(0, steps, voice.step):
        token = tokens[(k % length) // voice.step]
        if token == "-":
            if events and events[-1][0] + events[-1][1] == k:
                events[-1][1] += voice.step
            continue
        if token == ".":
            continue
        velocity = 1.0
        while token and token[-1] in VELOCITY:
            velocity *= VELOCITY[token[-1]]
            token = token[:-1]
        pitches = []
        for part in token.split("+"):
            pitches.extend(token_pitches(recipe, voice, part, k))
        events.append([k, voice.step, pitches, velocity])
    return events


def token_pitches(recipe, voice, token, step):
    n = note_number(token)
    if n is not None:
        return [n]
    if token in ("x", "X"):
        return [None]
    chord = recipe.chord_at(step)
    if token in ("c", "r", "b"):
        if chord is None:
            raise RecipeError("chord tone without chords")
        if token == "c":
            return chord.voicing(voice.center)
        if token == "b":
            return [chord.bass_note(voice.octave)]
        return [chord.root + 12 * (voice.octave + 1)]
    m = TONE_RE.match(token)
    if m:
        if chord is None:
            raise RecipeError("chord tone without chords")
        shift = 12 * (m.group(2).count("^") - m.group(2).count("_"))
        return [chord.tone(int(m.group(1)), voice.octave) + shift]
    raise RecipeError("unknown note %r" % token)


def voice_tracks(recipe, voice, cycles, end_sample):
    """The notes as monophonic tracks of (start sample, samples, pitch, velocity): no two overlap."""
    notes = []
    offset = voice.start
    for start, length, pitches, velocity in voice_events(recipe, voice, cycles):
        t0 = offset + recipe.step_time(start)
        t1 = offset + recipe.step_time(start + length) + voice.ring * recipe.step_seconds()
        s0, s1 = round(t0 * RATE), round(t1 * RATE)
        if end_sample is not None:
            s1 = min(s1, end_sample)
        for p in pitches:
            if s1 > s0:
                notes.append((s0, s1, p, velocity))
    tracks = []
    for note in sorted(notes):
        for track in tracks:
            if track[-1][1] <= note[0]:
                track.append(note)
                break
        else:
            tracks.append([note])
    return tracks


def track_chains(track, template, instrument):
    args, at = [], 0
    for s0, s1, pitch, velocity in track:
        if s0 > at:
            args += ["synth", "%ds" % (s0 - at), "sine", "0", ":"]
        args += expand(template, hz(pitch) if pitch is not None else 0.0, s1 - s0)
        if velocity != 1.0:
            args += ["vol", "%.3f" % velocity]
        args.append(":")
        at = s1
    if not args:
        raise RecipeError("instrument %s has no notes" % instrument)
    return args[:-1]


# ---------------------------------------------------------------- rendering

def pan_gains(pan):
    angle = (max(-1.0, min(1.0, pan)) + 1) * math.pi / 4
    return math.cos(angle), math.sin(angle)


def read_f32(path):
    samples = array.array("f")
    with open(path, "rb") as f:
        samples.frombytes(f.read())
    if sys.byteorder != "little":
        samples.byteswap()
    return samples


def write_f32(path, samples):
    out = array.array("f", samples)
    if sys.byteorder != "little":
        out.byteswap()
    with open(path, "wb") as f:
        f.write(out.tobytes())


def raw_args(channels, rate=RATE):
    return ["-t", "raw", "-e", "floating-point", "-b", "32", "-r", str(rate), "-c", str(channels)]


def render_mix(recipe, instruments, work, channels, cycles, end_sample):
    """Draws every track and layer, then mixes them (panned) through the master effects to raw floats."""
    inputs, gains = [], []
    for vi, voice in enumerate(recipe.voices):
        if voice.instrument not in instruments:
            raise RecipeError("unknown instrument %r" % voice.instrument)
        template = instruments[voice.instrument]
        for ti, track in enumerate(voice_tracks(recipe, voice, cycles, end_sample)):
            path = os.path.join(work, "v%d_%d.wav" % (vi, ti))
            run(["sox", "-R", "-r", str(RATE), "-c", "1", "-n", "-e", "floating-point", "-b", "32", path] +
                track_chains(track, template, voice.instrument))
            inputs.append(path)
            gains.append((voice.vol, voice.pan))
    for li, layer in enumerate(recipe.layers):
        path = os.path.join(work, "l%d.wav" % li)
        effects = list(layer.effects)
        if layer.at > 0:
            effects += ["pad", "%.5f" % layer.at]
        if layer.speech:
            spoken = os.path.join(work, "l%d_speech.wav" % li)
            sp = layer.speech
            run(["espeak-ng", "-v", sp["voice"], "-s", sp["speed"], "-p", sp["pitch"], "-w", spoken, sp["text"]])
            source = [spoken]
        else:
            source = ["-r", str(RATE), "-c", "1", "-n"]
        run(["sox", "-R"] + source + ["-r", str(RATE), "-e", "floating-point", "-b", "32", path] + effects)
        inputs.append(path)
        gains.append((layer.vol, layer.pan))
    if not inputs:
        raise RecipeError("the recipe makes no sound")
    # sox mixes in fixed point: the gains add up to at most one half, so nothing clips before the
    # loudness is set.
    total = sum(v for v, _ in gains)
    scale = 0.5 / total
    columns = []
    for side in range(channels):
        terms = []
        for i, (vol, pan) in enumerate(gains):
            g = vol * scale * (pan_gains(pan)[side] * math.sqrt(2) if channels == 2 else 1.0)
            terms.append("%dv%.5f" % (i + 1, g))
        columns.append(",".join(terms))
    mixed = os.path.join(work, "mix.f32")
    merge = ["-M"] if len(inputs) > 1 else []
    # An effect gets room for its echoes to die away; a loop is cut to exactly its two cycles.
    tail = ["pad", "0", "1.5"] if end_sample is None else ["pad", "0", "%ds" % end_sample]
    cut = [] if end_sample is None else ["trim", "0", "%ds" % end_sample]
    run(["sox", "-R"] + merge + inputs + raw_args(channels) + [mixed, "remix"] + columns + tail + recipe.master + cut)
    return read_f32(mixed)


def seamless_loop(mix, channels, loop_frames):
    """The second of two rendered cycles, its end blended into the end of the first: the last sample
    leads into the first as the music itself does, with no step for the ear to catch."""
    if len(mix) < 2 * loop_frames * channels:
        raise RecipeError("the mix is shorter than two loops")
    n = loop_frames * channels
    out = mix[n:2 * n]
    fade = int(LOOP_CROSSFADE_S * RATE)
    for i in range(fade):
        w = 0.5 - 0.5 * math.cos(math.pi * (i + 1) / (fade + 1))
        frame = loop_frames - fade + i
        for c in range(channels):
            j = frame * channels + c
            out[j] = out[j] * (1 - w) + mix[j] * w
    return out


def trimmed_effect(mix, channels):
    """Cuts the silent tail and eases both ends to zero, so that an effect starts and stops cleanly."""
    peak = max(max(mix), -min(mix))
    if peak <= 0:
        raise RecipeError("the effect is silent")
    floor = peak * 10 ** (-60 / 20)
    end = len(mix)
    chunk = 512 * channels
    while end > 0:
        block = mix[max(0, end - chunk):end]
        if max(block) > floor or -min(block) > floor:
            break
        end -= len(block)
    for i in range(end - 1, max(0, end - chunk) - 1, -1):
        if abs(mix[i]) > floor:
            end = i + 1
            break
    end += (-end) % channels
    out = mix[:end]
    frames = end // channels
    ease(out, channels, 0, min(frames, int(0.001 * RATE)), rising=True)
    fade = min(frames, int(0.012 * RATE))
    ease(out, channels, frames - fade, fade, rising=False)
    return out


def ease(samples, channels, first, count, rising):
    for i in range(count):
        w = 0.5 - 0.5 * math.cos(math.pi * (i + 1) / (count + 1))
        if not rising:
            w = 1 - w
        for c in range(channels):
            samples[(first + i) * channels + c] *= w


# ---------------------------------------------------------------- measuring

K_WEIGHTING = [  # the two stages of the loudness filter, at 48 kHz
    ["biquad", "1.53512485958697", "-2.69169618940638", "1.19839281085285", "1", "-1.69065929318241",
     "0.73248077421585"],
    ["biquad", "1", "-2", "1", "1", "-1.99004745483398", "0.99007225036621"],
]


def loudness(path, channels, rate=RATE, input_type=None):
    """Integrated loudness in LUFS, gated as the standard says; a sound shorter than one 400 ms block
    is measured over its whole length."""
    source = raw_args(channels, rate) + [path] if input_type is None else [path]
    weighted = run(["sox"] + source + raw_args(channels, 48000) + ["-", "rate", "-v", "48k"] + K_WEIGHTING[0] +
                   K_WEIGHTING[1])
    samples = array.array("f")
    samples.frombytes(weighted)
    hop = 4800  # 100 ms
    frames = len(samples) // channels
    if frames == 0:
        return float("-inf")
    power = []
    for start in range(0, frames, hop):
        stop = min(frames, start + hop)
        chunk = samples[start * channels:stop * channels]
        power.append((math.fsum(map(operator.mul, chunk, chunk)), stop - start))
    if frames < 4 * hop:
        blocks = [sum(p for p, _ in power) / frames]
    else:
        blocks = [sum(p for p, _ in power[i:i + 4]) / (4 * hop) for i in range(len(power) - 3)]

    def lufs(mean_square):
        return -0.691 + 10 * math.log10(mean_square) if mean_square > 0 else float("-inf")

    gated = [b for b in blocks if lufs(b) > -70]
    if not gated:
        return float("-inf")
    relative = lufs(sum(gated) / len(gated)) - 10
    gated = [b for b in gated if lufs(b) > relative]
    return lufs(sum(gated) / len(gated))


def decoded_peak_db(path):
    samples = array.array("f")
    samples.frombytes(run(["sox", path, "-t", "raw", "-e", "floating-point", "-b", "32", "-"]))
    peak = max(max(samples), -min(samples)) if samples else 0.0
    return 20 * math.log10(peak) if peak > 0 else float("-inf")


def db(x):
    return 20 * math.log10(x) if x > 0 else float("-inf")


# How far a sound may be limited to reach its loudness when its peaks would pass the ceiling first.
LIMIT_CAP_DB = {"effect": 9.0, "music": 6.0, "voice": 12.0}


def peak_of(samples):
    return db(max(max(samples), -min(samples)))


def limit_needed(samples_path, samples, channels, rate, kind):
    """The limiter's threshold (dB under the peak) that lets the sound reach its target, or None."""
    measured, peak = loudness(samples_path, channels, rate), peak_of(samples)
    deficit = TARGETS[kind] - measured - (PEAK_CEILING_DB - 0.5 - peak)
    if deficit <= 0.5 or LIMIT_CAP_DB[kind] <= 0:
        return None
    return -min(deficit + 1.0, LIMIT_CAP_DB[kind])


def limit(source, out, channels, rate, peak, threshold):
    """A fast peak limiter: the peak first brought to just under full scale, then held to the threshold."""
    run(["sox"] + raw_args(channels, rate) + [source] + raw_args(channels, rate) + [
        out, "vol", "%.3fdB" % (-0.1 - peak), "compand", "0,0.05",
        "-90,-90,%.2f,%.2f,0,%.2f" % (threshold, threshold, threshold), "0", "-90", "0.001"])


def levelled(source, channels, rate, kind, work):
    """The sound ready for its final gain: limited first when its peaks would keep it from its target.
    Returns the path, the gain and the loudness before the gain."""
    samples = read_f32(source)
    threshold = limit_needed(source, samples, channels, rate, kind)
    if threshold is not None:
        limited = os.path.join(work, os.path.basename(source) + ".limited.f32")
        limit(source, limited, channels, rate, peak_of(samples), threshold)
        source, samples = limited, read_f32(limited)
    measured, peak = loudness(source, channels, rate), peak_of(samples)
    gain = min(TARGETS[kind] - measured, PEAK_CEILING_DB - 0.5 - peak)
    return source, gain, measured


def encode_checked(source, out, gain, encode):
    """Encodes, then lowers the gain while the decoded peak (lossy coding can raise it) passes the ceiling."""
    for _ in range(4):
        encode(source, out, gain)
        decoded = decoded_peak_db(out)
        if decoded <= PEAK_CEILING_DB - 0.05:
            return gain, decoded
        gain -= decoded - PEAK_CEILING_DB + 0.2
    raise RecipeError("the peak of %s stays above %.1f dBFS" % (os.path.basename(out), PEAK_CEILING_DB))


def normalise_and_encode(samples, channels, work, out, kind, encode):
    """Sets the loudness to the kind's target, with the decoded peak under the ceiling."""
    final = os.path.join(work, "final.f32")
    write_f32(final, samples)
    if kind == "music":  # limited, when it had to be, before the loop was cut
        source, measured = final, loudness(final, channels)
        gain = min(TARGETS[kind] - measured, PEAK_CEILING_DB - 0.5 - peak_of(samples))
    else:
        source, gain, measured = levelled(final, channels, RATE, kind, work)
    gain, decoded = encode_checked(source, out, gain, encode)
    return {"lufs": round(measured + gain, 2), "peak": round(decoded, 2), "seconds": round(
        len(samples) / channels / RATE, 3), "target": TARGETS[kind]}


def encode_ogg(channels):
    def encode(source, out, gain):
        run(["sox"] + raw_args(channels) + [source, "-C", "5", out, "vol", "%.3fdB" % gain])
    return encode


def write_levels(path, name, levels):
    if path:
        with open(path, "w", encoding="utf-8") as f:
            json.dump(dict(levels, name=name), f)
            f.write("\n")


# ---------------------------------------------------------------- commands

def make_sound(kind, recipe_path, out, levels_path):
    recipe = Recipe(recipe_path)
    instruments = load_instruments()
    channels = recipe.channels or (2 if kind == "music" else 1)
    with tempfile.TemporaryDirectory(prefix="soundgen-") as work:
        if kind == "music":
            if not recipe.bars:
                raise RecipeError("%s: a music loop needs 'bars'" % recipe_path)
            if recipe.bars * recipe.bar_steps() % 2 and recipe.swing != 0.5:
                raise RecipeError("%s: swing needs an even number of steps" % recipe_path)
            loop_frames = round(recipe.step_time(recipe.loop_steps()) * RATE)
            mix = render_mix(recipe, instruments, work, channels, 2, 2 * loop_frames)
            samples = seamless_loop(mix, channels, loop_frames)
            # A loop that needs limiting is limited over both cycles before it is cut again, so that
            # the limiter is in the same state at its two ends.
            cut = os.path.join(work, "cut.f32")
            write_f32(cut, samples)
            threshold = limit_needed(cut, samples, channels, RATE, "music")
            if threshold is not None:
                whole, limited = os.path.join(work, "mix.f32"), os.path.join(work, "mix.limited.f32")
                limit(whole, limited, channels, RATE, peak_of(mix), threshold)
                samples = seamless_loop(read_f32(limited), channels, loop_frames)
        else:
            mix = render_mix(recipe, instruments, work, channels, 1, None)
            samples = trimmed_effect(mix, channels)
        levels = normalise_and_encode(samples, channels, work, out + ".part.ogg", kind, encode_ogg(channels))
        os.replace(out + ".part.ogg", out)
    write_levels(levels_path, os.path.basename(out), levels)


LETTERS = "BINGO"


def call_ids():
    return ["%s%d" % (LETTERS[(n - 1) // 15], n) for n in range(1, 76)]


def read_voice_table(path):
    table = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = strip_comment(line).strip()
            if not line:
                continue
            words = line.split()
            if len(words) != 9:
                raise RecipeError("%s: a voice needs locale, voice, speed, pitch and five letters: %s" % (path, line))
            table[words[0]] = {"voice": words[1], "speed": words[2], "pitch": words[3], "letters": words[4:9]}
    return table


def make_call(entry, call, work):
    """One spoken call: the column's letter, a short pause, the number; cleaned, levelled, MP3."""
    letter, number = entry["letters"][LETTERS.index(call[0])], call[1:]
    text = '<speak>%s<break time="220ms"/>%s</speak>' % (letter, number)
    spoken = os.path.join(work, call + ".wav")
    run(["espeak-ng", "-m", "-v", entry["voice"], "-s", entry["speed"], "-p", entry["pitch"], "-w", spoken, text])
    rate = 22050
    clean = os.path.join(work, call + ".f32")
    # Warmth under the synthetic voice, the hiss above it cut, the silence around it trimmed, and a
    # gentle compression that keeps the quiet syllables up with the loud ones.
    run(["sox", spoken] + raw_args(1, rate) + [clean, "highpass", "90", "lowpass", "7500", "equalizer", "200", "1q",
                                              "2", "equalizer", "3000", "1.5q", "2", "silence", "1", "0.01", "-50d",
                                              "reverse", "silence", "1", "0.01", "-50d", "reverse", "compand",
                                              "0.005,0.12", "6:-60,-60,-30,-30,0,-15", "0", "-90", "0.005", "pad",
                                              "0.03", "0.08"])
    source, gain, measured = levelled(clean, 1, rate, "voice", work)
    mp3 = os.path.join(work, call + ".mp3")

    def encode(source, out, gain):
        pcm = run(["sox"] + raw_args(1, rate) + [source, "-t", "wav", "-b", "16", "-", "vol", "%.3fdB" % gain])
        run(["lame", "--silent", "-V", "4", "-m", "m", "--resample", "22.05", "-", out], input=pcm)

    gain, decoded = encode_checked(source, mp3, gain, encode)
    with open(mp3, "rb") as f:
        data = f.read()
    return data, {"lufs": round(measured + gain, 2), "peak": round(decoded, 2),
                  "seconds": round(os.path.getsize(clean) / 4 / rate, 3)}


def pack_bytes(locale, clips, build_date):
    """The pack: a zlib stream of a digit d, d digits of the manifest's length L, L bytes of JSON, the clips."""
    content, data, position = {}, bytearray(), 0
    for call, clip in clips:
        content[call] = {"position": position, "size": len(clip), "loop": False}
        data += clip
        position += len(clip)
    manifest = json.dumps({"meta": {"name": locale, "size": len(clips), "buildDate": build_date},
                           "content": content}, ensure_ascii=False, separators=(",", ":")).encode("utf-8")
    length = str(len(manifest)).encode("ascii")
    if len(length) > 9:
        raise RecipeError("manifest too long")
    return zlib.compress(str(len(length)).encode("ascii") + length + manifest + bytes(data), 9)


def build_stamp():
    epoch = os.environ.get("SOURCE_DATE_EPOCH")
    when = datetime.datetime.fromtimestamp(int(epoch), datetime.timezone.utc) if epoch else \
        datetime.datetime.now(datetime.timezone.utc)
    return when.strftime("%Y-%m-%dT%H:%M:%SZ")


def make_voice_pack(table_path, locale, out, levels_path, jobs):
    table = read_voice_table(table_path)
    if locale not in table:
        raise RecipeError("%s has no voice for %s" % (table_path, locale))
    entry = table[locale]
    with tempfile.TemporaryDirectory(prefix="soundgen-") as work:
        with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
            results = list(pool.map(lambda call: make_call(entry, call, work), call_ids()))
    packed = pack_bytes(locale, [(call, clip) for call, (clip, _) in zip(call_ids(), results)], build_stamp())
    with open(out + ".part", "wb") as f:
        f.write(packed)
    os.replace(out + ".part", out)
    levels = [lv for _, lv in results]
    write_levels(levels_path, os.path.basename(out), {
        "lufs": round(sum(lv["lufs"] for lv in levels) / len(levels), 2),
        "lufsRange": [min(lv["lufs"] for lv in levels), max(lv["lufs"] for lv in levels)],
        "peak": max(lv["peak"] for lv in levels), "seconds": round(max(lv["seconds"] for lv in levels), 3),
        "target": TARGETS["voice"]})


def print_levels(paths, out):
    rows = []
    for path in paths:
        with open(path, encoding="utf-8") as f:
            rows.append(json.load(f))
    lines = ["%-36s %8s %8s %8s" % ("sound", "LUFS", "peak dB", "seconds")]
    for row in sorted(rows, key=lambda r: r["name"]):
        lines.append("%-36s %8.2f %8.2f %8.3f" % (row["name"], row["lufs"], row["peak"], row["seconds"]))
    text = "\n".join(lines) + "\n"
    if out:
        with open(out, "w", encoding="utf-8") as f:
            f.write(text)
    else:
        sys.stdout.write(text)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("command", choices=["effect", "music", "voices", "levels"])
    parser.add_argument("args", nargs="+")
    parser.add_argument("--levels", help="write the measured loudness and peak here (JSON)")
    parser.add_argument("--jobs", type=int, default=4, help="calls made at once in a voice pack")
    a = parser.parse_args()
    try:
        if a.command in ("effect", "music"):
            if len(a.args) != 2:
                parser.error("%s RECIPE OUT" % a.command)
            make_sound(a.command, a.args[0], a.args[1], a.levels)
        elif a.command == "voices":
            if len(a.args) != 3:
                parser.error("voices TABLE LOCALE OUT")
            make_voice_pack(a.args[0], a.args[1], a.args[2], a.levels, a.jobs)
        else:
            print_levels(a.args, a.levels)
    except RecipeError as e:
        print("soundgen: %s" % e, file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
