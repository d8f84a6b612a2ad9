#!/usr/bin/env python3
"""A publisher the client does not share, on a room's exchange of a real private broker.

The dev server program runs its rounds over the broker; the client binary joins a room in a real window (a
private Xvfb when there is no display) as a new guest. Then this script, with a broker client of its own,
publishes on the room's exchange what any peer there could: chat lines of another player, and among them
bodies that are not JSON, are empty, have ill-typed fields, nest 20,000 deep, carry a 1 MB chat line, name a
type nobody knows, or hold numbers no field can take. The client must stay up, stay in its room with the
round going on, and show every good line.

    /usr/bin/python3 tests/wire/hostile_publisher.py --build BUILD
"""
import argparse
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

import pika

SOURCE = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(SOURCE, "tools"))
import bench  # noqa: E402  (the client's probe, window taps and private display)

# The broadcast pattern every player of a room is bound to.
ROUTING_KEY = "bingo.broadcast.chat"
SENDER = {"id": "900001", "name": "Outsider", "displayName": "Outsider"}
# The room states of a round's course.
ROUND_STATES = ("connectedState", "enteredRoomState", "waitingForRound", "countdown", "roundRunning", "roundEnding")


def say(text):
    print("hostile-publisher: " + text, flush=True)


def chat(text):
    return json.dumps({"type": "game-chat", "data": {"user": SENDER, "message": text}}).encode()


def nested(depth):
    return ('{"type":"game-number-called","data":' + '{"a":' * depth + "1" + "}" * depth + "}").encode()


def hostile_bodies():
    """Each with what it stands for."""
    return [
        ("not JSON", b'{"type": "game-chat", "data": '),
        ("empty", b""),
        ("an array", b'[1, 2, 3]'),
        ("a type that is a number", json.dumps({"type": 42, "data": {}}).encode()),
        ("ill-typed chat fields", json.dumps(
            {"type": "game-chat", "data": {"user": "nobody", "message": {"a": 1}, "publisherId": "x"}}).encode()),
        ("ill-typed call fields", json.dumps(
            {"type": "game-number-called", "data": {"number": "seven", "type": [], "batch": "x"}}).encode()),
        ("an unknown type", json.dumps({"type": "something-else-entirely", "data": {"x": 1}}).encode()),
        ("huge numbers", b'{"type": "game-number-called", "data": {"number": 1e308, "type": '
                         b'123456789012345678901234567890, "batch": [1e300, -1e300]}}'),
        ("huge numbers of a bingo", b'{"type": "bingo-called", "data": {"winner": {"id": 1e308, "level": '
                                    b'99999999999999999999}, "rank": -1e308, "bingosLeft": 4294967296}}'),
        ("a body nested 20,000 deep", nested(20000)),
        ("a 1 MB chat line", json.dumps(
            {"type": "game-chat", "data": {"user": SENDER, "message": "x" * (1 << 20)}}).encode()),
    ]


def start_broker(work):
    directory = os.path.join(work, "broker")
    subprocess.run(["bash", os.path.join(SOURCE, "tools", "broker.sh"), "start", directory], check=True,
                   stdout=subprocess.DEVNULL)
    with open(os.path.join(directory, "broker.json")) as f:
        broker = json.load(f)
    with open(broker["passwordFile"]) as f:
        broker["password"] = f.read().strip()
    return directory, broker


def start_server(build, work, broker):
    server = subprocess.Popen(
        [os.path.join(build, "caldmere-devserver"), "--port", "0", "--data", os.path.join(work, "server"), "--seed",
         "3", "--pace", "3", "--broker-port", str(broker["port"]), "--broker-password-file", broker["passwordFile"]],
        stdout=subprocess.PIPE, stderr=open(os.path.join(work, "server.err"), "w"))
    port = int(server.stdout.readline().strip() or 0)
    if port <= 0:
        raise RuntimeError("the dev server did not start (see %s/server.err)" % work)
    return server, port


def write_settings(work, port, broker):
    base = "http://127.0.0.1:%d" % port
    settings = {"serverUrl": base + "/call", "assetUrl": base + "/pictures/", "logUrl": base + "/log",
                "facebookLoginUrl": base + "/facebook/login", "facebookGraphUrl": base + "/graph/",
                "amqpHost": broker["host"], "amqpPort": broker["port"],
                "amqpAlternatePort": broker["secondaryPort"], "amqpPassword": broker["password"]}
    path = os.path.join(work, "settings.json")
    with open(os.open(path, os.O_WRONLY | os.O_CREAT, 0o600), "w") as f:
        json.dump(settings, f)
    return path


def publish(broker, exchange, bodies):
    """Each body as one message on the room's exchange, as the server sends a room's messages."""
    connection = pika.BlockingConnection(pika.ConnectionParameters(
        host=broker["host"], port=broker["port"], virtual_host="/",
        credentials=pika.PlainCredentials(broker["user"], broker["password"])))
    try:
        channel = connection.channel()
        channel.exchange_declare(exchange=exchange, exchange_type="topic", passive=True)
        properties = pika.BasicProperties(content_type="application/octet-stream", delivery_mode=1, priority=0,
                                          correlation_id=ROUTING_KEY)
        for body in bodies:
            channel.basic_publish(exchange=exchange, routing_key=ROUTING_KEY, body=body, properties=properties)
    finally:
        connection.close()


def greet_new_player(program):
    """A new player's first login ends with the daily bonus, the welcome (left with its play button), the daily
    prize wheel and the welcome offer (closed) over the lobby: each cleared as the player would."""
    for _ in range(10):
        time.sleep(2)
        bench.collect_bonus(program)
        for question in ("popup playButton", "popup closeButton"):
            place = bench.settled_place(program, question)
            if place and place[2]:
                bench.tap(place[0], place[1])
                break
        else:
            play = bench.settled_place(program, "where playButton")
            if play and play[2]:
                return


def check(program, broker):
    bench.register_guest(program, "Hostile")
    program.shown("lobby", 120)
    greet_new_player(program)
    bench.enter_room(program)
    # In the room, its round under way.
    def round_under_way():
        room = program.ask("room").split()
        return room if len(room) == 2 and room[1] != "none" and program.ask("state").startswith(ROUND_STATES) else None
    room_id, round_id = program.wait_for(round_under_way, 120, "the room's round")
    say("in the room %s at %s" % (room_id, round_id))

    good = ["outsider-line-%d" % i for i in range(4)]
    hostile = hostile_bodies()
    # A good line before, between and after the hostile ones.
    bodies = [chat(good[0])] + [body for _, body in hostile[:-2]] + [chat(good[1]), hostile[-2][1], chat(good[2]),
                                                                    hostile[-1][1], chat(good[3])]
    calls_before = len([m for m in program.log.marks if m[1] in ("ball", "ball_unseen")])
    publish(broker, room_id, bodies)
    say("published %d good lines and %d hostile bodies: %s" % (len(good), len(hostile),
                                                                ", ".join(what for what, _ in hostile)))
    failures = []
    for line in good:
        try:
            program.wait_for(lambda: program.ask("chat " + line, 60) == "1" or None, 60, "the line " + line)
        except (RuntimeError, OSError) as error:
            failures.append("%s: %s" % (line, error))
        if program.process.poll() is not None:
            raise RuntimeError("the client ended (status %s, see %s.err)%s" % (
                program.process.wait(), program.log.path, "".join("; " + f for f in failures)))
    # Still in the room, its round going on: the server's next numbers reach it.
    program.wait_for(lambda: len([m for m in program.log.marks if m[1] in ("ball", "ball_unseen")]) > calls_before
                     or None, 120, "a number called after the hostile bodies")
    # The same room, at the same round or a later one of the server's: no body moved it elsewhere.
    state = program.ask("state")
    after = program.ask("room")
    later = after.split()[-1]
    if (after.split()[0] != room_id or not state.startswith(ROUND_STATES) or not later.startswith(room_id + ":round:")
            or int(later.rpartition(":")[2]) < int(round_id.rpartition(":")[2])):
        failures.append("out of the room's rounds: %s, state %s" % (after, state))
    if failures:
        raise RuntimeError("; ".join(failures))
    say("the client stayed up in %s (%s) and showed every good line" % (after, state))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", required=True)
    args = parser.parse_args()
    work = tempfile.mkdtemp(prefix="caldmere-hostile-")
    broker_dir = server = display = program = None
    ok = False
    try:
        broker_dir, broker = start_broker(work)
        server, port = start_server(args.build, work, broker)
        settings = write_settings(work, port, broker)
        display = bench.start_display(work)
        env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_QUICK_BACKEND="software")
        program = bench.Program([os.path.join(args.build, "caldmere"), "--settings", settings, "--data-dir",
                                 os.path.join(work, "data")], os.path.join(work, "client.log"), env)
        program.shown("login_screen", 120)
        check(program, broker)
        ok = True
    except (RuntimeError, subprocess.CalledProcessError, pika.exceptions.AMQPError) as error:
        say("FAILED: %s" % error)
        for name in ("client.log.err", "server.err"):
            path = os.path.join(work, name)
            if os.path.exists(path):
                with open(path, errors="replace") as f:
                    say("last lines of %s:\n%s" % (name, "".join(f.readlines()[-15:])))
    finally:
        if program:
            program.stop()
        if server:
            server.terminate()
            server.wait(10)
        if broker_dir:
            subprocess.run(["bash", os.path.join(SOURCE, "tools", "broker.sh"), "stop", broker_dir])
        if display:
            display.terminate()
            display.wait()
        if ok:
            shutil.rmtree(work, ignore_errors=True)
        else:
            say("kept " + work)
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
