# shellcheck shell=bash
# SPDX-FileCopyrightText: 2026 The polydemo authors
# SPDX-License-Identifier: MIT

# What the bench scripts share; source it from the project root.

# The commit the figures come from, "+changes" when the tree differs from it.
commit_label() {
  echo "$(git rev-parse --short HEAD)$(git diff --quiet HEAD -- || echo "+changes")"
}

# check_runs VALUE [NAME]: VALUE of the setting NAME (RUNS unless given) must
# be a positive whole number.
check_runs() {
  case "$1" in
    '' | *[!0-9]* | 0) echo "$0: ${2:-RUNS} must be a positive whole number, not '$1'" >&2; exit 2 ;;
  esac
}

# timed JSON RUNS HYPERFINE-ARGS...: exactly RUNS runs of each command, without
# a shell, medians and all into JSON. hyperfine's own report stays out of the
# output unless it fails or warns of something that makes the figures wrong;
# its notes on single slow runs (statistical outliers, a slow first run: other
# work on the machine) are passed on in one line, since the medians that the
# tables use are robust to them.
timed() {
  local json=$1 runs=$2
  shift 2
  local log slow_runs='Statistical outliers|first benchmarking run for this command was significantly slower'
  log=$(mktemp)
  if ! hyperfine -N --style basic --warmup 20 --runs "$runs" --export-json "$json" "$@" >"$log" 2>&1; then
    cat "$log" >&2
    echo "$0: hyperfine failed (above)" >&2
    exit 1
  fi
  if grep -i "warning" "$log" | grep -v -q -E "$slow_runs"; then
    cat "$log" >&2
    echo "$0: hyperfine warned (above); the figures are not to be trusted" >&2
    exit 1
  fi
  if grep -q -E "$slow_runs" "$log"; then
    echo "(hyperfine saw single slow runs, other work on the machine; the medians are robust to them)"
  fi
  rm -f "$log"
}

# counted PROGRAM INPUT OUTPUT: the instructions of one run of PROGRAM on INPUT
# under callgrind; what the program writes goes to OUTPUT. The count repeats
# exactly for the same binary and input: the run gets an empty environment
# (the C runtime's start reads every variable) and is started as ./NAME from
# the program's folder, so neither the caller's variables nor the checkout's
# path take part.
counted() {
  local log
  log=$(mktemp)
  (cd "$(dirname "$1")" && env -i valgrind --tool=callgrind --callgrind-out-file=/dev/null --log-file="$log" \
    "./$(basename "$1")") <"$2" >"$3"
  local total
  total=$(sed -n 's/.*Collected : \([0-9]*\).*/\1/p' "$log")
  [ -n "$total" ] || { cat "$log" >&2; echo "$0: no count from callgrind for $1" >&2; exit 1; }
  rm -f "$log"
  echo "$total"
}
