#!/bin/sh
# Runs a program of the web build under node: the core's tests, the probe. Where the global
# fetch is there (node 18 and later), the output of emscripten 3.1.6 loads its .wasm with it,
# which fails on a file's path; without it, from the file system.
#   node_run.sh PROGRAM.js [ARGS...]
exec node --no-experimental-fetch "$@"
