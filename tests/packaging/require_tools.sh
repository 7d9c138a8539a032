#!/usr/bin/env bash
# Sourced by the packaging tests: a check whose tool is not on this machine is skipped, with the reason, rather than
# failed. scripts/setup.sh installs every one of them.

# The exit status ctest counts as a skipped test (SKIP_RETURN_CODE in packaging.cmake).
readonly SKIPPED=77

# Skips the test unless every "command:Debian package" pair's command is found.
require_tools()
{
    local pair missing=""
    for pair in "$@"; do
        command -v "${pair%%:*}" >/dev/null || missing+="${missing:+, }${pair%%:*} (Debian package ${pair#*:})"
    done
    if [ -n "$missing" ]; then
        echo "SKIPPED: missing $missing; scripts/setup.sh installs them"
        exit "$SKIPPED"
    fi
}
