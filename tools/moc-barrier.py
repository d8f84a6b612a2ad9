#!/usr/bin/env python3
"""Qt's moc, with the error barrier around every meta call it writes.

Every call that reaches one of our objects through its meta-object (a QML call of a method, a property
read or write from a binding, a slot or signal invoked by name or through a queued connection) runs in
the class's generated static meta call. This runs the real moc with the same arguments, then wraps the
body of each such function in a try block that hands an exception to the uncaught-error handler, so no
exception unwinds through QML or Qt. The build points AUTOMOC at a shim that runs this script with the real moc first (cmake/Caldmere.cmake)."""

import re
import subprocess
import sys

HEAD = re.compile(r"^void (\S+)::qt_static_metacall\(QObject \*_o, QMetaObject::Call _c, int _id, void \*\*_a\)\n\{\n",
                  re.MULTILINE)
INCLUDE = '#include "platform/ErrorBarrier.h"\n'
CATCH = '    } catch (...) {\n        ::caldmere::reportCurrentException(QStringLiteral("qml"));\n    }\n'


def arguments(args):
    """The arguments, with those of option files (@FILE) read in."""
    for arg in args:
        if arg.startswith("@"):
            with open(arg[1:], encoding="utf-8") as options:
                yield from arguments(line.rstrip("\n") for line in options if line.strip())
        else:
            yield arg


def output_of(args):
    args = list(arguments(args))
    for i, arg in enumerate(args):
        if arg == "-o" and i + 1 < len(args):
            return args[i + 1]
        if arg.startswith("-o") and len(arg) > 2:
            return arg[2:]
    return None


def guarded(text):
    out, at, wrapped = [], 0, False
    for head in HEAD.finditer(text):
        end = text.find("\n}\n", head.end() - 1)
        if end < 0:
            sys.exit("moc-barrier: no end of " + head.group(1) + "::qt_static_metacall")
        out += [text[at:head.end()], "    try {\n", text[head.end():end + 1], CATCH]
        at, wrapped = end + 1, True
    out.append(text[at:])
    return INCLUDE + "".join(out) if wrapped else text


def main():
    # The real moc comes first, then its arguments.
    moc, args = sys.argv[1], sys.argv[2:]
    status = subprocess.call([moc] + args)
    if status != 0:
        return status
    output = output_of(args)
    if output is None:
        return 0
    with open(output, encoding="utf-8") as generated:
        text = generated.read()
    changed = guarded(text)
    if changed != text:
        with open(output, "w", encoding="utf-8") as generated:
            generated.write(changed)
    return 0


if __name__ == "__main__":
    sys.exit(main())
