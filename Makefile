# Front door: `make run` builds only the program and its two tools and starts it, `make test`
# builds and runs everything, `make package` makes the Debian package, `make windows` the
# Windows build.
.PHONY: deps build run test bench fuzz package screenshot windows test-windows clean

PROGRAM_ONLY = -DTEMBRIX_TESTS=OFF -DTEMBRIX_BENCH=OFF
EVERYTHING = -DTEMBRIX_TESTS=ON -DTEMBRIX_BENCH=ON

deps:
	@scripts/install-deps.sh

build: deps
	cmake --preset default $(EVERYTHING)
	cmake --build --preset default

run:
	@scripts/install-deps.sh --run
	cmake --preset default $(PROGRAM_ONLY)
	cmake --build --preset default
	build/bin/Tembrix

test: build
	ctest --preset default

bench: build
	@scripts/install-deps.sh --bench
	bench/run-all.sh

fuzz:
	@scripts/install-deps.sh --fuzz
	fuzz/run.sh $(or $(FUZZ_SECONDS),60)

package:
	@scripts/install-deps.sh --package
	cmake --preset default $(PROGRAM_ONLY)
	cmake --build --preset default --target package

screenshot:
	@scripts/install-deps.sh --screenshot
	cmake --preset default $(PROGRAM_ONLY)
	cmake --build --preset default
	scripts/screenshot.sh

# Windows x64, cross-built with mingw-w64: dist/Tembrix-<version>-win64.zip, tests under wine.
windows:
	@scripts/install-deps.sh --windows
	cmake --preset windows
	cmake --build --preset windows

test-windows: windows
	ctest --preset windows

clean:
	rm -rf build build-asan build-release build-fuzz build-windows dist
