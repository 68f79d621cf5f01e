#!/bin/sh
# Runs a command and passes only when it exits with STATUS and its standard error holds TEXT
# (a fixed string), so that a test of a refusal cannot pass on some other failure.
# Usage: expect_status.sh STATUS TEXT COMMAND [ARG...]
expected=$1
text=$2
shift 2
err=$("$@" 2>&1 >/dev/null)
status=$?
printf '%s\n' "$err"
if [ "$status" -ne "$expected" ]; then
  echo "expected exit status $expected, got $status" >&2
  exit 1
fi
case $err in
  *"$text"*) exit 0 ;;
esac
echo "expected on stderr: $text" >&2
exit 1
