# SPDX-License-Identifier: GPL-3.0-or-later
# The two commands a player or developer types first: `make run` and `make check`.
BUILD      ?= build
BUILD_SAN  ?= build-asan
BUILD_BENCH ?= build-bench
BUILD_DEB  ?= build-deb
JOBS       ?= $(shell nproc)
export QT_QPA_PLATFORM ?= offscreen

.PHONY: run check test sanitize bench deps build clean deb format format-check

# The sources follow .clang-format and say their licence; `make format` applies
# the formatting.
format: deps
	scripts/format
format-check: deps
	scripts/format --check

deps:
	@scripts/install-deps

# Warnings stop developer and CI builds (build, test, sanitize, fuzz), not
# the player's, the packager's or the benchmarks'.
build: deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DBOUNCELOT_WERROR=ON
	cmake --build $(BUILD) -j $(JOBS)

run: deps
	cmake -S . -B $(BUILD_BENCH) -G Ninja -DCMAKE_BUILD_TYPE=Release -DBOUNCELOT_TESTS=OFF -DBOUNCELOT_WERROR=OFF
	cmake --build $(BUILD_BENCH) -j $(JOBS) --target bouncelot3
	env -u QT_QPA_PLATFORM $(BUILD_BENCH)/bouncelot3 $(ARGS)

# Each run leaves its results in ctest.xml, which `make check` reads for the
# tests that skipped.
test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS) --output-junit ctest.xml

# Every test, the scripts' program and the X ones included, runs under the
# sanitizers too.
sanitize: deps
	cmake -S . -B $(BUILD_SAN) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DBOUNCELOT_SANITIZE=ON -DBOUNCELOT_WERROR=ON
	cmake --build $(BUILD_SAN) -j $(JOBS)
	cd $(BUILD_SAN) && LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp ctest --output-on-failure -j $(JOBS) \
	    --output-junit ctest.xml

# Ends with the tests that did not run on this machine, and why.
check: format-check test sanitize fuzz-seeds deb
	@scripts/skipped-tests debug=$(BUILD)/ctest.xml sanitizers=$(BUILD_SAN)/ctest.xml

bench: deps
	cmake -S . -B $(BUILD_BENCH) -G Ninja -DCMAKE_BUILD_TYPE=Release -DBOUNCELOT_TESTS=OFF -DBOUNCELOT_WERROR=OFF
	cmake --build $(BUILD_BENCH) -j $(JOBS)
	$(BUILD_BENCH)/bench/bouncelot3_bench
	bench/headless_speed.sh $(BUILD_BENCH)/bouncelot3
	bench/fenetre_perf.sh $(BUILD_BENCH)

# The Debian package, built as Debian builds (its hardening flags) with the
# game in /usr/games where Debian keeps games, then checked.
DEB_FLAGS = DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags
deb: deps
	cmake -S . -B $(BUILD_DEB) -G Ninja -DCMAKE_BUILD_TYPE=Release -DBOUNCELOT_TESTS=OFF \
	    -DBOUNCELOT_BENCH=OFF -DBOUNCELOT_WERROR=OFF -DCMAKE_INSTALL_BINDIR=games -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON \
	    -DCMAKE_CXX_FLAGS="$$($(DEB_FLAGS) --get CXXFLAGS) $$($(DEB_FLAGS) --get CPPFLAGS)" \
	    -DCMAKE_EXE_LINKER_FLAGS="$$($(DEB_FLAGS) --get LDFLAGS)"
	cmake --build $(BUILD_DEB) -j $(JOBS) --target bouncelot3 documentation
	rm -f $(BUILD_DEB)/bouncelot3_*.deb
	cd $(BUILD_DEB) && cpack -G DEB
	tests/paquet/deb.sh $(BUILD_DEB)/bouncelot3_*.deb

clean:
	rm -rf $(BUILD) $(BUILD_SAN) $(BUILD_BENCH) $(BUILD_DEB) $(BUILD_FUZZ) $(BUILD_SOAK)

# The saved-game reader under libFuzzer (clang, AddressSanitizer and
# UndefinedBehaviorSanitizer), from seeds of real saved games.
# FUZZ_TARGET=restauration_fuzz fuzzes the whole restore path instead: the
# program started on the stored text, played with the invariant checker;
# FUZZ_TARGET=rejeu_fuzz the replay file's reader and its round trip. The
# golden replays of tests/rejeux/ join every target's seeds.
BUILD_FUZZ ?= build-fuzz
FUZZ_SECONDS ?= 60
# FUZZ_RUNS=N stops after N inputs instead (and then FUZZ_SECONDS is ignored).
FUZZ_RUNS ?=
FUZZ_LIMITE = $(if $(FUZZ_RUNS),-runs=$(FUZZ_RUNS),-max_total_time=$(FUZZ_SECONDS))
FUZZ_TARGET ?= lecture_fuzz
FUZZ_TARGETS = lecture_fuzz restauration_fuzz rejeu_fuzz
.PHONY: fuzz fuzz-build fuzz-seeds
fuzz-build: deps
	cmake -S tests/fuzz -B $(BUILD_FUZZ) -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DBOUNCELOT_WERROR=ON
	cmake --build $(BUILD_FUZZ) -j $(JOBS)

fuzz: fuzz-build
	mkdir -p $(BUILD_FUZZ)/corpus-$(FUZZ_TARGET)
	$(BUILD_FUZZ)/graines $(BUILD_FUZZ)/corpus-$(FUZZ_TARGET)
	cp tests/rejeux/*.replay $(BUILD_FUZZ)/corpus-$(FUZZ_TARGET)/
	$(BUILD_FUZZ)/$(FUZZ_TARGET) $(FUZZ_LIMITE) -timeout=10 -rss_limit_mb=2048 \
	    -artifact_prefix=$(BUILD_FUZZ)/ -print_final_stats=1 $(BUILD_FUZZ)/corpus-$(FUZZ_TARGET)

# Part of `make check`: every target built and run from fresh seeds for
# FUZZ_SEEDS_SECONDS, so that none breaks unnoticed. A crash leaves its input
# in $(BUILD_FUZZ)/crash-*.
FUZZ_SEEDS_SECONDS ?= 5
fuzz-seeds: fuzz-build
	@set -e; for t in $(FUZZ_TARGETS); do \
	    rm -rf $(BUILD_FUZZ)/graines-$$t; mkdir $(BUILD_FUZZ)/graines-$$t; \
	    $(BUILD_FUZZ)/graines $(BUILD_FUZZ)/graines-$$t; \
	    cp tests/rejeux/*.replay $(BUILD_FUZZ)/graines-$$t/; \
	    echo "== $$t on its seeds"; \
	    if ! $(BUILD_FUZZ)/$$t -max_total_time=$(FUZZ_SEEDS_SECONDS) -timeout=10 -rss_limit_mb=2048 \
	        -artifact_prefix=$(BUILD_FUZZ)/ -print_final_stats=1 $(BUILD_FUZZ)/graines-$$t \
	        > $(BUILD_FUZZ)/$$t.log 2>&1; then cat $(BUILD_FUZZ)/$$t.log; exit 1; fi; \
	    grep -E '^(#[0-9]+.*INITED|Done|stat::number_of_executed_units)' $(BUILD_FUZZ)/$$t.log; \
	done

# The soak: the whole program played headless by a bot for SOAK_TICKS game
# ticks. Optimised, but built without NDEBUG, so that the invariant checker
# runs after every event as in a debug build. A short run of the same code in
# the debug build is part of the tests.
BUILD_SOAK ?= build-soak
SOAK_TICKS ?= 1000000
SOAK_SEED ?= 1
.PHONY: soak
soak: deps
	cmake -S . -B $(BUILD_SOAK) -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE=-O2 -DBOUNCELOT_BENCH=OFF
	cmake --build $(BUILD_SOAK) -j $(JOBS) --target bouncelot3_soak
	SOAK_TICKS=$(SOAK_TICKS) SOAK_SEED=$(SOAK_SEED) nice -n 19 $(BUILD_SOAK)/tests/bouncelot3_soak
