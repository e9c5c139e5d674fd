# The two commands of the README: `make run` and `make test`.
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo
# The tests fail on a warning of our code (the project's own check, which CI
# runs); building to run, install or package never does, whatever the
# compiler finds. WERROR=ON or OFF on the command line decides for any target.
DEFAULT_WERROR = OFF
test asan: DEFAULT_WERROR = ON

PREFIX ?= /usr/local

.PHONY: bootstrap configure build test run bench asan fuzz install uninstall package clean

bootstrap:
	@bash scripts/bootstrap

configure: bootstrap
	@cmake -S . -B $(BUILD) $(CMAKE_FLAGS) -DTAV_WERROR=$(or $(WERROR),$(DEFAULT_WERROR)) >/dev/null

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

# The programs, help topics, icons, menu entry, file type and manual pages
# under PREFIX; then the desktop's caches of file types and menu entries,
# where their tools are, so that the menu and the file manager know them.
install: build
	@cmake --install $(BUILD) --prefix $(PREFIX)
	@$(MAKE) --no-print-directory desktop-caches DATA=$(PREFIX)/share

# Removes what `make install` put in, as its list in $(BUILD) names it.
uninstall:
	@test -f $(BUILD)/install_manifest.txt || \
	  { echo "make uninstall: nothing was installed from $(BUILD)"; exit 1; }
	@xargs -d '\n' rm -f -- <$(BUILD)/install_manifest.txt
	@sed -n 's|\(/share/\(doc/\)\{0,1\}taviolin\)/.*|\1|p' $(BUILD)/install_manifest.txt | sort -u | \
	  xargs -r -d '\n' rm -rf --
	@$(MAKE) --no-print-directory desktop-caches \
	  DATA="$$(sed -n 's|/applications/taviolin.desktop$$||p' $(BUILD)/install_manifest.txt)"
	@rm $(BUILD)/install_manifest.txt

.PHONY: desktop-caches
desktop-caches:
	@if command -v update-mime-database >/dev/null && [ -d "$(DATA)/mime" ]; then \
	  update-mime-database "$(DATA)/mime"; fi
	@if command -v update-desktop-database >/dev/null && [ -d "$(DATA)/applications" ]; then \
	  update-desktop-database -q "$(DATA)/applications"; fi

# A Debian package of the same, installing under /usr: $(BUILD)/taviolin_VERSION_ARCH.deb.
package: build
	@cd $(BUILD) && cpack -G DEB

bench: build
	@for b in $(BUILD)/bench/bench_*; do [ -x "$$b" ] && "$$b"; done

# The tests again, built with AddressSanitizer and UndefinedBehaviorSanitizer.
asan: bootstrap
	@cmake -S . -B $(BUILD)-asan -DCMAKE_BUILD_TYPE=Debug -DTAV_SANITIZE=ON -DTAV_BENCH=OFF -DTAV_WERROR=$(or $(WERROR),$(DEFAULT_WERROR)) >/dev/null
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
