#!/usr/bin/env python3
"""Takes a screenshot of every screen, early and late, and checks what a tap can reach on each.

    tools/screens/shoot.py OUTDIR [--language ID] [NAME...]      # from the top of a built tree

Each NAME.drive beside this file (all of them if none is named) is played in an empty home by
build/release/globaris-drive, in OUTDIR/NAME/, with the options of a first line such as `# options: --consent ask`.
A leading comment line such as `# damaged: prefs.db` fills that file of the home with garbage before the game starts.
After every `shot FILE.png` the page is checked: a label that does not fit, a control lower than 72 units, one in the
ad banner's strip or one closer than 16 units to the side is reported with the shot's name. A language is given by its
id, in the order of the language screen (7 is German). The pictures are for looking at; the report lists only what can
be measured. The driver's own output is kept in OUTDIR/NAME/drive.log.
"""

import os
import re
import subprocess
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
DRIVER = Path(os.environ.get("GLOBARIS_DRIVE", HERE.parent.parent / "build/release/globaris-drive")).resolve()

MIN_HEIGHT = 72
EDGE = 16
BANNER = 64
CANVAS_WIDTH = 720
MARK = "@shot:"

TREE_LINE = re.compile(r"^( *)(\S.*?)(?: \(hidden\))?(?:  (-?\d+),(-?\d+) (\d+)x(\d+))?(?:  <.*)?$")


def expand(script, language=None):
    """Adds the language and the page checks after each shot. Returns the lines and, for each, the script's own line
    number."""
    lines, origins = [], []
    if language is not None:
        lines.append(f"set currentLanguageID int {language}")
        origins.append(1)
    for number, line in enumerate(script.splitlines(), 1):
        lines.append(line)
        origins.append(number)
        words = line.split()
        if len(words) == 2 and words[0] == "shot":
            for extra in (f"get {MARK}{Path(words[1]).stem}", "overflows", "controls", "tree"):
                lines.append(extra)
                origins.append(number)
    return lines, origins


def clip(rect, mask):
    left, bottom = max(rect[0], mask[0]), max(rect[1], mask[1])
    right, top = min(rect[0] + rect[2], mask[0] + mask[2]), min(rect[1] + rect[3], mask[1] + mask[3])
    return left, bottom, max(0, right - left), max(0, top - bottom)


def parse_tree(lines):
    """Maps each node's path to its rectangle (x, y from the bottom, width, height), whole and as cut by the masks
    around it."""
    rects, stack, masks = {}, [], []
    for line in lines:
        match = TREE_LINE.match(line)
        if not match:
            continue
        depth = len(match.group(1)) // 2
        del stack[depth:]
        masks = [(level, mask) for level, mask in masks if level < depth]
        stack.append(match.group(2))
        if match.group(3) is None:
            continue
        whole = tuple(int(match.group(i)) for i in range(3, 7))
        seen = whole
        for _, mask in masks:
            seen = clip(seen, mask)
        rects["/".join(stack)] = whole, seen
        if "<Mask>" in line:
            masks.append((depth, seen))
    return rects


def check_page(name, overflows, controls, tree):
    rects = parse_tree(tree)
    banner = any(path.startswith("PlaceholderBanner/") for path, _ in controls)
    faults = [f"{name}: clipped text {text!r} ({path})" for path, text in overflows]
    for path, text in controls:
        rect = rects.get(path)
        if rect is None or path.startswith("PlaceholderBanner/") or path.endswith("/TesterSpot"):
            continue
        height = rect[0][3]
        x, y, width, _ = rect[1]
        label = f"{path} {text!r}".rstrip(" '")
        if height < MIN_HEIGHT:
            faults.append(f"{name}: {label} is {height} high")
        if banner and y < BANNER:
            faults.append(f"{name}: {label} reaches into the banner strip")
        if x < EDGE - 8 or x + width > CANVAS_WIDTH - EDGE + 8:
            faults.append(f"{name}: {label} sits {min(x, CANVAS_WIDTH - x - width)} from the side")
    return faults


def check_output(output):
    """Splits the driver's output at each shot's mark and checks every page."""
    faults, name, section = [], None, None
    overflows, controls, tree = [], [], []

    def finish():
        if name:
            faults.extend(check_page(name, overflows, controls, tree))

    for line in output.splitlines():
        if line.startswith(MARK):
            finish()
            name, section = line[len(MARK) :].rstrip("="), "overflows"
            overflows, controls, tree = [], [], []
            continue
        if name is None or not line.strip():
            continue
        fields = line.split("\t")
        if len(fields) == 3 and re.fullmatch(r"-?\d+,-?\d+", fields[1]):
            section = "controls"
            controls.append((fields[0], fields[2]))
        elif section == "overflows" and len(fields) == 2:
            overflows.append((fields[0], fields[1]))
        elif section == "tree" or line.startswith("Gui  "):
            section = "tree"
            tree.append(line)
    finish()
    return faults


def header(text, name):
    """The words of the leading comment line `# NAME: ...`."""
    for line in text.splitlines():
        if not line.startswith("#"):
            break
        if line.startswith(f"# {name}:"):
            return line.removeprefix(f"# {name}:").split()
    return []


def play(script_path, outdir, language):
    text = script_path.read_text()
    lines, origins = expand(text, language)
    options = header(text, "options")
    folder = outdir / script_path.stem
    folder.mkdir(parents=True, exist_ok=True)
    home = folder / "home"
    subprocess.run(["rm", "-rf", str(home)], check=True)
    for name in header(text, "damaged"):
        home.mkdir(parents=True, exist_ok=True)
        (home / name).write_bytes(bytes(range(256)) * 8)
    environment = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
    run = subprocess.run([str(DRIVER), "--home", str(home), *options], input="\n".join(lines) + "\n", cwd=folder,
                         env=environment, capture_output=True, text=True)
    (folder / "drive.log").write_text(run.stdout + run.stderr)
    faults = check_output(run.stdout)
    if run.returncode != 0:
        failure = run.stderr.strip().splitlines()[-1] if run.stderr.strip() else f"exit {run.returncode}"
        match = re.match(r"stdin:(\d+): (.*)", failure)
        if match:
            failure = f"{script_path.name}:{origins[int(match.group(1)) - 1]}: {match.group(2)}"
        faults.append(f"{script_path.stem} stopped: {failure}")
    shots = len(list(folder.glob("*.png")))
    print(f"{script_path.stem}: {shots} shots, {len(faults)} findings", flush=True)
    for fault in faults:
        print("  " + fault)
    return not faults


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    outdir = Path(sys.argv[1]).resolve()
    names = sys.argv[2:]
    language = None
    if names[:1] == ["--language"] and len(names) > 1:
        language, names = int(names[1]), names[2:]
    names = names or sorted(path.stem for path in HERE.glob("*.drive"))
    clean = [play(HERE / f"{name}.drive", outdir, language) for name in names]
    sys.exit(0 if all(clean) else 1)


if __name__ == "__main__":
    main()
