#!/usr/bin/env python3
"""Kills the headless driver at random moments while it saves over and over, and checks that the
save file is always the one written before or the one being written, and that the game starts from
it and clears away what the kill left behind.

    kill_while_saving.py build/drive [RUNS [SEED]]
"""

import json
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time
from pathlib import Path

LANGUAGES = [268, 454, 640, 826, 1012]  # the settings screen's buttons, by x
LEVELS = [328, 640, 952]


def compact(save):
    return json.dumps(save, separators=(",", ":"), ensure_ascii=False).encode()


def main():
    drive = sys.argv[1]
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 300
    dice = random.Random(int(sys.argv[3]) if len(sys.argv) > 3 else 1)
    folder = Path(tempfile.mkdtemp(prefix="velmora-kill-"))
    save = folder / "VKD.json"
    save.write_text('{"lang":"eng","quest_tavor":9}')
    tally = {"old": 0, "new": 0, "killed while writing": 0, "saves": 0}

    for run in range(runs):
        before = save.read_bytes()
        commands = ["tap 640 650", "tap 1220 60"]  # to the map, and into the settings
        for _ in range(400):
            commands += [f"tap {dice.choice(LANGUAGES)} 130", f"tap {dice.choice(LEVELS)} 285", "pause"]
        game = subprocess.Popen([drive, folder], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                stderr=subprocess.DEVNULL)
        lines = []
        reader = threading.Thread(target=lambda: lines.extend(game.stdout))
        reader.start()
        game.stdin.write("".join(c + "\n" for c in commands).encode())
        game.stdin.flush()
        time.sleep(dice.uniform(0.01, 1.5))
        game.send_signal(signal.SIGKILL)
        game.wait()
        reader.join()

        # A line that the kill cut short has no line end.
        reports = [json.loads(line) for line in lines if line.endswith(b"\n")]
        answered = commands[: len(reports) - 1]
        # What the last reported pause wrote, and what the next command writes if it is a pause.
        old = before
        for command, report in zip(answered, reports[1:]):
            if command == "pause":
                old = compact(report["save"])
                tally["saves"] += 1
        under_way = len(answered) < len(commands) and commands[len(answered)] == "pause"
        new = compact(reports[-1]["save"]) if under_way and reports else None

        if any(folder.glob("VKD.json.tmp-*")):
            tally["killed while writing"] += 1
        now = save.read_bytes()
        if now == old:
            tally["old"] += 1
        elif now == new:
            tally["new"] += 1
        else:
            sys.exit(f"run {run}: the save is neither the old one nor the new one: {now[:200]!r}")

        relaunch = subprocess.run([drive, folder], input=b"", capture_output=True, timeout=60)
        started_from = compact(json.loads(relaunch.stdout.splitlines()[0])["save"])
        if relaunch.returncode != 0 or started_from != now:
            sys.exit(f"run {run}: the game did not start from the save")
        if [path.name for path in folder.iterdir()] != ["VKD.json"]:
            sys.exit(f"run {run}: left behind: {sorted(p.name for p in folder.iterdir())}")

    shutil.rmtree(folder)
    print(f"{runs} kills:", ", ".join(f"{value} {name}" for name, value in tally.items()))


if __name__ == "__main__":
    main()
