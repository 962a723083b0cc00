# The two commands every user needs: `make run` and `make test`.
BUILD ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE_FLAGS ?=

.PHONY: all deps build run test bench fuzz tables install clean

all: build

deps:
	@sh tools/ensure-deps.sh

$(BUILD)/CMakeCache.txt: | deps
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)

build: deps $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

# Starts the program on the bundled data: the data directory is the working
# directory, so drive C: starts there. Only the program is built, quietly (its
# log is shown when the build fails), so that nothing but the program's own
# output is left on the screen; Ctrl-C (status 130) is an ordinary way to leave it.
run: deps $(BUILD)/CMakeCache.txt
	@cmake --build $(BUILD) -j $(JOBS) --target qw40 >$(BUILD)/run-build.log 2>&1 || \
	  { cat $(BUILD)/run-build.log; exit 1; }
	@cd data && $(abspath $(BUILD))/qw40 $(ARGS) || [ $$? -eq 130 ]

# A test that hangs fails after two minutes instead of stalling the run.
test: build
	cd $(BUILD) && ctest --output-on-failure --timeout 120 -j $(JOBS)

# Installs the program into $(PREFIX)/bin, its data into $(PREFIX)/share/qw40/data
# and the manual page into $(PREFIX)/share/man/man1.
PREFIX ?= /usr/local

install: deps $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS) --target qw40
	cmake --install $(BUILD) --prefix $(PREFIX)

bench: build
	$(BUILD)/qw40_bench

# Regenerates the bundled hydrograph tables data/TYPE*.TBL from the rainfall
# distributions and the unit hydrograph in tools/tablegen.
tables: deps $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS) --target qw40_tablegen
	$(BUILD)/qw40_tablegen tools/tablegen data

# Builds the libFuzzer targets with clang++ into $(FUZZ_BUILD) and runs each for
# FUZZ_TIME seconds. New inputs collect in $(FUZZ_BUILD)/corpus, faults in
# $(FUZZ_BUILD)/crashes; a fault once fixed goes into fuzz/corpus/<target>/.
# Inputs grow no longer than the longest seed unless told: the whole-program
# target gets sessions of up to WHOLE_PROGRAM_MAX_LEN bytes of keys.
FUZZ_BUILD ?= build-fuzz
FUZZ_TIME ?= 60
FUZZ_TARGETS ?= $(basename $(notdir $(wildcard fuzz/targets/*.cpp)))
WHOLE_PROGRAM_MAX_LEN ?= 8192

fuzz:
	cmake -S . -B $(FUZZ_BUILD) -DQW40_FUZZ=ON -DQW40_BENCH=OFF -DCMAKE_CXX_COMPILER=clang++
	cmake --build $(FUZZ_BUILD) --target qw40_fuzzers -j $(JOBS)
	@mkdir -p $(FUZZ_BUILD)/crashes
	@for target in $(FUZZ_TARGETS); do \
	  echo "== $$target"; mkdir -p $(FUZZ_BUILD)/corpus/$$target; \
	  length=; [ $$target = whole_program ] && length=-max_len=$(WHOLE_PROGRAM_MAX_LEN); \
	  $(FUZZ_BUILD)/fuzz/fuzz_$$target -max_total_time=$(FUZZ_TIME) -timeout=10 -rss_limit_mb=2048 $$length \
	    -artifact_prefix=$(FUZZ_BUILD)/crashes/$$target- -print_final_stats=1 \
	    $(FUZZ_BUILD)/corpus/$$target fuzz/corpus/$$target || exit 1; \
	done

clean:
	rm -rf $(BUILD)
