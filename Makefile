# The two everyday commands: `make run` and `make test`. Both install what is missing first.
BUILD_DIR ?= build
CMAKE_FLAGS ?=
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
ifeq ($(CI),true)
CMAKE_FLAGS += -DTOLVANE_WERROR=ON
endif
LAUNCHER := $(shell command -v ccache >/dev/null 2>&1 && echo -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)

.PHONY: all deps configure build run test bench install package clean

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

bench:
	@scripts/install-deps --bench
	@cmake -S . -B $(BUILD_DIR)-bench -G Ninja $(LAUNCHER) -DCMAKE_BUILD_TYPE=Release \
		-DTOLVANE_BUILD_TESTS=OFF >/dev/null
	@cmake --build $(BUILD_DIR)-bench -j $(JOBS)
	@for b in $(BUILD_DIR)-bench/bin/bench_*; do [ -x "$$b" ] && "$$b"; done

clean:
	rm -rf $(BUILD_DIR) $(BUILD_DIR)-bench
