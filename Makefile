# Quenlar: `make run` builds and starts the program, `make test` builds and
# runs every test. Both install the Debian packages that are missing first.
# `make sanitize` builds and runs every test under AddressSanitizer (with leak
# checking) and UndefinedBehaviorSanitizer in a build folder of its own;
# `make fuzz SECONDS=N` builds the fuzz targets of fuzz/ and runs each for N
# seconds, FUZZ_PARALLEL at a time.
BUILD_DIR ?= build
SANITIZE_DIR ?= build-sanitize
FUZZ_DIR ?= build-fuzz
JOBS ?= $(shell nproc)
# ON turns compiler warnings into errors (CI sets it: `make test WERROR=ON`).
WERROR ?= OFF
SECONDS ?= 30
FUZZ_PARALLEL ?= 4
PACKAGES = cmake make g++ qt6-base-dev libqt6opengl6-dev libgl1-mesa-dri \
           libgtest-dev xvfb xauth fonts-dejavu-core libbenchmark-dev \
           python3 python3-ezdxf libocct-data-exchange-dev qpdf poppler-utils \
           clang libclang-rt-14-dev
SUDO = $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: run test build bench deps configure clean sanitize fuzz fuzz-build

run: build
	./$(BUILD_DIR)/quenlar

test: build
	cd $(BUILD_DIR) && xvfb-run -a -s "-screen 0 1280x1024x24" \
	  ctest --output-on-failure -j $(JOBS)

# Benchmarks are built on demand and never run by `make test`. The start-up
# benchmark times the program against a minimal OpenGL window on an X display.
bench: build
	cmake --build $(BUILD_DIR) -j $(JOBS) --target benchmarks
	@for b in $(BUILD_DIR)/bench/*_bench; do \
	  [ -x "$$b" ] || continue; echo "== $$b"; \
	  QT_QPA_PLATFORM=offscreen "$$b" || exit 1; \
	done
	@echo "== bench/startup_bench.py"
	xvfb-run -a -s "-screen 0 1280x1024x24" /usr/bin/python3 bench/startup_bench.py $(BUILD_DIR)

# Sanitizer options: stop at the first fault with a stack; leaks allocated
# inside the system libraries named in the suppression file are not ours.
SANITIZER_ENV = ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:detect_stack_use_after_return=1 \
  LSAN_OPTIONS=suppressions=$(CURDIR)/tools/lsan.supp:print_suppressions=0 \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

sanitize: deps
	@[ -f $(SANITIZE_DIR)/CMakeCache.txt ] || CC=clang CXX=clang++ cmake -S . -B $(SANITIZE_DIR) \
	  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUENLAR_SANITIZE=ON
	cmake --build $(SANITIZE_DIR) -j $(JOBS)
	cd $(SANITIZE_DIR) && $(SANITIZER_ENV) xvfb-run -a -s "-screen 0 1280x1024x24" \
	  ctest --output-on-failure -j $(JOBS)

fuzz-build: deps
	@[ -f $(FUZZ_DIR)/CMakeCache.txt ] || CC=clang CXX=clang++ cmake -S . -B $(FUZZ_DIR) \
	  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUENLAR_FUZZ=ON
	cmake --build $(FUZZ_DIR) -j $(JOBS) --target fuzz_targets

fuzz: fuzz-build
	$(SANITIZER_ENV) tools/run-fuzz $(FUZZ_DIR) $(SECONDS) $(FUZZ_PARALLEL)

build: deps configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

# Configures once, and again when WERROR differs from the configured value.
configure: deps
	@if [ ! -f $(BUILD_DIR)/CMakeCache.txt ] || \
	    ! grep -qx 'QUENLAR_WERROR:BOOL=$(WERROR)' $(BUILD_DIR)/CMakeCache.txt; then \
	  cmake -S . -B $(BUILD_DIR) -DQUENLAR_WERROR=$(WERROR); \
	fi

deps:
	@missing=""; for p in $(PACKAGES); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q "ok installed" || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  $(SUDO) apt-get update && DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y $$missing; \
	fi

clean:
	rm -rf $(BUILD_DIR) $(SANITIZE_DIR) $(FUZZ_DIR)
