# Front door: `make run` builds and starts the program, `make test` builds and runs every test.
.PHONY: deps build run test bench fuzz windows test-windows clean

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

# Windows x64, cross-built with mingw-w64: dist/Tembrix-<version>-win64.zip, tests under wine.
windows:
	@scripts/install-deps.sh --windows
	cmake --preset windows
	cmake --build --preset windows

test-windows: windows
	ctest --preset windows

clean:
	rm -rf build build-asan build-release build-fuzz build-windows dist
