# Each target installs the Debian packages it lacks, and keeps all else that it makes under build/.
.PHONY: build test test32 bench fuzz lint run clean

FUZZ_COUNT ?= 2000
FUZZ_SEED ?= 1

build:
	@scripts/build win32
	@scripts/build win64

test:
	@scripts/test

test32:
	@scripts/test --32

bench:
	@scripts/bench

fuzz:
	@scripts/fuzz --count $(FUZZ_COUNT) --seed $(FUZZ_SEED)

lint:
	@scripts/lint

# The demo, on the document FILE or on a fresh copy of its sample letter.
run:
	@scripts/demo $(FILE)

clean:
	@for bits in 32 64; do [ ! -d build/wine$$bits ] || scripts/wine --$$bits --stop; done
	rm -rf build
