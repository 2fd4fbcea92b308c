# shellcheck shell=bash
# SPDX-FileCopyrightText: 2026 The polydemo authors
# SPDX-License-Identifier: MIT

# What the scripts that plant a change in a scratch copy of the tree share
# (fuzz/measure-faults, bench/tricks, scripts/lint-selftest). Source it from
# the project root; messages name the script that sourced it.
#
#   scratch_tree       copies every tracked file into $tree, a git repository
#                      of its own below $scratch, which is removed on exit
#   plant FILE FROM TO in $tree, the text FROM becomes TO; FROM must stand
#                      exactly once in FILE, or the script fails (naming
#                      $planting, what is being planted, if set): the code
#                      has moved on, and the text must follow it
#   scratch_reset      every file of $tree back to the copy; a file that
#                      changes gets a new time stamp, so builds see it

scratch_tree() {
  scratch=$(mktemp -d)
  # shellcheck disable=SC2064 # the folder is known now
  trap "rm -rf '$scratch'" EXIT
  tree=$scratch/tree
  mkdir "$tree"
  git ls-files -z | xargs -0 cp --parents -t "$tree"
  git -C "$tree" init -q
  git -C "$tree" add -A
}

plant() {
  local count
  if [ ! -f "$tree/$1" ]; then
    echo "$0: ${planting:+for $planting, }there is no file $1 to plant in" >&2
    exit 1
  fi
  count=$(FROM=$2 perl -0ne 'print scalar(() = /\Q$ENV{FROM}\E/g)' "$tree/$1")
  count=${count:-0}
  if [ "$count" != 1 ]; then
    echo "$0: ${planting:+for $planting, }a text to replace stands $count times in $1, not once; it must follow the code:" >&2
    echo "$2" >&2
    exit 1
  fi
  FROM=$2 TO=$3 perl -0pi -e 's/\Q$ENV{FROM}\E/$ENV{TO}/' "$tree/$1"
}

scratch_reset() {
  git -C "$tree" checkout -q -- .
}
