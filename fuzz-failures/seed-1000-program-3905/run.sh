#!/bin/sh
# build/tests/tarnwick_fuzz /tmp/phantom-base/build/tarnwick --switch --standard --switch --native --seed 1000 --first 3905 --count 1
cd "$(dirname "$0")" && exec /tmp/phantom-base/build/tarnwick --standard --native /f:quiet.fs <stdin.txt
