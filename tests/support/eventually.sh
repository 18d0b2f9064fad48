# Sourced by the tests that wait on a real program.
# eventually COMMAND...: runs COMMAND every tenth of a second until it succeeds, for at most a
# minute, and then calls the test's own `fail`.
eventually() {
  for _ in {1..600}; do
    if "$@"; then return; fi
    sleep 0.1
  done
  fail "timed out on: $*"
}
