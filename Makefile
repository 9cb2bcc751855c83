# Tarnwick: `make` builds, `make run` starts the REPL (ARGS=/f:prog.fs
# passes arguments), `make test` runs every test. Each installs what is
# missing first. `make install` puts the stripped program, its man page
# and its documents under PREFIX (below DESTDIR when that is set);
# `make uninstall` removes them again.
BUILD_DIR ?= build
ARGS ?=
PREFIX ?= /usr/local
DESTDIR ?=

BIN_DIR = $(DESTDIR)$(PREFIX)/bin
MAN1_DIR = $(DESTDIR)$(PREFIX)/share/man/man1
DOC_DIR = $(DESTDIR)$(PREFIX)/share/doc/tarnwick
DOCS = README.md $(wildcard docs/*.md)

.PHONY: all deps build run test bench clean install uninstall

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

install: build
	install -d $(BIN_DIR) $(MAN1_DIR) $(DOC_DIR)
	install -m 755 -s $(BUILD_DIR)/tarnwick $(BIN_DIR)/tarnwick
	install -m 644 docs/tarnwick.1 $(MAN1_DIR)/tarnwick.1
	install -m 644 $(DOCS) $(DOC_DIR)/

uninstall:
	rm -f $(BIN_DIR)/tarnwick $(MAN1_DIR)/tarnwick.1
	rm -rf $(DOC_DIR)

clean:
	rm -rf $(BUILD_DIR)
