# The two commands every user needs: `make run` and `make test`.
BUILD ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE_FLAGS ?=

.PHONY: all deps build run test bench clean

all: build

deps:
	@sh tools/ensure-deps.sh

$(BUILD)/CMakeCache.txt: | deps
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)

build: deps $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

# Starts the program on the bundled data: the data directory is the working
# directory, so drive C: starts there. Only the program is built; Ctrl-C (status
# 130) is an ordinary way to leave it.
run: deps $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS) --target qw40
	cd data && $(abspath $(BUILD))/qw40 $(ARGS) || [ $$? -eq 130 ]

# A test that hangs fails after two minutes instead of stalling the run.
test: build
	cd $(BUILD) && ctest --output-on-failure --timeout 120 -j $(JOBS)

bench: build
	$(BUILD)/qw40_bench

clean:
	rm -rf $(BUILD)
