# The two set-up commands of the README. Both install what is missing first.
JOBS ?= $(shell nproc)

.PHONY: play test release build-test deps clean bench

deps:
	@scripts/install-deps

release: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS)

# A window where a display exists; otherwise the built-in player clears the first level headless
# and prints the run's summary.
play: release
	@if [ -n "$$DISPLAY$$WAYLAND_DISPLAY" ]; then \
	  build/release/sniper $(ARGS); \
	else \
	  echo "make play: no display; the built-in player plays level 1 headless"; \
	  build/release/sniper --headless --start-level 1 --autoplay $(ARGS); \
	fi

build-test: deps
	cmake --preset test
	cmake --build --preset test -j $(JOBS)

test: build-test
	ctest --preset test -j $(JOBS)

bench: release
	@for b in build/release/bench/bench_*; do [ -x "$$b" ] && "$$b"; done

clean:
	rm -rf build
