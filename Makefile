# The two commands: `make play` and `make test`; `make fuzz` runs the fuzz targets.
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
# make play plays a copy of the demo, so that its saved games and printer copy stay out of
# the build's games (which make install and the web page take).
DEMO_PLAY := build/play/demo
GAME ?= $(DEMO_PLAY)/DEMO
# make install: where to, and a staging root before it (for packagers).
PREFIX ?= /usr/local
DESTDIR ?=
# Seconds of fuzzing per target, on all cores but one.
FUZZ_SECONDS ?= 60
FUZZ_WORKERS ?= $(shell n=$$(nproc 2>/dev/null || echo 2); echo $$(( n > 1 ? n - 1 : 1 )))
FUZZ_TARGETS ?= loader restore session builder map autosave

.PHONY: play test configure build build-test build-clang build-fuzz fuzz install package web web-site
.PHONY: web-serve bench bench-web deps deps-test clean

# Playing needs only the build's packages; testing needs the tests' and the web page's too.
deps:
	@bash scripts/install-deps.sh play

deps-test:
	@bash scripts/install-deps.sh test

# A build folder configured for another checkout (this one copied or moved with its build
# folders) is configured afresh.
fresh = @bash scripts/fresh-build-dir.sh $(1)

configure: deps
	$(call fresh,build)
	@cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORL_TESTS=OFF >/dev/null

build: configure
	@cmake --build build -j $(JOBS)

# Only what playing needs: the player, the builder and the games, not the tests.
play: configure
	@cmake --build build -j $(JOBS) --target quorl games
	@if [ "$(GAME)" = "$(DEMO_PLAY)/DEMO" ]; then \
	  bash scripts/copy-game-files.sh build/games/demo $(DEMO_PLAY); fi
	./build/quorl $(GAME)

install: build
	@DESTDIR="$(DESTDIR)" cmake --install build --prefix "$(PREFIX)"

# A Debian package of the same files under /usr, in build/.
package: build
	@cd build && cpack -G DEB

build-test: deps-test
	$(call fresh,build-test)
	@cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Debug -DQUORL_SANITIZE=ON >/dev/null
	@cmake --build build-test -j $(JOBS)

test: build-test
	@$(MAKE) --no-print-directory web-site GAMES=build-test/games
	cd build-test && ctest --output-on-failure -j $(JOBS)

# The whole project with Clang, warnings as errors, fuzz targets included: it must build with
# both compilers.
build-clang: deps-test
	$(call fresh,build-clang)
	@cmake -S . -B build-clang -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug \
	  -DQUORL_FUZZ=ON -DQUORL_WERROR=ON >/dev/null
	@cmake --build build-clang -j $(JOBS)

# The libFuzzer targets with AddressSanitizer and UndefinedBehaviorSanitizer.
build-fuzz: deps-test
	$(call fresh,build-fuzz)
	@cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DQUORL_SANITIZE=ON -DQUORL_FUZZ=ON -DQUORL_TESTS=OFF -DQUORL_WERROR=ON >/dev/null
	@cmake --build build-fuzz -j $(JOBS)

fuzz: build-fuzz
	@for t in $(FUZZ_TARGETS); do \
	  bash scripts/fuzz.sh build-fuzz $$t $(FUZZ_SECONDS) $(FUZZ_WORKERS) || exit 1; done

# The web page: a folder of static files in build-web/site, with the demo game from GAMES.
# Debian's Emscripten finds its JavaScript optimiser's modules in Debian's node folder.
GAMES ?= build/games
web: build
	@bash scripts/install-deps.sh web
	@$(MAKE) --no-print-directory web-site GAMES=build/games

web-site:
	$(call fresh,build-web)
	@NODE_PATH=/usr/share/nodejs emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=Release \
	  -DQUORL_DEMO_DIR=$(CURDIR)/$(GAMES)/demo >/dev/null
	@NODE_PATH=/usr/share/nodejs cmake --build build-web -j $(JOBS)

web-serve: web
	@python3 scripts/serve-web.py build-web/site

# The benchmark against the peer interpreter, playing as the original (--classic) and with
# the undo levels, then the micro-benchmarks of the hot paths (not part of make test). ROUNDS
# sets the rounds of each measure.
ROUNDS ?= 7
bench: deps
	@bash scripts/install-deps.sh bench
	$(call fresh,build)
	@cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORL_TESTS=OFF -DQUORL_BENCH=ON >/dev/null
	@cmake --build build -j $(JOBS)
	python3 bench/run_bench.py --bin-dir build --rounds $(ROUNDS) --classic
	python3 bench/run_bench.py --bin-dir build --rounds $(ROUNDS)
	QUORL_BENCH_GAME=build/bench/games/BENCHMAX/BENCHMAX ./build/quorl_bench

# The web page's numbers: the first prompt's download, the times in the page, Lighthouse.
bench-web: web
	@bash scripts/install-deps.sh bench
	/usr/bin/python3 bench/web_bench.py

clean:
	rm -rf build build-test build-web build-clang build-fuzz build-npm
