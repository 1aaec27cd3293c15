# SPDX-License-Identifier: GPL-3.0-or-later
# The page's WebAssembly: the core, the shapes and src/web compiled with
# Debian's emscripten (em++) into one JavaScript file that holds the module
# (-sSINGLE_FILE), so that the page needs no second request and opens from
# file:// too. Included by the top Makefile; WEB_OBJ is where objects go.
WEB_OBJ ?= build/web-obj
EMXX ?= em++
# emscripten's JavaScript tools find Debian's node modules (acorn) there.
export NODE_PATH := /usr/share/nodejs

# The core without the resonance sweep (threads) and its CSV, the shapes,
# the Qt-free lesson files (wavorin_lesson_core), the page's own classes and
# the trace digest.
WEB_CORE_ROOMS := number model analysis text simulation
WEB_LESSON_SOURCES := $(addprefix src/lessons/,IndentedJson.cpp TLesson.cpp TLessonDocument.cpp \
  TLessonReader.cpp TLessonWriter.cpp)
WEB_SOURCES := \
  $(filter-out src/core/analysis/TResonanceSweep.cpp src/core/analysis/SweepRefusal.cpp \
    src/core/text/ResonanceCsv.cpp, \
    $(foreach room,$(WEB_CORE_ROOMS),$(wildcard src/core/$(room)/*.cpp))) \
  $(wildcard src/shapes/*.cpp) \
  $(WEB_LESSON_SOURCES) \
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
  $(foreach room,$(WEB_CORE_ROOMS),-Isrc/core/$(room)) -Isrc/shapes -Isrc/lessons -Isrc/web \
  -Itools/oscillator-trace -I$(WEB_OBJ)/include
WEB_LDFLAGS := -O2 -fexceptions --bind -sMODULARIZE=1 -sEXPORT_NAME=createWavorin \
  -sSINGLE_FILE=1 -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1 -sFILESYSTEM=0 \
  -sDYNAMIC_EXECUTION=0

# nlohmann-json (header-only, from Debian) copied into a folder of its own,
# so that em++ sees it and nothing else of the system's headers.
WEB_JSON := $(WEB_OBJ)/include/nlohmann/json.hpp
$(WEB_JSON): /usr/include/nlohmann/json.hpp
	@rm -rf $(WEB_OBJ)/include/nlohmann
	@mkdir -p $(WEB_OBJ)/include
	@cp -r /usr/include/nlohmann $(WEB_OBJ)/include/

$(WEB_OBJ)/%.o: %.cpp src/web/compat/OldLibcxx.h | $(WEB_JSON)
	@mkdir -p $(dir $@)
	@$(EMXX) $(WEB_CXXFLAGS) -MMD -MP -c $< -o $@

$(WEB_OBJ)/wavorin-core.js: $(WEB_OBJECTS) web/wasm.mk
	@$(EMXX) $(WEB_LDFLAGS) $(WEB_OBJECTS) -o $@

-include $(WEB_OBJECTS:.o=.d)
