#!/usr/bin/env python3
"""Sets the line numbers of docs/architecture.md's key press, hop by hop, to where the code is now.

Each `file:line` of the section "A key press, from the backend to the screen and the speech" stands for
the first line of its file that holds the text below, in the order the section names them. With
--check it only tells which are out of date (exit 1).
"""
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
DOC = ROOT / "docs/architecture.md"
SECTION = ("## A key press", "## Glossary")

# In the section's order: the file and the text its line holds.
HOPS = [
    ("src/shell/place_loop.cpp", "void place_loop_pass("),
    ("src/platform/machine/machine.cpp", "bool Machine::key_pressed("),
    ("src/platform/machine/machine.cpp", "void Machine::look("),
    ("src/platform/machine/machine.cpp", "void Machine::take_input("),
    ("src/platform/machine/machine.cpp", "wait_events(kIdleWaitMs)"),
    ("src/platform/window/sdl_backend.cpp", "void SdlBackend::pump("),
    ("src/platform/window/sdl_backend.cpp", "case SDL_KEYDOWN:"),
    ("src/platform/window/sdl_backend.cpp", "const KeyModifiers mods"),
    ("src/platform/script/line_pacing.cpp", "m.take(InputEvent::key_of("),
    ("src/platform/headless/headless_backend.cpp", "void HeadlessBackend::look("),
    ("src/platform/machine/machine.cpp", "void Machine::take("),
    ("src/platform/machine/input.cpp", "std::optional<DosKey> dos_key("),
    ("src/platform/machine/machine.cpp", "narrator_->control("),
    ("src/platform/machine/machine.cpp", "keys_.push_back(k->code)"),
    ("src/platform/speech/narrator.cpp", "void Narrator::key_came("),
    ("src/platform/machine/whole_key.cpp", "WholeKey read_whole_key("),
    ("src/shell/place_loop.cpp", "platform::read_whole_key(game.machine)"),
    ("src/shell/place_loop.cpp", "run_list(game, place, key.extended"),
    ("src/shell/place_loop.cpp", "void run_list("),
    ("src/shell/handlers.cpp", "void offer("),
    ("src/shell/handlers.cpp", "key == b.key1"),
    ("src/shell/handlers.cpp", "void move("),
    ("src/shell/handler_table.h", "constexpr game::Position destination("),
    ("src/shell/handlers.cpp", "p = destination(h, p)"),
    ("src/route/move_log.cpp", "void append_position("),
    ("src/shell/place_loop.cpp", "} while (!game.state.leave_place"),
    ("src/shell/game_main.cpp", "run_place(game, place)"),
    ("src/shell/place_loop.cpp", "void run_place("),
    ("src/shell/place_events.cpp", "void draw_place_text("),
    ("src/platform/drawing/graphics.cpp", "void Graphics::out_text_xy("),
    ("src/platform/drawing/graphics.cpp", "observer_->text_drawn("),
    ("src/platform/machine/machine.cpp", "void Machine::text_drawn("),
    ("src/platform/machine/machine.cpp", "transcript_.text("),
    ("src/platform/speech/screen_reader.cpp", "void ScreenReader::text("),
    ("src/platform/speech/narrator.cpp", "void Narrator::before_look("),
    ("src/platform/window/sdl_backend.cpp", "bool SdlBackend::present("),
]

REF = re.compile(r"`((?:src/)?[\w/]+\.(?:cpp|h)):(\d+)`")


def line_of(path, text):
    for n, line in enumerate((ROOT / path).read_text(encoding="utf-8").splitlines(), 1):
        if text in line:
            return n
    sys.exit(f"{path} no longer holds {text!r}: update tools/architecture_lines.py")


def main():
    check = "--check" in sys.argv[1:]
    doc = DOC.read_text(encoding="utf-8")
    start = doc.index(SECTION[0])
    end = doc.index(SECTION[1], start)
    refs = list(REF.finditer(doc, start, end))
    if len(refs) != len(HOPS):
        sys.exit(f"the section names {len(refs)} lines, the tool knows {len(HOPS)}")
    out, at, stale = [], start, []
    for ref, (path, text) in zip(refs, HOPS):
        if not path.endswith(ref.group(1)):
            sys.exit(f"the section names {ref.group(1)} where the tool expects {path}")
        line = line_of(path, text)
        if line != int(ref.group(2)):
            stale.append(f"{ref.group(1)}:{ref.group(2)} is now {line}")
        out.append(doc[at:ref.start()] + f"`{ref.group(1)}:{line}`")
        at = ref.end()
    if check:
        for s in stale:
            print(s)
        return 1 if stale else 0
    DOC.write_text(doc[:start] + "".join(out) + doc[at:], encoding="utf-8")
    return 0


if __name__ == "__main__":
    sys.exit(main())
