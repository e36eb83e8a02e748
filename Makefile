# Two set-up commands for a fresh machine: `make play` and `make test`.
# Each installs the Debian packages it lacks, configures and builds.
.PHONY: deps play test bench

deps:
	tools/install-deps.sh

play: deps
	tools/play.sh

test: deps
	tools/run-tests.sh

bench: deps
	tools/run-bench.sh
