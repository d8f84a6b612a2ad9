#!/usr/bin/env python3
"""The installed client, run by ./dev install-check once the dev server is up.

Installs a build with `cmake --install` into a fresh prefix, checks that the prefix holds the client and the
sounds it loads, and starts the installed client in a real window (a private Xvfb when there is no display)
against the dev server: the login screen, then a new guest's way into the lobby. The client finds all it
loads relative to itself (src/assets/sound/SoundFolder.cpp), so the prefix may be anywhere.

The client starts on an empty QML disk cache of its own. The game's QML is compiled into it by the build (and
Qt's own modules come compiled), so the client compiles no QML at run time and writes nothing there: a file in
the cache fails the check, named by the QML file it is of where that is one the build lists (Qt names a cache
file by the hash of the file's resource path).
"""
import argparse
import hashlib
import os
import re
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import bench  # noqa: E402  (its probe log reader, window taps and private display)


def say(text):
    print("install-check: " + text, flush=True)


def game_qml_cache_names(build):
    """The QML disk cache's file name for each QML file the build compiles in, to its resource path."""
    with open(os.path.join(build, "qml-lint.qrc"), encoding="utf-8") as f:
        paths = re.findall(r'<file alias="([^"]+)">', f.read())
    return {hashlib.sha1((":/" + path).encode()).hexdigest() + ".qmlc": "qrc:/" + path for path in paths}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", required=True)
    parser.add_argument("--settings", required=True)
    parser.add_argument("--work", required=True)
    args = parser.parse_args()

    shutil.rmtree(args.work, ignore_errors=True)
    prefix = os.path.join(args.work, "prefix")
    os.makedirs(args.work)
    subprocess.run(["cmake", "--install", args.build, "--prefix", prefix], check=True, stdout=subprocess.DEVNULL)
    client = os.path.join(prefix, "bin", "caldmere")
    wanted = [client, os.path.join(prefix, "bin", "assets", "SoundEffects", "SoundEffectsManifest.xml"),
              os.path.join(prefix, "bin", "assets", "MusicAssets.swf"), os.path.join(prefix, "bin", "assets", "en_US.audio")]
    missing = [path for path in wanted if not os.path.exists(path)]
    if missing:
        say("not installed: " + ", ".join(missing))
        return 1
    say("installed into " + prefix)

    display = bench.start_display(args.work)
    cache = os.path.join(args.work, "qmlcache")
    os.makedirs(cache)
    env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_QUICK_BACKEND="software", QML_DISK_CACHE_PATH=cache)
    program = None
    try:
        program = bench.Program([client, "--settings", args.settings, "--data-dir", os.path.join(args.work, "data")],
                                os.path.join(args.work, "client.log"), env)
        program.shown("login_screen", 120)
        say("the login screen is up")
        bench.register_guest(program, "Installed")
        program.shown("lobby", 120)
        say("the lobby is up")
    except RuntimeError as error:
        say(str(error))
        return 1
    finally:
        if program:
            program.stop()
        if display:
            display.terminate()
            display.wait()
    say("the installed client reached the lobby")
    written = sorted(os.listdir(cache))
    if written:
        game = game_qml_cache_names(args.build)
        say("QML compiled at run time, not by the build: " +
            ", ".join(game.get(name, name + " (of a file the build does not list)") for name in written))
        return 1
    say("the client compiled no QML: its QML disk cache is empty")
    return 0


if __name__ == "__main__":
    sys.exit(main())
