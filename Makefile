# The two set-up commands of the README. Both install what is missing first.
# JOBS limits the build's parallel jobs (make play JOBS=2); it defaults to the machine's cores.
JOBS ?= $(shell nproc)
# The repository, wherever make is called from (make -C path/to/sniper play).
ROOT := $(patsubst %/,%,$(dir $(abspath $(lastword $(MAKEFILE_LIST)))))
# app/CMakeLists.txt puts the program at the top of its build folder.
SNIPER := $(ROOT)/build/release/sniper
# make fuzz: seconds per target and how many run at once.
FUZZ_SECONDS ?= 60
FUZZ_JOBS ?= 4
# make kill-campaign: how many random kills, and the seed that places them.
KILL_ROUNDS ?= 1000
KILL_SEED ?= 1

.PHONY: play test release build-test build-fuzz-if-able deps deps-fuzz clean bench fuzz fuzz-build kill-campaign

deps:
	@"$(ROOT)/scripts/install-deps"

deps-fuzz:
	@"$(ROOT)/scripts/install-deps" --fuzz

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

# The fuzz targets need clang with libFuzzer; without it the suite's short fuzz runs are skipped.
build-fuzz-if-able:
	@if "$(ROOT)/tests/fuzz/can-fuzz"; then \
	  cd "$(ROOT)" && cmake --preset fuzz && cmake --build --preset fuzz -j $(JOBS); \
	else \
	  echo "make test: no clang with libFuzzer here; the short fuzz runs are skipped (make deps-fuzz installs it)"; \
	fi

# A test that fails is run once more: at a test program's exit the leak checker scans every
# thread's dynamic thread-local storage, and a software-GL thread still being torn down then can
# crash its scan ("Tracer caught signal 11"), now and then under load. A real failure fails twice.
test: build-test build-fuzz-if-able
	cd "$(ROOT)" && ctest --preset test -j $(JOBS) --repeat until-pass:2

fuzz-build: deps-fuzz
	cd "$(ROOT)" && cmake --preset fuzz
	cd "$(ROOT)" && cmake --build --preset fuzz -j $(JOBS)

# Every fuzz target for FUZZ_SECONDS, FUZZ_JOBS at a time; corpora and findings stay in build/fuzz/runs/.
fuzz: fuzz-build
	"$(ROOT)/scripts/fuzz" --seconds $(FUZZ_SECONDS) --jobs $(FUZZ_JOBS)

# The release game killed KILL_ROUNDS times at random moments of levels 1-3 on one data folder;
# the suite runs a few rounds of the same scenario.
kill-campaign: release build-test
	SNIPER_KILL_ROUNDS=$(KILL_ROUNDS) SNIPER_KILL_SEED=$(KILL_SEED) SNIPER_KILL_PROGRAM="$(SNIPER)" \
	  "$(ROOT)/build/test/tests/test_scenarios" --gtest_filter='CrashSave.RandomKills*'

bench: release
	@for b in "$(ROOT)"/build/release/bench/bench_*; do [ -x "$$b" ] && "$$b"; done

clean:
	rm -rf "$(ROOT)/build"
