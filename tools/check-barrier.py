#!/usr/bin/env python3
"""Fails when code that Qt calls directly runs outside the error barrier (platform/ErrorBarrier.h).

Three kinds of entry bypass the barriers of the event loop and of the meta call:
- a connection made by address (a lambda, a function object or one of our member functions as its
  slot): the signal calls the slot straight, so the connection must be made with connectGuarded();
  QObject::connect stays for connections by name (SIGNAL/SLOT), to Qt's own member functions, and
  to a QMetaMethod (marked "// meta call");
- an override of a virtual function that Qt calls directly (painting, item changes, input handlers,
  timer and posted events, a list model's rows): its body must be one guard() call and nothing else;
- a function handed to Qt to call later (QTimer::singleShot, QMetaObject::invokeMethod with a
  function rather than a method's name, a timer's callOnTimeout, a thread pool's task, QtConcurrent,
  a future's continuation): Qt calls it from its own frames, so it must be handed over as guarded().
"""
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent

# The virtual functions of Qt's items, objects and list models that Qt calls itself, by the start of
# their parameter lists: each maps to what its override answers when it threw (None: it returns nothing).
VIRTUALS = {
    r"paint\(\s*QPainter": None,
    r"updatePaintNode\(": "node",
    r"itemChange\(": None,
    r"geometryChange\(": None,
    r"componentComplete\(\s*\)": None,
    r"classBegin\(\s*\)": None,
    r"updatePolish\(\s*\)": None,
    r"releaseResources\(\s*\)": None,
    r"mouse(Press|Release|Move|DoubleClick)Event\(\s*QMouseEvent": None,
    r"mouseUngrabEvent\(\s*\)": None,
    r"touchEvent\(\s*QTouchEvent": None,
    r"touchUngrabEvent\(\s*\)": None,
    r"hover(Enter|Leave|Move)Event\(\s*QHoverEvent": None,
    r"wheelEvent\(\s*QWheelEvent": None,
    r"key(Press|Release)Event\(\s*QKeyEvent": None,
    r"focus(In|Out)Event\(\s*QFocusEvent": None,
    r"inputMethodEvent\(\s*QInputMethodEvent": None,
    r"event\(\s*QEvent": "false",
    r"customEvent\(\s*QEvent": None,
    r"timerEvent\(\s*QTimerEvent": None,
    r"childEvent\(\s*QChildEvent": None,
    r"eventFilter\(\s*QObject": "false",
    r"childMouseEventFilter\(\s*QQuickItem": "false",
    r"contains\(\s*const QPointF": "false",
    r"rowCount\(\s*const QModelIndex": "0",
    r"data\(\s*const QModelIndex": "{}",
}
VIRTUAL = "|".join("(?:%s)" % v for v in VIRTUALS)
# An out-of-class definition (Class::name(...) ... {) or an in-class one (name(...) ... override {).
DEFINITION = re.compile(r"\b(\w+)::(%s)" % VIRTUAL)
INLINE = re.compile(r"(?<![\w:.>])(%s)" % VIRTUAL)
CONNECT = re.compile(r"(?:(?<![\w.>:])|(?<=QObject::))connect\s*\(")
QT_MEMBER = re.compile(r"^&Q[A-Z]\w*::\w+$")
# Qt calls that take a function to call later, and which of their arguments is that function: "last"
# (before a trailing Qt:: enumerator), or an index.
LATER = re.compile(r"(?:\bQTimer::(?P<single>singleShot)|(?<![\w])(?P<timeout>callOnTimeout)"
                   r"|\bQMetaObject::(?P<invoke>invokeMethod)"
                   r"|(?<![\w])(?P<later>start|tryStart|then|onFailed|onCanceled)"
                   r"|\bQtConcurrent::(?P<concurrent>run|map|mapped|filter|filtered))\s*\(")
PAIRS = {"(": ")", "[": "]", "{": "}"}


def masked(text):
    """The text with comments, strings and character literals blanked, positions kept."""
    out = list(text)
    i, n = 0, len(text)

    def blank(a, b):
        for k in range(a, b):
            if out[k] != "\n":
                out[k] = " "

    while i < n:
        c = text[i]
        if text.startswith("//", i):
            end = text.find("\n", i)
            end = n if end < 0 else end
            blank(i, end)
            i = end
        elif text.startswith("/*", i):
            end = text.find("*/", i + 2)
            end = n if end < 0 else end + 2
            blank(i, end)
            i = end
        elif c == "R" and text.startswith('R"', i) and (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == "_")):
            open_paren = text.find("(", i + 2)
            delimiter = text[i + 2:open_paren]
            end = text.find(")" + delimiter + '"', open_paren)
            end = n if end < 0 else end + len(delimiter) + 2
            blank(i + 2, end - 1)
            i = end
        elif c in "\"'":
            if c == "'" and i > 0 and text[i - 1].isalnum():  # a digit separator
                i += 1
                continue
            j = i + 1
            while j < n and text[j] != c:
                j += 2 if text[j] == "\\" else 1
            blank(i + 1, j)
            i = j + 1
        else:
            i += 1
    return "".join(out)


def closing(code, at):
    """The index of the bracket that closes the one at `at`."""
    depth = []
    for i in range(at, len(code)):
        c = code[i]
        if c in PAIRS:
            depth.append(PAIRS[c])
        elif c in ")]}":
            if not depth or depth.pop() != c:
                return -1
            if not depth:
                return i
    return -1


def arguments(code, open_paren):
    """The top-level arguments of the call whose parenthesis opens at `open_paren`, with their spans."""
    end = closing(code, open_paren)
    parts, depth, start = [], 0, open_paren + 1
    for i in range(open_paren + 1, end):
        c = code[i]
        if c in PAIRS:
            depth += 1
        elif c in ")]}":
            depth -= 1
        elif c == "," and depth == 0:
            parts.append((start, i))
            start = i + 1
    parts.append((start, end))
    return [(code[a:b].strip(), a, b) for a, b in parts], end


def body_after(code, close_paren):
    """The span of the body that follows a parameter list, or None when it is not a definition."""
    rest = re.match(r"\s*(?:const\s*)?(?:noexcept\s*)?(?:override\s*|final\s*)*\{", code[close_paren + 1:])
    if not rest:
        return None
    start = close_paren + rest.end()
    return start, closing(code, start)


def guarded_body(code, start, end):
    """Whether the body is one guard() call, answered or not, and nothing else."""
    inner = code[start + 1:end]
    call = re.match(r"\s*(?:return\s+)?guard\s*(?:<[^>{};]*>)?\s*\(", inner)
    if not call:
        return False
    close = closing(inner, call.end() - 1)
    return close >= 0 and re.fullmatch(r"\s*;\s*", inner[close + 1:]) is not None


def overrides(code, header):
    """(name, parameter list's open, body start, body end, inline) of each override of VIRTUALS."""
    found = []
    for pattern, inline in ((DEFINITION, False), (INLINE, True)):
        for match in pattern.finditer(code):
            name_at = match.start(2) if not inline else match.start(1)
            open_paren = code.index("(", name_at)
            close = closing(code, open_paren)
            if close < 0:
                continue
            body = body_after(code, close)
            if not body:
                continue
            qualifiers = code[close + 1:body[0]]
            if inline and not re.search(r"\b(override|final)\b", qualifiers):
                continue
            name = re.match(r"\w+", code[name_at:]).group(0)
            found.append((name, name_at, open_paren, close, body[0], body[1]))
    return found


def connections(text, code):
    """(line, reason) of each connection by address made past the barrier."""
    problems = []
    for match in CONNECT.finditer(code):
        before = code[:match.start()].rstrip()
        if before.endswith("QObject::"):
            before = before[: -len("QObject::")].rstrip()
        previous = re.search(r"(\w+)$", before)
        if previous and previous.group(1) not in ("return",):
            continue  # a declaration or definition of a function named connect
        open_paren = match.end() - 1
        args, end = arguments(code, open_paren)
        if end < 0:
            continue
        if "// meta call" in text[match.start():text.find("\n", end) + 1]:
            continue
        texts = [a for a, _, _ in args]
        if len(texts) < 3:
            continue  # not QObject::connect
        if any(re.match(r"(SIGNAL|SLOT)\s*\(", a) for a in texts):
            continue
        if len(texts) > 3 and texts[-1].startswith("Qt::"):
            texts = texts[:-1]
        slot = re.sub(r"\s+", "", texts[-1])
        if QT_MEMBER.match(slot):
            continue
        problems.append((text.count("\n", 0, match.start()) + 1,
                         "a connection to %s runs outside the barrier: make it with connectGuarded()" % slot[:60]))
    return problems


def later_calls(text, code):
    """(line, reason) of each function handed to Qt to call later without guarded()."""
    problems = []
    for match in LATER.finditer(code):
        args, end = arguments(code, match.end() - 1)
        if end < 0:
            continue
        texts = [re.sub(r"\s+", "", a) for a, _, _ in args]
        if match.group("single"):
            handed = [a for a in texts[1:] if not a.startswith("Qt::")][-1:]
        elif match.group("timeout"):
            handed = [a for a in texts if not a.startswith("Qt::")][-1:]  # (context,) function (, type)
        elif match.group("invoke"):
            handed = texts[1:2]  # a method's name is a string: a meta call
        else:
            # Where a lambda is handed straight: the start() and then() of other kinds take none.
            handed = [a for a in texts if a.startswith("[")]
        for slot in handed:
            if slot.startswith(("guarded(", '"', "SLOT(")) or QT_MEMBER.match(slot):
                continue
            problems.append((text.count("\n", 0, match.start()) + 1,
                             "%s() is handed %s to call later, outside the barrier: hand it guarded()" %
                             (match.group(0).rstrip("( \n"), slot[:60])))
    return problems


def main() -> int:
    problems = []
    for source in sorted((ROOT / "src").rglob("*")):
        if source.suffix not in {".cpp", ".h"} or source.stem == "ErrorBarrier":
            continue
        text = source.read_text(errors="replace")
        code = masked(text)
        relative = source.relative_to(ROOT)
        for line, why in connections(text, code) + later_calls(text, code):
            problems.append("%s:%d: %s" % (relative, line, why))
        for name, at, _, _, start, end in overrides(code, source.suffix == ".h"):
            if not guarded_body(code, start, end):
                problems.append("%s:%d: %s() is called by Qt directly: its body must be one guard() call" %
                                (relative, text.count("\n", 0, at) + 1, name))
    for problem in problems:
        print(problem)
    if problems:
        print("%d entries from Qt outside the error barrier (tools/check-barrier.py)" % len(problems))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
