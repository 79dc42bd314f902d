#!/usr/bin/env bash
# A keyboard-only session of the client in real windows: a maker adds two applications and
# closes the form; the checker finds the second by its bank reference number and verifies it.
# Needs a running X display with a window manager (Xvfb and openbox), xdotool and ImageMagick.
#   DISPLAY=:13 scripts/form-session.sh path/to/MIRSAClient [screenshot-folder]
# The stored files are then decoded here (XOR 0xC7 over text-mode bytes) and compared with the
# lines the session must have stored.
set -euo pipefail
binary=$(realpath "$1")
shots=${2:-}
top=$(cd "$(dirname "$0")/.." && pwd)
demo=$(mktemp -d)
trap 'rm -rf "$demo"' EXIT
mkdir -p "$demo/MIRSA"
cp "$top/data/DISTRICTS.TXT" "$demo/"
/usr/bin/python3 - "$demo/MIRSA/Param.tlv" <<'PY'
import sys
fields = ["000100020003", "DEMO BANK MAIN BRANCH", "1", "2", "3", "12.5",
          "1 MARKET ROAD", "PUNE", "411001", "2345678", "020", "2345679", "020",
          "MAKER1", "maker1pass", "MAKER2", "maker2pass", "CHECKER", "checkerpass",
          "127.0.0.1", "branch@demo.example", "My Connection"]
open(sys.argv[1], "wb").write(bytes(b ^ 0xC7 for b in "|".join(fields).encode("ascii")))
PY

t() { xdotool type --delay 20 "$1"; sleep 0.1; }
k() { xdotool key "$@"; sleep 0.2; }
shot() { [ -z "$shots" ] || import -window root "$shots/$1.png"; }

start() {  # user, password
  (cd "$demo" && "$binary" >/dev/null 2>&1 &)
  for _ in $(seq 100); do xdotool search --name TALVORA >/dev/null 2>&1 && break; sleep 0.1; done
  sleep 0.5
  t "$1"; k Tab; t "$2"; k Return; sleep 0.8; k Return; sleep 0.5
}

# One application, typed box by box in the form's tab order from the bank reference number.
application() {  # reference, unit name
  t "$1"; k Tab; k Tab; t "$2"; k Tab; t "12 MG ROAD"; k Tab; t "PUNE"; k Tab; t "411001"; k Tab
  k Down; k Tab; k Tab; t "SSI/99"; k Tab; t "12071995"; k Tab; t "R K SHARMA"; k Tab; t "ABCDE1234F"
  k Tab; k Tab; k Tab; k Tab; k Tab; t "400000"; k Tab; t "100000"; k Tab; t "30000"; k Tab; t "10000"
  k Tab; t "5000"; k Tab; k Tab; k Tab; k Down; k Tab; t "12"; k Tab; t "900000"; k Tab; k Tab; k Tab
  t "80000"; k Tab; t "01042025"; k Tab; t "13.5"; k Tab; t "40000"; k Tab; t "01052025"; k Tab; k Tab
  t "35000"; k Tab; t "6"; k Tab; t "60"
}

exit_client() { k alt+p; k x; sleep 0.5; k Return; sleep 1; }

start maker1 maker1pass
k alt+p; shot maker-menu; k Escape; k Escape
k alt+p; k a; sleep 1
application REF/2026/001 "SHAKTI TOOLS"; shot maker-form
k alt+s; sleep 0.5; k Return; sleep 0.5                 # added; another: Yes
application REF/2026/002 "GANESH FOODS"
k alt+s; sleep 0.5; k Tab; k Return; sleep 0.8          # added; another: No (the form closes)
shot maker-closed
exit_client

start checker checkerpass
k alt+p; shot checker-menu; k Escape; k Escape
k alt+p; k v; sleep 1
k alt+f; sleep 0.5; t " ref/2026/002"; k Return; sleep 0.5; shot checker-found
k alt+v; sleep 0.5; shot checker-verified
k alt+l; sleep 0.5
exit_client

/usr/bin/python3 - "$demo" <<'PY'
import sys, pathlib
root = pathlib.Path(sys.argv[1]) / "MIRSA"
def decode(path):
    raw = path.read_bytes().split(b"\x1a")[0].replace(b"\r\n", b"\n")
    return bytes(b ^ 0xC7 for b in raw).decode().split("\n")
rest = ("|R K SHARMA|ABCDE1234F|M|12 MG ROAD|PUNE|411001|ANDHRA PRADESH|ALLURI SITHARAMA RAJU|"
        "PROP||SSI/99|12/07/1995|N|||TALVO|400000|100000|30000|10000|5000|N|N|"
        "BEVERAGES, TOBACCO ETC.|12|900000||T|80000|01/04/2025|13.5|40000|01/05/2025|R|35000|6|60||||")
first = "MAKER1|12.5|REF/2026/001|SHAKTI TOOLS" + rest
second = "MAKER1|CHECKER|12.5|REF/2026/002|GANESH FOODS" + rest
expected = {root / "NEW" / "NEWAPP.1": ["000100020003|1", first, "END"],
            root / "Checked" / "CHECKAPP.1": ["000100020003|1", second, "END"]}
ok = True
for path, lines in expected.items():
    got = decode(path)
    print(path.name, "as expected" if got == lines else "DIFFERS:\n" + "\n".join(got))
    ok = ok and got == lines
sys.exit(0 if ok else 1)
PY
