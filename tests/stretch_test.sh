#!/usr/bin/env bash
# A video in a window twice as tall as 1080 lines is its 1080-line picture with every pixel
# repeated, bars and all, and the bars are opaque black on a window with alpha, where a
# compositor would show the desktop through any other. A window too wide for one texture is
# magnified in the same way:  stretch_test.sh SHOW_VIDEO
set -euo pipefail

scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$scratch"' EXIT
unset WAYLAND_DISPLAY SDL_VIDEODRIVER
export SDL_AUDIODRIVER=none ASAN_OPTIONS=detect_leaks=0 HOME=$scratch XDG_DATA_HOME=$scratch

# Taller than the screen's shape, so that both windows have bars above and below.
Xvfb -displayfd 3 -screen 0 3840x2400x24 -fbdir "$scratch" -nolisten tcp -noreset \
  3>"$scratch/display" 2>/dev/null &
for _ in {1..100}; do [[ -s $scratch/display ]] && break; sleep 0.1; done
DISPLAY=:$(<"$scratch/display")
export DISPLAY

# show SIZE [FILE]: once the window holds the frame at that size, the screen, into FILE if given.
show() {
  echo "$1" >&"${video[1]}"
  read -r -t 60 -u "${video[0]}" answer || { cat "$scratch/log"; exit 1; }
  [[ $answer == shown ]]
  [[ -z ${2:-} ]] || cp "$scratch/Xvfb_screen0" "$2"
}

# A visual with alpha, as a compositing desktop may give a window.
with_alpha=$(xdpyinfo | awk '/visual id:/ { id = $3 } /depth: *32 planes/ && !found { print id; found = 1 }')
[[ -n $with_alpha ]] || { echo "the X server has no visual of depth 32"; exit 1; }

# compare VISUAL: both sizes of one frame, in a window of that visual (or of the default one).
compare() {
  if [[ -n $1 ]]; then export SDL_VIDEO_X11_VISUALID=$1; else unset SDL_VIDEO_X11_VISUALID; fi
  coproc video { "$PROGRAM" dorvan_lose1_brumm 1.5 2>"$scratch/log"; }
  show 1920x1200 "$scratch/small"
  local window
  window=$(xdotool search --name '^Velmora video$')
  xdotool windowmove --sync "$window" 0 0
  if [[ -n $1 ]] && ! xwininfo -id "$window" | grep -q 'Depth: 32'; then
    echo "the window has no alpha"
    exit 1
  fi
  show 1920x1200 "$scratch/small"
  show 3840x2400 "$scratch/large"
  kill "$video_PID"
  wait "$video_PID" || true
  python3 - "$scratch/small" "$scratch/large" "${1:+alpha}" <<'PYTHON'
import struct
import sys

def screen(path):
    data = open(path, "rb").read()
    header = struct.unpack(">25I", data[:100])  # The XWD format.
    start, stride = header[0] + header[19] * 12, header[12]
    return lambda x, y, n: data[start + y * stride + x * 4:start + y * stride + (x + n) * 4]

small, large = map(screen, sys.argv[1:3])
# Blue, green, red and alpha. Without alpha, the fourth byte is the X server's and means nothing.
with_alpha = sys.argv[3] == "alpha"
def colours(pixels):
    return pixels if with_alpha else bytes(b for i, b in enumerate(pixels) if i % 4 != 3)

bar = colours(bytes.fromhex("000000ff") * 1920)
for row in (small(0, 0, 1920), small(0, 1199, 1920)):
    assert colours(row) == bar, f"a bar at 1920x1200 holds {row[:4].hex()}"
for row in (large(0, 0, 3840), large(0, 119, 3840), large(0, 2399, 3840)):
    assert colours(row) == bar * 2, f"a bar at 3840x2400 holds {row[:4].hex()}"
assert colours(small(0, 600, 1920)) != bar, "nothing was drawn"

unlike = 0
for y in range(1200):
    row = small(0, y, 1920)
    upper, lower = large(0, 2 * y, 3840), large(0, 2 * y + 1, 3840)
    assert upper == lower, f"rows {2 * y} and {2 * y + 1} differ"
    assert upper[0::8] == upper[4::8] and upper[1::8] == upper[5::8] and upper[2::8] == upper[6::8]
    for i in range(0, len(row), 4):
        if max(abs(a - b) for a, b in zip(row[i:i + 3], upper[2 * i:2 * i + 3])) > 2:
            unlike += 1
assert unlike < 1920 * 1080 // 1000, f"{unlike} pixels unlike those at 1080 lines"
PYTHON
}

PROGRAM=$1
compare ""
compare "$with_alpha"

# A window wider than the renderer's largest texture, 16384 pixels, shows just what a window of
# half its size does, with every pixel repeated.
kill "$(jobs -p)" 2>/dev/null || true
wait || true
rm -f "$scratch/display"
unset SDL_VIDEO_X11_VISUALID
Xvfb -displayfd 3 -screen 0 20000x11250x24 -fbdir "$scratch" -nolisten tcp -noreset \
  3>"$scratch/display" 2>/dev/null &
for _ in {1..100}; do [[ -s $scratch/display ]] && break; sleep 0.1; done
DISPLAY=:$(<"$scratch/display")
coproc video { "$PROGRAM" dorvan_lose1_brumm 1.5 2>"$scratch/log"; }
show 1920x1080
xdotool windowmove --sync "$(xdotool search --name '^Velmora video$')" 0 0
# sample ROWS OUT: every 37th of the first ROWS rows of the screen, into OUT.
sample() {
  python3 - "$scratch/Xvfb_screen0" "$1" "$2" <<'PYTHON'
import struct
import sys

data = open(sys.argv[1], "rb")
header = struct.unpack(">25I", data.read(100))
start, stride = header[0] + header[19] * 12, header[12]
with open(sys.argv[3], "wb") as out:
    for y in range(0, int(sys.argv[2]), 37):
        data.seek(start + y * stride)
        out.write(data.read(stride))
PYTHON
}
show 10000x5625
sample 5625 "$scratch/half"
show 20000x11250
sample 11250 "$scratch/whole"
grep -q 'cannot' "$scratch/log" && { cat "$scratch/log"; exit 1; }
python3 - "$scratch/half" "$scratch/whole" <<'PYTHON'
import sys

half, whole = (open(path, "rb").read() for path in sys.argv[1:3])
stride = 20000 * 4
halves = [half[i:i + stride][:10000 * 4] for i in range(0, len(half), stride)]
# Rows 37 * k of the whole screen are row 37 * k / 2 of the half one, for even k only.
wholes = [whole[i:i + stride] for i in range(0, len(whole), stride)]
colours = lambda row: bytes(b for i, b in enumerate(row) if i % 4 != 3)
assert len(set(halves[1][0::4])) > 10, "nothing was drawn"
for k in range(0, len(wholes), 2):
    small, large = halves[k // 2], wholes[k]
    for channel in range(3):
        for copy in (0, 4):
            assert large[channel + copy::8] == small[channel::4], f"row {37 * k} is no magnification"
PYTHON
