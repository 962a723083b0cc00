# The two commands every user needs: `make run` and `make test`.
BUILD ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE_FLAGS ?=

.PHONY: all deps test-deps package-deps build build-tests run test bench fuzz tables install \
	package clean

all: build

# The packages of a step: the program's build, its Debian package, or the tests
# and benchmarks. QW40_INSTALL_DEPS=no only checks them.
deps:
	@sh tools/ensure-deps.sh build
test-deps:
	@sh tools/ensure-deps.sh test
package-deps:
	@sh tools/ensure-deps.sh package

# Configures $(BUILD) with the given options, quietly: CMake's output goes to
# its log, which is shown when the configuration fails.
configure = @mkdir -p $(BUILD) && cmake -S . -B $(BUILD) $(1) $(CMAKE_FLAGS) \
	>$(BUILD)/configure.log 2>&1 || { cat $(BUILD)/configure.log; exit 1; }

$(BUILD)/CMakeCache.txt: | deps
	$(call configure,)

build: deps $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

# The tests and benchmarks are configured in only here, so that the program
# itself needs none of their libraries.
build-tests: test-deps
	$(call configure,-DQW40_TESTS=ON -DQW40_BENCH=ON)
	cmake --build $(BUILD) -j $(JOBS)

# Starts the program in $(PROJECTS), a folder git ignores, so that projects saved
# there never mix with the bundled files; the configuration and the data on D:
# are the bundled ones. Only the program is built, quietly (its log is shown
# when the build fails), so that nothing but the program's own output is left
# on the screen; Ctrl-C (status 130) is an ordinary way to leave it.
PROJECTS ?= projects

run: deps $(BUILD)/CMakeCache.txt
	@cmake --build $(BUILD) -j $(JOBS) --target qw40 >$(BUILD)/run-build.log 2>&1 || \
	  { cat $(BUILD)/run-build.log; exit 1; }
	@mkdir -p $(PROJECTS)
	@cd $(PROJECTS) && $(abspath $(BUILD))/qw40 $(ARGS) || [ $$? -eq 130 ]

# A test that hangs fails after two minutes instead of stalling the run.
test: build-tests
	cd $(BUILD) && ctest --output-on-failure --timeout 120 -j $(JOBS)

# Installs the program, stripped, into $(PREFIX)/bin, its data into
# $(PREFIX)/share/qw40/data and the manual page into $(PREFIX)/share/man/man1.
PREFIX ?= /usr/local

install: deps $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS) --target qw40
	cmake --install $(BUILD) --prefix $(PREFIX) --strip

# The Debian package of the program, $(BUILD)/qw40_VERSION_ARCH.deb.
package: package-deps $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS) --target qw40
	cd $(BUILD) && cpack -G DEB

bench: build-tests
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
