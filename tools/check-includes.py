#!/usr/bin/env python3
"""Fails when a source includes from a library that is not above it in the layering of src/."""
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
# Each library may include from itself and from those before it.
LAYERS = ["platform", "framework", "core", "assets", "ui", "net", "features", "app"]
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def layer_of(path: pathlib.Path) -> str:
    return path.relative_to(ROOT / "src").parts[0]


def feature_deps(feature: pathlib.Path) -> set:
    """Features a feature may include, as its CMakeLists.txt declares them."""
    cmake = feature / "CMakeLists.txt"
    if not cmake.exists():
        return set()
    return set(re.findall(r"caldmere_feature_(\w+)", cmake.read_text())) - {feature.name}


def main() -> int:
    problems = []
    for source in sorted((ROOT / "src").rglob("*")):
        if source.suffix not in {".cpp", ".h"}:
            continue
        own = layer_of(source)
        allowed = set(LAYERS[: LAYERS.index(own) + 1]) if own in LAYERS else set()
        parts = source.relative_to(ROOT / "src").parts
        own_feature = parts[1] if own == "features" and len(parts) > 2 else None
        for number, line in enumerate(source.read_text(errors="replace").splitlines(), 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            target = match.group(1).split("/")
            if len(target) < 2 or not (ROOT / "src" / target[0]).is_dir():
                continue
            where = f"{source.relative_to(ROOT)}:{number}"
            if target[0] not in allowed:
                problems.append(f"{where}: {own}/ may not include {match.group(1)}")
            elif target[0] == "features" and own == "features" and target[1] != own_feature:
                if target[1] not in feature_deps(ROOT / "src" / "features" / own_feature):
                    problems.append(f"{where}: feature {own_feature} does not declare {target[1]}")
    for problem in problems:
        print(problem, file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
