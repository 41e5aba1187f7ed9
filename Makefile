# The two commands: `make play` and `make test`; `make fuzz` runs the fuzz targets.
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
GAME ?= build/games/demo/DEMO
# make install: where to, and a staging root before it (for packagers).
PREFIX ?= /usr/local
DESTDIR ?=
# Seconds of fuzzing per target, on all cores but one.
FUZZ_SECONDS ?= 60
FUZZ_WORKERS ?= $(shell n=$$(nproc 2>/dev/null || echo 2); echo $$(( n > 1 ? n - 1 : 1 )))
FUZZ_TARGETS ?= loader restore session builder autosave

.PHONY: play test build build-test build-clang build-fuzz fuzz install package web web-site
.PHONY: web-serve bench deps deps-test clean

# Playing needs only the build's packages; testing needs the tests' and the web page's too.
deps:
	@bash scripts/install-deps.sh play

deps-test:
	@bash scripts/install-deps.sh test

build: deps
	@cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build build -j $(JOBS)

play: build
	./build/quorl $(GAME)

install: build
	@DESTDIR="$(DESTDIR)" cmake --install build --prefix "$(PREFIX)"

# A Debian package of the same files under /usr, in build/.
package: build
	@cd build && cpack -G DEB

build-test: deps-test
	@cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Debug -DQUORL_SANITIZE=ON >/dev/null
	@cmake --build build-test -j $(JOBS)

test: build-test
	@$(MAKE) --no-print-directory web-site GAMES=build-test/games
	cd build-test && ctest --output-on-failure -j $(JOBS)

# The whole project with Clang, warnings as errors, fuzz targets included: it must build with
# both compilers.
build-clang: deps-test
	@cmake -S . -B build-clang -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug \
	  -DQUORL_FUZZ=ON -DQUORL_WERROR=ON >/dev/null
	@cmake --build build-clang -j $(JOBS)

# The libFuzzer targets with AddressSanitizer and UndefinedBehaviorSanitizer.
build-fuzz: deps-test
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
	@cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORL_BENCH=ON >/dev/null
	@cmake --build build -j $(JOBS)
	python3 bench/run_bench.py --bin-dir build --rounds $(ROUNDS) --classic
	python3 bench/run_bench.py --bin-dir build --rounds $(ROUNDS)
	QUORL_BENCH_GAME=build/bench/games/BENCHMAX/BENCHMAX ./build/quorl_bench

clean:
	rm -rf build build-test build-web build-clang build-fuzz
