# Quenlar: `make run` builds and starts the program, `make test` builds and
# runs every test. Both install the Debian packages that are missing first.
BUILD_DIR ?= build
JOBS ?= $(shell nproc)
# ON turns compiler warnings into errors (CI sets it: `make test WERROR=ON`).
WERROR ?= OFF
PACKAGES = cmake make g++ qt6-base-dev libqt6opengl6-dev libgl1-mesa-dri \
           libgtest-dev xvfb xauth fonts-dejavu-core libbenchmark-dev \
           python3 python3-ezdxf libocct-data-exchange-dev qpdf poppler-utils \
           clang libclang-rt-14-dev
SUDO = $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: run test build bench deps configure clean

run: build
	./$(BUILD_DIR)/quenlar

test: build
	cd $(BUILD_DIR) && xvfb-run -a -s "-screen 0 1280x1024x24" \
	  ctest --output-on-failure -j $(JOBS)

# Benchmarks are built on demand and never run by `make test`.
bench: build
	cmake --build $(BUILD_DIR) -j $(JOBS) --target benchmarks
	@for b in $(BUILD_DIR)/bench/*_bench; do \
	  [ -x "$$b" ] || continue; echo "== $$b"; \
	  QT_QPA_PLATFORM=offscreen "$$b" || exit 1; \
	done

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
	rm -rf $(BUILD_DIR)
