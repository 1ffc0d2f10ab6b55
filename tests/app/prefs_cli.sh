#!/usr/bin/env bash
# ironhaul prefs end to end: list/get/set/delete on a scratch save directory, and the errors.
set -u
BIN="$1"
DIR="$(mktemp -d)"
trap 'rm -rf "$DIR"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
prefs() { "$BIN" prefs --save-dir "$DIR/save" "$@"; }

[ -z "$(prefs list)" ] || fail "a new store lists nothing"
[ -d "$DIR/save" ] || fail "the save directory is created"
prefs set PlayerMoney 120 >/dev/null || fail "set"
prefs set Wagon_Bought_Wagon_2 1 >/dev/null || fail "set"
prefs set "Odd key'; DROP TABLE prefs;--" -7 >/dev/null || fail "set with quotes"
[ "$(prefs get PlayerMoney)" = "120" ] || fail "get"
[ "$("$BIN" prefs list --save-dir "$DIR/save")" = "$(printf 'Odd key'"'"'; DROP TABLE prefs;--=-7\nPlayerMoney=120\nWagon_Bought_Wagon_2=1')" ] \
  || fail "list prints sorted key=value lines: $(prefs list)"

out="$(prefs get Missing 2>&1)"; rc=$?
[ $rc -eq 2 ] && [[ "$out" == *"no key 'Missing'"* ]] || fail "get of a missing key: rc=$rc $out"
for bad in 12x 99999999999 "" 1.5; do
  out="$(prefs set K "$bad" 2>&1)"; rc=$?
  [ $rc -eq 2 ] && [[ "$out" == *"is not a 32-bit integer"* ]] || fail "set K '$bad': rc=$rc $out"
done
prefs set K -2147483648 >/dev/null || fail "INT_MIN is a valid value"
prefs delete PlayerMoney || fail "delete"
out="$(prefs delete PlayerMoney 2>&1)"; rc=$?
[ $rc -eq 2 ] || fail "delete of a missing key: rc=$rc $out"
[ "$(prefs list | grep -c PlayerMoney)" = "0" ] || fail "deleted key is gone"
"$BIN" prefs --save-dir "$DIR/save" frobnicate >/dev/null 2>&1; [ $? -eq 2 ] || fail "unknown action exits 2"
echo "prefs_cli: all checks passed"
