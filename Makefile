# The two commands: `make play` and `make test`.
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
GAME ?= build/games/demo/DEMO

.PHONY: play test build build-test bench deps clean

deps:
	@bash scripts/install-deps.sh

build: deps
	@cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build build -j $(JOBS)

play: build
	./build/quorl $(GAME)

build-test: deps
	@cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Debug -DQUORL_SANITIZE=ON >/dev/null
	@cmake --build build-test -j $(JOBS)

test: build-test
	cd build-test && ctest --output-on-failure -j $(JOBS)

# The benchmark against the peer interpreter, then the micro-benchmarks of the hot paths
# (not part of make test). ROUNDS sets the rounds of each measure.
ROUNDS ?= 7
bench: deps
	@cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORL_BENCH=ON >/dev/null
	@cmake --build build -j $(JOBS)
	python3 bench/run_bench.py --bin-dir build --rounds $(ROUNDS)
	QUORL_BENCH_GAME=build/bench/games/BENCHMAX/BENCHMAX ./build/quorl_bench

clean:
	rm -rf build build-test
