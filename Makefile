# Set-up, build and test entry points. Each target installs what is missing first.
JOBS ?= $(shell nproc)
BUILD ?= build
ASAN_BUILD ?= build-asan
PREFIX ?= $(HOME)/.local

.PHONY: run test lint fuzz monkey deps build asan bench bench-start bench-idle format install uninstall package sweep

deps:
	@bash scripts/install-deps.sh

build: deps
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMIRUMOA_WERROR=ON >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/mirumoa

asan: deps
	@cmake -S . -B $(ASAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DMIRUMOA_SANITIZE=ON -DMIRUMOA_WERROR=ON >/dev/null
	@cmake --build $(ASAN_BUILD) -j $(JOBS)

# The source folders include each other without a loop and the engine includes nothing of the
# game (see scripts/check_include_loops.py); the script checks itself on a small tree first.
lint:
	@python3 scripts/check_include_loops.py --self-test >/dev/null
	@python3 scripts/check_include_loops.py

# The lint comes first, before the builds: a loop is cheaper to hear about than a build. The
# browser build's tests come last (test-web, below): they need the native build's assets and
# game, and the browser build's libraries are built only once per machine.
test: lint
	@$(MAKE) --no-print-directory build asan
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	cd $(ASAN_BUILD) && ctest --output-on-failure -j $(JOBS) -LE no-sanitizer
	@$(MAKE) --no-print-directory test-web

# Every interruption round: the game killed at every command boundary of the scripts that play
# it, and growths and trips ended under their popups and videos; prints the rounds and the faults.
sweep: build
	python3 tests/interruption/sweep.py --game $(BUILD)/mirumoa --jobs $(JOBS)

# The robustness campaigns, under the sanitizers: mutated saves and data files, and random player
# actions across every scene (see tools/robustness). Each prints its rounds and faults and fails
# on any fault; a small sample of each runs in `make test`.
FUZZ_ROUNDS ?= 5000
MONKEY_ACTIONS ?= 500000
ROBUST_JOBS ?= 6
fuzz: asan
	python3 tools/robustness/fuzz.py --game $(ASAN_BUILD)/mirumoa --rounds $(FUZZ_ROUNDS) --jobs $(ROBUST_JOBS)

monkey: asan
	python3 tools/robustness/monkey.py --game $(ASAN_BUILD)/mirumoa --actions $(MONKEY_ACTIONS) --jobs $(ROBUST_JOBS)

bench: build
	./$(BUILD)/benchmarks/mirumoa_bench

# Cold start and idle-screen cost, side by side with their yardsticks (see benchmarks/README.md).
bench-start: build
	python3 benchmarks/start_up.py --build $(BUILD)

bench-idle: build
	python3 benchmarks/idle_cpu.py --build $(BUILD)

format:
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i

# The game, its assets, its menu entry and icon into PREFIX. Run as root on a build that belongs
# to someone else (sudo make install), it installs that build as it is rather than compiling as
# root in their folder.
install:
	@if [ "$$(id -u)" = 0 ] && [ -d $(BUILD) ] && [ "$$(stat -c %u $(BUILD))" != 0 ]; then \
	  echo "Installing $(BUILD) as its owner built it (run 'make build' first if it is out of date)"; \
	else $(MAKE) --no-print-directory build; fi
	@# CMake rewrites its install list in place: one left by root would stop the owner's installs.
	@rm -f $(BUILD)/install_manifest.txt
	cmake --install $(BUILD) --prefix "$(abspath $(PREFIX))" --strip

uninstall:
	@bash scripts/uninstall.sh "$(abspath $(PREFIX))"

# A Debian package of the same files, in $(BUILD)/package.
package: build
	cd $(BUILD) && cpack

# The game in a browser (see the README): the libraries are built once from Debian's sources
# into ~/.cache/mirumoa-web (MIRUMOA_WEB_CACHE elsewhere), then the game into $(WEB_BUILD).
WEB_BUILD ?= build-web
PORT ?= 8080
.PHONY: web serve-web test-web bench-web

web: deps
	@JOBS=$(JOBS) bash scripts/web/build-web.sh $(BUILD) $(WEB_BUILD)

serve-web:
	python3 scripts/web/serve.py $(WEB_BUILD) $(PORT)

# The browser build's download, start and frame costs beside their yardsticks (benchmarks/README.md).
bench-web: web build
	@NODE_PATH=/usr/share/nodejs cmake --build $(WEB_BUILD) --target minimal_sdl_page >/dev/null
	/usr/bin/python3 benchmarks/web_bench.py --web $(WEB_BUILD) --native $(BUILD)

# In headless Chromium, with Debian's Python and its modules: every driver script of
# tests/driver/ in a ?drive page, then the player's page touched as on a phone, reloaded, opened
# twice and compared with the native build's pictures.
test-web: web
	/usr/bin/python3 tests/web/run_driver_scripts.py --web $(WEB_BUILD)
	/usr/bin/python3 tests/web/player_page.py --web $(WEB_BUILD) --native $(BUILD)/mirumoa --work $(WEB_BUILD)/test-work
