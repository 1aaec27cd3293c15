# SPDX-License-Identifier: GPL-3.0-or-later
# The page's WebAssembly: the core, the shapes and src/web compiled with
# Debian's emscripten (em++) into one JavaScript file that holds the module
# (-sSINGLE_FILE), so that the page needs no second request and opens from
# file:// too. Included by the top Makefile; WEB_OBJ is where objects go.
WEB_OBJ ?= build/web-obj
EMXX ?= em++
# emscripten's JavaScript tools find Debian's node modules (acorn) there.
export NODE_PATH := /usr/share/nodejs

# The core without the resonance sweep (threads) and the texts the page does
# not use, the shapes, the page's own classes and the trace digest.
WEB_CORE_ROOMS := number model analysis text simulation
WEB_SOURCES := \
  $(filter-out src/core/analysis/TResonanceSweep.cpp src/core/analysis/SweepRefusal.cpp \
    src/core/text/MotionCsv.cpp src/core/text/ResonanceCsv.cpp src/core/text/CsvNumber.cpp, \
    $(foreach room,$(WEB_CORE_ROOMS),$(wildcard src/core/$(room)/*.cpp))) \
  $(wildcard src/shapes/*.cpp) \
  $(wildcard src/web/*.cpp) \
  tools/oscillator-trace/TTraceDigest.cpp
WEB_OBJECTS := $(patsubst %.cpp,$(WEB_OBJ)/%.o,$(WEB_SOURCES))

# -ffp-contract=off: each operation on its own, as everywhere; exceptions
# on, as the core reports faults with them. -Dconsteval=constexpr: clang 14
# leaves a consteval literal operator called inside a template uncalled at
# compile time and unemitted (an undefined symbol at the link); as constexpr
# it gives the same value.
WEB_CXXFLAGS := -std=c++20 -O2 -ffp-contract=off -fexceptions -Dconsteval=constexpr \
  -Wall -Wextra -Wpedantic -Werror \
  -include src/web/compat/OldLibcxx.h \
  $(foreach room,$(WEB_CORE_ROOMS),-Isrc/core/$(room)) -Isrc/shapes -Isrc/web \
  -Itools/oscillator-trace
WEB_LDFLAGS := -O2 -fexceptions --bind -sMODULARIZE=1 -sEXPORT_NAME=createWavorin \
  -sSINGLE_FILE=1 -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1 -sFILESYSTEM=0 \
  -sDYNAMIC_EXECUTION=0

$(WEB_OBJ)/%.o: %.cpp src/web/compat/OldLibcxx.h
	@mkdir -p $(dir $@)
	@$(EMXX) $(WEB_CXXFLAGS) -MMD -MP -c $< -o $@

$(WEB_OBJ)/wavorin-core.js: $(WEB_OBJECTS) web/wasm.mk
	@$(EMXX) $(WEB_LDFLAGS) $(WEB_OBJECTS) -o $@

-include $(WEB_OBJECTS:.o=.d)
