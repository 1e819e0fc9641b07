#!/usr/bin/env bash
# The real program on a virtual X display, on a fresh demo station (its month
# filled up to today with the demo's work): logs in,
# scans three documents onto incoming manifests and three onto a scanner run
# sheet as a barcode scanner types them (the code, then Return), saves and
# prints the run sheet on the PDF printer and leaves through the menu. Then
# only outside tools judge: the sqlite3 shell the rows, pdftotext the run
# sheet number and zbarimg the page's DRS barcode.
#
#   program_end_to_end.sh PROGRAM STATION_TOOL
set -euo pipefail

program=${1:?usage: program_end_to_end.sh PROGRAM STATION_TOOL}
tool=${2:?usage: program_end_to_end.sh PROGRAM STATION_TOOL}

source "$(dirname "$0")/real_window.sh"

scan() { xdotool type --delay 15 "$1"; keys Return; }

month_db=
sql() { sqlite3 "$DESPATCHLY_DATA_DIR/$month_db.db" "$1"; }
rows_reach() { [ "$(sql "$1")" = "$2" ]; }

main_window="Ver No"

# Opens a screen through the main window's menu: the keys that walk the menu,
# then the screen's window title. A key the menu has not yet taken is tried
# again after the menu is closed.
open_screen() {
  local title=$1
  shift
  for attempt in 1 2 3; do
    focus "$main_window"
    for key in "$@"; do
      keys "$key"
      sleep 0.2
    done
    local tries=30
    while [ "$tries" -gt 0 ]; do
      window_shown "$title" && { focus "$title"; return; }
      tries=$((tries - 1))
      sleep 0.1
    done
    keys Escape Escape Escape
  done
  fail "the menu did not open \"$title\""
}

"$tool" demo --data-dir "$DESPATCHLY_DATA_DIR" >"$scratch/demo.log" || fail "the demo station: $(cat "$scratch/demo.log")"
month_db=$(sed -n 's/^Created the monthly database \([A-Z0-9]*\) .*/\1/p' "$scratch/demo.log")
[ -n "$month_db" ] || fail "the demo named no monthly database"

"$program" >"$scratch/program.log" 2>&1 &
pid=$!

# Log in: the user name, Return; the password, Return (to OK), Return.
focus "^Login Information$"
scan ADMIN
scan DEMO123
keys Return
wait_for 15 "the main window" window_shown "$main_window"

# Incoming Doc Manifest: New, the header (the branch, "Manifest By", "Total
# No Docs", the weight, no remark, the first status), then three scans of
# the demo's origin codes.
open_screen "^Incoming Manifest Entry - Scanner$" alt+f Return
keys Return
keys Down Return
scan RAVI
scan 3
keys Return Return Down Return
consignments=(DEL100001 MAA200002 BLR300003)
# The demo month holds other lines: only these three count.
ours="Origin || ConsignmentNo IN ('DEL100001', 'MAA200002', 'BLR300003')"
for i in 0 1 2; do
  scan "${consignments[$i]}"
  wait_for 10 "manifest line $((i + 1))" rows_reach "SELECT COUNT(*) FROM Run_Manifest WHERE $ours" "$((i + 1))"
done
keys alt+x
wait_for 10 "the manifest screen to close" window_gone "^Incoming Manifest Entry - Scanner$"

# Run Sheet > Computer Runsheet Entry 1 st Load > Scanner Runsheet Entry:
# New, area, staff, remarks, weight, the first vehicle type, consignee and
# mobile number, then the same three consignments.
runsheet_window="Delivery Run Sheet Entry Form"
open_screen "$runsheet_window" alt+r Down Down Right Return
keys Return
scan A01
scan "RAMESH KUMAR"
keys Return Return Down Return Return Return
for i in 0 1 2; do
  scan "${consignments[$i]}"
  wait_for 10 "run sheet line $((i + 1))" rows_reach "SELECT COUNT(*) FROM RunsheetDetails WHERE $ours" "$((i + 1))"
done

# F6 saves: the contact name, the staff's mobile number, then "Are You Sure
# to Print" (titled with the company's name): Yes prints on the PDF printer.
keys F6 Return
scan 9876543210
focus "^Zenpur Express Couriers Pvt Ltd$"
keys alt+y
pdf_written() { compgen -G "$DESPATCHLY_DATA_DIR/Prints/*.pdf" >/dev/null; }
wait_for 15 "the printed run sheet" pdf_written
# No printer is set up here: the program says once where the PDF printer put
# the file.
focus "^Despatchly$"
keys Return
focus "$runsheet_window"
keys alt+x
wait_for 10 "the run sheet screen to close" window_gone "$runsheet_window"

# Exit from the main menu ends the program.
focus "$main_window"
keys alt+x
wait_for_end "Exit"

# What the station holds.
manifest=$(sql "SELECT Origin || ConsignmentNo || ':' || Status FROM Run_Manifest WHERE $ours ORDER BY Origin")
[ "$manifest" = $'BLR300003:NORMAL\nDEL100001:NORMAL\nMAA200002:NORMAL' ] || fail "manifest lines: $manifest"
runsheet=$(sql "SELECT RunsheetNo || ':' || DocumentsCount || ':' || RunsheetMode FROM RunsheetMaster WHERE RunsheetNo IN (SELECT RunsheetNo FROM RunsheetDetails WHERE $ours)")
[[ "$runsheet" =~ ^([0-9]+):3:Scanner$ ]] || fail "run sheet header: ${runsheet:-none stored}"
number=${BASH_REMATCH[1]}
lines=$(sql "SELECT COUNT(*) FROM RunsheetDetails WHERE RunsheetNo = $number AND RunsheetPrintStatus = 1 AND $ours")
[ "$lines" = 3 ] || fail "printed run sheet lines: $lines"
drs=$(sql "SELECT DISTINCT 'D' || m.BranchCode || d.Bar_RSNo FROM RunsheetDetails d JOIN RunsheetMaster m ON m.RunsheetNo = d.RunsheetNo WHERE d.RunsheetNo = $number")

# What the page shows.
pdf=$(compgen -G "$DESPATCHLY_DATA_DIR/Prints/*.pdf" | head -n 1)
pdftotext -layout "$pdf" "$scratch/page.txt"
grep -q "RS No.: $number" "$scratch/page.txt" || fail "the page does not show \"RS No.: $number\""
pdftoppm -r 150 -png -f 1 -l 1 "$pdf" "$scratch/page"
barcode=$(zbarimg -q "$scratch"/page-*1.png 2>/dev/null || true)
[ "$barcode" = "CODE-128:$drs" ] || fail "the page's barcode reads \"$barcode\", not \"CODE-128:$drs\""

echo "Run sheet $number: 3 manifest lines, 3 run sheet lines, printed with barcode $drs."
