#!/usr/bin/env python3
"""A save that fails on a pause in a fight holds the fight still under its notice:
notice_clock_test.py DRIVE"""

import json
import os
import subprocess
import sys
import tempfile


class Driver:
    def __init__(self, program, folder):
        self.process = subprocess.Popen(
            [program, folder, "--no-ads"], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
            stderr=subprocess.DEVNULL, text=True)
        self.report = self.read()

    def read(self):
        return json.loads(self.process.stdout.readline())

    def send(self, command):
        self.process.stdin.write(command + "\n")
        self.process.stdin.flush()
        self.report = self.read()
        return self.report

    def buttons(self, name):
        return [b for b in self.report["buttons"] if b["name"] == name]

    def tap(self, name):
        button = next(b for b in self.buttons(name) if b["enabled"])
        return self.send(f"tap {button['x']} {button['y']}")

    def signs(self):
        return [i["name"] for i in self.report["images"]
                if i["name"].startswith("image_combo") and i["visible"]]

    def end(self):
        """Quits as a player does, and waits until the game has saved on its way out."""
        if self.process.poll() is None:
            self.process.stdin.close()
            self.process.wait(timeout=60)

    def notice(self):
        return " ".join(l["text"] for l in self.report["labels"] if "notice" in l["name"])


def expect(condition, what, driver):
    if not condition:
        print("FAILED:", what)
        print(json.dumps(driver.report)[:3000])
        sys.exit(1)


def main():
    with tempfile.TemporaryDirectory() as scratch:
        folder = os.path.join(scratch, "data")
        os.mkdir(folder)
        with open(os.path.join(folder, "VKD.json"), "w") as save:
            save.write('{"lang":"eng","player":"belvin","quest_tavor":9,'
                       '"quest_belvin":9,"quest_mirela":9}')
        driver = Driver(sys.argv[1], folder)
        try:
            play(driver, folder)
        finally:
            driver.end()
    print("1 passed, 0 failed")


def play(driver, folder):
    driver.tap("Map_handler")
    driver.tap("Velmora2")
    # The pupils talk, then fight.
    for _ in range(100):
        if not driver.buttons("Velmora2_quest"):
            break
        if any(b["enabled"] for b in driver.buttons("Velmora2_quest")):
            driver.tap("Velmora2_quest")
        else:
            driver.send("wait 0.5")
    expect(len(driver.signs()) == 5, "the fight shows its signs", driver)

    # A folder where the save goes makes every save fail.
    os.remove(os.path.join(folder, "VKD.json"))
    os.mkdir(os.path.join(folder, "VKD.json"))
    driver.send("wait 1")
    driver.send("pause")
    expect("Progress not saved" in driver.notice(), "the failed save is told", driver)
    driver.send("wait 20")
    expect(len(driver.signs()) == 5, "the signs wait under the notice", driver)
    expect(not any(b["enabled"] for b in driver.buttons("Hand0")),
           "the hands stay locked under the notice", driver)

    driver.tap("CloseNotice")
    expect(driver.notice() == "", "the notice closes", driver)
    expect(len(driver.signs()) == 5, "the signs are still shown once it closes", driver)
    driver.send("wait 20")
    expect(driver.signs() == [], "the signs go on to fade", driver)
    expect(any(b["enabled"] for b in driver.buttons("Hand0")), "the hands open", driver)


main()
