# Veltrano: `make run` starts the almanac, `make test` runs every test.
# Both first install, with apt-get, whatever Debian package the build lacks.

BUILD      := build
ASAN_BUILD := build-asan
JOBS       := $(shell nproc)

# The time that the build's outputs carry (the pictures compiled into the
# programs, the package's files): the changelog's, so that two builds of the
# same sources are byte-identical.
SOURCE_DATE_EPOCH ?= $(shell sh packaging/source_date_epoch.sh packaging/changelog)
export SOURCE_DATE_EPOCH

# Everything the finished program needs to build, test and show itself.
PACKAGES := g++ make cmake pkg-config qt6-base-dev qt6-qpa-plugins \
            libgtest-dev libbenchmark-dev \
            fonts-liberation fonts-dejavu-core xvfb xauth \
            fonts-dejavu-extra \
            xdg-utils \
            desktop-file-utils \
            appstream \
            man-db \
            dpkg-dev \
            python3-jsonschema \
            python3-icalendar \
            python3-ephem \
            python3-erfa \
            khal \
            calcurse \
            lintian \
            fontconfig \
            x11-utils \
            python3-pyatspi \
            at-spi2-core \
            dbus-daemon \
            dbus-bin \
            python3-dbus \
            python3-gi \
            trayer \
            faketime

.PHONY: run test build setup bench clean install uninstall package

run: build
	@if [ -x "$(BUILD)/bin/veltrano" ]; then \
	  cd "$(BUILD)/bin" && ./veltrano; \
	else \
	  echo "The window is not built yet: the astronomy library and its tests are ready, 'make test' runs them."; \
	fi

test: build
	cd "$(BUILD)" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j$(JOBS)
	cmake -S . -B "$(ASAN_BUILD)" -DCMAKE_BUILD_TYPE=Debug -DVELTRANO_SANITIZE=ON
	cmake --build "$(ASAN_BUILD)" -j$(JOBS)
	cd "$(ASAN_BUILD)" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j$(JOBS)

# Installs what `make build` built under /usr/local (PREFIX=... for another
# place, DESTDIR=... to stage it); run it with sudo. It builds nothing: as
# root it would leave the user's build folder to root. uninstall removes what
# install put there, given the same PREFIX and DESTDIR, the folders it
# created included.
PREFIX ?= /usr/local
install:
	DESTDIR="$(DESTDIR)" sh packaging/install.sh "$(BUILD)" "$(PREFIX)"

uninstall:
	DESTDIR="$(DESTDIR)" sh packaging/uninstall.sh "$(BUILD)" "$(PREFIX)"

# The Debian package, in build/: sudo apt install ./build/veltrano_*.deb
package: build
	cd "$(BUILD)" && cpack -G DEB

bench: build
	"$(BUILD)/bin/astro_bench"
	"$(BUILD)/bin/engine_bench"
	python3 bench/peer/compare.py "$(BUILD)"

build: setup
	cmake -S . -B "$(BUILD)" -DCMAKE_BUILD_TYPE=Release
	cmake --build "$(BUILD)" -j$(JOBS)

setup:
	@missing=""; \
	for p in $(PACKAGES); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q "install ok installed" || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  SUDO=""; [ "$$(id -u)" -eq 0 ] || SUDO=sudo; \
	  $$SUDO apt-get update && DEBIAN_FRONTEND=noninteractive $$SUDO apt-get install -y --no-install-recommends $$missing; \
	fi

clean:
	rm -rf "$(BUILD)" "$(ASAN_BUILD)"
