# The two commands: `make play` and `make test`; `make fuzz` runs the fuzz targets.
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
GAME ?= build/games/demo/DEMO
# Seconds of fuzzing per target, on all cores but one.
FUZZ_SECONDS ?= 60
FUZZ_WORKERS ?= $(shell n=$$(nproc 2>/dev/null || echo 2); echo $$(( n > 1 ? n - 1 : 1 )))
FUZZ_TARGETS ?= loader restore session builder

.PHONY: play test build build-test build-clang build-fuzz fuzz deps clean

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

# The whole project with Clang, warnings as errors, fuzz targets included: it must build with
# both compilers.
build-clang: deps
	@cmake -S . -B build-clang -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug \
	  -DQUORL_FUZZ=ON -DQUORL_WERROR=ON >/dev/null
	@cmake --build build-clang -j $(JOBS)

# The libFuzzer targets with AddressSanitizer and UndefinedBehaviorSanitizer.
build-fuzz: deps
	@cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DQUORL_SANITIZE=ON -DQUORL_FUZZ=ON -DQUORL_TESTS=OFF -DQUORL_WERROR=ON >/dev/null
	@cmake --build build-fuzz -j $(JOBS)

fuzz: build-fuzz
	@for t in $(FUZZ_TARGETS); do \
	  bash scripts/fuzz.sh build-fuzz $$t $(FUZZ_SECONDS) $(FUZZ_WORKERS) || exit 1; done

clean:
	rm -rf build build-test build-clang build-fuzz
