# The two set-up commands of the README. Both install what is missing first.
# JOBS limits the build's parallel jobs (make play JOBS=2); it defaults to the machine's cores.
JOBS ?= $(shell nproc)
# The repository, wherever make is called from (make -C path/to/sniper play).
ROOT := $(patsubst %/,%,$(dir $(abspath $(lastword $(MAKEFILE_LIST)))))
# app/CMakeLists.txt puts the program at the top of its build folder.
SNIPER := $(ROOT)/build/release/sniper

.PHONY: play test release build-test deps clean bench

deps:
	@"$(ROOT)/scripts/install-deps"

release: deps
	cd "$(ROOT)" && cmake --preset release
	cd "$(ROOT)" && cmake --build --preset release -j $(JOBS)

# A window where a display exists; otherwise the built-in player plays the level the saved
# progress is at, headless, and prints the run's summary.
play: release
	@if [ -n "$$DISPLAY$$WAYLAND_DISPLAY" ]; then \
	  "$(SNIPER)" $(ARGS); \
	else \
	  echo "make play: no display; the built-in player plays the saved level headless"; \
	  "$(SNIPER)" --headless --autoplay $(ARGS); \
	fi

build-test: deps
	cd "$(ROOT)" && cmake --preset test
	cd "$(ROOT)" && cmake --build --preset test -j $(JOBS)

test: build-test
	cd "$(ROOT)" && ctest --preset test -j $(JOBS)

bench: release
	@for b in "$(ROOT)"/build/release/bench/bench_*; do [ -x "$$b" ] && "$$b"; done

clean:
	rm -rf "$(ROOT)/build"
