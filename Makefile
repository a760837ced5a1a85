# The two everyday commands: `make run` and `make test`. Both install what is missing first.
BUILD_DIR ?= build
CMAKE_FLAGS ?=
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
# CI builds from a clean clone, where ccache has nothing to give: precompiled headers save more.
ifeq ($(CI),true)
CMAKE_FLAGS += -DTOLVANE_WERROR=ON
CLEAN_BUILD_FLAGS := -DTOLVANE_PRECOMPILED_HEADERS=ON
endif
CMAKE_FLAGS += $(CLEAN_BUILD_FLAGS)
LAUNCHER := $(shell command -v ccache >/dev/null 2>&1 && echo -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)

.PHONY: all deps configure build run test sanitize bench fuzz fuzz-build install package clean

all: build

deps:
	@scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD_DIR) -G Ninja $(LAUNCHER) $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

# With a display the editor opens on the sample configuration; without one, the check runs.
run: build
	@if [ -n "$$DISPLAY$$WAYLAND_DISPLAY" ]; then \
		$(BUILD_DIR)/bin/tolvane examples/@xvm.xc; \
	else \
		echo "No display: listing and checking the sample configuration instead."; \
		$(BUILD_DIR)/bin/tolvane files examples/@xvm.xc; \
		$(BUILD_DIR)/bin/tolvane check examples/@xvm.xc || true; \
	fi

test: build
	@cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# `make install [PREFIX=/usr] [DESTDIR=/some/root]`: the program, its libraries and its desktop
# files. `make package`: a Debian package of the same in the build folder.
install: build
	@DESTDIR="$(DESTDIR)" cmake --install $(BUILD_DIR) $(if $(PREFIX),--prefix $(PREFIX))

package: build
	@cd $(BUILD_DIR) && cpack -G DEB

# The core library and its tests built with AddressSanitizer and UBSan (Qt itself is not
# instrumented; the window tests stay in the ordinary build).
sanitize: deps
	@cmake -S . -B $(BUILD_DIR)-asan -G Ninja $(LAUNCHER) -DCMAKE_BUILD_TYPE=Debug \
		-DTOLVANE_SANITIZE=ON $(CLEAN_BUILD_FLAGS) >/dev/null
	@cmake --build $(BUILD_DIR)-asan -j $(JOBS) --target core_tests
	@cd $(BUILD_DIR)-asan && QT_QPA_PLATFORM=offscreen \
		ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
		ctest --output-on-failure -j $(JOBS) -E '_NOT_BUILT'

bench:
	@scripts/install-deps --bench
	@cmake -S . -B $(BUILD_DIR)-bench -G Ninja $(LAUNCHER) -DCMAKE_BUILD_TYPE=Release \
		-DTOLVANE_BUILD_TESTS=OFF >/dev/null
	@cmake --build $(BUILD_DIR)-bench -j $(JOBS)
	@for b in $(BUILD_DIR)-bench/bin/bench_*; do [ -x "$$b" ] && "$$b"; done

# The libFuzzer targets, every object built by clang with AddressSanitizer and UBSan, run on
# their corpora (seeded from the test data and fixtures at run time) for FUZZ_BUDGET seconds in
# all, shared evenly among the targets, so that a new target does not lengthen the run.
FUZZ_DIR ?= $(BUILD_DIR)-fuzz
FUZZ_BUDGET ?= 220

fuzz-build:
	@scripts/install-deps --fuzz
	@cmake -S . -B $(FUZZ_DIR) -G Ninja $(LAUNCHER) -DCMAKE_CXX_COMPILER=clang++-14 \
		-DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOLVANE_FUZZ=ON -DTOLVANE_BUILD_TESTS=OFF $(CLEAN_BUILD_FLAGS) >/dev/null
	@cmake --build $(FUZZ_DIR) -j $(JOBS) --target fuzz_targets

fuzz: fuzz-build
	@scripts/fuzz-run $(FUZZ_DIR) $(FUZZ_BUDGET)

clean:
	rm -rf $(BUILD_DIR) $(BUILD_DIR)-bench $(BUILD_DIR)-asan $(FUZZ_DIR)
