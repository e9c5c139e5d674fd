# The two commands of the README: `make run` and `make test`.
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo

.PHONY: bootstrap configure build test run bench asan fuzz clean

bootstrap:
	@bash scripts/bootstrap

configure: bootstrap
	@cmake -S . -B $(BUILD) $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

test: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# The desktop program on a fresh copy of the sample family that the build
# imported. It needs a display; without one, say how to get one.
run: build
	@mkdir -p $(BUILD)/run && cp $(BUILD)/examples/FAMILY.KVB $(BUILD)/run/FAMILY.KVB
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ]; then \
	  echo "make run: there is no display to show taviolin on (neither DISPLAY nor WAYLAND_DISPLAY is set)."; \
	  echo "Start it inside a virtual one:  xvfb-run -a make run"; \
	  exit 1; \
	fi
	@$(BUILD)/src/app/taviolin $(BUILD)/run/FAMILY.KVB

bench: build
	@for b in $(BUILD)/bench/bench_*; do [ -x "$$b" ] && "$$b"; done

# The tests again, built with AddressSanitizer and UndefinedBehaviorSanitizer.
asan: bootstrap
	@cmake -S . -B $(BUILD)-asan -DCMAKE_BUILD_TYPE=Debug -DTAV_SANITIZE=ON -DTAV_BENCH=OFF >/dev/null
	@cmake --build $(BUILD)-asan -j $(JOBS)
	@cd $(BUILD)-asan && LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp \
	  ctest --output-on-failure -j $(JOBS)

# Each fuzz program for FUZZ_SECONDS, growing its corpus in fuzz/corpus/NAME.
FUZZ_SECONDS ?= 60
fuzz: bootstrap
	@bash scripts/bootstrap fuzz
	@CXX=clang++ cmake -S . -B $(BUILD)-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAV_FUZZ=ON -DTAV_BENCH=OFF >/dev/null
	@cmake --build $(BUILD)-fuzz -j $(JOBS)
	@for f in $(BUILD)-fuzz/fuzz/fuzz_*; do \
	  name=$${f##*/fuzz_}; mkdir -p fuzz/corpus/$$name; \
	  "$$f" -max_total_time=$(FUZZ_SECONDS) -timeout=5 fuzz/corpus/$$name || exit 1; \
	done

clean:
	@rm -rf $(BUILD) $(BUILD)-asan
