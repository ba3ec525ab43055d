# A thin front over the CMake presets. Builds land in build/<preset>.

SOURCES = $(shell find src tools tests bench fuzz -name '*.cpp' -o -name '*.h')

# $(call build,PRESET,TARGETS)
build = { test -f build/$(1)/build.ninja || cmake --preset $(1); } && cmake --build --preset $(1) --target $(2)

.PHONY: all run tour test sanitize tsan test-arm64 fuzz bench format check-format packages clean

all: packages
	@$(call build,release,all)

run: all
	@tools/run

tour: all
	@tools/run --tour

test: packages
	@$(call build,release,all palemoor_tests)
	@ctest --preset release --parallel $$(nproc)

sanitize tsan: packages
	@$(call build,$@,all palemoor_tests)
	@ctest --preset $@ --parallel $$(nproc)

test-arm64:
	@tools/install-packages $@
	@tools/make-arm64-sysroot
	@$(call build,arm64,all palemoor_tests)
	@ctest --preset arm64 --parallel $$(nproc)

# `make fuzz SECONDS=600 ONLY=regex`
fuzz:
	@tools/install-packages $@
	@$(call build,fuzz,palemoor_fuzz)
	@fuzz/run '$(SECONDS)' '$(ONLY)'

# `make bench ONLY=regex` runs some of them.
bench: packages
	@$(call build,release,all palemoor_bench)
	@build/release/bin/palemoor_bench '$(ONLY)'

format: packages
	@clang-format -i $(SOURCES)

check-format: packages
	@clang-format --dry-run --Werror $(SOURCES)

packages:
	@tools/install-packages

clean:
	rm -rf build
