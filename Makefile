# Tarnwick: `make` builds, `make run` starts the REPL (ARGS=/f:prog.fs
# passes arguments), `make test` runs every test. Each installs what is
# missing first.
BUILD_DIR ?= build
ARGS ?=

.PHONY: all deps build run test bench clean

all: build

deps:
	@tools/install-deps.sh

$(BUILD_DIR)/CMakeCache.txt: | deps
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: deps $(BUILD_DIR)/CMakeCache.txt
	cmake --build $(BUILD_DIR) -j$$(nproc)

run: build
	$(BUILD_DIR)/tarnwick $(ARGS)

test: build
	cd $(BUILD_DIR) && ctest --output-on-failure -j$$(nproc)

bench: build
	bench/run.sh

clean:
	rm -rf $(BUILD_DIR)
