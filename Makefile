# The two commands of the README: `make run` and `make test`.
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo

.PHONY: bootstrap configure build test run bench asan clean

bootstrap:
	@bash scripts/bootstrap

configure: bootstrap
	@cmake -S . -B $(BUILD) $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

test: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# Until the desktop program exists: a data file made with taviolin-tool,
# with its details and person list.
run: build
	@rm -f $(BUILD)/run/FAMILY.KVB && mkdir -p $(BUILD)/run
	@$(BUILD)/src/app/taviolin-tool new $(BUILD)/run/FAMILY.KVB --title "Sample family"
	@$(BUILD)/src/app/taviolin-tool info $(BUILD)/run/FAMILY.KVB
	@$(BUILD)/src/app/taviolin-tool people $(BUILD)/run/FAMILY.KVB | head -20

bench: build
	@for b in $(BUILD)/bench/bench_*; do [ -x "$$b" ] && "$$b"; done

# The tests again, built with AddressSanitizer and UndefinedBehaviorSanitizer.
asan: bootstrap
	@cmake -S . -B $(BUILD)-asan -DCMAKE_BUILD_TYPE=Debug -DTAV_SANITIZE=ON -DTAV_BENCH=OFF >/dev/null
	@cmake --build $(BUILD)-asan -j $(JOBS)
	@cd $(BUILD)-asan && ctest --output-on-failure -j $(JOBS)

clean:
	@rm -rf $(BUILD) $(BUILD)-asan
