# Front door: `make run` builds and starts the program, `make test` builds and runs every test.
.PHONY: deps build run test bench fuzz clean

deps:
	@scripts/install-deps.sh

build: deps
	cmake --preset default
	cmake --build --preset default

run: build
	build/bin/Tembrix

test: build
	ctest --preset default

bench: build
	@scripts/install-deps.sh --bench
	bench/run-all.sh

fuzz:
	@scripts/install-deps.sh --fuzz
	fuzz/run.sh $(or $(FUZZ_SECONDS),60)

clean:
	rm -rf build build-asan build-release build-fuzz
