# Set-up, build and test entry points. Each target installs what is missing first.
JOBS ?= $(shell nproc)
BUILD ?= build
ASAN_BUILD ?= build-asan

.PHONY: run test deps build asan bench bench-start bench-idle format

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

test: build asan
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	cd $(ASAN_BUILD) && ctest --output-on-failure -j $(JOBS) -LE no-sanitizer

bench: build
	./$(BUILD)/benchmarks/mirumoa_bench

# Cold start and idle-screen cost, side by side with their yardsticks (see benchmarks/README.md).
bench-start: build
	python3 benchmarks/start_up.py --build $(BUILD)

bench-idle: build
	python3 benchmarks/idle_cpu.py --build $(BUILD)

format:
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i
